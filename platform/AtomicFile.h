// Writing a file so that it is either replaced whole or left as it was.
//
// The new contents go to a temporary file in the target's folder (same file
// system, so the final rename is atomic). Commit flushes, syncs the data to
// the disk, renames the temporary file over the target and syncs the folder.
// Anything that fails before or during Commit removes the temporary file,
// leaves the old target untouched and is reported by CFileException.
#pragma once

#include "platform/CFile.h"

#include <functional>

class CAtomicFile : public CFile {
public:
    CAtomicFile() = default;
    // Removes the temporary file unless Commit succeeded.
    ~CAtomicFile() override;

    // Starts writing a new version of target; throws CFileException when the
    // temporary file cannot be made. The new file takes the old one's
    // permission bits (or the usual ones for a new file).
    void Begin(const char* targetPath);
    void Commit();
    // Drops the new contents; the target stays as it was.
    void Discard();

    CString GetTargetPath() const { return m_target; }
    CString GetTemporaryPath() const { return m_path; }

private:
    CString m_target;
    bool m_active = false;
};

// Writes target through CAtomicFile: write fills the file; an exception from
// it (or from the commit) propagates after the temporary file is removed.
void WriteFileAtomically(const char* targetPath, const std::function<void(CFile&)>& write);
