#include "reports/CCoordinationExportTypeFormatEntry.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <utility>

namespace {

struct ExportTypeRow {
    const char* document;
    const char* format;
};

// Indexed by export type.
constexpr ExportTypeRow kExportTypes[] = {
    {"Schematic", "DXF"},
    {"Equipment Schedule", "XLSX"},
    {"Equipment Schedule", "DXF"},
    {"Detailed Report", "RTF"},
    {"Bill of Materials", "XLSX"},
    {"Bill of Materials", "DXF"},
    {"Electrical Schedule", "XLSX"},
    {"Electrical Schedule", "DXF"},
    {"Controls Schedule", "XLSX"},
    {"Controls Schedule", "DXF"},
    {"Transfer Air Schedule", "XLSX"},
    {"Transfer Air Schedule", "DXF"},
    {"Related Documents Report", "RTF"},
    {"Structural Schedule", "XLSX"},
    {"Structural Schedule", "DXF"},
    {"ASHRAE CLTD Load Summary", "RTF"},
    {"ASHRAE CLTD Load Summary, Detailed", "RTF"},
    {"Manual J Report", "XLSX"},
    {"BuyKavo Quote File", ""},
    {"ASHRAE 62 Report", "XLSX"},
    {"ASHRAE 170 Schedule", "XLSX"},
    {"ASHRAE 170 Schedule", "DXF"},
};
static_assert(std::size(kExportTypes) == ExportType_Last + 1);

struct FlagRow {
    DWORD flag;
    char letter;
    const char* document;
};

constexpr FlagRow kFlags[] = {
    {0x1, 'E', "Equipment Schedule"},
    {0x2, 'D', "Detailed Report"},
    {0x4, 'P', "Equipment Schedule, Packaged"},
    {0x8, 'B', "Bill of Materials"},
    {0x10, 'L', "Electrical Schedule"},
    {0x20, 'C', "Controls Schedule"},
    {0x40, 'T', "Transfer Air Schedule"},
    {0x80, 'R', "Related Documents Report"},
    {0x100, 'S', "Structural Schedule"},
    {0x200, '7', "ASHRAE 170 Schedule"},
};

template <class Array>
void SortByName(Array& a)
{
    if (a.size() < 2)
        return;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = i + 1; j < a.size(); ++j)
            if (CompareNatural(a[i].m_strName, a[j].m_strName) > 0)
                std::swap(a[i], a[j]);
}

} // namespace

CString GetExportTypeFormat(BYTE type)
{
    if (type > ExportType_Last)
        return CString::Formatted("Unknown Format: %d", static_cast<int>(type));
    return kExportTypes[type].format;
}

CString GetExportTypeName(BYTE type, BOOL withFormat)
{
    const CString document = type > ExportType_Last ? CString::Formatted("Unknown Type: %d", static_cast<int>(type))
                                                    : CString(kExportTypes[type].document);
    const CString format = GetExportTypeFormat(type);
    if (withFormat && !format.IsEmpty())
        return CString::Formatted("%s (%s)", document, format);
    return document;
}

char GetDocumentFlagLetter(DWORD flag)
{
    for (const FlagRow& r : kFlags)
        if (r.flag == flag)
            return r.letter;
    return '?';
}

CString GetDocumentFlagName(DWORD flag)
{
    for (const FlagRow& r : kFlags)
        if (r.flag == flag)
            return r.document;
    return CString();
}

int GetLowestFlagIndex(DWORD flags)
{
    for (int i = 0; i < 10; ++i)
        if (flags & (DWORD{1} << i))
            return i;
    return 0;
}

void CCoordinationExportTypeFormatEntryArray::Build(const BYTE* types)
{
    clear();
    for (const BYTE* p = types; p && *p != 255; ++p)
        if (FindExportType(*p) < 0)
            emplace_back(*p);
    SortByName(*this);
}

int CCoordinationExportTypeFormatEntryArray::FindExportType(BYTE type) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].m_nExportType == type)
            return static_cast<int>(i);
    return -1;
}

void CCoordinationFlagEntryArray::Build(DWORD mask)
{
    clear();
    for (const FlagRow& r : kFlags)
        if (mask & r.flag)
            emplace_back(r.flag);
    SortByName(*this);
}

int CCoordinationFlagEntryArray::FindFlag(DWORD flag) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].m_nFlag == flag)
            return static_cast<int>(i);
    return -1;
}
