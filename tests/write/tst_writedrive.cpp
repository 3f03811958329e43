// Drives that end before the image does, or that are still in use: the real program and the
// write engine against loop devices.

#include "httpserver.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;

// A zstd image of 8 MiB and a drive a quarter mebibyte shorter, so that the last block is cut
// short by the drive's end. zstd does not tell its uncompressed size, so nothing refuses the
// image before the write reaches the end.
struct TooLongImage {
    QTemporaryDir dir;
    QString compressed;
    QString drive;
    bool ok = false;
    TooLongImage()
    {
        ok = writeFile(dir.filePath("os.img"), randomBytes(8 * MiB, 81)) &&
             !(compressed = packImage(dir.path(), "os.img", "zst")).isEmpty() &&
             writeFile(drive = dir.filePath("drive.bin"), QByteArray()) &&
             QFile::resize(drive, 8 * MiB - 256 * 1024);
    }
};

// A file system of the drive mounted, with a process working inside it as a user's shell would;
// the process ends and the file system is unmounted again on every path.
class BusyMount
{
public:
    BusyMount(const QString &device, const QString &dir) : _dir(dir)
    {
        QDir().mkpath(dir);
        _mounted = run("mount", {device, dir}).ok();
        if (!_mounted)
            return;
        _inside.setWorkingDirectory(dir);
        _inside.start("sleep", {"60"});
        _inside.waitForStarted();
    }
    ~BusyMount()
    {
        _inside.kill();
        _inside.waitForFinished();
        if (_mounted)
            run("umount", {_dir});
    }
    bool isValid() const { return _mounted && _inside.state() == QProcess::Running; }
    // Where the process inside now works: the mount point while the file system stays mounted.
    QString processDirectory() const
    {
        return QFileInfo(QString("/proc/%1/cwd").arg(_inside.processId())).canonicalFilePath();
    }
    bool isMounted() const
    {
        return readFile("/proc/mounts").contains(" " + QFile::encodeName(_dir) + " ");
    }

private:
    const QString _dir;
    QProcess _inside;
    bool _mounted = false;
};

// Holds a block device node open with O_EXCL, as a mounted file system or another writer would.
class ExclusiveHolder
{
public:
    explicit ExclusiveHolder(const QString &node)
        : _fd(::open(QFile::encodeName(node).constData(), O_RDONLY | O_EXCL | O_CLOEXEC))
    {
    }
    ~ExclusiveHolder()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    bool isValid() const { return _fd >= 0; }

private:
    int _fd;
};
} // namespace

class tst_WriteDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        Q5_REQUIRE_TOOL("zstd");
    }

    void imageLongerThanTheDriveFails_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::newRow("verification off") << false;
        QTest::newRow("verification on") << true;
    }
    void imageLongerThanTheDriveFails()
    {
        QFETCH(bool, verify);
        TooLongImage image;
        QVERIFY(image.ok);
        Q5_LOOP_OR_SKIP(loop, image.drive);

        QStringList args{"--disable-eject", "--enable-writing-system-drives"};
        if (!verify)
            args << "--disable-verify";
        const ImagerCli::Result r = ImagerCli().run(args << image.compressed << loop.device());
        QCOMPARE(r.exitCode, 1);
        // An image whose size shows only as it is decoded meets the drive's end: too small.
        QVERIFY2(r.err.contains("Error: Storage capacity is not large enough.\nNeeds to be at least "),
                 r.err.constData());
        QVERIFY(!r.err.contains("Write successful."));
        // The held-back first block never reached the drive: no partition table on it.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    // Whatever ends the job, the device is closed once the job's thread has finished, by the
    // thread that used it last.
    void deviceIsReleasedWhenTheJobEnds()
    {
        TooLongImage image;
        QVERIFY(image.ok);
        Q5_LOOP_OR_SKIP(loop, image.drive);
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img.zst", readFile(image.compressed));

        ImageWriteJob job(driveRequest(server.url("/os.img.zst"), loop.device()));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(openDescriptorsOf(loop.device()), 0);
        QCOMPARE(rec.errors().size(), 1);
        QVERIFY2(rec.errors().first().startsWith(
                     "Storage capacity is not large enough.<br>Needs to be at least "),
                 qPrintable(rec.errors().first()));
        QCOMPARE(rec.error().kind(), JobError::Kind::Device);
    }

    void driveInUseIsRefusedUntouched_data()
    {
        QTest::addColumn<bool>("holdPartition");
        QTest::newRow("a partition is held") << true;
        QTest::newRow("the whole drive is held") << false;
    }
    void driveInUseIsRefusedUntouched()
    {
        QFETCH(bool, holdPartition);
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("partx");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("os.img"), randomBytes(2 * MiB, 83)));
        QVERIFY(writeFile(dir.filePath("drive.bin"), randomBytes(16 * MiB, 84)));
        QVERIFY(
            sh(QString("echo 'start=2048, type=c' | sfdisk -q '%1'").arg(dir.filePath("drive.bin")))
                .ok());
        const QByteArray partitioned = readFile(dir.filePath("drive.bin"));
        Q5_LOOP_OR_SKIP(loop, dir.filePath("drive.bin"));
        QVERIFY(loop.addPartitions());
        ExclusiveHolder holder(holdPartition ? loop.device() + "p1" : loop.device());
        QVERIFY(holder.isValid());

        const ImagerCli::Result r =
            ImagerCli().run({"--disable-eject", "--enable-writing-system-drives",
                             dir.filePath("os.img"), loop.device()});
        QCOMPARE(r.exitCode, 1);
        const QString expected = QString("Error: The storage device '%1' is still in use: a file "
                                         "system on it is mounted or another program has it "
                                         "open. Close what uses it and try again.\n")
                                     .arg(loop.device());
        QVERIFY2(r.err.endsWith(expected.toUtf8()), r.err.constData());
        QVERIFY(loop.read(0, partitioned.size()) == partitioned);
    }
    // The write is refused, and the user's file system stays where it was: nothing detached.
    void busyMountedCardKeepsItsMount()
    {
        Q5_REQUIRE_TOOL("mkfs.ext4");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("os.img"), randomBytes(2 * MiB, 85)));
        QVERIFY(writeFile(dir.filePath("drive.bin"), QByteArray()));
        QVERIFY(QFile::resize(dir.filePath("drive.bin"), 16 * MiB));
        QVERIFY(run("mkfs.ext4", {"-q", "-F", dir.filePath("drive.bin")}).ok());
        Q5_LOOP_OR_SKIP(loop, dir.filePath("drive.bin"));
        BusyMount mount(loop.device(), dir.filePath("mnt"));
        QVERIFY(mount.isValid());

        const ImagerCli::Result r =
            ImagerCli().run({"--disable-eject", "--enable-writing-system-drives",
                             dir.filePath("os.img"), loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("is still in use"), r.err.constData());
        QVERIFY(mount.isMounted());
        QCOMPARE(mount.processDirectory(), QFileInfo(dir.filePath("mnt")).canonicalFilePath());
        QCOMPARE(loop.read(0x438, 2), QByteArray("\x53\xef")); // the ext4 superblock's magic
    }
};

QTEST_GUILESS_MAIN(tst_WriteDrive)
#include "tst_writedrive.moc"
