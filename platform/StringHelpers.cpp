#include "platform/StringHelpers.h"

#include <algorithm>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The letters fold as CString::MakeLower does; other bytes compare as bytes.
int FoldedByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

}  // namespace

int CompareNatural(const char* a, const char* b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    // Compare the case-folded texts so that accented capitals order as their
    // small letters.
    const CString la = CString(a).MakeLower();
    const CString lb = CString(b).MakeLower();
    const char* p = la.GetString();
    const char* q = lb.GetString();
    while (*p && *q) {
        if (IsDigit(*p) && IsDigit(*q)) {
            // Skip leading zeros, then the longer run of digits is larger; equal
            // lengths compare digit by digit. No overflow for any length.
            const char* ps = p;
            const char* qs = q;
            while (*p == '0')
                ++p;
            while (*q == '0')
                ++q;
            const char* pe = p;
            const char* qe = q;
            while (IsDigit(*pe))
                ++pe;
            while (IsDigit(*qe))
                ++qe;
            if (pe - p != qe - q)
                return (pe - p) < (qe - q) ? -1 : 1;
            for (; p < pe; ++p, ++q)
                if (*p != *q)
                    return *p < *q ? -1 : 1;
            // Same value: fewer leading zeros first, so the order is total.
            if ((pe - ps) != (qe - qs))
                return (pe - ps) < (qe - qs) ? -1 : 1;
            continue;
        }
        const int cp = FoldedByte(static_cast<unsigned char>(*p));
        const int cq = FoldedByte(static_cast<unsigned char>(*q));
        if (cp != cq)
            return cp < cq ? -1 : 1;
        ++p;
        ++q;
    }
    if (*p)
        return 1;
    if (*q)
        return -1;
    return 0;
}

void SortStringsNatural(CStringArray& strings)
{
    std::vector<CString> v(strings.begin(), strings.end());
    std::stable_sort(v.begin(), v.end(), [](const CString& x, const CString& y) { return CompareNatural(x, y) < 0; });
    for (size_t i = 0; i < v.size(); ++i)
        strings[static_cast<INT_PTR>(i)] = v[i];
}

CString JoinStrings(const CStringArray& strings, const char* separator, bool allSameAsOne)
{
    if (allSameAsOne && strings.GetSize() > 0 &&
        std::all_of(strings.begin(), strings.end(), [&](const CString& s) { return s == strings[0]; }))
        return strings[0];
    CString out;
    for (INT_PTR i = 0; i < strings.GetSize(); ++i) {
        if (i > 0 && separator)
            out += separator;
        out += strings[i];
    }
    return out;
}
