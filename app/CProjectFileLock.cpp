#include "app/CProjectFileLock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

CProjectFileLock::CProjectFileLock(CProjectFileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_strProjectPath(std::move(other.m_strProjectPath)),
      m_strLockPath(std::move(other.m_strLockPath))
{
}

CProjectFileLock& CProjectFileLock::operator=(CProjectFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_strProjectPath = std::move(other.m_strProjectPath);
        m_strLockPath = std::move(other.m_strLockPath);
    }
    return *this;
}

CString CProjectFileLock::LockFileName(const CString& projectPath)
{
    const int slash = projectPath.ReverseFind('/');
    return projectPath.Left(slash + 1) + "." + projectPath.Mid(slash + 1) + ".lock";
}

CProjectFileLock::State CProjectFileLock::Acquire(const CString& projectPath)
{
    Release();
    const CString lockPath = LockFileName(projectPath);
    const int fd = ::open(lockPath.GetString(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return kUnavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? kInUse : kUnavailable;
    }
    // Who holds it, for a person looking at the folder.
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    if (::ftruncate(fd, 0) == 0 && n > 0)
        (void)!::write(fd, text, static_cast<size_t>(n));
    m_fd = fd;
    m_strProjectPath = projectPath;
    m_strLockPath = lockPath;
    return kHeld;
}

void CProjectFileLock::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so no other opener takes the old file's lock
    // after it is gone.
    ::unlink(m_strLockPath.GetString());
    ::close(m_fd);
    m_fd = -1;
    m_strProjectPath = CString();
    m_strLockPath = CString();
}
