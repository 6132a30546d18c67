#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    if (slash < 0)
        return ".";
    if (slash == 0)
        return "/";
    return path.Left(slash);
}

void SyncFolder(const CString& folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // the rename has happened; a folder we cannot open is not an error of the write
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

CAtomicFile::~CAtomicFile()
{
    Discard();
}

void CAtomicFile::Begin(const char* targetPath)
{
    Discard();
    m_target = targetPath ? targetPath : "";
    if (m_target.IsEmpty())
        throw CFileException(CFileException::badPath, 0, m_target);

    CString pattern = m_target + ".XXXXXX";
    std::string buffer(pattern.str());
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0)
        throw CFileException(CFileException::CauseFromErrno(errno), errno, m_target);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    mode_t mode = 0;
    struct stat st {};
    if (::stat(m_target, &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    m_fd = fd;
    m_path = buffer.c_str();
    m_active = true;
}

void CAtomicFile::Commit()
{
    if (!m_active)
        throw CFileException(CFileException::invalidFile, 0, m_target);
    try {
        Flush();
        Sync();
        Close();
        if (::rename(m_path, m_target) != 0)
            throw CFileException(CFileException::CauseFromErrno(errno), errno, m_target);
    } catch (...) {
        Discard();
        throw;
    }
    m_active = false;
    SyncFolder(FolderOf(m_target));
    m_path = m_target;
}

void CAtomicFile::Discard()
{
    if (!m_active)
        return;
    Abort();
    ::unlink(m_path);
    m_active = false;
}

void WriteFileAtomically(const char* targetPath, const std::function<void(CFile&)>& write)
{
    CAtomicFile file;
    file.Begin(targetPath);
    write(file);
    file.Commit();
}
