#include "model/document/Serialization.h"

#include "platform/CException.h"

#include <iterator>

WORD ReadClassVersion(CArchive& ar, COrvaneFile* file, WORD classId, WORD currentVersion, const char* className)
{
    const WORD v = file->GetVersion(classId);
    if (v > currentVersion)
        file->ThrowFileFormatError(ar, v, currentVersion, className);
    return v;
}

CString UnsupportedObjectTypeText(const char* className, const char* memberName)
{
    return CString::Formatted("%s: m_%s: Unsupported Object Type", className, memberName);
}

BYTE ReadScenarioCount(CArchive& ar, COrvaneFile* file, const char* className)
{
    BYTE count = 0;
    ar >> count;
    if (count > ORVN_MaxConditions)
        file->ThrowFileFormatError(ar, count, ORVN_MaxConditions,
                                   CString::Formatted("%s: bCount > ORVN_MaxConditions", className));
    return count;
}

void WriteScenarioCount(CArchive& ar, INT_PTR count)
{
    if (count < 0 || count > ORVN_MaxConditions)
        throw CArchiveException(CArchiveException::badIndex, ar.GetFileName(), "more scenario records than scenarios");
    ar << static_cast<BYTE>(count);
}

BYTE ReadEnumerationCount(CArchive& ar, COrvaneFile* file, const char* className, const char* countName,
                          const char* totalName, int total)
{
    BYTE count = 0;
    ar >> count;
    if (count > total)
        file->ThrowFileFormatError(ar, count, total, CString::Formatted("%s: %s > %s", className, countName, totalName));
    return count;
}

namespace orvane_detail {

void WriteObjectCount(CArchive& ar, INT_PTR count)
{
    ar << static_cast<DWORD>(count);
}

DWORD ReadObjectCount(CArchive& ar)
{
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 2);  // each element has at least its WORD type code
    return count;
}

void NullElement(CArchive& ar, const char* className, const char* memberName)
{
    throw CArchiveException(CArchiveException::genericException, ar.GetFileName(),
                            CString::Formatted("%s: m_%s: empty element", className, memberName));
}

}  // namespace orvane_detail

namespace {
const DocumentBitInfo kDocumentBits[] = {
    {DOC_EQUIPMENT_SCHEDULE, "Equipment Schedule"},
    {DOC_DETAILED_REPORT, "Detailed Report"},
    {DOC_EQUIPMENT_SCHEDULE_PACKAGED, "Equipment Schedule, Packaged"},
    {DOC_BILL_OF_MATERIALS, "Bill of Materials"},
    {DOC_ELECTRICAL_SCHEDULE, "Electrical Schedule"},
    {DOC_CONTROLS_SCHEDULE, "Controls Schedule"},
    {DOC_TRANSFER_AIR_SCHEDULE, "Transfer Air Schedule"},
    {DOC_RELATED_DOCUMENTS_REPORT, "Related Documents Report"},
    {DOC_STRUCTURAL_SCHEDULE, "Structural Schedule"},
    {DOC_ASHRAE170_SCHEDULE, "ASHRAE 170 Schedule"},
};
}  // namespace

const DocumentBitInfo* DocumentBits(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kDocumentBits));
    return kDocumentBits;
}

const char* DocumentBitName(DWORD bit)
{
    for (const DocumentBitInfo& d : kDocumentBits)
        if (d.bit == bit)
            return d.name;
    return nullptr;
}

void ReadDocumentBits(CArchive& ar, DWORD& flags, const DWORD* knownMask)
{
    DWORD value = 0;
    ar >> value;
    if (knownMask)
        flags = MergeDocumentBits(flags, value, *knownMask);
}
