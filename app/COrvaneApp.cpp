#include "app/COrvaneApp.h"

#include "model/globals/COrvaneGlobals.h"

#include "app/COrvaneDocManager.h"

#include "app/CMainFrame.h"
#include "app/CRevitLink.h"
#include "app/CSplashWnd.h"
#include "app/RegistryExchange.h"

#include "components/drives/CVariableSpeedDrive.h"
#include "components/floorplan/CFloorPlanDetail.h"
#include "components/pumps/PumpFamily.h"
#include "components/tees/TeeKinds.h"
#include "model/component/CComponentMaster.h"
#include "model/document/COrvaneDataFile.h"
#include "platform/Prompt.h"
#include "platform/qt/QtSettingsStore.h"
#include "ui/framework/CAnnotationEditing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ORVANE_INSTALLED_DATA_FOLDER
#define ORVANE_INSTALLED_DATA_FOLDER "/usr/share/orvane"
#endif

COrvaneApp* COrvaneApp::s_pApp = nullptr;

namespace {

// Earlier versions whose settings are taken over, newest first.
constexpr int kPreviousVersions[][2] = {
    {9, 6}, {9, 5}, {9, 4}, {9, 3}, {9, 2}, {9, 1}, {9, 0}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0},
    {7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}, {7, 0}, {6, 3}, {6, 2},
    {6, 1}, {6, 0}, {5, 8}, {5, 7}, {5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}, {4, 5},
    {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {3, 1}, {3, 0}, {2, 2}, {2, 1}, {2, 0}, {1, 3},
};

CString ToC(const QString& s) { return CString(s.toUtf8().constData()); }
QString ToQ(const CString& s) { return QString::fromUtf8(s.GetString()); }

bool Exists(const QString& path) { return QFileInfo::exists(path); }

// Makes every missing level of a folder, the new ones readable only by the
// user: backups hold whole projects.
bool MakeFolder(const QString& path)
{
    QDir dir;
    if (QFileInfo(path).isDir())
        return true;
    if (!dir.mkpath(path))
        return false;
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return QFileInfo(path).isDir();
}

} // namespace

COrvaneApp::Environment DefaultAppEnvironment()
{
    COrvaneApp::Environment env;
    env.programFolder = QCoreApplication::applicationDirPath();
    env.installedDataFolder = QStringLiteral(ORVANE_INSTALLED_DATA_FOLDER);
    env.dataFolderOverride = qEnvironmentVariable("ORVANE_DATA_DIR");
    env.backupBases << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    << qEnvironmentVariable("TMPDIR") << QStringLiteral("/tmp");
    return env;
}

COrvaneApp::COrvaneApp()
{
    s_pApp = this;
    m_strProjectExt = "orp";
    m_strShortcutExt = "ors";
    m_DataFileLoader = [this](const CString& path) {
        // The data file tells the user itself when it cannot be opened.
        auto file = std::make_unique<COrvaneDataFile>(path, 0, COrvaneDataFile::kShapeIdCount);
        if (!file->Load())
            return false;
        m_pDataFile = std::move(file);
        SetComponentMasterSource(m_pDataFile.get());
        return true;
    };
    m_RevitProbe = [] { return CRevitLink(nullptr).IsRequestPending(); };
    m_VersionStore = [](int major, int minor) -> std::unique_ptr<ISettingsStore> {
        // Earlier versions kept their settings under their own company key and
        // a profile named after the version.
        auto store = std::make_unique<CQtSettingsStore>(QStringLiteral("Orvane, Inc."),
                                                        QStringLiteral("Orvane/%1.%2").arg(major).arg(minor));
        if (store->GetEntries("Options").empty())
            return nullptr;
        return store;
    };
    m_IdleTimer.setInterval(200);
    connect(&m_IdleTimer, &QTimer::timeout, this, [this] { OnIdle(); });
}

COrvaneApp::~COrvaneApp()
{
    ExitInstance();
    if (s_pApp == this)
        s_pApp = nullptr;
}

void COrvaneApp::ParseCommandLine(const QStringList& arguments)
{
    m_FilesToOpen.clear();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--nosplash") || a == QLatin1String("-nosplash") || a == QLatin1String("/nosplash"))
            m_bShowSplash = false;
        else if (a == QLatin1String("--screenshot"))
            ++i; // the picture's file is not a project
        else if (a.startsWith(QLatin1String("--")))
            continue; // options of the Qt run time and of the smoke test
        else
            m_FilesToOpen << a;
    }
}

bool COrvaneApp::InitInstance(const QStringList& arguments, const Environment& env)
{
    m_Env = env;
    // The settings location: the program's name under the company key.
    QCoreApplication::setApplicationName(kAppName);
    LoadAppOptions();
    m_DocManager.LoadRecentFiles();
    m_strHelpFolder = LocateDataFolder("help");
    InstallAnnotationEditors();

    ParseCommandLine(arguments);
    if (m_bShowSplash && env.showMainWindow) {
        m_pSplashWnd = new CSplashWnd(2000, RGB(0, 0, 0), RGB(255, 255, 255));
        if (!m_pSplashWnd->Show()) {
            delete m_pSplashWnd;
            m_pSplashWnd = nullptr;
        }
    }

    m_pMainFrame = std::make_unique<CMainFrame>(this);
    if (!m_pMainFrame->LoadFrame())
        return false;

    m_strExamplesFolder = LocateDataFolder("Examples");
    m_strSelectionFolder = LocateDataFolder("Selection");
    m_strCommonFolder = LocateDataFolder("Common");
    m_strBackupFolder = ChooseBackupFolder();

    // The component master data file: without it no component can be made.
    const std::vector<CString> candidates = GetDataFileCandidates();
    m_strDataFile = candidates.front();
    for (const CString& c : candidates) {
        if (Exists(ToQ(c))) {
            m_strDataFile = c;
            break;
        }
    }
    if (!m_DataFileLoader(m_strDataFile))
        return false;
    // The component kinds built so far join the registry, so that project
    // files and insert commands can make them.
    RegisterPumpFamilyKinds();
    RegisterTeeKinds();
    RegisterFloorPlanDetailKind();
    CVariableSpeedDrive::RegisterFactory();

    // The file types are registered by the package (.desktop and shared
    // mime-info files), never at run time.

    ISettingsStore& store = GetSettingsStore();
    int zod = 0;
    if (!store.GetInt("Project", "Kavo ZOD First", zod))
        store.WriteInt("Project", "Kavo ZOD First", 0);

    // No empty project is created when no file is named.
    for (const QString& f : m_FilesToOpen) {
        if (!m_DocManager.OpenDocumentFile(ToC(QFileInfo(f).absoluteFilePath())))
            return false;
    }

    if (env.showMainWindow)
        m_pMainFrame->show();

    if (!RecoverBackups())
        return false;
    m_IdleTimer.start();
    return true;
}

int COrvaneApp::ExitInstance()
{
    m_IdleTimer.stop();
    CloseSplash();
    if (m_pMainFrame) {
        m_DocManager.SaveRecentFiles();
        m_pMainFrame->SaveActiveTabs();
        m_pMainFrame.reset();
    }
    if (m_pDataFile) {
        SetComponentMasterSource(nullptr);
        m_pDataFile.reset();
    }
    if (m_BackupLockFd >= 0) {
        ::close(m_BackupLockFd);
        m_BackupLockFd = -1;
    }
    return 0;
}

void COrvaneApp::CloseSplash()
{
    if (!m_pSplashWnd)
        return;
    CSplashWnd* splash = m_pSplashWnd;
    m_pSplashWnd = nullptr;
    splash->deleteLater();
}

CString COrvaneApp::LocateDataFolder(const char* name) const
{
    QString folder = m_Env.programFolder;
    for (int level = 0; level < 3; ++level) {
        if (folder.isEmpty())
            break;
        const QString candidate = folder + QLatin1Char('/') + QLatin1String(name);
        if (Exists(candidate))
            return ToC(candidate + QLatin1Char('/'));
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        folder = folder.left(slash);
    }
    if (!m_Env.installedDataFolder.isEmpty()) {
        const QString candidate = m_Env.installedDataFolder + QLatin1Char('/') + QLatin1String(name);
        if (Exists(candidate))
            return ToC(candidate + QLatin1Char('/'));
    }
    return ToC(m_Env.programFolder + QLatin1Char('/'));
}

std::vector<CString> COrvaneApp::GetDataFileCandidates() const
{
    std::vector<CString> out;
    const QString name = QLatin1String(kDataFileName);
    if (!m_Env.dataFolderOverride.isEmpty()) {
        out.push_back(ToC(m_Env.dataFolderOverride + QLatin1Char('/') + name));
        return out;
    }
    // Beside the program, then in a "data" folder beside it or up to two
    // levels above it (the build tree and the source tree), then installed.
    out.push_back(ToC(m_Env.programFolder + QLatin1Char('/') + name));
    QString folder = m_Env.programFolder;
    for (int level = 0; level < 3 && !folder.isEmpty(); ++level) {
        out.push_back(ToC(folder + QLatin1String("/data/") + name));
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        folder = folder.left(slash);
    }
    if (!m_Env.installedDataFolder.isEmpty())
        out.push_back(ToC(m_Env.installedDataFolder + QLatin1Char('/') + name));
    return out;
}

CString COrvaneApp::ChooseBackupFolder() const
{
    for (const QString& base : m_Env.backupBases) {
        if (base.isEmpty())
            continue;
        const QString folder = base + QLatin1Char('/') + QLatin1String(kAppName) + QLatin1String("/Backup");
        if (MakeFolder(folder))
            return ToC(folder + QLatin1Char('/'));
    }
    return CString();
}

bool COrvaneApp::ExchangeAppOptions(ISettingsStore& store, bool save)
{
    bool ok = true;
    RegistryExchange::ExchangeBool(store, save, "Options", "Backup", m_bBackup, ok);
    RegistryExchange::ExchangeDouble(store, save, "Options", "Backup, Time", m_dBackupTime, ok);
    RegistryExchange::ExchangeBool(store, save, "Options", "Expand Property Tree", m_bExpandPropertyTree, ok);
    // A period below a minute (or a damaged value) would write backups without
    // pause and keep the program busy.
    if (!(m_dBackupTime >= kMinBackupMinutes))
        m_dBackupTime = kMinBackupMinutes;
    return ok;
}

void COrvaneApp::LoadAppOptions()
{
    ISettingsStore& current = GetSettingsStore();
    if (!current.GetEntries("Options").empty() && ExchangeAppOptions(current, false))
        return;
    for (const auto& v : kPreviousVersions) {
        std::unique_ptr<ISettingsStore> old = m_VersionStore(v[0], v[1]);
        if (!old)
            continue;
        // Versions before 3.1 kept other options under these names: their
        // key ends the search without anything taken over.
        const bool taken = (v[0] > 3 || (v[0] == 3 && v[1] >= 1)) && ExchangeAppOptions(*old, false);
        (void)taken;
        break;
    }
}

void COrvaneApp::SaveAppOptions()
{
    ExchangeAppOptions(GetSettingsStore(), true);
    if (m_pMainFrame)
        m_pMainFrame->ResetBackupTimer();
}

bool COrvaneApp::HoldBackupLock()
{
    // One process of this version looks after the backups: a second process
    // running at the same time must not offer to recover the files of the
    // first. The lock lives as long as the process.
    if (m_bBackupLockTried)
        return m_bBackupLockHeld;
    m_bBackupLockTried = true;
    if (m_strBackupFolder.IsEmpty())
        return false;
    const CString path = m_strBackupFolder + ".lock";
    m_BackupLockFd = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_BackupLockFd < 0)
        return false;
    if (::flock(m_BackupLockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_BackupLockFd);
        m_BackupLockFd = -1;
        return false;
    }
    m_bBackupLockHeld = true;
    return true;
}

bool COrvaneApp::RecoverBackups()
{
    if (!HoldBackupLock())
        return true;
    if (m_strProjectExt.IsEmpty())
        return true;
    QDir dir(ToQ(m_strBackupFolder));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.") + ToQ(m_strProjectExt)}, QDir::Files | QDir::Hidden, QDir::Name);
    if (files.isEmpty())
        return true;
    const int answer = AfxMessageBox(kRecoveryQuestion, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    for (const QFileInfo& fi : files) {
        const CString path = ToC(fi.absoluteFilePath());
        if (answer == IDYES) {
            CShellDocument* doc = m_DocManager.OpenDocumentFile(path);
            if (!doc) {
                // A backup that does not open is kept: it may be the only copy
                // of the user's work, and another build may read it.
                continue;
            }
            m_DocManager.RemoveFromRecentFiles(path);
            doc->DetachFromBackup();
            if (m_pMainFrame)
                m_pMainFrame->UpdateDocumentTitles();
        }
        QFile::remove(fi.absoluteFilePath());
    }
    return true;
}

bool COrvaneApp::OnIdle()
{
    if (m_bBackupDue) {
        bool all = true;
        for (const auto& doc : m_DocManager.GetDocuments()) {
            if (doc->WriteBackup(m_strBackupFolder))
                continue;
            all = false;
            const CString title = doc->GetTitle();
            bool reported = false;
            for (const CString& t : m_ReportedBackupFailures)
                reported = reported || t == title;
            if (!reported) {
                m_ReportedBackupFailures.push_back(title);
                AfxMessageBox(CString("Unable to write the backup of " + title).GetString(), MB_OK | MB_ICONWARNING);
            }
        }
        // A failing backup is tried again on the next timer tick, not on every
        // idle pass, and reported only once.
        (void)all;
        m_bBackupDue = false;
        return true;
    }
    CString next;
    {
        std::lock_guard lock(m_OpenQueueLock);
        if (!m_OpenQueue.empty()) {
            next = m_OpenQueue.front();
            m_OpenQueue.erase(m_OpenQueue.begin());
        }
    }
    if (next.IsEmpty()) {
        if (m_RevitProbe && m_RevitProbe() && m_pMainFrame)
            m_pMainFrame->SendCommand(ID_REVIT_CONNECTION);
        return false;
    }
    m_DocManager.OpenDocumentFile(next);
    std::lock_guard lock(m_OpenQueueLock);
    return !m_OpenQueue.empty();
}

std::vector<CString> COrvaneApp::SplitCommandLine(const CString& commandLine)
{
    const std::string s = commandLine.GetString();
    std::vector<CString> args;
    std::string cur;
    bool quoted = false;
    size_t i = 0;
    auto flush = [&] {
        if (!cur.empty())
            args.push_back(CString(cur.c_str()));
        cur.clear();
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            // A backslash before a quote makes the quote a character; two
            // before a quote give one backslash and the quote switches
            // quoting; any other backslash is kept.
            if (i + 1 < s.size() && s[i + 1] == '"') {
                cur += '"';
                i += 2;
            } else if (i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == '"') {
                cur += '\\';
                quoted = !quoted;
                i += 3;
            } else {
                cur += '\\';
                ++i;
            }
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if ((c == ' ' || c == '\t') && !quoted) {
            flush();
            ++i;
            continue;
        }
        cur += c;
        ++i;
    }
    flush();
    return args;
}

void COrvaneApp::OnSecondInstance(const CString& commandLine)
{
    OnSecondInstance(SplitCommandLine(commandLine));
}

void COrvaneApp::OnSecondInstance(const std::vector<CString>& args)
{
    if (m_pMainFrame)
        QMetaObject::invokeMethod(m_pMainFrame.get(), [f = m_pMainFrame.get()] { f->BringToFront(); });
    std::lock_guard lock(m_OpenQueueLock);
    for (size_t i = 1; i < args.size(); ++i)
        m_OpenQueue.push_back(args[i]);
}

std::vector<CString> COrvaneApp::GetOpenQueue() const
{
    std::lock_guard lock(m_OpenQueueLock);
    return m_OpenQueue;
}

CString COrvaneApp::GetRegisteredTypeName(const char* extension) const
{
    return GetSettingsStore().GetProfileString("File Types", extension);
}

CString COrvaneApp::GetRegisteredProgram(const char* typeName) const
{
    return ProgramFromOpenCommand(GetSettingsStore().GetProfileString("Registered Programs", typeName));
}

CString COrvaneApp::ProgramFromOpenCommand(const CString& command)
{
    const std::string line = command.GetString();
    std::string path;
    if (!line.empty() && line[0] == '"') {
        const size_t close = line.find('"', 1);
        path = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    } else {
        size_t ext = line.find(".EXE");
        if (ext == std::string::npos)
            ext = line.find(".exe");
        if (ext != std::string::npos)
            path = line.substr(0, ext + 4);
        else
            path = line.substr(0, line.find_first_of(" \t"));
    }
    // Only a program that is there and may be run enables its command; a
    // deleted one leaves the command disabled.
    const QFileInfo info(QString::fromUtf8(path.c_str()));
    if (path.empty() || !info.isFile() || !info.isExecutable())
        return CString();
    return CString(path.c_str());
}

CString COrvaneApp::GetChvacProgram() const { return GetRegisteredProgram("CHVAC Project"); }

CString COrvaneApp::GetCalmerisProgram() const { return GetRegisteredProgram("Calmeris PRO Project"); }

CString COrvaneApp::GetRevitProgram() const
{
    const CString type = GetRegisteredTypeName(".rvt");
    return GetRegisteredProgram(type.IsEmpty() ? "Revit.Project" : type.GetString());
}

CString COrvaneApp::GetKavoLoadProgram() const
{
    const CString type = GetRegisteredTypeName(".kld");
    return GetRegisteredProgram(type.IsEmpty() ? "kld.File" : type.GetString());
}

CString COrvaneApp::GetThirdPartyProgram(int id) const
{
    switch (id) {
    case ID_TOOLS_CALMERIS:
        return GetCalmerisProgram();
    case ID_TOOLS_KAVO_LOAD:
        return GetKavoLoadProgram();
    case ID_TOOLS_CHVAC:
        return GetChvacProgram();
    case ID_TOOLS_REVIT:
        return GetRevitProgram();
    default:
        return CString();
    }
}

bool COrvaneApp::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_TOOLS_CALMERIS:
    case ID_TOOLS_KAVO_LOAD:
    case ID_TOOLS_CHVAC:
    case ID_TOOLS_REVIT:
        return !GetThirdPartyProgram(id).IsEmpty();
    default:
        return true;
    }
}

bool COrvaneApp::OnCommand(int id)
{
    switch (id) {
    case ID_TOOLS_CALMERIS:
    case ID_TOOLS_KAVO_LOAD:
    case ID_TOOLS_CHVAC:
    case ID_TOOLS_REVIT: {
        const CString program = GetThirdPartyProgram(id);
        if (!program.IsEmpty()) {
            if (m_ProgramStarter)
                m_ProgramStarter(program);
            else if (!QProcess::startDetached(QString::fromUtf8(program.GetString()), QStringList()))
                AfxMessageBox("The specified file was not found.", MB_OK);
        }
        return true;
    }
    default:
        break;
    }
    auto clear = [this] {
        m_DocManager.m_bOpenExample = 0;
        m_DocManager.m_nImportKind = CShellDocManager::kImportNone;
    };
    auto openWithDialog = [this](const QString& folder) {
        const QString filter = COrvaneDocManager::FilterText(m_DocManager.m_nImportKind);
        const QString path = QFileDialog::getOpenFileName(m_pMainFrame.get(), QStringLiteral("Open"), folder, filter);
        if (path.isEmpty())
            return;
        // A file picked in the dialog may come from another machine: its
        // printer is forgotten while it opens.
        struct PrinterReset {
            PrinterReset() { OrvaneGlobals().m_bPrinterResetOnOpen = 1; }
            ~PrinterReset() { OrvaneGlobals().m_bPrinterResetOnOpen = 0; }
        } reset;
        m_DocManager.OpenDocumentFile(ToC(path));
    };
    switch (id) {
    case ID_FILE_NEW:
        clear();
        m_DocManager.NewDocument();
        return true;
    case ID_FILE_OPEN:
        clear();
        openWithDialog(QString());
        return true;
    case ID_FILE_OPEN_EXAMPLE:
        clear();
        m_DocManager.m_bOpenExample = 1;
        openWithDialog(ToQ(m_strExamplesFolder));
        return true;
    case ID_IMPORT_CALMERIS:
    case ID_IMPORT_KAVO_LOAD:
    case ID_IMPORT_CHVAC:
    case ID_IMPORT_GBXML:
    case ID_IMPORT_TRANE: {
        clear();
        static const std::pair<int, int> kinds[] = {
            {ID_IMPORT_CALMERIS, CShellDocManager::kImportCalmeris}, {ID_IMPORT_KAVO_LOAD, CShellDocManager::kImportKavoLoad},
            {ID_IMPORT_CHVAC, CShellDocManager::kImportChvac},       {ID_IMPORT_GBXML, CShellDocManager::kImportGbXml},
            {ID_IMPORT_TRANE, CShellDocManager::kImportTrane}};
        for (const auto& k : kinds)
            if (k.first == id)
                m_DocManager.m_nImportKind = k.second;
        openWithDialog(QString());
        return true;
    }
    default:
        break;
    }
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) {
        clear();
        const size_t index = static_cast<size_t>(id - ID_FILE_MRU_FIRST);
        const std::vector<CString> recent = m_DocManager.GetRecentFiles();
        if (index < recent.size())
            m_DocManager.OpenDocumentFile(recent[index]);
        return true;
    }
    return false;
}
