// Streaming an image into a simulated board's "rawemmc" setting through DfuWrapper: block
// framing whatever the piece sizes, the stale-session restart, overrun and incomplete streams,
// status polling, the manifest wait, request time-outs, progress and cancellation.

#include "dfu.h"
#include "dfutestbed.h"
#include "dfuwrapper.h"
#include "simusb.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace simusb;

namespace
{

// Ids handed to every findDevice call in this file; the simulated boards are searched by them.
constexpr int VID = 0x0451;
constexpr int PID = 0x6165;
// Bytes in one MiB; the status lines count whole multiples of it, so 3 * MiB + 5 bytes shows as "3
// MB".
constexpr qint64 MiB = 1048576;

// Gives each offset a fixed byte. (i * 37) & 0xff alone repeats every 256 bytes, and so every
// 4096-byte block, which would let a repeated or swapped block compare equal. The i / 4099 term
// shifts the sequence every 4099 bytes: offsets 3 and 4099 both give 111 from the first term, but
// 4099 adds 1.
QByteArray pattern(qint64 size)
{
    QByteArray data(int(size), '\0');
    for (int i = 0; i < size; i++)
        data[i] = char((i * 37 + i / 4099) & 0xff);
    return data;
}

using dfutest::bytes;
using dfutest::messages;

} // namespace

// Each slot streams into a board attached fresh by openBoard and then checks the block log,
// received bytes and status lines of the simulated device.
class TestDfuStream : public QObject
{
    Q_OBJECT

private slots:
    // A new simulated bus per test, so a board attached in one test is never seen by the next.
    void init() { _bus.reset(new dfutest::SimBus); }
    // Runs after every test, including failed ones, so the checks below catch a leak from any of
    // them.
    void cleanup()
    {
        // The wrapper goes first, while its device and bus still exist, so it can release its
        // handle and claimed interface. The device pointer goes next, and the bus last.
        _dfu.reset();
        _dev.reset();
        // dfu_timeout is a global that beginStream raises. A test that leaves it raised fails here
        // rather than slowing later tests.
        QCOMPARE(dfu_timeout, DFU_DEFAULT_TIMEOUT_MS);
        _bus.reset();
        // Every context, handle, claimed interface and device reference taken during the test must
        // be released by now.
        QCOMPARE(simusb::openContexts(), 0);
        QCOMPARE(simusb::openHandles(), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QCOMPARE(simusb::deviceReferences(), 0);
    }

    void pieceSizesDoNotChangeTheBlocks_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("7 bytes") << 7;
        QTest::newRow("3 blocks") << 3 * 4096;
        // 0 stands for one call with the whole image, since step then becomes image.size().
        QTest::newRow("whole image") << 0;
    }
    void pieceSizesDoNotChangeTheBlocks()
    {
        QFETCH(int, piece);
        // 42194 bytes: ten full 4096-byte blocks and a 1234-byte tail, so the last block is short.
        const QByteArray image = pattern(10 * 4096 + 1234);
        openBoard(4096);
        QVERIFY(_dfu->beginStream(image.size()));
        // The last piece is clipped by qMin. With 7-byte pieces, 6027 calls take 42189 bytes and a
        // final call takes 5.
        const int step = piece ? piece : image.size();
        for (int at = 0; at < image.size(); at += step)
            QVERIFY2(_dfu->streamChunk(image.constData() + at, qMin(step, image.size() - at)),
                     qPrintable(_dfu->lastError()));
        QVERIFY2(_dfu->finishStream(), qPrintable(_dfu->lastError()));
        // Pairs of (block number, length). Whatever the piece size, the wrapper must gather bytes
        // into whole transfer-size blocks numbered from 0.
        std::vector<std::pair<uint16_t, uint16_t>> expected;
        for (uint16_t i = 0; i < 10; i++)
            expected.emplace_back(i, 4096);
        expected.emplace_back(10, 1234);
        QCOMPARE(_dev->dnloads(), expected);
        // The one zero-length download is the end marker sent by finishStream.
        QCOMPARE(_dev->zeroLengthDnloads(), 1);
        QCOMPARE(bytes(_dev->received("rawemmc")), image);
        QVERIFY(_dev->protocolErrors().empty());
    }

    // Streams a file through the wrapper into a real file on disk, so the bytes the board would
    // write can be checked by an outside tool.
    void streamsAFileIntoTheSink()
    {
        Q5_REQUIRE_TOOL("sha256sum");
        const QByteArray image = pattern(3 * MiB + 5);
        const QString source = writeFile(image);
        const QString sink = _dir.filePath(QStringLiteral("emmc.raw"));
        openBoard(4096);
        // Makes the simulated board write the rawemmc bytes it receives into this file.
        _dev->knobs.sinkPath = sink.toStdString();
        QSignalSpy status(_dfu.get(), &DfuWrapper::statusMessage);
        QVERIFY2(_dfu->downloadFileStreaming(source), qPrintable(_dfu->lastError()));
        const auto sum = q5test::run(QStringLiteral("sha256sum"), {sink});
        QVERIFY(sum.ok());
        // sha256sum prints 64 hex digits and then the file name, so only the digits are compared.
        QCOMPARE(sum.out.left(64),
                 QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
        const QStringList lines = messages(status);
        QCOMPARE(lines.first(),
                 QStringLiteral("Streaming 3 MB to device (this may take several minutes)..."));
        QVERIFY(lines.contains("Transferred 3 / 3 MB..."));
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"Waiting for device to complete writing...",
                              "Triggering eMMC boot partition write..."}));
        // bRequest 0 with wValue 1000 is a DFU DETACH with a 1000 ms time-out, sent after the end
        // marker.
        const Request last = _dev->requests().back();
        QCOMPARE(int(last.bRequest), 0); // DETACH lets U-Boot go on with its boot script
        QCOMPARE(int(last.wValue), 1000);
    }

    void fileStreamingFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "absent.img"
                                 << "Failed to open file: %1";
        QTest::newRow("empty") << "empty.img"
                               << "Image file is empty, cannot transfer";
    }
    void fileStreamingFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = _dir.filePath(name);
        // Only the empty row creates its file, with zero bytes; the temporary QFile is closed at
        // the end of the statement.
        if (name == "empty.img")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        openBoard(4096);
        QVERIFY(!_dfu->downloadFileStreaming(path));
        QCOMPARE(_dfu->lastError(), message.contains("%1") ? message.arg(path) : message);
        // Both failures come before any block is sent.
        QVERIFY(_dev->dnloads().empty());
    }

    void requestTimeOutIsRaisedWhileStreaming()
    {
        // 1024-byte blocks, so 4096 bytes make four DNLOAD requests sent while the stream is open.
        openBoard(1024);
        QVERIFY(_dfu->beginStream(4096));
        QVERIFY(_dfu->streamChunk(pattern(4096).constData(), 4096));
        // While a stream is open, the request time-out stays at 300000 ms.
        QCOMPARE(dfu_timeout, 300000u);
        QVERIFY(_dfu->finishStream());
        QCOMPARE(dfu_timeout, DFU_DEFAULT_TIMEOUT_MS);
        // bmRequestType bits 0x60 equal to 0x20 mean a class request, and bRequest 1 is DNLOAD.
        // This covers the zero-length end marker too, which goes out before finishStream lowers
        // the time-out again.
        for (const Request &r : _dev->requests())
            if ((r.bmRequestType & 0x60) == 0x20 && r.bRequest == 1)
                QCOMPARE(r.timeout, 300000u);
    }

    // Half a stream (2048 of 8192 bytes) left behind by cleanup must still lower the time-out and
    // release the interface.
    void abandonedStreamRestoresTheTimeOut()
    {
        openBoard(1024);
        QVERIFY(_dfu->beginStream(8192));
        QVERIFY(_dfu->streamChunk(pattern(2048).constData(), 2048));
        _dfu->cleanup();
        QCOMPARE(dfu_timeout, DFU_DEFAULT_TIMEOUT_MS);
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    void beginFailures_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("message");
        QTest::newRow("no device") << false << qint64(100) << "No DFU device";
        QTest::newRow("no size") << true << qint64(0) << "Image size is not known, cannot transfer";
        QTest::newRow("negative size")
            << true << qint64(-1) << "Image size is not known, cannot transfer";
    }
    void beginFailures()
    {
        QFETCH(bool, device);
        QFETCH(qint64, total);
        QFETCH(QString, message);
        if (device) {
            openBoard(4096);
        } else {
            // Initialized but never given a device by findDevice.
            _dfu.reset(new DfuWrapper);
            QVERIFY(_dfu->initialize());
        }
        // A size of 0 or -1 is refused before anything is claimed or sent.
        QVERIFY(!_dfu->beginStream(total));
        QCOMPARE(_dfu->lastError(), message);
    }

    // streamChunk and finishStream both refuse to run before beginStream.
    void notStarted()
    {
        openBoard(4096);
        QVERIFY(!_dfu->streamChunk("x", 1));
        QCOMPARE(_dfu->lastError(), QStringLiteral("Transfer has not been started"));
        QVERIFY(!_dfu->finishStream());
        QCOMPARE(_dfu->lastError(), QStringLiteral("Transfer has not been started"));
    }

    // 1000-byte blocks and a declared 10000 bytes; the first call stays 1 byte under the limit.
    void overrunIsRefusedBeforeSending()
    {
        openBoard(1000);
        QVERIFY(_dfu->beginStream(10000));
        const QByteArray image = pattern(10001);
        QVERIFY(_dfu->streamChunk(image.constData(), 9999));
        // The block count so far, so the refused call can be shown to send nothing, not even the
        // block its first byte would complete.
        const size_t sent = _dev->dnloads().size();
        // 9999 + 2 = 10001 bytes would pass the declared 10000, so the whole call is refused.
        QVERIFY(!_dfu->streamChunk(image.constData() + 9999, 2));
        QCOMPARE(_dfu->lastError(),
                 QStringLiteral("Transfer overran the declared image size of 10000 bytes"));
        QCOMPARE(_dev->dnloads().size(), sent);
    }

    // 5500 of 10000 bytes. finishStream must fail without the zero-length end marker, so the board
    // is never told a partial image is complete.
    void incompleteStreamFails()
    {
        openBoard(1000);
        QVERIFY(_dfu->beginStream(10000));
        QVERIFY(_dfu->streamChunk(pattern(5500).constData(), 5500));
        QVERIFY(!_dfu->finishStream());
        QCOMPARE(_dfu->lastError(),
                 QStringLiteral("Transfer incomplete: sent 5500 of 10000 bytes"));
        QCOMPARE(_dev->zeroLengthDnloads(), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    // The first block is answered with errADDRESS. The wrapper announces a stale session and sends
    // the stream again from block 0, once.
    void staleSessionIsRestartedOnce()
    {
        openBoard(1024);
        _dev->knobs.errorOnBlock[0] = errADDRESS;
        QSignalSpy status(_dfu.get(), &DfuWrapper::statusMessage);
        const QByteArray image = pattern(3000);
        QVERIFY(_dfu->beginStream(image.size()));
        QVERIFY(_dfu->streamChunk(image.constData(), image.size()));
        QVERIFY2(_dfu->finishStream(), qPrintable(_dfu->lastError()));
        QVERIFY(messages(status).contains(
            "Device had a stale DFU session, restarting transfer from the beginning..."));
        // 3000 bytes = 1024 + 1024 + 952. Block 0 appears twice: the refused send and the restart.
        const std::vector<std::pair<uint16_t, uint16_t>> expected{
            {0, 1024}, {0, 1024}, {1, 1024}, {2, 952}};
        QCOMPARE(_dev->dnloads(), expected);
        // The received bytes equal the image, so the refused first block is not kept twice.
        QCOMPARE(bytes(_dev->received("rawemmc")), image);
        QVERIFY(_dev->protocolErrors().empty());
    }

    // Both rows end in the same device error, whether the failing blocks are the first two or a
    // later one.
    void deviceErrors_data()
    {
        QTest::addColumn<QList<int>>("errorBlocks");
        QTest::addColumn<QString>("message");
        QTest::newRow("stale twice") << QList<int>{0, 1} << "DFU device error: state=10 status=14";
        QTest::newRow("later block") << QList<int>{2} << "DFU device error: state=10 status=14";
    }
    void deviceErrors()
    {
        QFETCH(QList<int>, errorBlocks);
        QFETCH(QString, message);
        openBoard(1024);
        for (int b : errorBlocks)
            _dev->knobs.errorOnBlock[b] = errUNKNOWN;
        QVERIFY(_dfu->beginStream(5000));
        // The error comes back from streamChunk itself, because blocks go out as they fill, before
        // finishStream.
        QVERIFY(!_dfu->streamChunk(pattern(5000).constData(), 5000));
        QCOMPARE(_dfu->lastError(), message);
    }

    void statusPolling_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("message");
        QTest::newRow("busy with poll time-out") << "busy" << QString();
        QTest::newRow("three failed reads") << "fail 3" << QString();
        QTest::newRow("four failed reads") << "fail 4"
                                           << "Status poll error: LIBUSB_ERROR_IO";
        // Waiting a whole request time-out (five minutes while streaming) again would not help.
        QTest::newRow("a read that timed out") << "timeout"
                                               << "Status poll error: LIBUSB_ERROR_TIMEOUT";
        QTest::newRow("device gone") << "vanish"
                                     << "Status poll error: LIBUSB_ERROR_NO_DEVICE";
        QTest::newRow("dnload fails") << "dnload"
                                      << "Download error: LIBUSB_ERROR_PIPE";
        QTest::newRow("stuck in dnbusy")
            << "stuck"
            << "Device stayed in state dfuDNBUSY for more than 1 seconds";
    }
    void statusPolling()
    {
        QFETCH(QString, knob);
        QFETCH(QString, message);
        openBoard(1024);
        Knobs &k = _dev->knobs;
        // The board answers busy for two polls, asking for 10 ms each, and then goes on.
        if (knob == "busy") {
            k.busyPolls = 2;
            k.pollTimeoutMs = 10;
        } else if (knob == "vanish") {
            k.vanishAfterBlocks = 1;
        } else if (knob == "dnload") {
            k.failDnloadAt = 1;
        } else if (knob == "stuck") {
            // The board never leaves dfuDNBUSY. With the busy limit at 1000 ms, the wrapper gives
            // up with the "more than 1 seconds" message.
            k.stuckState = dfuDNBUSY;
            k.pollTimeoutMs = 20;
            dfu_set_busy_limit(1000);
        }
        QVERIFY(_dfu->beginStream(2048));
        // Set only after beginStream, whose own status read while claiming would otherwise take
        // the failures. "fail 3" gives 3.
        if (knob.startsWith("fail"))
            k.failStatusReads = knob.back().digitValue();
        if (knob == "timeout") {
            k.failStatusReads = 1;
            k.failStatusError = LIBUSB_ERROR_TIMEOUT;
        }
        const bool ok = _dfu->streamChunk(pattern(2048).constData(), 2048);
        // Success exactly when the row expects no message; lastError must then be empty.
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(_dfu->lastError(), message);
        // 2048 bytes in 1024-byte blocks make two blocks.
        if (ok)
            QCOMPARE(_dev->dnloads().size(), size_t(2));
        if (knob == "timeout") { // the read that timed out was the last request
            // bRequest 3 is GETSTATUS. It being last shows the timed-out read was not retried.
            QCOMPARE(int(_dev->requests().back().bRequest), 3);
            QCOMPARE(_dev->requests().back().result, int(LIBUSB_ERROR_TIMEOUT));
        }
        QVERIFY(_dev->protocolErrors().empty());
    }

    void manifestPhase_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("resets");
        QTest::newRow("idle") << "idle" << QString() << 0;
        QTest::newRow("manifest then idle") << "polls" << QString() << 0;
        QTest::newRow("wait for reset") << "reset" << QString() << 1;
        QTest::newRow("gone on detach") << "detach" << QString() << 0;
        QTest::newRow("manifest error") << "error"
                                        << "DFU error in manifest phase: status=7" << 0;
        QTest::newRow("gone") << "vanish"
                              << "Device disconnected unexpectedly during manifest phase" << 0;
        QTest::newRow("closing packet fails") << "zlp"
                                              << "Download error: LIBUSB_ERROR_IO" << 0;
        QTest::newRow("stuck in manifest")
            << "stuck"
            << "Device stayed in state dfuMANIFEST for more than 1 seconds" << 0;
    }
    void manifestPhase()
    {
        QFETCH(QString, knob);
        QFETCH(QString, message);
        QFETCH(int, resets);
        openBoard(1024);
        Knobs &k = _dev->knobs;
        if (knob == "polls") {
            // Three polls report the manifest phase before the board is idle, with no poll wait
            // asked for.
            k.manifestPolls = 3;
            k.pollTimeoutMs = 0;
        } else if (knob == "reset") {
            // After the manifest, the board waits for a USB reset; the row expects the wrapper to
            // give exactly one.
            k.manifestEnd = ManifestEnd::WaitReset;
        } else if (knob == "error") {
            k.manifestError = errVERIFY;
        } else if (knob == "vanish") {
            // The board disappears when the zero-length end marker arrives, which the wrapper must
            // report as a failure.
            k.vanishOnZeroLength = true;
        } else if (knob == "detach") {
            // The board leaving on DETACH still counts as success.
            k.vanishOnDetach = true;
        } else if (knob == "zlp") {
            k.zeroLengthError = LIBUSB_ERROR_IO;
        } else if (knob == "stuck") {
            // The board never leaves dfuMANIFEST, so the 1000 ms busy limit ends the wait.
            k.stuckState = dfuMANIFEST;
            dfu_set_busy_limit(1000);
        }
        QVERIFY(_dfu->beginStream(1024));
        QVERIFY(_dfu->streamChunk(pattern(1024).constData(), 1024));
        QCOMPARE(_dfu->finishStream(), message.isEmpty());
        QCOMPARE(_dfu->lastError(), message);
        QCOMPARE(_dev->resets(), resets);
        // Request 0 is DETACH: sent exactly once after a good manifest and never after a failure.
        QCOMPARE(_dev->count(0), message.isEmpty() ? 1 : 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QVERIFY(_dev->protocolErrors().empty());
    }

    void progressIsRateLimited()
    {
        // 25 MiB + 100 bytes in 1 MiB pieces makes 26 calls, the last of them 100 bytes.
        const qint64 total = 25 * MiB + 100;
        openBoard(4096);
        QSignalSpy progress(_dfu.get(), &DfuWrapper::streamProgress);
        QSignalSpy status(_dfu.get(), &DfuWrapper::statusMessage);
        const QByteArray piece = pattern(MiB);
        QVERIFY(_dfu->beginStream(total));
        for (qint64 at = 0; at < total; at += piece.size())
            QVERIFY(_dfu->streamChunk(piece.constData(), qMin<qint64>(piece.size(), total - at)));
        QVERIFY(_dfu->finishStream());
        // One progress signal per whole MiB sent, at 1 through 25 MiB, and a final one at the
        // exact total. Every 1 MiB piece fills exactly 256 blocks of 4096 bytes.
        QCOMPARE(progress.size(), 26);
        for (int i = 0; i < 25; i++)
            QCOMPARE(progress.at(i).at(0).toLongLong() / MiB, qint64(i + 1));
        QCOMPARE(progress.last().at(0).toLongLong(), total);
        QCOMPARE(progress.last().at(1).toLongLong(), total);
        // Status lines only every 10 MB and at the end, unlike the per-MiB progress signals.
        const QStringList transferred = messages(status).filter("Transferred");
        QCOMPARE(transferred, (QStringList{"Transferred 10 / 25 MB...", "Transferred 20 / 25 MB...",
                                           "Transferred 25 / 25 MB..."}));
    }

    void transferSizes_data()
    {
        QTest::addColumn<int>("announced");
        QTest::addColumn<bool>("descriptor");
        QTest::addColumn<int>("block");
        // An announced size of 0, or no functional descriptor at all, gives 1024-byte blocks; 7
        // and 65535 are used as announced.
        QTest::newRow("zero") << 0 << true << 1024;
        QTest::newRow("no functional descriptor") << 4096 << false << 1024;
        QTest::newRow("small") << 7 << true << 7;
        QTest::newRow("large") << 65535 << true << 65535;
    }
    void transferSizes()
    {
        QFETCH(int, announced);
        QFETCH(bool, descriptor);
        QFETCH(int, block);
        DeviceSpec spec;
        spec.alts = {"rawemmc"};
        spec.transferSize = uint16_t(announced);
        if (!descriptor)
            spec.funcPlace = FuncPlace::Missing;
        _dev = attach(spec);
        _dfu.reset(new DfuWrapper);
        QVERIFY(_dfu->initialize());
        {
            // Keeps findDevice's console output out of the test log.
            dfutest::OutputCapture quiet;
            QVERIFY(_dfu->findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        }
        // Three full blocks and one byte, so there are four blocks and the last is 1 byte long.
        const QByteArray image = pattern(3 * block + 1);
        QVERIFY(_dfu->beginStream(image.size()));
        QVERIFY(_dfu->streamChunk(image.constData(), image.size()));
        QVERIFY(_dfu->finishStream());
        const auto blocks = _dev->dnloads();
        QCOMPARE(blocks.size(), size_t(4));
        QCOMPARE(int(blocks.front().second), block);
        QCOMPARE(int(blocks.back().second), 1);
        QCOMPARE(bytes(_dev->received("rawemmc")), image);
    }

    void cancelBeforeABlock()
    {
        openBoard(1024);
        QVERIFY(_dfu->beginStream(4096));
        QVERIFY(_dfu->streamChunk(pattern(1024).constData(), 1024));
        // A cancel between calls: the next streamChunk fails before sending, leaving the one block
        // already sent.
        _dfu->cancel();
        QVERIFY(!_dfu->streamChunk(pattern(1024).constData(), 1024));
        QCOMPARE(_dfu->lastError(), QStringLiteral("Transfer cancelled by user"));
        QCOMPARE(_dev->dnloads().size(), size_t(1));
    }

    void cancelWhileTheDeviceIsBusy()
    {
        openBoard(1024);
        // The board stays in dfuDNBUSY, so the first block's status wait ends only through the
        // cancel from the other thread.
        _dev->knobs.stuckState = dfuDNBUSY;
        _dev->knobs.pollTimeoutMs = 20;
        QVERIFY(_dfu->beginStream(1024));
        std::thread canceller([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            _dfu->cancel();
        });
        const bool ok = _dfu->streamChunk(pattern(1024).constData(), 1024);
        // Joined before the checks, so the thread never outlives _dfu.
        canceller.join();
        QVERIFY(!ok);
        QCOMPARE(_dfu->lastError(), QStringLiteral("Transfer cancelled by user"));
    }

    void claimAbortsAnUnfinishedDownload()
    {
        DeviceSpec spec;
        spec.alts = {"rawemmc"};
        // The board starts in dfuDNLOAD_IDLE, as if left mid-download.
        _dev = attach(spec, dfuDNLOAD_IDLE);
        _dfu.reset(new DfuWrapper);
        QVERIFY(_dfu->initialize());
        QVERIFY(_dfu->findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        QVERIFY(_dfu->beginStream(100));
        QVERIFY(_dfu->streamChunk(pattern(100).constData(), 100));
        QVERIFY(_dfu->finishStream());
        // Request 6 is ABORT: the claim sent one to reach idle before the stream began.
        QCOMPARE(_dev->count(6), 1);
        QVERIFY(_dev->protocolErrors().empty());
    }

private:
    // A board with "rawemmc" and "ums" settings and the given transfer size, with _dfu searching
    // it for "rawemmc" with one retry.
    void openBoard(int transferSize)
    {
        DeviceSpec spec;
        spec.alts = {"rawemmc", "ums"};
        spec.transferSize = uint16_t(transferSize);
        _dev = attach(spec);
        _dfu.reset(new DfuWrapper);
        QVERIFY(_dfu->initialize());
        QVERIFY(_dfu->findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
    }

    QString writeFile(const QByteArray &content)
    {
        const QString path = _dir.filePath(QStringLiteral("image.img"));
        QFile f(path);
        // qFatal ends the whole run, since a test cannot go on without its input file.
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<dfutest::SimBus> _bus;
    DevicePtr _dev;
    std::unique_ptr<DfuWrapper> _dfu;
    // Removed with its files when the test object is destroyed.
    QTemporaryDir _dir;
};

// Runs the slots with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDfuStream)
#include "tst_dfustream.moc"
