#include "netfeeder.h"

#include "controlchannel.h"
#include "dhcpserver.h"
#include "feederflags.h"
#include "interfacesettings.h"
#include "netfeederprotocol.h"
#include "tftpserver.h"

#include <QDebug>
#include <QHostAddress>
#include <QSet>
#include <QThreadPool>
#include <arpa/inet.h>
#include <csignal>
#include <poll.h>

namespace P = NetfeederProtocol;

namespace
{

// The longest the control thread can be busy: one speed change (a tool's 30 s limit) plus one
// wait for a command.
constexpr int controlThreadJoinMs = 35000;
// How often the loop looks at the end flags when nothing arrives.
constexpr int pollIntervalMs = 100;

// The program's exit code when the control channel to the main program could not be set up.
constexpr int noControlChannelExitCode = 9;

volatile std::sig_atomic_t terminationSignal = 0;

extern "C" void recordTerminationSignal(int signal)
{
    terminationSignal = signal;
}

void log(const QString &text)
{
    qDebug().noquote() << text;
}

bool endRequested(const FeederFlags &flags)
{
    return flags.quit || terminationSignal != 0;
}

QByteArray warningLine(const QByteArray &kind, const QByteArray &detail)
{
    return P::warningPrefix + kind + ' ' + P::escapedForLog(detail);
}

void installTftpHooks(TFTP &server, FeederFlags &flags)
{
    // A transfer can take minutes: the end of the job must not wait for it.
    server.setStopCheck([&flags]() { return endRequested(flags); });
    server.setOnReadSuccess([&flags](const QByteArray &name) {
        flags.fileSent = true;
        log("file sent: " + QString::fromLatin1(P::escapedForLog(name)));
    });
}

void removeTftpHooks(TFTP &server)
{
    server.setStopCheck({});
    server.setOnReadSuccess({});
}

// BOOTP/DHCP requests, and other servers' replies heard on the link, as they come; served from
// the main loop and from the TFTP server's waits alike.
class DhcpSide
{
public:
    DhcpSide(const FeederSettings &settings, int socket, int watch, FeederFlags &flags)
        : _settings(settings), _socket(socket), _watch(watch), _flags(flags)
    {
    }
    void serveRequest()
    {
        dhcpServerRun(_socket, _settings.offeredIp, _settings.bootFile, _settings.serverIp,
                      _settings.serverName, _board);
        if (_board.known)
            _flags.boardAnswered = true;
    }
    void watchReplies()
    {
        const uint32_t other = otherDhcpServer(_watch, _settings.serverIp);
        if (other == 0 || _otherServers.contains(other))
            return;
        _otherServers.insert(other);
        const QByteArray address = QHostAddress(ntohl(other)).toString().toLatin1();
        log("[feederdhcp] another DHCP server answers on the link: " + QString::fromLatin1(address));
        _flags.addWarning(warningLine(P::warningOtherDhcpServer, address));
    }

private:
    const FeederSettings &_settings;
    int _socket;
    int _watch;
    FeederFlags &_flags;
    DhcpBoard _board;
    QSet<uint32_t> _otherServers;
};

void serve(TFTP &server, DhcpSide &dhcp, int dhcpSocket, int watchSocket, FeederFlags &flags)
{
    pollfd fds[] = {{server.socketDescriptor(), POLLIN, 0},
                    {dhcpSocket, POLLIN, 0},
                    {watchSocket, POLLIN, 0}};
    const nfds_t count = watchSocket >= 0 ? 3 : 2;
    while (!endRequested(flags)) {
        for (pollfd &fd : fds)
            fd.revents = 0;
        const int timeout = server.hasWaitingRequest() ? 0 : pollIntervalMs;
        if (::poll(fds, count, timeout) < 0)
            continue;
        // One datagram of each ready socket per round: none can starve the others.
        if (fds[1].revents != 0)
            dhcp.serveRequest();
        if (count > 2 && fds[2].revents != 0)
            dhcp.watchReplies();
        if (fds[0].revents != 0 || server.hasWaitingRequest())
            server.run(true);
    }
}

} // namespace

void installTerminationHandlers()
{
    struct sigaction action {
    };
    action.sa_handler = recordTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int doWork(const FeederSettings &settings, TFTP &server)
{
    FeederFlags flags;
    if (hasDefaultRoute(settings.interface)) {
        log("[netfeeder] " + settings.interface +
            " has a default route: it looks like a network, not a cable to the board");
        flags.addWarning(warningLine(P::warningDefaultRoute, settings.interface.toLocal8Bit()));
    }
    if (!setInterfaceSettings(settings.interface, settings.serverIp, settings.speed,
                              settings.duplex)) {
        log(QStringLiteral("setup interface failed!"));
        // Part of the set-up may have been applied before the failure.
        revertInterfaceSettings(settings.interface, settings.serverIp);
        return 2;
    }

    int dhcpSocket = -1;
    const int socketResult = setupDhcpSocket(settings.interface, dhcpSocket);
    if (socketResult != 0) {
        revertInterfaceSettings(settings.interface, settings.serverIp);
        return socketResult;
    }
    const int watchSocket = openDhcpReplyWatch(settings.interface);
    DhcpSide dhcp(settings, dhcpSocket, watchSocket, flags);
    server.addSideSocket(dhcpSocket, [&dhcp] { dhcp.serveRequest(); });
    if (watchSocket >= 0)
        server.addSideSocket(watchSocket, [&dhcp] { dhcp.watchReplies(); });

    installTftpHooks(server, flags);
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->start(new ControlChannel(server, settings.interface, settings.serverIp,
                                   settings.controlSocket, settings.invoker, flags));

    log(QStringLiteral("Main loop started!"));
    serve(server, dhcp, dhcpSocket, watchSocket, flags);

    server.stop();
    flags.quit = true;
    if (!pool->waitForDone(controlThreadJoinMs))
        qWarning() << "control channel thread did not end in time";
    removeTftpHooks(server);
    cleanSocket(dhcpSocket);
    cleanSocket(watchSocket);
    revertInterfaceSettings(settings.interface, settings.serverIp);
    if (terminationSignal != 0) {
        qWarning() << "ended by signal" << int(terminationSignal);
        return 128 + terminationSignal;
    }
    return flags.channelEnabled ? 0 : noControlChannelExitCode;
}
