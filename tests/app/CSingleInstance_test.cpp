#include "app/CSingleInstance.h"

#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs a later start on its own thread (it waits for the running program's
// answer) while this thread serves the running program's event loop.
bool StartLater(const QString& server, const QStringList& arguments, QString& error)
{
    std::atomic<bool> done{false};
    bool result = true;
    std::thread later([&] {
        CSingleInstance second;
        result = second.Create(server, arguments);
        error = second.GetError();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    later.join();
    return result;
}

TEST(SingleInstance, LaterStartHandsOverEveryFileAndEnds)
{
    EnsureQApplication();
    QTemporaryDir dir;
    const QString server = dir.path() + QStringLiteral("/orvane-test");
    CSingleInstance first;
    std::vector<std::vector<CString>> received;
    first.m_OnSecondInstance = [&](const std::vector<CString>& args) { received.push_back(args); };
    ASSERT_TRUE(first.Create(server, {QStringLiteral("/usr/bin/orvane")}));

    // A long path with blanks and quotes, and many files: nothing is cut.
    const QString longName = dir.path() + QLatin1Char('/') + QString(600, QLatin1Char('x')) + QStringLiteral(" \"q\".orp");
    QStringList args{QStringLiteral("orvane"), longName, QStringLiteral("--nosplash")};
    for (int i = 0; i < 200; ++i)
        args << dir.path() + QStringLiteral("/Plant %1.orp").arg(i);
    args << QStringLiteral("relative.orp");
    QString error;
    EXPECT_FALSE(StartLater(server, args, error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    ASSERT_EQ(received.size(), 1u);
    const std::vector<CString>& got = received[0];
    ASSERT_EQ(got.size(), 203u);  // the program, the long one, 200, the relative one
    EXPECT_EQ(got[1], CString(longName.toUtf8().constData()));
    EXPECT_EQ(got[201], CString((dir.path() + QStringLiteral("/Plant 199.orp")).toUtf8().constData()));
    EXPECT_EQ(got[202], CString(QDir::current().absoluteFilePath(QStringLiteral("relative.orp")).toUtf8().constData()));
}

TEST(SingleInstance, SocketLeftByACrashIsTakenOver)
{
    EnsureQApplication();
    QTemporaryDir dir;
    const QString server = dir.path() + QStringLiteral("/orvane-test");
    {
        // A socket file that nobody serves any more.
        QLocalServer dead;
        ASSERT_TRUE(dead.listen(server));
        dead.setMaxPendingConnections(0);
        dead.close();
        QFile stale(server);
        stale.open(QIODevice::WriteOnly);
    }
    CSingleInstance first;
    EXPECT_TRUE(first.Create(server, {QStringLiteral("orvane")}));
    QString error;
    EXPECT_FALSE(StartLater(server, {QStringLiteral("orvane")}, error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(SingleInstance, MalformedMessagesAreRefused)
{
    const QByteArray good = CSingleInstance::EncodeArguments({QStringLiteral("orvane"), QStringLiteral("/a b.orp")});
    std::vector<CString> args;
    bool bad = false;
    ASSERT_TRUE(CSingleInstance::DecodeArguments(good, args, bad));
    EXPECT_EQ(args, (std::vector<CString>{"orvane", "/a b.orp"}));
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        EXPECT_FALSE(CSingleInstance::DecodeArguments(good.left(cut), args, bad));
        EXPECT_FALSE(bad) << cut;  // only incomplete
    }
    QByteArray hugeCount = good;
    hugeCount[7] = '\x7F';
    EXPECT_FALSE(CSingleInstance::DecodeArguments(hugeCount, args, bad));
    EXPECT_TRUE(bad);
    QByteArray hugeLength = good;
    hugeLength[11] = '\x7F';
    EXPECT_FALSE(CSingleInstance::DecodeArguments(hugeLength, args, bad));
    EXPECT_TRUE(bad);
    EXPECT_FALSE(CSingleInstance::DecodeArguments(QByteArray("HTTP/1.1 GET"), args, bad));
    EXPECT_TRUE(bad);
}

}  // namespace
