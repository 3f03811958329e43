// Reading and writing root-directory files of FAT16/FAT32 file systems made by mkfs.fat, each
// result checked with fsck.fat and mtools, and files written by mtools read back by our reader.

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "fatimage.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

using q5test::FatImage;
using Files = std::map<QString, QByteArray>;

Q_DECLARE_METATYPE(FatImage::Options)

namespace
{

// The wrapper and FAT object over an image, synced and closed when it goes out of scope.
class OpenFat
{
public:
    // Opens the image file read-write and stops the test binary with qFatal if that fails, so no
    // test runs against a missing image. It then wraps the QFile and asks the wrapper for
    // partition 1. Unbuffered keeps QFile from holding a write buffer of its own between the
    // wrapper and the file.
    explicit OpenFat(const FatImage &img) : _file(img.path())
    {
        if (!_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            qFatal("cannot open the image");
        _dw = std::make_unique<DeviceWrapper>(&_file);
        _fat = _dw->fatPartition(1);
    }
    // Forwards to the partition object, so callers write fat->writeFile(...) as if OpenFat were
    // the partition.
    DeviceWrapperFatPartition *operator->() const { return _fat; }
    // writeAll and shortNamesRunOutAfterOneHundredNumbers call this explicitly after their writes,
    // before the image is read back through other tools.
    void sync() { _dw->sync(); }

private:
    // Declared before _dw, so it is destroyed after it: the wrapper never outlives the QFile it
    // holds a pointer to.
    QFile _file;
    std::unique_ptr<DeviceWrapper> _dw;
    // Comes from _dw and is not deleted here; it is only used while _dw is alive.
    DeviceWrapperFatPartition *_fat;
};

// Fills every byte from the global generator; bounded(256) yields 0 to 255, so any byte value,
// including NUL, can appear in file contents.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Builds the value from the highest byte down, shifting left by 8 each step. For example, bytes 00
// 02 at offset 11 with size 2 give 0x02 first, then 0x0200, which is 512. A size above 4 would
// shift bits out of the quint32.
quint32 littleEndianAt(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// Reads the boot sector's bytes per sector (offset 11, two bytes) and sectors per cluster (offset
// 13, one byte) and multiplies them. For example, 512 × 8 gives 4096.
quint32 clusterSizeOf(const FatImage &img)
{
    const QByteArray bs = img.readBytes(img.partitionOffset(), 14);
    return littleEndianAt(bs, 11, 2) * littleEndianAt(bs, 13, 1);
}

// FAT32 only: offset 48 of the boot sector holds the FSInfo sector number, which is multiplied by
// bytes per sector to get its byte position. The free-cluster count sits 488 bytes into that
// sector. The tests that use this all build FAT32 images.
quint32 fsinfoFreeCount(const FatImage &img)
{
    const QByteArray bs = img.readBytes(img.partitionOffset(), 512);
    const quint64 fsinfo =
        img.partitionOffset() + quint64(littleEndianAt(bs, 48, 2)) * littleEndianAt(bs, 11, 2);
    return littleEndianAt(img.readBytes(fsinfo + 488, 4), 0, 4);
}

// Collects the mkfs options in one call; partition table and label default to MBR and no label.
FatImage::Options fs(int fatBits, int sectorsPerCluster, int fats,
                     FatImage::Table table = FatImage::Table::Mbr, const QString &label = QString())
{
    FatImage::Options o;
    o.fatBits = fatBits;
    o.sectorsPerCluster = sectorsPerCluster;
    o.fats = fats;
    o.table = table;
    o.label = label;
    return o;
}

// Six rows vary FAT width, sectors per cluster, FAT count, MBR or GPT and volume label, so each
// data-driven test runs against every combination listed.
void addFileSystems()
{
    QTest::addColumn<FatImage::Options>("options");
    QTest::newRow("FAT16 512 B clusters, 2 FATs") << fs(16, 1, 2);
    QTest::newRow("FAT16 2 KiB clusters, 1 FAT, GPT, label")
        << fs(16, 4, 1, FatImage::Table::Gpt, QStringLiteral("BOOT"));
    QTest::newRow("FAT16 4 KiB clusters, 2 FATs") << fs(16, 8, 2);
    QTest::newRow("FAT32 512 B clusters, 2 FATs, label")
        << fs(32, 1, 2, FatImage::Table::Mbr, QStringLiteral("BOOT"));
    QTest::newRow("FAT32 1 KiB clusters, 1 FAT, GPT") << fs(32, 2, 1, FatImage::Table::Gpt);
    QTest::newRow("FAT32 4 KiB clusters, 2 FATs") << fs(32, 8, 2);
}

} // namespace

class TestFatPartition : public QObject
{
    Q_OBJECT

private:
    // fsck finds nothing, and mtype prints exactly the expected bytes of every file.
    static void verifyWithRealTools(const FatImage &img, const Files &files)
    {
        // fsck's stdout and stderr become the failure message, so a broken image explains itself
        // in the test log.
        const q5test::CommandResult fsck = img.fsck();
        QVERIFY2(fsck.ok(), fsck.out + fsck.err);
        const q5test::CommandResult dir = img.mdir();
        QVERIFY2(dir.ok(), dir.err);
        for (const auto &[name, content] : files) {
            // Each file is typed separately, and its output must match the expected bytes exactly,
            // not just in size.
            const q5test::CommandResult type = img.mtype(name);
            QVERIFY2(type.ok(), qPrintable(name + QStringLiteral(": ") + type.err));
            QVERIFY2(type.out == content, qPrintable(name));
        }
    }

    static void verifyWithOurReader(const FatImage &img, const Files &files)
    {
        // A fresh OpenFat for reading means the check goes through a new wrapper over the file on
        // disk, not the object that did the writing.
        OpenFat fat(img);
        for (const auto &[name, content] : files) {
            QVERIFY2(fat->fileExists(name), qPrintable(name));
            QVERIFY2(fat->readFile(name) == content, qPrintable(name));
        }
    }

    // Writes happen in map order (sorted by name), not in the order the initializer lists them;
    // the sync comes before the OpenFat is destroyed.
    static void writeAll(const FatImage &img, const Files &files)
    {
        OpenFat fat(img);
        for (const auto &[name, content] : files)
            fat->writeFile(name, content);
        fat.sync();
    }

    // Every test calls this before building an image, since images are made with sfdisk and
    // mkfs.fat and checked with fsck.fat and mtype.
    static void requireTools()
    {
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("fsck.fat");
        Q5_REQUIRE_TOOL("mtype");
    }

private slots:
    void writtenFilesPassTheRealTools_data() { addFileSystems(); }

    void writtenFilesPassTheRealTools()
    {
        QFETCH(FatImage::Options, options);
        requireTools();
        FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // Sizes the multi-cluster file so it ends mid-cluster: with 512-byte clusters, 3 × 512 +
        // 256 gives 1792 bytes over four clusters.
        const int cluster = int(clusterSizeOf(img));

        Files files = {
            {QStringLiteral("config.txt"), "dtparam=audio=on\n"},
            {QStringLiteral("user-data"), "#cloud-config\nhostname: q5\n"},
            {QStringLiteral("network-config"), "version: 2\n"},
            {QStringLiteral("empty.txt"), ""},
            {QStringLiteral("multi.bin"), randomBytes(cluster * 3 + cluster / 2)},
            {QStringLiteral("a-rather-long-file-name-for-lfn.txt"), "lfn\n"},
            // Names whose plain short form would hold characters FAT forbids there.
            {QStringLiteral(".hidden"), "dot first\n"},
            {QStringLiteral("a+b,c.txt"), "plus and comma\n"},
            {QStringLiteral("two.dots.txt"), "two dots\n"},
        };
        writeAll(img, files);
        verifyWithRealTools(img, files);
        verifyWithOurReader(img, files);

        // Shrink, grow, fill an empty file and empty a filled one.
        Files changes = {
            {QStringLiteral("multi.bin"), "x"},
            {QStringLiteral("config.txt"), randomBytes(cluster * 5 + 1)},
            {QStringLiteral("empty.txt"), "now filled\n"},
            {QStringLiteral("user-data"), ""},
        };
        // The changes go into the same image. Then multi.bin shrinks to one cluster, config.txt
        // grows to six (5 × cluster + 1), and the merged map becomes the full expected state.
        writeAll(img, changes);
        for (const auto &[name, content] : changes)
            files[name] = content;
        verifyWithRealTools(img, files);
        verifyWithOurReader(img, files);
    }

    void filesWrittenByMtoolsAreReadExactly_data() { addFileSystems(); }

    void filesWrittenByMtoolsAreReadExactly()
    {
        QFETCH(FatImage::Options, options);
        requireTools();
        Q5_REQUIRE_TOOL("mcopy");
        FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));
        const int cluster = int(clusterSizeOf(img));
        const Files files = {
            {QStringLiteral("cmdline.txt"), "console=ttyS2,115200n8 root=/dev/mmcblk1p2\n"},
            {QStringLiteral("README.TXT"), "upper case short name\n"},
            {QStringLiteral("Mixed Case Long Name.txt"), "long name\n"},
            {QStringLiteral("noext"), "no extension\n"},
            {QStringLiteral("multi.bin"), randomBytes(cluster * 5 + 17)},
            {QStringLiteral("empty.txt"), ""},
        };
        // mcopy, not our writer, puts every file on the image, so the reader is checked against
        // entries made by another FAT implementation.
        for (const auto &[name, content] : files)
            QVERIFY(img.mcopy(name, content));
        verifyWithOurReader(img, files);

        // The three lookups use a different case from the stored names, so name matching must
        // ignore case for both short and long names.
        OpenFat fat(img);
        QCOMPARE(fat->readFile(QStringLiteral("CMDLINE.TXT")),
                 files.at(QStringLiteral("cmdline.txt")));
        QCOMPARE(fat->readFile(QStringLiteral("readme.txt")),
                 files.at(QStringLiteral("README.TXT")));
        QCOMPARE(fat->readFile(QStringLiteral("MIXED case long NAME.TXT")),
                 files.at(QStringLiteral("Mixed Case Long Name.txt")));
        // A missing file also reads as an empty QByteArray, the same as empty.txt's content, so
        // only fileExists tells the two apart.
        QVERIFY(!fat->fileExists(QStringLiteral("missing.txt")));
        QVERIFY(fat->readFile(QStringLiteral("missing.txt")).isEmpty());
    }

    void differentCaseReplacesTheSameFile()
    {
        requireTools();
        FatImage img(fs(32, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // Two separate writes that differ only in case. mtype then finds the file under the first
        // spelling with the second content, and mdir's summary must count one file.
        writeAll(img, {{QStringLiteral("Config.TXT"), "first\n"}});
        writeAll(img, {{QStringLiteral("config.txt"), "second\n"}});
        verifyWithRealTools(img, {{QStringLiteral("Config.TXT"), "second\n"}});
        QVERIFY(img.mdir().out.contains("1 file"));
    }

    void shortNameCollisionsGetANumber_data()
    {
        QTest::addColumn<FatImage::Options>("options");
        QTest::newRow("FAT16") << fs(16, 1, 2);
        QTest::newRow("FAT32") << fs(32, 1, 2);
    }

    void shortNameCollisionsGetANumber()
    {
        QFETCH(FatImage::Options, options);
        requireTools();
        FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));

        // All three have the short name CONFIG.TXT in their plain form.
        const QStringList names = {QStringLiteral("config .txt"), QStringLiteral("config.txt"),
                                   QStringLiteral("config  .txt")};
        // The mdir listing is expected to start with these aliases: the first name written keeps
        // the plain alias, and the next two get a number in order of writing.
        const QStringList expectedShort = {QStringLiteral("CONFIG   TXT"),
                                           QStringLiteral("CONFIG 0 TXT"),
                                           QStringLiteral("CONFIG 1 TXT")};
        Files files;
        for (const QString &name : names)
            files[name] = name.toUtf8() + '\n';
        {
            // The inner scope ends this OpenFat before verifyWithOurReader opens another on the
            // same image.
            OpenFat fat(img); // in this order, not the map's
            for (const QString &name : names)
                fat->writeFile(name, files[name]);
        }
        verifyWithOurReader(img, files);
        // mtools, like other FAT drivers, also matches short aliases: "config.txt" names the
        // first file's alias there, so only the other two are looked up by name.
        Files unambiguous = files;
        unambiguous.erase(QStringLiteral("config.txt"));
        verifyWithRealTools(img, unambiguous);

        // Each long name must appear on an mdir line that begins with its expected alias and ends
        // with a space and the long name.
        const QList<QByteArray> lines = img.mdir().out.split('\n');
        for (int i = 0; i < names.size(); i++) {
            const bool listed = std::any_of(lines.begin(), lines.end(), [&](const QByteArray &l) {
                return l.startsWith(expectedShort[i].toLatin1()) &&
                       l.endsWith(' ' + names[i].toUtf8());
            });
            QVERIFY2(listed, qPrintable(names[i] + QStringLiteral(" -> ") + expectedShort[i]));
        }
    }

    void shortNamesRunOutAfterOneHundredNumbers()
    {
        requireTools();
        FatImage img(fs(16, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        Files files;
        OpenFat fat(img);
        // The names configxx0 to configxx100 make 101 files that all share one plain short form,
        // which uses up every numbered alias the test expects.
        for (int i = 0; i < 101; i++) {
            const QString name = QStringLiteral("configxx%1.txt").arg(i);
            files[name] = name.toUtf8();
            fat->writeFile(name, files[name]);
        }
        // The next colliding name must throw with this exact message. The 101 files written before
        // it stay on the image, synced afterwards, and must still pass fsck and mtype.
        try {
            fat->writeFile(QStringLiteral("configxx-last.txt"), "no");
            QFAIL("the 102nd colliding name was accepted");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Error finding available short filename"));
        }
        fat.sync();
        verifyWithRealTools(img, files);
        // CONFIG99 is the last numbered alias the listing is expected to show.
        QVERIFY(img.mdir().out.contains("CONFIG99 TXT"));
    }

    void fat32RootDirectoryGrowsByACluster()
    {
        requireTools();
        FatImage img(fs(32, 1, 2)); // 512-byte clusters: 16 directory entries each
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // The count is read before any write, so each comparison below counts only the clusters
        // these files take.
        const quint32 freeBefore = fsinfoFreeCount(img);

        // Eight files of two entries each fill the root cluster; the end marker needs a new one.
        Files files;
        for (int i = 1; i <= 8; i++)
            files[QStringLiteral("f%1.txt").arg(i)] = QByteArray::number(i);
        writeAll(img, files);
        verifyWithRealTools(img, files);
        // Nine clusters: each one-byte file takes one data cluster (8), plus one new
        // root-directory cluster for the end marker.
        QCOMPARE(fsinfoFreeCount(img), freeBefore - 9);

        // f9's entries fit in the directory cluster already added, so only its data cluster is
        // new: 10 in total.
        files[QStringLiteral("f9.txt")] = "9";
        writeAll(img, {{QStringLiteral("f9.txt"), "9"}});
        verifyWithRealTools(img, files);
        verifyWithOurReader(img, files);
        QCOMPARE(fsinfoFreeCount(img), freeBefore - 10);
    }

    void fsinfoFreeCountFollowsTheClustersInUse()
    {
        requireTools();
        FatImage img(fs(32, 2, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        const int cluster = int(clusterSizeOf(img));
        const quint32 freeBefore = fsinfoFreeCount(img);
        const QString name = QStringLiteral("firstrun.sh");

        // Counts move in whole clusters: 5 clusters take 5, then 2 × cluster − 1 bytes round up to
        // 2, which frees 3. An empty file holds no cluster, so the count returns to its starting
        // value.
        writeAll(img, {{name, randomBytes(cluster * 5)}});
        QCOMPARE(fsinfoFreeCount(img), freeBefore - 5);
        writeAll(img, {{name, randomBytes(cluster * 2 - 1)}});
        QCOMPARE(fsinfoFreeCount(img), freeBefore - 2);
        writeAll(img, {{name, QByteArray()}});
        QCOMPARE(fsinfoFreeCount(img), freeBefore);
        verifyWithRealTools(img, {{name, QByteArray()}});
    }

    void fullFat16RootDirectoryIsLeftUntouched()
    {
        requireTools();
        FatImage::Options options = fs(16, 1, 2);
        // 16 root entries: seven files of a long-name entry plus a short entry each use 14. With
        // the end marker that is 15, leaving one slot, too few for f8's two entries.
        options.rootEntries = 16;
        FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));

        // Seven files of two entries and the end marker leave one free slot.
        Files files;
        for (int i = 1; i <= 7; i++)
            files[QStringLiteral("f%1.txt").arg(i)] = QByteArray::number(i);
        writeAll(img, files);
        // A snapshot of the whole image: the failed write must change no byte of it.
        const QByteArray before = img.readAll();

        QString error;
        try {
            OpenFat fat(img);
            fat->writeFile(QStringLiteral("f8.txt"), "8");
        } catch (const std::runtime_error &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("FAT16: ran out of root directory entry space"));
        QVERIFY(img.readAll() == before);
        verifyWithRealTools(img, files);
    }

    void outOfSpaceKeepsTheOldFile()
    {
        requireTools();
        FatImage img(fs(16, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        const Files files = {{QStringLiteral("config.txt"), "keep me\n"}};
        writeAll(img, files);
        const QByteArray before = img.readAll();
        // A file as large as the whole partition cannot fit beside the file system's own
        // structures. It must fail both as a replacement for config.txt and as a new file, and
        // leave the old content in place.
        const QByteArray tooBig(int(img.partitionSize()), 'b');

        for (const QString &name : {QStringLiteral("config.txt"), QStringLiteral("new.txt")}) {
            QString error;
            try {
                OpenFat fat(img);
                fat->writeFile(name, tooBig);
            } catch (const std::runtime_error &e) {
                error = QString::fromUtf8(e.what());
            }
            QCOMPARE(error, QStringLiteral("Out of disk space on FAT partition"));
            QVERIFY(img.readAll() == before);
        }
        verifyWithRealTools(img, files);
    }

    void newEntriesHaveTheStandardLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("shortName");
        QTest::newRow("with extension")
            << QStringLiteral("config.txt") << QByteArray("CONFIG  TXT");
        QTest::newRow("without dot") << QStringLiteral("user-data") << QByteArray("user-data  ");
    }

    void newEntriesHaveTheStandardLayout()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, shortName);
        requireTools();
        FatImage img(fs(16, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        writeAll(img, {{name, "x"}});

        const QByteArray bs = img.readBytes(img.partitionOffset(), 512);
        const auto *b = reinterpret_cast<const uchar *>(bs.constData());
        // FAT16 root directory position: reserved sectors (offset 14) plus number of FATs (offset
        // 16) times sectors per FAT (offset 22), multiplied by bytes per sector (offset 11). For
        // example, (1 + 2 × 32) × 512 = 33280 bytes past the partition start.
        const quint64 rootDir =
            img.partitionOffset() + (qFromLittleEndian<quint16>(b + 14) +
                                     quint64(b[16]) * qFromLittleEndian<quint16>(b + 22)) *
                                        qFromLittleEndian<quint16>(b + 11);
        const QByteArray dir = img.readBytes(rootDir, 3 * 32);

        // One long-name entry: the name, a NUL, then 0xFFFF fillers in the three runs.
        QByteArray chars;
        // The expected UTF-16 text puts each character's low byte before a zero high byte, which
        // only holds for names below U+0100. "config.txt" plus its NUL gives 22 bytes, padded to
        // 26 with 0xFF.
        for (QChar c : name + QChar(0))
            chars += char(c.unicode() & 0xFF) + QByteArray(1, '\0');
        chars = chars.leftJustified(26, '\xFF');
        // 0x41 is sequence number 1 with the last-entry flag 0x40, so the whole name fits in one
        // long-name entry; attribute 0x0F marks it as a long-name entry.
        QCOMPARE(uchar(dir[0]), uchar(0x41));
        QCOMPARE(uchar(dir[11]), uchar(0x0F));
        // The 26 name bytes lie in three runs of the 32-byte entry: 10 at offset 1, 12 at 14 and 4
        // at 28.
        QCOMPARE(dir.mid(1, 10) + dir.mid(14, 12) + dir.mid(28, 4), chars);
        // The second entry holds the 11-byte short name and the archive attribute 0x20. The third
        // must be all zero, the end marker.
        QCOMPARE(dir.mid(32, 11), shortName);
        QCOMPARE(uchar(dir[32 + 11]), uchar(0x20));
        QCOMPARE(dir.mid(64, 32), QByteArray(32, '\0'));
        verifyWithRealTools(img, {{name, "x"}});
    }

    void directoryIsNotReplacedByAFile()
    {
        requireTools();
        Q5_REQUIRE_TOOL("mmd");
        FatImage img(fs(32, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // mmd and mcopy make a directory holding a file. Writing a file under the directory's name
        // must throw, and the file inside must still be readable afterwards.
        QVERIFY(img.mtools(QStringLiteral("mmd"), {QStringLiteral("::/overlays")}).ok());
        QVERIFY(img.mcopy(QStringLiteral("overlays/keep.dtbo"), "overlay\n"));
        try {
            OpenFat fat(img);
            fat->writeFile(QStringLiteral("overlays"), "file");
            QFAIL("a directory was replaced");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Cannot replace a directory with a file"));
        }
        verifyWithRealTools(img, {{QStringLiteral("overlays/keep.dtbo"), "overlay\n"}});
    }

    void emptyNameIsRejected()
    {
        requireTools();
        FatImage img(fs(16, 1, 2));
        QVERIFY2(img.ok(), qPrintable(img.error()));
        OpenFat fat(img);
        try {
            // A null QString serves as the empty name; the message is compared exactly as the
            // writer spells it.
            fat->writeFile(QString(), "x");
            QFAIL("an empty name was accepted");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Filename cannot not be empty"));
        }
    }
};

// GUI-less main: runs every private slot on a QCoreApplication, and data-driven ones once per row.
QTEST_GUILESS_MAIN(TestFatPartition)
#include "tst_fatpartition.moc"
