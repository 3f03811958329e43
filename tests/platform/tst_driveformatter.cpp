// Formatting a drive, as the erase job does it: the system-tool route on loop devices and files
// (checked with sfdisk -d and fsck.fat), its failure texts, and the storage-service route through
// a mock UDisks2.

#include "driveformatter.h"
#include "erasejob.h"
#include "imagefiles.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "mockudisks2.h"
#include "privatebus.h"
#include "shimdir.h"
#include "testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace
{
// Bound in milliseconds on each formatting run, used both for the polling deadline in format and
// for the final job.wait call.
constexpr int kJobTimeoutMs = 60000;

// Result of one erase run: succeeded is true only when the recorder saw exactly one success, and
// error holds the first recorded error text or stays empty.
struct Outcome {
    bool succeeded = false;
    QString error;
};

// Runs an EraseJob on the device and reports how it ended. whileRunning is called right after
// start, so any timer it schedules can fire inside the polling loop below. After the loop, the job
// is waited on with the same bound.
Outcome format(const QByteArray &device, const std::function<void()> &whileRunning = {})
{
    JobRequest request;
    request.destination = Destination::erase(QString::fromLocal8Bit(device));
    EraseJob job(request);
    q5test::JobRecorder rec(job);
    job.start();
    if (whileRunning)
        whileRunning();
    QDeadlineTimer deadline(kJobTimeoutMs);
    // QTest::qWait keeps processing events, so the recorder receives the job's signals and
    // scheduled timers run. Polling stops when the recorder reports an end or 60 s pass.
    while (!rec.ended() && !deadline.hasExpired())
        QTest::qWait(50);
    job.wait(kJobTimeoutMs);
    Outcome outcome;
    outcome.succeeded = rec.successes() == 1;
    if (!rec.errors().isEmpty())
        outcome.error = rec.errors().constFirst();
    return outcome;
}

// Opening WriteOnly creates or truncates the file, and resize sets its length without writing any
// data. Returns false if either step fails.
bool makeSparseFile(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}
} // namespace

// A single private bus is created in initTestCase and released in cleanupTestCase. The mock
// storage service in storageServiceRouteWhenNotWritable runs on it.
class TestDriveFormatter : public QObject
{
    Q_OBJECT

    std::unique_ptr<q5test::PrivateBus> _bus;

private slots:
    void initTestCase()
    {
        _bus = std::make_unique<q5test::PrivateBus>();
        // If the bus cannot be set up, the whole test case stops here with the bus's error text.
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
    }

    void cleanupTestCase() { _bus.reset(); }

    // In these rows, a device name ending in a digit takes "p1" (mmcblk0 gives mmcblk0p1), and any
    // other name takes a bare "1" (sdb gives sdb1).
    void firstPartitionPath_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("partition");
        QTest::newRow("sd") << QByteArray("/dev/sdb") << QByteArray("/dev/sdb1");
        QTest::newRow("mmc") << QByteArray("/dev/mmcblk0") << QByteArray("/dev/mmcblk0p1");
        QTest::newRow("nvme") << QByteArray("/dev/nvme0n1") << QByteArray("/dev/nvme0n1p1");
        QTest::newRow("loop") << QByteArray("/dev/loop7") << QByteArray("/dev/loop7p1");
    }
    void firstPartitionPath()
    {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, partition);
        QCOMPARE(DriveFormatter::firstPartitionPath(device), partition);
    }

    void formatsALoopDevice()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("partprobe");
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("fsck.fat");
        QTemporaryDir dir;
        const QString backing = dir.filePath("card.img");
        // 64 MiB is 131072 sectors of 512 bytes. A partition starting at sector 8192 therefore
        // leaves 131072 - 8192 = 122880 sectors, which is the size expected in the dump below.
        QVERIFY(q5test::writeFile(backing, q5test::randomBytes(64 << 20)));
        Q5_LOOP_OR_SKIP(loop, backing);

        const Outcome outcome = format(loop.device().toLatin1());
        QVERIFY2(outcome.succeeded, qPrintable(outcome.error));

        const q5test::CommandResult dump = q5test::run("sfdisk", {"-d", loop.device()});
        QVERIFY(dump.ok());
        QVERIFY2(dump.out.contains("label: dos"), dump.out.constData());
        const QByteArray entry =
            loop.device().toLatin1() + "p1 : start=        8192, size=      122880, type=e";
        QVERIFY2(dump.out.contains(entry), dump.out.constData());
        // Exactly one partition entry may be listed.
        QCOMPARE(dump.out.count(" : start="), 1);

        // The -n flag makes fsck.fat check the file system without changing it.
        const q5test::CommandResult fsck = q5test::run("fsck.fat", {"-n", loop.device() + "p1"});
        QVERIFY2(fsck.ok(), (fsck.out + fsck.err).constData());
    }

    void sfdiskFailureCarriesItsOutput()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        QTemporaryDir dir;
        const QString tooSmall = dir.filePath("tiny.img");
        // 1 MiB is only 2048 sectors, so the fixed start sector 8192 cannot fit. sfdisk's own
        // message must then appear after the prefix.
        QVERIFY(makeSparseFile(tooSmall, 1 << 20));
        const Outcome outcome = format(tooSmall.toLocal8Bit());
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.error.startsWith("Error partitioning: "), qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains("Start sector 8192 out of range"),
                 qPrintable(outcome.error));
    }

    void partitionNodeWait_data()
    {
        QTest::addColumn<int>("appearsAfterMs");
        QTest::newRow("appears after 2 s") << 2000;
        QTest::newRow("never appears") << -1;
    }
    // A file stands in for the drive: sfdisk partitions it, but only the test creates the
    // "partition node" (a file made into a FAT file system by mkfs.fat).
    void partitionNodeWait()
    {
        QFETCH(int, appearsAfterMs);
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("mkfs.fat");
        QTemporaryDir dir;
        const QString drive = dir.filePath("disk");
        const QString partition = drive + "1";
        QVERIFY(makeSparseFile(drive, 64 << 20));

        // The partition file is written under a temporary name and then renamed. This way the job
        // can only see the node once it is complete.
        const Outcome outcome = format(drive.toLocal8Bit(), [&] {
            if (appearsAfterMs >= 0) {
                QTimer::singleShot(appearsAfterMs, [&] {
                    makeSparseFile(partition + ".new", 32 << 20);
                    QFile::rename(partition + ".new", partition);
                });
            }
        });
        // In the "never appears" row, the error must name the expected node, which is the drive
        // path plus "1".
        if (appearsAfterMs < 0) {
            QCOMPARE(outcome.error,
                     QStringLiteral("Partitioning did not create expected FAT partition %1")
                         .arg(partition));
            return;
        }
        QVERIFY2(outcome.succeeded, qPrintable(outcome.error));
        const q5test::CommandResult fsck = q5test::run("fsck.fat", {"-n", partition});
        QVERIFY2(fsck.ok(), (fsck.out + fsck.err).constData());
    }

    void mkfsFailureCarriesItsOutput()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        QTemporaryDir dir;
        const QString drive = dir.filePath("disk");
        QVERIFY(makeSparseFile(drive, 64 << 20));
        // Creating an empty disk1 beforehand means the partition node exists at once but is zero
        // bytes long, so mkfs.fat fails on it.
        QVERIFY(q5test::writeFile(drive + "1", QByteArray())); // no room for a file system
        const Outcome outcome = format(drive.toLocal8Bit());
        QVERIFY2(outcome.error.startsWith("Error running mkfs.fat: "), qPrintable(outcome.error));
        // Something must follow the prefix, namely the tool's own output.
        QVERIFY(outcome.error.size() > int(strlen("Error running mkfs.fat: ")));
    }

    void storageServiceRouteWhenNotWritable_data()
    {
        QTest::addColumn<QStringList>("mockArgs");
        QTest::addColumn<QString>("error");
        QTest::newRow("formatted") << QStringList{} << QString();
        // An empty error means success is expected. --refuse Format makes the mock reject the
        // Format call.
        QTest::newRow("refused") << QStringList{"--refuse", "Format"}
                                 << QStringLiteral("Error formatting (through udisks2)");
    }
    void storageServiceRouteWhenNotWritable()
    {
        QFETCH(QStringList, mockArgs);
        QFETCH(QString, error);
        const QString node = QStringLiteral("/dev/q5-not-writable-card");
        q5test::ShimDir shims;
        // Each shim appends its tool name to the log and exits 1, so any use of the system-tool
        // route is both recorded and failing.
        for (const char *tool : {"sfdisk", "partprobe", "mkfs.fat"})
            shims.add(tool, "echo " + QByteArray(tool) + " >> '" + shims.logPath().toLocal8Bit() +
                                "'\nexit 1\n");
        q5test::MockUDisks2 mock(*_bus, QStringList{"--device", node} + mockArgs);
        QVERIFY2(mock.isRunning(), qPrintable(mock.errorString()));

        const Outcome outcome = format(node.toLatin1());
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.succeeded, error.isEmpty());
        // No system tool may have run; the whole format must go through the mock.
        QVERIFY(shims.loggedCalls().isEmpty());
        QVERIFY(mock.callNames().contains("Format"));
        // After a successful format, the mock must have received exactly one Mount call.
        if (error.isEmpty())
            QCOMPARE(mock.callsOf("Mount").size(), 1);
    }
};

// Runs the test class without creating a GUI application.
QTEST_GUILESS_MAIN(TestDriveFormatter)
#include "tst_driveformatter.moc"
