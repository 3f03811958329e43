// DfuWrapper against a simulated AM62x board as real boards behave: a boot stage that fails
// part-way, stalls at every stage and block, a loader that takes tispl.bin before u-boot.img, a
// boot ROM that refuses a tiboot3.bin made for another security type, a U-Boot that stops
// answering, and what is on the board's port after the image (U-Boot booting on or resetting to
// its boot ROM).

#include "dfu.h"
#include "dfutestbed.h"
#include "dfuwrapper.h"
#include "logcapture.h"
#include "simusb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace simusb;

namespace
{

constexpr int VID = 0x0451;
constexpr int PID = 0x6165;
constexpr int BLOCK = 512;
constexpr int TEN_BLOCKS = 9 * BLOCK + 100; // the last one short

QByteArray pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; i++)
        data[i] = char((i * 53 + seed * 7 + i / 509) & 0xff);
    return data;
}

const char *const STAGES[] = {"bootloader", "tispl.bin", "u-boot.img"};

using End = DfuTransferResult::End;

} // namespace

Q_DECLARE_METATYPE(DfuTransferResult::End)

class TestDfuBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        _emmc = _dir.filePath(QStringLiteral("emmc.img"));
        QFile f(_emmc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(1048576));
        dfu_set_console(false);
    }
    void init()
    {
        _bus.reset(new dfutest::SimBus);
        q5test::takeLog();
        qInstallMessageHandler(q5test::captureMessage);
    }
    void cleanup()
    {
        qInstallMessageHandler(nullptr);
        _bus.reset();
        QCOMPARE(simusb::openContexts(), 0);
        QCOMPARE(simusb::openHandles(), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QCOMPARE(simusb::deviceReferences(), 0);
    }

    // A boot stage counts as sent only once the board took every block and the end request. A
    // board that left, refused or timed out before that failed the attempt, and the board is
    // left in dfuIDLE for the next one.
    void stageFailingPartWay_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("clears");
        QTest::addColumn<int>("aborts");
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("usbError");
        QTest::addColumn<int>("reportedStatus");
        QTest::newRow("gone after block 1 of 10")
            << "gone after 1"
            << "Download failed: LIBUSB_ERROR_NO_DEVICE (bootloader at block 1 of 10)" << 0 << 0
            << End::Failed << int(LIBUSB_ERROR_NO_DEVICE) << -1;
        QTest::newRow("errWRITE on block 1")
            << "errWRITE on 1"
            << "Download failed: the board reported status 3 (Device is unable to write memory) "
               "in state dfuERROR (bootloader at block 1 of 10)"
            << 1 << 0 << End::Failed << 0 << int(errWRITE);
        QTest::newRow("DNLOAD timeout on block 2")
            << "timeout on 2"
            << "Download failed: LIBUSB_ERROR_TIMEOUT (bootloader at block 2 of 10)" << 0 << 1
            << End::Failed << int(LIBUSB_ERROR_TIMEOUT) << -1;
        QTest::newRow("gone after the end request")
            << "gone after end" << QString() << 0 << 0 << End::Completed
            << int(LIBUSB_ERROR_NO_DEVICE) << -1;
    }
    void stageFailingPartWay()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        DeviceSpec spec;
        spec.transferSize = BLOCK;
        DevicePtr dev = attach(spec);
        Knobs &k = dev->knobs;
        if (fault == QLatin1String("gone after 1"))
            k.vanishAfterBlocks = 1;
        else if (fault == QLatin1String("errWRITE on 1"))
            k.errorOnBlock[0] = errWRITE;
        else if (fault == QLatin1String("timeout on 2"))
            k.failDnloadAt = 1, k.dnloadError = LIBUSB_ERROR_TIMEOUT;
        else
            k.vanishOnZeroLength = true;
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        const bool sent = dfu.downloadFile(writeFile(pattern(TEN_BLOCKS, 1)), true);
        QCOMPARE(sent, error.isEmpty());
        QCOMPARE(dfu.lastError(), error);
        QFETCH(int, clears);
        QFETCH(int, aborts);
        QCOMPARE(dev->count(4), clears);
        QCOMPARE(dev->count(6), aborts);
        if (dev->present())
            QCOMPARE(int(dev->state()), int(dfuIDLE));
        if (!sent) {
            QCOMPARE(dev->count(0), 0); // no DETACH: the board must not run half a stage
            QCOMPARE(dev->resets(), 0);
        }
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QVERIFY(dev->protocolErrors().empty());
        QFETCH(End, end);
        QFETCH(int, usbError);
        QFETCH(int, reportedStatus);
        const DfuTransferResult result = dfu.lastResult();
        QCOMPARE(result.end, end);
        QCOMPARE(result.usbError, usbError);
        QCOMPARE(result.boardReported, reportedStatus >= 0);
        if (reportedStatus >= 0) {
            QCOMPARE(int(result.dfuStatus), reportedStatus);
            QCOMPARE(int(result.dfuState), int(dfuERROR));
        }
        QCOMPARE(result.blocks, qint64(10));
        QCOMPARE(result.boardLeft, sent);
    }

    // The board stalls one stage once, at its first, a middle or its last block: that attempt
    // fails with the board's status, the next one goes through, and the board reaches U-Boot
    // with every stage byte-exact. A stalled image stream fails the same way and is sent whole
    // the second time.
    void stallsAtEachStageAndBlock_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<int>("block");
        for (const char *alt : {"bootloader", "tispl.bin", "u-boot.img", "rawemmc"})
            for (int block : {0, 4, 9})
                QTest::addRow("%s at block %d", alt, block + 1)
                    << QString::fromLatin1(alt) << block;
    }
    void stallsAtEachStageAndBlock()
    {
        QFETCH(QString, alt);
        QFETCH(int, block);
        BoardSpec spec = board();
        spec.stallOnce[alt.toStdString()] = block;
        DevicePtr dev = attachBoard(spec);
        for (int stage = 0; stage < 3; stage++) {
            const QString name = QLatin1String(STAGES[stage]);
            const QByteArray file = pattern(TEN_BLOCKS, stage);
            QString error;
            if (name == alt) {
                DfuTransferResult result;
                QVERIFY(!sendStage(name, file, &error, &result));
                QCOMPARE(result.end, End::Failed);
                QCOMPARE(result.usbError, int(LIBUSB_ERROR_PIPE));
                QCOMPARE(int(result.dfuStatus), int(errSTALLEDPKT));
                QCOMPARE(result.blocksTaken, qint64(block));
                QCOMPARE(error, QStringLiteral("Download failed: LIBUSB_ERROR_PIPE, the board "
                                               "reported status 15 (Device stalled an unexpected "
                                               "request) in state dfuERROR (%1 at block %2 of 10)")
                                    .arg(name)
                                    .arg(block + 1));
                QCOMPARE(int(dev->state()), int(dfuIDLE));
            }
            QVERIFY2(sendStage(name, file, &error), qPrintable(error));
            QCOMPARE(dfutest::bytes(dev->received(STAGES[stage])), file);
            QCOMPARE(dev->completedDownloads(STAGES[stage]), 1);
        }
        QCOMPARE(int(dev->stage()), int(BoardStage::UBoot));
        const QByteArray image = pattern(TEN_BLOCKS, 7);
        const QString path = writeFile(image);
        if (alt == QLatin1String("rawemmc")) {
            DfuWrapper first;
            QVERIFY(first.initialize());
            QVERIFY(first.findDevice(VID, PID, alt, 1));
            QVERIFY(!first.downloadFileStreaming(path));
            QCOMPARE(first.lastError(), QStringLiteral("Download error: LIBUSB_ERROR_PIPE"));
        }
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        QVERIFY2(dfu.downloadFileStreaming(path), qPrintable(dfu.lastError()));
        QCOMPARE(emmc(image.size()), image);
        QVERIFY(dev->protocolErrors().empty());
    }

    // The first loader takes tispl.bin first: a u-boot.img sent before it is stalled, and the
    // board gets to U-Boot only once both arrived in order.
    void loaderTakesTisplFirst()
    {
        DevicePtr dev = attachBoard(board());
        QVERIFY(sendStage(QStringLiteral("bootloader"), pattern(TEN_BLOCKS, 0)));
        QString error;
        QVERIFY(!sendStage(QStringLiteral("u-boot.img"), pattern(TEN_BLOCKS, 2), &error));
        QCOMPARE(error, QStringLiteral("Download failed: LIBUSB_ERROR_PIPE, the board reported "
                                       "status 15 (Device stalled an unexpected request) in state "
                                       "dfuERROR (u-boot.img at block 1 of 10)"));
        QCOMPARE(int(dev->stage()), int(BoardStage::FirstLoader));
        QVERIFY(sendStage(QStringLiteral("tispl.bin"), pattern(TEN_BLOCKS, 1)));
        QCOMPARE(int(dev->stage()), int(BoardStage::FirstLoader));
        QVERIFY(sendStage(QStringLiteral("u-boot.img"), pattern(TEN_BLOCKS, 2)));
        QCOMPARE(int(dev->stage()), int(BoardStage::UBoot));
        QCOMPARE(dev->completedDownloads("u-boot.img"), 1);
    }

    // A tiboot3.bin made for another security type: the boot ROM takes it whole, reports the
    // error at its end and keeps offering "bootloader". The status is the board's, not a libusb
    // error.
    void romRefusesTiboot3OfAnotherSecurityType()
    {
        BoardSpec spec = board();
        spec.romRejectsTiboot3 = 1; // errTARGET
        DevicePtr dev = attachBoard(spec);
        for (int attempt = 0; attempt < 2; attempt++) {
            QString error;
            DfuTransferResult result;
            QVERIFY(
                !sendStage(QStringLiteral("bootloader"), pattern(TEN_BLOCKS, 0), &error, &result));
            QCOMPARE(result.end, End::Rejected);
            QVERIFY(result.boardReported);
            QCOMPARE(int(result.dfuStatus), 1);
            QCOMPARE(int(result.dfuState), int(dfuERROR));
            QCOMPARE(result.usbError, 0);
            QCOMPARE(result.blocksTaken, qint64(10));
            QCOMPARE(error, QStringLiteral("Download failed: the board reported status 1 (File is "
                                           "not targeted for use by this device) in state "
                                           "dfuERROR (bootloader after all 10 blocks)"));
            QCOMPARE(int(dev->stage()), int(BoardStage::BootRom));
            QCOMPARE(int(dev->state()), int(dfuIDLE));
        }
        QCOMPARE(dev->count(0), 0);
        const QStringList log = q5test::takeLog();
        QVERIFY2(!log.join(QLatin1Char('\n')).contains(QLatin1String("LIBUSB_ERROR_IO")),
                 qPrintable(log.join(QLatin1Char('\n'))));
        QVERIFY(DfuWrapper::isBootRomAt(VID, PID, UsbLocation{1, QByteArray(1, char(1))}));
    }

    // A U-Boot that stops answering in the middle of a request (each may take 300 s while
    // streaming): a cancel ends the request at once, and it ends cancelled, not timed out.
    void cancelEndsAWedgedRequest_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("boot stage, mid-file") << "stage";
        QTest::newRow("image stream, mid-image") << "stream";
        QTest::newRow("image stream, last block") << "end";
    }
    void cancelEndsAWedgedRequest()
    {
        QFETCH(QString, where);
        BoardSpec spec = board();
        const QByteArray image = pattern(TEN_BLOCKS, 7);
        spec.hangAfterImageBytes = where == QLatin1String("end") ? image.size() : 3 * BLOCK;
        DevicePtr dev = attachBoard(spec);
        if (where == QLatin1String("stage"))
            dev->knobs.hangAfterBlocks = 3;
        else
            bringToUBoot();
        const QString alt = where == QLatin1String("stage") ? QStringLiteral("bootloader")
                                                            : QStringLiteral("rawemmc");
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, alt, 1));
        const qint64 requestsBefore = qint64(dev->requests().size());
        std::thread canceller([&dfu]() {
            // Cancel once a request is stuck on the board; give up waiting for that after a
            // while, so a blocking request cannot keep the test from ending.
            for (int i = 0; i < 500 && simusb::wedgedTransfers() == 0; i++)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            dfu.cancel();
        });
        const bool ok = where == QLatin1String("stage")
                            ? dfu.downloadFile(writeFile(image), true)
                            : dfu.downloadFileStreaming(writeFile(image));
        canceller.join();
        QVERIFY(!ok);
        QCOMPARE(dfu.lastError(), QStringLiteral("Transfer cancelled by user"));
        if (where == QLatin1String("stage"))
            QCOMPARE(dfu.lastResult().end, End::Cancelled);
        const std::vector<Request> log = dev->requests();
        QVERIFY(qint64(log.size()) > requestsBefore);
        QCOMPARE(log.back().result, int(LIBUSB_ERROR_INTERRUPTED));
        QCOMPARE(log.back().timeout, where == QLatin1String("stage") ? 5000u : 300000u);
        QCOMPARE(simusb::transfersInFlight(), 0);
        QCOMPARE(dev->completedDownloads("rawemmc"), 0);
    }

    // After the image's end and DETACH, U-Boot boots on and leaves USB, or resets the board,
    // which brings the boot ROM back on the same port, offering only "bootloader". A boot ROM on
    // another port is another board.
    void whatIsOnThePortAfterTheImage_data()
    {
        QTest::addColumn<bool>("resets");
        QTest::newRow("U-Boot boots on") << false;
        QTest::newRow("U-Boot resets to the boot ROM") << true;
    }
    void whatIsOnThePortAfterTheImage()
    {
        QFETCH(bool, resets);
        BoardSpec spec = board();
        spec.ports = {2, 3};
        if (resets)
            spec.afterImageDetach = AfterImageDetach::ResetsToRom;
        DevicePtr dev = attachBoard(spec);
        BoardSpec otherSpec = board();
        otherSpec.ports = {4};
        attachBoard(otherSpec);
        const UsbLocation port{1, QByteArray("\x02\x03", 2)};
        const UsbLocation otherPort{1, QByteArray(1, char(4))};
        bringToUBoot(port);
        QCOMPARE(DfuWrapper::offeredAt(VID, PID, port), QStringList{QStringLiteral("rawemmc")});
        QVERIFY(!DfuWrapper::isBootRomAt(VID, PID, port));
        QVERIFY(DfuWrapper::isBootRomAt(VID, PID, otherPort));

        const QByteArray image = pattern(TEN_BLOCKS, 7);
        DfuWrapper dfu;
        dfu.setBoardFilter(port);
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        QVERIFY2(dfu.downloadFileStreaming(writeFile(image)), qPrintable(dfu.lastError()));
        dfu.cleanup();
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(dev->completedDownloads("rawemmc"), 1);

        QCOMPARE(DfuWrapper::isDevicePresent(VID, PID, port), resets);
        QCOMPARE(DfuWrapper::offeredAt(VID, PID, port),
                 resets ? QStringList{QStringLiteral("bootloader")} : QStringList());
        QCOMPARE(DfuWrapper::isBootRomAt(VID, PID, port), resets);
        DfuWrapper probe;
        probe.setBoardFilter(port);
        QVERIFY(probe.initialize());
        QCOMPARE(probe.findDevice(VID, PID, QStringLiteral("bootloader"), 1), resets);
        if (resets)
            QCOMPARE(probe.location(), port);
        QCOMPARE(int(dev->stage()), int(resets ? BoardStage::BootRom : BoardStage::UBoot));
    }

private:
    // Sends the three boot stages to the board at the port (any, when not given).
    void bringToUBoot(const UsbLocation &port = UsbLocation())
    {
        for (int stage = 0; stage < 3; stage++) {
            DfuWrapper dfu;
            if (port.isValid())
                dfu.setBoardFilter(port);
            QVERIFY(dfu.initialize());
            QVERIFY(dfu.findDevice(VID, PID, QLatin1String(STAGES[stage]), 1));
            QVERIFY(dfu.downloadFile(writeFile(pattern(TEN_BLOCKS, stage)), true));
        }
    }

    BoardSpec board() const
    {
        BoardSpec spec;
        spec.emmcPath = _emmc.toStdString();
        spec.transferSize = BLOCK;
        return spec;
    }

    QByteArray emmc(int length) const
    {
        QFile f(_emmc);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.read(length);
    }

    // One boot stage as the job sends it: a fresh wrapper, one search, a detaching download.
    bool sendStage(const QString &alt, const QByteArray &content, QString *error = nullptr,
                   DfuTransferResult *result = nullptr)
    {
        DfuWrapper dfu;
        const bool ok = dfu.initialize() && dfu.findDevice(VID, PID, alt, 1) &&
                        dfu.downloadFile(writeFile(content), true);
        if (error)
            *error = dfu.lastError();
        if (result)
            *result = dfu.lastResult();
        return ok;
    }

    QString writeFile(const QByteArray &content)
    {
        static int serial = 0;
        const QString path = _dir.filePath(QStringLiteral("file%1.bin").arg(++serial));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<dfutest::SimBus> _bus;
    QTemporaryDir _dir;
    QString _emmc;
};

QTEST_GUILESS_MAIN(TestDfuBoard)
#include "tst_dfuboard.moc"
