// A binary archive over a seekable file: little-endian integers, IEEE
// doubles, one-byte booleans and texts in the length-prefixed form of the
// stored files.
//
// Reading distrusts the stream: a value cut short raises
// CArchiveException::endOfFile, and every length read (and every count a
// caller checks with CheckCount) is compared with the bytes that remain before
// anything is allocated.
//
// The archive holds a buffer. Flush brings the file's position to the
// archive's logical position (writing out pending bytes when storing,
// discarding read-ahead when loading), after which the caller may seek the
// file directly.
#pragma once

#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    // Flushes a storing archive that was not closed; errors are dropped here,
    // so callers that must know call Close.
    ~CArchive();

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    // Flushes and detaches from the file (the file stays open).
    void Close();
    // Detaches without writing what is pending.
    void Abort();
    void Flush();

    // Raw bytes. Read returns how many were read (fewer only at the end of the
    // data); ReadExact raises endOfFile instead.
    UINT Read(void* buffer, UINT count);
    void ReadExact(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // The bytes between the logical position and the end of the file.
    ULONGLONG GetRemaining() const;
    // Raises endOfFile when count elements of at least minBytesPerElement
    // bytes each cannot fit in what remains: a damaged count never leads to a
    // huge allocation or a long loop.
    void CheckCount(ULONGLONG count, ULONGLONG minBytesPerElement = 1) const;
    // Raises badIndex unless value < total; for enumerations and indexes read
    // from the stream.
    void CheckIndex(ULONGLONG value, ULONGLONG total) const;

    // Texts in the length-prefixed form (see CArchive.cpp); the same as << and >>.
    void WriteCString(const CString& text);
    CString ReadCString();

    CArchive& operator<<(BYTE v) { return PutLE(v, 1); }
    CArchive& operator<<(char v) { return PutLE(static_cast<BYTE>(v), 1); }
    CArchive& operator<<(signed char v) { return PutLE(static_cast<BYTE>(v), 1); }
    CArchive& operator<<(WORD v) { return PutLE(v, 2); }
    CArchive& operator<<(short v) { return PutLE(static_cast<WORD>(v), 2); }
    CArchive& operator<<(DWORD v) { return PutLE(v, 4); }
    CArchive& operator<<(int v) { return PutLE(static_cast<DWORD>(v), 4); }
    CArchive& operator<<(LONGLONG v) { return PutLE(static_cast<ULONGLONG>(v), 8); }
    CArchive& operator<<(ULONGLONG v) { return PutLE(v, 8); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(bool v) { return PutLE(static_cast<BYTE>(v ? 1 : 0), 1); }
    CArchive& operator<<(const CString& v) { WriteCString(v); return *this; }
    CArchive& operator<<(const char* v) { WriteCString(CString(v)); return *this; }

    CArchive& operator>>(BYTE& v) { v = static_cast<BYTE>(GetLE(1)); return *this; }
    CArchive& operator>>(char& v) { v = static_cast<char>(GetLE(1)); return *this; }
    CArchive& operator>>(signed char& v) { v = static_cast<signed char>(GetLE(1)); return *this; }
    CArchive& operator>>(WORD& v) { v = static_cast<WORD>(GetLE(2)); return *this; }
    CArchive& operator>>(short& v) { v = static_cast<short>(GetLE(2)); return *this; }
    CArchive& operator>>(DWORD& v) { v = static_cast<DWORD>(GetLE(4)); return *this; }
    CArchive& operator>>(int& v) { v = static_cast<int>(static_cast<DWORD>(GetLE(4))); return *this; }
    CArchive& operator>>(LONGLONG& v) { v = static_cast<LONGLONG>(GetLE(8)); return *this; }
    CArchive& operator>>(ULONGLONG& v) { v = GetLE(8); return *this; }
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    // Any non-zero byte reads as true.
    CArchive& operator>>(bool& v) { v = GetLE(1) != 0; return *this; }
    CArchive& operator>>(CString& v) { v = ReadCString(); return *this; }

    // The file's path, for messages ("" for a file in memory).
    CString GetFileName() const;

private:
    CArchive& PutLE(ULONGLONG v, int bytes);
    ULONGLONG GetLE(int bytes);
    void WriteCount(ULONGLONG n);
    ULONGLONG ReadCount(BYTE first, bool& unicodeMark);
    void FillBuffer();
    [[noreturn]] void Fail(int cause, const char* detail = nullptr) const;
    void RequireLoading() const;
    void RequireStoring() const;

    CFile* m_file;
    bool m_loading;
    std::vector<BYTE> m_buffer;
    size_t m_begin = 0;  // loading: next unread byte of the buffer
    size_t m_end = 0;    // loading: end of the read-ahead; storing: end of pending bytes
};
