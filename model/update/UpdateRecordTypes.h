// Result records of update codes that answer several values at once, each
// with its own status word. A new record is the code's default: every value 0
// with status 4 (a default), every flag 0.
#pragma once

#include "platform/Types.h"

// The unit a section sits in and its options (codes 0x00040000 and
// 0x00050000): two flagged values.
struct CUpdateUnitRecord {
    BYTE m_bFlag1 = 0;
    double m_dValue1 = 0.0;
    DWORD m_dwStatus1 = 4;
    BYTE m_bFlag2 = 0;
    double m_dValue2 = 0.0;
    DWORD m_dwStatus2 = 4;

    bool operator==(const CUpdateUnitRecord&) const = default;
};

// The values a space gives its air outlets (code 0x020D0000): eight values
// with their status words and a flag.
struct CUpdateSpaceRecord {
    static constexpr int kValueCount = 8;
    double m_dValues[kValueCount] = {};
    DWORD m_dwStatus[kValueCount] = {4, 4, 4, 4, 4, 4, 4, 4};
    BYTE m_bFlag = 0;

    bool operator==(const CUpdateSpaceRecord&) const = default;
};
