// Base of every reader and writer of an imported or exported file: the path,
// an output buffer that writers fill and hand to the file in one piece, and
// the cause and text of the last file error.
//
// CFileFormatASCII adds the output file and the create, flush and close cycle
// of a writer. The file is written safely: the bytes go to a temporary file
// beside the target, which replaces the target only when Close succeeds; a
// failed or abandoned write leaves the old file (or no file) behind.
#pragma once

#include "platform/AtomicFile.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CReport;

class CFileFormat {
public:
    // Buffer growth: the request plus this many bytes.
    static constexpr int GrowBy = 1000;
    // Longest path the create-failure text treats as normal.
    static constexpr int MaxPathLength = 256;

    CFileFormat(const char* path, BOOL keepWritable);
    virtual ~CFileFormat();
    CFileFormat(const CFileFormat&) = delete;
    CFileFormat& operator=(const CFileFormat&) = delete;

    // --- buffer writing (nothing reaches the file before a flush) ---
    void Write(const void* data, int length);
    void WriteByte(BYTE value);
    void WriteByteRepeated(BYTE value, int count);
    void WriteInt16(WORD value);
    void WriteInt32(DWORD value);
    void WriteQWord(ULONGLONG value);
    void WriteText(const char* text);
    void WriteTextZ(const char* text);
    void WriteText8(const char* text);
    void WriteText16(const char* text);
    // Overwrites buffered bytes; nothing when the range is not all written.
    void Patch(const void* data, int length, int offset);
    void PatchInt16(WORD value, int offset);
    void FreeBuffer();

    // --- file services ---
    BOOL FileExists() const;
    // Clears (TRUE) or sets (FALSE) the file's read-only state.
    BOOL SetWritable(BOOL writable);
    // Removes the file even when it is read-only; a missing file is no error.
    void DeleteFile();

    // "Unable to create <path>" with the error code and message when known.
    CString GetCreateFailureText() const;

    const CString& GetPath() const { return m_strPath; }
    int GetUsed() const { return m_nUsed; }
    int GetCapacity() const { return m_nCapacity; }
    const BYTE* GetBuffer() const { return m_pBuffer.get(); }
    int GetLastErrorCause() const { return m_nLastErrorCause; }
    const CString& GetLastErrorText() const { return m_strLastError; }

protected:
    void RecordFileError(int cause, const CString& text);

    CString m_strPath;
    BYTE m_bKeepWritable = 1;
    std::unique_ptr<BYTE[]> m_pBuffer;
    int m_nCapacity = 0;
    int m_nUsed = 0;
    int m_nLastErrorCause = 0;
    CString m_strLastError;
};

class CFileFormatASCII : public CFileFormat {
public:
    CFileFormatASCII(const char* path, BOOL keepWritable);
    // Closes as Close does; but when the writer is destroyed by an exception
    // that left its writing unfinished, the new file is dropped instead, so
    // that no half-written file replaces the old one.
    ~CFileFormatASCII() override;

    // Starts the new file; FALSE with the cause and text recorded on failure.
    BOOL Create();
    // Hands the buffered bytes to the file and empties the buffer.
    void Flush();
    // Flushes and puts the new file in place of the old one, then applies the
    // keep-writable rule. FALSE when the file could not be completed (the old
    // file is then left as it was).
    BOOL Close();
    // Drops everything written; the target stays as it was.
    void Abandon();
    BOOL IsOpen() const { return m_bOpen; }

    // Writes a report as plain text, Create to Close. The create-failure
    // text is then in GetMessage().
    virtual BOOL WriteReport(const CReport& report);

    // Text for the user after a failed write operation.
    const CString& GetMessage() const { return m_strMessage; }

protected:
    CAtomicFile m_File;
    BYTE m_bOpen = 0;
    BYTE m_bFailed = 0; // a write failed: Close discards the new file
    int m_nUncaughtAtCreate = 0;
    CString m_strMessage;
};
