#include "app/CMainFrame.h"
#include "app/COrvaneApp.h"

#include "AppTestSupport.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

CString C(const QString& s) { return CString(s.toUtf8().constData()); }

void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A program folder three levels deep, a data folder with the component master
// data file, a backup base, settings in memory and scripted answers.
class AppStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ASSERT_TRUE(m_Root.isValid());
        m_Env.programFolder = m_Root.path() + QStringLiteral("/a/b/bin");
        QDir().mkpath(m_Env.programFolder);
        m_Env.dataFolderOverride = m_Root.path() + QStringLiteral("/data");
        m_Env.backupBases << m_Root.path() + QStringLiteral("/home");
        m_Env.showMainWindow = false;
        m_BackupFolder = m_Root.path() + QStringLiteral("/home/Orvane/Backup/");
        m_PreviousStore = SetSettingsStore(&m_Settings);
        m_PreviousPrompt = SetPromptService(&m_Prompt);
        QDir().mkpath(m_Env.dataFolderOverride);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_DATA_FILE), m_Env.dataFolderOverride + QStringLiteral("/Orvane.ord")));
        m_App = std::make_unique<COrvaneApp>();
        m_App->m_RevitProbe = [] { return false; };
    }
    void TearDown() override
    {
        m_App.reset();
        SetPromptService(m_PreviousPrompt);
        SetSettingsStore(m_PreviousStore);
    }

    void MakeBackups()
    {
        WriteFile(m_BackupFolder + QStringLiteral("Backup 1.orp"), "one");
        WriteFile(m_BackupFolder + QStringLiteral("Backup 2.orp"), "two");
    }
    bool BackupExists(int n) const { return QFile::exists(m_BackupFolder + QStringLiteral("Backup %1.orp").arg(n)); }
    int CountQuestions() const
    {
        int n = 0;
        for (const auto& r : m_Prompt.Records())
            if (r.text == COrvaneApp::kRecoveryQuestion && (r.type & MB_TYPEMASK) == MB_YESNOCANCEL)
                ++n;
        return n;
    }

    QTemporaryDir m_Root;
    COrvaneApp::Environment m_Env;
    QString m_BackupFolder;
    CMemorySettingsStore m_Settings;
    CScriptedPrompt m_Prompt;
    ISettingsStore* m_PreviousStore = nullptr;
    IPromptService* m_PreviousPrompt = nullptr;
    std::unique_ptr<COrvaneApp> m_App;
};

TEST_F(AppStart, RecoveryYesOpensBothBackupsAsUntitledModifiedProjectsAndDeletesThem)
{
    MakeBackups();
    m_Prompt.Answer(IDYES);
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(CountQuestions(), 1);
    const auto& docs = m_App->GetDocManager().GetDocuments();
    ASSERT_EQ(docs.size(), 2u);
    for (const auto& d : docs) {
        EXPECT_TRUE(d->GetPathName().IsEmpty());
        EXPECT_TRUE(d->IsModified());
    }
    EXPECT_TRUE(m_App->GetDocManager().GetRecentFiles().empty());
    EXPECT_FALSE(BackupExists(1));
    EXPECT_FALSE(BackupExists(2));
}

TEST_F(AppStart, RecoveryNoDeletesBothBackupsWithoutOpeningThem)
{
    MakeBackups();
    m_Prompt.Answer(IDNO);
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(CountQuestions(), 1);
    EXPECT_TRUE(m_App->GetDocManager().GetDocuments().empty());
    EXPECT_FALSE(BackupExists(1));
    EXPECT_FALSE(BackupExists(2));
}

TEST_F(AppStart, RecoveryCancelEndsTheProgramAndKeepsBothBackups)
{
    MakeBackups();
    m_Prompt.Answer(IDCANCEL);
    EXPECT_FALSE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(CountQuestions(), 1);
    EXPECT_TRUE(BackupExists(1));
    EXPECT_TRUE(BackupExists(2));
}

TEST_F(AppStart, RecoveryKeepsABackupThatDoesNotOpen)
{
    MakeBackups();
    m_App->GetDocManager().SetOpener([](const CString& path) -> std::unique_ptr<CShellDocument> {
        if (path.Find("Backup 1") >= 0)
            return nullptr;
        return std::make_unique<CPlaceholderDoc>(path);
    });
    m_Prompt.Answer(IDYES);
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(m_App->GetDocManager().GetDocuments().size(), 1u);
    EXPECT_TRUE(BackupExists(1));
    EXPECT_FALSE(BackupExists(2));
}

TEST_F(AppStart, NoRecoveryWhileAnotherProcessHoldsTheBackups)
{
    MakeBackups();
    const QByteArray lockPath = QFile::encodeName(m_BackupFolder + QStringLiteral(".lock"));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    ::close(fd);
    EXPECT_EQ(CountQuestions(), 0);
    EXPECT_TRUE(BackupExists(1));
}

TEST_F(AppStart, MissingDataFileStopsTheProgramWithItsPath)
{
    m_Env.dataFolderOverride = m_Root.path() + QStringLiteral("/none");
    EXPECT_FALSE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    ASSERT_FALSE(m_Prompt.Records().empty());
    EXPECT_EQ(m_Prompt.Records().back().text, C(QStringLiteral("Unable to open ") + m_Env.dataFolderOverride +
                                                 QStringLiteral("/Orvane.ord")));
}

TEST_F(AppStart, DataFileIsFoundInADataFolderAboveTheProgram)
{
    m_Env.dataFolderOverride.clear();
    QDir().mkpath(m_Root.path() + QStringLiteral("/a/data"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_DATA_FILE), m_Root.path() + QStringLiteral("/a/data/Orvane.ord")));
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(m_App->m_strDataFile, C(m_Root.path() + QStringLiteral("/a/data/Orvane.ord")));
}

TEST_F(AppStart, DataFoldersAreSearchedUpwardThenInstalledThenTheProgramFolder)
{
    QDir().mkpath(m_Root.path() + QStringLiteral("/a/Examples"));
    QDir().mkpath(m_Root.path() + QStringLiteral("/installed/Common"));
    m_Env.installedDataFolder = m_Root.path() + QStringLiteral("/installed");
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_EQ(m_App->m_strExamplesFolder, C(m_Root.path() + QStringLiteral("/a/Examples/")));
    EXPECT_EQ(m_App->m_strCommonFolder, C(m_Root.path() + QStringLiteral("/installed/Common/")));
    EXPECT_EQ(m_App->m_strSelectionFolder, C(m_Env.programFolder + QStringLiteral("/")));
    EXPECT_EQ(m_App->m_strBackupFolder, C(m_BackupFolder));
    EXPECT_EQ(QFileInfo(m_BackupFolder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(AppStart, StartsWithoutAnyProjectAndRecordsKavoZodFirst)
{
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_TRUE(m_App->GetDocManager().GetDocuments().empty());
    int zod = -1;
    EXPECT_TRUE(m_Settings.GetInt("Project", "Kavo ZOD First", zod));
    EXPECT_EQ(zod, 0);
}

TEST_F(AppStart, FilesHandedOverAreOpenedOnePerIdlePassInOrder)
{
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    const QString a = m_Root.path() + QStringLiteral("/My Project.orp");
    const QString b = m_Root.path() + QStringLiteral("/second.orp");
    WriteFile(a, "a");
    WriteFile(b, "b");
    m_App->OnSecondInstance(C(QStringLiteral("/usr/bin/orvane \"") + a + QStringLiteral("\" ") + b));
    ASSERT_EQ(m_App->GetOpenQueue().size(), 2u);
    EXPECT_TRUE(m_App->OnIdle());
    ASSERT_EQ(m_App->GetDocManager().GetDocuments().size(), 1u);
    EXPECT_EQ(m_App->GetDocManager().GetDocuments()[0]->GetPathName(), C(a));
    EXPECT_FALSE(m_App->OnIdle());
    ASSERT_EQ(m_App->GetDocManager().GetDocuments().size(), 2u);
    EXPECT_EQ(m_App->GetDocManager().GetDocuments()[1]->GetPathName(), C(b));
}

TEST_F(AppStart, RecentProjectsAreKeptAndReopenedByTheirCommand)
{
    const QString a = m_Root.path() + QStringLiteral("/Plant.orp");
    WriteFile(a, "a");
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane"), a}, m_Env));
    ASSERT_EQ(m_App->GetDocManager().GetDocuments().size(), 1u);
    m_App->ExitInstance();
    EXPECT_EQ(m_Settings.GetProfileString("Recent File List", "File1"), C(a));

    m_App = std::make_unique<COrvaneApp>();
    m_App->m_RevitProbe = [] { return false; };
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    EXPECT_TRUE(m_App->GetDocManager().GetDocuments().empty());
    EXPECT_TRUE(m_App->OnCommand(COrvaneApp::ID_FILE_MRU_FIRST));
    ASSERT_EQ(m_App->GetDocManager().GetDocuments().size(), 1u);
    EXPECT_EQ(m_App->GetDocManager().GetDocuments()[0]->GetPathName(), C(a));
}

TEST_F(AppStart, IdlePassWithARevitRequestSendsRevitConnection)
{
    m_App->m_RevitProbe = [] { return true; };
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    m_App->OnIdle();
    EXPECT_EQ(m_App->GetMainFrame()->GetLastRoutedCommand(), COrvaneApp::ID_REVIT_CONNECTION);
}

class FailingBackupDoc : public CPlaceholderDoc {
public:
    using CPlaceholderDoc::CPlaceholderDoc;
    bool WriteBackup(const CString&) override
    {
        ++writes;
        return false;
    }
    int writes = 0;
};

TEST_F(AppStart, FailingBackupIsReportedOnceAndTriedAgainAtTheNextTick)
{
    FailingBackupDoc* doc = nullptr;
    m_App->GetDocManager().SetCreator([&doc] {
        auto d = std::make_unique<FailingBackupDoc>();
        doc = d.get();
        return d;
    });
    ASSERT_TRUE(m_App->InitInstance({QStringLiteral("orvane")}, m_Env));
    m_App->OnCommand(COrvaneApp::ID_FILE_NEW);
    ASSERT_NE(doc, nullptr);
    for (int tick = 0; tick < 2; ++tick) {
        m_App->GetMainFrame()->OnBackupTimer();
        EXPECT_TRUE(m_App->m_bBackupDue);
        m_App->OnIdle();
        EXPECT_FALSE(m_App->m_bBackupDue);
    }
    EXPECT_EQ(doc->writes, 2);
    EXPECT_EQ(m_Prompt.Records().size(), 1u);
}

TEST(CommandLine, SplitsLikeTheShellOfALaterStart)
{
    struct Case {
        const char* line;
        std::vector<const char*> args;
    };
    const Case cases[] = {
        {"orvane a.orp", {"orvane", "a.orp"}},
        {"orvane \"My Project.orp\"  b.orp", {"orvane", "My Project.orp", "b.orp"}},
        {"orvane a\\\"b", {"orvane", "a\"b"}},
        {"orvane \"c:\\\\\" d", {"orvane", "c:\\", "d"}},
        {"orvane x\\\\\\\"y", {"orvane", "x\\\\y"}},
        {"orvane \\dir\\file.orp \"\"", {"orvane", "\\dir\\file.orp"}},
    };
    for (const Case& c : cases) {
        const std::vector<CString> got = COrvaneApp::SplitCommandLine(c.line);
        ASSERT_EQ(got.size(), c.args.size()) << c.line;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], CString(c.args[i])) << c.line;
    }
}

TEST_F(AppStart, OptionsComeFromTheNewestEarlierVersionAndTheBackupTimeIsClamped)
{
    auto old = std::make_shared<CMemorySettingsStore>();
    old->WriteInt("Options", "Backup", 0);
    old->WriteString("Options", "Backup, Time", "0");
    old->WriteInt("Options", "Expand Property Tree", 0);
    m_App->m_VersionStore = [old](int major, int minor) -> std::unique_ptr<ISettingsStore> {
        if (major != 9 || minor != 4)
            return nullptr;
        auto copy = std::make_unique<CMemorySettingsStore>(*old);
        return copy;
    };
    m_App->LoadAppOptions();
    EXPECT_FALSE(m_App->m_bBackup);
    EXPECT_FALSE(m_App->m_bExpandPropertyTree);
    EXPECT_DOUBLE_EQ(m_App->m_dBackupTime, COrvaneApp::kMinBackupMinutes);
}

TEST_F(AppStart, AnOptionOutsideItsValuesFailsTheCurrentLoad)
{
    m_Settings.WriteInt("Options", "Backup", 7);
    m_Settings.WriteString("Options", "Backup, Time", "10");
    m_Settings.WriteInt("Options", "Expand Property Tree", 1);
    EXPECT_FALSE(m_App->ExchangeAppOptions(m_Settings, false));
    EXPECT_TRUE(m_App->m_bBackup);
    EXPECT_DOUBLE_EQ(m_App->m_dBackupTime, 10.0);
}

} // namespace

namespace {

void MakeProgram(const QString& path, bool executable)
{
    WriteFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(AppStart, OpenCommandsNameTheirProgramOnlyWhenItCanRun)
{
    const QString dir = m_Root.path() + QStringLiteral("/Program Files/Chvac");
    MakeProgram(dir + QStringLiteral("/chvac.exe"), true);
    MakeProgram(dir + QStringLiteral("/chvac"), true);
    MakeProgram(dir + QStringLiteral("/notes"), false);
    const QString exe = dir + QStringLiteral("/chvac.exe");
    const struct {
        QString command;
        QString program; // empty: the command stays disabled
    } cases[] = {
        {QLatin1Char('"') + exe + QStringLiteral("\" \"%1\""), exe},      // quoted path, then the placeholder
        {exe + QStringLiteral(" %1"), exe},                                // a path with a blank up to ".exe"
        {m_Root.path() + QStringLiteral("/nowhere/run %1"), QString()},    // deleted program
        {dir + QStringLiteral("/notes"), QString()},                       // not executable
        {QStringLiteral("wscript.exe \"%1\""), QString()},                 // no such file here
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        EXPECT_EQ(COrvaneApp::ProgramFromOpenCommand(C(c.command)), C(c.program));
    }
}

TEST_F(AppStart, ThirdPartyCommandsStartTheirRegisteredPrograms)
{
    const QString revit = m_Root.path() + QStringLiteral("/revit/Revit.exe");
    const QString kavo = m_Root.path() + QStringLiteral("/kavo/kavo");
    MakeProgram(revit, true);
    MakeProgram(kavo, true);
    // ".rvt" has no type of its own, so the default type name is used; ".kld"
    // is registered to a type of its own.
    m_Settings.WriteString("Registered Programs", "Revit.Project", C(revit + QStringLiteral(" \"%1\"")));
    m_Settings.WriteString("File Types", ".kld", "Kavo.Document");
    m_Settings.WriteString("Registered Programs", "Kavo.Document", C(kavo));
    m_Settings.WriteString("Registered Programs", "kld.File", C(revit));

    std::vector<CString> started;
    m_App->m_ProgramStarter = [&started](const CString& p) { started.push_back(p); };
    const struct {
        int id;
        QString program;
    } cases[] = {
        {COrvaneApp::ID_TOOLS_REVIT, revit},
        {COrvaneApp::ID_TOOLS_KAVO_LOAD, kavo},
        {COrvaneApp::ID_TOOLS_CHVAC, QString()},
        {COrvaneApp::ID_TOOLS_CALMERIS, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        started.clear();
        EXPECT_EQ(m_App->IsCommandEnabled(c.id), !c.program.isEmpty());
        EXPECT_TRUE(m_App->OnCommand(c.id));
        if (c.program.isEmpty()) {
            EXPECT_TRUE(started.empty());
        } else {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0], C(c.program));
        }
    }
}

} // namespace
