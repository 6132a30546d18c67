// Setting and clearing mask bits of a flag word from a check box or radio.
#pragma once

#include "platform/Types.h"

// Sets the mask bits when set is true, clears them otherwise.
inline void SetDwordFlag(BOOL set, DWORD& flags, DWORD mask)
{
    if (set)
        flags |= mask;
    else
        flags &= ~mask;
}
