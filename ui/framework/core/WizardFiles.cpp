#include "ui/framework/core/WizardFiles.h"

#include "platform/AtomicFile.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

DWORD GetWizardButtons(bool first, bool last, bool complete)
{
    DWORD flags = first ? DWORD(0) : DWORD(WizardBack);
    if (last)
        flags |= complete ? DWORD(WizardFinish) : DWORD(WizardDisabledFinish);
    else if (complete)
        flags |= WizardNext;
    return flags;
}

const char* GetWizardMessageText(UINT id)
{
    switch (id) {
    case WizardMsgIncorrectFilename: return "Incorrect filename.";
    case WizardMsgFailedToOpen: return "Failed to open document.";
    case WizardMsgFailedToSave: return "Failed to save document.";
    case WizardMsgUnexpectedFormat: return "Unexpected file format.";
    case WizardMsgFileNotFound: return "%1\nCannot find this file.\nVerify that the correct path and file name are given.";
    case WizardMsgDiskFull: return "Destination disk drive is full.";
    case WizardMsgSharingRead: return "Unable to read from %1, it is opened by someone else.";
    case WizardMsgSharingWrite: return "Unable to write to %1, it is read-only or opened by someone else.";
    default: return "";
    }
}

std::unique_ptr<CFile> OpenWizardFile(const char* path, UINT openFlags, CFileException* error)
{
    if (openFlags & CFile::modeCreate) {
        auto file = std::make_unique<CAtomicFile>();
        try {
            file->Begin(path);
        } catch (const CFileException& e) {
            if (error)
                *error = e;
            return nullptr;
        }
        return file;
    }
    auto file = std::make_unique<CFile>();
    if (!file->Open(path, openFlags, error))
        return nullptr;
    return file;
}

void ReleaseWizardFile(std::unique_ptr<CFile> file, bool abort)
{
    if (!file)
        return;
    if (auto* atomic = dynamic_cast<CAtomicFile*>(file.get())) {
        if (abort)
            atomic->Discard();
        else
            atomic->Commit();
        return;
    }
    if (abort)
        file->Abort();
    else
        file->Close();
}

bool GetWizardFileErrorText(const char* path, const std::exception* e, bool saving, UINT defaultId, CString& text,
                            UINT& helpId)
{
    UINT id = defaultId;
    if (dynamic_cast<const CUserException*>(e))
        return false;
    if (const auto* ae = dynamic_cast<const CArchiveException*>(e)) {
        switch (ae->m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema: id = WizardMsgUnexpectedFormat; break;
        default: break;
        }
    } else if (const auto* fe = dynamic_cast<const CFileException*>(e)) {
        // The cause decides the text; the path is the one the user chose.
        switch (fe->m_cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath: id = WizardMsgFileNotFound; break;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
        case CFileException::lockViolation: id = saving ? WizardMsgSharingWrite : WizardMsgSharingRead; break;
        case CFileException::diskFull: id = WizardMsgDiskFull; break;
        default: break;
        }
    }
    text = GetWizardMessageText(id);
    text.Replace("%1", path ? path : "");
    helpId = id;
    return true;
}

void ReportWizardFileException(const char* path, const std::exception* e, bool saving, UINT defaultId)
{
    CString text;
    UINT helpId = 0;
    if (GetWizardFileErrorText(path, e, saving, defaultId, text, helpId))
        GetPromptService().MessageBox(text, CString(), MB_OK | MB_ICONEXCLAMATION);
}
