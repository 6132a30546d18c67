#include "platform/CFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const char* path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(const char* path, UINT openFlags, CFileException* error)
{
    if (m_fd >= 0)
        Abort();
    m_path = path ? path : "";
    int flags = O_CLOEXEC;
    const UINT access = openFlags & 3;
    if (access == modeWrite)
        flags |= O_WRONLY;
    else if (access == modeReadWrite)
        flags |= O_RDWR;
    else
        flags |= O_RDONLY;
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    const bool writing = access != modeRead;
    const UINT share = openFlags & 0x70;
    const bool lock = share == shareExclusive || share == shareDenyWrite || share == shareDenyRead;

    // Truncating before the lock is taken would damage a file another
    // program holds, so the lock comes first and the truncation after it.
    const int fd = ::open(m_path, flags & ~O_TRUNC, 0666);
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(errno), errno, m_path);
        return FALSE;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::accessDenied, EISDIR, m_path);
        return FALSE;
    }
    if (lock && ::flock(fd, (writing || share == shareExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (error)
            *error = CFileException(err == EWOULDBLOCK ? CFileException::sharingViolation : CFileException::CauseFromErrno(err), err, m_path);
        return FALSE;
    }
    if ((flags & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        const int err = errno;
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(err), err, m_path);
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

void CFile::ThrowOsError(int err) const
{
    throw CFileException(CFileException::CauseFromErrno(err), err, m_path);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    auto* p = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    const auto* p = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        if (n == 0)
            throw CFileException(CFileException::diskFull, ENOSPC, m_path);
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    const int whence = from == end ? SEEK_END : (from == current ? SEEK_CUR : SEEK_SET);
    const off_t r = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (r < 0)
        throw CFileException(CFileException::badSeek, errno, m_path);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetPosition() const
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    const off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    if (r < 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, 0, m_path);
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        ThrowOsError(errno);
}

void CFile::Flush()
{
    // Writes go straight to the system; nothing is held here.
}

void CFile::Sync()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0)
        ThrowOsError(errno);
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowOsError(errno);
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

CString CFile::GetFileName() const
{
    const int slash = m_path.ReverseFind('/');
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

// ---------------------------------------------------------------------------

CMemFile::CMemFile(UINT growBytes)
{
    m_data.reserve(growBytes);
}

CMemFile::CMemFile(const BYTE* data, UINT size) : m_data(data, data + (data ? size : 0)) {}

CMemFile::CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

BOOL CMemFile::Open(const char*, UINT, CFileException* error)
{
    if (error)
        *error = CFileException(CFileException::genericException);
    return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_pos >= m_data.size() || count == 0)
        return 0;
    const size_t n = std::min<size_t>(count, m_data.size() - m_pos);
    std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    if (m_pos + count > m_data.size())
        m_data.resize(m_pos + count);
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_pos);
    else if (from == end)
        base = static_cast<LONGLONG>(m_data.size());
    if ((offset > 0 && base > LLONG_MAX - offset) || base + offset < 0)
        throw CFileException(CFileException::badSeek);
    // Seeking beyond the end is allowed; a later write fills the gap with zeros.
    m_pos = static_cast<size_t>(base + offset);
    return m_pos;
}

void CMemFile::SetLength(ULONGLONG length)
{
    m_data.resize(static_cast<size_t>(length));
    if (m_pos > m_data.size())
        m_pos = m_data.size();
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> out;
    out.swap(m_data);
    m_pos = 0;
    return out;
}
