// The write engine's storage-service route for real: the program runs as an unprivileged user
// against a loop device that user cannot open; the mock UDisks2 (running as root) opens the
// device in OpenDevice and passes the descriptor back over the private system bus.

#include "imagefiles.h"
#include "imagercli.h"
#include "loopdevice.h"
#include "mockudisks2.h"
#include "privatebus.h"
#include "testenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace
{
// The same uid and gid that nobodyCanOpen passes to setpriv, so the access check and the program
// run as one user.
constexpr int kNobody = 65534;
// 3 MiB plus 512 bytes (3146240 bytes), so the image ends part way through a mebibyte and fits
// well inside the 16 MiB card.
constexpr qint64 kImageSize = 3 * 1024 * 1024 + 512;
constexpr qint64 kCardSize = 16 * 1024 * 1024;
} // namespace

// Runs the program as an unprivileged user against a loop device that user cannot open, so every
// write has to go through the mock storage service's OpenDevice on the private bus, and each test
// checks both the card's bytes and the order of the mock's recorded calls.
class TestWriteAuthOpen : public QObject
{
    Q_OBJECT

    std::unique_ptr<q5test::PrivateBus> _bus;
    QTemporaryDir _dir;
    QString _image;
    QByteArray _imageBytes;

    // As that user, with supplementary groups cleared, the shell tries to open the path for
    // reading and writing on descriptor 3; the shell fails if the open is denied, so ok() means
    // the user could open it.
    bool nobodyCanOpen(const QString &path)
    {
        return q5test::run("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "sh",
                                       "-c", "exec 3<>'" + path + "'"})
            .ok();
    }

private slots:
    void initTestCase()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("setpriv");
        _bus = std::make_unique<q5test::PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
        // The unprivileged program must reach the bus socket and read the image.
        const QString socketDir =
            QFileInfo(_bus->address().mid(QStringLiteral("unix:path=").size())).absolutePath();
        QCOMPARE(::chmod(socketDir.toLocal8Bit().constData(), 0755), 0);
        // Without this, the unprivileged program could not reach the image inside the temporary
        // directory.
        QCOMPARE(::chmod(_dir.path().toLocal8Bit().constData(), 0755), 0);
        _image = _dir.filePath("image.img");
        _imageBytes = q5test::randomBytes(kImageSize, 7);
        QVERIFY(q5test::writeFile(_image, _imageBytes));
    }

    void cleanupTestCase() { _bus.reset(); }

    void writesThroughTheServiceDescriptor()
    {
        const QString backing = _dir.filePath("card.img");
        // Filling the card with 0x55 makes bytes the write never touched stand out from zeros;
        // refusalIsReported relies on this.
        QVERIFY(q5test::writeFile(backing, QByteArray(kCardSize, '\x55')));
        Q5_LOOP_OR_SKIP(loop, backing);
        // If the user could open the device itself, a successful write would not show that the
        // descriptor came from the service.
        QVERIFY2(!nobodyCanOpen(loop.device()), "the unprivileged user can open the loop device");
        q5test::MockUDisks2 mock(*_bus, {"--device", loop.device(), "--hint-auto"});
        QVERIFY2(mock.isRunning(), qPrintable(mock.errorString()));

        // The system bus variable points the program at the private bus, so its storage requests
        // reach the mock.
        q5test::ImagerCli cli(kNobody, kNobody);
        cli.setEnv("DBUS_SYSTEM_BUS_ADDRESS", _bus->address());
        const auto r = cli.run({"--enable-writing-system-drives", _image, loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Only the image's length is compared; the rest of the card is not checked.
        QCOMPARE(loop.read(0, kImageSize), _imageBytes);

        const QList<QJsonObject> opens = mock.callsOf("OpenDevice");
        QCOMPARE(opens.size(), 1);
        QCOMPARE(opens.constFirst().value("args").toArray(),
                 (QJsonArray{
                     QJsonArray{"String", "rw"},
                     QJsonArray{"Dictionary", QJsonObject{{"flags", QJsonArray{"Int32", 128}}}}}));
        // After the write: auto-mount switched off, then rescan, then the drive is ejected.
        const QStringList names = mock.callNames();
        // indexOf gives -1 for a missing call, so each comparison also requires the later call to
        // be present at all.
        const int set = names.indexOf("Set");
        QVERIFY(set > names.indexOf("OpenDevice"));
        QVERIFY(names.indexOf("Rescan") > set);
        QVERIFY(names.indexOf("Eject") > names.indexOf("Rescan"));
    }

    // "--disable-eject" holds for its own run: nothing of it is stored, and the next write
    // (of the command line or of the window) ejects the drive again.
    void disableEjectHoldsForOneRun()
    {
        const QString backing = _dir.filePath("ejected.img");
        QVERIFY(q5test::writeFile(backing, QByteArray(kCardSize, '\x55')));
        Q5_LOOP_OR_SKIP(loop, backing);
        q5test::MockUDisks2 mock(*_bus, {"--device", loop.device()});
        QVERIFY2(mock.isRunning(), qPrintable(mock.errorString()));
        q5test::ImagerCli cli(kNobody, kNobody);
        cli.setEnv("DBUS_SYSTEM_BUS_ADDRESS", _bus->address());

        auto r =
            cli.run({"--disable-eject", "--enable-writing-system-drives", _image, loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(mock.callsOf("Eject").size(), 0);
        // If "eject" is absent from the stored settings, the option was not saved for later runs.
        const QString settings = cli.configHome() + "/Orlith/Q5 Orlith Imager.conf";
        QVERIFY2(!q5test::readFile(settings).contains("eject"), qPrintable(settings));

        // Same program and settings, without the option: the drive is ejected again.
        r = cli.run({"--enable-writing-system-drives", _image, loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(mock.callsOf("Eject").size(), 1);
    }

    void refusalIsReported()
    {
        const QString backing = _dir.filePath("refused.img");
        QVERIFY(q5test::writeFile(backing, QByteArray(kCardSize, '\x55')));
        Q5_LOOP_OR_SKIP(loop, backing);
        // The mock answers OpenDevice with a refusal, so the program never gets a descriptor.
        q5test::MockUDisks2 mock(*_bus, {"--device", loop.device(), "--refuse", "OpenDevice"});
        QVERIFY2(mock.isRunning(), qPrintable(mock.errorString()));

        q5test::ImagerCli cli(kNobody, kNobody);
        cli.setEnv("DBUS_SYSTEM_BUS_ADDRESS", _bus->address());
        const auto r = cli.run({"--enable-writing-system-drives", _image, loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(
            r.err.contains("Error: Cannot open storage device '" + loop.device().toUtf8() + "'.\n"),
            r.err.constData());
        QCOMPARE(mock.callsOf("OpenDevice").size(), 1);
        // The first 4096 bytes still hold the 0x55 fill, so nothing was written after the refusal.
        QCOMPARE(loop.read(0, 4096), QByteArray(4096, '\x55'));
    }
};

QTEST_GUILESS_MAIN(TestWriteAuthOpen)
#include "tst_writeauthopen.moc"
