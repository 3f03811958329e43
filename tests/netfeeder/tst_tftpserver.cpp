// The TFTP server class on the loopback interface, driven by the tests' own step-by-step client:
// block layout, refusals, split mode, TI mode, acknowledgement handling, hooks and flags.

#include "testenv.h"
#include "tftpprobe.h"
#include "tftpserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <sys/stat.h>
#include <thread>

using q5test::TftpOptions;
using q5test::TftpPacket;
using q5test::TftpProbe;

namespace
{

QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed + i / 251) & 0xff);
    return bytes;
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return probe.localPort();
}

// Runs one run() of the server on a thread of its own while the test plays the client.
class ServeOnce
{
public:
    explicit ServeOnce(TFTP &server) : _thread([this, &server]() { _result = server.run(true); }) {}
    ~ServeOnce()
    {
        if (_thread.joinable())
            _thread.join();
    }
    int result()
    {
        _thread.join();
        return _result;
    }

private:
    std::atomic<int> _result{1};
    std::thread _thread;
};

} // namespace

class TstTftpServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sendsFileInBlocks_data();
    void sendsFileInBlocks();
    void reportsProgressOneBlockBehind();
    void refusesUnservableNames_data();
    void refusesUnservableNames();
    void servesInsideLinksAndSubdirectories_data();
    void servesInsideLinksAndSubdirectories();
    void refusesWriteRequest();
    void servesSplitPart_data();
    void servesSplitPart();
    void refusesInvalidSplitRequest_data();
    void refusesInvalidSplitRequest();
    void tiModeCountsWithheldLastAck_data();
    void tiModeCountsWithheldLastAck();
    void resendsBlockOnOutOfOrderAck();
    void answersGarbledAckWithError();
    void ignoresRepeatedRequest();
    void takesUpNewBlockSizeBeforeNextRequest();
    void negotiatesOptions_data();
    void negotiatesOptions();
    void resendsUnacknowledgedOack();
    void sendsWindowsOfBlocks();
    void firstStageGoesInSmallBlocksOneAtATime();
    void refusedOackEndsTransfer();
    void answersStrangerWithUnknownTransferId_data();
    void answersStrangerWithUnknownTransferId();
    void strangersRequestWaitsForTransferEnd();
    void clientErrorEndsTransfer();
    void stopCheckEndsTransfer();
    void servesOnlyItsInterface();
    void opensAsTheFilesOwner();
    void servesLargeImagesInWholeParts_data();
    void servesLargeImagesInWholeParts();
    void dropsDatagramsFromOthersThanTheClient();
    void endsStalledTransfer();
    void noRequestTimesOut();

private:
    void writeFile(const QString &name, const QByteArray &content);
    TftpPacket requestAndReceive(TftpProbe &client, quint16 opcode, const QByteArray &name);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<TFTP> _server;
    quint16 _port = 0;
    QList<float> _progressReports;
    QList<QByteArray> _sentFiles;
};

void TstTftpServer::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _port = freeUdpPort();
    _server = std::make_unique<TFTP>(_port, 512, _dir->path());
    _server->setCommandWaitTimeout(5000);
    _server->setTIMode(true);
    _progressReports.clear();
    _sentFiles.clear();
    _server->setProgressUpdateCallback([this](float p) { _progressReports << p; });
    _server->setOnReadSuccess([this](const QByteArray &name) { _sentFiles << name; });
    QCOMPARE(_server->start(), 0);
}

void TstTftpServer::cleanup()
{
    _server.reset();
    _dir.reset();
}

void TstTftpServer::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

TftpPacket TstTftpServer::requestAndReceive(TftpProbe &client, quint16 opcode,
                                            const QByteArray &name)
{
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.request(opcode, name);
    const TftpPacket reply = client.receive();
    serve.result();
    return reply;
}

void TstTftpServer::sendsFileInBlocks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("empty") << 0 << QList<int>{0};
    QTest::newRow("one short block") << 511 << QList<int>{511};
    QTest::newRow("one full block") << 512 << QList<int>{512, 0};
    QTest::newRow("1024 bytes") << 1024 << QList<int>{512, 512, 0};
    QTest::newRow("1500 bytes") << 1500 << QList<int>{512, 512, 476};
}

void TstTftpServer::sendsFileInBlocks()
{
    QFETCH(int, size);
    QFETCH(QList<int>, blocks);
    const QByteArray content = pattern(size);
    writeFile("tiboot3.bin", content);

    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    QList<int> received;
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch("tiboot3.bin", &received), content);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(received, blocks);
    QCOMPARE(_sentFiles, QList<QByteArray>{"tiboot3.bin"});
    QCOMPARE(_server->getLastFileName(), QByteArray("tiboot3.bin"));
    QCOMPARE(_server->getProgress(), 1.0f);
    QVERIFY(_server->isTiboot3BinSent());
    QVERIFY(!_server->isTiboot3BinSent());
    QCOMPARE(_server->takeFailedTransfer(), QByteArray());
}

void TstTftpServer::reportsProgressOneBlockBehind()
{
    writeFile("a.bin", pattern(1024));
    writeFile("b.bin", pattern(512));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    {
        ServeOnce serve(*_server);
        QCOMPARE(client.fetch("a.bin").size(), 1024);
        QCOMPARE(serve.result(), 0);
    }
    QCOMPARE(_progressReports, (QList<float>{0.0f, 0.5f, 1.0f}));
    {
        ServeOnce serve(*_server);
        QCOMPARE(client.fetch("b.bin").size(), 512);
        QCOMPARE(serve.result(), 0);
    }
    // The first report of a transfer carries the value the previous one ended with.
    QCOMPARE(_progressReports, (QList<float>{0.0f, 0.5f, 1.0f, 1.0f, 1.0f}));
    QCOMPARE(_sentFiles, (QList<QByteArray>{"a.bin", "b.bin"}));
    QVERIFY(!_server->isTiboot3BinSent());
}

void TstTftpServer::refusesUnservableNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("missing") << QByteArray("nothere.bin");
    QTest::newRow("parent") << QByteArray("../outside.bin");
    QTest::newRow("deep parent") << QByteArray("sub/../../outside.bin");
    QTest::newRow("absolute outside") << QByteArray("@OUTSIDE@");
    QTest::newRow("absolute system file") << QByteArray("/etc/passwd");
    QTest::newRow("link to outside") << QByteArray("escape.bin");
    QTest::newRow("link to outside dir") << QByteArray("escapedir/outside.bin");
    // No symbolic link at all, and no second name of a file elsewhere.
    QTest::newRow("link inside") << QByteArray("alias.bin");
    QTest::newRow("hard link to outside") << QByteArray("hard.bin");
    QTest::newRow("directory") << QByteArray("sub");
    QTest::newRow("fifo") << QByteArray("pipe");
    QTest::newRow("empty") << QByteArray("");
}

void TstTftpServer::refusesUnservableNames()
{
    QFETCH(QByteArray, name);
    QTemporaryDir outside;
    const QByteArray secret = "not to be served";
    QFile outsideFile(outside.filePath("outside.bin"));
    QVERIFY(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write(secret);
    outsideFile.close();
    // A copy right next to the served directory, where "../outside.bin" leads.
    QFile::remove(_dir->path() + "/../outside.bin");
    QVERIFY(QFile::copy(outsideFile.fileName(), _dir->path() + "/../outside.bin"));
    QVERIFY(QDir(_dir->path()).mkdir("sub"));
    QVERIFY(QFile::link(outsideFile.fileName(), _dir->filePath("escape.bin")));
    QVERIFY(QFile::link(outside.path(), _dir->filePath("escapedir")));
    writeFile("sub/inner.bin", "inside");
    QVERIFY(QFile::link("sub/inner.bin", _dir->filePath("alias.bin")));
    QCOMPARE(::link(QFile::encodeName(outsideFile.fileName()).constData(),
                    QFile::encodeName(_dir->filePath("hard.bin")).constData()),
             0);
    QCOMPARE(mkfifo(QFile::encodeName(_dir->filePath("pipe")).constData(), 0600), 0);
    name.replace("@OUTSIDE@", QFile::encodeName(outsideFile.fileName()));

    TftpProbe client;
    const TftpPacket reply = requestAndReceive(client, 1, name);
    QFile::remove(_dir->path() + "/../outside.bin");
    QCOMPARE(reply.opcode, quint16(5));
    QCOMPARE(reply.number, quint16(1));
    QCOMPARE(reply.payload, QByteArray("cannot open file"));
    // A name the board does not need (a probe of a PXE client, say) is no failed transfer.
    QCOMPARE(_server->takeFailedTransfer(), QByteArray());
    QVERIFY(_sentFiles.isEmpty());
}

void TstTftpServer::servesInsideLinksAndSubdirectories_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("subdirectory") << QByteArray("sub/inner.bin");
    QTest::newRow("dot segments inside") << QByteArray("./sub/../sub/inner.bin");
}

void TstTftpServer::servesInsideLinksAndSubdirectories()
{
    QFETCH(QByteArray, name);
    QVERIFY(QDir(_dir->path()).mkdir("sub"));
    const QByteArray content = pattern(700, 3);
    writeFile("sub/inner.bin", content);
    QVERIFY(QFile::link("sub/inner.bin", _dir->filePath("alias.bin")));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch(name), content);
    QCOMPARE(serve.result(), 0);
}

void TstTftpServer::refusesWriteRequest()
{
    TftpProbe client;
    const TftpPacket reply = requestAndReceive(client, 2, "upload.bin");
    QCOMPARE(reply.opcode, quint16(5));
    QCOMPARE(reply.number, quint16(2));
    QCOMPARE(reply.payload, QByteArray("cannot open file"));
    QVERIFY(!QFile::exists(_dir->filePath("upload.bin")));
}

void TstTftpServer::servesSplitPart_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("remainder");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("third") << 2 << 0;
    QTest::newRow("last") << 9 << 0;
    QTest::newRow("last, image with remainder") << 9 << 7;
}

void TstTftpServer::servesSplitPart()
{
    QFETCH(int, part);
    QFETCH(int, remainder);
    const int partSize = 5120;
    const QByteArray image = pattern(10 * partSize + remainder, 5); // the remainder is never sent
    const float progressAfter = float(double((part + 1) * partSize) / image.size());
    writeFile("uniflash", image);

    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    QList<int> blocks;
    ServeOnce serve(*_server);
    const QByteArray name = "uniflash" + QByteArray::number(part);
    QCOMPARE(client.fetch(name, &blocks), image.mid(part * partSize, partSize));
    QCOMPARE(serve.result(), 0);
    QCOMPARE(blocks, (QList<int>{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 0}));
    QCOMPARE(_server->getLastFileName(), name);
    QCOMPARE(_sentFiles, QList<QByteArray>{name});
    QVERIFY(qAbs(_server->getProgress() - progressAfter) < 1e-6f);
    QVERIFY(qAbs(_progressReports.last() - progressAfter) < 1e-6f);
    if (part == 9 && remainder == 0)
        QCOMPARE(_server->getProgress(), 1.0f); // the main program takes exactly 1 as the end
}

void TstTftpServer::refusesInvalidSplitRequest_data()
{
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("part not a multiple of 512") << 10 * 5121 << QByteArray("uniflash3");
    QTest::newRow("no part number") << 10 * 5120 << QByteArray("uniflash");
    QTest::newRow("text after uniflash") << 10 * 5120 << QByteArray("uniflashX");
    QTest::newRow("part past the tenth") << 10 * 5120 << QByteArray("uniflash10");
    QTest::newRow("no image") << -1 << QByteArray("uniflash1");
}

void TstTftpServer::refusesInvalidSplitRequest()
{
    QFETCH(int, imageSize);
    QFETCH(QByteArray, name);
    if (imageSize >= 0)
        writeFile("uniflash", pattern(imageSize));
    TftpProbe client;
    const TftpPacket reply = requestAndReceive(client, 1, name);
    QCOMPARE(reply.opcode, quint16(5));
    QCOMPARE(reply.number, quint16(1));
    QCOMPARE(reply.payload, QByteArray("cannot open file"));
    // A part of the image the board asked for and did not get is the job's failure, by name.
    QCOMPARE(_server->takeFailedTransfer(), name);
    QCOMPARE(_server->takeFailedTransfer(), QByteArray());
}

void TstTftpServer::tiModeCountsWithheldLastAck_data()
{
    QTest::addColumn<bool>("tiMode");
    QTest::newRow("TI mode") << true;
    QTest::newRow("plain mode") << false;
}

void TstTftpServer::tiModeCountsWithheldLastAck()
{
    QFETCH(bool, tiMode);
    _server->setTIMode(tiMode);
    writeFile("tiboot3.bin", pattern(700));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("tiboot3.bin");
    const TftpPacket first = client.receive();
    QCOMPARE(first.number, quint16(1));
    client.ack(1);
    int lastBlockCopies = 0;
    while (client.receive(3000).number == 2)
        ++lastBlockCopies;
    if (tiMode) {
        QCOMPARE(serve.result(), 0);
        QCOMPARE(lastBlockCopies, 1);
        QCOMPARE(_sentFiles, QList<QByteArray>{"tiboot3.bin"});
        QVERIFY(_server->isTiboot3BinSent());
    } else {
        QCOMPARE(serve.result(), -1);
        QCOMPARE(lastBlockCopies, 3);
        QVERIFY(_sentFiles.isEmpty());
        QVERIFY(!_server->isTiboot3BinSent());
    }
}

void TstTftpServer::resendsBlockOnOutOfOrderAck()
{
    const QByteArray content = pattern(1024);
    writeFile("f.bin", content);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    QCOMPARE(client.receive().number, quint16(1));
    client.ack(1);
    const TftpPacket second = client.receive();
    QCOMPARE(second.number, quint16(2));
    client.ack(1); // stale: block 2 is expected
    const TftpPacket resent = client.receive();
    QCOMPARE(resent.opcode, quint16(3));
    QCOMPARE(resent.number, quint16(2));
    QCOMPARE(resent.payload, second.payload);
    client.ack(2);
    const TftpPacket last = client.receive();
    QCOMPARE(last.number, quint16(3));
    QCOMPARE(last.payload.size(), 0);
    client.ack(3);
    QCOMPARE(serve.result(), 0);
}

void TstTftpServer::answersGarbledAckWithError()
{
    writeFile("f.bin", pattern(1024));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    QCOMPARE(client.receive().number, quint16(1));
    client.sendRaw(QByteArray("\x00\x04", 2)); // too short to be an acknowledgement
    const TftpPacket error = client.receive();
    QCOMPARE(error.opcode, quint16(5));
    QCOMPARE(error.number, quint16(0));
    QCOMPARE(error.payload, QByteArray("incorrect ack"));
    // The garbled packet counted as the acknowledgement: the transfer goes on.
    const TftpPacket next = client.receive();
    QCOMPARE(next.opcode, quint16(3));
    QCOMPARE(next.number, quint16(2));
    client.ack(2);
    QCOMPARE(client.receive().number, quint16(3));
    client.ack(3);
    QCOMPARE(serve.result(), 0);
}

void TstTftpServer::ignoresRepeatedRequest()
{
    const QByteArray content = pattern(1024);
    writeFile("f.bin", content);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    const TftpPacket first = client.receive();
    QCOMPARE(first.number, quint16(1));
    client.readRequest("f.bin"); // a client that gave up waiting too early
    client.ack(1);
    QByteArray received = first.payload;
    for (quint16 block = 2; block <= 3; ++block) {
        const TftpPacket packet = client.receive();
        QCOMPARE(packet.opcode, quint16(3));
        QCOMPARE(packet.number, block);
        received += packet.payload;
        client.ack(block);
    }
    QCOMPARE(serve.result(), 0);
    QCOMPARE(received, content);
    QVERIFY(!client.receive(300).received);
}

void TstTftpServer::takesUpNewBlockSizeBeforeNextRequest()
{
    const QByteArray content = pattern(3000);
    writeFile("f.bin", content);
    std::thread([this]() { _server->setTftpBlockSize(1468); }).join();
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    QList<int> blocks;
    {
        ServeOnce serve(*_server);
        QCOMPARE(client.fetch("f.bin", &blocks, {{"blksize", "1468"}}), content);
        QCOMPARE(serve.result(), 0);
    }
    QCOMPARE(blocks, (QList<int>{1468, 1468, 64}));
    // A client that asked for nothing gets the 512-byte blocks it expects.
    blocks.clear();
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch("f.bin", &blocks), content);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(blocks, (QList<int>{512, 512, 512, 512, 512, 440}));
}

void TstTftpServer::negotiatesOptions_data()
{
    QTest::addColumn<int>("serverBlockSize");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<TftpOptions>("asked");
    QTest::addColumn<TftpOptions>("confirmed"); // empty: no OACK, DATA straight away
    QTest::addColumn<QList<int>>("blocks");

    const QList<int> standard = {512, 512, 512, 512, 512, 440};
    QTest::newRow("no options") << 1468 << QByteArray("f.bin") << TftpOptions() << TftpOptions()
                                << standard;
    QTest::newRow("blksize as configured")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"blksize", "1468"}}
        << TftpOptions{{"blksize", "1468"}} << QList<int>{1468, 1468, 64};
    QTest::newRow("blksize above the configured size")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"blksize", "8192"}}
        << TftpOptions{{"blksize", "1468"}} << QList<int>{1468, 1468, 64};
    QTest::newRow("blksize 512 asked while larger ones are allowed")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"blksize", "512"}}
        << TftpOptions{{"blksize", "512"}} << standard;
    QTest::newRow("blksize smaller than 512")
        << 512 << QByteArray("f.bin") << TftpOptions{{"blksize", "1000"}, {"BLKSIZE", "8"}}
        << TftpOptions{{"blksize", "512"}} << standard;
    QTest::newRow("names in any case")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"BlkSize", "1024"}, {"TSIZE", "0"}}
        << TftpOptions{{"blksize", "1024"}, {"tsize", "3000"}} << QList<int>{1024, 1024, 952};
    QTest::newRow("curl's request")
        << 1468 << QByteArray("f.bin")
        << TftpOptions{{"tsize", "0"}, {"blksize", "512"}, {"timeout", "6"}}
        << TftpOptions{{"tsize", "3000"}, {"blksize", "512"}} << standard;
    QTest::newRow("tsize of an image part")
        << 512 << QByteArray("uniflash4") << TftpOptions{{"tsize", "0"}}
        << TftpOptions{{"tsize", "1024"}} << QList<int>{512, 512, 0};
    QTest::newRow("tsize of an empty file left out")
        << 1468 << QByteArray("empty.bin") << TftpOptions{{"tsize", "0"}, {"blksize", "1024"}}
        << TftpOptions{{"blksize", "1024"}} << QList<int>{0};
    QTest::newRow("unknown option only")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"timeout", "3"}, {"multicast", ""}}
        << TftpOptions() << standard;
    QTest::newRow("blksize out of range")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"blksize", "7"}, {"blksize", "65465"}}
        << TftpOptions() << standard;
    QTest::newRow("blksize not a number")
        << 1468 << QByteArray("f.bin") << TftpOptions{{"blksize", "big"}} << TftpOptions()
        << standard;
}

void TstTftpServer::negotiatesOptions()
{
    QFETCH(int, serverBlockSize);
    QFETCH(QByteArray, name);
    QFETCH(TftpOptions, asked);
    QFETCH(TftpOptions, confirmed);
    QFETCH(QList<int>, blocks);
    const QByteArray content = pattern(3000);
    writeFile("f.bin", content);
    const QByteArray image = pattern(10 * 1024, 9);
    writeFile("uniflash", image);
    writeFile("empty.bin", QByteArray());
    _server->setTftpBlockSize(serverBlockSize);

    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    QList<int> received;
    ServeOnce serve(*_server);
    const QByteArray expected = name == "f.bin"       ? content
                                : name == "empty.bin" ? QByteArray()
                                                      : image.mid(4 * 1024, 1024);
    QCOMPARE(client.fetch(name, &received, asked), expected);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(client.lastOack(), confirmed);
    QCOMPARE(received, blocks);
}

// RFC 7440: a window of blocks per acknowledgement; the next window starts after the block the
// client acknowledged, also when that is not the window's last (a block was lost).
void TstTftpServer::sendsWindowsOfBlocks()
{
    const QByteArray content = pattern(10 * 1024 + 100);
    writeFile("u-boot.img", content);
    _server->setTftpBlockSize(1468);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    QVERIFY(client.readRequest("u-boot.img", {{"blksize", "1024"}, {"windowsize", "4"}}));
    const TftpPacket oack = client.receive();
    QCOMPARE(oack.opcode, quint16(6));
    QCOMPARE(TftpProbe::optionsOf(oack.payload),
             (TftpOptions{{"blksize", "1024"}, {"windowsize", "4"}}));
    client.ack(0);

    const auto receiveBlocks = [&client](int count) {
        QList<quint16> numbers;
        for (int i = 0; i < count; ++i) {
            const TftpPacket packet = client.receive(3000);
            if (packet.opcode != 3)
                break;
            numbers << packet.number;
        }
        return numbers;
    };
    QCOMPARE(receiveBlocks(4), (QList<quint16>{1, 2, 3, 4}));
    client.ack(2); // 3 was lost: the window goes on from there
    QCOMPARE(receiveBlocks(4), (QList<quint16>{3, 4, 5, 6}));
    client.ack(6);
    QCOMPARE(receiveBlocks(4), (QList<quint16>{7, 8, 9, 10}));
    client.ack(10);
    const TftpPacket last = client.receive();
    QCOMPARE(last.number, quint16(11));
    QCOMPARE(last.payload, content.mid(10 * 1024));
    client.ack(11);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(_sentFiles, QList<QByteArray>{"u-boot.img"});
}

// The boot ROM's file goes as it always went, whatever a client asks for.
void TstTftpServer::firstStageGoesInSmallBlocksOneAtATime()
{
    writeFile("tiboot3.bin", pattern(3000));
    _server->setTftpBlockSize(1468);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    QList<int> received;
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch("tiboot3.bin", &received, {{"blksize", "1468"}, {"windowsize", "8"}}),
             pattern(3000));
    QCOMPARE(serve.result(), 0);
    QCOMPARE(client.lastOack(), (TftpOptions{{"blksize", "512"}}));
    QCOMPARE(received, (QList<int>{512, 512, 512, 512, 512, 440}));
}

void TstTftpServer::resendsUnacknowledgedOack()
{
    writeFile("f.bin", pattern(700));
    _server->setTftpBlockSize(1024);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin", {{"blksize", "1024"}});
    const TftpPacket oack = client.receive();
    QCOMPARE(oack.opcode, quint16(6));
    client.readRequest("f.bin", {{"blksize", "1024"}}); // repeated while the OACK was under way
    const TftpPacket again = client.receive();          // after the server's wait for block 0
    QCOMPARE(again.opcode, quint16(6));
    QCOMPARE(again.payload, oack.payload);
    client.ack(0);
    const TftpPacket data = client.receive();
    QCOMPARE(data.opcode, quint16(3));
    QCOMPARE(data.number, quint16(1));
    QCOMPARE(data.payload, pattern(700));
    client.ack(1);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(_sentFiles, QList<QByteArray>{"f.bin"});
}

void TstTftpServer::refusedOackEndsTransfer()
{
    writeFile("f.bin", pattern(700));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin", {{"blksize", "1024"}});
    QCOMPARE(client.receive().opcode, quint16(6));
    client.sendRaw(TftpProbe::number(5) + TftpProbe::number(8) + "option refused" + '\0');
    QCOMPARE(serve.result(), -1);
    QVERIFY(!client.receive(300).received);
    QVERIFY(_sentFiles.isEmpty());
}

void TstTftpServer::answersStrangerWithUnknownTransferId_data()
{
    QTest::addColumn<QByteArray>("strangerPacket");
    QTest::addColumn<bool>("refused"); // an error is never answered with another
    QTest::newRow("acknowledgement")
        << QByteArray(TftpProbe::number(4) + TftpProbe::number(1)) << true;
    QTest::newRow("error") << QByteArray(TftpProbe::number(5) + TftpProbe::number(0) + "stop" +
                                         '\0')
                           << false;
}

// RFC 1350 transfer identifiers: only the requesting address and port take part in a transfer.
void TstTftpServer::answersStrangerWithUnknownTransferId()
{
    QFETCH(QByteArray, strangerPacket);
    QFETCH(bool, refused);
    const QByteArray content = pattern(1500);
    writeFile("f.bin", content);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    TftpProbe stranger; // another port of the same host
    stranger.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    TftpPacket packet = client.receive();
    QCOMPARE(packet.number, quint16(1));
    QByteArray received = packet.payload;

    QVERIFY(stranger.sendRaw(strangerPacket));
    if (refused) {
        const TftpPacket refusal = stranger.receive();
        QCOMPARE(refusal.opcode, quint16(5));
        QCOMPARE(refusal.number, quint16(5));
        QCOMPARE(refusal.payload, QByteArray("Unknown transfer ID"));
    }

    // The transfer goes on with the client alone, block by block.
    for (quint16 block = 1; block <= 3; ++block) {
        client.ack(block);
        if (block == 3)
            break;
        packet = client.receive();
        QCOMPARE(packet.opcode, quint16(3));
        QCOMPARE(packet.number, quint16(block + 1));
        received += packet.payload;
    }
    QCOMPARE(serve.result(), 0);
    QCOMPARE(received, content);
    QVERIFY(!stranger.receive(300).received);
    QCOMPARE(_sentFiles, QList<QByteArray>{"f.bin"});
}

// A new client's request during a transfer is neither refused nor allowed to disturb it: it is
// served once the transfer has ended.
void TstTftpServer::strangersRequestWaitsForTransferEnd()
{
    const QByteArray content = pattern(1500);
    writeFile("f.bin", content);
    writeFile("g.bin", pattern(100, 4));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    TftpProbe newcomer;
    newcomer.setServer("127.0.0.1", _port);
    {
        ServeOnce serve(*_server);
        client.readRequest("f.bin");
        QCOMPARE(client.receive().number, quint16(1));
        newcomer.readRequest("g.bin");
        QVERIFY(!newcomer.receive(300).received);
        for (quint16 block = 1; block <= 3; ++block) {
            client.ack(block);
            if (block < 3)
                QCOMPARE(client.receive().number, quint16(block + 1));
        }
        QCOMPARE(serve.result(), 0);
    }
    ServeOnce serve(*_server);
    const TftpPacket first = newcomer.receive();
    QCOMPARE(first.opcode, quint16(3));
    QCOMPARE(first.number, quint16(1));
    QCOMPARE(first.payload, pattern(100, 4));
    newcomer.ack(1);
    QCOMPARE(serve.result(), 0);
    QCOMPARE(_sentFiles, (QList<QByteArray>{"f.bin", "g.bin"}));
}

void TstTftpServer::clientErrorEndsTransfer()
{
    writeFile("f.bin", pattern(5000));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    QCOMPARE(client.receive().number, quint16(1));
    client.sendRaw(TftpProbe::number(5) + TftpProbe::number(0) + "disk full" + '\0');
    QCOMPARE(serve.result(), -1);
    QVERIFY(!client.receive(300).received); // neither a resend nor an error in return
    QVERIFY(_sentFiles.isEmpty());
}

void TstTftpServer::stopCheckEndsTransfer()
{
    writeFile("f.bin", pattern(5000));
    std::atomic<bool> stop{false};
    _server->setStopCheck([&stop]() { return stop.load(); });
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    client.readRequest("f.bin");
    QCOMPARE(client.receive().number, quint16(1));
    client.ack(1);
    QCOMPARE(client.receive().number, quint16(2));
    stop = true; // while the server waits for the acknowledgement of block 2
    const TftpPacket notice = client.receive();
    QCOMPARE(notice.opcode, quint16(5));
    QCOMPARE(notice.payload, QByteArray("transfer cancelled"));
    QCOMPARE(serve.result(), -1);
    QVERIFY(_sentFiles.isEmpty());
}

void TstTftpServer::servesOnlyItsInterface()
{
    writeFile("f.bin", pattern(100));
    TFTP elsewhere(freeUdpPort(), 512, _dir->path());
    elsewhere.setInterface("q5nosuchif0");
    QCOMPARE(elsewhere.start(), -5);

    // On the loopback interface: served.
    const quint16 port = freeUdpPort();
    TFTP onLoopback(port, 512, _dir->path());
    onLoopback.setInterface("lo");
    onLoopback.setCommandWaitTimeout(5000);
    QCOMPARE(onLoopback.start(), 0);
    TftpProbe client;
    client.setServer("127.0.0.1", port);
    ServeOnce serve(onLoopback);
    QCOMPARE(client.fetch("f.bin"), pattern(100));
    QCOMPARE(serve.result(), 0);
}

void TstTftpServer::noRequestTimesOut()
{
    _server->setCommandWaitTimeout(100);
    QCOMPARE(_server->run(true), -12);
}

// The files belong to the user: opened with the user's identity, a file only root may read stays
// closed although the server runs as root.
void TstTftpServer::opensAsTheFilesOwner()
{
    Q5_REQUIRE_ROOT();
    writeFile("root.bin", "root's");
    QVERIFY(QFile::setPermissions(_dir->filePath("root.bin"), QFile::ReadOwner | QFile::WriteOwner));
    writeFile("user.bin", "user's");
    QCOMPARE(::chown(QFile::encodeName(_dir->filePath("user.bin")).constData(), 1001, 1001), 0);
    QVERIFY(QFile::setPermissions(_dir->filePath("user.bin"), QFile::ReadOwner | QFile::WriteOwner));
    // The served directory is the user's own.
    QCOMPARE(::chown(QFile::encodeName(_dir->path()).constData(), 1001, 1001), 0);
    _server->setFileOwner(1001, 1001);

    TftpProbe refused;
    const TftpPacket reply = requestAndReceive(refused, 1, "root.bin");
    QCOMPARE(reply.opcode, quint16(5));
    QCOMPARE(reply.payload, QByteArray("cannot open file"));
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch("user.bin"), QByteArray("user's"));
    QCOMPARE(serve.result(), 0);
}

void TstTftpServer::servesLargeImagesInWholeParts_data()
{
    QTest::addColumn<qint64>("imageSize");
    QTest::addColumn<qint64>("partSize"); // 0: refused
    constexpr qint64 GiB = qint64(1) << 30;
    const qint64 part39 = 39 * GiB / 10 / 512 * 512;
    QTest::newRow("39 GiB") << 10 * part39 << part39;
    QTest::newRow("largest the board takes")
        << 10 * (4 * GiB - 512) << 4 * GiB - 512;
    QTest::newRow("parts of 4 GiB") << 40 * GiB << qint64(0);
    // Once offered as tsize 1073741824 (a 32-bit part size), of which a fifth was served.
    QTest::newRow("50 GiB") << 50 * GiB << qint64(0);
}

// A sparse image: the part's size and offset are 64-bit; one the board cannot take is refused.
void TstTftpServer::servesLargeImagesInWholeParts()
{
    QFETCH(qint64, imageSize);
    QFETCH(qint64, partSize);
    QFile image(_dir->filePath("uniflash"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    QVERIFY(image.resize(imageSize));
    QVERIFY(image.seek(imageSize - 5));
    QCOMPARE(image.write("last!"), qint64(5));
    image.close();

    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    _server->setStopCheck([] { return false; });
    ServeOnce serve(*_server);
    QVERIFY(client.readRequest("uniflash9", {{"tsize", "0"}}));
    const TftpPacket reply = client.receive();
    if (partSize == 0) {
        QCOMPARE(reply.opcode, quint16(5));
        QCOMPARE(reply.payload, QByteArray("cannot open file"));
        QCOMPARE(_server->takeFailedTransfer(), QByteArray("uniflash9"));
        return;
    }
    QCOMPARE(reply.opcode, quint16(6));
    QCOMPARE(TftpProbe::optionsOf(reply.payload).value(0).second, QByteArray::number(partSize));
    client.sendRaw(TftpProbe::number(5) + TftpProbe::number(0) + "enough" + '\0');
    serve.result();
}

// Once the board's address is known, nobody else is answered, not even with an error.
void TstTftpServer::dropsDatagramsFromOthersThanTheClient()
{
    writeFile("f.bin", "for the board");
    _server->setClientAddress(QHostAddress("127.0.0.2"));
    TftpProbe stranger;
    stranger.setServer("127.0.0.1", _port);
    {
        ServeOnce serve(*_server);
        QVERIFY(stranger.readRequest("f.bin"));
        QVERIFY(!stranger.receive(500).received);
        serve.result();
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in board{};
    board.sin_family = AF_INET;
    board.sin_addr.s_addr = htonl(0x7f000002);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&board), sizeof board), 0);
    TftpProbe client(fd);
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    QCOMPARE(client.fetch("f.bin"), QByteArray("for the board"));
    QCOMPARE(serve.result(), 0);
}

// A client that acknowledges just often enough to keep every block alive cannot hold the
// server: a transfer that moves too little within the stall limit ends.
void TstTftpServer::endsStalledTransfer()
{
    writeFile("f.bin", pattern(20 * 512));
    _server->setStallLimit(300, 4096);
    TftpProbe client;
    client.setServer("127.0.0.1", _port);
    ServeOnce serve(*_server);
    QVERIFY(client.readRequest("f.bin"));
    TftpPacket packet;
    for (quint16 block = 1;; ++block) {
        packet = client.receive();
        if (packet.opcode != 3)
            break;
        QTest::qWait(150);
        client.ack(block);
    }
    QCOMPARE(packet.opcode, quint16(5));
    QCOMPARE(packet.payload, QByteArray("transfer too slow"));
    QCOMPARE(serve.result(), -1);
    QCOMPARE(_server->takeFailedTransfer(), QByteArray("f.bin"));
    QVERIFY(_sentFiles.isEmpty());
}

QTEST_GUILESS_MAIN(TstTftpServer)
#include "tst_tftpserver.moc"
