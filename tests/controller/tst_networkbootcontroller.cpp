// The controller's network-boot branch: a board on the network as the destination builds the job
// for the board named by the hardware filter, shows its progress, and a cancel in the image
// phase ends it with the power-cycle notice once everything it started has stopped.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
#include "repository.h"
#include "simam67board.h"
#include "testenv.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <utime.h>

using namespace q5test;

namespace
{
void setAge(const QString &path, int hours)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(hours) * 3600;
    struct utimbuf times {
        when, when
    };
    ::utime(QFile::encodeName(path).constData(), &times);
}

// A boot-file directory as a run that crashed leaves it: the user's image, a boot file and the
// relocated server program.
QString leftoverBootDirectory(const QString &name, int hours)
{
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + name;
    QDir().mkpath(dir + QStringLiteral("/OrlImagerRelocated/usr/bin"));
    writeFile(dir + QStringLiteral("/uniflash"), "image with password hash and Wi-Fi key");
    writeFile(dir + QStringLiteral("/tiboot3.bin"), "boot file");
    writeFile(dir + QStringLiteral("/OrlImagerRelocated/usr/bin/netfeeder"), "program");
    setAge(dir, hours);
    return dir;
}

} // namespace

class tst_NetworkBootController : public QObject
{
    Q_OBJECT

    QTemporaryDir _tmp;
    QTemporaryDir _home;

private slots:
    void initTestCase()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("rx");
        Q5_REQUIRE_TOOL("socat");
        // The channel's local socket has a fixed name: a private TMPDIR keeps it apart.
        qputenv("TMPDIR", _tmp.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
    }

    // Boot-file directories that a crashed run left behind hold the user's image and secrets:
    // the next instance that holds the lock removes them once they are 12 hours old.
    void leftoverBootDirectoriesAreRemovedAtStart()
    {
        auto first = std::make_unique<JobController>();
        const QString old = leftoverBootDirectory(QStringLiteral("netboot-a1B2c3"), 13);
        const QString young = leftoverBootDirectory(QStringLiteral("netboot-d4E5f6"), 11);
        const QString other = leftoverBootDirectory(QStringLiteral("netboot-notours"), 13);
        {
            JobController second; // another instance runs: nothing is touched
            QVERIFY(QFileInfo::exists(old));
        }
        first.reset();
        {
            JobController writer;
            QVERIFY(!QFileInfo::exists(old));
            QVERIFY(QFileInfo::exists(young + QStringLiteral("/uniflash")));
            QVERIFY(QFileInfo::exists(other + QStringLiteral("/uniflash")));
        }
        QVERIFY(QDir(young).removeRecursively());
        QVERIFY(QDir(other).removeRecursively());
    }

    void cancelInTheImagePhase()
    {
        SimAm67Board board;
        QVERIFY2(board.isValid(), qPrintable(board.error()));
        HttpServer http;
        QVERIFY(http.isValid());
        for (const char *name : {"texas_am67_sbl_orlboot.release.hs_fs.tiimage",
                                 "texas_am67_sbl_emmcboot.release.hs_fs.tiimage",
                                 "linux.appimage.hs_fs", "u-boot.img"})
            http.addFile(QStringLiteral("images/boot/orl-am67-test/") + name, randomBytes(4000));
        FatImage::Options fat;
        fat.fatBits = 16;
        FatImage image(fat);
        QVERIFY2(image.ok(), qPrintable(image.error()));
        QVERIFY(image.mcopy(QStringLiteral("uEnv.txt"), "bootpart=1:1\n"));
        SimAm67Board::Options options;
        options.stallBeforeImage = true;
        QVERIFY(board.start(options));

        Repository::setServer(http.baseUrl());
        Repository repository;
        JobController w;
        w.setRepository(&repository);
        JobControllerWatch watch(w);
        w.chooseImage(QUrl::fromLocalFile(image.path()), quint64(QFileInfo(image.path()).size()));
        w.chooseNetworkBoard();
        w.setSerialPort(board.serialPort());
        w.setEthPort(board.ethernetPort());
        repository.setBoardFilter(R"(["orl-am67-test"])", true);
        w.start();

        QVERIFY2(board.waitForLog("IMAGE waiting", 60000),
                 (board.log() + watch.errors.join(' ').toUtf8()).constData());
        QTRY_VERIFY_WITH_TIMEOUT(w.boardPercentage() >= 0, 10000);
        QVERIFY(watch.texts().contains(QStringLiteral("Sending... %1%").arg(w.boardPercentage())));
        QCOMPARE(watch.errors, QStringList());
        QVERIFY(w.canCancel());
        QElapsedTimer timer;
        timer.start();
        w.cancel();
        QVERIFY(watch.waitForEnd(10000));
        qInfo() << "cancelled after" << timer.elapsed() << "ms";
        // The board is half-booted: the user is told, as of a failure.
        QCOMPARE(watch.errors,
                 QStringList{QStringLiteral("Process cancelled by user. Please power cycle the "
                                            "board before retrying!")});
        QCOMPARE(w.state(), JobController::State::Failed);
        QCOMPARE(watch.ends, 1);
        QVERIFY2(board.hostSideProcesses().isEmpty(),
                 qPrintable(board.hostSideProcesses().join(' ')));
        QVERIFY(!board.hostAddresses().contains("10.42.0.11"));
        // The board's name came from the filter: its boot files were the ones fetched.
        QCOMPARE(http.requests().size(), 4);
        for (const QJsonObject &request : http.requests())
            QVERIFY(request.value("path").toString().startsWith("/images/boot/orl-am67-test/"));
    }
};

QTEST_GUILESS_MAIN(tst_NetworkBootController)
#include "tst_networkbootcontroller.moc"
