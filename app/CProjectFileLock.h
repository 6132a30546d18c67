// Marks a project file as held by one open document. Linux has no sharing
// modes that keep other writers out, so the holder keeps an exclusive flock
// on a small lock file beside the project (".<file name>.lock"). A second
// document, in this program or another, finds the lock taken and opens the
// project in use: it may edit it but must save under another name. The lock
// goes with the process, so a crash leaves no project locked.
#pragma once

#include "platform/CString.h"

class CProjectFileLock {
public:
    enum State { kNone, kHeld, kInUse, kUnavailable };

    CProjectFileLock() = default;
    CProjectFileLock(const CProjectFileLock&) = delete;
    CProjectFileLock& operator=(const CProjectFileLock&) = delete;
    CProjectFileLock(CProjectFileLock&& other) noexcept;
    CProjectFileLock& operator=(CProjectFileLock&& other) noexcept;
    ~CProjectFileLock() { Release(); }

    // Takes the lock of the project path (releasing any held one first).
    // kInUse: another holder has it; kUnavailable: no lock file can be made
    // there (a folder without write access).
    State Acquire(const CString& projectPath);
    // Gives the lock up and removes the lock file.
    void Release();

    bool IsHeld() const { return m_fd >= 0; }
    CString GetProjectPath() const { return m_strProjectPath; }
    static CString LockFileName(const CString& projectPath);

private:
    int m_fd = -1;
    CString m_strProjectPath;
    CString m_strLockPath;
};
