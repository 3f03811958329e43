// The board-flashing job against a simulated AM62x board: boot stages with their retries, the
// image streamed into the board's eMMC (with and without customization), the end of the job,
// cancels, and the board that must be the one the job prepared.

#include "dfutestbed.h"
#include "dfuthread.h"
#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "logcapture.h"
#include "loopdevice.h"
#include "shimdir.h"
#include "usbdiskport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <QtEndian>

#include <libusb.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace simusb;
using namespace q5test;

namespace
{

constexpr qint64 MiB = 1048576;
constexpr qint64 EMMC_SIZE = 64 * MiB;

// What the job reported, collected on the test's thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // Each lambda runs with this Recorder as its context object, so a signal emitted on the job's
    // own thread only reaches these fields once the test's thread processes events; that is why
    // runToEnd and the QTRY waits keep the event loop turning.
    explicit Recorder(DfuThread *job)
    {
        connect(job, &Job::boardProgress, this,
                [this](int p, const QString &text) { progress << qMakePair(p, text); });
        // A job that ends well only raises successes and one that fails only adds its message, so
        // the tests check both that errors is empty and that successes is exactly 1.
        connect(job, &Job::ended, this, [this](const JobResult &result) {
            if (result.succeeded())
                successes++;
            else
                errors << result.error().message();
        });
        // finished is the one flag that runToEnd and the cancel waits poll; it turns true only
        // after the job's thread has returned.
        connect(job, &QThread::finished, this, [this]() { finished = true; });
    }

    // Joins each pair as percent, a space and the text, so (55, "bootloader sent") becomes "55
    // bootloader sent", the form used by the expected lists below.
    QStringList lines() const
    {
        QStringList out;
        for (const auto &p : progress)
            out << QStringLiteral("%1 %2").arg(p.first).arg(p.second);
        return out;
    }
    // The progress lines without the image's byte counts.
    QStringList stages() const
    {
        QStringList out;
        for (const QString &line : lines())
            if (!line.contains(QLatin1String("Sending image:")))
                out << line;
        return out;
    }

    QList<QPair<int, QString>> progress;
    QStringList errors;
    int successes = 0;
    bool finished = false;
};

// The fixed progress lines of the three boot stages, in order, from fetching the files to waiting
// for DFU mode. tiboot3.bin is reported as "bootloader", the same name the simulated board gives
// to its first alternate setting.
QStringList bootStageLines()
{
    return {QStringLiteral("38 Fetching bootloader files..."),
            QStringLiteral("45 Sending bootloader files..."),
            QStringLiteral("45 Sending bootloader..."),
            QStringLiteral("55 bootloader sent"),
            QStringLiteral("55 Waiting for device to reconnect..."),
            QStringLiteral("55 Sending tispl.bin..."),
            QStringLiteral("65 tispl.bin sent"),
            QStringLiteral("65 Waiting for device to reconnect..."),
            QStringLiteral("65 Sending u-boot.img..."),
            QStringLiteral("75 u-boot.img sent"),
            QStringLiteral("77 Waiting for device to enter DFU mode...")};
}

// A sysfs tree of the test's own in which the block device at devicePath hangs off the USB
// device named usbName ("1-1", "1-4"), as a disk of a USB mass-storage gadget does.
bool placeOnUsb(const QString &root, const QString &devicePath, const QString &usbName)
{
    struct stat st;
    // A path that cannot be stat'ed yields false, and the caller's QVERIFY then fails, before any
    // directory is made.
    if (::stat(QFile::encodeName(devicePath).constData(), &st) != 0)
        return false;
    // mid(5) keeps the kernel name of the resolved device; a link resolving to "/dev/loop3" gives
    // "loop3", which becomes the last component under block/.
    const QString device = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/%1/%1:1.0/host6/"
                                          "target6:0:0/6:0:0:0/block/%2")
                               .arg(usbName, QFileInfo(devicePath).canonicalFilePath().mid(5));
    // The major and minor numbers come from st_rdev of the device itself; a device with major 7
    // and minor 3 gives "sys/dev/block/7:3".
    const QString link =
        QStringLiteral("sys/dev/block/%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    // The link sits in sys/dev/block, so its relative target "../../devices/..." resolves from
    // sys/ and lands on the directory created just before. The link is made last, after both
    // directories exist.
    return QDir(root).mkpath(QStringLiteral("sys/") + device) &&
           QDir(root).mkpath(QStringLiteral("sys/dev/block")) &&
           QFile::link(QStringLiteral("../../") + device, root + QLatin1Char('/') + link);
}

// The last progress line of every successful job; several tests compare the final stage with it.
const QString SUCCESS_LINE = QStringLiteral("100 Image written to eMMC successfully! Power off the "
                                            "board and switch the boot mode to eMMC.");

} // namespace

class TestDfuJob : public QObject
{
    Q_OBJECT

private:
    // Holds the image files, the eMMC file, the boot files, the cache and the job's tmp work
    // directory for the whole test case.
    QTemporaryDir _dir;
    // Path of the file that acts as the simulated board's eMMC. init recreates it as 64 MiB of
    // zeros before each test.
    QString _emmc;
    QString _bootDir;
    // Contents of tiboot3.bin, tispl.bin and u-boot.img, in that order, as written in
    // initTestCase.
    QByteArray _boot[3];
    // A new simulated USB bus is made in init and dropped in cleanup, before the count of open
    // handles and contexts is checked.
    std::unique_ptr<dfutest::SimBus> _bus;

    // Every board spec starts from this one, so whatever the board writes through "rawemmc" or its
    // mass-storage disk lands in _emmc.
    BoardSpec board()
    {
        BoardSpec spec;
        spec.emmcPath = _emmc.toStdString();
        return spec;
    }

    // Reads the first length bytes of the eMMC file, which is how each test compares what the
    // board wrote with the image.
    QByteArray emmc(qint64 length) const { return readFile(_emmc, 0, length); }

    // The default name is always image.img, so each call overwrites the last one. The tests that
    // pack "image.img" right after calling this rely on that name.
    QString imageFile(const QByteArray &bytes, const QString &name = QStringLiteral("image.img"))
    {
        const QString path = _dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // A size above 0 streams the image; customization that changes the image is applied to
    // its head on the way (or to the temporary copy).
    std::unique_ptr<DfuThread> job(const QString &source, const QByteArray &hash = QByteArray(),
                                   qint64 streamSize = 0,
                                   const Customization &customization = Customization())
    {
        JobRequest request;
        request.source = ImageSource(
            source.startsWith(QLatin1String("http")) ? QUrl(source) : QUrl::fromLocalFile(source));
        request.source.expectedHash = hash;
        request.source.extractedLength = quint64(streamSize);
        request.destination = Destination::usbBoard({});
        request.options.workDirectory = _dir.filePath(QStringLiteral("tmp"));
        request.customization = customization;
        return std::make_unique<DfuThread>(request);
    }

    // Builds a Systemd-format customization. The tests then expect cmdline.txt to gain
    // "systemd.run=/boot/firstrun.sh" exactly once, with the firstrun text stored as firstrun.sh.
    static Customization systemd(const QByteArray &firstrun, const QByteArray &cmdline = {})
    {
        Customization c;
        c.firstrun = firstrun;
        c.cmdline = cmdline;
        c.initFormat = Customization::InitFormat::Systemd;
        return c;
    }

    // Starts the job, then pumps events in 20 ms slices until the finished signal has arrived or
    // the timeout passes. The last processEvents delivers anything still queued. Returns false on
    // timeout, which fails the caller's QVERIFY.
    static bool runToEnd(DfuThread *thread, Recorder &rec, int timeoutMs = 60000)
    {
        thread->start();
        QElapsedTimer t;
        t.start();
        while (!rec.finished && t.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        return rec.finished;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        // Points the cache into the temporary directory, so cached images neither come from nor go
        // to the user's real cache.
        qputenv("XDG_CACHE_HOME", _dir.filePath(QStringLiteral("cache")).toLocal8Bit());
        // The mass-storage write ejects through the storage service: never the machine's own.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        // The boot files live under _dir/boot; init points ORL_IMAGER_BOOTLOADER_DIR at this
        // directory before every test.
        _bootDir = _dir.filePath(QStringLiteral("boot"));
        QDir().mkpath(_bootDir);
        const char *names[3] = {"tiboot3.bin", "tispl.bin", "u-boot.img"};
        for (int i = 0; i < 3; i++) {
            // The sizes are 5011, 8011 and 11011 bytes, from seeds 100 to 102. The tests count on
            // tiboot3.bin filling two blocks (three attempts give six dnloads) and u-boot.img
            // three (its last block is index 2).
            _boot[i] = randomBytes(5000 + i * 3000, 100 + i) + "bootcmd_dfu";
            QVERIFY(writeFile(_bootDir + QLatin1Char('/') + QLatin1String(names[i]), _boot[i]));
        }
        // The timings are shared by every job, so shrinking them here makes all reconnects,
        // retries and polls take tens of milliseconds instead of the real waits.
        DfuThread::Timings &t = DfuThread::timings();
        t.reconnectMs = t.romRecheckMs = t.enterDfuMs = t.retryMs = 30;
        t.searchPauseMs = 30;
        t.pollMs = 20;
        t.leftUsbSettleMs = t.umsLeftSettleMs = t.successPauseMs = 10;
        // With a 1500 ms limit on the write after the transfer, the user message for a board that
        // stays on USB reads "0 minutes", because 1500 ms is less than one whole minute.
        t.writingLimitMs = 1500;
        t.umsLeaveLimitMs = 1500;
        t.umsDiskLimitMs = 1500;
    }

    void init()
    {
        // Set again before every test because emptyBootFileIsAnError points the variable at a
        // directory of its own.
        qputenv("ORL_IMAGER_BOOTLOADER_DIR", _bootDir.toLocal8Bit());
        _bus = std::make_unique<dfutest::SimBus>();
        _emmc = _dir.filePath(QStringLiteral("emmc.bin"));
        // Removing the file and resizing a new one leaves 64 MiB of zeros, so any byte the job did
        // not write reads as zero afterwards.
        QFile::remove(_emmc);
        QVERIFY(QFile(_emmc).open(QIODevice::WriteOnly));
        QVERIFY(QFile::resize(_emmc, EMMC_SIZE));
        // Drops log lines from the previous test before capturing starts, so the checks on
        // takeLog() only see this test's messages.
        takeLog();
        qInstallMessageHandler(captureMessage);
    }

    void cleanup()
    {
        // No pool thread outlives a test: the next job's writes start on threads its own
        // extraction thread creates, so the thread sanitizer sees this test's set-up before them
        // rather than through Qt's queue alone.
        QThreadPool::globalInstance()->waitForDone();
        // The bus is released only after the pool's threads are done. Then no libusb handle or
        // context may still be open, whether the job succeeded, failed or was cancelled.
        qInstallMessageHandler(nullptr);
        _bus.reset();
        QCOMPARE(simusb::openHandles(), 0);
        QCOMPARE(simusb::openContexts(), 0);
    }

    // The whole course: boot stages in order, the image streamed into the eMMC as it is read,
    // the board's exit from USB, and the progress table line by line.
    void streamsImageIntoEmmc()
    {
        DevicePtr dev = attachBoard(board());
        // 3 MiB plus 4096 bytes is a whole number of 512-byte sectors, so no padding is added and
        // the eMMC must equal the image byte for byte.
        const QByteArray image = randomBytes(3 * MiB + 4096, 7);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(image.size()), image);
        // Each of the four alternate settings gets exactly one completed download: the three boot
        // stages, then the image on "rawemmc".
        QCOMPARE(dev->completedDownloads("bootloader"), 1);
        QCOMPARE(dev->completedDownloads("tispl.bin"), 1);
        QCOMPARE(dev->completedDownloads("u-boot.img"), 1);
        QCOMPARE(dev->completedDownloads("rawemmc"), 1);
        // The board is no longer present, having left USB after writing, which is what lets the
        // job report success.
        QVERIFY(!dev->present());
        QCOMPARE(dev->protocolErrors(), std::vector<std::string>());

        QStringList expected = bootStageLines();
        expected << QStringLiteral("80 Sending image to device (this may take several minutes)...")
                 << QStringLiteral("95 Device is writing to eMMC (do not power off)...")
                 << SUCCESS_LINE;
        QCOMPARE(rec.stages(), expected);
        QStringList sending;
        for (const QString &line : rec.lines())
            if (line.contains(QLatin1String("Sending image:")))
                sending << line;
        // The image's byte-count lines run from 84 up to 95 percent. The totals are whole
        // megabytes, so 3 MiB plus 4096 bytes shows as "3 MB".
        QCOMPARE(sending.first(), QStringLiteral("84 Sending image: 1 / 3 MB (33%)"));
        QCOMPARE(sending.last(), QStringLiteral("95 Sending image: 3 / 3 MB (100%)"));
    }

    // The extraction pads the last piece with zeros to a whole sector; the hash still is the
    // image's own and the stream ends complete.
    void imageOfOddSizeIsPaddedToASector()
    {
        DevicePtr dev = attachBoard(board());
        // MiB plus 1000 bytes ends 1000 bytes into a sector, so the last sector is filled up to
        // 1024 with 24 zero bytes. The board receives MiB plus 1024, as checked below.
        const QByteArray image = randomBytes(MiB + 1000, 8);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(dev->receivedBytes("rawemmc"), quint64(MiB + 1024));
        QCOMPARE(emmc(MiB + 1024), image + QByteArray(24, '\0'));
    }

    void bootStageRetries_data()
    {
        QTest::addColumn<int>("romIgnores");
        QTest::addColumn<int>("tisplFails");
        QTest::addColumn<int>("bootloaderSends");
        QTest::addColumn<int>("retryLines");
        // Columns: how often the boot ROM ignores tiboot3.bin, how often tispl.bin is refused, the
        // expected number of tiboot3.bin sends (ignores plus one), and the expected retry lines
        // (one per refusal).
        QTest::newRow("boot ROM drops the first tiboot3.bin") << 1 << 0 << 2 << 0;
        QTest::newRow("boot ROM drops two") << 2 << 0 << 3 << 0;
        QTest::newRow("tispl.bin refused twice") << 0 << 2 << 1 << 2;
    }

    void bootStageRetries()
    {
        QFETCH(int, romIgnores);
        QFETCH(int, tisplFails);
        BoardSpec spec = board();
        spec.romIgnoresTiboot3 = romIgnores;
        spec.stageFails["tispl.bin"] = tisplFails;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 9);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(image.size()), image);
        QFETCH(int, bootloaderSends);
        QCOMPARE(dev->completedDownloads("bootloader"), bootloaderSends);
        QCOMPARE(rec.lines().count(QStringLiteral("45 Sending bootloader...")), bootloaderSends);
        const QStringList log = takeLog();
        // One log line for each attempt before the last; with three sends, attempts 1 and 2 must
        // each be logged.
        for (int attempt = 1; attempt < bootloaderSends; attempt++)
            QVERIFY(log.contains(QStringLiteral("Boot ROM is still waiting for tiboot3.bin after "
                                                "attempt %1 - sending it again")
                                     .arg(attempt)));
        QFETCH(int, retryLines);
        const QString retry = QStringLiteral("45 DFU transfer failed (Download failed: "
                                             "LIBUSB_ERROR_BUSY), retrying...");
        QCOMPARE(rec.lines().count(retry), retryLines);
        // A refused tispl.bin must be retried before "65 tispl.bin sent" appears, so the retry
        // lines come ahead of it in the progress.
        if (retryLines)
            QVERIFY(rec.lines().indexOf(retry) < rec.lines().indexOf("65 tispl.bin sent"));
    }

    void stallsAreRetried_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("streamed");
        // The block numbers count from 0. Block 1 is the last of tiboot3.bin's two blocks and
        // block 2 the last of u-boot.img's three.
        QTest::newRow("tiboot3.bin, its last block") << "bootloader" << 1 << true;
        QTest::newRow("tispl.bin, its first block") << "tispl.bin" << 0 << true;
        QTest::newRow("u-boot.img, its last block") << "u-boot.img" << 2 << true;
        QTest::newRow("the image's stream, a block in the middle") << "rawemmc" << 100 << true;
        QTest::newRow("the image's stream, its first block") << "rawemmc" << 0 << true;
        QTest::newRow("the temporary image, a block in the middle") << "rawemmc" << 100 << false;
    }

    // A board that stalls one block of a stage once: that attempt fails with the board's status,
    // the stage is sent again from its start, and the image reaches the eMMC whole. The image's
    // stream starts again from the image's start, read anew.
    void stallsAreRetried()
    {
        QFETCH(QString, alt);
        QFETCH(int, block);
        QFETCH(bool, streamed);
        BoardSpec spec = board();
        spec.stallOnce[alt.toStdString()] = block;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(2 * MiB, 26);
        QString source = imageFile(image);
        // The file just written as image.img is packed with gzip and passed with a size of 0, so
        // the job takes the temporary-file path instead of streaming.
        if (!streamed)
            source = packImage(_dir.path(), QStringLiteral("image.img"), QStringLiteral("gz"));
        auto thread = job(source, sha256Hex(image), streamed ? image.size() : 0);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(image.size()), image);
        // The stalled attempt does not count as completed, so only the repeat after it does,
        // leaving exactly one.
        QCOMPARE(dev->completedDownloads(alt.toStdString()), 1);
        QCOMPARE(dev->protocolErrors(), std::vector<std::string>());
        const QStringList retries =
            rec.lines().filter(QStringLiteral("DFU transfer failed (Download "));
        QCOMPARE(retries.size(), 1);
        QVERIFY2(retries.first().contains(QLatin1String("LIBUSB_ERROR_PIPE")),
                 qPrintable(retries.first()));
        // Only the boot stages are checked for the detailed status text. Its block number is one
        // higher than the row's index: block 0 shows as "block 1 of".
        if (alt != QLatin1String("rawemmc"))
            QVERIFY2(retries.first().contains(
                         QStringLiteral("status 15 (Device stalled an unexpected request) in state "
                                        "dfuERROR (%1 at block %2 of")
                             .arg(alt)
                             .arg(block + 1)),
                     qPrintable(retries.first()));
    }

    void bootRomRefusesTiboot3_data()
    {
        QTest::addColumn<bool>("withStatus");
        QTest::newRow("refused with an error status") << true;
        QTest::newRow("taken, then asked for again") << false;
    }

    // A tiboot3.bin for another security type: the boot ROM refuses it every time. After three
    // attempts the user reads which file does not fit the board and where it came from; the
    // ROM's statuses stay in the log.
    void bootRomRefusesTiboot3()
    {
        QFETCH(bool, withStatus);
        BoardSpec spec = board();
        // Either the ROM fails tiboot3.bin with a verification error every time, or it ignores it
        // 100 times, more than the job's three attempts.
        if (withStatus)
            spec.romRejectsTiboot3 = errVERIFY;
        else
            spec.romIgnoresTiboot3 = 100;
        DevicePtr dev = attachBoard(spec);
        auto thread = job(imageFile(randomBytes(MiB, 28)), QByteArray(), MiB);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.successes, 0);
        QCOMPARE(rec.errors,
                 QStringList{QStringLiteral(
                                 "The board's boot ROM did not accept tiboot3.bin (3 attempts): "
                                 "the file does not match the board's security type (GP, HS-FS or "
                                 "HS-SE).<br>The file came from %1/tiboot3.bin.<br><br>Use the "
                                 "tiboot3.bin made for this board's security type, then power off "
                                 "the board, set the boot switches to DFU mode again, restore "
                                 "power and retry.")
                                 .arg(_bootDir)});
        // With an error status the progress shows "Sending bootloader..." once; when the ROM just
        // asks again, once per attempt, so three times.
        QCOMPARE(rec.lines().count(QStringLiteral("45 Sending bootloader...")), withStatus ? 1 : 3);
        // Both blocks of tiboot3.bin on each of the three attempts make six dnloads, and nothing
        // of tispl.bin follows.
        QCOMPARE(dev->dnloads().size(), size_t(3 * 2)); // three times both blocks
        QCOMPARE(dev->completedDownloads("tispl.bin"), 0);
        if (withStatus) {
            const QStringList refusals = takeLog().filter(QStringLiteral(
                "the board reported status 7 (Programmed memory failed verification) in state "
                "dfuERROR (bootloader after all 2 blocks)"));
            // Each of the three refusals logs the board's status, so at least three such lines are
            // expected.
            QVERIFY2(refusals.size() >= 3, qPrintable(refusals.join('\n')));
        }
    }

    void ubootResetsAfterTheImage_data()
    {
        QTest::addColumn<int>("romBackAfterMs");
        QTest::addColumn<bool>("streamed");
        // The ROM comes back at once, with the image streamed or sent from a temporary file, or
        // 400 ms after the reset.
        QTest::newRow("boot ROM back at once") << 0 << true;
        QTest::newRow("boot ROM back at once, temporary image") << 0 << false;
        QTest::newRow("boot ROM back after a while") << 400 << true;
    }

    // A U-Boot that resets on the DETACH after the image brings the boot ROM back on the
    // board's port: the board has finished, and the job says so and succeeds.
    void ubootResetsAfterTheImage()
    {
        QFETCH(int, romBackAfterMs);
        QFETCH(bool, streamed);
        BoardSpec spec = board();
        spec.afterImageDetach = AfterImageDetach::ResetsToRom;
        spec.romBackAfterMs = romBackAfterMs;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 29);
        QString source = imageFile(image);
        if (!streamed)
            source = packImage(_dir.path(), QStringLiteral("image.img"), QStringLiteral("gz"));
        auto thread = job(source, sha256Hex(image), streamed ? image.size() : 0);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(dev->completedDownloads("rawemmc"), 1);
        QCOMPARE(rec.stages().last(), SUCCESS_LINE);
        // The line about the restart into the boot ROM is only required when the ROM is back at
        // once; with the 400 ms delay only the final success is checked.
        if (romBackAfterMs == 0)
            QVERIFY(rec.stages().contains(
                QStringLiteral("95 The board has finished writing and restarted into its boot "
                               "ROM (its boot switches still select USB).")));
    }

    // Not a multiple of 512: the temporary image is padded to a whole sector, and the hash
    // compared is that of the image's own bytes.
    void temporaryImageOfOddSize()
    {
        // 1049576 is MiB plus 1000 bytes, so the temporary image is padded with 24 zeros to
        // 1049600, MiB plus 1024, the length read back below.
        const QByteArray image = randomBytes(1049576, 30);
        const QString packed =
            packImage(_dir.path(), imageFile(image).section('/', -1), QStringLiteral("gz"));
        DevicePtr dev = attachBoard(board());
        auto thread = job(packed, sha256Hex(image), 0);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(1049600), image + QByteArray(24, '\0'));
    }

    void stageThatKeepsFailingEndsTheJob()
    {
        BoardSpec spec = board();
        // Three failures of u-boot.img use up its attempts, so the job ends with that stage's
        // error and never reaches the image.
        spec.stageFails["u-boot.img"] = 3;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 10);
        auto thread = job(imageFile(image), QByteArray(), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors,
                 QStringList{QStringLiteral(
                     "DFU transfer failed while sending u-boot.img: Download failed: "
                     "LIBUSB_ERROR_BUSY<br><br>Power off the board, set the boot switches to DFU "
                     "mode again, restore power and retry.")});
        QCOMPARE(rec.successes, 0);
        // No byte of the image was sent, because the job stops before "rawemmc" appears.
        QCOMPARE(dev->receivedBytes("rawemmc"), quint64(0));
    }

    // U-Boot takes a few seconds to show "rawemmc": the stream's repeated searches find it.
    void lateUBootIsFound()
    {
        BoardSpec spec = board();
        // 2500 ms is far longer than the 30 ms search pause, so "rawemmc" is found only after many
        // repeated searches.
        spec.ubootDelayMs = 2500;
        attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 11);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(emmc(image.size()), image);
    }

    void boardThatNeverLeavesUsb()
    {
        BoardSpec spec = board();
        // -1 makes the board stay on USB after the image. The job gives up after writingLimitMs,
        // even though the eMMC already holds the whole image.
        spec.leaveUsbAfterMs = -1;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 12);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(rec.errors,
                 QStringList{QStringLiteral(
                     "The device is still writing to eMMC 0 minutes after the transfer finished."
                     "<br>Do NOT power off the board yet: check the serial console and wait "
                     "until write activity stops.")});
        QCOMPARE(rec.successes, 0);
    }

    void boardLostMidStream_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("unplugged") << true;
        QTest::newRow("stops answering") << false;
    }

    // A board unplugged, or a U-Boot that stops answering for a whole request time-out, is not
    // sent the image again: the user reads what to do.
    void boardLostMidStream()
    {
        QFETCH(bool, unplugged);
        BoardSpec spec = board();
        // The board either vanishes or stops answering once 1 MiB of the 3 MiB image has arrived,
        // so the stream is cut in the middle.
        if (unplugged)
            spec.disconnectAfterImageBytes = MiB;
        else
            spec.hangAfterImageBytes = MiB;
        // The timings are shared by all tests, so the request time-out is lowered to 200 ms for
        // this test only. The scope guard puts the saved value back even when a check returns
        // early.
        DfuThread::Timings &t = DfuThread::timings();
        const auto timeoutBack =
            qScopeGuard([&t, saved = t.streamRequestMs] { t.streamRequestMs = saved; });
        t.streamRequestMs = 200;
        attachBoard(spec);
        const QByteArray image = randomBytes(3 * MiB, 13);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.successes, 0);
        QCOMPARE(rec.errors.size(), 1);
        QVERIFY2(rec.errors.first().startsWith(QLatin1String("DFU transfer failed: ")),
                 qPrintable(rec.errors.first()));
        QVERIFY2(rec.errors.first().endsWith(QLatin1String(
                     "<br><br>The board's eMMC holds part of the image only. Power off the board, "
                     "set the boot switches to DFU mode again, restore power and write the image "
                     "again.")),
                 qPrintable(rec.errors.first()));
        // A lost board is not retried, so no progress line may mention a retry.
        QCOMPARE(rec.lines().filter(QStringLiteral("retrying...")), QStringList());
    }

    // A corrupt download reaches the board only in part: the stream is never ended, so U-Boot
    // never writes a complete image's end marker.
    void hashMismatchLeavesNoEndMarker()
    {
        DevicePtr dev = attachBoard(board());
        const QByteArray image = randomBytes(2 * MiB, 14);
        // The expected hash belongs to other bytes, so the check at the end of the stream fails
        // once the image has been sent.
        auto thread = job(imageFile(image), sha256Hex("something else"), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors,
                 QStringList{QStringLiteral(
                     "Download corrupt. Hash does not match.<br>The data already sent to the board "
                     "is incomplete: write the image again before booting it.")});
        QCOMPARE(rec.successes, 0);
        // No completed "rawemmc" download means the board was never told the stream had ended.
        QCOMPARE(dev->completedDownloads("rawemmc"), 0);
        QCOMPARE(dev->zeroLengthDnloads(), 3); // the three boot stages' only
    }

    void emptyBootFileIsAnError()
    {
        QTemporaryDir bootDir;
        // tispl.bin is written empty and the other two hold one byte, so only tispl.bin trips the
        // check. The variable set below is restored by the next test's init.
        for (const char *name : {"tiboot3.bin", "tispl.bin", "u-boot.img"})
            writeFile(bootDir.filePath(QLatin1String(name)),
                      QByteArray(name) == "tispl.bin" ? QByteArray() : QByteArray("x"));
        qputenv("ORL_IMAGER_BOOTLOADER_DIR", bootDir.path().toLocal8Bit());
        DevicePtr dev = attachBoard(board());
        auto thread = job(imageFile(randomBytes(MiB, 15)), QByteArray(), MiB);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors,
                 QStringList{QStringLiteral("Failed to download bootloader file: tispl.bin")});
        // The board received nothing at all: the files are checked before the first stage is sent.
        QVERIFY(dev->dnloads().empty());
    }

    // Only the board that re-enumerated from the one the job prepared gets the image, however
    // many other DFU devices offer the same alternate settings.
    void otherDfuDeviceNeverGetsTheImage()
    {
        // A second DFU device on port 2, attached before the board, offering "rawemmc" and
        // "tispl.bin" like the board does later.
        DeviceSpec otherSpec;
        otherSpec.alts = {"rawemmc", "tispl.bin"};
        otherSpec.ports = {2};
        DevicePtr other = attach(otherSpec);
        DevicePtr dev = attachBoard(board());
        const QByteArray image = randomBytes(MiB, 16);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(emmc(image.size()), image);
        QVERIFY(other->dnloads().empty());
        QCOMPARE(other->receivedBytes("rawemmc"), quint64(0));
    }

    void twoBootRomsAreRefused()
    {
        // A second board on port 3, next to the default one, whose ports appear in the message as
        // 1-1 and 1-3.
        BoardSpec second = board();
        second.ports = {3};
        DevicePtr a = attachBoard(board());
        DevicePtr b = attachBoard(second);
        auto thread = job(imageFile(randomBytes(MiB, 17)), QByteArray(), MiB);
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors.size(), 1);
        QVERIFY2(rec.errors.first().contains(
                     QLatin1String("More than one DFU device offers bootloader (at USB 1-1 and "
                                   "1-3); connect only the board to flash")),
                 qPrintable(rec.errors.first()));
        // Neither board gets a single dnload: the job refuses before sending anything.
        QVERIFY(a->dnloads().empty());
        QVERIFY(b->dnloads().empty());
    }

    void cancel_data()
    {
        // Each row names the point at which the job is cancelled; the triggers map below gives the
        // progress line that marks it.
        QTest::addColumn<QString>("when");
        QTest::newRow("mid-stream") << "stream";
        QTest::newRow("long status poll") << "poll";
        QTest::newRow("between boot stages") << "stages";
        QTest::newRow("wedged U-Boot, streaming") << "wedged";
        QTest::newRow("wedged U-Boot, temporary image") << "wedged file";
        QTest::newRow("waiting for U-Boot") << "uboot";
        QTest::newRow("waiting for the board to leave USB") << "end";
    }

    // A cancel takes effect within a second wherever the job is, and leaves no end marker.
    void cancel()
    {
        QFETCH(QString, when);
        BoardSpec spec = board();
        if (when == QLatin1String("poll"))
            spec.pollTimeoutMs = 0xffffff; // the 24-bit field's largest: about 4.7 hours
        // U-Boot stops answering: each request would wait five minutes.
        if (when.startsWith(QLatin1String("wedged")))
            spec.hangAfterImageBytes = 2 * MiB;
        // 600000 ms is ten minutes, far beyond the test's wait, so the job is still searching for
        // U-Boot when cancelled.
        if (when == QLatin1String("uboot"))
            spec.ubootDelayMs = 600000;
        if (when == QLatin1String("end"))
            spec.leaveUsbAfterMs = -1;
        DevicePtr dev = attachBoard(spec);
        if (when == QLatin1String("stream"))
            dev->knobs.busyPolls = 1, dev->knobs.pollTimeoutMs = 2;
        // The 16 MiB image keeps the stream running while the cancel comes. The "end" case only
        // needs the image to get through, so 1 MiB is enough there.
        const qint64 size = when == QLatin1String("end") ? MiB : 16 * MiB;
        const QByteArray image = randomBytes(size, 18);
        const bool viaFile = when == QLatin1String("wedged file");
        const QString source = viaFile
                                   ? packImage(_dir.path(), imageFile(image).section('/', -1), "gz")
                                   : imageFile(image);
        auto thread = job(source, sha256Hex(image), viaFile ? 0 : image.size());
        Recorder rec(thread.get());
        thread->start();
        // The progress line each case waits for before cancelling.
        const QMap<QString, QString> triggers{
            {QStringLiteral("stages"), QStringLiteral("55 Waiting for device to reconnect...")},
            {QStringLiteral("poll"), QStringLiteral("45 Sending bootloader...")},
            {QStringLiteral("stream"), QStringLiteral("80 Sending image: 1 / 16 MB (6%)")},
            {QStringLiteral("wedged"), QStringLiteral("80 Sending image: 1 / 16 MB (6%)")},
            {QStringLiteral("wedged file"), QStringLiteral("80 Sending image: 1 / 16 MB (6%)")},
            {QStringLiteral("uboot"),
             QStringLiteral("80 Sending image to device (this may take several minutes)...")},
            {QStringLiteral("end"),
             QStringLiteral("95 Device is writing to eMMC (do not power off)...")}};
        QTRY_VERIFY_WITH_TIMEOUT(rec.lines().contains(triggers.value(when)), 30000);
        // For these cases the extra 300 ms puts the job inside the long status poll, the hung
        // request or the search for U-Boot, rather than just before it.
        if (when == QLatin1String("poll") || when.startsWith(QLatin1String("wedged")) ||
            when == QLatin1String("uboot"))
            QTest::qWait(300);
        QElapsedTimer t;
        t.start();
        thread->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(rec.finished, 5000);
        // The time is measured from cancel() to the finished flag, so this bounds how quickly the
        // job reacts.
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(rec.errors, QStringList{QStringLiteral("Cancelled")});
        QCOMPARE(rec.successes, 0);
        // In the "end" case the image had been sent in full before the cancel, so the checks on
        // "rawemmc" below do not apply to it.
        if (when == QLatin1String("end"))
            return;
        QCOMPARE(dev->completedDownloads("rawemmc"), 0);
        QVERIFY(dev->receivedBytes("rawemmc") < quint64(image.size()));
    }

    void streamsWhileDownloading_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("xz over http") << "xz";
        QTest::newRow("zst over http") << "zst";
        QTest::newRow("raw over http") << "img";
    }

    // The compressed image is decompressed on its way from the server to the board; the host
    // keeps no copy of it.
    void streamsWhileDownloading()
    {
        QFETCH(QString, format);
        HttpServer server;
        QVERIFY(server.isValid());
        // Compressible, so that packing it stays quick.
        const QByteArray image =
            randomBytes(MiB, 19) + QByteArray(2 * MiB, '\0') + randomBytes(MiB, 22);
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("os.img")), image);
        const QString packed = packImage(work.path(), QStringLiteral("os.img"), format);
        QVERIFY(!packed.isEmpty());
        server.addFile(QStringLiteral("images/os.img.") + format, readFile(packed));
        attachBoard(board());
        auto thread = job(server.url(QStringLiteral("/images/os.img.") + format), sha256Hex(image),
                          image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(emmc(image.size()), image);
        // The streamed download leaves no file in the work directory.
        const QStringList leftovers = QDir(_dir.filePath(QStringLiteral("tmp")))
                                          .entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(leftovers, QStringList());
    }

    void customizesTheHeadOnTheWay_data()
    {
        // Either random data follows the first partition or the image ends with it. The compressed
        // row serves the image over HTTP.
        QTest::addColumn<bool>("trailingData");
        QTest::addColumn<QString>("format");
        QTest::newRow("head, then the rest") << true << "img";
        QTest::newRow("image no longer than its head") << false << "img";
        QTest::newRow("compressed, over http") << true << "xz";
    }

    // The partition table and the first partition are held back, customised, and sent first;
    // the rest follows as it comes. The board's eMMC then holds a clean FAT file system with
    // the first-boot files.
    void customizesTheHeadOnTheWay()
    {
        QFETCH(bool, trailingData);
        QFETCH(QString, format);
        FatImage::Options options;
        options.fatBits = 16;
        FatImage fat(options);
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy(QStringLiteral("cmdline.txt"), "console=ttyS2 root=/dev/mmcblk0p2\n"));
        // partEnd is the byte just past the first partition; everything before it can be changed
        // by the customization, everything after must arrive unchanged.
        const qint64 partEnd = qint64(fat.partitionOffset() + fat.partitionSize());
        if (trailingData)
            QVERIFY(fat.writeBytes(quint64(partEnd), randomBytes(MiB - 4096, 20)));
        else
            QVERIFY(fat.truncate(quint64(partEnd)));
        const QByteArray original = fat.readAll();

        HttpServer server;
        QString source = fat.path();
        if (format != QLatin1String("img")) {
            QVERIFY(server.isValid());
            const QString packed =
                packImage(QFileInfo(fat.path()).path(), QStringLiteral("disk.img"), format);
            // The served name is disk.img.xz, the format of the one compressed row.
            server.addFile(QStringLiteral("disk.img.xz"), readFile(packed));
            source = server.url(QStringLiteral("/disk.img.xz"));
        }
        attachBoard(board());
        auto thread = job(source, sha256Hex(original), original.size(),
                          systemd("#!/bin/sh\necho first boot\n"));
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);

        const QByteArray written = emmc(original.size());
        // Past the first partition the eMMC must hold the original bytes. The first 512 bytes, the
        // partition table, must be unchanged too.
        QCOMPARE(written.mid(partEnd), original.mid(partEnd));
        QCOMPARE(written.left(512), original.left(512));
        // The written bytes go back into the FAT image file so that fsck and mtype can read the
        // result.
        QVERIFY(writeFile(fat.path(), written));
        const CommandResult fsck = fat.fsck();
        QVERIFY2(fsck.ok(), fsck.out + fsck.err);
        QCOMPARE(fat.mtype(QStringLiteral("firstrun.sh")).out,
                 QByteArray("#!/bin/sh\necho first boot\n"));
        const QByteArray cmdline = fat.mtype(QStringLiteral("cmdline.txt")).out;
        QVERIFY2(cmdline.startsWith("console=ttyS2 root=/dev/mmcblk0p2 systemd.run=/boot/"
                                    "firstrun.sh"),
                 cmdline.constData());
        QCOMPARE(cmdline.count("systemd.run="), 1);
        QVERIFY(takeLog().contains(
            QStringLiteral("Holding back the first %1 bytes of the image for "
                           "customization")
                .arg(trailingData ? (partEnd + 4095) / 4096 * 4096 + 4096 : original.size())));
    }

    // Without a size known beforehand the image goes to a temporary file first, is customised
    // there once, and is sent after the board was prepared.
    void temporaryFileModeCustomizesOnce()
    {
        FatImage::Options options;
        options.fatBits = 16;
        FatImage fat(options);
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy(QStringLiteral("cmdline.txt"), "console=ttyS2\n"));
        const QByteArray original = fat.readAll();
        const QString packed = packImage(QFileInfo(fat.path()).path(), QStringLiteral("disk.img"),
                                         QStringLiteral("gz"));
        DevicePtr dev = attachBoard(board());
        // A size of 0 sends the gzip image through a temporary file. " quiet" is added to the
        // command line, and the first-boot script is just the shell line.
        auto thread = job(packed, sha256Hex(original), 0, systemd("#!/bin/sh\n", " quiet"));
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        const QStringList stages = rec.stages();
        // Reading and customizing at 5 and 35 percent come before "38 Fetching bootloader
        // files...", so the board is prepared only after the customized file is ready.
        QCOMPARE(stages.first(), QStringLiteral("5 Reading image from cache/local file (no "
                                                "download needed)..."));
        QCOMPARE(stages.at(1), QStringLiteral("35 Customizing image..."));
        QCOMPARE(stages.at(2), QStringLiteral("38 Fetching bootloader files..."));
        QCOMPARE(dev->completedDownloads("rawemmc"), 1);
        QVERIFY(writeFile(fat.path(), emmc(original.size())));
        const CommandResult fsck = fat.fsck();
        QVERIFY2(fsck.ok(), fsck.out + fsck.err);
        // The original "console=ttyS2\n" loses its newline and gains " quiet" followed by the
        // three systemd options, on a single line.
        QCOMPARE(fat.mtype(QStringLiteral("cmdline.txt")).out,
                 QByteArray("console=ttyS2 quiet systemd.run=/boot/firstrun.sh "
                            "systemd.run_success_action=reboot "
                            "systemd.unit=kernel-command-line.target"));
        QCOMPARE(QDir(_dir.filePath(QStringLiteral("tmp")))
                     .entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void headThatCannotBeCustomized_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("declaredSize");
        QTest::addColumn<QString>("message");
        QByteArray mbr(MiB, '\0');
        // 0x55 0xAA at bytes 510 and 511 is the MBR signature. The first partition entry starts at
        // byte 446, so 454 holds its start sector and 458 its sector count.
        mbr[510] = char(0x55);
        mbr[511] = char(0xaa);
        qToLittleEndian<quint32>(2048, mbr.data() + 454);
        // The partition starts at sector 2048 and has 600*2048 - 2048 sectors, so with 512-byte
        // sectors it ends at sector 1228800, that is 600 MiB.
        qToLittleEndian<quint32>(600 * 2048 - 2048, mbr.data() + 458);
        QTest::newRow("first partition beyond 512 MiB")
            << mbr << qint64(1024) * MiB
            << "Cannot customize this image: its first partition ends at 600 MB, beyond the 512 "
               "MB that can be held back for customization.";
        QTest::newRow("no partition table")
            << randomBytes(MiB, 21) << MiB
            << "Cannot customize this image: no partition table found at its start.";
    }

    void headThatCannotBeCustomized()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, declaredSize);
        QFETCH(QString, message);
        DevicePtr dev = attachBoard(board());
        // Customization only adds " quiet" here; the head is rejected before anything is sent to
        // "rawemmc".
        auto thread = job(imageFile(head), QByteArray(), declaredSize, systemd({}, "quiet"));
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        QCOMPARE(rec.errors, QStringList{message});
        QCOMPARE(dev->receivedBytes("rawemmc"), quint64(0));
        QCOMPARE(dev->completedDownloads("rawemmc"), 0);
    }

    void massStorageMode_data()
    {
        QTest::addColumn<bool>("customized");
        QTest::addColumn<QString>("alongside");
        QTest::newRow("as it comes") << false << QString();
        QTest::newRow("customised on the board's disk") << true << QString();
        // The last two rows add a second disk on port 1-4, or leave the board's disk out of the
        // sysfs tree so its port cannot be read.
        QTest::newRow("another board's disk appears too") << false << "1-4";
        QTest::newRow("a disk on a port that cannot be read") << false << "unknown";
    }

    // U-Boot offering "ums": the board becomes a USB disk (a loop device over its eMMC, listed by
    // lsblk as "UMS disk" on USB) and the write engine writes it like a card, verified and, when
    // asked, with the first-boot files in its boot partition. Only the disk on the board's own
    // USB port is taken: not a UMS disk that was there before, not another one that appears at the
    // same moment on another port (sorted first), and none whose port cannot be told.
    void massStorageMode()
    {
        QFETCH(bool, customized);
        QFETCH(QString, alongside);
        // Loop devices need root, and the checks below use mtype and fsck.fat; without them the
        // test is skipped.
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("mtype");
        Q5_REQUIRE_TOOL("fsck.fat");
        LoopDevice loop(_emmc);
        QVERIFY2(loop.isValid(), qPrintable(loop.error()));
        const QString disk = _dir.filePath(QStringLiteral("ums-disk"));
        QFile::remove(disk);
        // The disk is reached through a symlink in _dir. placeOnUsb resolves it to the loop
        // device's name, and the lsblk report names the link itself.
        QVERIFY(QFile::link(loop.device(), disk));
        QTemporaryDir sysfs;
        // The job reads ports from this temporary sysfs tree. The guard sets the root back to "/"
        // however the test ends.
        UsbDiskPort::setSysfsRoot(sysfs.path());
        const auto sysfsBack = qScopeGuard([] { UsbDiskPort::setSysfsRoot(QStringLiteral("/")); });
        // In the "unknown" row the board's disk is not placed in sysfs, so its port cannot be
        // read.
        const bool boardPlaced = alongside == QLatin1String("unknown") ||
                                 placeOnUsb(sysfs.path(), disk, QStringLiteral("1-1"));
        QVERIFY(boardPlaced);
        // The other disk, sorted before the board's.
        const QString otherEmmc = _dir.filePath(QStringLiteral("other-emmc.bin"));
        // Filled with 0x5a so that any write to the other board's disk would show when it is read
        // back.
        QVERIFY(writeFile(otherEmmc, QByteArray(MiB, '\x5a')));
        std::unique_ptr<LoopDevice> otherLoop;
        const QString otherDisk = _dir.filePath(QStringLiteral("ums-another"));
        QFile::remove(otherDisk);
        if (alongside == QLatin1String("1-4")) {
            otherLoop = std::make_unique<LoopDevice>(otherEmmc);
            QVERIFY2(otherLoop->isValid(), qPrintable(otherLoop->error()));
            QVERIFY(QFile::link(otherLoop->device(), otherDisk));
            QVERIFY(placeOnUsb(sysfs.path(), otherDisk, alongside));
        }
        const QString report = _dir.filePath(QStringLiteral("lsblk.json"));
        // Builds one lsblk JSON entry for a removable USB disk of EMMC_SIZE bytes with the given
        // path and model.
        const auto entry = [](const QString &path, const QString &model) {
            return QStringLiteral("{\"kname\": \"%1\", \"type\": \"disk\", \"subsystems\": "
                                  "\"block:scsi:usb:platform\", \"ro\": false, \"rm\": true, "
                                  "\"hotplug\": true, \"size\": %2, \"label\": null, \"vendor\": "
                                  "\"Linux\", \"model\": \"%3\", \"mountpoint\": null}")
                .arg(path)
                .arg(EMMC_SIZE)
                .arg(model);
        };
        // A UMS disk listed from the start, on a path that does not exist; the job must not take
        // it.
        const QString before =
            entry(QStringLiteral("/nonexistent/other-ums"), QStringLiteral("ums disk 9"));
        QVERIFY(writeFile(report, "{\"blockdevices\": [" + before.toUtf8() + "]}"));
        ShimDir shims;
        // The shim's lsblk prints the report file, so each call sees the list as it stands at that
        // moment.
        shims.add(QStringLiteral("lsblk"), "cat '" + report.toLocal8Bit() + "'\n");

        BoardSpec spec = board();
        spec.ums = true;
        // Runs when the board switches to mass storage. It rewrites the report with the other
        // board's disk, when present, listed ahead of the board's own.
        spec.onMassStorage = [&]() {
            QString disks = before;
            if (otherLoop)
                disks += QStringLiteral(", ") + entry(otherDisk, QStringLiteral("UMS disk 0"));
            disks += QStringLiteral(", ") + entry(disk, QStringLiteral("UMS disk 0"));
            writeFile(report, "{\"blockdevices\": [" + disks.toUtf8() + "]}");
        };
        DevicePtr dev = attachBoard(spec);

        FatImage::Options options;
        options.fatBits = 16;
        FatImage fat(options);
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy(QStringLiteral("cmdline.txt"), "console=ttyS2 root=/dev/mmcblk0p2\n"));
        const qint64 partEnd = qint64(fat.partitionOffset() + fat.partitionSize());
        // The image ends with data of its own, well past the first partition.
        QVERIFY(fat.writeBytes(33 * MiB, randomBytes(MiB, 25)));
        const QByteArray image = fat.readAll();
        QCOMPARE(image.size(), 34 * MiB);
        auto thread = job(imageFile(image), sha256Hex(image), image.size(),
                          customized ? systemd("#!/bin/sh\necho first boot\n") : Customization());
        // With verification on, the disk is read back after writing and its hash logged, which the
        // log check below relies on.
        thread->setVerifyEnabled(true);
        Recorder rec(thread.get());
        thread->start();
        if (alongside == QLatin1String("unknown")) {
            QVERIFY(runToEnd(thread.get(), rec));
            QCOMPARE(
                rec.errors,
                QStringList{
                    QStringLiteral(
                        "The board switched to USB mass storage mode, but the USB port of the "
                        "disk that appeared (%1) cannot be read, so it cannot be told from "
                        "another board's disk and was not written.<br><br>Power off the board, "
                        "set the boot switches to DFU mode again, restore power and retry.")
                        .arg(disk)});
            // The loop device is detached before the eMMC file is read; its first MiB must still
            // be all zeros since nothing was written.
            loop.detach();
            QCOMPARE(emmc(MiB), QByteArray(MiB, '\0'));
            return;
        }
        // The controller asks for the disk's progress at every tick; the board leaves USB once
        // its disk was ejected.
        QElapsedTimer waited;
        waited.start();
        // The progress of the mass-storage write only advances when reportUmsProgress is called,
        // so the loop calls it every 20 ms until the 100% line or the end of the job.
        while (!rec.finished && waited.elapsed() < 60000 &&
               !rec.lines().contains(QStringLiteral("95 Sending image: 34 / 34 MB (100%)"))) {
            thread->reportUmsProgress();
            QTest::qWait(20);
        }
        // Unplugging stands for the board leaving USB after its disk was ejected, which the job
        // waits for before reporting success.
        dev->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(rec.finished, 10000);
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(rec.successes, 1);
        QCOMPARE(dev->receivedBytes("rawemmc"), quint64(0));
        QCOMPARE(dev->completedDownloads("ums"), 1);
        QVERIFY(rec.stages().contains(
            QStringLiteral("78 Switching the board to USB mass storage mode...")));
        QVERIFY(rec.stages().contains(
            QStringLiteral("80 Writing image to the board over USB mass storage...")));
        QCOMPARE(rec.stages().last(), SUCCESS_LINE);
        // At most one line per 16 MiB written, and the complete one when the write ended.
        qint64 last = 0;
        int writing = 0;
        for (const QString &line : rec.lines()) {
            if (!line.contains(QLatin1String("Sending image:")))
                continue;
            // Field 3 of "95 Sending image: 34 / 34 MB (100%)", split on spaces, is "34", the
            // megabytes written so far.
            const qint64 mib = line.section(QLatin1Char(' '), 3, 3).toLongLong();
            QVERIFY2(mib - last >= 16 || mib == 34, qPrintable(line));
            last = mib;
            writing++;
        }
        // With 34 MiB and steps of at least 16, the lines can be, for example, 16, 32 and 34, so
        // between two and four of them.
        QVERIFY(writing >= 2 && writing <= 4);
        const QStringList log = takeLog();
        QVERIFY(log.contains(
            QStringLiteral("Board is exposed as USB mass storage at \"%1\"").arg(disk)));
        // Read back from the board's disk, before the boot partition was customised.
        QVERIFY(log.contains(
            QStringLiteral("Verify hash: \"%1\"").arg(QString::fromLatin1(sha256Hex(image)))));
        loop.detach();
        // The other board's disk must still hold its 0x5a bytes.
        if (otherLoop) {
            otherLoop->detach();
            QCOMPARE(readFile(otherEmmc), QByteArray(MiB, '\x5a'));
        }

        const QByteArray written = emmc(image.size());
        if (!customized) {
            QCOMPARE(written, image);
            return;
        }
        // The first sector and everything past the first partition must match the image; only the
        // boot partition may differ.
        QCOMPARE(written.left(512), image.left(512));
        QCOMPARE(written.mid(partEnd), image.mid(partEnd));
        QVERIFY(writeFile(fat.path(), written));
        const CommandResult fsck = fat.fsck();
        QVERIFY2(fsck.ok(), fsck.out + fsck.err);
        QCOMPARE(fat.mtype(QStringLiteral("firstrun.sh")).out,
                 QByteArray("#!/bin/sh\necho first boot\n"));
        const QByteArray cmdline = fat.mtype(QStringLiteral("cmdline.txt")).out;
        QVERIFY2(cmdline.startsWith("console=ttyS2 root=/dev/mmcblk0p2 systemd.run=/boot/"
                                    "firstrun.sh"),
                 cmdline.constData());
        QCOMPARE(cmdline.count("systemd.run="), 1);
    }

    void noUmsSkipsTheSwitch()
    {
        // Setting the variable, even to an empty value, makes the job keep to "rawemmc" although
        // the board offers "ums". It is unset after the run.
        qputenv("ORL_IMAGER_NO_UMS", "");
        BoardSpec spec = board();
        spec.ums = true;
        DevicePtr dev = attachBoard(spec);
        const QByteArray image = randomBytes(MiB, 24);
        auto thread = job(imageFile(image), sha256Hex(image), image.size());
        Recorder rec(thread.get());
        QVERIFY(runToEnd(thread.get(), rec));
        qunsetenv("ORL_IMAGER_NO_UMS");
        QCOMPARE(rec.errors, QStringList());
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(dev->completedDownloads("ums"), 0);
    }

    void noImageUrl()
    {
        DevicePtr dev = attachBoard(board());
        // No source, or one that names no file or server (the destination's word "dfu" given
        // as the source).
        for (const QUrl &url : {QUrl(), QUrl(QStringLiteral("dfu"))}) {
            JobRequest request;
            request.source = ImageSource(url);
            request.destination = Destination::usbBoard({});
            DfuThread thread(request);
            Recorder rec(&thread);
            QVERIFY(runToEnd(&thread, rec));
            QCOMPARE(rec.errors, QStringList{QStringLiteral("DFU mode requires an image URL")});
        }
        // No USB enumeration happened: the request is refused before the bus is looked at.
        QCOMPARE(simusb::enumerations(), 0);
    }
};

// Runs the tests under a QCoreApplication. The moc include below is needed because both classes
// with Q_OBJECT are declared in this .cpp.
QTEST_GUILESS_MAIN(TestDfuJob)
#include "tst_dfujob.moc"
