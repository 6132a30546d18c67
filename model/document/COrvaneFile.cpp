#include "model/document/COrvaneFile.h"

#include "platform/CException.h"
#include "platform/Prompt.h"

namespace {

// Little-endian bytes of a file offset, written straight to the file.
void WriteOffset(CFile& file, LONGLONG value, int bytes)
{
    BYTE b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = static_cast<BYTE>(static_cast<ULONGLONG>(value) >> (8 * i));
    file.Write(b, static_cast<UINT>(bytes));
}

}  // namespace

WORD COrvaneFile::GetVersion(WORD classId) const
{
    for (const CObjectVersion& e : m_VersionTable)
        if (e.m_wClassId == classId)
            return e.m_wVersion;
    return kNoVersion;
}

void COrvaneFile::SetVersion(WORD classId, WORD version)
{
    for (const CObjectVersion& e : m_VersionTable)
        if (e.m_wClassId == classId)
            return;
    m_VersionTable.Add(CObjectVersion{classId, version});
}

CString COrvaneFile::FileFormatErrorText(const CString& fileName)
{
    CString text;
    if (fileName.IsEmpty())
        text = "This cannot be opened because the file format is invalid.";
    else
        text = fileName + "\n\nThe above file cannot be opened because the file format is invalid.";
    text += "\n\nThis is usually the result of using outdated software. Please make sure you are using the lastest "
            "version of this software.";
    return text;
}

void COrvaneFile::ThrowFileFormatError(CArchive& ar, int storedVersion, int supportedVersion, const char* name)
{
    GetPromptService().MessageBox(FileFormatErrorText(ar.GetFileName()), CString(), MB_OK | MB_ICONERROR);
    CString detail;
    detail.Format("%s (stored %d, supported %d)", name ? name : "", storedVersion, supportedVersion);
    throw CUserException(detail);
}

void COrvaneFile::ReadTable(CArchive& ar)
{
    m_VersionTable.RemoveAll();
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 4);
    m_VersionTable.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        CObjectVersion& e = m_VersionTable[i];
        ar >> e.m_wClassId >> e.m_wVersion;
    }
}

void COrvaneFile::WriteTable(CArchive& ar)
{
    ar << static_cast<DWORD>(m_VersionTable.GetSize());
    for (const CObjectVersion& e : m_VersionTable)
        ar << e.m_wClassId << e.m_wVersion;
}

void COrvaneFile::SerializeVersionTableInline(CArchive& ar)
{
    if (ar.IsStoring())
        WriteTable(ar);
    else
        ReadTable(ar);
}

void COrvaneFile::BeginTable(CArchive& ar, int offsetBytes)
{
    CFile& file = *ar.GetFile();
    ar.Flush();
    m_nTableOffsetPosition = static_cast<LONGLONG>(file.GetPosition());
    if (ar.IsStoring()) {
        if (offsetBytes == 8)
            ar << m_nTableOffset;
        else
            ar << static_cast<DWORD>(m_nTableOffset);
        m_VersionTable.RemoveAll();
        return;
    }
    if (offsetBytes == 8) {
        ar >> m_nTableOffset;
    } else {
        DWORD offset = 0;
        ar >> offset;
        m_nTableOffset = offset;
    }
    ar.Flush();
    const LONGLONG length = static_cast<LONGLONG>(file.GetLength());
    // The table follows the field that points to it; an offset elsewhere is damage.
    if (m_nTableOffset < m_nTableOffsetPosition + offsetBytes || m_nTableOffset > length)
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFileName(), "class-version table outside the file");
    file.Seek(m_nTableOffset, CFile::begin);
    ReadTable(ar);
    ar.Flush();
    m_nTableLength = static_cast<LONGLONG>(file.GetPosition()) - m_nTableOffset;
    file.Seek(m_nTableOffsetPosition + offsetBytes, CFile::begin);
}

void COrvaneFile::EndTable(CArchive& ar, int offsetBytes)
{
    CFile& file = *ar.GetFile();
    ar.Flush();
    if (ar.IsStoring()) {
        m_nTableOffset = static_cast<LONGLONG>(file.GetPosition());
        file.Seek(m_nTableOffsetPosition, CFile::begin);
        WriteOffset(file, m_nTableOffset, offsetBytes);
        file.Seek(m_nTableOffset, CFile::begin);
        WriteTable(ar);
        ar.Flush();
    } else {
        file.Seek(m_nTableLength, CFile::current);
    }
    m_nTableOffsetPosition = 0;
    m_nTableOffset = 0;
    m_nTableLength = 0;
}

void COrvaneFile::BeginVersionTable(CArchive& ar) { BeginTable(ar, 8); }
void COrvaneFile::EndVersionTable(CArchive& ar) { EndTable(ar, 8); }
void COrvaneFile::BeginVersionTable32(CArchive& ar) { BeginTable(ar, 4); }
void COrvaneFile::EndVersionTable32(CArchive& ar) { EndTable(ar, 4); }
