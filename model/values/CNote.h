// A note: free text that the user attaches to a placed object, optionally
// with a linked document file, printed as a footnote on the report documents
// its flags name.
//
// Stored form (class id 37):
//   version 5: document flags (DWORD, merged under the known-document mask),
//              text, relative marker (BYTE), linked file.
//   version 4: one flag BYTE (low two document bits), text, relative marker,
//              linked file.
//   versions 2, 3: flag BYTE, text, linked file (always relative when the
//              project asks for relative paths).
//   version 1: flag BYTE, text.
//   version 0: flag BYTE, a time stamp (dropped), text.
// Versions 2 and below: a note on the equipment schedule is also on the
// detailed report.
#pragma once

#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;

class CNote {
public:
    static constexpr WORD ClassId = 37;
    static constexpr WORD CurrentVersion = 5;
    // Equipment schedule, detailed report, bill of materials, electrical,
    // structural and ASHRAE 170 schedules.
    static constexpr DWORD DefaultDocuments = 0x31B;

    CNote() = default;
    CNote(const CString& text, DWORD documentFlags) : m_documentFlags(documentFlags), m_text(text) {}
    CNote(const CNote&) = default;
    CNote& operator=(const CNote&) = default;
    virtual ~CNote() = default;

    bool operator!=(const CNote& o) const;
    bool operator==(const CNote& o) const { return !(*this != o); }

    WORD GetObjectType() const { return m_objectType; }
    DWORD GetDocumentFlags() const { return m_documentFlags; }
    void SetDocumentFlags(DWORD flags) { m_documentFlags = flags; }
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    const CString& GetLinkedFile() const { return m_linkedFile; }
    void SetLinkedFile(const CString& path) { m_linkedFile = path; }

    // 1 plus the number of line feeds.
    int GetLineCount() const;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    WORD m_objectType = ClassId;
    DWORD m_documentFlags = DefaultDocuments;
    CString m_text;
    CString m_linkedFile;
};

// Notes of an object; owned by the array's holder.
using CNoteArray = CMyPtrArray<CNote>;
