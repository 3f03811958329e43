/*
 * Runs the root process's side of a line-based exchange with the main program over a local socket.
 * run() first connects through connectToMainProgram(). It then loops while the shared FeederFlags
 * allow: it flushes queued warnings and file notices, waits for one complete line, acknowledges it
 * with ok and hands it to execute(), which answers from the TFTP server or the interface settings.
 * connectToListener() opens the socket's directory without following links and checks that only
 * the invoker may enter it. It then connects beneath that descriptor and compares the listener's
 * uid with the invoker's. Discarding of overlong input carries across calls through
 * _inOverlongLine.
 */
#include "controlchannel.h"

#include "interfacesettings.h"
#include "netfeederprotocol.h"
#include "tftpserver.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace P = NetfeederProtocol;

namespace
{

// Total time connectBeneath keeps retrying a missing, refused or busy socket; at connectRetryMs
// per try that is about 40 attempts.
constexpr int connectTimeoutMs = 2000;
constexpr int connectRetryMs = 50;
// Longest wait for the first bytes of a command; on timeout run() goes round again, so the quit
// flags and pending lines are checked about once a second.
constexpr int commandWaitMs = 1000;
// Extra wait for the rest of a line whose first part has already arrived.
constexpr int lineRestWaitMs = 100;
constexpr int writeWaitMs = 100;

void log(const QString &text)
{
    qDebug().noquote() << text;
}

// Closes a descriptor when it goes out of scope, unless released.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor no longer closes
    // it.
    int release() { return std::exchange(fd, -1); }
};

// Connects through the directory already opened (and checked), so that no path swapped in
// between is followed. Waits while the listener's queue is full or the socket is not there yet.
bool connectBeneath(int socket, int directory, const QByteArray &name, int timeoutMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name is resolved inside the directory already opened and checked, through the process's
    // own descriptor link; e.g. descriptor 7 and name ctl give /proc/self/fd/7/ctl.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(directory) + '/' + name;
    // sun_path must keep room for the terminating zero that address{} supplies, hence >= rather
    // than >.
    if (size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return true;
        // On a nonblocking Unix socket EAGAIN means the listener's queue is full, ENOENT that the
        // socket does not exist yet and ECONNREFUSED that nobody listens yet; any other error ends
        // at once with errno left for the caller's message.
        const bool worthWaiting = errno == EAGAIN || errno == ENOENT || errno == ECONNREFUSED;
        // The deadline is checked only after a failed try, so at least one connect is always made.
        if (!worthWaiting || deadline.hasExpired())
            return false;
        QThread::msleep(connectRetryMs);
    }
}

} // namespace

ControlChannel::ControlChannel(TFTP &server, const QString &interface, const QString &serverIp,
                               const QString &socketPath, const Invoker &invoker,
                               FeederFlags &flags)
    : _server(server), _interface(interface), _serverIp(serverIp), _socketPath(socketPath),
      _invoker(invoker), _flags(flags)
{
}

void ControlChannel::run()
{
    QLocalSocket socket;
    // On failure connectToMainProgram has already set quit, so the thread just ends.
    if (!connectToMainProgram(socket))
        return;
    // Both flags are shared with the rest of the process; quit set elsewhere ends this loop within
    // about commandWaitMs.
    while (_flags.channelEnabled && !_flags.quit) {
        // Sent before the state check, so pending lines are attempted even on the pass that finds
        // the peer gone.
        sendPendingLines(socket);
        // A closed peer ends the whole process, not just this thread.
        if (socket.state() != QLocalSocket::ConnectedState) {
            log(QStringLiteral("[netfeeder] server closed exiting..."));
            _flags.quit = true;
            return;
        }
        // No complete line yet (timeout, partial or discarded input): loop again to re-check the
        // flags and pending lines.
        if (!waitForLine(socket))
            continue;
        const QByteArray line = socket.readLine();
        // The first complete line after a discarded stretch is the tail of the overlong one and is
        // dropped, clearing the flag; a line that arrived whole but exceeds maxLineLength is
        // dropped too.
        const bool overlong =
            std::exchange(_inOverlongLine, false) || line.size() > P::maxLineLength;
        // trimmed() removes the line feed and surrounding blanks, so an empty or blank line is
        // ignored without acknowledgement.
        const QByteArray command = line.trimmed();
        if (overlong || command.isEmpty())
            continue;
        // Every accepted line is acknowledged with ok before it is looked at, unknown commands
        // included; a command's own answer, if any, follows as a second line.
        sendLine(socket, P::ok);
        if (!execute(socket, command))
            return;
    }
}

int ControlChannel::connectToListener(const QString &socketPath, const Invoker &invoker,
                                      int timeoutMs, QString *reason)
{
    const QFileInfo path(socketPath);
    // A relative path, or one ending in a slash (empty file name), is refused before any file
    // system access.
    const QByteArray name = QFile::encodeName(path.fileName());
    if (!path.isAbsolute() || name.isEmpty()) {
        *reason = QStringLiteral("the socket path is not absolute");
        return -1;
    }
    // O_DIRECTORY with O_NOFOLLOW fails when the last component is a symbolic link; O_PATH opens
    // the directory without reading it, and this same descriptor is both checked and connected
    // through.
    Descriptor directory{::open(QFile::encodeName(path.path()).constData(),
                                O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (directory.fd < 0) {
        *reason = QStringLiteral("its directory: ") + QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    // The check writes its own reason, which is then prefixed here.
    if (!isInvokersPrivateDirectory(directory.fd, invoker, true, reason)) {
        *reason = QStringLiteral("its directory is ") + *reason;
        return -1;
    }
    // Nonblocking, so connect() on a full listener queue fails with EAGAIN instead of blocking,
    // letting connectBeneath keep to its timeout.
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (socket.fd < 0 || !connectBeneath(socket.fd, directory.fd, name, timeoutMs)) {
        *reason = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    ucred peer{};
    socklen_t length = sizeof peer;
    if (getsockopt(socket.fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) {
        *reason = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    // The directory check alone does not say who created the listener; the kernel-reported peer
    // uid must equal the invoker's.
    if (peer.uid != invoker.uid) {
        *reason = QStringLiteral("the listener is uid %1, not uid %2").arg(peer.uid).arg(invoker.uid);
        return -1;
    }
    return socket.release();
}

bool ControlChannel::connectToMainProgram(QLocalSocket &socket)
{
    QString reason = QStringLiteral("no control socket given");
    // An empty socket path skips the attempt and keeps the default reason.
    const int fd = _socketPath.isEmpty()
                       ? -1
                       : connectToListener(_socketPath, _invoker, connectTimeoutMs, &reason);
    // QLocalSocket owns the descriptor only when setSocketDescriptor succeeds; otherwise it is
    // closed here and Qt's error becomes the reason.
    if (fd >= 0 && socket.setSocketDescriptor(fd, QLocalSocket::ConnectedState))
        return true;
    if (fd >= 0) {
        reason = socket.errorString();
        ::close(fd);
    }
    log("Connection to the main proc failed! " +
        QString::fromLatin1(P::escapedForLog(_socketPath.toUtf8())) + ": " + reason);
    log(QStringLiteral("IPC disabled"));
    // Nobody could end a server running as root without its channel: it ends by itself.
    log(QStringLiteral("[netfeeder] no control channel, exiting..."));
    // channelEnabled false records that there is no channel, and quit ends the process.
    _flags.channelEnabled = false;
    _flags.quit = true;
    return false;
}

// A finished file is announced once when the program asked for it (and forgotten otherwise);
// warnings go out as they come. Both only here, between commands, so that no unsolicited line
// falls between an acknowledgement and its value.
void ControlChannel::sendPendingLines(QLocalSocket &socket)
{
    // Each warning goes out as its own line and is also logged escaped.
    for (const QByteArray &warning : _flags.takeWarnings()) {
        log("[ipc] " + QString::fromLatin1(P::escapedForLog(warning)));
        sendLine(socket, warning);
    }
    // exchange(false) consumes the completion even when no notice is wanted, so a completion seen
    // before notifyFileSend is never announced later.
    if (!_flags.fileSent.exchange(false) || !_flags.fileNotificationWanted)
        return;
    const QByteArray name = _server.getLastFileName();
    log("sending notification for file: " + QString::fromLatin1(P::escapedForLog(name)));
    sendLine(socket, name);
    // One notice per request: the program must send notifyFileSend again for the next file.
    _flags.fileNotificationWanted = false;
}

// A partial line stays buffered until its line feed arrives. One that grows past the longest
// line there is gets thrown away as it comes, up to and including its line feed, so that a peer
// sending without line feeds cannot fill the memory of a process running as root.
bool ControlChannel::waitForLine(QLocalSocket &socket)
{
    // Already buffered bytes skip the first wait; otherwise up to commandWaitMs for anything to
    // arrive.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(commandWaitMs))
        return false;
    // A partial line gets one short extra wait for its line feed.
    if (!socket.canReadLine())
        socket.waitForReadyRead(lineRestWaitMs);
    // Everything buffered is skipped, and _inOverlongLine stays set until run() reads the next
    // complete line, whose leading part is the remainder and is dropped as well.
    if (!socket.canReadLine() && socket.bytesAvailable() > P::maxLineLength) {
        // Logged once per overlong line, not on every discarded chunk.
        if (!_inOverlongLine)
            log(QStringLiteral("[ipc] dropping a line longer than %1 bytes").arg(P::maxLineLength));
        socket.skip(socket.bytesAvailable());
        _inOverlongLine = true;
    }
    return socket.canReadLine();
}

bool ControlChannel::execute(QLocalSocket &socket, const QByteArray &command)
{
    // Answered only by the earlier ok; false ends run(), whose QLocalSocket then goes out of
    // scope.
    if (command == P::quit) {
        log(QStringLiteral("[ipc] quit"));
        _flags.quit = true;
        return false;
    }
    if (command == P::linkSpeed1000) {
        const LinkChange change = raiseLinkSpeed(_interface, _serverIp);
        // Three outcomes give three answers: Raised gives ok, FellBack nok, anything else
        // linkDown.
        if (change == LinkChange::Raised) {
            log(QStringLiteral("[ipc] Speed 1000MB"));
            sendLine(socket, P::ok);
        } else {
            log(QStringLiteral("[ipc] set interface speed to 1000MB failed!"));
            sendLine(socket, change == LinkChange::FellBack ? P::nok : P::linkDown);
        }
    } else if (command == P::linkSpeed100) {
        const bool ok = setInterfaceSettings(_interface, _serverIp, QStringLiteral("100"),
                                             QStringLiteral("full"));
        log(ok ? QStringLiteral("[ipc] Speed 100MB")
               : QStringLiteral("[ipc] set interface speed to 100MB failed!"));
        sendLine(socket, okOrNok(ok));
    } else if (command == P::isSblUartReady) {
        const bool sent = _server.isTiboot3BinSent();
        if (sent)
            log(QStringLiteral("[ipc] SblUartReady!"));
        sendLine(socket, okOrNok(sent));
    } else if (command == P::tftpBlockSize1468) {
        log(QStringLiteral("[ipc] TFTP Blocksize 1468"));
        _server.setTftpBlockSize(1468);
        sendLine(socket, P::ok);
    } else if (command == P::notifyDhcp) {
        // Only records the wish; the initial ok is the whole answer.
        _flags.dhcpNotificationWanted = true;
    } else if (command == P::notifyFileSend) {
        // Only a file completed after this command is announced.
        _flags.fileSent = false;
        _flags.fileNotificationWanted = true;
        _server.clearFailedTransfer();
    } else if (command == P::getFileSendProgress) {
        // Progress goes out as text with six decimals, e.g. 0.5 becomes 0.500000.
        sendLine(socket, QByteArray::number(_server.imageProgress(), 'f', 6));
    } else if (command == P::isFileTransferOk) {
        const QByteArray failed = _server.takeFailedTransfer();
        // An empty result gives ok; otherwise the answer is nok, a space and the returned text,
        // e.g. nok x for the text x.
        sendLine(socket, failed.isEmpty() ? P::ok : P::nok + ' ' + failed);
    } else if (command == P::hasBoardAsked) {
        sendLine(socket, okOrNok(_flags.boardAnswered));
    }
    // Unknown commands fall through here with only their ok sent.
    return true;
}

void ControlChannel::sendLine(QLocalSocket &socket, const QByteArray &line)
{
    // The line feed is added here, so callers pass lines without one.
    socket.write(line + '\n');
    // run() drives the socket only through blocking calls, so this wait is what pushes the bytes
    // out; it gives up after writeWaitMs.
    socket.waitForBytesWritten(writeWaitMs);
}

QByteArray ControlChannel::okOrNok(bool ok) const
{
    return ok ? P::ok : P::nok;
}
