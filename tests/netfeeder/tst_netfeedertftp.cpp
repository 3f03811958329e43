// netfeeder's TFTP service as real RFC 1350/2347-2349 clients in the board's namespace see it:
// files fetched byte-exact with and without negotiated block sizes, parts of the split image,
// refusals of names it must not serve, and nothing for strangers or hosts on other links.

#include "netfeederrun.h"
#include "netnspair.h"
#include "packetcapture.h"
#include "shimdir.h"
#include "testenv.h"
#include "tftpprobe.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using q5test::NetfeederRun;
using q5test::NetnsPair;
using q5test::TftpPacket;
using q5test::TftpProbe;

namespace
{

const QString server = QStringLiteral("10.42.0.11");

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(uint(size) + 17u);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.generate() & 0xff);
    return bytes;
}

// The client's command line to fetch `name` into `out`.
QStringList fetchCommand(const QString &client, const QString &name, const QString &out)
{
    if (client == "tftp-hpa")
        return {"tftp", "-m", "binary", server, "-c", "get", name, out};
    if (client == "curl")
        return {"curl", "-sS", "-o", out, "tftp://" + server + "/" + name};
    if (client == "curl-no-options")
        return {"curl", "-sS", "--tftp-no-options", "-o", out, "tftp://" + server + "/" + name};
    if (client.startsWith("curl-blksize-"))
        return {"curl",
                "-sS",
                "--tftp-blksize",
                client.section('-', 2),
                "-o",
                out,
                "tftp://" + server + "/" + name};
    if (client == "atftp")
        return {"atftp", "--get", "-r", name, "-l", out, server};
    if (client.startsWith("atftp-blksize-"))
        return {"atftp", "--option", "blksize " + client.section('-', 2), "--get", "-r", name, "-l",
                out,     server};
    if (client.startsWith("busybox-blksize-"))
        return {"busybox", "tftp", "-b",  client.section('-', 2), "-g", "-r", name,
                "-l",      out,    server};
    return {"busybox", "tftp", "-g", "-r", name, "-l", out, server};
}

} // namespace

class TstNetfeederTftp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clientFetchesFile_data();
    void clientFetchesFile();
    void clientFetchesImagePart_data();
    void clientFetchesImagePart();
    void clientIsRefused_data();
    void clientIsRefused();
    void clientNegotiatesBlockSize_data();
    void clientNegotiatesBlockSize();
    void optionsAsDecoded();
    void clientNegotiatesWindowSize();
    void strangerLeavesTransferAlone();
    void otherLinkGetsNothing();

private:
    void writeServed(const QString &name, const QByteArray &content);
    q5test::CommandResult fetch(const QString &client, const QString &name, const QString &out,
                                const NetnsPair *pair = nullptr);
    void expectSameAsServed(const QString &received, const QString &name);

    q5test::ShimDir _shims;
    QTemporaryDir _root;
    QString _served;
    QString _received;
    std::unique_ptr<NetnsPair> _pair;
    std::unique_ptr<NetfeederRun> _feeder;
    // A second server that allows blocks up to 1468 bytes to the clients that ask for them.
    std::unique_ptr<NetnsPair> _largePair;
    std::unique_ptr<NetfeederRun> _largeFeeder;
    QByteArray _image;
};

void TstNetfeederTftp::initTestCase()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("tftp");
    Q5_REQUIRE_TOOL("curl");
    Q5_REQUIRE_TOOL("atftp");
    Q5_REQUIRE_TOOL("busybox");
    _shims.addPkexec();
    qputenv("TMPDIR", _root.path().toLocal8Bit());
    QDir root(_root.path());
    QVERIFY(root.mkdir("served") && root.mkdir("received"));
    _served = root.filePath("served");
    _received = root.filePath("received");
    // Right next to the served directory, where "../secret" leads.
    QFile secret(root.filePath("secret"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("administrator's secret\n");
    secret.close();
    QVERIFY(QFile::link(secret.fileName(), QDir(_served).filePath("link-to-secret")));

    for (int size : {0, 1, 511, 512, 1024, 1468, 2936, 100000})
        writeServed(QString("file%1").arg(size), randomBytes(size));
    // Past 65535 blocks of 512 bytes the block number wraps.
    writeServed("wrap", randomBytes(65536 * 512 + 1000));
    _image = randomBytes(10 * 8192 + 5);
    writeServed("uniflash", _image);

    NetnsPair::Options addresses;
    addresses.boardAddress = "10.42.0.12/24"; // as the BOOTP reply gives it
    _pair = std::make_unique<NetnsPair>(addresses);
    QVERIFY2(_pair->isValid(), qPrintable(_pair->error()));
    _feeder = std::make_unique<NetfeederRun>(
        NETFEEDER_PATH, _pair->serverNs(),
        QStringList{"--interface", _pair->serverIf(), "--target-directory", _served});
    QVERIFY2(_feeder->waitForServing(), _feeder->log().constData());

    _largePair = std::make_unique<NetnsPair>(addresses);
    QVERIFY2(_largePair->isValid(), qPrintable(_largePair->error()));
    _largeFeeder = std::make_unique<NetfeederRun>(NETFEEDER_PATH, _largePair->serverNs(),
                                                  QStringList{"--interface", _largePair->serverIf(),
                                                              "--target-directory", _served,
                                                              "--blocksize", "1468"});
    QVERIFY2(_largeFeeder->waitForServing(), _largeFeeder->log().constData());
}

void TstNetfeederTftp::cleanupTestCase()
{
    _largeFeeder.reset();
    _largePair.reset();
    _feeder.reset();
    _pair.reset();
}

void TstNetfeederTftp::writeServed(const QString &name, const QByteArray &content)
{
    QFile file(QDir(_served).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

q5test::CommandResult TstNetfeederTftp::fetch(const QString &client, const QString &name,
                                              const QString &out, const NetnsPair *pair)
{
    QFile::remove(out);
    const QStringList command = fetchCommand(client, name, out);
    return (pair ? pair : _pair.get())->runInBoard(command.first(), command.mid(1), 20000);
}

void TstNetfeederTftp::expectSameAsServed(const QString &received, const QString &name)
{
    QFile got(received);
    QFile want(QDir(_served).filePath(name));
    QVERIFY(got.open(QIODevice::ReadOnly) && want.open(QIODevice::ReadOnly));
    QCOMPARE(got.size(), want.size());
    QVERIFY(got.readAll() == want.readAll());
}

void TstNetfeederTftp::clientFetchesFile_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("name");
    for (const char *client : {"tftp-hpa", "curl", "curl-no-options", "atftp", "busybox"}) {
        for (const char *name : {"file0", "file1", "file511", "file512", "file1024", "file100000"})
            QTest::addRow("%s %s", client, name) << QString(client) << QString(name);
    }
    QTest::newRow("tftp-hpa block number wrap") << QString("tftp-hpa") << QString("wrap");
}

void TstNetfeederTftp::clientFetchesFile()
{
    QFETCH(QString, client);
    QFETCH(QString, name);
    const QString out = QDir(_received).filePath(name);
    const q5test::CommandResult r = fetch(client, name, out);
    QVERIFY2(r.ok(), r.out + r.err + _feeder->log().right(8000));
    expectSameAsServed(out, name);
}

void TstNetfeederTftp::clientFetchesImagePart_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<int>("part");
    QTest::newRow("curl part 0") << QString("curl") << 0;
    QTest::newRow("tftp-hpa part 3") << QString("tftp-hpa") << 3;
    QTest::newRow("atftp part 9") << QString("atftp") << 9;
}

void TstNetfeederTftp::clientFetchesImagePart()
{
    QFETCH(QString, client);
    QFETCH(int, part);
    const QString name = QString("uniflash%1").arg(part);
    const QString out = QDir(_received).filePath(name);
    const q5test::CommandResult r = fetch(client, name, out);
    QVERIFY2(r.ok(), r.out + r.err);
    QFile got(out);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QVERIFY(got.readAll() == _image.mid(part * 8192, 8192));
}

void TstNetfeederTftp::clientIsRefused_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("clientMessage");
    QTest::newRow("unknown file") << QString("tftp-hpa") << QString("nothere")
                                  << QByteArray("Error code 1: cannot open file");
    QTest::newRow("parent directory") << QString("tftp-hpa") << QString("../secret")
                                      << QByteArray("Error code 1: cannot open file");
    QTest::newRow("shadow") << QString("tftp-hpa") << QString("../../../../../etc/shadow")
                            << QByteArray("Error code 1: cannot open file");
    QTest::newRow("absolute path")
        << QString("atftp") << QString("/etc/shadow") << QByteArray("cannot open file");
    QTest::newRow("link out of the directory")
        << QString("busybox") << QString("link-to-secret") << QByteArray("cannot open file");
    QTest::newRow("image part past the tenth") << QString("tftp-hpa") << QString("uniflash10")
                                               << QByteArray("Error code 1: cannot open file");
}

void TstNetfeederTftp::clientIsRefused()
{
    QFETCH(QString, client);
    QFETCH(QString, name);
    QFETCH(QByteArray, clientMessage);
    const QString out = QDir(_received).filePath("refused");
    const q5test::CommandResult r = fetch(client, name, out);
    QVERIFY2((r.out + r.err).contains(clientMessage), r.out + r.err);
    QFile got(out);
    QVERIFY(!got.open(QIODevice::ReadOnly) || got.readAll().isEmpty());
    QVERIFY(_feeder->waitForLog("failed to open file " + name.toLocal8Bit() + " for reading"));
}

// Blocks larger than 512 bytes go only to a client that asked for them and saw them confirmed in
// an OACK (RFC 2347/2348); everyone else gets the 512-byte blocks RFC 1350 promises.
void TstNetfeederTftp::clientNegotiatesBlockSize_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("name");
    for (const char *client :
         {"tftp-hpa", "curl", "curl-no-options", "curl-blksize-1468", "curl-blksize-1024",
          "curl-blksize-8192", "atftp", "atftp-blksize-1468", "busybox", "busybox-blksize-1468"}) {
        for (const char *name : {"file1468", "file2936", "file100000"})
            QTest::addRow("%s %s", client, name) << QString(client) << QString(name);
    }
}

void TstNetfeederTftp::clientNegotiatesBlockSize()
{
    QFETCH(QString, client);
    QFETCH(QString, name);
    const QString out = QDir(_received).filePath(name);
    const q5test::CommandResult r = fetch(client, name, out, _largePair.get());
    QVERIFY2(r.ok(), r.out + r.err + _largeFeeder->log().right(8000));
    expectSameAsServed(out, name);
}

// What curl asks for and what it gets, as tshark reads the exchange on the board's link.
void TstNetfeederTftp::optionsAsDecoded()
{
    Q5_REQUIRE_TOOL("tcpdump");
    Q5_REQUIRE_TOOL("tshark");
    const QString pcap = QDir(_root.path()).filePath("options.pcap");
    q5test::PacketCapture capture(_largePair->boardNs(), _largePair->boardIf(), pcap, 100000,
                                  "udp");
    QVERIFY(capture.waitForListening());
    const QString out = QDir(_received).filePath("file100000");
    const q5test::CommandResult r = fetch("curl-blksize-1024", "file100000", out, _largePair.get());
    QVERIFY2(r.ok(), r.out + r.err);
    expectSameAsServed(out, "file100000");

    // tcpdump writes each packet as it gets to it; stopping it early would lose the rest.
    const QStringList fields = {"tftp.opcode", "tftp.option.name", "tftp.option.value",
                                "tftp.block", "udp.length"};
    const QString lastBlock = QString::number(100000 / 1024 + 1);
    QList<q5test::PacketFields> packets;
    const QDeadlineTimer deadline(20000);
    for (;;) {
        packets = q5test::decodeCapture(pcap, fields);
        const bool complete = std::any_of(packets.cbegin(), packets.cend(), [&](const auto &p) {
            return p.value("tftp.opcode") == "4" && p.value("tftp.block") == lastBlock;
        });
        if (complete || deadline.hasExpired())
            break;
        QTest::qWait(200);
    }
    capture.stop();
    QVERIFY(packets.size() > 3);
    const q5test::PacketFields &request = packets[0];
    const q5test::PacketFields &oack = packets[1];
    QCOMPARE(request.value("tftp.opcode"), QString("1"));
    QVERIFY2(request.value("tftp.option.name").split(',').contains("blksize"),
             qPrintable(request.value("tftp.option.name")));
    QCOMPARE(oack.value("tftp.opcode"), QString("6"));
    QCOMPARE(oack.value("tftp.option.name"), QString("tsize,blksize"));
    QCOMPARE(oack.value("tftp.option.value"), QString("100000,1024"));
    // A loaded machine may drop a packet from the capture, never from the transfer (the file
    // arrived whole): every block seen is of the negotiated size, the last one shorter.
    int fullBlocks = 0;
    for (const q5test::PacketFields &packet : packets) {
        if (packet.value("tftp.opcode") != "3")
            continue;
        const int udpLength = packet.value("udp.length").toInt(); // 8 UDP + 4 TFTP header bytes
        QVERIFY2(udpLength == 1036 || packet.value("tftp.block") == lastBlock,
                 qPrintable(packet.value("tftp.block") + ": " + QString::number(udpLength)));
        fullBlocks += udpLength == 1036 ? 1 : 0;
    }
    QVERIFY(fullBlocks > 0);
}

// RFC 7440, as U-Boot asks for it (blksize 1468, windowsize 8): the default server gives every file
// after the first stage the largest block the link carries and the window asked for, so the
// client acknowledges one block in eight.
void TstNetfeederTftp::clientNegotiatesWindowSize()
{
    const QString out = QDir(_received).filePath("file100000");
    QFile::remove(out);
    const q5test::CommandResult r =
        _pair->runInBoard("atftp",
                          {"--trace", "--option", "blksize 1468", "--option", "windowsize 8",
                           "--get", "-r", "file100000", "-l", out, server},
                          20000);
    QVERIFY2(r.ok(), r.out + r.err);
    expectSameAsServed(out, "file100000");
    const QByteArray trace = r.out + r.err;
    QVERIFY2(trace.contains("received OACK <windowsize: 8, blksize: 1468"), trace.constData());
    const int acks = int(trace.count("sent ACK"));
    const int blocks = 100000 / 1468 + 1;
    QVERIFY2(acks <= blocks / 8 + 3, qPrintable(QString::number(acks) + "\n" + trace));
}

// RFC 1350 transfer identifiers: another port, even on the board's own address, is refused with
// ERROR 5 while the board's transfer goes on undisturbed; its own request waits for the end.
void TstNetfeederTftp::strangerLeavesTransferAlone()
{
    Q5_REQUIRE_TOOL("tc");
    // A slow link of its own keeps the board's transfer going for a few seconds.
    NetnsPair::Options addresses;
    addresses.boardAddress = "10.42.0.12/24";
    NetnsPair pair(addresses);
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    QVERIFY(pair.limitServerRate("256kbit"));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(),
                        {"--interface", pair.serverIf(), "--target-directory", _served});
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    const QString out = QDir(_received).filePath("file100000");
    QFile::remove(out);
    const QStringList command = fetchCommand("curl", "file100000", out);
    std::unique_ptr<QProcess> curl = pair.startInBoard(command.first(), command.mid(1));
    QVERIFY(feeder.waitForLog("sending file: file100000"));

    TftpProbe stranger(NetnsPair::socketIn(pair.boardNs(), SOCK_DGRAM));
    QVERIFY(stranger.isValid());
    stranger.setServer("10.42.0.11", 69);
    const QList<QByteArray> intrusions = {
        TftpProbe::number(4) + TftpProbe::number(2),     // an acknowledgement
        TftpProbe::number(3) + TftpProbe::number(9),     // data
        TftpProbe::number(4) + TftpProbe::number(65535), // an ACK for a later block
    };
    for (const QByteArray &intrusion : intrusions) {
        QVERIFY(stranger.sendRaw(intrusion));
        const TftpPacket answer = stranger.receive(3000);
        QCOMPARE(answer.opcode, quint16(5));
        QCOMPARE(answer.number, quint16(5));
        QCOMPARE(answer.payload, QByteArray("Unknown transfer ID"));
    }
    QVERIFY(stranger.readRequest("nothere"));
    const bool overlapped = curl->state() != QProcess::NotRunning;
    QVERIFY(curl->waitForFinished(60000));
    QCOMPARE(curl->exitCode(), 0);
    QVERIFY2(overlapped, "the transfer ended before the stranger's packets");
    expectSameAsServed(out, "file100000");
    // Not one block of the board's file; the stranger's own request is answered afterwards.
    const TftpPacket answer = stranger.receive(3000);
    QCOMPARE(answer.opcode, quint16(5));
    QCOMPARE(answer.number, quint16(1));
    QCOMPARE(answer.payload, QByteArray("cannot open file"));
}

// A host on another link of the server's machine reaches the server's address through it, yet
// gets nothing: the server answers only on the board's interface.
void TstNetfeederTftp::otherLinkGetsNothing()
{
    q5test::NetnsNeighbour neighbour(_pair->serverNs(), "10.43.0.1/24", "10.43.0.2/24",
                                     "10.42.0.0/24");
    QVERIFY2(neighbour.isValid(), qPrintable(neighbour.error()));
    const q5test::CommandResult ping = NetnsPair::runIn(
        neighbour.ns(), "busybox", {"ping", "-c", "1", "-W", "2", "10.42.0.11"}, 10000);
    QVERIFY2(ping.ok(), ping.out + ping.err); // the address itself is reachable

    const int before = _feeder->log().count("[feedertftp] Packet received");
    for (const char *address : {"10.42.0.11", "10.43.0.1"}) {
        TftpProbe client(NetnsPair::socketIn(neighbour.ns(), SOCK_DGRAM));
        QVERIFY(client.isValid());
        client.setServer(address, 69);
        QVERIFY(client.readRequest("file1024"));
        QVERIFY2(!client.receive(2000).received, address);
    }
    const QString out = QDir(_received).filePath("from-other-link");
    QFile::remove(out);
    const q5test::CommandResult r =
        NetnsPair::runIn(neighbour.ns(), "busybox",
                         {"tftp", "-g", "-r", "file1024", "-l", out, "10.42.0.11"}, 20000);
    QVERIFY(!r.ok());
    QVERIFY(!QFile::exists(out) || QFileInfo(out).size() == 0);
    QCOMPARE(_feeder->log().count("[feedertftp] Packet received"), before);
}

QTEST_GUILESS_MAIN(TstNetfeederTftp)
#include "tst_netfeedertftp.moc"
