// Several cards from one read and one decode of the image: each card written byte-exact and
// verified on its own lane, a failing card ending alone, a cancel releasing every drive and
// thread. Loop devices over files of the test's own, detached on every path.

#include "fakecard.h"
#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
// Several of the pipeline's blocks (the first of 1 MiB, then 4 MiB each) and a short last one.
constexpr qint64 IMAGE_SIZE = 13 * MiB + 512 * 3;

// Each drive's end as the job reports it, recorded from the job's threads.
class DriveEnds
{
public:
    explicit DriveEnds(ImageWriteJob &job)
    {
        QObject::connect(
            &job, &ImageWriteJob::driveEnded, &job,
            [this](int drive, const JobResult &result, const QByteArray &sha256) {
                std::lock_guard<std::mutex> lock(_mutex);
                _ends[drive].push_back({result, sha256});
            },
            Qt::DirectConnection);
    }
    struct End {
        JobResult result;
        QByteArray sha256;
    };
    // The drive's only end; a drive that ended twice or never fails the comparison.
    std::vector<End> of(int drive) const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _ends.find(drive);
        return it == _ends.end() ? std::vector<End>() : it->second;
    }

private:
    mutable std::mutex _mutex;
    std::map<int, std::vector<End>> _ends;
};

// Backing files and the loop devices over them, detached by their destructors on every path.
struct Drives {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<LoopDevice>> loops;
    bool add(qint64 size)
    {
        const QString file = dir.filePath(QStringLiteral("drive%1.bin").arg(loops.size()));
        if (!writeFile(file, QByteArray()) || !QFile::resize(file, size))
            return false;
        loops.push_back(std::make_unique<LoopDevice>(file));
        return loops.back()->isValid();
    }
};

JobRequest cardsRequest(const QString &image, const QStringList &targets, bool verify = true)
{
    JobRequest request = driveRequest(image, targets.first());
    request.options.verify = verify;
    for (int i = 1; i < targets.size(); ++i)
        request.furtherDrives.append(Destination::drive(targets.at(i)));
    return request;
}

// Random pieces repeated, each numbered: cheap to compress, and no two mebibytes alike.
QByteArray testImage(quint32 seed)
{
    const QByteArray piece = randomBytes(256 * 1024, seed);
    QByteArray image;
    for (int i = 0; image.size() < IMAGE_SIZE; ++i)
        image += QByteArray::number(i).rightJustified(8, '0') + piece;
    image.truncate(IMAGE_SIZE);
    return image;
}

// The process's threads but the one Qt starts once, for good, to ask for the system's proxy.
int threadCount()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += readFile(tasks.filePath(task + "/comm")).startsWith("QLibProxy") ? 0 : 1;
    return count;
}
} // namespace

class tst_MultiCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        Q5_REQUIRE_TOOL("xz");
    }

    void everyCardGetsTheImage_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("format");
        for (int cards : {1, 2, 4})
            for (const char *format : {"img", "xz"})
                QTest::addRow("%d card(s), %s", cards, format) << cards << QString(format);
    }
    void everyCardGetsTheImage()
    {
        QFETCH(int, cards);
        QFETCH(QString, format);
        Q5_REQUIRE_ROOT();
        Drives drives;
        QStringList targets;
        for (int i = 0; i < cards; ++i) {
            QVERIFY(drives.add(16 * MiB));
            targets << drives.loops.back()->device();
        }
        const QByteArray image = testImage(301);
        QVERIFY(writeFile(drives.dir.filePath("os.img"), image));
        const QString packed = packImage(drives.dir.path(), "os.img", format);
        QVERIFY(!packed.isEmpty());

        ImageWriteJob job(cardsRequest(packed, targets));
        QCOMPARE(job.driveCount(), cards);
        JobRecorder rec(job);
        DriveEnds ends(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.successes(), 1);
        for (int i = 0; i < cards; ++i) {
            const auto end = ends.of(i);
            QCOMPARE(end.size(), size_t(1));
            QVERIFY(end.front().result.succeeded());
            QCOMPARE(end.front().sha256, sha256Hex(image));
            QVERIFY2(drives.loops[size_t(i)]->read(0, IMAGE_SIZE) == image,
                     qPrintable(targets.at(i)));
            QCOMPARE(openDescriptorsOf(targets.at(i)), 0);
        }
        QCOMPARE(job.writtenBytes(), quint64(IMAGE_SIZE));
        QCOMPARE(rec.phases().last(), JobPhase::Finishing);
    }

    // A card that fails, wherever among the others, ends with its own error and without its
    // first block; the others are written whole and verified.
    void failingCardEndsAlone_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("message");
        const QString tooSmall = "Storage capacity is not large enough.<br>Needs to be at least ";
        QTest::newRow("too small, size known, first") << "small-known" << 0 << tooSmall;
        QTest::newRow("too small, size known, last") << "small-known" << 2 << tooSmall;
        QTest::newRow("too small, found while writing") << "small-xz" << 1 << tooSmall;
        QTest::newRow("writes fail mid-way") << "vanish" << 1 << "Error writing file to disk";
        QTest::newRow("verification mismatch")
            << "wrap" << 2 << "Verifying write failed. Contents of SD card is different";
    }
    void failingCardEndsAlone()
    {
        QFETCH(QString, failure);
        QFETCH(int, position);
        QFETCH(QString, message);
        Q5_REQUIRE_ROOT();
        Drives drives;
        const QByteArray image = testImage(303);
        QVERIFY(writeFile(drives.dir.filePath("os.img"), image));
        const QString packed =
            packImage(drives.dir.path(), "os.img", failure == "small-xz" ? "xz" : "img");
        QVERIFY(!packed.isEmpty());

        // The failing card: a loop device smaller than the image, a card that fails every
        // request once 6 MiB were written to it (2 of them by the zeroing), or one that holds
        // 8 MiB of the 16 it claims, so that what lies beyond reads back as something else.
        const bool fake = failure == "vanish" || failure == "wrap";
        std::unique_ptr<FakeCard> card;
        QStringList targets;
        for (int i = 0; i < 3; ++i) {
            if (i == position && fake) {
                card = failure == "vanish"
                           ? std::make_unique<FakeCard>(16 * MiB, FakeCard::Vanish, 6 * MiB)
                           : std::make_unique<FakeCard>(16 * MiB, FakeCard::Wrap, 8 * MiB);
                QVERIFY(card->isValid());
                targets << card->path();
                continue;
            }
            QVERIFY(drives.add(i == position ? 8 * MiB : 16 * MiB));
            targets << drives.loops.back()->device();
        }
        JobRequest request = cardsRequest(packed, targets);
        if (failure == "small-known")
            request.source.extractedLength = quint64(image.size());

        ImageWriteJob job(request);
        JobRecorder rec(job);
        DriveEnds ends(job);
        QVERIFY(rec.run());
        // The job as a whole failed, with the failing card's error.
        QCOMPARE(rec.errors().size(), 1);
        QVERIFY2(rec.errors().first().startsWith(message), qPrintable(rec.errors().first()));
        for (int i = 0; i < 3; ++i) {
            const auto end = ends.of(i);
            QCOMPARE(end.size(), size_t(1));
            QCOMPARE(openDescriptorsOf(targets.at(i)), 0);
            if (i == position) {
                QVERIFY(!end.front().result.succeeded());
                QVERIFY2(end.front().result.error().message().startsWith(message),
                         qPrintable(end.front().result.error().message()));
                QVERIFY(end.front().sha256.isEmpty());
                continue;
            }
            QVERIFY2(end.front().result.succeeded(),
                     qPrintable(end.front().result.error().message()));
            QCOMPARE(end.front().sha256, sha256Hex(image));
        }
        size_t loop = 0;
        for (int i = 0; i < 3; ++i) {
            if (i == position && fake)
                continue;
            const LoopDevice &drive = *drives.loops[loop++];
            if (i == position)
                QCOMPARE(drive.read(0, MiB), QByteArray(MiB, '\0'));
            else
                QVERIFY2(drive.read(0, IMAGE_SIZE) == image, qPrintable(targets.at(i)));
        }
    }

    // A slow card holds the others back (they share the pipeline's blocks) and is never dropped:
    // every card is written whole.
    void slowCardHoldsTheSetBack()
    {
        Q5_REQUIRE_ROOT();
        FakeCard slow(16 * MiB, FakeCard::SlowWrite, 2);
        QVERIFY(slow.isValid());
        Drives drives;
        QStringList targets;
        QVERIFY(drives.add(16 * MiB));
        targets << drives.loops.back()->device() << slow.path();
        QVERIFY(drives.add(16 * MiB));
        targets << drives.loops.back()->device();
        const QByteArray image = testImage(311);
        QVERIFY(writeFile(drives.dir.filePath("os.img"), image));

        ImageWriteJob job(cardsRequest(drives.dir.filePath("os.img"), targets));
        JobRecorder rec(job);
        DriveEnds ends(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.successes(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(ends.of(i).front().result.succeeded());
        QVERIFY(readFile(slow.path(), 0, IMAGE_SIZE) == image);
        for (const auto &loop : drives.loops)
            QVERIFY(loop->read(0, IMAGE_SIZE) == image);
    }

    // Each card gets its own boot partition customised, after its own read-back, and its own
    // first block last.
    void everyCardIsCustomised()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("fsck.fat");
        Q5_REQUIRE_TOOL("mtype");
        FatImage img;
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QVERIFY(img.mcopy("cmdline.txt", "console=ttyS2 root=/dev/mmcblk1p2\n"));
        const QByteArray image = readFile(img.path());
        Drives drives;
        QStringList targets;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(drives.add(image.size() + 2 * MiB));
            targets << drives.loops.back()->device();
        }
        JobRequest request = cardsRequest(img.path(), targets);
        request.customization.firstrun = "#!/bin/bash\necho first boot\n";
        request.customization.initFormat = Customization::InitFormat::Systemd;
        ImageWriteJob job(request);
        JobRecorder rec(job);
        DriveEnds ends(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(rec.phases(), (QList<JobPhase>{JobPhase::Preparing, JobPhase::Writing,
                                                JobPhase::Verifying, JobPhase::Finishing}));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(ends.of(i).front().result.succeeded());
            QVERIFY(img.writeBytes(0, drives.loops[size_t(i)]->read(0, image.size())));
            const CommandResult fsck = img.fsck();
            QVERIFY2(fsck.ok(), fsck.out + fsck.err);
            QCOMPARE(img.mtype("firstrun.sh").out, request.customization.firstrun);
            QVERIFY(img.mtype("cmdline.txt").out.contains("systemd.run=/boot/firstrun.sh"));
        }
    }

    // A cancel while the image still arrives ends every card, lets go of every drive and ends
    // every thread the job started; no card gets its first block.
    void cancelReleasesEveryDriveAndThread()
    {
        Q5_REQUIRE_ROOT();
        Drives drives;
        QStringList targets;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(drives.add(16 * MiB));
            targets << drives.loops.back()->device();
        }
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img", testImage(307));
        const int threadsBefore = threadCount();

        auto job = std::make_unique<ImageWriteJob>(
            cardsRequest(server.url(QStringLiteral("/os.img?stall=%1").arg(9 * MiB)), targets));
        JobRecorder rec(*job);
        DriveEnds ends(*job);
        job->start();
        // The cards are being written: the download stalls once the pipeline's blocks are full.
        QDeadlineTimer deadline(30000);
        while (job->downloadedBytes() < quint64(9 * MiB) && !deadline.hasExpired() &&
               !job->isFinished())
            QThread::msleep(10);
        QCOMPARE(job->downloadedBytes(), quint64(9 * MiB));
        QCOMPARE(rec.phases().last(), JobPhase::Writing);
        job->cancel();
        QVERIFY(rec.waitForEnd(10000));
        QVERIFY(rec.cancelled());
        for (int i = 0; i < 3; ++i) {
            const auto end = ends.of(i);
            QCOMPARE(end.size(), size_t(1));
            QCOMPARE(end.front().result.error().kind(), JobError::Kind::Cancelled);
            QCOMPARE(openDescriptorsOf(targets.at(i)), 0);
            QCOMPARE(drives.loops[size_t(i)]->read(0, MiB), QByteArray(MiB, '\0'));
        }
        job.reset();
        QCOMPARE(threadCount(), threadsBefore);
    }
};

QTEST_GUILESS_MAIN(tst_MultiCard)
#include "tst_multicard.moc"
