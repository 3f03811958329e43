/*
 * Runs netfeeder through pkexec and talks to it over a local socket in lines: each command is one
 * line, acknowledged by ok, and a value command then reads one more line. Warnings may arrive
 * between any two lines; _receive and takeWarnings sift them into a list that the caller drains.
 * Every wait is cut into 100 ms slices that consult the cancel check, the deadline and, where it
 * matters, the child. listen() must precede start(), and waitForConnection() must succeed before
 * any command; stop() and the destructor tear down the child, the connection and the socket
 * directory.
 */
#include "privilegedprocess.h"

#include "netfeederprotocol.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace P = NetfeederProtocol;

namespace
{

// The slice in which every wait looks at the cancel check and the child.
constexpr int waitSliceMs = 100;
constexpr int quitWaitMs = 3000;
// Also how long the destructor and restoreInterface wait after a kill.
constexpr int killWaitMs = 1000;
// A netfeeder that connected just as the job ended is still told to quit, so that it restores
// the interface on its way out.
constexpr int lateConnectionWaitMs = 5000;
const QString socketName = QStringLiteral("control");
constexpr int restoreWaitMs = 120000;
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorised = 127;

// $XDG_RUNTIME_DIR when it is what the XDG base directory rules promise (absolute, owned by this
// user, mode 0700), else /tmp; the socket's own directory is always made fresh inside.
QString socketDirectoryBase()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {
    };
    // lstat rather than stat, so a symlink named by XDG_RUNTIME_DIR fails the directory test.
    // Group and other permission bits must all be clear.
    if (runtime.startsWith('/') && lstat(runtime.constData(), &status) == 0 &&
        S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return QFile::decodeName(runtime);
    // An unset variable falls back quietly; one that is set but unsuitable is logged.
    if (!runtime.isEmpty())
        qWarning() << "XDG_RUNTIME_DIR is no private directory of this user, using /tmp";
    return QStringLiteral("/tmp");
}

} // namespace

PrivilegedProcess::PrivilegedProcess(QObject *parent)
    : QObject(parent), _server(new QLocalServer(this))
{
}

PrivilegedProcess::~PrivilegedProcess()
{
    // A child still running at destruction is killed without a quit command, so it cannot restore
    // the interface itself.
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(killWaitMs);
    }
    // The connection is closed before the server, and the socket file and its directory go last,
    // once nothing listens.
    _dropConnection();
    _server->close();
    _removeSocketDirectory();
}

void PrivilegedProcess::setCancelCheck(std::function<bool()> cancelled)
{
    _cancelled = std::move(cancelled);
}

bool PrivilegedProcess::listen()
{
    // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the real
    // directory name.
    QByteArray pattern =
        QFile::encodeName(socketDirectoryBase() + QStringLiteral("/q5-orl-imager-XXXXXX"));
    // mkdtemp makes the directory with mode 0700 under a name nobody could have taken first.
    if (!mkdtemp(pattern.data())) {
        qWarning() << "Cannot make the control socket's directory" << pattern << ":"
                   << strerror(errno);
        return false;
    }
    _socketDirectory = QFile::decodeName(pattern);
    // UserAccessOption limits the socket file to this user, in addition to the private directory.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(socketPath())) {
        qWarning() << "local server listen failed:" << _server->errorString();
        // A failed listen leaves no directory behind, and socketPath() then returns an empty
        // string.
        _removeSocketDirectory();
        return false;
    }
    return true;
}

QString PrivilegedProcess::socketPath() const
{
    return _socketDirectory.isEmpty() ? QString() : _socketDirectory + '/' + socketName;
}

void PrivilegedProcess::start(const QString &program, const QString &interface,
                              const QString &directory)
{
    // pkexec runs its first argument as the program, so program leads the list, and interface,
    // directory and socket path each follow their option.
    const QStringList arguments{program,
                                QString::fromLatin1(P::optionInterface),
                                interface,
                                QString::fromLatin1(P::optionSingleRun),
                                QString::fromLatin1(P::firstStageFile),
                                QString::fromLatin1(P::optionTargetDirectory),
                                directory,
                                QString::fromLatin1(P::optionControlSocket),
                                socketPath()};
    // The child's log goes straight to the program's output; netfeeder escapes what came from
    // outside before it logs it.
    _process.setProcessChannelMode(QProcess::ForwardedChannels);
    // _started lets waitForConnection tell a child that has ended apart from one never started.
    _started = true;
    _process.start(QStringLiteral("pkexec"), arguments, QIODevice::ReadWrite);
}

bool PrivilegedProcess::waitForConnection(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Returns at once when a connection is already pending, even one queued before the call.
    while (!_server->hasPendingConnections()) {
        if ((_cancelled && _cancelled()) || deadline.hasExpired())
            return false;
        // Waits at most one slice, so a cancel or the child's exit is seen within 100 ms; with 30
        // ms left it waits 30 ms.
        if (_server->waitForNewConnection(int(qMin<qint64>(deadline.remainingTime(), waitSliceMs))))
            break;
        if (_started && !isRunning()) {
            qDebug() << "netfeeder ended before connecting, exit code" << exitCode();
            return false;
        }
    }
    // A new connection replaces any earlier one, which is closed and deleted.
    _dropConnection();
    _connection = _server->nextPendingConnection();
    return _connection != nullptr;
}

// Looks at the child itself: the state QProcess keeps changes only when events are processed.
bool PrivilegedProcess::isRunning()
{
    if (_process.state() != QProcess::NotRunning)
        _process.waitForFinished(0);
    return _process.state() != QProcess::NotRunning;
}

int PrivilegedProcess::exitCode() const
{
    // A crash has no meaningful exit code, so -1 is returned for it.
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

std::optional<bool> PrivilegedProcess::isSblUartReady()
{
    return _okOrNok(P::isSblUartReady, exchangeTimeoutMs);
}

bool PrivilegedProcess::notifyFileSend()
{
    return _send(P::notifyFileSend);
}

QByteArray PrivilegedProcess::waitForFileNotice(int timeoutMs)
{
    return _receive(timeoutMs);
}

std::optional<PrivilegedProcess::LinkChange> PrivilegedProcess::setLinkSpeed(LinkSpeed speed,
                                                                             int timeoutMs)
{
    const std::optional<QByteArray> value =
        _value(speed == LinkSpeed::Mbit1000 ? P::linkSpeed1000 : P::linkSpeed100, timeoutMs);
    // An empty optional compares unequal to every QByteArray, so no answer falls through to
    // nullopt, as does an unknown reply.
    if (value == P::ok)
        return LinkChange::Changed;
    if (value == P::nok)
        return LinkChange::KeptAsItWas;
    if (value == P::linkDown)
        return LinkChange::Down;
    return std::nullopt;
}

std::optional<double> PrivilegedProcess::imageProgress()
{
    const std::optional<QByteArray> value = _value(P::getFileSendProgress, exchangeTimeoutMs);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const double progress = value->toDouble(&ok);
    // Clamped to 0..1. A reply that is no number reads as 0 rather than as no answer.
    return ok ? qBound(0.0, progress, 1.0) : 0.0;
}

std::optional<QByteArray> PrivilegedProcess::failedTransfer()
{
    const std::optional<QByteArray> value = _value(P::isFileTransferOk, exchangeTimeoutMs);
    if (!value)
        return std::nullopt;
    // An empty array means no failure; a bare nok returns "?" so that the result is still
    // non-empty and reads as a failure.
    if (*value == P::ok)
        return QByteArray();
    if (*value == P::nok)
        return QByteArrayLiteral("?");
    // The file name after nok and a space is escaped before it reaches the log or the user.
    if (value->startsWith(P::nok + ' '))
        return P::escapedForLog(value->mid(P::nok.size() + 1));
    return std::nullopt;
}

std::optional<bool> PrivilegedProcess::hasBoardAsked()
{
    return _okOrNok(P::hasBoardAsked, exchangeTimeoutMs);
}

bool PrivilegedProcess::restoreInterface(const QString &program, const QString &interface,
                                         const std::function<bool()> &cancelled)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("pkexec"),
                  {program, QString::fromLatin1(P::optionInterface), interface,
                   QString::fromLatin1(P::optionRestoreInterface)});
    // A person may have to answer the prompt; the tools themselves take seconds.
    const QDeadlineTimer deadline(restoreWaitMs);
    // waitForFinished also returns false when pkexec never started; the state check tells that
    // apart from a timeout.
    while (!process.waitForFinished(waitSliceMs)) {
        if (process.state() == QProcess::NotRunning)
            break;
        // Waiting goes on slice by slice until the deadline passes or the cancel check fires;
        // either one kills pkexec and counts as failure.
        if (!deadline.hasExpired() && !(cancelled && cancelled()))
            continue;
        process.kill();
        process.waitForFinished(killWaitMs);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivilegedProcess::isAuthorisationRefusal(int exitCode)
{
    return exitCode == pkexecDismissed || exitCode == pkexecNotAuthorised;
}

bool PrivilegedProcess::allowLargerTftpBlocks()
{
    // No answer counts as not allowed.
    return _okOrNok(P::tftpBlockSize1468, exchangeTimeoutMs).value_or(false);
}

QList<PrivilegedProcess::Warning> PrivilegedProcess::takeWarnings()
{
    // Warnings come between commands: whatever is already there is read now.
    if (_connection && _connection->bytesAvailable() == 0)
        _connection->waitForReadyRead(0);
    while (_connection && _connection->canReadLine()) {
        // Reads at most maxLineLength bytes, so an overlong line comes out in pieces, and any
        // piece that is no warning is logged and dropped.
        const QByteArray line = _connection->readLine(P::maxLineLength + 1).trimmed();
        if (!_takeWarning(line))
            qDebug() << "discarding unsolicited line:" << P::escapedForLog(line);
    }
    // std::exchange hands the list over and leaves it empty for the next call.
    return std::exchange(_warnings, {});
}

void PrivilegedProcess::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    // Ending the server is never given up for a cancel.
    const auto cancelled = std::exchange(_cancelled, {});
    bool told = _send(P::quit);
    // With no connection yet or a failed send, a netfeeder that connects late still gets its quit.
    if (!told && waitForConnection(lateConnectionWaitMs))
        told = _send(P::quit);
    if (!told)
        qDebug() << "send quit failed!";
    // Told or not, the child gets 3 s to end before it is killed.
    if (!_process.waitForFinished(quitWaitMs)) {
        _process.kill();
        _process.waitForFinished(killWaitMs);
    }
    _cancelled = cancelled;
}

bool PrivilegedProcess::_send(const QByteArray &command)
{
    if (!_connection) {
        qDebug() << "no peer found: " << command;
        return false;
    }
    // Every command ends in a newline, which the receiving side reads as the end of the line.
    _connection->write(command + '\n');
    const QDeadlineTimer deadline(exchangeTimeoutMs);
    // Blocks until the whole command is flushed, within one second in all.
    while (_connection->bytesToWrite() > 0) {
        if (!_connection->waitForBytesWritten(int(deadline.remainingTime()))) {
            qDebug() << "send failed: " << _connection->errorString();
            return false;
        }
    }
    // A file notice can precede the acknowledgement when it was sent just before the command
    // was read; it is no answer to this command.
    const QDeadlineTimer ackDeadline(exchangeTimeoutMs);
    for (;;) {
        // Lines other than ok are logged and skipped until ok comes or the second runs out; an
        // empty reply counts as no answer.
        const QByteArray reply = _receive(int(ackDeadline.remainingTime()));
        if (reply == P::ok)
            return true;
        if (reply.isEmpty())
            return false;
        qDebug() << "discarding unsolicited line:" << P::escapedForLog(reply);
    }
}

std::optional<QByteArray> PrivilegedProcess::_value(const QByteArray &command, int timeoutMs)
{
    // A value command is acknowledged first; its value is the next line that is no warning,
    // arriving within timeoutMs.
    if (!_send(command))
        return std::nullopt;
    const QByteArray value = _receive(timeoutMs);
    // An empty value line counts as no answer.
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<bool> PrivilegedProcess::_okOrNok(const QByteArray &command, int timeoutMs)
{
    const std::optional<QByteArray> value = _value(command, timeoutMs);
    if (value == P::ok)
        return true;
    if (value == P::nok)
        return false;
    return std::nullopt;
}

// The next line that is no warning (warnings are kept for takeWarnings()), trimmed; empty when
// none came in time.
QByteArray PrivilegedProcess::_receive(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Warnings are absorbed here, so a caller waiting for an answer never sees one. The single
    // deadline covers every line read.
    while (_connection && _waitForLine(int(deadline.remainingTime()))) {
        const QByteArray line = _connection->readLine(P::maxLineLength + 1).trimmed();
        if (!_takeWarning(line))
            return line;
    }
    return QByteArray();
}

bool PrivilegedProcess::_waitForLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!_connection->canReadLine()) {
        // More than maxLineLength bytes without a newline: true makes the caller read a truncated
        // piece, which keeps the buffer bounded.
        if (_connection->bytesAvailable() > P::maxLineLength)
            return true; // read in pieces: no line that long is an answer
        if ((_cancelled && _cancelled()) || deadline.hasExpired())
            return false;
        // A socket that has closed still gives up its buffered bytes; only one that is closed and
        // empty ends the wait.
        if (_connection->state() != QLocalSocket::ConnectedState &&
            _connection->bytesAvailable() == 0)
            return false;
        _connection->waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), waitSliceMs)));
    }
    return true;
}

bool PrivilegedProcess::_takeWarning(const QByteArray &line)
{
    if (!line.startsWith(P::warningPrefix))
        return false;
    // After the prefix, the first space-separated field is the kind and the second the detail;
    // value() gives an empty array for a missing field.
    const QList<QByteArray> fields = line.mid(P::warningPrefix.size()).split(' ');
    const QString detail = QString::fromLatin1(P::escapedForLog(fields.value(1)));
    if (fields.value(0) == P::warningDefaultRoute)
        _warnings.append({WarningKind::DefaultRoute, detail});
    else if (fields.value(0) == P::warningOtherDhcpServer)
        _warnings.append({WarningKind::OtherDhcpServer, detail});
    else
        qDebug() << "unknown warning from netfeeder:" << P::escapedForLog(line);
    // Every line with the prefix is consumed, known kind or not, so it never counts as an answer.
    return true;
}

void PrivilegedProcess::_dropConnection()
{
    if (!_connection)
        return;
    _connection->close();
    delete _connection;
    _connection = nullptr;
}

void PrivilegedProcess::_removeSocketDirectory()
{
    if (_socketDirectory.isEmpty())
        return;
    // The socket file goes first because rmdir removes only an empty directory.
    QFile::remove(socketPath());
    if (!QDir().rmdir(_socketDirectory))
        qWarning() << "Cannot remove" << _socketDirectory;
    _socketDirectory.clear();
}
