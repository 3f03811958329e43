// netfeeder's control channel, spoken to by a local server of the test in the main program's
// place while a board's TFTP client fetches files over the veth pair; and netfeeder's end, also
// in the middle of a long transfer.

#include "netfeederrun.h"
#include "netnspair.h"
#include "shimdir.h"
#include "testenv.h"
#include "tftpprobe.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using q5test::NetfeederRun;
using q5test::NetnsPair;
using q5test::TftpProbe;

class TstNetfeederControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void acknowledgesThenAnswers_data();
    void acknowledgesThenAnswers();
    void changesLinkSpeed_data();
    void changesLinkSpeed();
    void reportsSentBootFile();
    void reportsTheBoardsBootRequest();
    void reportsProgressDuringTransfer();
    void notifiesNextSentFileOnly();
    void forgetsFileSentBeforeNotifyRequest();
    void reportsRefusedRequest();
    void switchesBlockSize();
    void overlongLineIsDropped();
    void quitEndsInOrder();
    void closedChannelEndsInOrder();
    void endsDuringTransfer_data();
    void endsDuringTransfer();

private:
    void send(const QByteArray &line);
    QByteArray readLine(int timeoutMs = 5000);
    QList<QByteArray> exchange(const QByteArray &command, int replies);
    bool tftpGet(const QString &name);
    bool tftpRefused(const QByteArray &name);
    void expectRevertedAtExit(int exitCode = 0);

    q5test::ShimDir _shims;
    QTemporaryDir _root;
    QTemporaryDir _socketDir;
    QString _served;
    std::unique_ptr<NetnsPair> _pair;
    std::unique_ptr<QLocalServer> _server;
    std::unique_ptr<NetfeederRun> _feeder;
    QLocalSocket *_channel = nullptr;
};

void TstNetfeederControl::initTestCase()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("tftp");
    _shims.addPkexec();
    qputenv("TMPDIR", _root.path().toLocal8Bit());
    QVERIFY(QDir(_root.path()).mkdir("served"));
    _served = QDir(_root.path()).filePath("served");
    const QList<QPair<QString, int>> files = {
        {"tiboot3.bin", 1024}, {"u-boot.img", 700}, {"uniflash", 10 * 1024}, {"big.bin", 1 << 20}};
    for (const auto &file : files) {
        QFile f(QDir(_served).filePath(file.first));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(file.second, 'x'));
    }
}

void TstNetfeederControl::init()
{
    QFile::remove(_shims.logPath());
    NetnsPair::Options addresses;
    addresses.boardAddress = "10.42.0.12/24";
    _pair = std::make_unique<NetnsPair>(addresses);
    QVERIFY2(_pair->isValid(), qPrintable(_pair->error()));
    _server = std::make_unique<QLocalServer>();
    const QString socketPath = _socketDir.filePath("control");
    QFile::remove(socketPath);
    QVERIFY(_server->listen(socketPath));
    _feeder = std::make_unique<NetfeederRun>(
        NETFEEDER_PATH, _pair->serverNs(),
        QStringList{"--interface", _pair->serverIf(), "--target-directory", _served,
                    "--control-socket", socketPath},
        NetfeederRun::Channel::None);
    QVERIFY2(_feeder->waitForServing(), _feeder->log().constData());
    QVERIFY(_server->waitForNewConnection(5000));
    _channel = _server->nextPendingConnection();
    QVERIFY(_channel);
}

void TstNetfeederControl::cleanup()
{
    _feeder.reset();
    _server.reset(); // owns the accepted connection
    _channel = nullptr;
    _pair.reset();
}

void TstNetfeederControl::send(const QByteArray &line)
{
    _channel->write(line + '\n');
    _channel->waitForBytesWritten(1000);
}

QByteArray TstNetfeederControl::readLine(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!_channel->canReadLine()) {
        if (deadline.hasExpired() || !_channel->waitForReadyRead(int(deadline.remainingTime())))
            return QByteArray();
    }
    const QByteArray line = _channel->readLine();
    return line.endsWith('\n') ? line.chopped(1) : line;
}

QList<QByteArray> TstNetfeederControl::exchange(const QByteArray &command, int replies)
{
    send(command);
    QList<QByteArray> lines;
    for (int i = 0; i < replies; ++i)
        lines << readLine(35000);
    return lines;
}

bool TstNetfeederControl::tftpGet(const QString &name)
{
    const QString out = QDir(_root.path()).filePath("got");
    QFile::remove(out);
    return _pair->runInBoard("tftp", {"-m", "binary", "10.42.0.11", "-c", "get", name, out}, 20000)
        .ok();
}

// tftp-hpa ends with 0 even after an error, so the refusal is read by the test's own client.
bool TstNetfeederControl::tftpRefused(const QByteArray &name)
{
    TftpProbe client(NetnsPair::socketIn(_pair->boardNs(), SOCK_DGRAM));
    client.setServer("10.42.0.11", 69);
    client.readRequest(name);
    const q5test::TftpPacket reply = client.receive();
    return reply.opcode == 5 && reply.number == 1 && reply.payload == "cannot open file";
}

void TstNetfeederControl::expectRevertedAtExit(int exitCode)
{
    QVERIFY2(_feeder->waitForExit(10000), _feeder->log().constData());
    QCOMPARE(_feeder->exitCode(), exitCode);
    const QStringList calls = _shims.loggedCalls();
    QVERIFY(calls.size() >= 6);
    const QStringList revert = calls.mid(calls.size() - 2);
    QVERIFY(revert.contains("ethtool -s q5srv0 autoneg on"));
    QVERIFY(revert.contains("ip addr del 10.42.0.11/24 dev q5srv0"));
    // Nothing of it is left in the process table, and the address is gone again.
    const q5test::CommandResult pids = q5test::run("ip", {"netns", "pids", _pair->serverNs()});
    QVERIFY(pids.ok());
    QCOMPARE(pids.out.trimmed(), QByteArray());
    const q5test::CommandResult shown =
        _pair->runInServer("ip", {"-4", "addr", "show", "dev", _pair->serverIf()});
    QVERIFY2(!shown.out.contains("10.42.0.11"), shown.out.constData());
}

void TstNetfeederControl::acknowledgesThenAnswers_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::newRow("progress") << QByteArray("getFileSendProgress")
                              << QList<QByteArray>{"ok", "0.000000"};
    QTest::newRow("white space around a command")
        << QByteArray("  getFileSendProgress\t") << QList<QByteArray>{"ok", "0.000000"};
    QTest::newRow("boot file not yet sent")
        << QByteArray("isSblUartReady") << QList<QByteArray>{"ok", "nok"};
    QTest::newRow("transfer ok") << QByteArray("isFileTransferOk") << QList<QByteArray>{"ok", "ok"};
    QTest::newRow("board not yet asked")
        << QByteArray("hasBoardAsked") << QList<QByteArray>{"ok", "nok"};
    QTest::newRow("block size") << QByteArray("tftpBlockSize1468") << QList<QByteArray>{"ok", "ok"};
    QTest::newRow("DHCP notice") << QByteArray("notifyDHCP") << QList<QByteArray>{"ok"};
    QTest::newRow("file notice") << QByteArray("notifyFileSend") << QList<QByteArray>{"ok"};
    QTest::newRow("unknown command") << QByteArray("format c:") << QList<QByteArray>{"ok"};
}

void TstNetfeederControl::acknowledgesThenAnswers()
{
    QFETCH(QByteArray, command);
    QFETCH(QList<QByteArray>, replies);
    QCOMPARE(exchange(command, int(replies.size())), replies);
    QCOMPARE(readLine(300), QByteArray()); // nothing more follows
    send("");                              // an empty line is not acknowledged
    QCOMPARE(readLine(300), QByteArray());
}

void TstNetfeederControl::changesLinkSpeed_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QStringList>("calls");
    // Every mode the interface supports is offered, so that a 100 Mbit/s partner still links;
    // veth reports none, so the common ones up to 1000 Mbit/s are.
    QTest::newRow("1000MB") << QByteArray("1000MB")
                            << QStringList{"ethtool q5srv0",
                                           "ethtool -s q5srv0 autoneg on advertise 0x03f"};
    QTest::newRow("100MB") << QByteArray("100MB")
                           << QStringList{"ip link set q5srv0 down",
                                          "ethtool -s q5srv0 speed 100 duplex full autoneg off",
                                          "ip addr add 10.42.0.11/24 dev q5srv0",
                                          "ip link set q5srv0 up"};
}

void TstNetfeederControl::changesLinkSpeed()
{
    QFETCH(QByteArray, command);
    QFETCH(QStringList, calls);
    QFile::remove(_shims.logPath());
    // veth has no speed setting: ethtool fails, which is no failure of the command.
    QCOMPARE(exchange(command, 2), (QList<QByteArray>{"ok", "ok"}));
    QCOMPARE(_shims.loggedCalls(), calls);
    QVERIFY(tftpGet("u-boot.img")); // still serving afterwards
}

// Told once the board's request was answered: a board that never asks is not in network-boot
// mode.
void TstNetfeederControl::reportsTheBoardsBootRequest()
{
    QCOMPARE(exchange("hasBoardAsked", 2), (QList<QByteArray>{"ok", "nok"}));
    const q5test::CommandResult r =
        _pair->runInBoard("busybox",
                          {"udhcpc", "-f", "-q", "-n", "-t", "3", "-T", "1", "-V",
                           "TI K3 Bootp Boot", "-i", _pair->boardIf(), "-s", "/bin/true"},
                          20000);
    QVERIFY2(r.ok(), r.out + r.err);
    QCOMPARE(exchange("hasBoardAsked", 2), (QList<QByteArray>{"ok", "ok"}));
}

void TstNetfeederControl::reportsSentBootFile()
{
    QVERIFY(tftpGet("tiboot3.bin"));
    QTest::qWait(200); // the client is done once its last acknowledgement is out
    // The boot file is no part of the image.
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "0.000000"}));
    QCOMPARE(exchange("isSblUartReady", 2), (QList<QByteArray>{"ok", "ok"}));
    QCOMPARE(exchange("isSblUartReady", 2), (QList<QByteArray>{"ok", "nok"}));
    QVERIFY(tftpGet("u-boot.img"));
    QCOMPARE(exchange("isSblUartReady", 2), (QList<QByteArray>{"ok", "nok"}));
}

// Progress is the share of the image's ten parts the board acknowledged; the end (1.000000) needs
// every part, each to its last block. A board fetching only the boot file and the last part
// (before, enough for 1.000000) is a tenth of the way.
void TstNetfeederControl::reportsProgressDuringTransfer()
{
    QVERIFY(tftpGet("tiboot3.bin"));
    QVERIFY(tftpGet("uniflash9"));
    QTest::qWait(200);
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "0.100000"}));
    QCOMPARE(exchange("isSblUartReady", 2), (QList<QByteArray>{"ok", "ok"}));

    // Part 0 (1024 bytes: two full blocks and an empty one) acknowledged but for its end.
    TftpProbe client(NetnsPair::socketIn(_pair->boardNs(), SOCK_DGRAM));
    QVERIFY(client.isValid());
    client.setServer("10.42.0.11", 69);
    client.readRequest("uniflash0");
    QCOMPARE(client.receive().number, quint16(1));
    client.ack(1);
    QCOMPARE(client.receive().number, quint16(2));
    client.ack(2);
    QCOMPARE(client.receive().number, quint16(3));
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "0.200000"}));
    QVERIFY(_feeder->waitForLog("No ack/wrong ack, retrying", 10000));

    for (int part = 1; part <= 8; ++part)
        QVERIFY(tftpGet(QStringLiteral("uniflash%1").arg(part)));
    QTest::qWait(200);
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "0.999999"}));
    QVERIFY(tftpGet("uniflash0"));
    QTest::qWait(200);
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "1.000000"}));
}

void TstNetfeederControl::notifiesNextSentFileOnly()
{
    QCOMPARE(exchange("notifyFileSend", 1), QList<QByteArray>{"ok"});
    QVERIFY(tftpGet("uniflash3"));
    QCOMPARE(readLine(5000), QByteArray("uniflash3"));
    QVERIFY(tftpGet("tiboot3.bin"));
    QCOMPARE(readLine(1500), QByteArray());
    QCOMPARE(exchange("getFileSendProgress", 2), (QList<QByteArray>{"ok", "0.100000"}));
}

void TstNetfeederControl::forgetsFileSentBeforeNotifyRequest()
{
    QVERIFY(tftpGet("tiboot3.bin"));
    QCOMPARE(exchange("notifyFileSend", 1), QList<QByteArray>{"ok"});
    QCOMPARE(readLine(1500), QByteArray());
}

// Only a file the board needs counts, by name: a refused probe for another file (a PXE client's,
// U-Boot's own boot files) is no failure of the job.
void TstNetfeederControl::reportsRefusedRequest()
{
    QVERIFY(tftpRefused("nothere"));
    QVERIFY(tftpRefused("pxelinux.0"));
    QCOMPARE(exchange("isFileTransferOk", 2), (QList<QByteArray>{"ok", "ok"}));
    QVERIFY(tftpRefused("uniflash10"));
    QCOMPARE(exchange("isFileTransferOk", 2), (QList<QByteArray>{"ok", "nok uniflash10"}));
    QCOMPARE(exchange("isFileTransferOk", 2), (QList<QByteArray>{"ok", "ok"}));
    QVERIFY(tftpRefused("uniflashX"));
    QCOMPARE(exchange("notifyFileSend", 1), QList<QByteArray>{"ok"}); // clears the failure
    QCOMPARE(exchange("isFileTransferOk", 2), (QList<QByteArray>{"ok", "ok"}));
}

// The larger size is offered to clients that ask for it; the others keep 512-byte blocks.
void TstNetfeederControl::switchesBlockSize()
{
    QCOMPARE(exchange("tftpBlockSize1468", 2), (QList<QByteArray>{"ok", "ok"}));
    QTest::qWait(300); // taken up before the next request
    TftpProbe client(NetnsPair::socketIn(_pair->boardNs(), SOCK_DGRAM));
    client.setServer("10.42.0.11", 69);
    QList<int> blocks;
    // The first stage goes as the boot ROM takes it.
    QCOMPARE(client.fetch("tiboot3.bin", &blocks, {{"blksize", "1468"}}).size(), 1024);
    QCOMPARE(client.lastOack(), (q5test::TftpOptions{{"blksize", "512"}}));
    QCOMPARE(blocks, (QList<int>{512, 512, 0}));
    blocks.clear();
    QCOMPARE(client.fetch("uniflash0", &blocks, {{"blksize", "8192"}}).size(), 1024);
    QCOMPARE(client.lastOack(), (q5test::TftpOptions{{"blksize", "1468"}}));
    QCOMPARE(blocks, QList<int>{1024});
    blocks.clear();
    QCOMPARE(client.fetch("tiboot3.bin", &blocks).size(), 1024);
    QCOMPARE(blocks, (QList<int>{512, 512, 0}));
}

// Whoever holds the other end cannot make the server (root) hold a line of any length: one far
// longer than a command is neither kept nor acknowledged, and the next command is served.
void TstNetfeederControl::overlongLineIsDropped()
{
    // Under the address sanitizer freed buffers stay in its quarantine and would count as held:
    // this server runs without it, so that its peak memory is what it keeps.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizerOptions + ":quarantine_size_mb=0");
    cleanup();
    init();
    qputenv("ASAN_OPTIONS", sanitizerOptions);
    if (QTest::currentTestFailed())
        return;

    const qint64 before = _feeder->peakMemoryKiB();
    QVERIFY(before > 0);
    const QByteArray chunk(1 << 20, 'x');
    for (int i = 0; i < 64; ++i) {
        _channel->write(chunk);
        while (_channel->bytesToWrite() > 0)
            QVERIFY(_channel->waitForBytesWritten(5000));
    }
    QCOMPARE(exchange("\ngetFileSendProgress", 2), (QList<QByteArray>{"ok", "0.000000"}));
    QCOMPARE(readLine(300), QByteArray());
    const qint64 growth = _feeder->peakMemoryKiB() - before;
    QVERIFY2(growth < 16 * 1024, qPrintable(QString::number(growth) + " KiB more"));
}

void TstNetfeederControl::quitEndsInOrder()
{
    QCOMPARE(exchange("quit", 1), QList<QByteArray>{"ok"});
    expectRevertedAtExit();
    QVERIFY(_feeder->log().contains("[ipc] quit"));
    QVERIFY(_feeder->log().contains("[feedertftp] Stopped"));
}

void TstNetfeederControl::closedChannelEndsInOrder()
{
    _channel->disconnectFromServer();
    expectRevertedAtExit();
    QVERIFY(_feeder->log().contains("[netfeeder] server closed exiting..."));
}

void TstNetfeederControl::endsDuringTransfer_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("quit") << QString("quit") << 0;
    QTest::newRow("closed channel") << QString("close") << 0;
    QTest::newRow("SIGTERM") << QString("SIGTERM") << 128 + SIGTERM;
    QTest::newRow("SIGINT") << QString("SIGINT") << 128 + SIGINT;
}

// A transfer to a slow board lasts minutes; the end of the job must not wait for it.
void TstNetfeederControl::endsDuringTransfer()
{
    QFETCH(QString, end);
    QFETCH(int, exitCode);
    Q5_REQUIRE_TOOL("tc");
    QVERIFY(_pair->limitServerRate("64kbit")); // 1 MiB takes more than two minutes
    const QString out = QDir(_root.path()).filePath("big.out");
    QFile::remove(out);
    std::unique_ptr<QProcess> client =
        _pair->startInBoard("curl", {"-sS", "-o", out, "tftp://10.42.0.11/big.bin"});
    QVERIFY(_feeder->waitForLog("sending file: big.bin"));
    QTest::qWait(1000);
    const qint64 received = QFileInfo(out).size();
    QVERIFY2(received > 0 && received < (1 << 19), qPrintable(QString::number(received)));

    if (end == "quit")
        QCOMPARE(exchange("quit", 1), QList<QByteArray>{"ok"});
    else if (end == "close")
        _channel->disconnectFromServer();
    else
        _feeder->sendSignal(end == "SIGTERM" ? SIGTERM : SIGINT);
    // Within a few seconds, not at the end of the transfer.
    QVERIFY2(_feeder->waitForExit(5000), _feeder->log().right(3000).constData());
    expectRevertedAtExit(exitCode);
    QVERIFY(_feeder->log().contains("[feedertftp] transfer cancelled"));
    // The board hears of it at once instead of waiting out its time limits.
    QVERIFY(client->waitForFinished(10000));
    QVERIFY(client->exitCode() != 0);
    QVERIFY(QFileInfo(out).size() < (1 << 20));
}

QTEST_GUILESS_MAIN(TstNetfeederControl)
#include "tst_netfeedercontrol.moc"
