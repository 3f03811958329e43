// The erase job through the controller (the image list's "Erase" entry): the drive gets one FAT
// partition, no progress is polled (so no sleep inhibition is asked for), and success or the
// formatting error ends the controller's job. A cancel while the drive is being prepared (erase, or
// the fresh file system a multi-file archive goes onto) stops before the next step that writes.

#include "httpserver.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
#include "loopdevice.h"
#include "privatebus.h"
#include "shimdir.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestErase : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    std::unique_ptr<q5test::PrivateBus> _bus;
    QString _logindLog;

private slots:
    void initTestCase()
    {
        _bus = std::make_unique<q5test::PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        _logindLog = _home.filePath("logind.log");
        QVERIFY2(_bus->startService(q5test::PrivateBus::mockPath("mock_logind.py"),
                                    {"--log", _logindLog}),
                 qPrintable(_bus->errorString()));
    }

    void cleanupTestCase() { _bus.reset(); }

    void erasesTheDriveWithoutPolling()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("mkfs.fat");
        QTemporaryDir dir;
        const QString backing = dir.filePath("card.img");
        QVERIFY(q5test::writeFile(backing, q5test::randomBytes(64 << 20, 5)));
        Q5_LOOP_OR_SKIP(loop, backing);

        JobController w;
        q5test::JobControllerWatch watch(w);
        w.chooseErase();
        w.chooseDrive(loop.device(), 64 << 20);
        QVERIFY(w.readyToWrite());
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.errors, QStringList());
        QCOMPARE(watch.count(JobController::State::Done), 1);
        for (const q5test::JobControllerWatch::Shown &s : watch.shown)
            QCOMPARE(s.done, quint64(0));
        QVERIFY(!q5test::readFile(_logindLog).contains("Inhibit"));

        const q5test::CommandResult dump = q5test::run("sfdisk", {"-d", loop.device()});
        QVERIFY2(dump.out.contains(loop.device().toLatin1() + "p1 : start=        8192,"),
                 dump.out.constData());
        const q5test::CommandResult fsck = q5test::run("fsck.fat", {"-n", loop.device() + "p1"});
        QVERIFY2(fsck.ok(), (fsck.out + fsck.err).constData());
    }

    void formattingErrorIsRelayed()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        QTemporaryDir dir;
        const QString tooSmall = dir.filePath("tiny.img");
        QFile f(tooSmall);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(1 << 20));
        f.close();

        JobController w;
        q5test::JobControllerWatch watch(w);
        w.chooseErase();
        w.chooseDrive(tooSmall);
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.count(JobController::State::Done), 0);
        QCOMPARE(watch.errors.size(), 1);
        const QString message = watch.errors.first();
        QVERIFY2(message.startsWith("Error partitioning: "), qPrintable(message));
        QVERIFY2(message.contains("Start sector 8192 out of range"), qPrintable(message));
    }

    void cancelDuringPreparationStopsBeforeTheNextWrite_data()
    {
        QTest::addColumn<bool>("multipleFiles");
        QTest::newRow("erase") << false;
        QTest::newRow("multi-file archive") << true;
    }
    void cancelDuringPreparationStopsBeforeTheNextWrite()
    {
        QFETCH(bool, multipleFiles);
        QTemporaryDir dir;
        const QString card = dir.filePath("card.img");
        const QByteArray content = q5test::randomBytes(8 << 20, 9);
        QVERIFY(q5test::writeFile(card, content));
        q5test::ShimDir shims;
        const QByteArray log = shims.logPath().toLocal8Bit();
        // A partitioning step that takes its time and writes nothing; the file system step only
        // records that it ran.
        shims.add("sfdisk", "echo sfdisk >> '" + log + "'\nexec sleep 4\n");
        shims.add("mkfs.fat", "echo mkfs.fat >> '" + log + "'\n");
        shims.add("partprobe", "echo partprobe >> '" + log + "'\n");

        // The archive's first bytes are in hand before the drive is formatted for it.
        q5test::HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("files.zip", q5test::randomBytes(1 << 20, 10));

        JobController w;
        q5test::JobControllerWatch watch(w);
        if (multipleFiles)
            w.chooseImage(QUrl(server.url("/files.zip?rate=20000")), 0, 0, QByteArray(64, 'a'),
                          true);
        else
            w.chooseErase();
        w.chooseDrive(card);
        w.start();
        QTRY_COMPARE_WITH_TIMEOUT(shims.loggedCalls(), QStringList{"sfdisk"}, 10000);

        QElapsedTimer sinceCancel;
        sinceCancel.start();
        w.cancel();
        w.cancel();
        QVERIFY(watch.waitForEnd(10000));
        // Well before the partitioning step would have ended by itself.
        QVERIFY2(sinceCancel.elapsed() < 3000, qPrintable(QString::number(sinceCancel.elapsed())));
        QTest::qWait(5000);
        QCOMPARE(watch.count(JobController::State::Cancelled), 1);
        QCOMPARE(watch.count(JobController::State::Done), 0);
        QCOMPARE(watch.errors, QStringList());
        QCOMPARE(shims.loggedCalls(), QStringList{"sfdisk"});
        QCOMPARE(q5test::readFile(card), content);
    }
};

QTEST_GUILESS_MAIN(TestErase)
#include "tst_erase.moc"
