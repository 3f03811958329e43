// DfuWrapper against simulated AM62x boards: device search with retries and cancellation,
// claiming, whole-file downloads with and without detach, presence checks and DfuDriver.

#include "dfu.h"
#include "dfudriver.h"
#include "dfutestbed.h"
#include "dfuwrapper.h"
#include "simusb.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace simusb;

namespace
{

// The ids every search and presence check here uses.
constexpr int VID = 0x0451;
constexpr int PID = 0x6165;

// (i * 29 + 11) & 0xff repeats every 256 bytes. Since 29 is odd, each byte value occurs once per
// period, and the + 11 makes byte 0 equal 11, not 0.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; i++)
        data[i] = char((i * 29 + 11) & 0xff);
    return data;
}

using dfutest::bytes;
using dfutest::messages;

// A spec with only its alternate settings given; everything else keeps the DeviceSpec defaults.
DeviceSpec board(std::vector<std::string> alts)
{
    DeviceSpec spec;
    spec.alts = std::move(alts);
    return spec;
}

} // namespace

// Each slot makes its own local DfuWrapper, so it is destroyed before cleanup runs its counts.
class TestDfuWrapper : public QObject
{
    Q_OBJECT

private slots:
    void init() { _bus.reset(new dfutest::SimBus); }
    // No context, handle, claimed interface or device reference may outlive a test.
    void cleanup()
    {
        _bus.reset();
        QCOMPARE(simusb::openContexts(), 0);
        QCOMPARE(simusb::openHandles(), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QCOMPARE(simusb::deviceReferences(), 0);
    }

    void searchNeedsInitialize()
    {
        DfuWrapper dfu;
        // findDevice needs initialize first and fails with its own message, whatever the retry
        // count.
        QVERIFY(!dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        QCOMPARE(dfu.lastError(), QStringLiteral("DFU not initialized"));
    }

    void searchFindsTheBoard()
    {
        attach(board({"tispl.bin", "u-boot.img"}));
        DfuWrapper dfu;
        QSignalSpy status(&dfu, &DfuWrapper::statusMessage);
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("u-boot.img"), 1));
        QCOMPARE(messages(status), QStringList{"Found DFU device: 0451:6165 alt:u-boot.img"});
        QVERIFY(dfu.lastError().isEmpty());
        // The handle from a successful search stays open until the wrapper is destroyed.
        QCOMPARE(simusb::openHandles(), 1);
    }

    void oneRetryProbesOnceWithoutSleeping()
    {
        attach(board({"bootloader"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QSignalSpy status(&dfu, &DfuWrapper::statusMessage);
        // The board lacks "rawemmc". One retry means one enumeration and no pause before giving
        // up.
        QVERIFY(!dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        QCOMPARE(simusb::enumerations(), 1);
        QCOMPARE(dfu.lastError(),
                 QStringLiteral("No DFU device found (VID:0x0451 PID:0x6165 alt:rawemmc) after 1 "
                                "retries"));
        // The same error also goes out as a status line prefixed with "error: ".
        QCOMPARE(messages(status), QStringList{"error: " + dfu.lastError()});
    }

    void noRetriesUsesTheCurrentList()
    {
        attach(board({"rawemmc"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        // With 0 retries, no enumeration is made and the search fails even though the board offers
        // "rawemmc".
        QVERIFY(!dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 0));
        QCOMPARE(simusb::enumerations(), 0);
        QVERIFY(dfu.lastError().endsWith("after 0 retries"));
    }

    void searchRetriesUntilTheBoardComesUp()
    {
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        // The board appears 300 ms into the search, so the first probe misses it.
        std::thread later([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            attach(board({"rawemmc"}));
        });
        // QTest fails the test if this debug line is never logged, so exactly the first retry's
        // line is expected.
        QTest::ignoreMessage(QtDebugMsg, "Retry 1 searching for DFU device...");
        const bool found = dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 3);
        later.join();
        QVERIFY(found);
        // Two enumerations: the miss and the probe after the pause that finds the board.
        QCOMPARE(simusb::enumerations(), 2);
    }

    void cancelEndsTheSearch()
    {
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        std::thread canceller([&dfu] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            dfu.cancel();
        });
        QTest::ignoreMessage(QtDebugMsg, "Retry 1 searching for DFU device...");
        // 15 retries would take many pauses, so a true result here could only come from the
        // cancel.
        const bool found = dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 15);
        canceller.join();
        QVERIFY(!found);
        QVERIFY(dfu.isCancelled());
        QCOMPARE(dfu.lastError(), QStringLiteral("Device search cancelled by user"));
        QCOMPARE(simusb::enumerations(), 1); // the cancel ended the pause before the next probe
    }

    // The board with ids 0x1234:0x0001 is attached first and is the one used, even though the
    // search asks for VID and PID.
    void firstMatchingBoardIsUsedWhateverItsIds()
    {
        DeviceSpec other = board({"bootloader"});
        other.vendor = 0x1234;
        other.product = 0x0001;
        DevicePtr first = attach(other);
        DevicePtr second = attach(board({"bootloader"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        QVERIFY(dfu.downloadFile(writeFile(pattern(700)), false));
        QCOMPARE(bytes(first->received("bootloader")), pattern(700));
        QVERIFY(second->dnloads().empty());
        // Request 3 is GETSTATUS: the second board was never even polled.
        QCOMPARE(second->count(3), 0);
    }

    void openFailureIsReported()
    {
        DevicePtr dev = attach(board({"bootloader"}));
        dev->knobs.openError = LIBUSB_ERROR_ACCESS;
        // The first open succeeds and later ones fail with LIBUSB_ERROR_ACCESS.
        dev->knobs.opensBeforeError = 1; // the probe may open it, the wrapper then cannot
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(!dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        QCOMPARE(dfu.lastError(), QStringLiteral("Failed to open DFU device: LIBUSB_ERROR_ACCESS"));
    }

    void claimBringsTheDeviceToIdle_data()
    {
        QTest::addColumn<int>("initialState");
        QTest::addColumn<int>("clears");
        QTest::addColumn<int>("aborts");
        QTest::newRow("idle") << int(dfuIDLE) << 0 << 0;
        QTest::newRow("error") << int(dfuERROR) << 1 << 0;
        QTest::newRow("download left open") << int(dfuDNLOAD_IDLE) << 0 << 1;
        QTest::newRow("upload left open") << int(dfuUPLOAD_IDLE) << 0 << 1;
    }
    void claimBringsTheDeviceToIdle()
    {
        QFETCH(int, initialState);
        QFETCH(int, clears);
        QFETCH(int, aborts);
        // Only the dfuERROR start carries an error status (errWRITE); the others start with OK.
        DevicePtr dev = attach(board({"tispl.bin"}), uint8_t(initialState),
                               initialState == dfuERROR ? errWRITE : OK);
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("tispl.bin"), 1));
        QVERIFY(dfu.claimInterface());
        // Request 4 is CLRSTATUS and 6 is ABORT. An error needs one clear, a download or upload
        // left open needs one abort, and idle needs neither.
        QCOMPARE(dev->count(4), clears);
        QCOMPARE(dev->count(6), aborts);
        QCOMPARE(int(dev->state()), int(dfuIDLE));
        QVERIFY(dev->protocolErrors().empty());
        QCOMPARE(simusb::claimedInterfaces(), 1);
        // Releases the interface before the slot ends, so cleanup finds it released.
        dfu.cleanup();
    }

    void claimFailures_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("message");
        QTest::newRow("claim") << "claim"
                               << "Cannot claim interface: LIBUSB_ERROR_BUSY";
        QTest::newRow("alt") << "alt"
                             << "Cannot set alternate interface: LIBUSB_ERROR_NOT_FOUND";
        QTest::newRow("status") << "status"
                                << "Error getting DFU status: LIBUSB_ERROR_IO";
    }
    void claimFailures()
    {
        QFETCH(QString, knob);
        QFETCH(QString, message);
        DevicePtr dev = attach(board({"tispl.bin"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("tispl.bin"), 1));
        // The "claim" and "alt" knobs fail those steps. The third knob fails the first status read
        // after them.
        if (knob == "claim")
            dev->knobs.claimError = LIBUSB_ERROR_BUSY;
        else if (knob == "alt")
            dev->knobs.altError = LIBUSB_ERROR_NOT_FOUND;
        else
            dev->knobs.failStatusReads = 1;
        QVERIFY(!dfu.claimInterface());
        QCOMPARE(dfu.lastError(), message);
        // Even when the claim succeeded and a later step failed, the interface is released again.
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    void downloadWithoutDevice()
    {
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        // The device check comes first, so a file is never read without a device.
        QVERIFY(!dfu.downloadFile(writeFile(pattern(10)), false));
        QCOMPARE(dfu.lastError(), QStringLiteral("No DFU device"));
    }

    void downloadOfAMissingFile()
    {
        attach(board({"ums"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("ums"), 1));
        const QString path = _dir.filePath(QStringLiteral("nothing-here.bin"));
        // Keeps the wrapper's console output out of the test log.
        dfutest::OutputCapture quiet;
        QVERIFY(!dfu.downloadFile(path, false));
        QCOMPARE(dfu.lastError(), QStringLiteral("Failed to load file: %1").arg(path));
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    void downloadOfAnEmptyFile()
    {
        DevicePtr dev = attach(board({"bootloader"}));
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        const QString path = writeFile(QByteArray());
        dfutest::OutputCapture quiet;
        // An empty file sends no zero-length end marker and, despite detach = true, no DETACH
        // (request 0).
        QVERIFY(!dfu.downloadFile(path, true));
        QCOMPARE(dfu.lastError(), QStringLiteral("File is empty, nothing to send: %1").arg(path));
        QCOMPARE(dev->zeroLengthDnloads(), 0);
        QCOMPARE(dev->count(0), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    // With the board filter a search takes only a device with the searched ids, at the board's
    // place once that is known, and refuses to guess among several.
    void boardFilter_data()
    {
        QTest::addColumn<bool>("knownPlace");
        QTest::addColumn<bool>("secondSameIds");
        QTest::addColumn<bool>("found");
        QTest::newRow("place known, other device elsewhere") << true << true << true;
        QTest::newRow("place unknown, other ids elsewhere") << false << false << true;
        QTest::newRow("place unknown, two boards") << false << true << false;
    }

    void boardFilter()
    {
        QFETCH(bool, knownPlace);
        QFETCH(bool, secondSameIds);
        DeviceSpec other = board({"rawemmc"});
        // This board sits at ports 1.4 and the other at port 2, shown as USB 1-1.4 and 1-2.
        other.ports = {1, 4};
        if (!secondSameIds)
            other.vendor = 0x1234;
        DevicePtr first = attach(other);
        DeviceSpec mine = board({"rawemmc"});
        mine.ports = {2};
        DevicePtr second = attach(mine);
        DfuWrapper dfu;
        UsbLocation place;
        if (knownPlace) {
            place.bus = 1;
            // The known place is bus 1, port path {2}, the second board's "1-2".
            place.ports = QByteArray(1, char(2));
        }
        dfu.setBoardFilter(place);
        QVERIFY(dfu.initialize());
        QFETCH(bool, found);
        QCOMPARE(dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 1), found);
        if (found) {
            QCOMPARE(dfu.location().toString(), QStringLiteral("1-2"));
            QVERIFY(dfu.downloadFile(writeFile(QByteArray("UMS1")), false));
            QCOMPARE(bytes(second->received("rawemmc")), QByteArray("UMS1"));
            QVERIFY(first->dnloads().empty());
        } else {
            QCOMPARE(dfu.lastError(), QStringLiteral("More than one DFU device offers rawemmc (at "
                                                     "USB 1-1.4 and 1-2); connect only the board "
                                                     "to flash"));
        }
        // isDevicePresent looks for the ids at the found location and gives the same answer as the
        // search.
        QCOMPARE(DfuWrapper::isDevicePresent(VID, PID, dfu.location()), found);
    }

    void downloadWithoutDetach()
    {
        DeviceSpec spec = board({"rawemmc", "ums"});
        DevicePtr dev = attach(spec);
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        // Selects "ums", the second alternate setting, so the bytes must arrive under that name
        // and not under "rawemmc".
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("ums"), 1));
        QSignalSpy status(&dfu, &DfuWrapper::statusMessage);
        const QString path = writeFile(QByteArray("UMS1"));
        dfutest::OutputCapture quiet;
        QVERIFY(dfu.downloadFile(path, false));
        QCOMPARE(bytes(dev->received("ums")), QByteArray("UMS1"));
        QCOMPARE(messages(status), QStringList{"Downloading " + path + "..."});
        // detach = false: no DETACH is sent, and the interface is released afterwards.
        QCOMPARE(dev->count(0), 0);
        QCOMPARE(simusb::claimedInterfaces(), 0);
        QVERIFY(dev->protocolErrors().empty());
    }

    // The boot ROM takes tiboot3.bin, is detached and reset, and comes back as the first loader
    // stage with other alternate settings.
    void detachingDownloadHandsOverToTheNextStage()
    {
        DevicePtr dev = attach(board({"bootloader"}));
        // After the reset that follows the detach, the board offers these settings and no longer
        // "bootloader".
        dev->knobs.altsAfterReset = {"tispl.bin", "u-boot.img"};
        const QByteArray tiboot3 = pattern(5000);
        {
            DfuWrapper dfu;
            QVERIFY(dfu.initialize());
            QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
            QVERIFY(dfu.downloadFile(writeFile(tiboot3), true));
            // After a detaching download, the wrapper holds no handle, even before it is
            // destroyed.
            QCOMPARE(simusb::openHandles(), 0);
        }
        QCOMPARE(bytes(dev->received("bootloader")), tiboot3);
        const std::vector<Request> log = dev->requests();
        auto detach = std::find_if(log.begin(), log.end(), [](const Request &r) {
            // 0x21 is a class request to an interface, host to device; with bRequest 0 it is
            // DETACH.
            return r.bmRequestType == 0x21 && r.bRequest == 0;
        });
        QVERIFY(detach != log.end());
        QCOMPARE(int(detach->wValue), 1000);
        QCOMPARE(dev->resets(), 1);
        DfuWrapper next;
        QVERIFY(next.initialize());
        // A new wrapper finds the next stage under its new setting.
        QVERIFY(next.findDevice(VID, PID, QStringLiteral("tispl.bin"), 1));
    }

    void boardLeavingOnDetachIsFine()
    {
        DevicePtr dev = attach(board({"u-boot.img"}));
        // The board leaves when DETACH arrives, and the download still succeeds.
        dev->knobs.vanishOnDetach = true;
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("u-boot.img"), 1));
        dfutest::OutputCapture quiet(STDOUT_FILENO);
        QVERIFY(dfu.downloadFile(writeFile(pattern(2000)), true));
        QVERIFY(!dev->present());
        QCOMPARE(simusb::openHandles(), 0);
    }

    // A detaching download takes a board that stops answering as gone to run the stage only
    // once it had the whole file and the end request; a failure before that, one a leaving board
    // cannot cause, or a board reporting an error status fails the download.
    void failuresOfADownload_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("detach");
        QTest::addColumn<QString>("error");
        QTest::newRow("gone before its last block was taken, detach")
            << "vanish before end" << true
            << "Download failed: LIBUSB_ERROR_NO_DEVICE (bootloader at block 3 of 3)";
        QTest::newRow("gone after the end request, detach") << "vanish" << true << QString();
        QTest::newRow("gone after the end request")
            << "vanish" << false
            << "Download failed: LIBUSB_ERROR_NO_DEVICE (bootloader after all 3 blocks)";
        QTest::newRow("i/o error after the end request, detach") << "io" << true << QString();
        QTest::newRow("timeout after the end request, detach") << "timeout" << true << QString();
        QTest::newRow("pipe after the end request, detach") << "pipe" << true << QString();
        QTest::newRow("access denied after the end request, detach")
            << "access" << true
            << "Download failed: LIBUSB_ERROR_ACCESS (bootloader after all 3 blocks)";
        QTest::newRow("out of memory after the end request, detach")
            << "nomem" << true
            << "Download failed: LIBUSB_ERROR_NO_MEM (bootloader after all 3 blocks)";
        QTest::newRow("error status, detach")
            << "status" << true
            << "Download failed: the board reported status 7 (Programmed memory failed "
               "verification) in state dfuERROR (bootloader at block 3 of 3)";
        QTest::newRow("error status")
            << "status" << false
            << "Download failed: the board reported status 7 (Programmed memory failed "
               "verification) in state dfuERROR (bootloader at block 3 of 3)";
        QTest::newRow("stuck busy, detach")
            << "stuck" << true << "Download failed: LIBUSB_ERROR_BUSY (bootloader at block 1 of 3)";
    }
    void failuresOfADownload()
    {
        QFETCH(QString, knob);
        QFETCH(bool, detach);
        QFETCH(QString, error);
        DevicePtr dev = attach(board({"bootloader"}));
        Knobs &k = dev->knobs;
        const std::map<QString, int> errors = {
            {"vanish", LIBUSB_ERROR_NO_DEVICE}, {"io", LIBUSB_ERROR_IO},
            {"timeout", LIBUSB_ERROR_TIMEOUT},  {"pipe", LIBUSB_ERROR_PIPE},
            {"access", LIBUSB_ERROR_ACCESS},    {"nomem", LIBUSB_ERROR_NO_MEM}};
        // The board leaves when the zero-length end request arrives, and the wrapper sees the
        // mapped error. With detach, NO_DEVICE, IO, TIMEOUT and PIPE count as gone; ACCESS and
        // NO_MEM fail.
        if (errors.count(knob)) {
            k.vanishOnZeroLength = true;
            k.vanishedError = errors.at(knob);
        } else if (knob == "vanish before end") {
            k.vanishAfterBlocks = 3; // 1500 bytes in 512-byte blocks
        } else if (knob == "status") {
            // Block index 2 is the third and last block, hence "block 3 of 3".
            k.errorOnBlock[2] = errVERIFY;
        } else {
            // Never leaving dfuDNBUSY, the first block fails with LIBUSB_ERROR_BUSY once the busy
            // limit passes.
            k.stuckState = dfuDNBUSY;
        }
        // 200 ms, so the stuck row fails quickly.
        dfu_set_busy_limit(200);
        DfuWrapper dfu;
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("bootloader"), 1));
        bool ok;
        {
            dfutest::OutputCapture quiet;
            dfutest::OutputCapture quietOut(STDOUT_FILENO);
            ok = dfu.downloadFile(writeFile(pattern(1500)), detach);
        }
        QCOMPARE(ok, error.isEmpty());
        QCOMPARE(dfu.lastError(), error);
        if (!ok)
            QCOMPARE(dev->count(0), 0); // no DETACH: the board must not run half a stage
        QCOMPARE(simusb::claimedInterfaces(), 0);
    }

    void transferSize_data()
    {
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("used");
        QTest::newRow("zero") << 0 << 1024;
        QTest::newRow("small") << 7 << 7;
        QTest::newRow("large") << 65535 << 65535;
    }
    void transferSize()
    {
        QFETCH(int, announced);
        QFETCH(int, used);
        DeviceSpec spec = board({"rawemmc"});
        spec.transferSize = uint16_t(announced);
        attach(spec);
        DfuWrapper dfu;
        // Before initialize and a search there is no device, and the size reads 0.
        QCOMPARE(dfu.getTransferSize(), 0);
        QVERIFY(dfu.initialize());
        QVERIFY(dfu.findDevice(VID, PID, QStringLiteral("rawemmc"), 1));
        // An announced 0 becomes 1024; other values are used as announced.
        QCOMPARE(dfu.getTransferSize(), used);
    }

    void presence()
    {
        // No board attached yet.
        QVERIFY(!DfuWrapper::isDevicePresent(VID, PID));
        DeviceSpec ums = board({});
        ums.vendor = 0x0525;
        ums.product = 0xa4a5;
        attach(ums);
        // Any device with the asked ids counts, DFU or not.
        QVERIFY(DfuWrapper::isDevicePresent(0x0525, 0xa4a5));
        QVERIFY(!DfuWrapper::isDevicePresent(VID, PID));
        DevicePtr dev = attach(board({"rawemmc"}));
        QVERIFY(DfuWrapper::isDevicePresent(VID, PID));
        // The presence checks leave no libusb context open.
        QCOMPARE(simusb::openContexts(), 0);
    }

    void errorsAreStatusLines()
    {
        DfuWrapper dfu;
        QSignalSpy status(&dfu, &DfuWrapper::statusMessage);
        // setError logs the quoted status line through qDebug, and QTest fails the test if that
        // log is missing.
        QTest::ignoreMessage(QtDebugMsg, "DFU: \"error: something broke\"");
        dfu.setError(QStringLiteral("something broke"));
        QCOMPARE(dfu.lastError(), QStringLiteral("something broke"));
        QCOMPARE(messages(status), QStringList{"error: something broke"});
    }

    void driverNeverMissing()
    {
        QString name = QStringLiteral("stale");
        // probe gives false and clears the passed name, and missingDriverHint gives no text, for
        // the board's ids.
        QVERIFY(!DfuDriver::probe(VID, PID, &name));
        QVERIFY(name.isEmpty());
        QVERIFY(DfuDriver::missingDriverHint(VID, PID).isEmpty());
    }

private:
    QString writeFile(const QByteArray &content)
    {
        // Static, so each file in the run gets a new name and later writes never clobber a file an
        // earlier test still names.
        static int serial = 0;
        const QString path = _dir.filePath(QStringLiteral("file%1.bin").arg(++serial));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The bus is reset by cleanup after every test; the directory and its files go with the test
    // object.
    std::unique_ptr<dfutest::SimBus> _bus;
    QTemporaryDir _dir;
};

QTEST_GUILESS_MAIN(TestDfuWrapper)
#include "tst_dfuwrapper.moc"
