// Files as byte streams: a disk file and a file in memory. Both are seekable,
// so an archive can go back to patch a field.
#pragma once

#include "platform/CException.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const char* path, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens a disk file. The share flags become advisory locks between
    // programs that use them: shareExclusive and shareDenyWrite lock the file
    // (exclusively when it is opened for writing, shared otherwise); a lock
    // held elsewhere fails with sharingViolation. On failure returns false and
    // fills error when given.
    virtual BOOL Open(const char* path, UINT openFlags, CFileException* error = nullptr);

    // Returns the number of bytes read (less than count only at the end).
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual void Flush();
    // Writes what the system holds for the file through to the disk.
    virtual void Sync();
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();
    virtual bool IsOpen() const { return m_fd >= 0; }

    CString GetFilePath() const { return m_path; }
    // The name with its extension, without the folder.
    CString GetFileName() const;
    // The name without folder and extension.
    CString GetFileTitle() const;
    void SetFilePath(const char* path) { m_path = path; }

protected:
    [[noreturn]] void ThrowOsError(int err) const;

    int m_fd = -1;
    CString m_path;
};

// A file held in a growable byte buffer.
class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    // A file holding a copy of the given bytes, positioned at the start.
    CMemFile(const BYTE* data, UINT size);
    explicit CMemFile(std::vector<BYTE> data);

    BOOL Open(const char* path, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_pos; }
    ULONGLONG GetLength() const override { return m_data.size(); }
    void SetLength(ULONGLONG length) override;
    void Flush() override {}
    void Sync() override {}
    void Close() override {}
    void Abort() override {}
    bool IsOpen() const override { return true; }

    const std::vector<BYTE>& GetData() const { return m_data; }
    // Takes the bytes out, leaving the file empty.
    std::vector<BYTE> Detach();

private:
    std::vector<BYTE> m_data;
    size_t m_pos = 0;
};
