// The document of one open project: owns the project through its project
// file, holds the project's lock while it is open, reads and saves the file,
// writes the backup of a changed project, keeps the open-properties shortcuts
// of the project in step with its saves, and runs the document's commands.
// It answers the project's questions and notices (IProjectHost) and tells its
// views what to redraw through signals.
//
// Saving replaces the file whole (a temporary file renamed over it): a save
// that fails midway leaves the previous file as it was.
#pragma once

#include "app/CProjectFileLock.h"
#include "app/CShellDocument.h"
#include "model/document/COrvaneProjectFile.h"
#include "model/project/CProject.h"

#include "platform/CString.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <QObject>

#include <functional>

class CProjectDispObj;

class COrvaneDoc : public QObject, public CShellDocument, public IProjectHost {
    Q_OBJECT

public:
    // Hints of updateAllViews.
    enum Hint {
        kHintAll = 0,             // redraw everything
        kHintBeforeUndo = 5,      // an undo or redo is about to change the project
        kHintOpenProperties = 6,  // show the properties of the project's pending identification
    };
    // Commands the document handles.
    enum Command {
        ID_FILE_SAVE = 57603,
        ID_FILE_SAVE_AS = 57604,
        ID_EDIT_UNDO = 57643,
        ID_EDIT_REDO = 57644,
        ID_EDIT_VESTRA_DESIGN = 32856,
        ID_EDIT_PAIRVANE_DESIGN = 32847,
        ID_EDIT_TWIN_TEE = 32848,
        ID_EDIT_CONNECTOR_ARROWS = 32858,
        ID_FILE_PAGE_SETUP = 57605,
        ID_FILE_PRINT_SETUP = 57606,
        ID_FILE_SEND_MAIL = 32962,
        ID_FILE_SEND_QUOTE_REQUEST = 32963,
        ID_EDIT_INSERT_WITH_TOP_VIEW = 32910,
        ID_VIEW_ANNOTATIONS = 32825,
        ID_VIEW_CYCLE_ANNOTATIONS = 33571,
        ID_EDIT_BACKGROUND_COLOR = 32822,
        ID_CONTROLS_WIRING_AS_REFERENCE = 57306,
        ID_CONTROLS_ID_IN_REFERENCE = 57307,
        ID_CONTROLS_POINT_TYPE_DEVICE_RELATIVE = 57308,
        ID_FONT_PROJECT = 33000,
        ID_FONT_SCHEMATIC_FIRST = 33010,  // to 33016: the seven schematic fonts
        ID_FONT_SCHEMATIC_LAST = 33016,
        ID_FONT_FLOOR_PLAN_FIRST = 33030,  // to 33038: the nine floor-plan fonts
        ID_FONT_FLOOR_PLAN_LAST = 33038,
    };
    // The project's property sheet opened on its annotation settings.
    static constexpr int kAnnotationSettingsSheet = 10;
    // The project's annotation-view bits the cycle walks through.
    static constexpr DWORD kMinorComponentAnnotations = 0x300;
    static constexpr DWORD kMajorComponentAnnotations = 0x003;
    static constexpr DWORD kConnectorAnnotations = 0x00C;
    // The project font a font command edits (index into CProject::m_Fonts);
    // -1 for any other command.
    static int FontIndexOfCommand(int id);
    // The next annotation-view word of the cycle: hides minor components,
    // then major components, then connectors, then shows all three again;
    // the other bits stay.
    static DWORD NextAnnotationCycle(DWORD visibility);

    static constexpr const char* kProjectExt = "orp";

    // Texts shown to the user (%s: the path).
    static constexpr const char* kUnableToOpen = "Unable to open file %s";
    static constexpr const char* kInUseOnOpen =
        "%s is already in use.\nYou will be able to edit the file, but it must be saved to a different filename.";
    static constexpr const char* kInUseOnSave = "%s is already in use.\nSave with a different name.";
    static constexpr const char* kSaveError = "Error code: %d.\n\nError message: %s";
    static constexpr const char* kPathTooLong = "File path too long.";
    static constexpr const char* kUnexpectedFormat = "Unexpected file format.";
    static constexpr const char* kFailedToOpen = "Failed to open document.";
    static constexpr const char* kFailedToSave = "Failed to save document.";
    static constexpr const char* kMailFailed = "The mail program could not be started.";

    explicit COrvaneDoc(QObject* parent = nullptr);
    ~COrvaneDoc() override;

    CProject* GetProject() const { return m_ProjectFile.GetProject(); }
    COrvaneProjectFile& GetProjectFile() { return m_ProjectFile; }
    // The document of a project (the project keeps its document opaque).
    static COrvaneDoc* FromProject(const CProject* project);
    // True while the new-project wizard runs: views draw nothing meanwhile.
    bool IsWizardRunning() const { return m_bWizardRunning; }

    // ---- CShellDocument ------------------------------------------------------
    CString GetPathName() const override { return m_strPathName; }
    // The file's name, "Untitled" for a new project; " (in use)" or
    // " (read-only)" follow when the project cannot be saved to its file.
    CString GetTitle() const override;
    bool IsModified() const override { return m_bModified; }
    void SetModifiedFlag(bool modified) override;
    void DetachFromBackup() override;
    bool WriteBackup(const CString& backupFolder) override;

    // ---- opening and saving ----------------------------------------------------
    // A new project through the new-project wizard; false when it is cancelled.
    bool OnNewDocument();
    // A project file (".orp" in any letter case) or a file to import.
    bool OnOpenDocument(const CString& path);
    // Writes the project to path; on success the document lives there.
    bool OnSaveDocument(const CString& path);
    // Save: to the document's own file, or under a new name when it has none,
    // is in use or read-only, or was imported.
    bool DoFileSave();
    // Save As: asks for a name first.
    bool DoSaveAs();
    // Names the document without saving (an imported project's name).
    void SetPathName(const CString& path);
    bool IsInUse() const { return m_bInUse; }
    bool IsReadOnly() const { return m_bReadOnly; }
    bool IsImported() const { return m_bImported; }
    // The backup file of this document; empty before the first backup.
    CString GetBackupFileName() const { return m_strBackupPath; }

    // An open-properties request from a shortcut: the verb "OpenProperties"
    // (any letter case) stores the identification in the project and asks
    // the views to show its properties.
    void ApplyOpenProperties(const CString& verb, const CString& identification);
    // The identification of the last request, for the view that shows it.
    CString GetOpenPropertiesRequest() const { return m_strOpenPropertiesRequest; }

    // ---- commands ---------------------------------------------------------------
    bool OnCommand(int id);
    // Whether the command is available now; checked tells its check mark.
    bool IsCommandEnabled(int id, bool* checked = nullptr) const;
    void UpdateAllViews(int hint);

    // ---- IProjectHost -------------------------------------------------------------
    void ShowMessage(const CString& text) override;
    void InvalidateObject(CProjectDispObj* object) override;
    void SetDocumentModified() override;
    void RefreshAllViews() override;
    CString GetDocumentPathName() const override { return GetPathName(); }

    // What the document asks of the rest of the program; the program installs
    // dialogs, tests script them. ResetServices restores the defaults.
    struct Services {
        // Told of every document the document manager makes, before it opens
        // or creates its project.
        std::function<void(COrvaneDoc& doc)> onCreated;
        // The Save As dialog: path in (a proposal) and out; false on Cancel.
        std::function<bool(CString& path)> promptSaveAs;
        // The new-project wizard on a new project; false when cancelled.
        std::function<bool(CProject& project)> newProjectWizard;
        // Reads a file of another format into the project, with its own
        // wizard; returns an error text ("" on success, "\x01" when the user
        // cancelled). Without it every other file is an unexpected format.
        std::function<CString(CProject& project, const CString& path)> importFile;

        // The printer, paper and margins the page and print setup dialogs show
        // and return. Margins in thousandths of an inch.
        struct PageSetup {
            CString printerName;
            short paperSize = 0;   // the printer's paper number
            BYTE orientation = 2;  // 1 portrait, 2 landscape
            CSizeD paper;          // in, as oriented
            CRect margins;         // left, top, right, bottom
        };
        // Whether the project's printer can be used; with ask the user may be
        // offered the default printer in its place (the project is changed
        // then). Without it every printer is taken as it is.
        std::function<bool(CProject& project, bool ask)> checkPrinter;
        // The page setup dialog and the print dialog in setup mode; false on Cancel.
        std::function<bool(PageSetup& setup)> pageSetupDialog;
        std::function<bool(PageSetup& setup)> printSetupDialog;
        // The font dialog with screen fonts and effects; false on Cancel.
        std::function<bool(LOGFONT& font, COLORREF& colour)> fontDialog;
        // The colour dialog on the program-wide schematic background colour,
        // which it stores on OK; false on Cancel.
        std::function<bool()> editBackgroundColour;
        // The project's property sheet opened on one of its pages.
        std::function<void(CProject& project, int sheet)> projectProperties;
        // Hands a saved copy of the project to the desktop's mail program as
        // an attachment; false when there is none or it did not start.
        std::function<bool(const CString& attachment)> sendMail;
        // Whether a mail program is there at all.
        std::function<bool()> canSendMail;
        // The request for quotation of the project's Kavo products, and
        // whether the quote service is configured at all.
        std::function<void(CProject& project)> sendQuoteRequest;
        std::function<bool()> canSendQuoteRequest;
    };
    static Services& GetServices();
    static void ResetServices();
    // The program's dialogs, printer check and mail program.
    static void InstallStandardServices();

signals:
    void updateAllViews(int hint);
    void objectInvalidated(CProjectDispObj* object);
    void modifiedChanged(bool modified);
    void titleChanged();

private:
    bool OpenProjectFile(const CString& path);
    bool ImportFile(const CString& path);
    void StoreProject(CFile& file, const CString& projectPath);
    void DiscardProject();
    void ToggleFlag(DWORD flag);
    // A change the user can undo: nothing when the project may not be
    // edited; else a new undo level with the project's settings, the
    // change, and all views redrawn.
    void GuardedChange(const std::function<void(CProject&)>& change);
    void EditFont(int index);
    void PageOrPrintSetup(bool printSetup);
    void SendMail();
    static CString FormatPath(const char* format, const CString& path);

    COrvaneProjectFile m_ProjectFile;
    CProjectFileLock m_Lock;
    CString m_strPathName;
    CString m_strBackupPath;
    CString m_strOpenPropertiesRequest;
    bool m_bModified = false;
    bool m_bInUse = false;
    bool m_bReadOnly = false;
    bool m_bImported = false;
    bool m_bWizardRunning = false;
};
