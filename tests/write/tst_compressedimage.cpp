// Compressed images through the real job onto loop devices: .xz files of many blocks (made
// with `xz -T2`, decoded on every core) and of one block (`xz -T1`), .zst and .gz files (also of
// several frames or members), from a local file and from a download; the 512-byte padding rule,
// damaged files and a cancel in the middle of the stream.

#include "drivesink.h"
#include "filesource.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "pipelinejob.h"
#include "testenv.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace q5test;

namespace
{
// Image and drive sizes below are given in these units, and imageData builds images one mebibyte
// at a time.
constexpr qint64 MiB = 1024 * 1024;

// The file trickling in, so that a cancel surely lands while the stream is being decoded.
std::unique_ptr<PipelineJob> slowJob(const QString &packed, const QString &device,
                                     const QByteArray &expectedHash)
{
    // Source and sink are passed as factories that take the job's context, so the job builds them
    // itself when it runs. The path and device are captured by value because the lambdas are kept
    // after this function returns. The sink gets a default Customization and keeps the drive as it
    // is after the write.
    return std::make_unique<PipelineJob>(
        [packed](JobContext &c) {
            return std::make_unique<SlowSource>(std::make_unique<FileSource>(packed, c), 10);
        },
        [device](JobContext &c) {
            return std::make_unique<DriveSink>(device, Customization(), DriveSink::AfterWrite::Keep,
                                               c);
        },
        expectedHash);
}

// Half noise, half zeros per mebibyte: compresses like an OS image, and damage in the middle
// of the compressed stream hits compressed data.
QByteArray imageData(qint64 size, quint32 seed)
{
    QByteArray data;
    // Each started mebibyte gets one step with its own seed, so no two mebibytes carry the same
    // noise. For 7 MiB + 1000 bytes the loop runs eight times and builds 8 MiB; for 700 bytes it
    // runs once.
    for (qint64 done = 0; done < size; done += MiB)
        data += randomBytes(MiB / 2, seed++) + QByteArray(MiB / 2, '\0');
    // Cuts back the last, partly needed mebibyte: 8 MiB becomes 7 MiB + 1000 bytes, whose last
    // 1000 bytes are noise only. Whole-mebibyte sizes are left as built.
    data.truncate(size);
    return data;
}

// The command that packs IMG into OUT for each format. "xz-T2" cuts the file into independent
// blocks of 3 MiB; the "parts" formats pack the two halves separately and join the results.
QString packCommand(const QString &format)
{
    // IMG, OUT, HALF and HALF1 are placeholders that compress() fills in. tail -c +N starts at the
    // N-th byte, counted from one, so HALF1 = HALF + 1 makes the second part begin right after the
    // first HALF bytes, and the two parts together hold the whole image.
    static const QMap<QString, QString> commands{
        {"xz-T2", "xz -T2 -1 -c IMG > OUT"},
        {"xz-T1", "xz -T1 -1 -c IMG > OUT"},
        {"zst", "zstd -q -3 -c IMG > OUT"},
        {"zst-parts", "{ head -c HALF IMG | zstd -q -c; tail -c +HALF1 IMG | zstd -q -c; } > OUT"},
        {"gz", "gzip -1 -c IMG > OUT"},
        {"gz-parts", "{ head -c HALF IMG | gzip -c; tail -c +HALF1 IMG | gzip -c; } > OUT"},
    };
    return commands.value(format);
}

QString packedName(const QByteArray &image, const QString &format)
{
    // The name, and so the cache entry in packedImage, depends only on the image's size and
    // format, not on its bytes: an 8 MiB xz-T2 image is disk-8388608-xz-T2.img.packed whatever it
    // holds. Two different images of the same size must therefore never be packed in the same
    // format.
    return QStringLiteral("disk-%1-%2.img.packed").arg(image.size()).arg(format);
}

QString compress(const QString &dir, const QByteArray &image, const QString &format)
{
    const QString raw = QDir(dir).filePath(QStringLiteral("disk-%1.img").arg(image.size()));
    const QString out = QDir(dir).filePath(packedName(image, format));
    const qint64 half = image.size() / 2;
    QString command = packCommand(format);
    command.replace("IMG", "'" + raw + "'").replace("OUT", "'" + out + "'");
    // HALF1 must be replaced before HALF, because HALF is a prefix of HALF1 and would leave a
    // stray 1 after the number. For 7 MiB + 1000 = 7341032 bytes, HALF becomes 3670516 and HALF1
    // becomes 3670517.
    command.replace("HALF1", QString::number(half + 1)).replace("HALF", QString::number(half));
    // The raw image is written next to the output first. If either step fails the result is an
    // empty path, which callers test for.
    if (!writeFile(raw, image) || !sh(command).ok())
        return {};
    return out;
}

int blockCount(const QString &xzFile)
{
    // This is xz's machine-readable listing. Its totals line has the record name in the first
    // tab-separated field, the stream count in the second and the block count in the third.
    const CommandResult r = sh(QStringLiteral("xz --robot -l '%1'").arg(xzFile));
    for (const QByteArray &line : r.out.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 2 && fields.at(0) == "totals")
            return fields.at(2).toInt();
    }
    // With no totals line, as when xz cannot read the file, the result is -1, which never counts
    // as more than one block.
    return -1;
}

struct JobOutcome {
    QStringList errors;
    int successes = 0;
    bool finished = false;
};

// The recorder is attached before run() so it sees every signal. finished holds what run() returns
// within the timeout, two minutes by default, and the counts are read afterwards in either case.
JobOutcome runJob(Job &job, int timeoutMs = 120000)
{
    JobOutcome outcome;
    JobRecorder rec(job);
    outcome.finished = rec.run(timeoutMs);
    outcome.successes = rec.successes();
    outcome.errors = rec.errors();
    return outcome;
}

QString sparseDrive(const QString &dir, qint64 size)
{
    const QString backing = QDir(dir).filePath(QStringLiteral("drive.bin"));
    // An empty file grown with resize reads as zeros over its whole length. Later checks rely on
    // this to prove that nothing was written at the drive's start.
    if (!writeFile(backing, QByteArray()) || !QFile::resize(backing, size))
        return {};
    return backing;
}
} // namespace

class tst_CompressedImage : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test program and holds the compressed images, so each size and format is
    // packed only once across all rows and tests.
    QTemporaryDir _packed;
    // Created in initTestCase; it serves the files for the download rows.
    std::unique_ptr<HttpServer> _server;

    // The compressed image of `image` in the given format, made once per test program.
    QByteArray packedImage(const QByteArray &image, const QString &format)
    {
        const QString name = packedName(image, format);
        // Packs only when the file is not there yet; the returned path is not needed because the
        // name is already known. A failure to pack and an empty file both give an empty array.
        if (!QFile::exists(_packed.filePath(name)) &&
            compress(_packed.path(), image, format).isEmpty())
            return {};
        return readFile(_packed.filePath(name));
    }

    // A copy of that compressed image, in `dir`, for the test to damage or to read slowly.
    QString packedCopy(const QString &dir, const QByteArray &image, const QString &format)
    {
        const QByteArray packed = packedImage(image, format);
        // Every copy has the same fixed name inside the test's own directory, so damaging it never
        // touches the cached original.
        const QString path = QDir(dir).filePath(QStringLiteral("disk.img.packed"));
        return !packed.isEmpty() && writeFile(path, packed) ? path : QString();
    }

    std::unique_ptr<ImageWriteJob> makeJob(const QString &source, const QString &packed,
                                           const QString &device, const QByteArray &expectedHash,
                                           bool verify = false)
    {
        // For the file source, the local path itself is the request URL. Otherwise the file's
        // current bytes are registered with the server under its base name and fetched by URL, so
        // a copy damaged before this call is what gets downloaded.
        QString url = packed;
        if (source != QLatin1String("file")) {
            const QString name = QFileInfo(packed).fileName();
            _server->addFile(name, readFile(packed));
            url = _server->url(QLatin1Char('/') + name);
        }
        JobRequest request = driveRequest(url, device, expectedHash);
        request.options.verify = verify;
        return std::make_unique<ImageWriteJob>(request);
    }

private slots:
    void initTestCase()
    {
        _server = std::make_unique<HttpServer>();
        QVERIFY2(_server->isValid(), "the test HTTP server did not start");
    }

    void cleanupTestCase() { _server.reset(); }

    // The sizes cover the edge cases: 8 MiB spans several 3 MiB xz blocks, 7 MiB + 1000 bytes does
    // not end on a 512-byte boundary, 300 KiB + 12 bytes is less than one xz block, and 700 bytes
    // needs padding up to 1024.
    void imagesArriveByteExact_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("size");
        QTest::newRow("xz many blocks, file") << "file"
                                              << "xz-T2" << 8 * MiB;
        QTest::newRow("xz many blocks, download") << "http"
                                                  << "xz-T2" << 8 * MiB;
        QTest::newRow("xz one block, file") << "file"
                                            << "xz-T1" << 8 * MiB;
        QTest::newRow("xz many blocks, odd length") << "file"
                                                    << "xz-T2" << 7 * MiB + 1000;
        QTest::newRow("xz one block, odd length") << "file"
                                                  << "xz-T1" << 7 * MiB + 1000;
        QTest::newRow("xz shorter than a block") << "file"
                                                 << "xz-T2" << qint64(300 * 1024 + 12);
        QTest::newRow("zst, file") << "file"
                                   << "zst" << 8 * MiB;
        QTest::newRow("zst, download") << "http"
                                       << "zst" << 8 * MiB;
        QTest::newRow("zst two frames, odd length") << "file"
                                                    << "zst-parts" << 7 * MiB + 1000;
        QTest::newRow("zst, tiny") << "file"
                                   << "zst" << qint64(700);
        QTest::newRow("gz, file") << "file"
                                  << "gz" << 8 * MiB;
        QTest::newRow("gz, download") << "http"
                                      << "gz" << 8 * MiB;
        QTest::newRow("gz two members, odd length") << "http"
                                                    << "gz-parts" << 7 * MiB + 1000;
        QTest::newRow("gz, tiny") << "file"
                                  << "gz" << qint64(700);
    }
    void imagesArriveByteExact()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QByteArray image = imageData(size, 101);
        // The expected result is the image followed by zeros up to the next multiple of 512. For 7
        // MiB + 1000 bytes, 1000 % 512 is 488, so 24 zeros are added; the outer % 512 gives no
        // padding for an aligned size such as 8 MiB.
        const QByteArray padded = image + QByteArray((512 - size % 512) % 512, '\0');
        const QString packed = packedCopy(dir.path(), image, format);
        QVERIFY(!packed.isEmpty());
        // Only an xz image larger than one 3 MiB block can show the difference: xz-T2 must give
        // more than one block and xz-T1 must not. The 300 KiB row skips this check.
        if (size > 3 * MiB && format.startsWith("xz"))
            QCOMPARE(blockCount(packed) > 1, format == QLatin1String("xz-T2"));
        const QString backing = sparseDrive(dir.path(), 16 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        const auto job = makeJob(source, packed, loop.device(), sha256Hex(padded), true);
        const JobOutcome outcome = runJob(*job);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, 1);
        // Only the padded length is read back. Both byte counters must equal it too, since makeJob
        // was asked to verify.
        QCOMPARE(loop.read(0, padded.size()), padded);
        QCOMPARE(job->verifiedBytes(), quint64(padded.size()));
        QCOMPARE(job->writtenBytes(), quint64(padded.size()));
    }

    // Each row names how the file is damaged, as applied in the test, and the single error message
    // the job must report for that format and damage.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString xzTruncated =
            "Error extracting archive: the .xz file ends early (incomplete download?)";
        const QString xzCorrupt =
            "Error extracting archive: Lzma library error: Corrupted input data";
        const QString zstTruncated = "Error extracting archive: Truncated zstd input";
        const QString zstCorrupt =
            "Error extracting archive: Zstd decompression failed: Destination buffer is too small";
        const QString zstBadChecksum = "Error extracting archive: Zstd decompression failed: "
                                       "Restored data doesn't match checksum";
        const QString gzTruncated = "Error extracting archive: truncated gzip input";
        // Damaged deflate data may still decode: the member's CRC-32 tells.
        const QString gzBadChecksum =
            "Error extracting archive: gzip decompression failed: incorrect data check";
        QTest::newRow("xz many blocks, truncated") << "file"
                                                   << "xz-T2"
                                                   << "truncate" << xzTruncated;
        QTest::newRow("xz many blocks, truncated download") << "http"
                                                            << "xz-T2"
                                                            << "truncate" << xzTruncated;
        QTest::newRow("xz one block, truncated") << "file"
                                                 << "xz-T1"
                                                 << "truncate" << xzTruncated;
        QTest::newRow("xz many blocks, corrupt") << "file"
                                                 << "xz-T2"
                                                 << "corrupt" << xzCorrupt;
        QTest::newRow("xz one block, corrupt") << "file"
                                               << "xz-T1"
                                               << "corrupt" << xzCorrupt;
        QTest::newRow("xz many blocks, bad last block") << "file"
                                                        << "xz-T2"
                                                        << "corrupt end" << xzCorrupt;
        QTest::newRow("zst, truncated") << "file"
                                        << "zst"
                                        << "truncate" << zstTruncated;
        QTest::newRow("zst, truncated download") << "http"
                                                 << "zst"
                                                 << "truncate" << zstTruncated;
        QTest::newRow("zst, corrupt") << "file"
                                      << "zst"
                                      << "corrupt" << zstCorrupt;
        QTest::newRow("zst, bad end") << "file"
                                      << "zst"
                                      << "corrupt end" << zstBadChecksum;
        QTest::newRow("gz, truncated") << "file"
                                       << "gz"
                                       << "truncate" << gzTruncated;
        QTest::newRow("gz, truncated download") << "http"
                                                << "gz"
                                                << "truncate" << gzTruncated;
        QTest::newRow("gz, corrupt") << "file"
                                     << "gz"
                                     << "corrupt" << gzBadChecksum;
        QTest::newRow("gz, bad end")
            << "file"
            << "gz"
            << "corrupt end"
            << "Error extracting archive: gzip decompression failed: invalid stored block lengths";
        QTest::newRow("gz two members, bad first") << "file"
                                                   << "gz-parts"
                                                   << "corrupt" << gzBadChecksum;
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Same size and seed as the 8 MiB rows of imagesArriveByteExact, so packed files from that
        // test can be reused and still match this image.
        const QByteArray image = imageData(8 * MiB, 101);
        const QString path = packedCopy(dir.path(), image, format);
        QVERIFY(!path.isEmpty());
        QByteArray packed = readFile(path);
        // truncate keeps the first half. corrupt overwrites 64 bytes in the middle with 0x55. The
        // last case overwrites 64 bytes starting 4096 bytes before the end.
        if (damage == QLatin1String("truncate"))
            packed.truncate(packed.size() / 2);
        else if (damage == QLatin1String("corrupt"))
            packed.replace(packed.size() / 2, 64, QByteArray(64, '\x55'));
        else // inside the last block's data, before an index, footer or checksum
            packed.replace(packed.size() - 4096, 64, QByteArray(64, '\x55'));
        // The damaged bytes go back over the copy before makeJob, which reads this file for the
        // download rows.
        QVERIFY(writeFile(path, packed));
        const QString backing = sparseDrive(dir.path(), 16 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        // 8 MiB is a multiple of 512, so the unpadded image's hash is the one a complete write
        // would have.
        const auto job = makeJob(source, path, loop.device(), sha256Hex(image));
        const JobOutcome outcome = runJob(*job);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errors, QStringList{message});
        QCOMPARE(outcome.successes, 0);
        // The held-back first block, with the partition table, never reaches the drive.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    void cancelInTheMiddleEndsQuietly_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("xz many blocks") << "xz-T2";
        QTest::newRow("xz one block") << "xz-T1";
        QTest::newRow("zst") << "zst";
        QTest::newRow("gz") << "gz";
    }
    void cancelInTheMiddleEndsQuietly()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        // 24 MiB with another seed gives a stream long enough to cancel in, and the different size
        // also gives it its own cache name.
        const QByteArray image = imageData(24 * MiB, 307);
        const QString packed = packedCopy(dir.path(), image, format);
        QVERIFY(!packed.isEmpty());
        // Measured on the packed file, because the checks below compare downloadedBytes with it.
        const qint64 compressedSize = QFileInfo(packed).size();
        const QString backing = sparseDrive(dir.path(), 32 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        // Uses the slowed pipeline job instead of ImageWriteJob, so the source still has data left
        // when the cancel comes.
        const auto job = slowJob(packed, loop.device(), sha256Hex(image));
        JobRecorder rec(*job);
        job->start();
        // Polls until more than a quarter of the packed file has been read, for at most 30
        // seconds. The next line then shows the read has not reached the end.
        QTRY_VERIFY_WITH_TIMEOUT(job->downloadedBytes() > quint64(compressedSize / 4), 30000);
        QVERIFY(job->downloadedBytes() < quint64(compressedSize));
        // Cancelling must end the job as cancelled, with no error, and with the first mebibyte
        // still zero.
        job->cancel();
        QVERIFY(job->wait(30000));
        QVERIFY(rec.cancelled());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }
};

QTEST_GUILESS_MAIN(tst_CompressedImage)
#include "tst_compressedimage.moc"
