// What the shell needs of an open project: its path and title, its modified
// state, its backup, and being told that it came from a backup. The project
// document implements it; until it is plugged in, CPlaceholderDoc stands in
// and opens nothing but an empty window. Qt-free.
#pragma once

#include "platform/CString.h"

class CShellDocument {
public:
    virtual ~CShellDocument() = default;

    virtual CString GetPathName() const = 0;
    // The caption of the document's window.
    virtual CString GetTitle() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    // The document was opened from a backup: it becomes an untitled, modified
    // project that the user saves under a name of their choice.
    virtual void DetachFromBackup() = 0;
    // Writes the backup into the folder when the project is modified; true on
    // success or when nothing needed writing.
    virtual bool WriteBackup(const CString& backupFolder) = 0;
};

// A stand-in project: "opens" any readable file without reading it and
// shows an empty window; keeps its modified state; writes no backup.
class CPlaceholderDoc : public CShellDocument {
public:
    explicit CPlaceholderDoc(const CString& path) : m_Path(path) {}
    // A new untitled project.
    CPlaceholderDoc() = default;

    // Checks that the file can be opened for reading.
    static bool CanOpen(const CString& path);

    CString GetPathName() const override { return m_Path; }
    CString GetTitle() const override;
    bool IsModified() const override { return m_Modified; }
    void SetModifiedFlag(bool modified) override { m_Modified = modified; }
    void DetachFromBackup() override;
    bool WriteBackup(const CString& backupFolder) override { return true; }

private:
    CString m_Path;
    bool m_Modified = false;
};
