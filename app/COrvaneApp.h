// The application object: decides what the program needs before its first
// window (settings, document kinds, command line, data folders, the component
// master data file), shows the main frame, offers to recover the backups of a
// run that ended abnormally, and does the background work of the running
// program one job per idle pass: due backups, files handed over by a second
// start, and noticing a request of the Revit link.
#pragma once

#include "app/CShellDocManager.h"

#include "platform/CString.h"
#include "platform/Settings.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMainFrame;
class COrvaneDataFile;
class CSplashWnd;

class COrvaneApp : public QObject {
    Q_OBJECT

public:
    // Command ids the application handles.
    enum Command {
        ID_FILE_NEW = 57600,
        ID_FILE_OPEN = 57601,
        ID_FILE_OPEN_EXAMPLE = 32844,
        ID_FILE_PRINT_SETUP = 57606,
        ID_FILE_MRU_FIRST = 57616,
        ID_FILE_MRU_LAST = 57631,
        ID_IMPORT_CALMERIS = 33100,
        ID_IMPORT_KAVO_LOAD = 33101,
        ID_IMPORT_GBXML = 33102,
        ID_IMPORT_CHVAC = 33103,
        ID_IMPORT_TRANE = 33104,
        ID_APP_ABOUT = 57664,
        ID_REVIT_CONNECTION = 33253,
        ID_TOOLS_CALMERIS = 33250,
        ID_TOOLS_KAVO_LOAD = 33251,
        ID_TOOLS_CHVAC = 33252,
        ID_TOOLS_REVIT = 33254,
    };

    static constexpr const char* kAppName = "Orvane";
    static constexpr const char* kCompanyKey = "Brelmark Software, Inc.";
    static constexpr const char* kDataFileName = "Orvane.ord";
    static constexpr double kMinBackupMinutes = 1.0;
    static constexpr const char* kRecoveryQuestion =
        "Backup files found.\n\nThe program did not exit normally during its last use.\nA backup file contains the "
        "last backup copy of your project.\n\nDo you want to recover the backup files?";

    // What start-up takes from outside; the program fills it from its
    // environment, tests from their fixture.
    struct Environment {
        QString programFolder;           // no trailing slash
        QString installedDataFolder;     // the package's data folder
        QString dataFolderOverride;      // when set, the only place of the data file
        QStringList backupBases;         // candidate bases of the backup folder, in order
        bool showMainWindow = true;
    };

    COrvaneApp();
    ~COrvaneApp() override;

    // The one application object of the running program; null before one exists.
    static COrvaneApp* Get() { return s_pApp; }

    // Start-up: true when the program may run.
    bool InitInstance(const QStringList& arguments, const Environment& env);
    // Shutdown: releases what start-up took.
    int ExitInstance();

    // One idle pass: writes due backups, or opens one handed-over file, or
    // probes the Revit link. Returns true when more idle work waits.
    bool OnIdle();
    // A later start's command line: its arguments except the first are opened
    // one per idle pass.
    void OnSecondInstance(const CString& commandLine);
    // The same with the arguments already apart (the single-instance guard
    // sends them so): every argument after the first is queued.
    void OnSecondInstance(const std::vector<CString>& arguments);
    // Splits a command line the way a later start's line is read.
    static std::vector<CString> SplitCommandLine(const CString& commandLine);

    void CloseSplash();

    // Data folders: name beside the program or up to two levels above it,
    // then in the installed data folder; the program folder when none. Ends
    // with a slash; nothing is created.
    CString LocateDataFolder(const char* name) const;
    CString ChooseBackupFolder() const;
    // Where the component master data file is looked for, in order.
    std::vector<CString> GetDataFileCandidates() const;

    // Options of the "Options" section, with the settings of earlier versions
    // taken over when the current ones are missing.
    bool ExchangeAppOptions(ISettingsStore& store, bool save);
    void LoadAppOptions();
    void SaveAppOptions();
    // The store of an earlier version's settings; null when it has none. The
    // program looks in the settings files of earlier versions; tests replace it.
    std::function<std::unique_ptr<ISettingsStore>(int major, int minor)> m_VersionStore;

    // Asks about the backups left in the backup folder; false when the user
    // cancels (the program then ends and the backups stay).
    bool RecoverBackups();

    // Loads the component master data file and makes it the source of the
    // component masters until the program ends; tests may replace it.
    std::function<bool(const CString& path)> m_DataFileLoader;
    COrvaneDataFile* GetDataFile() const { return m_pDataFile.get(); }
    // The Revit link's probe; replaced by tests.
    std::function<bool()> m_RevitProbe;

    // Commands handled by the application.
    bool OnCommand(int id);
    // Whether a command of the application can run now; false for the
    // third-party programs that are not installed.
    bool IsCommandEnabled(int id) const;

    // Other design programs on the machine. The desktop has no registry of
    // document types with open commands, so the package or the user records
    // them in the settings: section "File Types" maps an extension (".rvt")
    // to a type name, section "Registered Programs" maps a type name to its
    // open command line. Empty when unknown.
    CString GetRegisteredTypeName(const char* extension) const;
    CString GetRegisteredProgram(const char* typeName) const;
    // The program of an open command line: the quoted path when the line
    // starts with a quote, else the text up to ".exe" (either case) when it
    // names one, else the first word. Empty when that file is not an
    // executable file.
    static CString ProgramFromOpenCommand(const CString& command);
    CString GetChvacProgram() const;
    CString GetCalmerisProgram() const;
    CString GetRevitProgram() const;
    CString GetKavoLoadProgram() const;
    // The program of a third-party command id; empty for other ids.
    CString GetThirdPartyProgram(int id) const;
    // Starts a program; tests replace it. The default reports a failure to
    // start in a message box.
    std::function<void(const CString& program)> m_ProgramStarter;
    CShellDocManager& GetDocManager() { return m_DocManager; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

    // Members other parts of the program read.
    CString m_strProjectExt;
    CString m_strShortcutExt;
    CString m_strDataFile;
    bool m_bBackupDue = false;
    bool m_bBackup = true;
    double m_dBackupTime = 5.0; // minutes
    bool m_bExpandPropertyTree = true;
    CString m_strHelpFolder;
    CString m_strExamplesFolder;
    CString m_strSelectionFolder;
    CString m_strCommonFolder;
    CString m_strBackupFolder;

    // The queue of handed-over files (for tests and the status bar).
    std::vector<CString> GetOpenQueue() const;

private:
    void ParseCommandLine(const QStringList& arguments);
    bool HoldBackupLock();

    static COrvaneApp* s_pApp;

    Environment m_Env;
    CShellDocManager m_DocManager;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<COrvaneDataFile> m_pDataFile;
    CSplashWnd* m_pSplashWnd = nullptr;
    QStringList m_FilesToOpen;
    bool m_bShowSplash = true;
    mutable std::mutex m_OpenQueueLock;
    std::vector<CString> m_OpenQueue;
    int m_BackupLockFd = -1;
    bool m_bBackupLockTried = false;
    bool m_bBackupLockHeld = false;
    std::vector<CString> m_ReportedBackupFailures;
    QTimer m_IdleTimer;
};

// Where the program keeps its folders on Linux: the program folder and the
// installed data folder.
COrvaneApp::Environment DefaultAppEnvironment();
