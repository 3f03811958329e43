// The head-less writer with "-" as the image: the image piped in on standard input, its length
// unknown, written to a loop device and read back.

#include "imagefiles.h"
#include "imagercli.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QProcess>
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
    ImagerCli _cli;

    ImagerCli::Result runWithInput(const QByteArray &input, const QStringList &args)
    {
        return _cli.runWithInput(input, QStringList{"--enable-writing-system-drives"} + args);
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

        const ImagerCli::Result r = runWithInput(
            readFile(packed), {"--debug", "--sha256", sha256Hex(image), "-", loop.device()});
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

        const ImagerCli::Result r = runWithInput(image, {"-", loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Storage capacity is not large enough.\nNeeds to be at least"),
                 r.err.constData());
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    void emptyPipeLeavesTheDriveAlone()
    {
        QTemporaryDir dir;
        Q5_LOOP_OR_SKIP(loop, drive(dir, 8 * MiB));

        const ImagerCli::Result r = runWithInput(QByteArray(), {"-", loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("standard input"), r.err.constData());
        QCOMPARE(loop.read(0, 8 * MiB), QByteArray(8 * MiB, '\xAA'));
    }

    void wrongHashNeverWritesTheFirstBlock()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(4 * MiB, 13);
        Q5_LOOP_OR_SKIP(loop, drive(dir, 16 * MiB));

        const ImagerCli::Result r =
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
        _cli.start(p, {"--enable-writing-system-drives", "-", loop.device()});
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
        const ImagerCli::Result r = runWithInput(QByteArray(), {"-", destination});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("standard input"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(tst_CliStdin)
#include "tst_clistdin.moc"
