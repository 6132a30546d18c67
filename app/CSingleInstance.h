// One running program per user: the first start listens on a local socket in
// the user's runtime folder; a later start connects, hands over its file
// arguments (as absolute paths, any number and length) and ends once the
// running program has acknowledged them. A lock file serializes starts at the
// same moment, so exactly one of them becomes the running program, and a
// socket left by a program that crashed is recognized as dead and replaced.
#pragma once

#include "platform/CString.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLocalServer;
class QLocalSocket;

class CSingleInstance : public QObject {
    Q_OBJECT

public:
    // Bounds on what a later start may send: the arguments of a command
    // line, with room to spare. A peer that sends more is cut off.
    static constexpr quint32 kMaxArguments = 100000;
    static constexpr qint64 kMaxMessageBytes = 64 * 1024 * 1024;

    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The socket path for a base name: the user's runtime folder (or the
    // temporary folder), "orvane-", the base name without blanks.
    static QString DefaultServerPath(const QString& baseName);

    // True in the first start, which now listens at serverPath. False in a
    // later start: its arguments (the program path first, options starting
    // with "--" left out, relative paths made absolute) went to the running
    // one, or GetError() says why they could not.
    bool Create(const QString& serverPath, const QStringList& arguments);
    QString GetError() const { return m_strError; }

    // Receives a later start's arguments (program path first) on the main
    // thread; by default the application's OnSecondInstance.
    std::function<void(const std::vector<CString>&)> m_OnSecondInstance;

    // The message of an argument list, and its reading (false while the
    // bytes are not complete; a malformed message sets bad).
    static QByteArray EncodeArguments(const QStringList& arguments);
    static bool DecodeArguments(const QByteArray& bytes, std::vector<CString>& arguments, bool& bad);

private:
    bool HandOver(const QString& serverPath, const QStringList& arguments, bool& reached);
    void OnNewConnection();

    QLocalServer* m_pServer = nullptr;
    QString m_strError;
};
