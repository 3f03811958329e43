// UDisks2Api against a mock UDisks2 service on a private system bus: the exact calls and
// arguments the service receives, and the results when it refuses or is absent.

#include "imagefiles.h"
#include "mockudisks2.h"
#include "privatebus.h"
#include "udisks2api.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using q5test::MockUDisks2;

namespace
{
// kPartition is kDisk with 1 appended, and the tests expect the service to treat it as that disk's
// partition.
const QString kDisk = QStringLiteral("/dev/q5mockdisk");
const QString kPartition = QStringLiteral("/dev/q5mockdisk1");

// A recorded argument is compared as a two-element array of its type name and its value, e.g.
// ["String", "rw"].
QJsonArray typedArg(const char *type, const QJsonValue &value)
{
    return QJsonArray{QString::fromLatin1(type), value};
}

QJsonArray emptyOptions()
{
    return typedArg("Dictionary", QJsonObject());
}
} // namespace

class TestUDisks2Api : public QObject
{
    Q_OBJECT

    std::unique_ptr<q5test::PrivateBus> _bus;

    // Returns the mock even when it failed to start, after logging why, so that each test's
    // QVERIFY(isRunning) is where the failure is reported.
    std::unique_ptr<MockUDisks2> startMock(const QStringList &args)
    {
        auto mock = std::make_unique<MockUDisks2>(*_bus, args);
        if (!mock->isRunning())
            qWarning() << "mock UDisks2 did not start:" << mock->errorString();
        return mock;
    }

private slots:
    // One private system bus serves every test. It must exist before startMock, which hands it to
    // each mock.
    void initTestCase()
    {
        _bus = std::make_unique<q5test::PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
    }

    void cleanupTestCase() { _bus.reset(); }

    // For a device the service cannot resolve, each of the four calls stops right after
    // ResolveDevice. Each gives its failure value: -1, false, nothing, or an empty string.
    void unknownDeviceStopsAfterResolving()
    {
        auto mock = startMock({"--device", kDisk});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QCOMPARE(api.authOpen(QStringLiteral("/dev/q5unknown"), QStringLiteral("rw")), -1);
        QCOMPARE(api.formatDrive(QStringLiteral("/dev/q5unknown"), true), false);
        api.ejectDrive(QStringLiteral("/dev/q5unknown"));
        QCOMPARE(api.mountDevice(QStringLiteral("/dev/q5unknown")), QString());
        QCOMPARE(mock->callNames(), QStringList(4, QStringLiteral("ResolveDevice")));
        // ResolveDevice gets a dictionary holding the path as a String, followed by empty options.
        const QJsonObject resolve = mock->calls().constFirst();
        QCOMPARE(resolve.value("args").toArray(),
                 (QJsonArray{typedArg("Dictionary",
                                      QJsonObject{{"path", typedArg("String", "/dev/q5unknown")}}),
                             emptyOptions()}));
    }

    void authOpenUnmountsThenHandsOverTheDescriptor()
    {
        // A real 8 KiB file stands for the disk, so the descriptor handed over can be written and
        // the bytes read back by path.
        QTemporaryDir dir;
        const QString node = dir.filePath("q5disk");
        QVERIFY(q5test::writeFile(node, QByteArray(8192, 'x')));
        auto mock = startMock({"--device", node, "--mounted-partition", node + "1"});
        QVERIFY(mock->isRunning());

        UDisks2Api api;
        const int fd = api.authOpen(node, QStringLiteral("rw"));
        QVERIFY(fd >= 0);
        // 30 bytes written through the descriptor at offset 100 must show up at the same place in
        // the file, proving the descriptor refers to node.
        QCOMPARE(::pwrite(fd, "written through the descriptor", 30, 100), ssize_t(30));
        ::close(fd);
        QCOMPARE(q5test::readFile(node, 100, 30), QByteArray("written through the descriptor"));

        // Every block object of the drive is asked to unmount, the mounted partition included.
        QCOMPARE(mock->callNames(), (QStringList{"ResolveDevice", "GetBlockDevices", "Unmount",
                                                 "Unmount", "OpenDevice"}));
        // The second of the two Unmount calls is the one for the mounted partition.
        QCOMPARE(mock->callsOf("Unmount").at(1).value("object").toString(),
                 MockUDisks2::blockPath(node + "1"));
        // A fresh UDisks2Api finds no mount point left, so the mock's state, not only its call
        // log, reflects the unmount.
        QVERIFY(UDisks2Api().mountPoints(node + "1").isEmpty());
        const QJsonObject open = mock->callsOf("OpenDevice").constFirst();
        QCOMPARE(open.value("object").toString(), MockUDisks2::blockPath(node));
        // OpenDevice is sent to the disk's block object with the mode as given and an options
        // dictionary holding flags as an Int32 of 128.
        QCOMPARE(
            open.value("args").toArray(),
            (QJsonArray{typedArg("String", "rw"),
                        typedArg("Dictionary", QJsonObject{{"flags", typedArg("Int32", 128)}})}));
    }

    // The raw drive must not leak into the programs the writer runs while it holds it (lsblk,
    // mount, ...).
    void authOpenDescriptorIsNotInherited()
    {
        QTemporaryDir dir;
        const QString node = dir.filePath("q5disk");
        QVERIFY(q5test::writeFile(node, QByteArray(8192, 'x')));
        auto mock = startMock({"--device", node});
        QVERIFY(mock->isRunning());

        const int fd = UDisks2Api().authOpen(node, QStringLiteral("rw"));
        QVERIFY(fd >= 0);
        // The flags are read before the child starts. The child's shell prints what its own
        // descriptor of that number links to, and "; true" keeps its exit status zero when there
        // is no such descriptor.
        const int descriptorFlags = ::fcntl(fd, F_GETFD);
        QProcess child;
        child.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("readlink /proc/$$/fd/%1; true").arg(fd)});
        const bool finished = child.waitForFinished(10000);
        const QByteArray seenByChild = child.readAllStandardOutput();
        ::close(fd);
        // The checks come after the close, so a failing one cannot leave the descriptor open.
        QVERIFY(finished);
        QVERIFY(descriptorFlags >= 0);
        QVERIFY(descriptorFlags & FD_CLOEXEC);
        QVERIFY2(!seenByChild.contains("q5disk"), seenByChild.constData());
    }

    void refusalsGiveFailureResults()
    {
        // Refusing OpenDevice makes authOpen give -1. Refusing Format makes formatDrive give false
        // and stop before any CreatePartition.
        auto mock = startMock({"--device", kDisk, "--refuse", "OpenDevice", "--refuse", "Format"});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QCOMPARE(api.authOpen(kDisk, QStringLiteral("rw")), -1);
        QCOMPARE(api.formatDrive(kDisk, true), false);
        QVERIFY(!mock->callNames().contains("CreatePartition"));
    }

    void formatDriveCallsInOrderWithExactArguments()
    {
        auto mock = startMock({"--device", kDisk});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QVERIFY(api.formatDrive(kDisk, true));

        // GetBlockDevices and Unmount are dropped before comparing, so only the order of the
        // format steps is checked: format the disk, partition it, then format and mount the
        // partition.
        QStringList names = mock->callNames();
        names.removeAll("GetBlockDevices");
        names.removeAll("Unmount");
        QCOMPARE(names,
                 (QStringList{"ResolveDevice", "Format", "CreatePartition", "Format", "Mount"}));
        const QList<QJsonObject> formats = mock->callsOf("Format");
        QCOMPARE(formats.at(0).value("object").toString(), MockUDisks2::blockPath(kDisk));
        QCOMPARE(formats.at(0).value("args").toArray(),
                 (QJsonArray{typedArg("String", "dos"), emptyOptions()}));
        const QJsonObject create = mock->callsOf("CreatePartition").constFirst();
        QCOMPARE(create.value("object").toString(), MockUDisks2::blockPath(kDisk));
        // The partition starts at 4194304 bytes (4 MiB), with size 0, type 0x0e and an empty name.
        QCOMPARE(create.value("args").toArray(),
                 (QJsonArray{typedArg("UInt64", 4194304), typedArg("UInt64", 0),
                             typedArg("String", "0x0e"), typedArg("String", ""), emptyOptions()}));
        QCOMPARE(formats.at(1).value("object").toString(), MockUDisks2::blockPath(kPartition));
        QCOMPARE(formats.at(1).value("args").toArray(),
                 (QJsonArray{typedArg("String", "vfat"), emptyOptions()}));
        QCOMPARE(mock->callsOf("Mount").constFirst().value("object").toString(),
                 MockUDisks2::blockPath(kPartition));
        // The mock mounts at /media/mock- followed by the device's file name.
        QCOMPARE(api.mountPoints(kPartition), QByteArrayList{"/media/mock-q5mockdisk1"});
    }

    void formatDriveWithoutMountStopsAfterFormat()
    {
        auto mock = startMock({"--device", kDisk});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        // With mount false, formatDrive still succeeds and makes no Mount call at all.
        QVERIFY(api.formatDrive(kDisk, false));
        QVERIFY(!mock->callNames().contains("Mount"));
    }

    void formatDriveFailsWhenPartitioningIsRefused()
    {
        auto mock = startMock({"--device", kDisk, "--refuse", "CreatePartition"});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QCOMPARE(api.formatDrive(kDisk, true), false);
        // Only the disk's Format ran: a refused CreatePartition ends formatDrive before the
        // partition is formatted.
        QCOMPARE(mock->callsOf("Format").size(), 1);
    }

    void autoMountedPartitionCountsAsMounted()
    {
        // The mock mounts the new partition itself at the given path. formatDrive still makes
        // exactly one Mount call, and mountDevice answers with the existing mount point rather
        // than the mock's default.
        auto mock = startMock({"--device", kDisk, "--auto-mount", "/media/desktop/CARD"});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QVERIFY(api.formatDrive(kDisk, true));
        QCOMPARE(mock->callsOf("Mount").size(), 1);
        QCOMPARE(api.mountDevice(kPartition), QStringLiteral("/media/desktop/CARD"));
    }

    void mountRetriesOneSecondApart_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("attempts");
        // In the first row, two failures are followed by success on the third Mount. In the
        // second, ten refusals use up ten attempts and give an empty string.
        QTest::newRow("fails twice") << 2 << QStringLiteral("/media/mock-q5mockdisk") << 3;
        QTest::newRow("refused ten times") << 10 << QString() << 10;
    }
    void mountRetriesOneSecondApart()
    {
        QFETCH(int, failures);
        QFETCH(QString, result);
        QFETCH(int, attempts);
        auto mock = startMock({"--device", kDisk, "--mount-failures", QString::number(failures)});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(api.mountDevice(kDisk), result);
        QCOMPARE(mock->callsOf("Mount").size(), attempts);
        // Only the waits between attempts are counted. Two failures need 2000 ms; ten refusals
        // over ten attempts need min(10, 9) = 9 waits, so 9000 ms.
        QVERIFY(timer.elapsed() >= 1000 * qMin(failures, attempts - 1));
    }

    void ejectClearsHintAutoUnmountsAndEjects()
    {
        auto mock =
            startMock({"--device", kDisk, "--mounted-partition", kPartition, "--hint-auto"});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        api.ejectDrive(kDisk);
        // Ejecting first clears HintAuto with Set and calls Rescan, then unmounts every block
        // object, then ejects.
        QCOMPARE(mock->callNames(),
                 (QStringList{"ResolveDevice", "Set", "Rescan", "GetBlockDevices", "Unmount",
                              "Unmount", "Eject"}));
        QCOMPARE(mock->callsOf("Set").constFirst().value("args").toArray(),
                 (QJsonArray{typedArg("String", "org.freedesktop.UDisks2.Block"),
                             typedArg("String", "HintAuto"), typedArg("Boolean", false)}));
        // Eject goes to the drive object, not to a block object.
        QCOMPARE(mock->callsOf("Eject").constFirst().value("object").toString(),
                 QStringLiteral("/org/freedesktop/UDisks2/drives/Mock_Card_0123"));
        QVERIFY(api.mountPoints(kPartition).isEmpty());
    }

    void rootDrivePathMeansNoDrive()
    {
        // With --no-drive, eject and unmount skip the drive-wide steps and leave the partition
        // mounted. formatDrive still succeeds, and a Rescan is still made.
        auto mock = startMock({"--device", kDisk, "--mounted-partition", kPartition, "--no-drive"});
        QVERIFY(mock->isRunning());
        UDisks2Api api;
        api.ejectDrive(kDisk);
        api.unmountDrive(kDisk);
        QVERIFY(api.formatDrive(kDisk, false));
        const QStringList names = mock->callNames();
        QVERIFY(!names.contains("GetBlockDevices"));
        QVERIFY(!names.contains("Unmount"));
        QVERIFY(!names.contains("Eject"));
        QVERIFY(!names.contains("Set"));
        QVERIFY(names.contains("Rescan"));
        QCOMPARE(api.mountPoints(kPartition), QByteArrayList{"/media/mock-q5mockdisk1"});
    }

    void mountPointsThroughAProxy()
    {
        auto mock = startMock({"--device", kDisk, "--mounted-partition", kPartition});
        QVERIFY(mock->isRunning());
        QDBusInterface filesystem(
            QStringLiteral("org.freedesktop.UDisks2"), MockUDisks2::blockPath(kPartition),
            QStringLiteral("org.freedesktop.UDisks2.Filesystem"), QDBusConnection::systemBus());
        UDisks2Api api;
        // The overload taking an interface reads the mount points of the Filesystem object it
        // points at. The disk itself, mounted nowhere, gives an empty list.
        QCOMPARE(api.mountPoints(filesystem), QByteArrayList{"/media/mock-q5mockdisk1"});
        QVERIFY(api.mountPoints(kDisk).isEmpty());
    }

    void absentServiceGivesFailureResults()
    {
        // With the service stopped, each call returns its failure value. ejectDrive and
        // unmountDrive return nothing, so only their returning is checked.
        _bus->stopServices();
        UDisks2Api api;
        QCOMPARE(api.authOpen(kDisk, QStringLiteral("rw")), -1);
        QCOMPARE(api.formatDrive(kDisk, true), false);
        QCOMPARE(api.mountDevice(kDisk), QString());
        QVERIFY(api.mountPoints(kDisk).isEmpty());
        api.ejectDrive(kDisk);
        api.unmountDrive(kDisk);
    }
};

QTEST_GUILESS_MAIN(TestUDisks2Api)
#include "tst_udisks2api.moc"
