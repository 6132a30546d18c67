#include "platform/CException.h"

#include <cerrno>
#include <cstring>

namespace {

CString FileMessage(const char* kind, const char* cause, const CString& file, const char* detail)
{
    CString s;
    s.Format("%s: %s", kind, cause);
    if (!file.IsEmpty())
        s.AppendFormat(" (%s)", file);
    if (detail && *detail)
        s.AppendFormat(": %s", detail);
    return s;
}

}  // namespace

CFileException::CFileException(int cause, int osError, const CString& fileName)
    : CException(FileMessage("file error", CauseName(cause), fileName, osError ? std::strerror(osError) : nullptr)),
      m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::CauseFromErrno(int err)
{
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case EWOULDBLOCK: return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

const char* CFileException::CauseName(int cause)
{
    static const char* const names[] = {
        "none", "generic error", "file not found", "bad path", "too many open files", "access denied",
        "invalid file", "cannot remove the current folder", "folder full", "bad seek", "input/output error",
        "file in use", "file locked", "disk full", "end of file",
    };
    return cause >= 0 && cause <= endOfFile ? names[cause] : "unknown error";
}

CArchiveException::CArchiveException(int cause, const CString& fileName, const char* detail)
    : CException(FileMessage("archive error", CauseName(cause), fileName, detail)), m_cause(cause), m_strFileName(fileName)
{
}

const char* CArchiveException::CauseName(int cause)
{
    static const char* const names[] = {
        "none", "generic error", "storing into an archive opened for loading", "unexpected end of file",
        "loading from an archive opened for storing", "index out of range", "bad class", "unsupported format",
    };
    return cause >= 0 && cause <= badSchema ? names[cause] : "unknown error";
}
