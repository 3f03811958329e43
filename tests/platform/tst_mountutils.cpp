// Kernel-level unmount of every file system of a drive. tmpfs mounts stand in for partitions:
// their source field can be any text, so "/dev/…" names of partitions are made up freely while
// the drive path itself is a real file.

#include "mountutils.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

using namespace q5test;

namespace
{
// Reads the second space-separated field of each /proc/mounts line, which is the mount point, and
// compares it whole with dir. An unreadable /proc/mounts gives false, the same answer as not
// mounted.
bool isMounted(const QString &dir)
{
    QFile mounts("/proc/mounts");
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 1 && QString::fromLocal8Bit(fields[1]) == dir)
            return true;
    }
    return false;
}

// Mounts created by a test, removed again on every path.
class Mounts
{
public:
    // Makes the mount point, then mounts a 64 KiB tmpfs whose source is the given text. The
    // directory is recorded only after the mount succeeded, so the destructor touches only mounts
    // this object made.
    bool add(const QString &source, const QString &dir)
    {
        QDir().mkpath(dir);
        if (!run("mount", {"-t", "tmpfs", "-o", "size=64k", source, dir}).ok())
            return false;
        _dirs << dir;
        return true;
    }
    // Detaches lazily and repeats while the directory is still listed, so mounts stacked on one
    // directory all go. A failing umount ends the loop instead of letting it spin.
    ~Mounts()
    {
        for (const QString &dir : _dirs)
            while (isMounted(dir) && run("umount", {"-l", dir}).ok()) {
            }
    }

private:
    QStringList _dirs;
};
} // namespace

class tst_MountUtils : public QObject
{
    Q_OBJECT

private slots:
    // Without any mount, a plain file as the drive gives 0 from both calls. A directory gives 1
    // from unmount_disk, and a path that does not exist gives 4 from both.
    void resultsWithoutMounts()
    {
        QTemporaryDir dir;
        const QString drive = dir.filePath("sdq");
        QVERIFY(QFile(drive).open(QIODevice::WriteOnly));
        QCOMPARE(unmount_disk(drive.toLocal8Bit().constData()), 0);
        QCOMPARE(unmount_disk(dir.path().toLocal8Bit().constData()), 1);
        QCOMPARE(unmount_disk("/nonexistent/sdq"), 4);
        QCOMPARE(eject_disk("/nonexistent/sdq"), 4);
        QCOMPARE(eject_disk(drive.toLocal8Bit().constData()), 0);
    }

    void unmountsPartitionsOfTheDriveOnly_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("others");
        // The drive's own name counts as ours too, and sdq10 must not be cut short at sdq1. sdqa1
        // and sdr1 share the prefix but name other drives.
        QTest::newRow("sd names") << "sdq" << QStringList{"sdq", "sdq1", "sdq10"}
                                  << QStringList{"sdqa1", "sdr1"};
        // When the drive name ends in a digit, its partitions add p and a number. So loop90 and
        // loop91p1 belong to other drives, and loop9x belongs to none.
        QTest::newRow("names ending in a digit") << "loop9" << QStringList{"loop9p1", "loop9p12"}
                                                 << QStringList{"loop90", "loop91p1", "loop9x"};
    }
    void unmountsPartitionsOfTheDriveOnly()
    {
        Q5_REQUIRE_ROOT();
        QFETCH(QString, drive);
        QFETCH(QStringList, ours);
        QFETCH(QStringList, others);
        QTemporaryDir dir;
        const QString drivePath = dir.filePath(drive);
        QVERIFY(QFile(drivePath).open(QIODevice::WriteOnly));
        Mounts mounts;
        // Each source is the drive path followed by the name's suffix, mounted on mnt-<name>
        // beside it, so partitions are told apart by their source text alone.
        for (const QString &name : ours + others)
            QVERIFY(mounts.add(dir.filePath(name), dir.filePath("mnt-" + name)));

        QCOMPARE(eject_disk(drivePath.toLocal8Bit().constData()), 0);
        for (const QString &name : ours)
            QVERIFY2(!isMounted(dir.filePath("mnt-" + name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(isMounted(dir.filePath("mnt-" + name)), qPrintable(name));
    }

    void busyMountStaysMounted_data()
    {
        QTest::addColumn<bool>("processInside");
        QTest::newRow("a file open on it") << false;
        QTest::newRow("a process working inside it") << true;
    }
    // A busy mount is left as it is (no lazy detach): the programs inside it keep their files.
    // An idle mount of the same drive is still released.
    void busyMountStaysMounted()
    {
        Q5_REQUIRE_ROOT();
        QFETCH(bool, processInside);
        QTemporaryDir dir;
        const QString drivePath = dir.filePath("sdq");
        QVERIFY(QFile(drivePath).open(QIODevice::WriteOnly));
        Mounts mounts;
        const QString busy = dir.filePath("busy");
        const QString idle = dir.filePath("idle");
        QVERIFY(mounts.add(drivePath + "1", busy));
        QVERIFY(mounts.add(drivePath + "2", idle));
        // Only one of fd and shell holds the busy mount, chosen by the data row.
        int fd = -1;
        QProcess shell;
        if (processInside) {
            shell.setWorkingDirectory(busy);
            shell.start("sleep", {"60"});
            QVERIFY(shell.waitForStarted());
        } else {
            fd = ::open(QFile::encodeName(busy + "/held").constData(), O_CREAT | O_RDWR, 0600);
            QVERIFY(fd >= 0);
        }

        // Everything is measured and the holder released before any check. A failing QCOMPARE
        // returns at once and would otherwise leave the mount busy for the Mounts destructor.
        const int result = unmount_disk(drivePath.toLocal8Bit().constData());
        const bool stillMounted = isMounted(busy);
        // Read while sleep still runs, then compared with busy's own canonical path once busy is
        // known to be still mounted.
        const QString cwd =
            processInside
                ? QFileInfo(QString("/proc/%1/cwd").arg(shell.processId())).canonicalFilePath()
                : QString();
        if (processInside) {
            shell.kill();
            shell.waitForFinished();
        } else {
            ::close(fd);
        }
        // The result is 4 even though the idle partition of the same drive was released.
        QCOMPARE(result, 4);
        QVERIFY(stillMounted);
        QVERIFY(!isMounted(idle));
        if (processInside)
            QCOMPARE(cwd, QFileInfo(busy).canonicalFilePath());
        // Once let go, the same drive unmounts.
        QCOMPARE(unmount_disk(drivePath.toLocal8Bit().constData()), 0);
        QVERIFY(!isMounted(busy));
    }
};

QTEST_GUILESS_MAIN(tst_MountUtils)
#include "tst_mountutils.moc"
