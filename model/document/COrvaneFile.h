// The file context handed to every Serialize(CArchive&, COrvaneFile*): the
// table of (class id, version) pairs of the file being read or written, and
// the project it carries (none for files without one).
//
// Stored form of the table: a DWORD entry count, then per entry the WORD
// class id and the WORD version. The newer formats keep the table at the end
// of the file and a 64-bit offset to it near the start (32-bit in older
// files); BeginVersionTable/EndVersionTable frame the contents.
#pragma once

#include "platform/CArchive.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CProject;

// One entry of the class-version table; stored as 32 bits, class id in the
// low half. An entry the table grows over before it is assigned reads as
// class id 0, version 0xFFFF.
struct CObjectVersion {
    WORD m_wClassId = 0;
    WORD m_wVersion = 0xFFFF;

    bool operator==(const CObjectVersion&) const = default;
};

class COrvaneFile {
public:
    // The version a class reads when the table has no entry for it.
    static constexpr WORD kNoVersion = 0xFFFF;

    COrvaneFile() = default;
    explicit COrvaneFile(const CString& filePath) : m_strFilePath(filePath) {}
    COrvaneFile(const COrvaneFile&) = delete;
    COrvaneFile& operator=(const COrvaneFile&) = delete;
    virtual ~COrvaneFile() = default;

    // The project being read or written; none here and in files without one.
    virtual CProject* GetProject() const { return nullptr; }
    // The whole file; each file kind writes and reads its own form.
    virtual void Serialize(CArchive& ar) {}

    // The version of the first entry for the class id; kNoVersion when none.
    WORD GetVersion(WORD classId) const;
    // Adds (classId, version) unless the class id has an entry already: the
    // first version registered for a class stays.
    void SetVersion(WORD classId, WORD version);
    const CArray<CObjectVersion>& GetVersionTable() const { return m_VersionTable; }
    void ClearVersionTable() { m_VersionTable.RemoveAll(); }

    CString GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const CString& path) { m_strFilePath = path; }

    // Tells the user that the file cannot be opened (one OK box through the
    // prompt service) and ends the read with CUserException. The message names
    // the archive's file only; storedVersion, supportedVersion and name (the
    // class, or "CClass: m_Member: Unsupported Object Type") travel in the
    // exception's text for diagnosis.
    [[noreturn]] void ThrowFileFormatError(CArchive& ar, int storedVersion, int supportedVersion, const char* name);
    // The text of that message for a file name ("" for none).
    static CString FileFormatErrorText(const CString& fileName);

    // The opening and closing halves of the table's stored form with a
    // 64-bit table offset (writing and reading).
    void BeginVersionTable(CArchive& ar);
    void EndVersionTable(CArchive& ar);
    // The same with the 32-bit offset of older formats (reading; writing is
    // kept for making such files in tests).
    void BeginVersionTable32(CArchive& ar);
    void EndVersionTable32(CArchive& ar);
    // The table stored in place: the count and the entries (the oldest
    // formats). Reading empties the table first.
    void SerializeVersionTableInline(CArchive& ar);

protected:
    CString m_strFilePath;
    CArray<CObjectVersion> m_VersionTable;
    // Working positions of one read or write; zero between operations.
    LONGLONG m_nTableOffsetPosition = 0;
    LONGLONG m_nTableOffset = 0;
    LONGLONG m_nTableLength = 0;

private:
    void BeginTable(CArchive& ar, int offsetBytes);
    void EndTable(CArchive& ar, int offsetBytes);
    void ReadTable(CArchive& ar);
    void WriteTable(CArchive& ar);
};
