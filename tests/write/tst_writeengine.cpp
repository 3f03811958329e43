// The card-write job and the drive sink driven directly: device preparation, hold-back of the
// first block, hashing, verification, cancel, progress bounded by the kernel's own sector count,
// and a source that fails before the drive is touched.

#include "drivesink.h"
#include "fakecard.h"
#include "filesource.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "pipelinejob.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;

// The local file trickling in, into a drive sink.
std::unique_ptr<PipelineJob> slowJob(const QString &image, const QString &target)
{
    return std::make_unique<PipelineJob>(
        [image](JobContext &c) {
            return std::make_unique<SlowSource>(std::make_unique<FileSource>(image, c), 2);
        },
        [target](JobContext &c) {
            return std::make_unique<DriveSink>(target, Customization(), DriveSink::AfterWrite::Keep,
                                               c);
        });
}

JobRequest verifiedRequest(const QString &image, const QString &target,
                           const QByteArray &hash = QByteArray())
{
    JobRequest request = driveRequest(image, target, hash);
    request.options.verify = true;
    return request;
}
} // namespace

class tst_WriteEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The drive is ejected through the storage service: never the machine's own.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
    }

    // Each pass asks the job to wait briefly and samples while it is still running. The reported
    // byte count must never exceed what the kernel has actually written for the image. It must
    // also never go down.
    void progressNeverRunsAheadOfTheKernel()
    {
        QTemporaryDir dir;
        // A 64 MiB image on an 80 MiB backing file keeps the zeroed last mebibyte, which starts at
        // 79 MiB, clear of the image. The comparison at the end can therefore read the image back
        // intact.
        const QByteArray image = randomBytes(64 * MiB, 17);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray()));
        // The backing file starts empty and is resized to 80 MiB, so it needs no 80 MiB buffer in
        // memory.
        QVERIFY(QFile::resize(backing, 80 * MiB));
        Q5_LOOP_OR_SKIP(loop, backing);

        // The job zeroes the drive's first and last mebibyte, synced, before any image block.
        const qint64 before = loop.sectorsWritten();
        // The image is 64 MiB, a whole number of 512-byte sectors, so no padding is added. The
        // plain image hash is therefore the right expected hash.
        ImageWriteJob job(driveRequest(dir.filePath("disk.img"), loop.device(), sha256Hex(image)));
        JobRecorder rec(job);
        job.start();
        int samples = 0;
        quint64 last = 0;
        while (!job.wait(2)) {
            const quint64 reported = job.writtenBytes();
            // The kernel's sector delta converts to bytes, less the 2 MiB of first and last
            // mebibyte zeroing. For example, 10000 new sectors give 5120000 - 2097152 = 3022848
            // bytes of image, the most the job may report.
            const qint64 imageBytesInKernel = (loop.sectorsWritten() - before) * 512 - 2 * MiB;
            // Before any image byte is reported, the kernel may still be under 2 MiB, which would
            // make the bound negative. Those samples are skipped rather than compared.
            if (reported == 0)
                continue;
            ++samples;
            QVERIFY2(qint64(reported) <= imageBytesInKernel,
                     qPrintable(
                         QString("reported %1, kernel %2").arg(reported).arg(imageBytesInKernel)));
            QVERIFY(reported >= last);
            last = reported;
        }
        QCOMPARE(rec.successes(), 1);
        // Without at least one checked sample, the loop could pass without testing anything, for
        // example if the job finished before the first poll.
        QVERIFY(samples > 0);
        QCOMPARE(job.writtenBytes(), quint64(image.size()));
        QCOMPARE(loop.read(0, image.size()), image);
    }

    void shortImagesArePaddedAndHashedWithPadding_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1000 bytes") << 1000;
        QTest::newRow("one sector") << 512;
        QTest::newRow("1 MiB + 100") << int(MiB + 100);
    }
    void shortImagesArePaddedAndHashedWithPadding()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QByteArray image = randomBytes(size, 23);
        // Padding fills the image out to the next 512-byte boundary. 1000 bytes gain 24 zeros, 512
        // bytes gain none, since (512 - 0) % 512 is 0, and 1 MiB + 100 gains 412.
        const QByteArray padded = image + QByteArray((512 - size % 512) % 512, '\0');
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString target = dir.filePath("target.bin");
        // The target is prefilled with 0x5A, so any byte the job leaves unwritten differs from
        // both the image and its zero padding.
        QVERIFY(writeFile(target, QByteArray(3 * MiB, '\x5A')));

        // The first job expects the hash of the unpadded image, while the hash is computed over
        // the padded bytes. It must fail whenever padding was added.
        ImageWriteJob wrongHash(driveRequest(dir.filePath("disk.img"), target, sha256Hex(image)));
        JobRecorder wrong(wrongHash);
        QVERIFY(wrong.run());
        // When the size is a multiple of 512, both hashes are equal and the first job is not
        // checked for an error.
        if (size % 512) {
            QCOMPARE(wrong.errors(),
                     QStringList{QString("Image file corrupt. Hash does not match: expected %1, "
                                         "computed %2 over the image file.")
                                     .arg(QString(sha256Hex(image)), QString(sha256Hex(padded)))});
            QCOMPARE(wrong.error().kind(), JobError::Kind::HashMismatch);
        }

        // The second job expects the padded hash and reads the medium back. The read-back total
        // covers the padding too, so both verify counters equal the padded size.
        ImageWriteJob job(verifiedRequest(dir.filePath("disk.img"), target, sha256Hex(padded)));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(rec.successes(), 1);
        QCOMPARE(readFile(target, 0, padded.size()), padded);
        QCOMPARE(job.verifyTotal(), quint64(padded.size()));
        QCOMPARE(job.verifiedBytes(), quint64(padded.size()));
        QCOMPARE(rec.phases(), (QList<JobPhase>{JobPhase::Preparing, JobPhase::Writing,
                                                JobPhase::Verifying, JobPhase::Finishing}));
    }

    // The drive here is only 1 MiB, so its first and last mebibyte are the same range. After a 256
    // KiB image, the remaining 768 KiB must read as zeros, not the 0x11 fill.
    void smallDestinationOnlyZeroesItsStart()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(256 * 1024, 29);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray(MiB, '\x11')));
        Q5_LOOP_OR_SKIP(loop, backing);
        ImageWriteJob job(verifiedRequest(dir.filePath("disk.img"), loop.device()));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(rec.successes(), 1);
        QCOMPARE(loop.read(0, MiB), image + QByteArray(MiB - image.size(), '\0'));
    }

    // With verification left off, neither verify counter moves and no Verifying phase is reported.
    // The download counters still equal the local image's size.
    void verificationOffReadsNothing()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(3 * MiB, 31);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        ImageWriteJob job(driveRequest(dir.filePath("disk.img"), dir.filePath("t.bin")));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.successes(), 1);
        QCOMPARE(job.verifiedBytes(), quint64(0));
        QCOMPARE(job.verifyTotal(), quint64(0));
        QCOMPARE(job.downloadedBytes(), quint64(image.size()));
        QCOMPARE(job.downloadTotal(), quint64(image.size()));
        QVERIFY(!rec.phases().contains(JobPhase::Verifying));
    }

    // A trickling source keeps the job running long enough to cancel it mid-write. The first
    // mebibyte staying zero shows the held-back first block never reached the target. No
    // descriptors on the target may remain open.
    void cancelEndsWithoutMessageOrPartitionTable()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(64 * MiB, 37);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString target = dir.filePath("t.bin");
        const auto job = slowJob(dir.filePath("disk.img"), target);
        JobRecorder rec(*job);
        job->start();
        // Waiting until more than 4 MiB have been downloaded makes the cancel land after the first
        // block has passed through the pipeline. The timeout is in milliseconds.
        QTRY_VERIFY_WITH_TIMEOUT(job->downloadedBytes() > 4 * MiB, 10000);
        job->cancel();
        QVERIFY(job->wait(30000));
        QVERIFY(rec.cancelled());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(readFile(target, 0, MiB), QByteArray(MiB, '\0'));
        QCOMPARE(openDescriptorsOf(target), 0);
    }

    // A download cancelled while blocks are written: the download thread does not close the
    // destination under the extraction thread, which writes until it sees the cancel; the job
    // ends with both threads, and the destination closed.
    void cancelledDownloadClosesTheDeviceOnlyAfterTheWrites()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img", randomBytes(32 * MiB, 41));
        QTemporaryDir dir;
        const QString target = dir.filePath("t.bin");
        ImageWriteJob job(driveRequest(server.url("/os.img?rate=8000000"), target));
        JobRecorder rec(job);
        job.start();
        // Waiting until more than 2 MiB have been written ensures the cancel arrives while blocks
        // are being written, not during preparation.
        QTRY_VERIFY_WITH_TIMEOUT(job.writtenBytes() > 2 * MiB, 20000);
        job.cancel();
        QVERIFY(job.wait(10000));
        QCOMPARE(openDescriptorsOf(target), 0);
        QVERIFY(rec.cancelled());
        QCOMPARE(readFile(target, 0, MiB), QByteArray(MiB, '\0'));
    }

    // The source is opened, and the image's first block decoded, before anything is done to
    // the drive: a source that fails leaves every byte of it as it was.
    void failingSourceLeavesTheDriveAlone_data()
    {
        QTest::addColumn<QString>("source");
        // Each message is only a prefix, with %1 replaced by the resolved source. Rows whose tail
        // depends on the system, such as an errno text or random bytes, stop before that tail.
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("missing file") << "absent.img"
                                      << "Error opening image file '%1': No such file or directory"
                                      << int(JobError::Kind::Source);
        QTest::newRow("directory")
            << "directory.img"
            << "Error opening image file '%1': " << int(JobError::Kind::Source);
        QTest::newRow("empty file") << "empty.img"
                                    << "The image '%1' is empty." << int(JobError::Kind::Source);
        QTest::newRow("empty compressed image")
            << "empty.img.xz"
            << "The image '%1' is empty." << int(JobError::Kind::Source);
        QTest::newRow("web page named .xz") << "page.img.xz"
                                            << "'%1' is not an .xz file (it starts with "
                                               "'<html><title>Sign in</title></html>'): the "
                                               "download may have been replaced by a web page."
                                            << int(JobError::Kind::Source);
        QTest::newRow("other bytes named .gz")
            << "random.img.gz"
            << "'%1' is not an .gz file (it starts with the bytes " << int(JobError::Kind::Source);
        QTest::newRow("web page named .img")
            << "page.img"
            << "'%1' is not a disk image but a web page or a server's reply (it "
               "starts with '<html><title>Sign in</title></html>')."
            << int(JobError::Kind::Source);
        // Sources beginning with "http:" lose those five characters and are resolved against the
        // test server, so this row requests /portal/os.img.xz?x=1.
        QTest::newRow("web page served as .img.xz")
            << "http:/portal/os.img.xz?x=1"
            << "'%1' is not an .xz file (it starts with '<html><title>Sign in</title></html>'): "
               "the "
               "download may have been replaced by a web page."
            << int(JobError::Kind::Source);
        QTest::newRow("HTTP reply served as .img")
            << "http:/reply.img"
            << "'%1' is not a disk image but a web page or a server's reply "
               "(it starts with 'HTTP/1.1 302 Found')."
            << int(JobError::Kind::Source);
        // Opens, and fails at the first read (EIO at address 0).
        QTest::newRow("unreadable file")
            << "/proc/self/mem"
            << "Error extracting archive: read error" << int(JobError::Kind::Source);
        // The broken archive is six header bytes followed by 4096 random bytes, so the failure
        // comes from the decoder and not from the type check.
        QTest::newRow("broken archive at its start")
            << "broken.img.xz"
            << "Error extracting archive: Lzma library error:" << int(JobError::Kind::Source);
        // Nothing is added to the server under missing.img, so the request gets a 404.
        QTest::newRow("404") << "http:/missing.img"
                             << "Error downloading: %1: 404 Not Found - Server IP: 127.0.0.1"
                             << int(JobError::Kind::Source);
        QTest::newRow("server gone") << "http:closed"
                                     << "Error downloading: %1: Failed to connect to 127.0.0.1 "
                                        "port"
                                     << int(JobError::Kind::Source);
    }
    void failingSourceLeavesTheDriveAlone()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        QFETCH(int, kind);
        HttpServer server;
        QVERIFY(server.isValid());
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("directory.img"));
        // The six-byte literal is split after its first byte so that the following characters are
        // not read as part of a hex escape.
        QVERIFY(writeFile(dir.filePath("broken.img.xz"), QByteArray("\xFD"
                                                                    "7zXZ\0",
                                                                    6) +
                                                             randomBytes(4096, 3)));
        const QByteArray page = "<html><title>Sign in</title></html>\n";
        QVERIFY(writeFile(dir.filePath("empty.img"), QByteArray()));
        QVERIFY(!packImage(dir.path(), "empty.img", "xz").isEmpty());
        QVERIFY(writeFile(dir.filePath("page.img.xz"), page));
        QVERIFY(writeFile(dir.filePath("page.img"), "\xEF\xBB\xBF\n  " + page));
        QVERIFY(writeFile(dir.filePath("random.img.gz"), randomBytes(MiB, 4)));
        server.addFile("portal/os.img.xz", page);
        server.addFile("reply.img", "HTTP/1.1 302 Found\r\nLocation: /login\r\n\r\n");
        // Absolute sources such as /proc/self/mem are used as they are, and other sources name
        // files in the temporary directory. An http: source is replaced again below.
        QString url = source.startsWith('/') ? source : dir.filePath(source);
        if (source == "http:closed") {
            // The probe listens on a free local port only until the end of this block. When the
            // job connects, nothing is listening on that port, so the connection fails.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url = QString("http://127.0.0.1:%1/x.img").arg(probe.serverPort());
        } else if (source.startsWith("http:")) {
            url = server.url(source.mid(5));
        }
        const QString target = dir.filePath("card.bin");
        // The card is filled with random bytes so that any write to it, even zeros, would show up
        // in the final comparison.
        const QByteArray card = randomBytes(4 * MiB, 5);
        QVERIFY(writeFile(target, card));

        ImageWriteJob job(driveRequest(url, target));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors().size(), 1);
        // The replace fills in the resolved URL. startsWith then accepts messages whose tail
        // varies.
        QVERIFY2(rec.errors().first().startsWith(message.replace("%1", url)),
                 qPrintable(rec.errors().first()));
        QCOMPARE(int(rec.error().kind()), kind);
        // No "opening drive" status shows that the failure happened before the device was opened.
        QVERIFY(!rec.statuses().contains("opening drive"));
        QCOMPARE(readFile(target), card);
    }

    void openFailureNamesTheDevice()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("disk.img"), randomBytes(MiB, 9)));
        // The parent directory does not exist, so opening the device fails and the error names
        // that exact path.
        ImageWriteJob job(driveRequest(dir.filePath("disk.img"), "/nonexistent-dir/drive"));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList{"Cannot open storage device '/nonexistent-dir/drive'."});
        QCOMPARE(rec.error().kind(), JobError::Kind::Device);
    }

    // "Skip verification" switches verification off from the window's thread while the job's
    // thread reads the medium back: the read-back ends early and the job finishes as it would
    // have without it. The card reads slowly (through FUSE), so that the switch lands mid-way.
    void verificationSwitchedOffDuringReadBack()
    {
        Q5_REQUIRE_ROOT();
        FakeCard card(40 * MiB, FakeCard::Wrap, 40 * MiB);
        QVERIFY(card.isValid());
        QTemporaryDir dir;
        const QByteArray image = randomBytes(32 * MiB, 43);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        ImageWriteJob job(verifiedRequest(dir.filePath("disk.img"), card.path(), sha256Hex(image)));
        JobRecorder rec(job);
        job.start();
        // This busy-waits, sleeping 100 microseconds each time, until the read-back passes 1 MiB
        // or the job ends. Verification is then switched off from this thread while the job's
        // thread is still reading.
        while (job.verifiedBytes() <= MiB && !job.isFinished())
            QThread::usleep(100);
        job.setVerifyEnabled(false);
        QVERIFY(rec.waitForEnd());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(rec.successes(), 1);
        // A verified count below the total shows the read-back stopped early. It would fail if the
        // job had finished before the switch.
        QVERIFY(job.verifiedBytes() < job.verifyTotal());
        QCOMPARE(readFile(card.path(), 0, image.size()), image);
    }

    // A cancel while the medium is read back ends the job without its first block.
    void cancelDuringReadBackLeavesNoPartitionTable()
    {
        Q5_REQUIRE_ROOT();
        FakeCard card(40 * MiB, FakeCard::Wrap, 40 * MiB);
        QVERIFY(card.isValid());
        QTemporaryDir dir;
        const QByteArray image = randomBytes(32 * MiB, 47);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        ImageWriteJob job(verifiedRequest(dir.filePath("disk.img"), card.path(), sha256Hex(image)));
        JobRecorder rec(job);
        job.start();
        // The cancel is issued once the read-back passes 1 MiB. The zeroed first mebibyte then
        // shows that the held-back first block was never written.
        while (job.verifiedBytes() <= MiB && !job.isFinished())
            QThread::usleep(100);
        job.cancel();
        QVERIFY(rec.waitForEnd(10000));
        QVERIFY(rec.cancelled());
        QCOMPARE(readFile(card.path(), 0, MiB), QByteArray(MiB, '\0'));
    }
};

// The tests need no GUI, so the main function runs them with a core application only.
QTEST_GUILESS_MAIN(tst_WriteEngine)
#include "tst_writeengine.moc"
