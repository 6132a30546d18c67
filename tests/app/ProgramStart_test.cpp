// Starts the built program headless and lets it quit right after its main
// window shows: it must come up and go down cleanly.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace {

void ExpectCleanRun(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVANE_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForStarted(10000)) << ORVANE_PROGRAM;
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not quit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(ProgramStart, QuitsRightAfterShowingItsWindow)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ExpectCleanRun({QStringLiteral("--quit-after-show")}, env);

    env.insert(QStringLiteral("ORVANE_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    ExpectCleanRun({}, env);
}

} // namespace
