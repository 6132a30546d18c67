// What every wizard page shares apart from its window: which of Back, Next
// and Finish it offers for its place and completeness, and the opening,
// releasing and failure reporting of the wizard files (".orwsh") in which
// the system wizards keep their answers. The file's contents are written and
// read by its own file class.
#pragma once

#include "platform/CFile.h"
#include "platform/Types.h"

#include <exception>
#include <memory>

// Wizard button flags.
enum : DWORD {
    WizardBack = 0x1,
    WizardNext = 0x2,
    WizardFinish = 0x4,
    WizardDisabledFinish = 0x8,
};

// Back unless first; on the last page Finish (disabled while incomplete),
// elsewhere Next while complete.
DWORD GetWizardButtons(bool first, bool last, bool complete);

// Texts of the wizard-file messages.
enum : UINT {
    WizardMsgIncorrectFilename = 61696,
    WizardMsgFailedToOpen = 61697,
    WizardMsgFailedToSave = 61698,
    WizardMsgUnexpectedFormat = 61728,
    WizardMsgFileNotFound = 61729,
    WizardMsgDiskFull = 61730,
    WizardMsgSharingRead = 61731,
    WizardMsgSharingWrite = 61732,
};
const char* GetWizardMessageText(UINT id);

// Opens a wizard file: for reading (no modeCreate) the file itself; for
// saving a new version beside it that replaces the old one only when the
// file is released without abort, so a failed save leaves the old file as
// it was. Null with error filled when it cannot be opened.
std::unique_ptr<CFile> OpenWizardFile(const char* path, UINT openFlags, CFileException* error);
// Closes the file; abort drops a save and keeps the old file. A failure to
// put the new version in place throws CFileException.
void ReleaseWizardFile(std::unique_ptr<CFile> file, bool abort);

// The message for a failure with a wizard file: false when nothing is to be
// shown (the user was already told). helpId receives the text's id.
bool GetWizardFileErrorText(const char* path, const std::exception* e, bool saving, UINT defaultId, CString& text,
                            UINT& helpId);
// Shows it as a warning through the prompt service.
void ReportWizardFileException(const char* path, const std::exception* e, bool saving, UINT defaultId);
