// An array of texts. Included by CString.h, so every user of CString has it.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    // The index of the first element equal to text, -1 when none.
    INT_PTR Find(const char* text) const
    {
        for (INT_PTR i = 0; i < GetSize(); ++i)
            if (m_data[static_cast<size_t>(i)] == text)
                return i;
        return -1;
    }
};
