#include "app/CDownloadTaskManager.h"

#include "AppTestSupport.h"

#include "model/values/CRelatedDocument.h"

#include <QEventLoop>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace {

// A small HTTP server on 127.0.0.1 that answers each path with a fixed
// status and body, one connection at a time.
class LocalHttpServer {
public:
    struct Reply {
        int status;
        std::string body;
    };

    explicit LocalHttpServer(std::map<std::string, Reply> replies) : m_Replies(std::move(replies))
    {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_Listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_Listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_Port = ntohs(addr.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer()
    {
        m_Stop = true;
        ::shutdown(m_Listen, SHUT_RDWR);
        ::close(m_Listen);
        m_Thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    void Serve()
    {
        while (!m_Stop) {
            const int c = ::accept(m_Listen, nullptr, nullptr);
            if (c < 0)
                return;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, static_cast<size_t>(n));
            }
            const size_t sp1 = request.find(' ');
            const size_t sp2 = request.find(' ', sp1 + 1);
            const std::string method = request.substr(0, sp1);
            const std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
            const auto it = m_Replies.find(path);
            const Reply reply = it == m_Replies.end() ? Reply{404, "no"} : it->second;
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                              std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
            if (method != "HEAD")
                out += reply.body;
            ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::map<std::string, Reply> m_Replies;
    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

class Downloads : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ASSERT_TRUE(m_Root.isValid());
    }

    std::unique_ptr<CRelatedDocument> Document(const std::string& url, const char* fileName)
    {
        auto d = std::make_unique<CRelatedDocument>();
        d->SetKind(CRelatedDocument::kKindLiterature);
        d->SetEquipmentType("Pump");
        d->SetManufacturer("Kavo");
        d->SetFileName(fileName);
        d->SetLocalRootAndUpdate(CString(m_Root.path().toUtf8().constData()));
        const size_t slash = url.find_last_of('/');
        d->SetRemoteFolder(url.substr(0, slash + 1).c_str());
        d->SetRemoteFile(url.substr(slash + 1).c_str());
        return d;
    }

    // Runs the queue to its end on the event loop.
    void RunAll(CDownloadTaskManager& manager)
    {
        QEventLoop loop;
        manager.SetNotify(nullptr, nullptr, [&manager, &loop](int) {
            if (!manager.FindNextPending())
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        manager.SetCurrentTask(manager.FindNextPending());
        manager.StartNext();
        loop.exec();
    }

    QTemporaryDir m_Root;
};

TEST_F(Downloads, StatusTextsOfMissingEmptyAndCompleteFiles)
{
    LocalHttpServer server({{"/good.pdf", {200, "catalogue data"}}, {"/empty.pdf", {200, ""}}});
    CDownloadTaskManager manager;
    auto missing = Document(server.Url("/missing.pdf"), "missing.pdf");
    auto empty = Document(server.Url("/empty.pdf"), "empty.pdf");
    auto good = Document(server.Url("/good.pdf"), "good.pdf");
    const LONGLONG documentDate = 1600000000; // the date the document service gives
    good->SetRemoteInformation(14, documentDate, true);
    const QString emptyPath = QString::fromUtf8(empty->GetLocalFilePath().GetString());
    const QString goodPath = QString::fromUtf8(good->GetLocalFilePath().GetString());
    // An older copy of the empty one stays as it was.
    QDir().mkpath(QFileInfo(emptyPath).path());
    {
        QFile old(emptyPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old copy");
    }
    CDownloadTask* t1 = manager.AddTask(missing);
    CDownloadTask* t2 = manager.AddTask(empty);
    CDownloadTask* t3 = manager.AddTask(good);
    ASSERT_TRUE(t1 && t2 && t3);
    EXPECT_EQ(t1->GetStatusText(), CString("Pending"));
    RunAll(manager);

    EXPECT_EQ(t1->GetStatusText(), CString("File not found"));
    EXPECT_EQ(t2->GetStatusText(), CString("File is empty"));
    EXPECT_EQ(t3->GetStatusText(), CString("Completed"));
    EXPECT_FALSE(manager.IsBusy());

    QFile oldFile(emptyPath);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), QByteArray("old copy"));
    QFile got(goodPath);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("catalogue data"));
    EXPECT_EQ(QFileInfo(goodPath).lastModified().toSecsSinceEpoch(), documentDate);
    EXPECT_FALSE(QFile::exists(emptyPath + QStringLiteral(".tmpORVN")));
    EXPECT_FALSE(QFile::exists(goodPath + QStringLiteral(".tmpORVN")));
}

TEST_F(Downloads, ASecondTaskForTheSamePathInAnotherCaseIsRefused)
{
    CDownloadTaskManager manager;
    auto a = Document("http://127.0.0.1:1/a.pdf", "a.pdf");
    auto b = Document("http://127.0.0.1:1/a.pdf", "A.PDF");
    ASSERT_NE(manager.AddTask(a), nullptr);
    EXPECT_EQ(manager.AddTask(b), nullptr);
    EXPECT_NE(b, nullptr); // the caller keeps the document
    EXPECT_EQ(manager.GetTasks().size(), 1u);
}

TEST(DownloadTask, PercentsAndTexts)
{
    auto doc = std::make_unique<CRelatedDocument>();
    CDownloadTask task(1, std::move(doc));
    task.SetElapsed(2500);
    EXPECT_EQ(task.GetStatusText(), CString("Downloading"));
    EXPECT_EQ(task.GetElapsedText(), CString("2 s"));
    task.SetSize(200);
    task.AddReceived(101);
    EXPECT_EQ(task.GetPercent(), 51);
    EXPECT_EQ(task.GetStatusText(), CString("51% completed"));
    task.AddReceived(200);
    EXPECT_EQ(task.GetStatusText(), CString("100% completed"));
    task.SetError("Read error");
    EXPECT_EQ(task.GetStatusText(), CString("Read error"));
    EXPECT_TRUE(task.GetElapsedText().IsEmpty());
}

} // namespace
