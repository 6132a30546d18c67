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
    };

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
    };
    static Services& GetServices();
    static void ResetServices();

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
