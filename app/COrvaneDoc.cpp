#include "app/COrvaneDoc.h"

#include "app/COrvaneApp.h"
#include "app/COrvaneDocManager.h"
#include "model/document/OpenPropertiesShortcut.h"
#include "model/undo/CUndoModify.h"

#include "platform/AtomicFile.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"
#include "platform/numeric/Numeric.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text a cancelled import returns: the user has seen all there is.
constexpr const char* kImportCancelled = "\x01";
// How many backup names are tried before a backup gives up: far more than
// the projects of any run, so the limit only stops a runaway loop.
constexpr int kMaxBackupNames = 100000;

bool HasProjectExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    const int slash = path.ReverseFind('/');
    return dot > slash && strcasecmp(path.Mid(dot + 1).GetString(), COrvaneDoc::kProjectExt) == 0;
}

bool FileExists(const CString& path)
{
    struct stat st {};
    return ::stat(path.GetString(), &st) == 0;
}

class CWaitCursor {
public:
    CWaitCursor()
    {
        if (qApp)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor()
    {
        if (qApp)
            QApplication::restoreOverrideCursor();
    }
};

}  // namespace

COrvaneDoc::Services& COrvaneDoc::GetServices()
{
    static Services services;
    return services;
}

void COrvaneDoc::ResetServices()
{
    GetServices() = Services();
}

COrvaneDoc::COrvaneDoc(QObject* parent) : QObject(parent), m_ProjectFile(this, this)
{
    GetProject()->ResetUndo();
}

COrvaneDoc::~COrvaneDoc()
{
    // A backup exists only while its project is open; one left behind means
    // the program ended abnormally.
    if (!m_strBackupPath.IsEmpty())
        ::unlink(m_strBackupPath.GetString());
    m_Lock.Release();
}

COrvaneDoc* COrvaneDoc::FromProject(const CProject* project)
{
    return project ? static_cast<COrvaneDoc*>(project->GetDocument()) : nullptr;
}

CString COrvaneDoc::FormatPath(const char* format, const CString& path)
{
    CString text;
    text.Format(format, path.GetString());
    return text;
}

CString COrvaneDoc::GetTitle() const
{
    CString title = "Untitled";
    if (!m_strPathName.IsEmpty())
        title = m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1);
    if (m_bInUse)
        title += " (in use)";
    else if (m_bReadOnly)
        title += " (read-only)";
    return title;
}

void COrvaneDoc::SetModifiedFlag(bool modified)
{
    if (m_bModified == modified)
        return;
    m_bModified = modified;
    emit modifiedChanged(modified);
}

void COrvaneDoc::SetPathName(const CString& path)
{
    m_strPathName = path;
    emit titleChanged();
}

void COrvaneDoc::DetachFromBackup()
{
    GetProject()->SetModifiedFlag();
    SetModifiedFlag(true);
    m_Lock.Release();
    m_bInUse = false;
    m_bReadOnly = false;
    SetPathName(CString());
}

// ---- opening ------------------------------------------------------------------------

bool COrvaneDoc::OnNewDocument()
{
    m_bWizardRunning = true;
    const bool finished = !GetServices().newProjectWizard || GetServices().newProjectWizard(*GetProject());
    m_bWizardRunning = false;
    SetModifiedFlag(false);
    return finished;
}

bool COrvaneDoc::OnOpenDocument(const CString& path)
{
    if (HasProjectExtension(path)) {
        const bool ok = OpenProjectFile(path);
        if (ok)
            UpdateAllViews(kHintAll);
        return ok;
    }
    return ImportFile(path);
}

bool COrvaneDoc::OpenProjectFile(const CString& path)
{
    m_Lock.Release();
    m_bInUse = false;
    m_bReadOnly = false;

    CFile file;
    CFileException error;
    if (!file.Open(path.GetString(), CFile::modeRead, &error)) {
        AfxMessageBox(FormatPath(kUnableToOpen, path).GetString(), MB_OK | MB_ICONERROR);
        return false;
    }
    const CProjectFileLock::State lock = m_Lock.Acquire(path);
    m_bInUse = lock == CProjectFileLock::kInUse;
    m_bReadOnly = ::access(path.GetString(), W_OK) != 0;
    if (m_bReadOnly)
        m_bInUse = false;
    else if (lock == CProjectFileLock::kUnavailable)
        m_bReadOnly = true;  // no lock can be made there, so no save can be either
    if (m_bInUse)
        AfxMessageBox(FormatPath(kInUseOnOpen, path).GetString(), MB_OK | MB_ICONWARNING);

    try {
        CArchive ar(&file, CArchive::load);
        GetProject()->SuspendUndo();
        try {
            m_ProjectFile.Serialize(ar);
        } catch (...) {
            GetProject()->ResumeUndo();
            throw;
        }
        GetProject()->ResumeUndo();
    } catch (const CUserException&) {
        // The message has been shown.
        DiscardProject();
        return false;
    } catch (const CArchiveException&) {
        AfxMessageBox(kUnexpectedFormat, MB_OK | MB_ICONERROR);
        DiscardProject();
        return false;
    } catch (const std::exception&) {
        AfxMessageBox(kFailedToOpen, MB_OK | MB_ICONERROR);
        DiscardProject();
        return false;
    }
    m_strPathName = path;
    m_bImported = false;
    GetProject()->ResetUndo();
    GetProject()->ClearChanged();
    SetModifiedFlag(false);
    emit titleChanged();
    return true;
}

void COrvaneDoc::DiscardProject()
{
    m_Lock.Release();
    m_bInUse = false;
    m_bReadOnly = false;
    m_ProjectFile.ResetProject(std::make_unique<CProject>(this, TRUE, this));
    GetProject()->ResetUndo();
}

bool COrvaneDoc::ImportFile(const CString& path)
{
    if (!GetServices().importFile) {
        AfxMessageBox(kUnexpectedFormat, MB_OK | MB_ICONERROR);
        return false;
    }
    CString error;
    {
        CWaitCursor wait;
        try {
            error = GetServices().importFile(*GetProject(), path);
        } catch (const std::exception&) {
            error = kFailedToOpen;
        }
    }
    if (!error.IsEmpty()) {
        if (error != kImportCancelled)
            AfxMessageBox(error.GetString(), MB_OK | MB_ICONERROR);
        DiscardProject();
        return false;
    }
    // The document takes the project's name in the same folder; the first
    // save asks where it goes, so an existing project of that name is never
    // replaced without a question.
    const int dot = path.ReverseFind('.');
    const int slash = path.ReverseFind('/');
    m_strPathName = (dot > slash ? path.Left(dot) : path) + "." + kProjectExt;
    m_bImported = true;
    SetModifiedFlag(true);
    emit titleChanged();
    UpdateAllViews(kHintAll);
    return true;
}

void COrvaneDoc::ApplyOpenProperties(const CString& verb, const CString& identification)
{
    if (verb.CompareNoCase("OpenProperties") != 0)
        return;
    m_strOpenPropertiesRequest = identification;
    UpdateAllViews(kHintOpenProperties);
}

// ---- saving -------------------------------------------------------------------------

void COrvaneDoc::StoreProject(CFile& file, const CString& projectPath)
{
    // The equipment writes its open-properties shortcuts beside the file path
    // of the context: set only for the document's own save, so a backup
    // leaves none beside itself.
    m_ProjectFile.SetFilePath(projectPath);
    try {
        CArchive ar(&file, CArchive::store);
        m_ProjectFile.Serialize(ar);
        ar.Close();
    } catch (...) {
        m_ProjectFile.SetFilePath(CString());
        throw;
    }
    m_ProjectFile.SetFilePath(CString());
}

bool COrvaneDoc::OnSaveDocument(const CString& path)
{
    const bool ownFile = m_Lock.IsHeld() && m_Lock.GetProjectPath() == path;
    CProjectFileLock newLock;
    if (ownFile ? m_bInUse : false) {
        AfxMessageBox(FormatPath(kInUseOnSave, path).GetString(), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!ownFile) {
        if (path == m_strPathName && m_bInUse) {
            AfxMessageBox(FormatPath(kInUseOnSave, path).GetString(), MB_OK | MB_ICONERROR);
            return false;
        }
        if (newLock.Acquire(path) == CProjectFileLock::kInUse) {
            AfxMessageBox(FormatPath(kInUseOnSave, path).GetString(), MB_OK | MB_ICONERROR);
            return false;
        }
    }

    try {
        CWaitCursor wait;
        // The shortcuts of the old save go first; the objects that ask for
        // one write it again while they are stored.
        DeleteOpenPropertiesShortcuts(path);
        WriteFileAtomically(path.GetString(), [&](CFile& file) { StoreProject(file, path); });
    } catch (const CFileException& e) {
        if (path.GetLength() >= 256) {
            AfxMessageBox(kPathTooLong, MB_OK | MB_ICONERROR);
        } else {
            CString text;
            const char* message = e.m_lOsError ? std::strerror(e.m_lOsError) : CFileException::CauseName(e.m_cause);
            text.Format(kSaveError, e.m_cause, CString(message).Left(1000).GetString());
            AfxMessageBox(text.GetString(), MB_OK | MB_ICONERROR);
        }
        return false;
    } catch (const CUserException&) {
        return false;
    } catch (const std::exception&) {
        AfxMessageBox(kFailedToSave, MB_OK | MB_ICONERROR);
        return false;
    }

    // The coordination documents follow the file just written; the document
    // takes its new name only afterwards, so related documents are still
    // looked up beside the file as it was named before.
    if (CProject* project = GetProject())
        project->ExportCoordinationFiles(path);

    if (!ownFile)
        m_Lock = std::move(newLock);
    m_bInUse = false;
    m_bReadOnly = false;
    m_bImported = false;
    m_strPathName = path;
    SetModifiedFlag(false);
    emit titleChanged();
    if (COrvaneApp* app = COrvaneApp::Get())
        app->GetDocManager().AddToRecentFiles(path);
    return true;
}

bool COrvaneDoc::DoFileSave()
{
    if (m_strPathName.IsEmpty() || m_bInUse || m_bReadOnly || m_bImported || !FileExists(m_strPathName)
        || ::access(m_strPathName.GetString(), W_OK) != 0)
        return DoSaveAs();
    return OnSaveDocument(m_strPathName);
}

bool COrvaneDoc::DoSaveAs()
{
    CString path = m_strPathName;
    if (path.IsEmpty())
        path = CString("Untitled.") + kProjectExt;
    if (!GetServices().promptSaveAs || !GetServices().promptSaveAs(path) || path.IsEmpty())
        return false;
    if (!HasProjectExtension(path))
        path += CString(".") + kProjectExt;
    return OnSaveDocument(path);
}

// ---- backups ------------------------------------------------------------------------

bool COrvaneDoc::WriteBackup(const CString& backupFolder)
{
    CProject* project = GetProject();
    if (!project->IsChanged())
        return true;
    if (!project->IsConsistentForBackup())
        return false;
    if (m_strBackupPath.IsEmpty()) {
        CString folder = backupFolder;
        if (!folder.IsEmpty() && folder.Right(1) != "/")
            folder += "/";
        // The name is reserved by creating it: a backup that a crashed run
        // left under the same number is never overwritten.
        for (int n = project->GetSerial(), tries = 0; tries < kMaxBackupNames; ++n, ++tries) {
            CString name;
            name.Format("%sBackup %d.%s", folder.GetString(), n, kProjectExt);
            const int fd = ::open(name.GetString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::close(fd);
                m_strBackupPath = name;
                break;
            }
            if (errno != EEXIST)
                return false;
        }
        if (m_strBackupPath.IsEmpty())
            return false;
    }
    try {
        CWaitCursor wait;
        // No shortcuts and no companion exports for a backup.
        WriteFileAtomically(m_strBackupPath.GetString(), [&](CFile& file) { StoreProject(file, CString()); });
    } catch (const std::exception&) {
        return false;
    }
    project->ClearChanged();
    return true;
}

// ---- commands -------------------------------------------------------------------------

void COrvaneDoc::UpdateAllViews(int hint)
{
    emit updateAllViews(hint);
}

void COrvaneDoc::GuardedChange(const std::function<void(CProject&)>& change)
{
    CProject* project = GetProject();
    if (!project->IsEditable())
        return;
    project->StartNewUndoLevel();
    project->AddUndoItem(new CUndoProjectModify(project));
    change(*project);
    UpdateAllViews(kHintAll);
}

void COrvaneDoc::ToggleFlag(DWORD flag)
{
    GuardedChange([flag](CProject& p) { p.SetFlag(flag, (p.GetFlags() & flag) ? FALSE : TRUE); });
}

int COrvaneDoc::FontIndexOfCommand(int id)
{
    // m_Fonts: 0 the project annotation font, 1-7 the schematic fonts, 8 and
    // 9 the floor-plan identification and other texts, 10-16 the floor-plan
    // counterparts of the seven schematic fonts.
    if (id == ID_FONT_PROJECT)
        return 0;
    if (id >= ID_FONT_SCHEMATIC_FIRST && id <= ID_FONT_SCHEMATIC_LAST)
        return 1 + (id - ID_FONT_SCHEMATIC_FIRST);
    if (id >= ID_FONT_FLOOR_PLAN_FIRST && id <= ID_FONT_FLOOR_PLAN_LAST)
        return 8 + (id - ID_FONT_FLOOR_PLAN_FIRST);
    return -1;
}

DWORD COrvaneDoc::NextAnnotationCycle(DWORD visibility)
{
    if (visibility & kMinorComponentAnnotations)
        return visibility & ~kMinorComponentAnnotations;
    if (visibility & kMajorComponentAnnotations)
        return visibility & ~kMajorComponentAnnotations;
    if (visibility & kConnectorAnnotations)
        return visibility & ~kConnectorAnnotations;
    return visibility | kMinorComponentAnnotations | kMajorComponentAnnotations | kConnectorAnnotations;
}

void COrvaneDoc::EditFont(int index)
{
    CProject* project = GetProject();
    if (!project->IsEditable() || index < 0 || index >= static_cast<int>(project->m_Fonts.size())
        || !GetServices().fontDialog)
        return;
    COrvaneFont& font = project->m_Fonts[static_cast<size_t>(index)];
    LOGFONT lf;
    font.GetLogFont(lf);
    COLORREF colour = font.GetColor();
    if (!GetServices().fontDialog(lf, colour))
        return;
    project->StartNewUndoLevel();
    project->AddUndoItem(new CUndoProjectModify(project));
    font.SetLogFont(lf);
    font.SetColor(colour);
    project->SetModifiedFlag();
    // Texts measured in the font and the pages they fill change with it.
    project->RefreshAnnotationTexts();
    project->UpdatePageLayout(TRUE);
    UpdateAllViews(kHintAll);
}

namespace {

// Margins are shown in thousandths of an inch, on a step of ten (halves
// away from zero).
int MarginToDialog(double inches)
{
    const double thousandths = inches * 1000.0;
    if (!std::isfinite(thousandths) || std::fabs(thousandths) > 1.0e8)
        return 0;
    return RoundToInt(thousandths / 10.0) * 10;
}

double MarginFromDialog(int thousandths)
{
    return RoundToInt(thousandths / 10.0) * 10 / 1000.0;
}

}  // namespace

void COrvaneDoc::PageOrPrintSetup(bool printSetup)
{
    CProject* project = GetProject();
    if (!project->IsEditable())
        return;
    const Services& services = GetServices();
    const auto& dialog = printSetup ? services.printSetupDialog : services.pageSetupDialog;
    if (!dialog)
        return;
    // The settings as they were, recorded only when the dialog is confirmed:
    // a check that switched the printer is taken back on Cancel.
    auto undo = std::make_unique<CUndoProjectModify>(project);
    const CProject before(*project);
    auto cancel = [&] {
        if (project->SettingsDiffer(before)) {
            undo->Undo(project);
            UpdateAllViews(kHintAll);
        }
    };
    if (services.checkPrinter && !services.checkPrinter(*project, true)) {
        cancel();
        return;
    }
    Services::PageSetup setup;
    setup.printerName = project->m_strPrinterName;
    setup.paperSize = project->m_nPaperSize;
    setup.orientation = project->m_nPageOrientation;
    setup.paper = project->m_PageSize;
    const CRectD& m = project->m_PageMargins;
    setup.margins = CRect(MarginToDialog(m.left), MarginToDialog(m.top), MarginToDialog(m.right), MarginToDialog(m.bottom));
    if (!dialog(setup)) {
        cancel();
        return;
    }
    project->StartNewUndoLevel();
    project->AddUndoItem(undo.release());
    project->UpdatePrinterSettings(setup.printerName, setup.paperSize, setup.orientation);
    if (!printSetup) {
        if (setup.paper.cx > 0.0 && setup.paper.cy > 0.0)
            project->m_PageSize = setup.paper;
        project->SetPageMargins(MarginFromDialog(setup.margins.left), MarginFromDialog(setup.margins.top),
                                MarginFromDialog(setup.margins.right), MarginFromDialog(setup.margins.bottom));
    }
    if (services.checkPrinter)
        services.checkPrinter(*project, false);
    project->UpdatePageLayout(TRUE);
    UpdateAllViews(kHintAll);
}

void COrvaneDoc::SendMail()
{
    const Services& services = GetServices();
    if (!services.sendMail)
        return;
    CProject* project = GetProject();
    // A copy saved for the mail writes no companion exports.
    const bool wasSuppressed = (project->GetFlags() & ProjectFlag_CoordinationDisableAll) != 0;
    project->SetCoordinationDisableAll(TRUE);
    CString attachment;
    try {
        // A private folder: the mail program reads the copy after this
        // returns, so it stays until the system clears its temporary files.
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orvane-mail-XXXXXX"));
        folder.setAutoRemove(false);
        if (!folder.isValid())
            throw CFileException(CFileException::genericException);
        CString title = m_strPathName.IsEmpty() ? CString("Untitled") : CString(QFileInfo(QString::fromUtf8(m_strPathName.GetString())).completeBaseName().toUtf8().constData());
        attachment.Format("%s/%s.%s", folder.path().toUtf8().constData(), title.GetString(), kProjectExt);
        WriteFileAtomically(attachment.GetString(), [&](CFile& file) { StoreProject(file, CString()); });
    } catch (const std::exception&) {
        project->SetCoordinationDisableAll(wasSuppressed ? TRUE : FALSE);
        AfxMessageBox(kFailedToSave, MB_OK | MB_ICONERROR);
        return;
    }
    project->SetCoordinationDisableAll(wasSuppressed ? TRUE : FALSE);
    if (!services.sendMail(attachment))
        AfxMessageBox(kMailFailed, MB_OK | MB_ICONERROR);
}

bool COrvaneDoc::IsCommandEnabled(int id, bool* checked) const
{
    CProject* project = GetProject();
    const bool editable = project->IsEditable();
    const DWORD flags = project->GetFlags();
    auto check = [&](DWORD flag) {
        if (checked)
            *checked = (flags & flag) != 0;
    };
    auto checkByte = [&](BYTE value) {
        if (checked)
            *checked = value != 0;
    };
    if (FontIndexOfCommand(id) >= 0)
        return editable;
    switch (id) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_EDIT_BACKGROUND_COLOR:
        return true;
    case ID_FILE_PAGE_SETUP:
    case ID_FILE_PRINT_SETUP:
    case ID_VIEW_ANNOTATIONS:
    case ID_VIEW_CYCLE_ANNOTATIONS:
        return editable;
    case ID_FILE_SEND_MAIL:
        return GetServices().sendMail && (!GetServices().canSendMail || GetServices().canSendMail());
    case ID_FILE_SEND_QUOTE_REQUEST:
        return GetServices().sendQuoteRequest
               && (!GetServices().canSendQuoteRequest || GetServices().canSendQuoteRequest());
    case ID_EDIT_UNDO:
        return editable && project->CanUndo();
    case ID_EDIT_REDO:
        return editable && project->CanRedo();
    case ID_EDIT_INSERT_WITH_TOP_VIEW:
        checkByte(project->m_bInsertWithTopView);
        return editable;
    case ID_CONTROLS_WIRING_AS_REFERENCE:
        checkByte(project->m_bControlsWiringAsReference);
        return editable;
    case ID_CONTROLS_ID_IN_REFERENCE:
        checkByte(project->m_bIDInControlsReference);
        return editable;
    case ID_CONTROLS_POINT_TYPE_DEVICE_RELATIVE:
        checkByte(project->m_bControlPointTypeDeviceRelative);
        return editable;
    case ID_EDIT_CONNECTOR_ARROWS:
        check(ProjectFlag_ShowConnectorArrows);
        return editable;
    case ID_EDIT_VESTRA_DESIGN:
        check(ProjectFlag_VestraDesign);
        return editable;
    case ID_EDIT_PAIRVANE_DESIGN:
        check(ProjectFlag_PairvaneDesign);
        return editable;
    case ID_EDIT_TWIN_TEE:
        check(ProjectFlag_KavoTwinTee);
        return editable && (flags & (ProjectFlag_VestraDesign | ProjectFlag_PairvaneDesign)) != 0;
    default:
        return false;
    }
}

bool COrvaneDoc::OnCommand(int id)
{
    CProject* project = GetProject();
    if (const int font = FontIndexOfCommand(id); font >= 0) {
        EditFont(font);
        return true;
    }
    switch (id) {
    case ID_FILE_SAVE:
        DoFileSave();
        return true;
    case ID_FILE_SAVE_AS:
        DoSaveAs();
        return true;
    case ID_FILE_PAGE_SETUP:
    case ID_FILE_PRINT_SETUP:
        PageOrPrintSetup(id == ID_FILE_PRINT_SETUP);
        return true;
    case ID_FILE_SEND_MAIL:
        if (IsCommandEnabled(id))
            SendMail();
        return true;
    case ID_FILE_SEND_QUOTE_REQUEST:
        if (IsCommandEnabled(id))
            GetServices().sendQuoteRequest(*project);
        return true;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
        if (!IsCommandEnabled(id))
            return true;
        UpdateAllViews(kHintBeforeUndo);
        if (id == ID_EDIT_UNDO)
            project->Undo();
        else
            project->Redo();
        UpdateAllViews(kHintAll);
        return true;
    case ID_EDIT_INSERT_WITH_TOP_VIEW:
        GuardedChange([](CProject& p) { p.ToggleInsertWithTopView(); });
        return true;
    case ID_CONTROLS_WIRING_AS_REFERENCE:
        GuardedChange([](CProject& p) { p.ToggleControlsWiringAsReference(); });
        return true;
    case ID_CONTROLS_ID_IN_REFERENCE:
        GuardedChange([](CProject& p) { p.ToggleIDInControlsReference(); });
        return true;
    case ID_CONTROLS_POINT_TYPE_DEVICE_RELATIVE:
        GuardedChange([](CProject& p) { p.ToggleControlPointTypeDeviceRelative(); });
        return true;
    case ID_VIEW_ANNOTATIONS:
        if (!project->IsEditable() || !GetServices().projectProperties)
            return true;
        project->StartNewUndoLevel();
        GetServices().projectProperties(*project, kAnnotationSettingsSheet);
        return true;
    case ID_VIEW_CYCLE_ANNOTATIONS:
        GuardedChange([](CProject& p) {
            p.m_dwAnnotationVisibility = NextAnnotationCycle(p.m_dwAnnotationVisibility);
            p.UpdatePageLayout(TRUE);
            p.SetModifiedFlag();
            p.RefreshAnnotationTexts();
        });
        return true;
    case ID_EDIT_BACKGROUND_COLOR:
        if (GetServices().editBackgroundColour && GetServices().editBackgroundColour())
            UpdateAllViews(kHintAll);
        return true;
    case ID_EDIT_CONNECTOR_ARROWS:
        ToggleFlag(ProjectFlag_ShowConnectorArrows);
        return true;
    case ID_EDIT_VESTRA_DESIGN:
        ToggleFlag(ProjectFlag_VestraDesign);
        return true;
    case ID_EDIT_PAIRVANE_DESIGN:
        ToggleFlag(ProjectFlag_PairvaneDesign);
        return true;
    case ID_EDIT_TWIN_TEE:
        if (IsCommandEnabled(id))
            ToggleFlag(ProjectFlag_KavoTwinTee);
        return true;
    default:
        return false;
    }
}

// ---- IProjectHost -------------------------------------------------------------------------

void COrvaneDoc::ShowMessage(const CString& text)
{
    AfxMessageBox(text.GetString(), MB_OK);
}

void COrvaneDoc::InvalidateObject(CProjectDispObj* object)
{
    emit objectInvalidated(object);
}

void COrvaneDoc::SetDocumentModified()
{
    SetModifiedFlag(true);
}

void COrvaneDoc::RefreshAllViews()
{
    UpdateAllViews(kHintAll);
}
