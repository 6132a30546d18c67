// Setting and clearing bits of the one-byte flag fields that components keep.
#pragma once

#include "platform/Types.h"

// With set, flags |= mask; otherwise flags &= ~mask.
inline void SetByteFlags(bool set, BYTE& flags, BYTE mask)
{
    if (set)
        flags = static_cast<BYTE>(flags | mask);
    else
        flags = static_cast<BYTE>(flags & ~mask);
}
