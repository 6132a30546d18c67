// The pieces every persistent class shares when it writes and reads itself:
// the version check, owned object arrays (a DWORD count, then per element a
// WORD type code and the element), per-scenario record counts and the
// document bits.
//
// A class's Serialize follows this shape:
//
//   void CNote::Serialize(CArchive& ar, COrvaneFile* file)
//   {
//       if (ar.IsStoring()) {
//           file->SetVersion(kClassId, kVersion);
//           ar << m_dwFlags << m_strText;
//       } else {
//           const WORD v = ReadClassVersion(ar, file, kClassId, kVersion, "CNote");
//           ...
//       }
//   }
#pragma once

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <concepts>
#include <utility>

// The most design scenarios a project has; per-scenario arrays never hold more.
constexpr int ORVN_MaxConditions = 24;

// The version of classId stored in the file. A version newer than
// currentVersion, or a class missing from the table (which reads as 0xFFFF),
// ends the load through the file-format error naming the class.
WORD ReadClassVersion(CArchive& ar, COrvaneFile* file, WORD classId, WORD currentVersion, const char* className);

// "CClass: m_Member: Unsupported Object Type"
CString UnsupportedObjectTypeText(const char* className, const char* memberName);

// Per-scenario records: a BYTE count of at most ORVN_MaxConditions.
// Reading a larger count ends the load with "CClass: bCount > ORVN_MaxConditions".
BYTE ReadScenarioCount(CArchive& ar, COrvaneFile* file, const char* className);
// Writing more than ORVN_MaxConditions records is a programming error.
void WriteScenarioCount(CArchive& ar, INT_PTR count);

// A BYTE count of a table keyed by an enumeration, at most total. A larger
// count ends the load with "CClass: countName > totalName".
BYTE ReadEnumerationCount(CArchive& ar, COrvaneFile* file, const char* className, const char* countName,
                          const char* totalName, int total);

// Per-scenario record array. serializeOne(ar, record) writes or reads one
// record; on load the array is sized to the stored count first.
template <class ARRAY, class F>
void SerializeScenarioArray(CArchive& ar, COrvaneFile* file, ARRAY& records, const char* className, F&& serializeOne)
{
    if (ar.IsStoring()) {
        WriteScenarioCount(ar, records.GetSize());
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
            serializeOne(ar, records[i]);
    } else {
        const BYTE count = ReadScenarioCount(ar, file, className);
        records.SetSize(count);
        for (INT_PTR i = 0; i < count; ++i)
            serializeOne(ar, records[i]);
    }
}

namespace orvane_detail {
void WriteObjectCount(CArchive& ar, INT_PTR count);
DWORD ReadObjectCount(CArchive& ar);
[[noreturn]] void NullElement(CArchive& ar, const char* className, const char* memberName);
}  // namespace orvane_detail

// Owned object array of one class, stored with its type code. ARRAY is an
// owning pointer array (CMyObArray<T>, CMyPtrArray<T> or a class derived
// from them); T has Serialize(CArchive&, COrvaneFile*) and a default
// constructor. Loading deletes the present elements, then creates each
// element in its slot before it reads itself, so the array owns everything
// read so far when a later element fails.
template <class T, class ARRAY>
void SerializeObjectArray(CArchive& ar, COrvaneFile* file, ARRAY& array, WORD typeCode, const char* className,
                          const char* memberName)
{
    if (ar.IsStoring()) {
        orvane_detail::WriteObjectCount(ar, array.GetSize());
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            T* element = array.GetAt(i);
            if (!element)
                orvane_detail::NullElement(ar, className, memberName);
            ar << typeCode;
            element->Serialize(ar, file);
        }
        return;
    }
    array.DeleteAll();
    const DWORD count = orvane_detail::ReadObjectCount(ar);
    array.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD code = 0;
        ar >> code;
        if (code != typeCode)
            file->ThrowFileFormatError(ar, code, typeCode, UnsupportedObjectTypeText(className, memberName));
        T* element = new T;
        array.SetAt(i, element);
        element->Serialize(ar, file);
    }
}

// Owned object array of several classes. codeOf(const T&) gives the type
// code to store for an element; create(code) makes a default element of the
// class of a code, or returns null for a code the member does not hold.
template <class T, class ARRAY, class CODE_OF, class CREATE>
void SerializeObjectArray(CArchive& ar, COrvaneFile* file, ARRAY& array, const char* className, const char* memberName,
                          CODE_OF&& codeOf, CREATE&& create)
{
    if (ar.IsStoring()) {
        orvane_detail::WriteObjectCount(ar, array.GetSize());
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            T* element = array.GetAt(i);
            if (!element)
                orvane_detail::NullElement(ar, className, memberName);
            ar << static_cast<WORD>(codeOf(*element));
            element->Serialize(ar, file);
        }
        return;
    }
    array.DeleteAll();
    const DWORD count = orvane_detail::ReadObjectCount(ar);
    array.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD code = 0;
        ar >> code;
        T* element = create(code);
        if (!element)
            file->ThrowFileFormatError(ar, code, 0, UnsupportedObjectTypeText(className, memberName));
        array.SetAt(i, element);
        element->Serialize(ar, file);
    }
}

// Document bits: the documents an object or a note takes part in.
enum : DWORD {
    DOC_EQUIPMENT_SCHEDULE = 0x001,
    DOC_DETAILED_REPORT = 0x002,
    DOC_EQUIPMENT_SCHEDULE_PACKAGED = 0x004,
    DOC_BILL_OF_MATERIALS = 0x008,
    DOC_ELECTRICAL_SCHEDULE = 0x010,
    DOC_CONTROLS_SCHEDULE = 0x020,
    DOC_TRANSFER_AIR_SCHEDULE = 0x040,
    DOC_RELATED_DOCUMENTS_REPORT = 0x080,
    DOC_STRUCTURAL_SCHEDULE = 0x100,
    DOC_ASHRAE170_SCHEDULE = 0x200,
    // Every bit known to the files of this version.
    DOC_KNOWN_MASK = 0x3FF,
};

struct DocumentBitInfo {
    DWORD bit;
    const char* name;  // the document's name as the reports show it
};
// The ten document bits in bit order.
const DocumentBitInfo* DocumentBits(int* count = nullptr);
// The name of one bit; null for anything else.
const char* DocumentBitName(DWORD bit);

// Bits outside mask (those the file's writer did not know) keep their value.
constexpr DWORD MergeDocumentBits(DWORD flags, DWORD value, DWORD mask)
{
    return (flags & ~mask) | (value & mask);
}

// Reads a DWORD of document bits into flags. knownMask is the project's
// known-document mask, or null for a file without a project, where the value
// is read and dropped.
void ReadDocumentBits(CArchive& ar, DWORD& flags, const DWORD* knownMask);
