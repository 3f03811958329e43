/*
 * Runs a child program under pkexec and exchanges newline-terminated text lines with it over a
 * local socket. The caller sets the arguments and starts the process, then opens the named server
 * with startCommunicationChannel, and then takes the child's connection with
 * waitForCommunicationChannelReady. sendMessage, recvMessage, getValue and checkValue work only
 * once that connection exists. Each command is answered first with an "ok" line. The destructor
 * kills a running child, then drops the connection and closes the server.
 */
#include "priviligedprocess.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>

namespace
{

constexpr int acknowledgementWaitMs = 1000;
constexpr int commandSendWaitMs = 1000;

} // namespace

PriviligedProcess::PriviligedProcess(QObject *parent)
    : QObject(parent), _server(new QLocalServer(this))
{
    connect(_server, &QLocalServer::newConnection, this, &PriviligedProcess::onNewConnection);
}

PriviligedProcess::~PriviligedProcess()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        // The wait is bounded, so that destruction cannot block on a child that ignores the kill.
        _process.waitForFinished(1000);
    }
    _dropConnection();
    _server->close();
}

void PriviligedProcess::setArguments(const QStringList &arguments)
{
    _arguments = arguments;
    _process.setProcessChannelMode(QProcess::ForwardedChannels);
}

void PriviligedProcess::start()
{
    _process.start(QStringLiteral("pkexec"), _arguments, QIODevice::ReadWrite);
}

bool PriviligedProcess::waitForFinished(int milliseconds)
{
    return _process.waitForFinished(milliseconds);
}

QProcess::ExitStatus PriviligedProcess::exitStatus() const
{
    return _process.exitStatus();
}

void PriviligedProcess::kill()
{
    _process.kill();
}

QProcess *PriviligedProcess::getQProcess()
{
    return &_process;
}

bool PriviligedProcess::startCommunicationChannel(const QByteArray &channelName)
{
    _channelName = channelName;
    const QString name = QString::fromLatin1(channelName);
    // A socket left behind under the same name would make listen() fail.
    QLocalServer::removeServer(name);
    // Only this user (and the administrator the child runs as) may connect.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(name)) {
        qWarning() << "local server listen failed:" << _server->errorString();
        return false;
    }
    return true;
}

bool PriviligedProcess::waitForCommunicationChannelReady(int timeoutMs)
{
    // A connection that already arrived is taken at once; otherwise this blocks up to timeoutMs
    // for one.
    if (!_server->hasPendingConnections() && !_server->waitForNewConnection(timeoutMs))
        return false;
    // Only the newest connection is kept, so a second call replaces an earlier peer.
    _dropConnection();
    _connection = _server->nextPendingConnection();
    return _connection != nullptr;
}

void PriviligedProcess::onNewConnection() {}

void PriviligedProcess::_dropConnection()
{
    if (!_connection)
        return;
    _connection->close();
    delete _connection;
    _connection = nullptr;
}

bool PriviligedProcess::sendMessage(const QByteArray &line, int timeoutMs)
{
    if (!_connection) {
        qDebug() << "no peer found: " << line;
        return false;
    }
    _connection->write(line + '\n');
    const QDeadlineTimer deadline(timeoutMs);
    // Each wait gets only what is left of one deadline, so the whole send stays within timeoutMs.
    while (_connection->bytesToWrite() > 0) {
        if (!_connection->waitForBytesWritten(int(deadline.remainingTime()))) {
            qDebug() << "send failed: " << _connection->errorString();
            return false;
        }
    }
    // A file notice can precede the acknowledgement when it was sent just before the command
    // was read; it is no answer to this command.
    const QDeadlineTimer ackDeadline(acknowledgementWaitMs);
    // Lines other than "ok" are logged and skipped until "ok" arrives or the one-second deadline
    // runs out. For example, the lines "x" then "ok" give true. A timeout, or a line that trims to
    // nothing, gives false.
    for (;;) {
        const QByteArray reply = recvMessage(int(ackDeadline.remainingTime()));
        if (reply == "ok")
            return true;
        if (reply.isEmpty())
            return false;
        qDebug() << "discarding unsolicited line:" << reply;
    }
}

bool PriviligedProcess::_waitForLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // waitForReadyRead returns on any bytes, so this loops until a whole line is buffered.
    while (!_connection->canReadLine()) {
        if (deadline.hasExpired() || !_connection->waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return true;
}

QByteArray PriviligedProcess::recvMessage(int timeoutMs)
{
    if (!_connection || !_waitForLine(timeoutMs))
        return QByteArray();
    // trimmed() strips the newline and any surrounding whitespace.
    return _connection->readLine().trimmed();
}

QByteArray PriviligedProcess::getValue(const QByteArray &command, int timeoutMs)
{
    // sendMessage has already consumed the "ok", so the next line read is the value. A failed send
    // or a read timeout both give an empty array.
    if (!sendMessage(command, commandSendWaitMs))
        return QByteArray();
    return recvMessage(timeoutMs);
}

bool PriviligedProcess::checkValue(const QByteArray &command, const QByteArray &expected,
                                   int timeoutMs)
{
    // The comparison is exact on bytes. A timeout yields an empty array, which matches only an
    // empty expected value.
    return getValue(command, timeoutMs) == expected;
}
