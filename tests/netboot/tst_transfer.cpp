// The XMODEM sender against lrzsz's receiver and against scripted receivers over a pty pair.

#include "crc16-xmodem.h"
#include "ptypair.h"
#include "testenv.h"
#include "transfer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace
{

// XMODEM control bytes: SOH starts a 128-byte block, EOT ends the transmission, ACK and NAK answer
// a packet. NAK is also the start byte asking for checksums.
constexpr char SOH = 0x01;
constexpr char EOT = 0x04;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr int baudRate = 921600;
// Upper bound for a whole transfer, retries included.
constexpr int finishTimeoutMs = 20000;

QByteArray patternFile(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
    return data;
}

// What a receiver must end up with: the file, its last block filled with n bytes of value n,
// and a block of 0x80 bytes when the file fills its last block exactly and padding is on.
QByteArray expectedPayload(const QByteArray &file, bool pkcsPadding)
{
    // Example: 130 bytes leave 2 in the second block, so 126 bytes of value 126 (0x7e) fill it.
    // With 128 bytes nothing is missing.
    const int missing = (128 - file.size() % 128) % 128;
    if (missing > 0)
        return file + QByteArray(missing, static_cast<char>(missing));
    return pkcsPadding ? file + QByteArray(128, char(0x80)) : file;
}

// One packet as read from the line. raw keeps every byte read, so a resent packet can be compared
// byte for byte. The parsed fields keep their defaults when the packet is short or does not start
// with SOH.
struct Packet {
    bool endOfTransmission = false;
    unsigned char number = 0;
    unsigned char complement = 0;
    QByteArray data;
    QByteArray check;
    QByteArray raw;
};

// The receiving end of the line, driven step by step by a test.
class ScriptedReceiver
{
public:
    // Non-blocking, so reads only wait inside poll; O_NOCTTY keeps the pty from becoming the
    // test's controlling terminal.
    explicit ScriptedReceiver(const QString &path)
        : _fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~ScriptedReceiver()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    ScriptedReceiver(const ScriptedReceiver &) = delete;
    ScriptedReceiver &operator=(const ScriptedReceiver &) = delete;

    bool isOpen() const { return _fd >= 0; }

    void send(const QByteArray &bytes)
    {
        // A short write fails the current test, but QCOMPARE only returns from send; callers go
        // on.
        QCOMPARE(::write(_fd, bytes.constData(), bytes.size()), bytes.size());
    }
    void send(char byte) { send(QByteArray(1, byte)); }

    // Reads up to count bytes; returns early with what arrived when the time runs out.
    QByteArray read(int count, int timeoutMs)
    {
        QByteArray got;
        const QDeadlineTimer deadline(timeoutMs);
        while (got.size() < count) {
            pollfd p{_fd, POLLIN, 0};
            // poll gets the time left, so the whole read keeps one deadline. A timeout or an error
            // ends the loop with the bytes gathered so far.
            if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                break;
            char buffer[512];
            const ssize_t n =
                ::read(_fd, buffer, std::min<qsizetype>(sizeof buffer, count - got.size()));
            if (n > 0)
                got.append(buffer, static_cast<int>(n));
        }
        return got;
    }

    std::optional<Packet> readPacket(Transfer::CheckMode mode, int timeoutMs = 3000)
    {
        Packet packet;
        // The first byte decides alone. EOT is a packet by itself; anything else is followed by
        // the number, its complement, 128 data bytes and the check, which get one second to
        // arrive.
        packet.raw = read(1, timeoutMs);
        if (packet.raw.isEmpty())
            return std::nullopt;
        if (packet.raw[0] == EOT) {
            packet.endOfTransmission = true;
            return packet;
        }
        const int checkSize = mode == Transfer::CheckMode::Crc ? 2 : 1;
        packet.raw += read(2 + 128 + checkSize, 1000);
        // A packet that does not begin with SOH, or is short, is returned unparsed, with number 0
        // and empty data. isValidBlock then rejects it.
        if (packet.raw[0] != SOH || packet.raw.size() != 3 + 128 + checkSize)
            return packet;
        packet.number = static_cast<unsigned char>(packet.raw[1]);
        packet.complement = static_cast<unsigned char>(packet.raw[2]);
        packet.data = packet.raw.mid(3, 128);
        packet.check = packet.raw.mid(3 + 128);
        return packet;
    }

    // Sends the start byte, as receivers do, until the first packet begins to arrive.
    std::optional<Packet> startAndReadFirst(char startByte, Transfer::CheckMode mode)
    {
        // Ten tries of 500 ms each give the sender five seconds to answer a start byte.
        for (int attempt = 0; attempt < 10; ++attempt) {
            send(startByte);
            if (auto packet = readPacket(mode, 500))
                return packet;
        }
        return std::nullopt;
    }

    bool nothingMoreArrives(int waitMs) { return read(1, waitMs).isEmpty(); }

private:
    int _fd;
};

QByteArray expectedCheck(const QByteArray &data, Transfer::CheckMode mode)
{
    // Checksum mode uses the sum of the data bytes modulo 256, as one byte. CRC mode runs
    // crc_update from zero over the data and sends the result high byte first.
    if (mode == Transfer::CheckMode::Checksum) {
        unsigned sum = 0;
        for (char c : data)
            sum += static_cast<unsigned char>(c);
        return QByteArray(1, static_cast<char>(sum & 0xff));
    }
    const uint16_t crc = crc_update(0, data.constData(), static_cast<std::size_t>(data.size()));
    const char bytes[] = {static_cast<char>(crc >> 8), static_cast<char>(crc & 0xff)};
    return QByteArray(bytes, 2);
}

// Checks one received data packet against the block number it must carry.
bool isValidBlock(const Packet &packet, quint32 block, Transfer::CheckMode mode)
{
    // Block numbers run modulo 256, so block 256 carries 0 and block 301 carries 45. The
    // complement byte is 255 minus the number.
    const auto number = static_cast<unsigned char>(block % 256);
    return !packet.endOfTransmission && packet.data.size() == 128 && packet.number == number &&
           packet.complement == 255 - number && packet.check == expectedCheck(packet.data, mode);
}

// Acknowledges every data block from the first one on, checking each, and then the end of
// transmission; the block numbered refuseOnce is refused first and must come again unchanged.
void receiveAllBlocks(ScriptedReceiver &receiver, std::optional<Packet> packet,
                      Transfer::CheckMode mode, QByteArray *payload, quint32 refuseOnce = 0)
{
    // Blocks count from 1. The loop stops at EOT, or when no packet comes within three seconds, in
    // which case the check after the loop fails.
    for (quint32 block = 1; packet && !packet->endOfTransmission; ++block) {
        QVERIFY2(isValidBlock(*packet, block, mode), qPrintable(QString::number(block)));
        // After the NAK the sender must resend the same bytes. The data is appended only once,
        // after the resend has been checked.
        if (block == refuseOnce) {
            receiver.send(NAK);
            const std::optional<Packet> again = receiver.readPacket(mode);
            QVERIFY(again);
            QCOMPARE(again->raw, packet->raw);
        }
        *payload += packet->data;
        receiver.send(ACK);
        packet = receiver.readPacket(mode);
    }
    QVERIFY(packet && packet->endOfTransmission);
    receiver.send(ACK);
}

// The first argument of each transferFailed emission, in emission order.
QStringList failures(const QSignalSpy &spy)
{
    QStringList reasons;
    for (const QList<QVariant> &arguments : spy)
        reasons << arguments.at(0).toString();
    return reasons;
}

QList<float> progressValues(const QSignalSpy &spy)
{
    QList<float> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toFloat();
    return values;
}

} // namespace

// Signals of one transfer, read after its thread has ended.
struct TransferSpies {
    // The spies are connected before launch, so no emission is missed.
    explicit TransferSpies(Transfer &transfer)
        : progress(&transfer, &Transfer::updateProgress),
          completed(&transfer, &Transfer::transferCompleted),
          failed(&transfer, &Transfer::transferFailed)
    {
    }
    QSignalSpy progress;
    QSignalSpy completed;
    QSignalSpy failed;
};

// init gives every test function and row a fresh pty pair and directory. endA is the sender's port
// and endB the receiver's line.
class TestTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sendsFileToLrzsz_data();
    void sendsFileToLrzsz();
    void receiverGetsEveryBlock_data();
    void receiverGetsEveryBlock();
    void repeatedStartRequestsAreNotTakenAsReplies();
    void refusedEndOfTransmissionIsRepeated();
    void consoleOutputWithoutAStartIsShown_data();
    void consoleOutputWithoutAStartIsShown();
    void noStartByteTimesOut();
    void silentReceiverGivesStatusTimeout();
    void endlessRefusalIsBounded();
    void openFailuresAreReported_data();
    void openFailuresAreReported();
    void unknownPortIsReported();
    void cancelStopsAWaitingTransfer();

private:
    QString writeFile(const QByteArray &contents);
    std::unique_ptr<Transfer> makeTransfer(const QString &filePath, bool pkcsPadding = true);

    std::unique_ptr<q5test::PtyPair> _ptys;
    std::unique_ptr<QTemporaryDir> _dir;
};

void TestTransfer::init()
{
    Q5_REQUIRE_TOOL("socat");
    _ptys = std::make_unique<q5test::PtyPair>();
    QVERIFY(_ptys->isValid());
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
}

void TestTransfer::cleanup()
{
    _dir.reset();
    _ptys.reset();
}

QString TestTransfer::writeFile(const QByteArray &contents)
{
    const QString path = _dir->filePath(QStringLiteral("stage.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        return QString();
    return path;
}

std::unique_ptr<Transfer> TestTransfer::makeTransfer(const QString &filePath, bool pkcsPadding)
{
    auto transfer = std::make_unique<Transfer>(QString(), baudRate, filePath);
    transfer->setPkcsPadding(pkcsPadding);
    // A null result makes the caller's QVERIFY fail before anything is launched.
    if (!transfer->setSerialDeviceAndConfigure(_ptys->endA(), baudRate))
        return nullptr;
    return transfer;
}

void TestTransfer::sendsFileToLrzsz_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pkcsPadding");
    // 128 bytes fill the block exactly, so padding adds a block of 0x80. 0 bytes give one 0x80
    // block. 300*128+77 bytes take 301 blocks, so the block number wraps past 255.
    QTest::newRow("128 bytes: extra padding block") << 128 << true;
    QTest::newRow("130 bytes: last block filled with 0x7e") << 130 << true;
    QTest::newRow("empty file: one padding block") << 0 << true;
    QTest::newRow("1 byte") << 1 << true;
    QTest::newRow("301 blocks: block number wraps") << 300 * 128 + 77 << true;
    QTest::newRow("256 bytes without PKCS padding") << 256 << false;
}

void TestTransfer::sendsFileToLrzsz()
{
    Q5_REQUIRE_TOOL("rx");
    QFETCH(int, size);
    QFETCH(bool, pkcsPadding);
    const QByteArray contents = patternFile(size);
    const QString path = writeFile(contents);
    QVERIFY(!path.isEmpty());
    auto transfer = makeTransfer(path, pkcsPadding);
    QVERIFY(transfer);
    TransferSpies spies(*transfer);

    const QString receiveDir = _dir->filePath(QStringLiteral("received"));
    QVERIFY(QDir().mkpath(receiveDir));
    QProcess rx;
    // rx writes got.bin into its working directory; -c asks for CRC and -b for binary.
    rx.setWorkingDirectory(receiveDir);
    rx.setProcessChannelMode(QProcess::MergedChannels);
    // The sender is launched before rx starts, so it has to wait for the receiver's start byte.
    transfer->launch();
    // rx flushes its terminal when it ends, which on a pty can swallow its last ACK before socat
    // has read it; over pipes nothing is lost.
    rx.start(QStringLiteral("socat"),
             {QStringLiteral("FILE:") + _ptys->endB() + QStringLiteral(",raw,echo=0"),
              QStringLiteral("EXEC:rx -c -b got.bin,pipes")});
    QVERIFY(transfer->wait(finishTimeoutMs));
    QVERIFY2(rx.waitForFinished(finishTimeoutMs), rx.readAll().constData());
    QCOMPARE(rx.exitCode(), 0);

    QCOMPARE(failures(spies.failed).join(" | "), QString());
    QCOMPARE(spies.completed.count(), 1);
    // Progress starts at 0, ends at 1 and never goes back.
    const QList<float> progress = progressValues(spies.progress);
    QCOMPARE(progress.first(), 0.0f);
    QCOMPARE(progress.last(), 1.0f);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));

    QFile received(QDir(receiveDir).filePath(QStringLiteral("got.bin")));
    QVERIFY(received.open(QIODevice::ReadOnly));
    // rx keeps the padding, so the file received equals the padded payload.
    QCOMPARE(received.readAll(), expectedPayload(contents, pkcsPadding));
}

void TestTransfer::receiverGetsEveryBlock_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<char>("start");         // NAK asks for checksums, 'C' for CRCs
    QTest::addColumn<quint32>("refuseOnce"); // this block is refused once (0: none)
    QTest::addColumn<QByteArray>("console"); // on the line before the receiver's start

    // NAK as the start asks for checksums, 'C' for CRCs. 3*128-5 = 379 bytes give 3 blocks, the
    // last padded with 5 bytes of value 5. 8*128-40 = 984 bytes give 8 blocks.
    QTest::newRow("checksums, empty") << 0 << NAK << 0u << QByteArray();
    QTest::newRow("checksums, 128 bytes") << 128 << NAK << 0u << QByteArray();
    QTest::newRow("checksums, 130 bytes") << 130 << NAK << 0u << QByteArray();
    QTest::newRow("checksums, 3 blocks") << 3 * 128 - 5 << NAK << 0u << QByteArray();
    // A refused block is sent again unchanged.
    QTest::newRow("block 5 refused") << 8 * 128 - 40 << 'C' << 5u << QByteArray();
    // Whatever the line carries before the receiver's 'C' is not taken as its answer.
    QTest::newRow("loader banner")
        << 300 << 'C' << 0u << QByteArray("\r\nSBL ready\xe2\x80\xa6\r\n");
    // The explicit length 5 keeps the zero byte, which would otherwise end the literal.
    QTest::newRow("stale adapter bytes") << 300 << 'C' << 0u << QByteArray("\xfe\x00\xff A", 5);
    QTest::newRow("kernel messages")
        << 300 << 'C' << 0u
        << QByteArray("[   12.345678] usb 1-1: new high-speed USB device number 2\r\n");
}

void TestTransfer::receiverGetsEveryBlock()
{
    QFETCH(int, size);
    QFETCH(char, start);
    QFETCH(quint32, refuseOnce);
    QFETCH(QByteArray, console);
    const QByteArray contents = patternFile(size);
    auto transfer = makeTransfer(writeFile(contents));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    QVERIFY(receiver.isOpen());
    // The console bytes are on the line before launch, like output the board printed before its
    // receiver started.
    if (!console.isEmpty())
        receiver.send(console);
    transfer->launch();

    const Transfer::CheckMode mode =
        start == NAK ? Transfer::CheckMode::Checksum : Transfer::CheckMode::Crc;
    QByteArray payload;
    receiveAllBlocks(receiver, receiver.startAndReadFirst(start, mode), mode, &payload, refuseOnce);
    // A failed check inside receiveAllBlocks returned from it early; the test stops here instead
    // of waiting for the transfer.
    if (QTest::currentTestFailed())
        return;

    QVERIFY(transfer->wait(finishTimeoutMs));
    // Padding is on in every row, so the payload is the file plus its padding.
    QCOMPARE(payload, expectedPayload(contents, true));
    QCOMPARE(failures(spies.failed).join(" | "), QString());
    QCOMPARE(spies.completed.count(), 1);
}

void TestTransfer::repeatedStartRequestsAreNotTakenAsReplies()
{
    const QByteArray contents = patternFile(4 * 128);
    auto transfer = makeTransfer(writeFile(contents));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    // Four Cs wait on the line before launch. One starts the transfer; the rest must not be read
    // as answers to block 1, so the first packet is read without sending a start.
    receiver.send(QByteArray("CCCC"));
    transfer->launch();

    // A receiver that asked several times before the sender answered.
    const Transfer::CheckMode mode = Transfer::CheckMode::Crc;
    QByteArray payload;
    receiveAllBlocks(receiver, receiver.readPacket(mode, 3000), mode, &payload);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(transfer->wait(finishTimeoutMs));
    QCOMPARE(payload, expectedPayload(contents, true));
    QCOMPARE(spies.completed.count(), 1);
}

void TestTransfer::refusedEndOfTransmissionIsRepeated()
{
    auto transfer = makeTransfer(writeFile(patternFile(100)));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    transfer->launch();

    const Transfer::CheckMode mode = Transfer::CheckMode::Crc;
    const std::optional<Packet> block = receiver.startAndReadFirst('C', mode);
    QVERIFY(block && isValidBlock(*block, 1, mode));
    receiver.send(ACK);
    // The EOT is refused twice and then accepted. The sender must repeat EOT each time and stop
    // after the ACK.
    for (char reply : {NAK, NAK, ACK}) {
        const std::optional<Packet> end = receiver.readPacket(mode);
        QVERIFY(end);
        QCOMPARE(end->raw, QByteArray(1, EOT));
        receiver.send(reply);
    }

    QVERIFY(transfer->wait(finishTimeoutMs));
    QVERIFY(receiver.nothingMoreArrives(100));
    QCOMPARE(spies.completed.count(), 1);
    QCOMPARE(failures(spies.failed).join(" | "), QString());
}

void TestTransfer::consoleOutputWithoutAStartIsShown_data()
{
    QTest::addColumn<QByteArray>("console");
    QTest::addColumn<QString>("reason");
    // Carriage returns and line feeds at both ends are trimmed, < and > become \x3c and \x3e, and
    // ESC becomes \x1b.
    QTest::newRow("one byte") << QByteArray("A")
                              << QStringLiteral("Timeout: the board printed: \"A\"; is it in "
                                                "network-boot mode?");
    QTest::newRow("banner with control and mark-up characters")
        << QByteArray("\r\nU-Boot <2023.01>\x1b[0m\r\n")
        << QStringLiteral("Timeout: the board printed: \"U-Boot \\x3c2023.01\\x3e\\x1b[0m\"; "
                          "is it in network-boot mode?");
    // Only the last 200 bytes are kept.
    QTest::newRow("long output")
        << QByteArray(300, 'x') + QByteArray(200, 'y')
        << QStringLiteral("Timeout: the board printed: \"%1\"; is it in network-boot mode?")
               .arg(QString(200, QLatin1Char('y')));
}

void TestTransfer::consoleOutputWithoutAStartIsShown()
{
    QFETCH(QByteArray, console);
    QFETCH(QString, reason);
    auto transfer = makeTransfer(writeFile(patternFile(300)));
    QVERIFY(transfer);
    // A one-second start timeout; none of the bytes sent is a start byte, so the failure quotes
    // them.
    transfer->setStartTimeout(1000);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    receiver.send(console);
    transfer->launch();

    QVERIFY(transfer->wait(finishTimeoutMs));
    QVERIFY(receiver.nothingMoreArrives(100));
    QCOMPARE(failures(spies.failed), QStringList{reason});
    QCOMPARE(spies.completed.count(), 0);
    // Even on failure, progress ends at 1.
    QCOMPARE(progressValues(spies.progress).last(), 1.0f);
}

void TestTransfer::noStartByteTimesOut()
{
    auto transfer = makeTransfer(writeFile(patternFile(300)));
    QVERIFY(transfer);
    // With no start byte at all, the failure is a plain Timeout and the sender writes nothing.
    transfer->setStartTimeout(300);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    transfer->launch();

    QVERIFY(transfer->wait(finishTimeoutMs));
    QCOMPARE(failures(spies.failed), QStringList{QStringLiteral("Timeout")});
    QCOMPARE(spies.completed.count(), 0);
    QVERIFY(receiver.nothingMoreArrives(0));
}

void TestTransfer::silentReceiverGivesStatusTimeout()
{
    auto transfer = makeTransfer(writeFile(patternFile(3 * 128)));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    transfer->launch();
    // After block 1 the receiver stays silent; the sender waits for an answer and fails with
    // Status timeout.
    const std::optional<Packet> first = receiver.startAndReadFirst('C', Transfer::CheckMode::Crc);
    QVERIFY(first && isValidBlock(*first, 1, Transfer::CheckMode::Crc));

    QVERIFY(transfer->wait(finishTimeoutMs));
    QCOMPARE(failures(spies.failed), QStringList{QStringLiteral("Status timeout")});
    QCOMPARE(spies.completed.count(), 0);
    QCOMPARE(progressValues(spies.progress).last(), 1.0f);
    QVERIFY(receiver.nothingMoreArrives(0));
}

void TestTransfer::endlessRefusalIsBounded()
{
    auto transfer = makeTransfer(writeFile(patternFile(3 * 128)));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    ScriptedReceiver receiver(_ptys->endB());
    transfer->launch();

    const Transfer::CheckMode mode = Transfer::CheckMode::Crc;
    std::optional<Packet> packet = receiver.startAndReadFirst('C', mode);
    int sends = 0;
    // Every NAK draws block 1 again until the sender gives up. After that nothing comes within a
    // second, which ends the loop.
    while (packet) {
        QVERIFY(isValidBlock(*packet, 1, mode));
        ++sends;
        receiver.send(NAK);
        packet = receiver.readPacket(mode, 1000);
    }

    QVERIFY(transfer->wait(finishTimeoutMs));
    // The first send and ten resends make 11 refusals, and the count is named in the message.
    QCOMPARE(sends, 11);
    QCOMPARE(failures(spies.failed), QStringList{QStringLiteral("Block 1 was refused 11 times")});
    QCOMPARE(spies.completed.count(), 0);
}

void TestTransfer::openFailuresAreReported_data()
{
    QTest::addColumn<bool>("portUsable");
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("file missing") << true << false;
    QTest::newRow("port not a terminal") << false << true;
    QTest::newRow("both") << false << false;
}

void TestTransfer::openFailuresAreReported()
{
    QFETCH(bool, portUsable);
    QFETCH(bool, fileExists);
    // The missing file and the plain file used as a port give the three combinations. When both
    // fail, the port failure is reported before the file failure.
    const QString filePath =
        fileExists ? writeFile(patternFile(200)) : _dir->filePath(QStringLiteral("missing.bin"));
    const QString notATerminal = _dir->filePath(QStringLiteral("plain-file"));
    // A regular file can be opened as a device but is no terminal.
    QFile(notATerminal).open(QIODevice::WriteOnly);
    const QString portPath = portUsable ? _ptys->endA() : notATerminal;

    Transfer transfer(QString(), baudRate, filePath);
    // Configuring with a plain file still succeeds; the failure to open it is reported only once
    // the transfer runs.
    QVERIFY(transfer.setSerialDeviceAndConfigure(portPath, baudRate));
    TransferSpies spies(transfer);
    ScriptedReceiver receiver(_ptys->endB());
    receiver.send('C');
    transfer.launch();
    QVERIFY(transfer.wait(finishTimeoutMs));

    QStringList expected;
    if (!portUsable)
        expected << QStringLiteral("Unable to open port: ") + portPath;
    if (!fileExists)
        expected << QStringLiteral("Unable to open file: ") + filePath;
    QCOMPARE(failures(spies.failed), expected);
    QCOMPARE(spies.completed.count(), 0);
    // On an open failure, progress is exactly 0 and then 1.
    QCOMPARE(progressValues(spies.progress), (QList<float>{0.0f, 1.0f}));
    QVERIFY(receiver.nothingMoreArrives(100));
}

void TestTransfer::unknownPortIsReported()
{
    Transfer transfer(QString(), baudRate, writeFile(patternFile(10)));
    // Neither an unknown port name nor a missing device path is accepted. Launching anyway fails
    // with Cannot find serial port!
    QVERIFY(!transfer.setSerialPortAndConfigure(QStringLiteral("q5-no-such-port"), baudRate));
    QVERIFY(
        !transfer.setSerialDeviceAndConfigure(_dir->filePath(QStringLiteral("none")), baudRate));
    TransferSpies spies(transfer);
    transfer.launch();
    QVERIFY(transfer.wait(finishTimeoutMs));
    QCOMPARE(failures(spies.failed), QStringList{QStringLiteral("Cannot find serial port!")});
    QCOMPARE(spies.completed.count(), 0);
}

void TestTransfer::cancelStopsAWaitingTransfer()
{
    // No receiver ever starts. Cancelling after 200 ms must end the wait for the start byte within
    // two seconds.
    auto transfer = makeTransfer(writeFile(patternFile(300)));
    QVERIFY(transfer);
    TransferSpies spies(*transfer);
    transfer->launch();
    QTest::qWait(200);
    transfer->cancel();

    QVERIFY(transfer->wait(2000));
    QCOMPARE(failures(spies.failed), QStringList{QStringLiteral("Transfer cancelled")});
    QCOMPARE(spies.completed.count(), 0);
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
