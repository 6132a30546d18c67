// The prefixes from which component identifications are built: one record per
// kind (or variant) of object that carries an identification, keyed by a fixed
// type code. Several codes may share one prefix text. The codes are stored in
// the settings ("Prefix %d"), so they never change meaning.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"

struct SPrefixData {
    short nType = 0;
    CString strPrefix;
};
bool operator==(const SPrefixData& a, const SPrefixData& b);

class CPrefixDataArray : public CMyArray<SPrefixData, const SPrefixData&> {
public:
    // The answer for a type code that the list does not hold.
    static constexpr const char* kUnknownPrefix = "???";
    // Number of built-in prefixes.
    static constexpr int kFactoryCount = 268;

    // Empties the list and fills it with the built-in prefixes in table order.
    void SetFactoryPrefixes();
    // Position of the first record with the code; -1 when none.
    INT_PTR FindType(short nType) const;
    // A copy of the prefix of the first record with the code; "???" when none.
    CString GetPrefix(short nType) const;
    // The first record with the code takes the text; false (and no change)
    // when the list has no such code.
    bool SetPrefix(short nType, const CString& strPrefix);
};
