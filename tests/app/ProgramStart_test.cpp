// Starts the built program headless and lets it quit right after its main
// window shows: it must come up and go down cleanly, refuse to start without
// its component master data file, and show the example project.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVANE_PROGRAM), arguments);
    ProgramRun run;
    EXPECT_TRUE(program.waitForStarted(10000)) << ORVANE_PROGRAM;
    EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not quit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    run.exitCode = program.exitCode();
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// A home of its own, so that the user's settings and backups play no part,
// and a data folder holding a component master data file.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_Env = QProcessEnvironment::systemEnvironment();
        m_Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_Env.insert(QStringLiteral("HOME"), m_Home.path());
        m_Env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_Home.path() + QStringLiteral("/config"));
        m_Env.insert(QStringLiteral("XDG_DATA_HOME"), m_Home.path() + QStringLiteral("/data"));
        m_DataDir = m_Home.path() + QStringLiteral("/orvane-data");
        QDir().mkpath(m_DataDir);
        QFile ord(m_DataDir + QStringLiteral("/Orvane.ord"));
        ASSERT_TRUE(ord.open(QIODevice::WriteOnly));
        // The data file that the build generates.
        QFile generated(QStringLiteral(ORVANE_DATA_FILE));
        ASSERT_TRUE(generated.open(QIODevice::ReadOnly)) << ORVANE_DATA_FILE;
        ord.write(generated.readAll());
        ord.close();
        m_Env.insert(QStringLiteral("ORVANE_DATA_DIR"), m_DataDir);
    }

    QTemporaryDir m_Home;
    QString m_DataDir;
    QProcessEnvironment m_Env;
};

TEST_F(ProgramStart, QuitsRightAfterShowingItsWindow)
{
    ProgramRun run = RunProgram({QStringLiteral("--quit-after-show")}, m_Env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();

    m_Env.insert(QStringLiteral("ORVANE_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    run = RunProgram({}, m_Env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

TEST_F(ProgramStart, RefusesToStartWithoutItsDataFile)
{
    const QString missing = m_Home.path() + QStringLiteral("/nowhere");
    m_Env.insert(QStringLiteral("ORVANE_DATA_DIR"), missing);
    const ProgramRun run = RunProgram({QStringLiteral("--quit-after-show")}, m_Env);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Unable to open ") + missing + QStringLiteral("/Orvane.ord")))
        << run.errors.toStdString();
}

// The README's run command: the example project in the main window, whose
// picture shows more than an empty frame (toolbars, pane and schematic).
TEST_F(ProgramStart, ShowsTheExampleProjectInItsWindow)
{
    const QString shot = m_Home.path() + QStringLiteral("/shot.png");
    const ProgramRun run = RunProgram(
        {QStringLiteral("--nosplash"), QStringLiteral("--screenshot"), shot, QStringLiteral(ORVANE_EXAMPLE_FILE)}, m_Env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no picture was saved";
    EXPECT_GE(image.width(), 400);
    EXPECT_GE(image.height(), 300);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the window shows next to nothing";
}

} // namespace
