// The controller's side of board flashing over USB: the access to the board (the udev rule asked
// for through pkexec), the temporary directory a customised stream needs (on real small
// volumes), the board's progress, the clean-up of files that earlier runs left behind, and a
// damaged cached image dropped.

#include "dfutestbed.h"
#include "dfuthread.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
#include "logcapture.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

using namespace q5test;

namespace
{

constexpr qint64 MiB = 1048576;

// A mounted file system of the test's own, unmounted (and its loop device detached) at the end.
class SmallVolume
{
public:
    SmallVolume(const QString &type, qint64 size)
    {
        _mountPoint = _dir.filePath(QStringLiteral("mnt"));
        QDir().mkpath(_mountPoint);
        if (type == QLatin1String("tmpfs")) {
            _mounted =
                run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1").arg(size), QStringLiteral("tmpfs"), _mountPoint})
                    .ok();
            return;
        }
        const QString backing = _dir.filePath(QStringLiteral("volume.img"));
        if (!QFile(backing).open(QIODevice::WriteOnly) || !QFile::resize(backing, size))
            return;
        _loop = std::make_unique<LoopDevice>(backing);
        _mounted = _loop->isValid() &&
                   run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), _loop->device()}).ok() &&
                   run(QStringLiteral("mount"), {_loop->device(), _mountPoint}).ok();
    }
    ~SmallVolume()
    {
        if (_mounted)
            run(QStringLiteral("umount"), {_mountPoint});
    }

    bool isValid() const { return _mounted; }
    QString path() const { return _mountPoint; }

private:
    QTemporaryDir _dir;
    QString _mountPoint;
    std::unique_ptr<LoopDevice> _loop;
    bool _mounted = false;
};

void setAge(const QString &path, int hours)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(hours) * 3600;
    struct utimbuf times {
        when, when
    };
    ::utime(QFile::encodeName(path).constData(), &times);
}

// A board in DFU mode on the simulated bus, with its boot files in a directory of their own and
// short waits; it streams the image (no USB mass storage).
class SimulatedBoard
{
public:
    explicit SimulatedBoard(const QTemporaryDir &home)
    {
        qputenv("ORL_IMAGER_NO_UMS", "");
        const QString bootDir = home.filePath(QStringLiteral("boot"));
        QDir().mkpath(bootDir);
        for (const char *name : {"tiboot3.bin", "tispl.bin", "u-boot.img"})
            writeFile(bootDir + QLatin1Char('/') + QLatin1String(name),
                      randomBytes(3000, 1) + "bootcmd_dfu");
        qputenv("ORL_IMAGER_BOOTLOADER_DIR", bootDir.toLocal8Bit());
        DfuThread::Timings &t = DfuThread::timings();
        t.reconnectMs = t.romRecheckMs = t.enterDfuMs = t.retryMs = t.searchPauseMs = 20;
        t.pollMs = 20;
        t.leftUsbSettleMs = t.successPauseMs = 10;
        _emmc = home.filePath(QStringLiteral("emmc.bin"));
        writeFile(_emmc, QByteArray(8 * MiB, '\0'));
        simusb::BoardSpec board;
        board.emmcPath = _emmc.toStdString();
        simusb::attachBoard(board);
    }
    ~SimulatedBoard()
    {
        qunsetenv("ORL_IMAGER_NO_UMS");
        qunsetenv("ORL_IMAGER_BOOTLOADER_DIR");
    }
    QString emmc() const { return _emmc; }

private:
    dfutest::SimBus _bus;
    QString _emmc;
};

} // namespace

class TestDfuController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _home;

    QString cacheDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_home.isValid());
        qputenv("XDG_CONFIG_HOME", _home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName(QStringLiteral("Orlith"));
        QCoreApplication::setApplicationName(QStringLiteral("Q5 Orlith Imager"));
    }

    void init()
    {
        takeLog();
        qInstallMessageHandler(captureMessage);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    // A destination other than a board on USB never starts the board's job.
    void otherDestinationIsRefused()
    {
        JobController writer;
        writer.chooseImage(QUrl(QStringLiteral("http://127.0.0.1:1/os.img")));
        writer.chooseDrive(QStringLiteral("/dev/sdz"));
        QCOMPARE(writer.destinationKind(), JobController::DestinationKind::Drive);
        writer.chooseErase();
        writer.chooseUsbBoard();
        QVERIFY(!writer.readyToWrite());
        writer.start();
        QCOMPARE(writer.state(), JobController::State::Idle);
        QVERIFY(writer.findChildren<DfuThread *>().isEmpty());
    }

    // The board's reports reach the window one by one, the log once per change of wording;
    // the job writes from the board's image stage on and is beyond cancelling once the board
    // writes its eMMC by itself.
    void boardProgressThroughAFlash()
    {
        Q5_REQUIRE_ROOT(); // access to the (simulated) USB device without the udev rule
        SimulatedBoard board(_home);
        const QByteArray image = randomBytes(2 * MiB, 3);
        const QString path = _home.filePath(QStringLiteral("flash.img"));
        QVERIFY(writeFile(path, image));

        JobController writer;
        JobControllerWatch watch(writer);
        writer.chooseImage(QUrl::fromLocalFile(path));
        writer.chooseUsbBoard();
        writer.start();
        QCOMPARE(writer.phaseText(), QStringLiteral("Starting DFU operation..."));
        QVERIFY(watch.waitForEnd(60000));
        QCOMPARE(watch.errors, QStringList());
        QVERIFY(watch.succeeded());
        QCOMPARE(readFile(board.emmc(), 0, image.size()), image);

        QVERIFY(!watch.board.isEmpty());
        QCOMPARE(watch.board.last().first, 100);
        QStringList expectedLog;
        QString lastWording;
        for (int i = 0; i < watch.board.size(); ++i) {
            if (i > 0)
                QVERIFY(watch.board[i].first >= watch.board[i - 1].first);
            QString wording = watch.board[i].second;
            wording.remove(QRegularExpression(QStringLiteral("[0-9]+")));
            if (wording != lastWording)
                expectedLog << QStringLiteral("DFU status %1 %: \"%2\"")
                                   .arg(watch.board[i].first)
                                   .arg(watch.board[i].second);
            lastWording = wording;
        }
        QVERIFY(expectedLog.size() < watch.board.size());
        for (const JobControllerWatch::Shown &s : watch.shown) {
            if (s.state == JobController::State::Finishing)
                QVERIFY(!s.canCancel);
            if (s.state == JobController::State::Writing)
                QVERIFY2(s.canCancel, qPrintable(s.text));
        }
        QCOMPARE(watch.count(JobController::State::Writing), 1);
        QCOMPARE(watch.count(JobController::State::Finishing), 1);
        QStringList statusLines;
        for (const QString &line : takeLog())
            if (line.startsWith(QLatin1String("DFU status")))
                statusLines << line;
        QCOMPARE(statusLines, expectedLog);
    }

    void temporaryDirectory_data()
    {
        QTest::addColumn<QString>("cacheVolume");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both candidates RAM-backed")
            << "tmpfs"
            << "Could not find a usable temporary directory to extract the image.<br>Tried: "
               "CACHE (is RAM-backed), TMP (is RAM-backed)<br>This is a permissions problem, "
               "not a disk space problem.";
        QTest::newRow("too little space on the disk")
            << "ext4"
            << "Not enough disk space to customize the image.<br>About 512 MB of free space is "
               "needed, but only FREE MB is available.<br>Free up disk space, or write the image "
               "without customization.";
    }

    // A streamed image that customization changes needs 512 MiB of disk for its head: RAM and a
    // small disk do not do.
    void temporaryDirectory()
    {
        QFETCH(QString, cacheVolume);
        QFETCH(QString, expected);
        Q5_REQUIRE_ROOT();
        SmallVolume cache(cacheVolume, 64 * MiB);
        SmallVolume tmp(QStringLiteral("tmpfs"), 64 * MiB);
        QVERIFY(cache.isValid() && tmp.isValid());
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        struct Restore {
            QByteArray tmp, cache;
            ~Restore()
            {
                qputenv("TMPDIR", tmp);
                qputenv("XDG_CACHE_HOME", cache);
            }
        } restore{oldTmp, _home.filePath(QStringLiteral("cache")).toLocal8Bit()};

        const QString image = QDir(tmp.path()).filePath(QStringLiteral("os.img"));
        QVERIFY(writeFile(image, QByteArray(MiB, '\0')));
        {
            JobController writer;
            JobControllerWatch watch(writer);
            writer.chooseImage(QUrl::fromLocalFile(image), MiB, MiB);
            writer.setImageCustomization(QByteArray(), "quiet", QByteArray(), QByteArray(),
                                         QByteArray(), QByteArray());
            writer.chooseUsbBoard();
            writer.start();
            QCOMPARE(watch.errors.size(), 1);
            QCOMPARE(writer.errorKind(), JobController::ErrorKind::Device);
            const qint64 free = QStorageInfo(cacheDir()).bytesAvailable() >> 20;
            expected.replace(QLatin1String("CACHE"), cacheDir())
                .replace(QLatin1String("TMP"), QDir::tempPath())
                .replace(QLatin1String("FREE"), QString::number(free));
            QCOMPARE(watch.errors.first(), expected);
            QVERIFY(writer.findChildren<DfuThread *>().isEmpty());
        }
    }

    // A cached download that is not the image it was kept as is dropped once the job's hash
    // check fails, whatever words the board job uses to say so (it adds advice of its own), so
    // that the next attempt downloads the image again.
    void damagedCachedImageIsDropped()
    {
        Q5_REQUIRE_ROOT(); // access to the (simulated) USB device without the udev rule
        SimulatedBoard board(_home);

        const QByteArray image = randomBytes(2 * MiB, 2);
        const QByteArray hash = sha256Hex(image);
        QByteArray damaged = image;
        damaged[MiB] = char(damaged[MiB] ^ 0x40);
        QDir().mkpath(cacheDir());
        const QString cache = cacheDir() + QStringLiteral("/lastdownload.cache");
        QVERIFY(writeFile(cache, damaged));
        QSettings().setValue(QStringLiteral("caching/lastDownloadSHA256"), hash);
        QSettings().sync();
        {
            JobController writer;
            JobControllerWatch watch(writer);
            // Nothing listens there: the job reads the cached copy.
            writer.chooseImage(QUrl(QStringLiteral("http://127.0.0.1:9/os.img")),
                               quint64(image.size()), quint64(image.size()), hash);
            writer.chooseUsbBoard();
            QVERIFY(writer.isCached(QUrl(), hash));
            writer.start();
            QVERIFY(watch.waitForEnd(30000));
            QCOMPARE(watch.errors.size(), 1);
            QVERIFY2(watch.errors.first().startsWith(
                         QStringLiteral("Download corrupt. Hash does not match.<br>")),
                     qPrintable(watch.errors.first()));
            QVERIFY(!writer.isCached(QUrl(), hash));
        }
        QVERIFY(!QFile::exists(cache));
        QVERIFY(!QSettings().contains(QStringLiteral("caching/lastDownloadSHA256")));
    }

    // Files a crashed run left behind go at start-up once they are 12 hours old; the verified
    // boot file copies stay.
    void leftoversAreRemovedAtStart()
    {
        const QString boot = DfuThread::bootloaderTempDir();
        const QStringList old{cacheDir() + QStringLiteral("/dfu_image_a1b2c3"),
                              cacheDir() + QStringLiteral("/dfu_head_a1b2c3"),
                              QDir::tempPath() + QStringLiteral("/dfu_image_q5test"),
                              boot + QStringLiteral("/dfu_x1y2z3")};
        const QStringList kept{cacheDir() + QStringLiteral("/dfu_image_young1"),
                               boot + QStringLiteral("/tiboot3.bin"),
                               cacheDir() + QStringLiteral("/dfu_image_toolong")};
        for (const QString &path : old + kept) {
            QVERIFY(writeFile(path, "left over"));
            setAge(path, path.contains(QLatin1String("young")) ? 11 : 13);
        }
        {
            JobController writer;
            for (const QString &path : old)
                QVERIFY2(!QFile::exists(path), qPrintable(path));
            for (const QString &path : kept)
                QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(takeLog().contains(QStringLiteral("Removed leftover temporary file \"%1\" 9 "
                                                      "bytes")
                                           .arg(old.first())));
        }
        for (const QString &path : kept)
            QFile::remove(path);
    }
};

QTEST_GUILESS_MAIN(TestDfuController)
#include "tst_dfucontroller.moc"
