#include "platform/CArchive.h"

#include "platform/TextCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_loading((mode & load) != 0), m_buffer(static_cast<size_t>(std::max(bufferSize, 64)))
{
    if (!m_file)
        throw CArchiveException(CArchiveException::genericException, CString(), "no file");
}

CArchive::~CArchive()
{
    // Leaves the file at the archive's logical position (pending bytes
    // written, read-ahead given back), so the file can be used on.
    if (m_file) {
        try {
            Flush();
        } catch (...) {
            // Destructors must not throw; Close reports write errors.
        }
    }
}

void CArchive::Close()
{
    if (m_file)
        Flush();
    m_file = nullptr;
}

void CArchive::Abort()
{
    m_begin = m_end = 0;
    m_file = nullptr;
}

CString CArchive::GetFileName() const
{
    return m_file ? m_file->GetFilePath() : CString();
}

void CArchive::Fail(int cause, const char* detail) const
{
    throw CArchiveException(cause, GetFileName(), detail);
}

void CArchive::RequireLoading() const
{
    if (!m_file)
        Fail(CArchiveException::genericException, "archive closed");
    if (!m_loading)
        Fail(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    if (!m_file)
        Fail(CArchiveException::genericException, "archive closed");
    if (m_loading)
        Fail(CArchiveException::readOnly);
}

void CArchive::Flush()
{
    if (!m_file)
        return;
    if (m_loading) {
        // Give back the read-ahead so that the file stands at the logical position.
        const size_t unread = m_end - m_begin;
        if (unread)
            m_file->Seek(-static_cast<LONGLONG>(unread), CFile::current);
        m_begin = m_end = 0;
    } else {
        if (m_end) {
            const size_t n = m_end;
            m_end = 0;
            m_file->Write(m_buffer.data(), static_cast<UINT>(n));
        }
        m_file->Flush();
    }
}

void CArchive::FillBuffer()
{
    m_begin = 0;
    m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

UINT CArchive::Read(void* buffer, UINT count)
{
    RequireLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_begin == m_end) {
            if (count - done >= m_buffer.size()) {
                // Large reads bypass the buffer.
                const UINT n = m_file->Read(out + done, count - done);
                done += n;
                break;
            }
            FillBuffer();
            if (m_end == 0)
                break;
        }
        const size_t n = std::min<size_t>(count - done, m_end - m_begin);
        std::memcpy(out + done, m_buffer.data() + m_begin, n);
        m_begin += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count)
{
    RequireStoring();
    const auto* in = static_cast<const BYTE*>(buffer);
    if (m_end + count > m_buffer.size()) {
        Flush();
        if (count >= m_buffer.size()) {
            m_file->Write(in, count);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_end, in, count);
    m_end += count;
}

ULONGLONG CArchive::GetRemaining() const
{
    RequireLoading();
    const ULONGLONG filePos = m_file->GetPosition();
    const ULONGLONG length = m_file->GetLength();
    const ULONGLONG logical = filePos - (m_end - m_begin);
    return length > logical ? length - logical : 0;
}

void CArchive::CheckCount(ULONGLONG count, ULONGLONG minBytesPerElement) const
{
    if (count == 0)
        return;
    if (minBytesPerElement == 0)
        minBytesPerElement = 1;
    // What the buffer holds already is there: no need to ask the file.
    if (m_loading && count <= (m_end - m_begin) / minBytesPerElement)
        return;
    const ULONGLONG remaining = GetRemaining();
    if (count > remaining / minBytesPerElement) {
        CString detail;
        detail.Format("a count of %llu needs more than the %llu bytes left", static_cast<unsigned long long>(count),
                      static_cast<unsigned long long>(remaining));
        Fail(CArchiveException::endOfFile, detail);
    }
}

void CArchive::CheckIndex(ULONGLONG value, ULONGLONG total) const
{
    if (value >= total) {
        CString detail;
        detail.Format("%llu is not below %llu", static_cast<unsigned long long>(value), static_cast<unsigned long long>(total));
        Fail(CArchiveException::badIndex, detail);
    }
}

CArchive& CArchive::PutLE(ULONGLONG v, int bytes)
{
    BYTE b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = static_cast<BYTE>(v >> (8 * i));
    Write(b, static_cast<UINT>(bytes));
    return *this;
}

ULONGLONG CArchive::GetLE(int bytes)
{
    RequireLoading();
    BYTE b[8];
    if (m_end - m_begin >= static_cast<size_t>(bytes)) {
        std::memcpy(b, m_buffer.data() + m_begin, static_cast<size_t>(bytes));
        m_begin += static_cast<size_t>(bytes);
    } else {
        ReadExact(b, static_cast<UINT>(bytes));
    }
    ULONGLONG v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

CArchive& CArchive::operator<<(float v)
{
    return PutLE(std::bit_cast<DWORD>(v), 4);
}

CArchive& CArchive::operator<<(double v)
{
    return PutLE(std::bit_cast<ULONGLONG>(v), 8);
}

CArchive& CArchive::operator>>(float& v)
{
    v = std::bit_cast<float>(static_cast<DWORD>(GetLE(4)));
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    v = std::bit_cast<double>(GetLE(8));
    return *this;
}

// Texts are stored as a length and the characters. The length takes one byte
// below 0xFF; else 0xFF and a WORD below 0xFFFE; else 0xFF, 0xFFFF and a
// DWORD (a DWORD of 0xFFFFFFFF announces a 64-bit length). The characters are
// Windows-1252 bytes. A text with a character outside Windows-1252 is marked
// by 0xFF 0xFFFE before its length and stored as UTF-16LE units, so nothing
// is lost.
void CArchive::WriteCount(ULONGLONG n)
{
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    if (n < 0xFFFE) {
        *this << static_cast<WORD>(n);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (n < 0xFFFFFFFF) {
        *this << static_cast<DWORD>(n);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(n);
}

void CArchive::WriteCString(const CString& text)
{
    RequireStoring();
    std::string bytes;
    if (TextCodec::Utf8ToWindows1252(text, bytes)) {
        WriteCount(bytes.size());
        Write(bytes.data(), static_cast<UINT>(bytes.size()));
        return;
    }
    const std::string units = TextCodec::Utf8ToUtf16LE(text);
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    WriteCount(units.size() / 2);
    Write(units.data(), static_cast<UINT>(units.size()));
}

// The length after its first byte. The WORD 0xFFFE after 0xFF is no length
// but the mark of a text of UTF-16 units; it sets unicodeMark.
ULONGLONG CArchive::ReadCount(BYTE first, bool& unicodeMark)
{
    unicodeMark = false;
    if (first < 0xFF)
        return first;
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) {
        unicodeMark = true;
        return 0;
    }
    if (w < 0xFFFF)
        return w;
    DWORD d = 0;
    *this >> d;
    if (d < 0xFFFFFFFF)
        return d;
    ULONGLONG q = 0;
    *this >> q;
    return q;
}

CString CArchive::ReadCString()
{
    RequireLoading();
    BYTE first = 0;
    *this >> first;
    bool wide = false;
    ULONGLONG n = ReadCount(first, wide);
    if (wide) {
        BYTE again = 0;
        *this >> again;
        bool twice = false;
        n = ReadCount(again, twice);
        if (twice)
            Fail(CArchiveException::badSchema, "a text marked twice as Unicode");
    }
    CheckCount(n, wide ? 2 : 1);
    if (n == 0)
        return CString();
    // CheckCount bounded n by the bytes of the file; keep a single read within UINT.
    if (n > 0x7FFFFFFF)
        Fail(CArchiveException::endOfFile, "text too long");
    std::vector<BYTE> bytes(static_cast<size_t>(n) * (wide ? 2 : 1));
    ReadExact(bytes.data(), static_cast<UINT>(bytes.size()));
    if (wide)
        return TextCodec::Utf16LEToUtf8(bytes.data(), static_cast<size_t>(n));
    return TextCodec::Windows1252ToUtf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
