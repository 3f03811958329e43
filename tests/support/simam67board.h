#pragma once
// A simulated AM67 board cabled to the host by Ethernet and by a serial line (simam67board.py
// beside this file): the board runs in a network namespace of its own on a veth whose other end
// (the host's "Ethernet port") lies in a second private namespace; a socat pty pair is the serial
// cable. A pkexec stand-in first on PATH (it clears the environment as pkexec does) records each
// call and runs it as root inside the host namespace, so the network-boot server and the tools
// it runs reach only that veth. Everything (namespaces,
// processes, files) goes with the fixture.

#include "netnspair.h"
#include "pkexecstandin.h"
#include "ptypair.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace q5test
{

class SimAm67Board
{
public:
    struct Options {
        bool withholdLastAck = false;
        QString startByte; // answer the first serial stage with this byte instead of a receiver
        bool silentSerial = false; // never answer on the serial line
        bool stallBeforeImage = false;
        int stallAfterPart = -1; // stop asking after this part (-1: never)
        bool badPart = false;
        bool withholdFinalAck = false; // of the last block of the last part
        bool banner = false;           // a loader's banner on the console before each stage
        int serialRate = 0;            // bytes per second the board reads off the line (0: all)
        bool strayClient = false;      // PXE probes from the board and another host
        bool linuxRunning = false;     // no BOOTP, kernel messages on the console
    };

    SimAm67Board() : _net(hostSideWithoutAddress()), _pkexec(standInOptions(_net))
    {
        QDir(_dir.path()).mkpath(QStringLiteral("board"));
    }
    ~SimAm67Board() { stop(); }
    SimAm67Board(const SimAm67Board &) = delete;
    SimAm67Board &operator=(const SimAm67Board &) = delete;

    bool isValid() const
    {
        return _net.isValid() && _pty.isValid() && _dir.isValid() && _pkexec.isValid();
    }
    QString error() const { return _net.isValid() ? QStringLiteral("pty pair") : _net.error(); }

    // What the host side is given: the serial port's device path and the Ethernet interface.
    QString serialPort() const { return _pty.endA(); }
    QString ethernetPort() const { return _net.serverIf(); }
    const NetnsPair &network() const { return _net; }
    QStringList pkexecCalls() const { return _pkexec.loggedCalls(); }
    // Where the pkexec stand-in looks first for the programs it runs: a shim put there replaces
    // a tool for the network-boot server (ethtool, say).
    QString toolShimDirectory() const { return _pkexec.directory(); }

    QString emmcPath() const { return _dir.filePath(QStringLiteral("emmc.img")); }
    QString receivedFile(const QString &name) const
    {
        return _dir.filePath(QStringLiteral("board/") + name);
    }

    // Powers the board on: it starts asking for an address at once.
    bool start() { return start(Options()); }
    bool start(const Options &options)
    {
        QStringList args{QStringLiteral(Q5_SOURCE_DIR "/tests/support/simam67board.py"),
                         QStringLiteral("--interface"),
                         _net.boardIf(),
                         QStringLiteral("--pty"),
                         _pty.endB(),
                         QStringLiteral("--workdir"),
                         _dir.filePath(QStringLiteral("board")),
                         QStringLiteral("--emmc"),
                         emmcPath()};
        if (options.withholdLastAck)
            args << QStringLiteral("--withhold-last-ack");
        if (!options.startByte.isEmpty())
            args << QStringLiteral("--start-byte") << options.startByte;
        if (options.silentSerial)
            args << QStringLiteral("--silent-serial");
        if (options.stallBeforeImage)
            args << QStringLiteral("--stall-before-image");
        if (options.badPart)
            args << QStringLiteral("--bad-part");
        if (options.stallAfterPart >= 0)
            args << QStringLiteral("--stall-after-part") << QString::number(options.stallAfterPart);
        if (options.withholdFinalAck)
            args << QStringLiteral("--withhold-final-ack");
        if (options.banner)
            args << QStringLiteral("--banner");
        if (options.serialRate > 0)
            args << QStringLiteral("--serial-rate") << QString::number(options.serialRate);
        if (options.strayClient)
            args << QStringLiteral("--stray-client");
        if (options.linuxRunning)
            args << QStringLiteral("--linux-running");
        _board.setProcessChannelMode(QProcess::MergedChannels);
        _board.setStandardOutputFile(_dir.filePath(QStringLiteral("board.log")));
        _board.start(
            QStringLiteral("ip"),
            NetnsPair::execArguments(_net.boardNs(), QStringLiteral("/usr/bin/python3"), args));
        return _board.waitForStarted(10000);
    }

    QByteArray log() const
    {
        QFile f(_dir.filePath(QStringLiteral("board.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool waitForLog(const QByteArray &text, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!log().contains(text) && !deadline.hasExpired())
            QTest::qWait(50);
        return log().contains(text);
    }

    bool waitForExit(int timeoutMs)
    {
        return _board.state() == QProcess::NotRunning || _board.waitForFinished(timeoutMs);
    }
    int exitCode() const
    {
        return _board.exitStatus() == QProcess::NormalExit ? _board.exitCode() : -1;
    }

    void stop()
    {
        if (_board.state() == QProcess::NotRunning)
            return;
        _board.kill();
        _board.waitForFinished(5000);
    }

    // Processes still running in the host namespace (a server left behind would be one).
    QStringList hostSideProcesses() const
    {
        const CommandResult r =
            run(QStringLiteral("ip"),
                {QStringLiteral("netns"), QStringLiteral("pids"), _net.serverNs()});
        return QString::fromLatin1(r.out).split('\n', Qt::SkipEmptyParts);
    }

    // The IPv4 addresses on the host's interface, as `ip` prints them.
    QByteArray hostAddresses() const
    {
        return _net
            .runInServer(QStringLiteral("ip"),
                         {QStringLiteral("-4"), QStringLiteral("-o"), QStringLiteral("addr"),
                          QStringLiteral("show"), QStringLiteral("dev"), _net.serverIf()})
            .out;
    }

private:
    static PkexecStandIn::Options standInOptions(const NetnsPair &net)
    {
        PkexecStandIn::Options o;
        o.netns = net.serverNs();
        return o;
    }

    static NetnsPair::Options hostSideWithoutAddress()
    {
        NetnsPair::Options o;
        o.serverAddress.clear();
        return o;
    }

    NetnsPair _net;
    PtyPair _pty;
    PkexecStandIn _pkexec;
    QTemporaryDir _dir;
    QProcess _board;
};

} // namespace q5test
