// .xz images through the real job onto loop devices: files of many blocks (made with `xz -T2`,
// decoded on every core) and of one block (`xz -T1`), from a local file and from a download;
// the 512-byte padding rule, damaged files and a cancel in the middle of the stream.

#include "httpserver.h"
#include "imagefiles.h"
#include "localfileextractthread.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;

// A source that trickles, so that a cancel surely lands while the stream is being decoded.
class SlowSourceJob : public LocalFileExtractThread
{
public:
    using LocalFileExtractThread::LocalFileExtractThread;

protected:
    ssize_t _on_read(struct archive *a, const void **buff) override
    {
        QThread::msleep(10);
        return LocalFileExtractThread::_on_read(a, buff);
    }
};

// Turns a local path into a fully percent-encoded file URL as Latin-1 bytes, the form the job
// constructors take, so a space in the temporary path becomes %20.
QByteArray fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toLatin1();
}

// Half noise, half zeros per mebibyte: compresses like an OS image, and damage in the middle
// of the compressed stream hits compressed data.
QByteArray imageData(qint64 size, quint32 seed)
{
    QByteArray data;
    // Each pass appends one mebibyte whose noise comes from a fresh seed, and truncate then trims
    // the last pass. For example, 7 MiB + 1000 takes eight passes and is cut back to 7 MiB + 1000
    // bytes. The same size and seed always give the same bytes.
    for (qint64 done = 0; done < size; done += MiB)
        data += randomBytes(MiB / 2, seed++) + QByteArray(MiB / 2, '\0');
    data.truncate(size);
    return data;
}

// Compresses with the real tool; `threads` 2 cuts the file into independent blocks of 3 MiB.
QString compress(const QString &dir, const QByteArray &image, int threads)
{
    // The name carries size and thread count, and packedImage looks for exactly this name plus
    // ".img.xz". Callers with the same size and thread count must therefore pass identical data.
    const QString name = QStringLiteral("disk-%1-%2").arg(image.size()).arg(threads);
    const QString raw = QDir(dir).filePath(name + QStringLiteral(".img"));
    const QString out = raw + QStringLiteral(".xz");
    // The raw image is written first, then xz writes the compressed stream to stdout, which is
    // redirected into out. If either step fails, the result is an empty string, which every caller
    // checks. The single quotes keep paths with spaces intact.
    if (!writeFile(raw, image) ||
        !sh(QStringLiteral("xz -T%1 -1 -c '%2' > '%3'").arg(threads).arg(raw, out)).ok())
        return {};
    return out;
}

int blockCount(const QString &xzFile)
{
    // In robot mode xz prints tab-separated lines, and the "totals" line carries the block count
    // of the whole file in its third field. If no such line appears, for example because xz
    // failed, the result is -1.
    const CommandResult r = sh(QStringLiteral("xz --robot -l '%1'").arg(xzFile));
    for (const QByteArray &line : r.out.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 2 && fields.at(0) == "totals")
            return fields.at(2).toInt();
    }
    return -1;
}

// Holds what runJob saw: the error messages in order, how many success signals came, and whether
// the thread ended within the timeout.
struct JobOutcome {
    QStringList errors;
    int successes = 0;
    bool finished = false;
};

JobOutcome runJob(DownloadThread &job, int timeoutMs = 120000)
{
    JobOutcome outcome;
    // The spies are attached before start, so no signal from the worker can be missed.
    QSignalSpy success(&job, &DownloadThread::success);
    QSignalSpy error(&job, &DownloadThread::error);
    job.start();
    outcome.finished = job.wait(timeoutMs);
    // For extract jobs, waitForExtractThread is also called before the drive is read back or the
    // signals are counted.
    if (auto *extract = qobject_cast<DownloadExtractThread *>(&job))
        extract->waitForExtractThread();
    QCoreApplication::processEvents();
    outcome.successes = success.count();
    for (const QList<QVariant> &args : error)
        outcome.errors << args.at(0).toString();
    return outcome;
}

QString sparseDrive(const QString &dir, qint64 size)
{
    const QString backing = QDir(dir).filePath(QStringLiteral("drive.bin"));
    // Resizing an empty file extends it with zeros, so the drive starts all zero. The damage and
    // cancel tests rely on this when they expect an untouched first MiB.
    if (!writeFile(backing, QByteArray()) || !QFile::resize(backing, size))
        return {};
    return backing;
}
} // namespace

class tst_XzImage : public QObject
{
    Q_OBJECT

private:
    // _home holds the config directory that QSettings writes to. _packed keeps the compressed
    // images for the whole test program.
    QTemporaryDir _home;
    QTemporaryDir _packed;
    std::unique_ptr<HttpServer> _server;

    // The compressed image of `image` with the given thread count, made once per test program.
    QByteArray packedImage(const QByteArray &image, int threads)
    {
        // The existence check means xz runs only once per size and thread count. Later rows just
        // read the cached file.
        const QString name = QStringLiteral("disk-%1-%2.img.xz").arg(image.size()).arg(threads);
        if (!QFile::exists(_packed.filePath(name)) &&
            compress(_packed.path(), image, threads).isEmpty())
            return {};
        return readFile(_packed.filePath(name));
    }

    // A copy of that compressed image, in `dir`, for the test to damage or to read slowly.
    QString packedCopy(const QString &dir, const QByteArray &image, int threads)
    {
        const QByteArray packed = packedImage(image, threads);
        const QString path = QDir(dir).filePath(QStringLiteral("disk.img.xz"));
        // Returns an empty path if compression or the copy failed.
        return !packed.isEmpty() && writeFile(path, packed) ? path : QString();
    }

    std::unique_ptr<DownloadExtractThread> makeJob(const QString &source, const QString &xzFile,
                                                   const QString &device,
                                                   const QByteArray &expectedHash)
    {
        // "file" reads straight from disk. Any other source value publishes the file on the test
        // HTTP server under its file name and builds a download job from the server URL.
        if (source == QLatin1String("file"))
            return std::make_unique<LocalFileExtractThread>(fileUrl(xzFile), device.toLatin1(),
                                                            expectedHash);
        const QString name = QFileInfo(xzFile).fileName();
        _server->addFile(name, readFile(xzFile));
        return std::make_unique<DownloadExtractThread>(
            _server->url(QLatin1Char('/') + name).toLatin1(), device.toLatin1(), expectedHash);
    }

private slots:
    void initTestCase()
    {
        // The variable is set before the first QSettings use, so the eject setting below lands in
        // the temporary config directory.
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager xz tests");
        QSettings().setValue("eject", false);
        _server = std::make_unique<HttpServer>();
        QVERIFY2(_server->isValid(), "the test HTTP server did not start");
    }

    void cleanupTestCase() { _server.reset(); }

    void imagesArriveByteExact_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("threads");
        QTest::addColumn<qint64>("size");
        QTest::newRow("many blocks, file") << "file" << 2 << 8 * MiB;
        QTest::newRow("many blocks, download") << "http" << 2 << 8 * MiB;
        QTest::newRow("one block, file") << "file" << 1 << 8 * MiB;
        // 1000 % 512 is 488, so the drive gets 24 zero bytes of padding after the image.
        QTest::newRow("many blocks, odd length") << "file" << 2 << 7 * MiB + 1000;
        QTest::newRow("one block, odd length") << "file" << 1 << 7 * MiB + 1000;
        // 300 * 1024 + 12 is 307212. That leaves 12 bytes past a 512 boundary, so 500 bytes of
        // padding follow. Being under 3 MiB, this row also skips the block-count check.
        QTest::newRow("shorter than a block") << "file" << 2 << qint64(300 * 1024 + 12);
    }
    void imagesArriveByteExact()
    {
        QFETCH(QString, source);
        QFETCH(int, threads);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QByteArray image = imageData(size, 101);
        // Rounds up to a multiple of 512 with zeros. A size that is already a multiple gives (512
        // - 0) % 512 = 0 extra bytes. The hash and all read-backs use this padded length.
        const QByteArray padded = image + QByteArray((512 - size % 512) % 512, '\0');
        const QString xz = packedCopy(dir.path(), image, threads);
        QVERIFY(!xz.isEmpty());
        // Only above 3 MiB can two threads produce several blocks, so the check is done only
        // there. Two threads must then give more than one block, and one thread exactly one.
        if (size > 3 * MiB)
            QCOMPARE(blockCount(xz) > 1, threads > 1);
        // A 16 MiB drive leaves room for the largest 8 MiB image.
        const QString backing = sparseDrive(dir.path(), 16 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        std::unique_ptr<DownloadExtractThread> job =
            makeJob(source, xz, loop.device(), sha256Hex(padded));
        job->setVerifyEnabled(true);
        const JobOutcome outcome = runJob(*job);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, 1);
        // The drive holds the padded image, and both the verify pass and the write counter report
        // its padded length, not the raw image size.
        QCOMPARE(loop.read(0, padded.size()), padded);
        QCOMPARE(job->verifyNow(), quint64(padded.size()));
        QCOMPARE(job->bytesWritten(), quint64(padded.size()));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString truncated =
            "Error extracting archive: Lzma library error:  No progress is possible";
        const QString corrupt =
            "Error extracting archive: Lzma library error: Corrupted input data";
        QTest::newRow("many blocks, truncated") << "file" << 2 << "truncate" << truncated;
        QTest::newRow("many blocks, truncated download") << "http" << 2 << "truncate" << truncated;
        QTest::newRow("one block, truncated") << "file" << 1 << "truncate" << truncated;
        QTest::newRow("many blocks, corrupt") << "file" << 2 << "corrupt" << corrupt;
        QTest::newRow("one block, corrupt") << "file" << 1 << "corrupt" << corrupt;
        QTest::newRow("many blocks, bad last block") << "file" << 2 << "corrupt end" << corrupt;
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(int, threads);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QByteArray image = imageData(8 * MiB, 101);
        const QString xz = packedCopy(dir.path(), image, threads);
        QVERIFY(!xz.isEmpty());
        QByteArray packed = readFile(xz);
        if (damage == QLatin1String("truncate"))
            packed.truncate(packed.size() / 2);
        else if (damage == QLatin1String("corrupt"))
            packed.replace(packed.size() / 2, 64, QByteArray(64, '\x55'));
        else // inside the last block's data, before the index and the footer
            packed.replace(packed.size() - 4096, 64, QByteArray(64, '\x55'));
        QVERIFY(writeFile(xz, packed));
        const QString backing = sparseDrive(dir.path(), 16 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        std::unique_ptr<DownloadExtractThread> job =
            makeJob(source, xz, loop.device(), sha256Hex(image));
        const JobOutcome outcome = runJob(*job);
        QVERIFY(outcome.finished);
        // Exactly one error with this exact text is expected, and no success.
        QCOMPARE(outcome.errors, QStringList{message});
        QCOMPARE(outcome.successes, 0);
        // The held-back first block, with the partition table, never reaches the drive.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    void cancelInTheMiddleEndsQuietly_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("many blocks") << 2;
        QTest::newRow("one block") << 1;
    }
    void cancelInTheMiddleEndsQuietly()
    {
        QFETCH(int, threads);
        QTemporaryDir dir;
        // A size no other test uses, so its cached compressed file stays separate.
        const QByteArray image = imageData(24 * MiB, 307);
        const QString xz = packedCopy(dir.path(), image, threads);
        QVERIFY(!xz.isEmpty());
        // The compressed size is the scale for the progress checks below.
        const qint64 compressedSize = QFileInfo(xz).size();
        const QString backing = sparseDrive(dir.path(), 32 * MiB);
        QVERIFY(!backing.isEmpty());
        Q5_LOOP_OR_SKIP(loop, backing);

        SlowSourceJob job(fileUrl(xz), loop.device().toLatin1(), sha256Hex(image));
        QSignalSpy success(&job, &DownloadThread::success);
        QSignalSpy error(&job, &DownloadThread::error);
        job.start();
        // Waits up to 30 s for more than a quarter of the compressed bytes to be read.
        QTRY_VERIFY_WITH_TIMEOUT(job.dlNow() > quint64(compressedSize / 4), 30000);
        // Not everything has been read yet, so the cancel lands while the stream is still being
        // decoded.
        QVERIFY(job.dlNow() < quint64(compressedSize));
        job.cancelDownload();
        QVERIFY(job.wait(30000));
        QCoreApplication::processEvents();
        // A cancel raises neither signal, and the first MiB of the drive stays zero.
        QCOMPARE(error.count(), 0);
        QCOMPARE(success.count(), 0);
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }
};

QTEST_GUILESS_MAIN(tst_XzImage)
#include "tst_xzimage.moc"
