// The controller's side of board flashing over USB: the destination check, the temporary
// directory a customised stream needs (on real small volumes), the DFU progress relay, the
// clean-up of files that earlier runs left behind, and a damaged cached image dropped.

#include "dfutestbed.h"
#include "dfuthread.h"
#include "imagefiles.h"
#include "imagewriter.h"
#include "logcapture.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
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

    void otherDestinationIsRefused()
    {
        ImageWriter writer;
        QSignalSpy errors(&writer, &ImageWriter::error);
        writer.setSrc(QUrl(QStringLiteral("http://127.0.0.1:1/os.img")));
        writer.setDst(QStringLiteral("/dev/sdz"));
        writer.startDfu();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("DFU mode not selected"));
        QVERIFY(writer.findChildren<DfuThread *>().isEmpty());
    }

    // The log gets a line when the wording changes, not for every percentage; the window gets
    // every call.
    void progressRelay()
    {
        ImageWriter writer;
        QSignalSpy progress(&writer, &ImageWriter::dfuProgress);
        const QList<QPair<int, QString>> calls{
            {81, QStringLiteral("Sending image: 1 / 30 MB (3%)")},
            {82, QStringLiteral("Sending image: 5 / 30 MB (16%)")},
            {95, QStringLiteral("Sending image: 30 / 30 MB (100%)")},
            {95, QStringLiteral("Device is writing to eMMC (do not power off)...")}};
        for (const auto &call : calls)
            QMetaObject::invokeMethod(&writer, "onDfuProgress", Q_ARG(int, call.first),
                                      Q_ARG(QString, call.second));
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress.at(1).at(0).toInt(), 82);
        QCOMPARE(progress.at(1).at(1).toString(), calls.at(1).second);
        QStringList statusLines;
        for (const QString &line : takeLog())
            if (line.startsWith(QLatin1String("DFU status")))
                statusLines << line;
        QCOMPARE(statusLines,
                 QStringList({QStringLiteral("DFU status 81 %: \"Sending image: 1 / 30 MB (3%)\""),
                              QStringLiteral("DFU status 95 %: \"Device is writing to eMMC (do "
                                             "not power off)...\"")}));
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
            ImageWriter writer;
            QSignalSpy errors(&writer, &ImageWriter::error);
            writer.setSrc(QUrl::fromLocalFile(image), MiB, MiB);
            writer.setImageCustomization(QByteArray(), "quiet", QByteArray(), QByteArray(),
                                         QByteArray(), QByteArray());
            writer.setDst(QStringLiteral("dfu"));
            writer.startDfu();
            QCOMPARE(errors.size(), 1);
            const qint64 free = QStorageInfo(cacheDir()).bytesAvailable() >> 20;
            expected.replace(QLatin1String("CACHE"), cacheDir())
                .replace(QLatin1String("TMP"), QDir::tempPath())
                .replace(QLatin1String("FREE"), QString::number(free));
            QCOMPARE(errors.at(0).at(0).toString(), expected);
            QVERIFY(writer.findChildren<DfuThread *>().isEmpty());
        }
    }

    // A cached download that is not the image it was kept as is dropped once the job's hash
    // check fails, whatever words the board job uses to say so (it adds advice of its own), so
    // that the next attempt downloads the image again.
    void damagedCachedImageIsDropped()
    {
        Q5_REQUIRE_ROOT(); // access to the (simulated) USB device without the udev rule
        dfutest::SimBus bus;
        qputenv("ORL_IMAGER_NO_UMS", "");
        const QString bootDir = _home.filePath(QStringLiteral("boot"));
        QDir().mkpath(bootDir);
        for (const char *name : {"tiboot3.bin", "tispl.bin", "u-boot.img"})
            QVERIFY(writeFile(bootDir + QLatin1Char('/') + QLatin1String(name),
                              randomBytes(3000, 1) + "bootcmd_dfu"));
        qputenv("ORL_IMAGER_BOOTLOADER_DIR", bootDir.toLocal8Bit());
        DfuThread::Timings &t = DfuThread::timings();
        t.reconnectMs = t.romRecheckMs = t.enterDfuMs = t.retryMs = t.searchPauseMs = 20;
        t.pollMs = 20;
        t.leftUsbSettleMs = t.successPauseMs = 10;
        const QString emmc = _home.filePath(QStringLiteral("emmc.bin"));
        QVERIFY(writeFile(emmc, QByteArray(8 * MiB, '\0')));
        simusb::BoardSpec board;
        board.emmcPath = emmc.toStdString();
        simusb::attachBoard(board);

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
            ImageWriter writer;
            QSignalSpy errors(&writer, &ImageWriter::error);
            // Nothing listens there: the job reads the cached copy.
            writer.setSrc(QUrl(QStringLiteral("http://127.0.0.1:9/os.img")), quint64(image.size()),
                          quint64(image.size()), hash);
            writer.setDst(QStringLiteral("dfu"));
            QVERIFY(writer.isCached(QUrl(), hash));
            writer.startDfu();
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 30000);
            QVERIFY2(errors.at(0).at(0).toString().startsWith(
                         QStringLiteral("Download corrupt. Hash does not match.<br>")),
                     qPrintable(errors.at(0).at(0).toString()));
            QVERIFY(!writer.isCached(QUrl(), hash));
        }
        QVERIFY(!QFile::exists(cache));
        QVERIFY(!QSettings().contains(QStringLiteral("caching/lastDownloadSHA256")));
        qunsetenv("ORL_IMAGER_NO_UMS");
        qunsetenv("ORL_IMAGER_BOOTLOADER_DIR");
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
            ImageWriter writer;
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
