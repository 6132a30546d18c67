#include "app/CSingleInstance.h"

#include "app/COrvaneApp.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {

constexpr char kMagic[4] = {'O', 'R', 'V', '1'};
constexpr char kAck = 'K';
// How long a later start waits for the running program, in milliseconds: the
// running one answers from its event loop, which a long calculation may hold.
constexpr int kConnectTimeout = 2000;
constexpr int kAckTimeout = 30000;

void PutU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

quint32 GetU32(const QByteArray& in, qsizetype at)
{
    return qFromLittleEndian<quint32>(in.constData() + at);
}

}  // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent)
{
    m_OnSecondInstance = [](const std::vector<CString>& arguments) {
        if (COrvaneApp* app = COrvaneApp::Get())
            app->OnSecondInstance(arguments);
    };
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

QString CSingleInstance::DefaultServerPath(const QString& baseName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString base = baseName;
    base.remove(QLatin1Char(' '));
    return folder + QStringLiteral("/orvane-") + base;
}

QByteArray CSingleInstance::EncodeArguments(const QStringList& arguments)
{
    QByteArray out(kMagic, 4);
    PutU32(out, static_cast<quint32>(arguments.size()));
    for (const QString& a : arguments) {
        const QByteArray utf8 = a.toUtf8();
        PutU32(out, static_cast<quint32>(utf8.size()));
        out.append(utf8);
    }
    return out;
}

bool CSingleInstance::DecodeArguments(const QByteArray& bytes, std::vector<CString>& arguments, bool& bad)
{
    bad = false;
    arguments.clear();
    if (bytes.size() < 8)
        return false;
    if (!bytes.startsWith(QByteArray(kMagic, 4))) {
        bad = true;
        return false;
    }
    const quint32 count = GetU32(bytes, 4);
    if (count > kMaxArguments) {
        bad = true;
        return false;
    }
    qsizetype at = 8;
    for (quint32 i = 0; i < count; ++i) {
        if (bytes.size() - at < 4)
            return false;
        const quint32 length = GetU32(bytes, at);
        at += 4;
        if (length > kMaxMessageBytes) {
            bad = true;
            return false;
        }
        if (bytes.size() - at < static_cast<qsizetype>(length))
            return false;
        arguments.emplace_back(QByteArray(bytes.constData() + at, static_cast<qsizetype>(length)).constData());
        at += length;
    }
    if (at != bytes.size()) {
        bad = true;
        return false;
    }
    return true;
}

bool CSingleInstance::Create(const QString& serverPath, const QStringList& arguments)
{
    m_strError.clear();
    QStringList message;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i == 0)
            message << a;
        else if (!a.startsWith(QLatin1String("--")))
            message << QFileInfo(a).absoluteFilePath();
    }

    // Starts at the same moment take turns here.
    QLockFile startLock(serverPath + QStringLiteral(".lock"));
    startLock.setStaleLockTime(0);
    if (!startLock.tryLock(kConnectTimeout * 5)) {
        m_strError = QStringLiteral("Another start of the program does not finish.");
        return false;
    }

    bool reached = false;
    if (HandOver(serverPath, message, reached))
        return false;
    if (reached)
        return false;  // the running program did not take the arguments: m_strError says so

    // Nobody listens: a socket file left behind belongs to a program that
    // ended without closing it.
    QLocalServer::removeServer(serverPath);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(serverPath)) {
        // The program still runs, alone, without receiving later starts.
        m_strError = m_pServer->errorString();
        delete m_pServer;
        m_pServer = nullptr;
        return true;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    return true;
}

bool CSingleInstance::HandOver(const QString& serverPath, const QStringList& arguments, bool& reached)
{
    reached = false;
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(kConnectTimeout))
        return false;
    reached = true;
    socket.write(EncodeArguments(arguments));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kAckTimeout)) {
            m_strError = QStringLiteral("The running program did not take the files: ") + socket.errorString();
            return false;
        }
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAckTimeout)) {
            m_strError = QStringLiteral("The running program did not confirm the files: ") + socket.errorString();
            return false;
        }
    }
    char ack = 0;
    socket.read(&ack, 1);
    if (ack != kAck) {
        m_strError = QStringLiteral("The running program refused the files.");
        return false;
    }
    return true;
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        auto* buffer = new QByteArray;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            std::vector<CString> arguments;
            bool bad = false;
            if (!DecodeArguments(*buffer, arguments, bad)) {
                if (bad)
                    socket->abort();
                return;
            }
            buffer->clear();
            if (m_OnSecondInstance)
                m_OnSecondInstance(arguments);
            socket->write(&kAck, 1);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}
