// A file path split into its parts, with the path operations the program
// needs: rebuilding, making relative to a folder and back, testing existence
// and creating a folder with its parents.
//
// Paths are POSIX paths with '/' between the parts. Project files written on
// Windows hold paths with backslashes and drive letters; parsing turns every
// backslash into '/', and keeps a drive ("C:") as its own part so that such a
// path stays absolute (and simply does not exist here) rather than turning
// into a path relative to the current folder.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Longer paths are kept as given but not split: the operating system would
// refuse them anyway.
constexpr int ORVN_MaxPath = 4096;

class CPath {
public:
    CPath() = default;
    explicit CPath(const CString& path, bool isFolder = false, bool noRelative = false);
    CPath(const CPath&) = default;
    CPath& operator=(const CPath&) = default;
    virtual ~CPath() = default;

    void SetPath(const char* path, bool isFolder = false, bool noRelative = false);

    const CString& GetDrive() const { return m_drive; }
    // With its trailing '/'; "./" for a bare file name.
    const CString& GetDirectory() const { return m_directory; }
    const CString& GetFileTitle() const { return m_fileTitle; }
    // Without the dot.
    const CString& GetExtension() const { return m_extension; }
    CString GetExtensionWithDot() const;
    CString GetFileName() const;
    CString GetFolder() const;
    // The path as passed, or rebuilt from its parts.
    CString GetFullPath(bool asPassed = false) const;

    bool HasFileName() const { return !m_fileTitle.IsEmpty(); }
    bool IsRelative() const { return m_relative != 0; }
    bool IsAbsolute() const;

    bool FileExists() const;
    bool FolderExists() const;
    // Creates the folder and every missing parent; true when it exists after.
    bool CreateFolder() const;

    // The path made absolute against a folder; empty when the path is not
    // relative, the folder is empty, or the result cannot be formed.
    CString MakeAbsolute(const CString& folder) const;
    // The path relative to a folder; empty when the path is already relative
    // or no relative path exists (a different drive, a relative folder).
    CString MakeRelativeTo(const CString& folder) const;

    // There are no short (8.3) names here: both give the rebuilt full path.
    CString GetLongPath() const { return GetFullPath(false); }
    CString GetShortPath() const { return GetFullPath(false); }

private:
    CString m_fullPath;
    CString m_drive;
    CString m_directory;
    CString m_fileTitle;
    CString m_extension;
    BYTE m_relative = 0;
};

// Appends '/' unless the text is empty or already ends in '/' or '\'.
CString AddBackslash(const CString& path);
// Removes one final '/' or '\'.
CString RemoveBackslash(const CString& path);
// A path stored by the Windows program: backslashes become '/'.
CString TranslateStoredPath(const CString& path);
