// The typed errors of files and archives, thrown by value and caught by
// reference. CUserException ends an operation after the user has already been
// told why (a message box was shown), so catchers show nothing more.
#pragma once

#include "platform/CString.h"

#include <stdexcept>

class CException : public std::runtime_error {
public:
    explicit CException(const char* what) : std::runtime_error(what ? what : "") {}
};

class CUserException : public CException {
public:
    CUserException() : CException("operation ended after a message to the user") {}
    // detail says what went wrong, for diagnosis; the user has seen the message.
    explicit CUserException(const char* detail) : CException(detail) {}
};

class CFileException : public CException {
public:
    enum Cause {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException(int cause = none, int osError = 0, const CString& fileName = CString());

    int m_cause;
    int m_lOsError;  // errno, 0 when none
    CString m_strFileName;

    // The cause code of an errno value.
    static int CauseFromErrno(int err);
    static const char* CauseName(int cause);
};

class CArchiveException : public CException {
public:
    enum Cause {
        none = 0,
        genericException,
        readOnly,   // storing into an archive opened for loading
        endOfFile,  // the data ends before a value, or a count claims more than remains
        writeOnly,  // loading from an archive opened for storing
        badIndex,   // an index or enumeration out of range
        badClass,
        badSchema,  // an unknown version or object type code
    };

    CArchiveException(int cause = none, const CString& fileName = CString(), const char* detail = nullptr);

    int m_cause;
    CString m_strFileName;

    static const char* CauseName(int cause);
};
