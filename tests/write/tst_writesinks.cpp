// The write pipeline's sinks fed from memory: a drive (here a file, a loop device and a device that
// takes nothing) with its held-back first block, read-back and customization, and a plain file;
// the hash's scope with an image that ends within a sector; the order of source and sink.

#include "drivesink.h"
#include "fatimage.h"
#include "filesink.h"
#include "imagefiles.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "pipelinejob.h"
#include "testenv.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;

std::unique_ptr<PipelineJob> memoryToDrive(const QByteArray &image, const QString &drive,
                                           const QByteArray &hash = {},
                                           const Customization &customization = {})
{
    return std::make_unique<PipelineJob>(
        [image](JobContext &c) { return std::make_unique<MemorySource>(image, c); },
        [drive, customization](JobContext &c) {
            return std::make_unique<DriveSink>(drive, customization, DriveSink::AfterWrite::Keep,
                                               c);
        },
        hash);
}

// A sink that records what reaches it and when it was prepared.
class RecordingSink : public Sink
{
public:
    explicit RecordingSink(QStringList &events) : _events(events) {}
    JobError prepare() override
    {
        _events << "prepare";
        return JobError();
    }
    JobError write(const char *, size_t length) override
    {
        _events << QStringLiteral("write %1").arg(length);
        return JobError();
    }
    JobError finish(const QByteArray &writtenDigest) override
    {
        _events << QStringLiteral("finish %1").arg(QString::fromLatin1(writtenDigest.toHex()));
        return JobError();
    }
    void abandon() override { _events << "abandon"; }

private:
    QStringList &_events;
};

// A source that hands out its bytes and then fails.
class BreakingSource : public MemorySource
{
public:
    BreakingSource(const QByteArray &bytes, JobContext &c) : MemorySource(bytes, c) {}
    qint64 read(const void **data) override
    {
        const qint64 n = MemorySource::read(data);
        if (n > 0)
            return n;
        _failed = true;
        return -1;
    }
    JobError error() const override
    {
        return _failed ? JobError(JobError::Kind::Source, "Error downloading: gone") : JobError();
    }

private:
    bool _failed = false;
};
} // namespace

class tst_WriteSinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
    }

    // The first block is held back until the rest is on the drive and read back: while the
    // image is written, the drive's first mebibyte stays zeroed.
    void driveHoldsBackTheFirstBlock()
    {
        QTemporaryDir dir;
        const QString drive = dir.filePath("drive.bin");
        QVERIFY(writeFile(drive, randomBytes(12 * MiB, 1)));
        const QByteArray image = randomBytes(9 * MiB, 2);
        QByteArray firstBlockWhileWriting;
        auto job = memoryToDrive(image, drive, sha256Hex(image));
        job->setVerifyEnabled(true);
        QObject::connect(
            job.get(), &Job::phaseChanged, job.get(),
            [&](JobPhase phase) {
                if (phase == JobPhase::Verifying)
                    firstBlockWhileWriting = readFile(drive, 0, MiB);
            },
            Qt::DirectConnection);
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(firstBlockWhileWriting, QByteArray(MiB, '\0'));
        QCOMPARE(readFile(drive, 0, image.size()), image);
        QCOMPARE(job->verifiedBytes(), quint64(image.size()));
        QCOMPARE(job->writtenBytes(), quint64(image.size()));
        QCOMPARE(rec.statuses(), (QStringList{"unmounting drive", "opening drive",
                                              "zeroing out first and last MB of drive"}));
    }

    // The drive's first block reaches it only once the boot partition is customised; the
    // customised partition is a clean FAT file system.
    void driveCustomizesTheBootPartition()
    {
        Q5_REQUIRE_TOOL("mtype");
        FatImage fat(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy("cmdline.txt", "console=ttyS2\n"));
        const QByteArray image = fat.readAll();
        QTemporaryDir dir;
        const QString drive = dir.filePath("drive.bin");
        QVERIFY(writeFile(drive, QByteArray(image.size() + MiB, '\x33')));
        Customization c;
        c.cmdline = " quiet";
        auto job = memoryToDrive(image, drive, sha256Hex(image), c);
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QVERIFY(rec.statuses().contains("Customizing image"));
        QVERIFY(fat.writeBytes(0, readFile(drive, 0, image.size())));
        QCOMPARE(fat.mtype("cmdline.txt").out, QByteArray("console=ttyS2 quiet"));
        QVERIFY2(fat.fsck().ok(), fat.fsck().out.constData());
    }

    // A card that takes nothing fails while it is prepared, before any image data.
    void driveThatTakesNothing()
    {
        auto job = memoryToDrive(randomBytes(2 * MiB, 3), "/dev/full");
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList{"Write error while zero'ing out MBR"});
        QCOMPARE(rec.error().kind(), JobError::Kind::Device);
    }

    // The kernel's count of sectors written bounds the progress a block device reports.
    void driveProgressFollowsTheKernel()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("drive.bin"), QByteArray(8 * MiB, '\0')));
        Q5_LOOP_OR_SKIP(loop, dir.filePath("drive.bin"));
        JobProgress progress;
        std::atomic<bool> no{false};
        JobContext context{no, no, progress};
        DriveSink sink(loop.device(), Customization(), DriveSink::AfterWrite::Keep, context);
        QCOMPARE(sink.bytesOnMedium(12345), quint64(12345)); // not opened yet: no bound
        QCOMPARE(sink.prepare().message(), QString());
        QCOMPARE(sink.write(randomBytes(MiB, 4).constData(), MiB).message(), QString());
        QCOMPARE(sink.bytesOnMedium(0), quint64(0));
        QVERIFY(sink.bytesOnMedium(quint64(4 * MiB)) <= quint64(4 * MiB));
        sink.abandon();
    }

    // A plain file takes the bytes as they come: no zeroing, no padding, no held-back block.
    void fileTakesTheBytesAsTheyCome()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("boot.bin");
        const QByteArray bytes = randomBytes(5 * MiB + 77, 5);
        auto job = std::make_unique<PipelineJob>(
            [bytes](JobContext &c) { return std::make_unique<MemorySource>(bytes, c, 4096); },
            [path](JobContext &c) { return std::make_unique<FileSink>(path, c); },
            sha256Hex(bytes));
        job->setDecoding(ImageStream::Decoding::None);
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(readFile(path), bytes);
        QCOMPARE(job->writtenBytes(), quint64(bytes.size()));
    }

    void fileThatCannotBeCreated()
    {
        QTemporaryDir dir;
        auto job = std::make_unique<PipelineJob>(
            [](JobContext &c) { return std::make_unique<MemorySource>(randomBytes(4096, 6), c); },
            [&dir](JobContext &c) { return std::make_unique<FileSink>(dir.path(), c); });
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(),
                 QStringList{QString("Cannot open storage device '%1'.").arg(dir.path())});
        QCOMPARE(rec.error().kind(), JobError::Kind::Device);
    }

    // The last sector of an image that ends within it is completed with zeros; the hash either
    // covers them (what is written, as a card's hash does) or not (the image alone).
    void hashScopeWithAPaddedImage_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("hashOfPadded");
        QTest::addColumn<bool>("succeeds");
        const int written = int(ImagePipeline::HashScope::WrittenBytes);
        const int image = int(ImagePipeline::HashScope::ImageBytes);
        QTest::newRow("written bytes, hash of the padded image") << written << true << true;
        QTest::newRow("written bytes, hash of the image") << written << false << false;
        QTest::newRow("image bytes, hash of the image") << image << false << true;
        QTest::newRow("image bytes, hash of the padded image") << image << true << false;
    }
    void hashScopeWithAPaddedImage()
    {
        QFETCH(int, scope);
        QFETCH(bool, hashOfPadded);
        QFETCH(bool, succeeds);
        const QByteArray image = randomBytes(3 * MiB + 1000, 7);
        const QByteArray padded = image + QByteArray(24, '\0');
        QTemporaryDir dir;
        const QString path = dir.filePath("out.bin");
        auto job = std::make_unique<PipelineJob>(
            [image](JobContext &c) { return std::make_unique<MemorySource>(image, c); },
            [path](JobContext &c) { return std::make_unique<FileSink>(path, c); },
            sha256Hex(hashOfPadded ? padded : image));
        job->setHashScope(ImagePipeline::HashScope(scope));
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.successes(), succeeds ? 1 : 0);
        QCOMPARE(readFile(path), padded);
        if (!succeeds)
            QCOMPARE(rec.error().kind(), JobError::Kind::HashMismatch);
    }

    // The sink is prepared only once the image's first block is in hand, and let go (without
    // finishing) when the source fails later.
    void sinkIsPreparedAfterTheFirstBlockAndAbandonedOnFailure()
    {
        QStringList events;
        const QByteArray bytes = randomBytes(6 * MiB, 8);
        auto job = std::make_unique<PipelineJob>(
            [bytes](JobContext &c) { return std::make_unique<BreakingSource>(bytes, c); },
            [&events](JobContext &) { return std::make_unique<RecordingSink>(events); });
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList{"Error downloading: gone"});
        QCOMPARE(events.first(), QString("prepare"));
        QCOMPARE(events.last(), QString("abandon"));
        QVERIFY(events.filter("finish").isEmpty());
        QCOMPARE(events.count(QString("write %1").arg(MiB)), 1);
    }

    // What is written is hashed only when something compares it: an expected hash or the
    // read-back. Without either the sink gets no digest and reads nothing back.
    void writtenBytesAreHashedOnlyWhenCompared_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("expectHash");
        QTest::addColumn<bool>("hashed");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("read-back") << true << false << true;
        QTest::newRow("expected hash") << false << true << true;
    }
    void writtenBytesAreHashedOnlyWhenCompared()
    {
        QFETCH(bool, verify);
        QFETCH(bool, expectHash);
        QFETCH(bool, hashed);
        QStringList events;
        const QByteArray bytes = randomBytes(5 * MiB + 512, 9);
        auto job = std::make_unique<PipelineJob>(
            [bytes](JobContext &c) { return std::make_unique<MemorySource>(bytes, c); },
            [&events](JobContext &) { return std::make_unique<RecordingSink>(events); },
            expectHash ? sha256Hex(bytes) : QByteArray());
        job->setVerifyEnabled(verify);
        JobRecorder rec(*job);
        QVERIFY(rec.run());
        QCOMPARE(rec.successes(), 1);
        const QString digest = hashed ? QString::fromLatin1(sha256Hex(bytes)) : QString();
        QCOMPARE(events.last(), QStringLiteral("finish %1").arg(digest));
    }
};

QTEST_GUILESS_MAIN(tst_WriteSinks)
#include "tst_writesinks.moc"
