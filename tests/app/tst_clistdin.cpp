// The head-less writer with "-" as the image: the image piped in on standard input, its length
// unknown, written to a loop device and read back.

#include "imagefiles.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
} // namespace

class tst_CliStdin : public QObject
{
    Q_OBJECT

private:
    struct Run {
        int exitCode = -1;
        QByteArray err;
    };

    QTemporaryDir _home;

    // The program with `input` written into its standard input pipe, which is then closed.
    Run runWithInput(const QByteArray &input, const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", _home.path());
        env.insert("XDG_CONFIG_HOME", _home.filePath("config"));
        env.insert("XDG_CACHE_HOME", _home.filePath("cache"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        p.setProcessEnvironment(env);
        p.start(Q5_IMAGER_PATH, QStringList{"--cli", "--enable-writing-system-drives"} + args);
        Run r;
        if (!p.waitForStarted())
            return r;
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = p.readAllStandardError();
        return r;
    }

    // A drive of `size` bytes, every byte 0xAA, as a file in `dir`.
    static QString drive(const QTemporaryDir &dir, qint64 size)
    {
        const QString path = dir.filePath("drive.bin");
        return writeFile(path, QByteArray(size, '\xAA')) ? path : QString();
    }

private slots:
    void writesPipedImageByteExact_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("raw") << "img";
        QTest::newRow("xz") << "xz";
    }
    void writesPipedImageByteExact()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QByteArray image = randomBytes(5 * MiB + 512, 11);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString packed = packImage(dir.path(), "disk.img", format);
        QVERIFY(!packed.isEmpty());
        Q5_LOOP_OR_SKIP(loop, drive(dir, 32 * MiB));

        const Run r = runWithInput(readFile(packed),
                                   {"--debug", "--sha256", sha256Hex(image), "-", loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The drive was read back and its hash is the image's.
        QVERIFY2(r.err.contains("Verify hash: \"" + sha256Hex(image) + "\""), r.err.constData());
        QCOMPARE(loop.read(0, image.size()), image);
        QCOMPARE(loop.read(32 * MiB - MiB, MiB), QByteArray(MiB, '\0'));
    }

    // Found out only at the drive's end: the capacity message, and the held-back first block
    // never written, so the drive carries no partition table.
    void longerThanTheDriveIsRefused()
    {
        QTemporaryDir dir;
        QByteArray image = randomBytes(12 * MiB, 12);
        image[510] = '\x55';
        image[511] = '\xAA';
        Q5_LOOP_OR_SKIP(loop, drive(dir, 8 * MiB));

        const Run r = runWithInput(image, {"-", loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Storage capacity is not large enough.\nNeeds to be at least"),
                 r.err.constData());
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    void emptyPipeLeavesTheDriveAlone()
    {
        QTemporaryDir dir;
        Q5_LOOP_OR_SKIP(loop, drive(dir, 8 * MiB));

        const Run r = runWithInput(QByteArray(), {"-", loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("standard input"), r.err.constData());
        QCOMPARE(loop.read(0, 8 * MiB), QByteArray(8 * MiB, '\xAA'));
    }

    void wrongHashNeverWritesTheFirstBlock()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(4 * MiB, 13);
        Q5_LOOP_OR_SKIP(loop, drive(dir, 16 * MiB));

        const Run r =
            runWithInput(image, {"--sha256", sha256Hex("another image"), "-", loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Image corrupt. Hash does not match"), r.err.constData());
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    // A pipe that stays open with nothing more to read: a SIGTERM still ends the job, the drive
    // released and its first block never written.
    void terminatedWhileThePipeWaits()
    {
        QTemporaryDir dir;
        Q5_LOOP_OR_SKIP(loop, drive(dir, 16 * MiB));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", _home.path());
        env.insert("XDG_CONFIG_HOME", _home.filePath("config"));
        env.insert("XDG_CACHE_HOME", _home.filePath("cache"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        p.setProcessEnvironment(env);
        p.start(Q5_IMAGER_PATH, {"--cli", "--enable-writing-system-drives", "-", loop.device()});
        QVERIFY(p.waitForStarted());
        p.write(randomBytes(4 * MiB, 14));
        p.setReadChannel(QProcess::StandardError);
        QByteArray err;
        while (!err.contains("Writing") && p.waitForReadyRead(60000))
            err += p.readAllStandardError();
        QVERIFY2(err.contains("Writing"), err.constData());
        p.terminate();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 143);
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    void boardsTakeNoPipedImage_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("dfu") << "dfu";
        QTest::newRow("uniflash") << "uniflash";
    }
    void boardsTakeNoPipedImage()
    {
        QFETCH(QString, destination);
        const Run r = runWithInput(QByteArray(), {"-", destination});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("standard input"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(tst_CliStdin)
#include "tst_clistdin.moc"
