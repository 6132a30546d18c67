#include "io/formats/CFileFormat.h"

#include "platform/Prompt.h"
#include "reports/CReport.h"

#include <cstring>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

CFileFormat::CFileFormat(const char* path, BOOL keepWritable) : m_strPath(path), m_bKeepWritable(keepWritable ? 1 : 0)
{
}

CFileFormat::~CFileFormat()
{
    FreeBuffer();
}

void CFileFormat::Write(const void* data, int length)
{
    if (length <= 0 || !data)
        return;
    if (m_nCapacity - m_nUsed < length) {
        const int capacity = m_nCapacity + length + GrowBy;
        std::unique_ptr<BYTE[]> block(new BYTE[static_cast<size_t>(capacity)]);
        if (m_nUsed > 0)
            std::memcpy(block.get(), m_pBuffer.get(), static_cast<size_t>(m_nUsed));
        m_pBuffer = std::move(block);
        m_nCapacity = capacity;
    }
    std::memcpy(m_pBuffer.get() + m_nUsed, data, static_cast<size_t>(length));
    m_nUsed += length;
}

void CFileFormat::WriteByte(BYTE value)
{
    Write(&value, 1);
}

void CFileFormat::WriteByteRepeated(BYTE value, int count)
{
    for (int i = 0; i < count; ++i)
        WriteByte(value);
}

void CFileFormat::WriteInt16(WORD value)
{
    const BYTE b[2] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)};
    Write(b, 2);
}

void CFileFormat::WriteInt32(DWORD value)
{
    BYTE b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<BYTE>((value >> (8 * i)) & 0xFF);
    Write(b, 4);
}

void CFileFormat::WriteQWord(ULONGLONG value)
{
    BYTE b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<BYTE>((value >> (8 * i)) & 0xFF);
    Write(b, 8);
}

void CFileFormat::WriteText(const char* text)
{
    if (text)
        Write(text, static_cast<int>(std::strlen(text)));
}

void CFileFormat::WriteTextZ(const char* text)
{
    WriteText(text);
    WriteByte(0);
}

void CFileFormat::WriteText8(const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    WriteByte(static_cast<BYTE>(n & 0xFF));
    WriteText(text);
}

void CFileFormat::WriteText16(const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    WriteInt16(static_cast<WORD>(n & 0xFFFF));
    WriteText(text);
}

void CFileFormat::Patch(const void* data, int length, int offset)
{
    if (!data || length <= 0 || offset < 0 || offset + length > m_nUsed)
        return;
    std::memcpy(m_pBuffer.get() + offset, data, static_cast<size_t>(length));
}

void CFileFormat::PatchInt16(WORD value, int offset)
{
    const BYTE b[2] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)};
    Patch(b, 2, offset);
}

void CFileFormat::FreeBuffer()
{
    m_pBuffer.reset();
    m_nCapacity = 0;
    m_nUsed = 0;
}

BOOL CFileFormat::FileExists() const
{
    struct stat st {};
    return !m_strPath.IsEmpty() && ::stat(m_strPath, &st) == 0;
}

void CFileFormat::RecordFileError(int cause, const CString& text)
{
    m_nLastErrorCause = cause;
    m_strLastError = text.GetLength() > 1000 ? text.Left(1000) : text;
}

BOOL CFileFormat::SetWritable(BOOL writable)
{
    struct stat st {};
    if (m_strPath.IsEmpty() || ::stat(m_strPath, &st) != 0)
        return FALSE;
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const bool readOnly = (st.st_mode & S_IWUSR) == 0;
    mode_t mode = st.st_mode & 07777;
    if (!writable) {
        if (readOnly)
            return TRUE;
        mode &= ~writeBits;
    } else {
        if (!readOnly)
            return TRUE;
        mode |= S_IWUSR;
    }
    if (::chmod(m_strPath, mode) != 0) {
        const int err = errno;
        RecordFileError(CFileException::CauseFromErrno(err), std::strerror(err));
        return FALSE;
    }
    return TRUE;
}

void CFileFormat::DeleteFile()
{
    if (!FileExists() || !SetWritable(TRUE))
        return;
    if (::unlink(m_strPath) != 0)
        m_strLastError = "File may be opened. Please close and try again.";
}

CString CFileFormat::GetCreateFailureText() const
{
    CString text = CString::Formatted("Unable to create %s", m_strPath);
    if (m_nLastErrorCause != 0)
        text.AppendFormat("\n\nError code: %d.", m_nLastErrorCause);
    if (!m_strLastError.IsEmpty())
        text += "\n\nError message: " + m_strLastError;
    return text;
}

// ---------------------------------------------------------------------------

CFileFormatASCII::CFileFormatASCII(const char* path, BOOL keepWritable) : CFileFormat(path, keepWritable)
{
}

CFileFormatASCII::~CFileFormatASCII()
{
    if (std::uncaught_exceptions() > m_nUncaughtAtCreate)
        Abandon();
    else
        Close();
}

BOOL CFileFormatASCII::Create()
{
    SetWritable(TRUE); // an earlier read-only export may be overwritten
    m_bFailed = 0;
    m_nUncaughtAtCreate = std::uncaught_exceptions();
    try {
        m_File.Begin(m_strPath);
        m_bOpen = 1;
    } catch (const CFileException& e) {
        m_bOpen = 0;
        if (m_strPath.GetLength() >= MaxPathLength)
            m_strLastError = "File path too long.";
        else
            RecordFileError(e.m_cause, e.what());
    }
    return m_bOpen;
}

void CFileFormatASCII::Flush()
{
    if (m_bOpen && !m_bFailed && m_pBuffer && m_nUsed != 0) {
        try {
            m_File.Write(m_pBuffer.get(), static_cast<UINT>(m_nUsed));
        } catch (const CFileException& e) {
            m_bFailed = 1;
            RecordFileError(e.m_cause, e.what());
        }
    }
    m_nUsed = 0;
}

BOOL CFileFormatASCII::Close()
{
    if (!m_bOpen)
        return FALSE;
    Flush();
    m_bOpen = 0;
    if (m_bFailed) {
        m_File.Discard();
        return FALSE;
    }
    try {
        m_File.Commit();
    } catch (const CFileException& e) {
        RecordFileError(e.m_cause, e.what());
        m_File.Discard();
        return FALSE;
    }
    SetWritable(m_bKeepWritable);
    return TRUE;
}

void CFileFormatASCII::Abandon()
{
    if (m_bOpen) {
        m_bOpen = 0;
        m_nUsed = 0;
        m_File.Discard();
    }
}

BOOL CFileFormatASCII::WriteReport(const CReport& report)
{
    CReportSectionArray sections;
    report.GetSortedSections(sections);
    if (!Create()) {
        m_strMessage = GetCreateFailureText();
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    for (const CReportSection* section : sections) {
        for (const CReportDataSet* row : section->m_DataSets) {
            if (row) {
                for (int i = 0; i < row->m_nLevel; ++i)
                    WriteText("  ");
                WriteText(row->m_strLabel);
                if (row->HasValues()) {
                    WriteText("\t");
                    for (size_t v = 0; v < row->m_Values.size(); ++v) {
                        const CReportDataValue& value = row->m_Values[v];
                        if (v > 0)
                            WriteText(", ");
                        if (value.m_bBold)
                            WriteText("*");
                        WriteText(value.m_strText);
                        if (!value.m_strSecond.IsEmpty())
                            WriteText(CString::Formatted(" (%s)", value.m_strSecond));
                    }
                }
            }
            WriteText("\r\n");
            Flush();
        }
    }
    if (!Close()) {
        m_strMessage = GetCreateFailureText();
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    return TRUE;
}
