// netfeeder as a program: its command line with defaults and fall-backs, the interface set-up and
// its reversal through pkexec, the exit codes of failed set-ups, and serving without a channel.

#include "netfeederrun.h"
#include "netnspair.h"
#include "shimdir.h"
#include "testenv.h"
#include "tftpprobe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>

using q5test::NetfeederRun;
using q5test::NetnsPair;
using q5test::TftpProbe;

namespace
{

// These are the commands netfeeder runs through pkexec when no speed or duplex is given, compared
// in this exact order. They name q5srv0, so the pair's server interface must carry that name.
const QStringList setUpCalls = {"ip link set q5srv0 down",
                                "ethtool -s q5srv0 speed 100 duplex full autoneg off",
                                "ip addr add 10.42.0.11/24 dev q5srv0", "ip link set q5srv0 up"};
// The revert commands are compared as a set, so their order is left free.
const QStringList revertCalls = {"ethtool -s q5srv0 autoneg on",
                                 "ip addr del 10.42.0.11/24 dev q5srv0"};

NetnsPair::Options boardWithAddress()
{
    NetnsPair::Options options;
    options.serverAddress.clear(); // netfeeder puts it there itself
    options.boardAddress = "10.42.0.12/24";
    return options;
}

} // namespace

class TstNetfeederCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void printsHelp();
    void fallsBackOnInvalidValues_data();
    void fallsBackOnInvalidValues();
    void servesFromProgramDirectory_data();
    void servesFromProgramDirectory();
    void configuresAndRevertsInterface();
    void restoresTheInterfaceOfAKilledServer_data();
    void restoresTheInterfaceOfAKilledServer();
    void endsWithSetupFailureCode_data();
    void endsWithSetupFailureCode();
    void endsWithoutMainProgram();

private:
    // Fetches a file from the board side and returns the size of each data block received. The
    // received bytes go to content only when a pointer is given.
    QList<int> fetchBlocks(const NetnsPair &pair, const QByteArray &name, quint16 port,
                           int blockSize, QByteArray *content = nullptr);

    // The log of the pkexec shim, with one line per command line, is read back by loggedCalls().
    q5test::ShimDir _shims;
    QTemporaryDir _root;
    QString _served;
};

void TstNetfeederCli::initTestCase()
{
    Q5_REQUIRE_ROOT();
    _shims.addPkexec();
    // Every program started from here on inherits this TMPDIR, so temporary files created through
    // it land under _root.
    qputenv("TMPDIR", _root.path().toLocal8Bit());
    QVERIFY(QDir(_root.path()).mkdir("served"));
    _served = QDir(_root.path()).filePath("served");
    QFile f(QDir(_served).filePath("tiboot3.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // At 3000 bytes the file is larger than every block size the tests use. With 512-byte blocks
    // it goes as five full blocks and a 440-byte block; with 1024 it goes as two full blocks and a
    // 952-byte block. So the first block always has the negotiated size.
    f.write(QByteArray(3000, 'b'));
    QFile later(QDir(_served).filePath("u-boot.img"));
    QVERIFY(later.open(QIODevice::WriteOnly));
    later.write(QByteArray(3000, 'u'));
}

void TstNetfeederCli::init()
{
    // Removing the shim log in each init means loggedCalls() returns only this test's commands.
    // The counts below, such as 6 (four set-up calls plus two revert calls), depend on that.
    QFile::remove(_shims.logPath());
}

QList<int> TstNetfeederCli::fetchBlocks(const NetnsPair &pair, const QByteArray &name, quint16 port,
                                        int blockSize, QByteArray *content)
{
    // The socket is opened inside the board namespace, so the request crosses the veth pair the
    // way a board's would.
    TftpProbe client(NetnsPair::socketIn(pair.boardNs(), SOCK_DGRAM));
    client.setServer("10.42.0.11", port);
    QList<int> blocks;
    q5test::TftpOptions options;
    // 512 is the TFTP default, so for it the request carries no option at all.
    if (blockSize != 512)
        options.append({"blksize", QByteArray::number(blockSize)});
    const QByteArray got = client.fetch(name, &blocks, options);
    if (content)
        *content = got;
    return blocks;
}

void TstNetfeederCli::printsHelp()
{
    const q5test::CommandResult r = q5test::run(NETFEEDER_PATH, {"--help"}, 10000);
    QCOMPARE(r.exitCode, 0);
    // simplified() folds the line breaks of wrapped help text into single spaces, so a description
    // split over two lines still matches.
    for (const char *text :
         {"Interface name (Ex: Ethernet)", "Interface speed (1/10/100/1000).",
          "Duplex type (half/full).", "Server ip (this pc) address (Ex: 10.42.0.1).",
          "Client ip (served pc) address (Ex: 10.42.0.2).", "Server name",
          "Bootfile name which will be pulled from tftp server (Ex: tiboot3.bin).",
          "TFTP block size", "TFTP port.", "Copy all source files into <directory>.",
          "Serve only <filename> and exit.", "--target-directory <directory>",
          "--single-run <filename>", "--si, --server-ip <server-ip>"})
        QVERIFY2(QString::fromUtf8(r.out).simplified().contains(text), text); // lines wrap
}

// Each row gives the arguments, a line the log must contain, and the port and block size the fetch
// must then use. Invalid values fall back to 69 and 512; for example, 70000 is above the largest
// UDP port, 65535.
void TstNetfeederCli::fallsBackOnInvalidValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("blockSize");
    QTest::newRow("port not a number")
        << QStringList{"--port", "abc"} << QByteArray("Port is not valid (abc) using default port")
        << 69 << 512;
    QTest::newRow("port out of range")
        << QStringList{"-p", "70000"} << QByteArray("Port is not valid (70000)") << 69 << 512;
    QTest::newRow("other port") << QStringList{"--port", "1069"} << QByteArray("port 1069") << 1069
                                << 512;
    QTest::newRow("block size not a number")
        << QStringList{"--blocksize", "big"}
        << QByteArray("Blocksize is not valid (big) using default blocksize") << 69 << 512;
    QTest::newRow("block size zero")
        << QStringList{"-b", "0"} << QByteArray("Blocksize is not valid (0)") << 69 << 512;
    QTest::newRow("other block size")
        << QStringList{"--blocksize", "1024"} << QByteArray("blocksize up to 1024") << 69 << 1024;
    // With -sr the defaults 69 and 512 must still be in effect.
    QTest::newRow("single run accepted")
        << QStringList{"-sr", "tiboot3.bin"} << QByteArray("Main loop started!") << 69 << 512;
}

void TstNetfeederCli::fallsBackOnInvalidValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, logLine);
    QFETCH(int, port);
    QFETCH(int, blockSize);
    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    // The -t option points netfeeder at the directory filled in initTestCase.
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(),
                        QStringList{"-i", pair.serverIf(), "-t", _served} + arguments);
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    QVERIFY2(feeder.log().contains(logLine), feeder.log().constData());
    // A file after the first stage, which always goes in 512-byte blocks.
    QByteArray content;
    // The cast to quint16 holds for every row, since the largest port used is 1069.
    const QList<int> blocks = fetchBlocks(pair, "u-boot.img", quint16(port), blockSize, &content);
    QCOMPARE(content, QByteArray(3000, 'u'));
    QCOMPARE(blocks.first(), blockSize);
}

void TstNetfeederCli::servesFromProgramDirectory_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no target directory") << QStringList();
    QTest::newRow("missing target directory") << QStringList{"--target-directory", "/nonexistent"};
}

void TstNetfeederCli::servesFromProgramDirectory()
{
    QFETCH(QStringList, arguments);
    // The copy gets its own tiboot3.bin, whose text differs from the 'b' fill in _served. The
    // fetched content therefore shows which directory was served.
    QTemporaryDir programDir;
    const QString program = programDir.filePath("netfeeder");
    QVERIFY(QFile::copy(NETFEEDER_PATH, program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    QFile boot(programDir.filePath("tiboot3.bin"));
    QVERIFY(boot.open(QIODevice::WriteOnly));
    boot.write("beside the program");
    boot.close();

    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(program, pair.serverNs(), QStringList{"-i", pair.serverIf()} + arguments);
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    // Only the second row has arguments. For it the fall-back message must name the copy's
    // directory, converted with encodeName to compare with the byte log.
    if (!arguments.isEmpty())
        QVERIFY(feeder.log().contains("Target directory not valid (/nonexistent) using default "
                                      "target directory " +
                                      QFile::encodeName(programDir.path())));
    QByteArray content;
    fetchBlocks(pair, "tiboot3.bin", 69, 512, &content);
    QCOMPARE(content, QByteArray("beside the program"));
}

void TstNetfeederCli::configuresAndRevertsInterface()
{
    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), {"-i", pair.serverIf(), "-t", _served});
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    // The whole set-up sequence is compared in order, and nothing else may have run yet.
    QCOMPARE(_shims.loggedCalls(), setUpCalls);
    const auto addressShown = [&pair]() {
        return pair.runInServer("ip", {"-4", "addr", "show", "dev", pair.serverIf()}).out;
    };
    QVERIFY(addressShown().contains("inet 10.42.0.11/24"));
    // The interface counts as up if either "state UP" in the address listing or the ",UP" flag in
    // the link listing shows it.
    QVERIFY(addressShown().contains("state UP") ||
            pair.runInServer("ip", {"link", "show", pair.serverIf()}).out.contains(",UP"));

    // SIGTERM, as when the session that started it ends: the interface is still restored.
    feeder.terminate();
    // 128 + SIGTERM (15) gives 143.
    QCOMPARE(feeder.exitCode(), 128 + SIGTERM);
    const QStringList calls = _shims.loggedCalls();
    // Six calls are four set-up calls followed by two revert calls. The revert calls, from index 4
    // on, are compared as a set.
    QCOMPARE(calls.size(), 6);
    QCOMPARE(QSet<QString>(calls.begin() + 4, calls.end()),
             QSet<QString>(revertCalls.begin(), revertCalls.end()));
    QVERIFY(!addressShown().contains("10.42.0.11"));
}

void TstNetfeederCli::restoresTheInterfaceOfAKilledServer_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("exitCode");
    // An empty interface is replaced by the server's interface and must end with 0. Both other
    // names must end with 10 and no tool run.
    QTest::newRow("the board's interface") << QString() << 0;
    QTest::newRow("no such interface") << QString("q5none0") << 10;
    // Would be read by ip and ethtool as an option.
    QTest::newRow("an option for a name") << QString("-all") << 10;
}

// What the program asks for when netfeeder was killed: the address off, auto-negotiation back
// on, and nothing else; no tool is run for an interface that does not exist.
void TstNetfeederCli::restoresTheInterfaceOfAKilledServer()
{
    QFETCH(QString, interface);
    QFETCH(int, exitCode);
    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    // The address is put on by hand, as a killed netfeeder would leave it, so the restore has
    // something to remove.
    QVERIFY(pair.runInServer("ip", {"addr", "add", "10.42.0.11/24", "dev", pair.serverIf()}).ok());
    if (interface.isEmpty())
        interface = pair.serverIf();
    NetfeederRun restore(NETFEEDER_PATH, pair.serverNs(),
                         {"--interface", interface, "--restore-interface"});
    QVERIFY(restore.waitForExit(60000));
    QCOMPARE(restore.exitCode(), exitCode);
    const QStringList calls = _shims.loggedCalls();
    const bool restored = exitCode == 0;
    QCOMPARE(QSet<QString>(calls.begin(), calls.end()),
             restored ? QSet<QString>(revertCalls.begin(), revertCalls.end()) : QSet<QString>());
    const QByteArray addresses =
        pair.runInServer("ip", {"-4", "addr", "show", "dev", pair.serverIf()}).out;
    // The address remains exactly when the restore did not happen.
    QCOMPARE(addresses.contains("10.42.0.11"), !restored);
}

void TstNetfeederCli::endsWithSetupFailureCode_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("logLine");
    // Each way of failing has its own exit code and log line: 2 for a crashed command, 8 for a
    // taken port 67, and 7 for a missing interface.
    QTest::newRow("address command crashes")
        << QString("crash") << 2 << QByteArray("setup interface failed!");
    QTest::newRow("port 67 taken")
        << QString("port67") << 8 << QByteArray("Socket bind to port failed!");
    QTest::newRow("no such interface")
        << QString("interface") << 7 << QByteArray("Socket bind to device failed!");
}

void TstNetfeederCli::endsWithSetupFailureCode()
{
    QFETCH(QString, failure);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, logLine);
    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    QString interface = pair.serverIf();
    int blocker = -1;
    q5test::ShimDir crashingShims;
    if (failure == "crash") {
        // The script appends each command line to the same log as _shims. It kills itself with
        // SIGSEGV when the command starts with "ip addr add", and runs any other command
        // unchanged.
        crashingShims.add("pkexec", "printf '%s\\n' \"$*\" >> '" + _shims.logPath().toLocal8Bit() +
                                        "'\ncase \"$*\" in 'ip addr add'*) kill -SEGV $$;; esac\n"
                                        "exec \"$@\"\n");
    } else if (failure == "port67") {
        // A socket inside the server namespace holds UDP port 67, the BOOTP/DHCP server port, on
        // every address. netfeeder's own bind to it then fails.
        blocker = NetnsPair::socketIn(pair.serverNs(), SOCK_DGRAM);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(67);
        QCOMPARE(bind(blocker, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else {
        // No interface of this name exists, so binding the socket to the device fails.
        interface = "q5nosuch0";
    }
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), {"-i", interface, "-t", _served});
    const bool ended = feeder.waitForExit(20000);
    // The blocking socket is closed before any check can end the test early.
    if (blocker >= 0)
        close(blocker);
    QVERIFY2(ended, feeder.log().constData());
    QCOMPARE(feeder.exitCode(), exitCode);
    QVERIFY2(feeder.log().contains(logLine), feeder.log().constData());
    // Whatever part of the set-up was done is undone.
    const QStringList calls = _shims.loggedCalls();
    // The crashed "ip addr add" is logged before the signal, so in every row six calls are logged.
    // The last one is one of the two revert commands.
    QCOMPARE(calls.size(), 6);
    QVERIFY(calls.last().startsWith("ip addr del") || calls.last().startsWith("ethtool -s"));
}

// Nobody could end a server running as root that has no channel to the main program: it ends by
// itself, with the interface restored.
void TstNetfeederCli::endsWithoutMainProgram()
{
    NetnsPair pair(boardWithAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    // Started with no channel to a main program.
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), {"-i", pair.serverIf(), "-t", _served},
                        NetfeederRun::Channel::None);
    QVERIFY2(feeder.waitForLog("IPC disabled"), feeder.log().constData());
    QVERIFY(feeder.log().contains("Connection to the main proc failed!"));
    QVERIFY2(feeder.waitForExit(5000), feeder.log().constData());
    // A server left without a channel ends by itself, with exit code 9.
    QCOMPARE(feeder.exitCode(), 9);
    const QStringList calls = _shims.loggedCalls();
    QCOMPARE(calls.size(), 6);
    QCOMPARE(QSet<QString>(calls.begin() + 4, calls.end()),
             QSet<QString>(revertCalls.begin(), revertCalls.end()));
    // "ip netns pids" lists the processes in the namespace. Empty output means netfeeder and
    // everything it started are gone.
    const q5test::CommandResult pids = q5test::run("ip", {"netns", "pids", pair.serverNs()});
    QCOMPARE(pids.out.trimmed(), QByteArray());
    QVERIFY(!pair.runInServer("ip", {"-4", "addr", "show", "dev", pair.serverIf()})
                 .out.contains("10.42.0.11"));
}

QTEST_GUILESS_MAIN(TstNetfeederCli)
#include "tst_netfeedercli.moc"
