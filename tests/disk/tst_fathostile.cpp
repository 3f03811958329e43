// Damaged and hostile FAT file systems: every case ends in a clear error text (or a bounded
// result), never in a crash, a hang or an allocation the file system cannot back.

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "fatimage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace
{

// The process's peak resident memory (VmHWM) in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Each value selects one patch in damage(), applied after mcopy has written file.bin.
enum class Damage {
    NoBootSignature,
    BytesPerSectorZero,
    BytesPerSectorOdd,
    SectorsPerClusterZero,
    ReservedSectorsZero,
    FatCountZero,
    TotalSectorsTooSmall,
    RootClusterZero,
    // Fat12 changes nothing; that row builds the image with 12-bit FATs instead.
    Fat12,
    CircularChain,
    ChainIntoFreeCluster,
    ChainBeyondLastCluster,
    HugeFileSize,
    CircularRootDirectory,
    EndlessRootDirectory,
    LongNameFragmentFlood,
    Fat16RootWithoutEndMarker,
    FsInfoSignature,
    TruncatedDevice,
    PartitionPastDeviceEnd,
};

// Open only looks the partition up. Read reads file.bin and a file that does not exist. Write
// rewrites file.bin at 40 clusters. Every case ends with sync.
enum class Operation { Open, Read, Write };

// Offsets of the structures of the file system in the image, read from its boot sector.
struct Layout {
    // All offsets in Layout are absolute byte offsets in the image. This one is the start of the
    // partition.
    quint64 part = 0;
    quint16 bytesPerSector = 0;
    quint32 clusterSize = 0;
    quint64 fat = 0;
    // This is the end of all FAT copies, where FAT16 keeps its fixed root directory. On FAT32 it
    // is where the data area starts.
    quint64 rootDir16 = 0;
    // This is the start of cluster 2, the first data cluster.
    quint64 data = 0;
    quint32 rootCluster = 0;
    quint64 fsinfo = 0;
    bool fat32 = false;

    // FAT32 entries take 4 bytes and FAT16 entries 2. For example, cluster 5 of a FAT16 volume is
    // at fat + 10.
    quint64 fatEntry(quint32 cluster) const { return fat + cluster * (fat32 ? 4 : 2); }
    // Clusters are numbered from 2. With 2048-byte clusters, cluster 5 is at data + 6144.
    quint64 cluster(quint32 n) const { return data + quint64(n - 2) * clusterSize; }
    quint64 rootDir() const { return fat32 ? cluster(rootCluster) : rootDir16; }
};

Layout layoutOf(const q5test::FatImage &img)
{
    Layout l;
    l.part = img.partitionOffset();
    const QByteArray bs = img.readBytes(l.part, 512);
    const auto *b = reinterpret_cast<const uchar *>(bs.constData());
    // Standard boot sector fields are used: 11 bytes per sector, 13 sectors per cluster, 14
    // reserved sectors, 16 FAT count, 17 root entries, 22 FAT16 size, 36 FAT32 size, 44 root
    // cluster and 48 FSInfo sector.
    l.bytesPerSector = qFromLittleEndian<quint16>(b + 11);
    l.clusterSize = quint32(l.bytesPerSector) * b[13];
    const quint16 reserved = qFromLittleEndian<quint16>(b + 14);
    const quint16 rootEntries = qFromLittleEndian<quint16>(b + 17);
    const quint16 fat16Size = qFromLittleEndian<quint16>(b + 22);
    // A zero 16-bit FAT size is what marks the volume as FAT32 here.
    l.fat32 = fat16Size == 0;
    const quint32 fatSize = l.fat32 ? qFromLittleEndian<quint32>(b + 36) : fat16Size;
    l.fat = l.part + quint64(reserved) * l.bytesPerSector;
    // b[16] is the number of FAT copies; all of them lie before the root directory.
    l.rootDir16 = l.fat + quint64(b[16]) * fatSize * l.bytesPerSector;
    // FAT16 root entries are 32 bytes each. FAT32 has no fixed root region, so the data area
    // starts right after the FATs.
    l.data = l.rootDir16 + (l.fat32 ? 0 : quint64(rootEntries) * 32);
    // These two fields are read for FAT16 as well, but only FAT32 cases use them.
    l.rootCluster = qFromLittleEndian<quint32>(b + 44);
    l.fsinfo = l.part + quint64(qFromLittleEndian<quint16>(b + 48)) * l.bytesPerSector;
    return l;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The first cluster of the (only) file that mcopy put in the root directory.
quint32 firstClusterOfFirstFile(const q5test::FatImage &img, const Layout &l)
{
    const QByteArray entry = img.readBytes(l.rootDir(), 32);
    const auto *e = reinterpret_cast<const uchar *>(entry.constData());
    // Entry offset 26 holds the low 16 bits of the first cluster and offset 20 the high 16 bits,
    // which are zero on FAT16.
    return qFromLittleEndian<quint16>(e + 26) | (quint32(qFromLittleEndian<quint16>(e + 20)) << 16);
}

// Chains the root directory over `clusters` clusters filled with copies of `entry`; an
// all-zero entry leaves the last cluster empty as the end of the directory.
bool longRootDirectory(q5test::FatImage &img, const Layout &l, quint32 clusters,
                       const QByteArray &entry, bool terminated)
{
    QByteArray fat;
    // Consecutive links are written: with root cluster 2 and 3 clusters, the chain is 2→3, 3→4,
    // then 4 ends. le32 is used throughout, so this only fits FAT32 layouts, which is where it is
    // called.
    for (quint32 c = l.rootCluster; c < l.rootCluster + clusters - 1; c++)
        fat += le32(c + 1);
    fat += le32(0x0FFFFFFF);
    QByteArray entries;
    // Each cluster holds clusterSize / 32 entries. The earlier root entries, including file.bin's,
    // are overwritten.
    for (quint32 i = 0; i < clusters * l.clusterSize / 32; i++)
        entries += entry;
    if (terminated)
        entries.replace(entries.size() - int(l.clusterSize), int(l.clusterSize),
                        QByteArray(int(l.clusterSize), '\0'));
    return img.writeBytes(l.fatEntry(l.rootCluster), fat) &&
           img.writeBytes(l.cluster(l.rootCluster), entries);
}

QByteArray longNameFragment()
{
    QByteArray entry(32, '\0');
    entry[0] = 0x01; // a sequence number without the "last" flag: never starts a name
    // These are the 13 name character slots of a long-name entry. Each gets 'a' as the low byte of
    // a UTF-16 unit.
    for (int offset : {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30})
        entry[offset] = 'a';
    // Attribute 0x0F marks the entry as a long-name part.
    entry[11] = 0x0F;
    return entry;
}

} // namespace

// These declarations let both enums be used as QTest data columns.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Operation)

class TestFatHostile : public QObject
{
    Q_OBJECT

private:
    // Applies the damage to a freshly made image holding "file.bin" (three clusters).
    static bool damage(q5test::FatImage &img, Damage kind)
    {
        // The layout and the file's first cluster come from the intact image, before any byte is
        // changed.
        const Layout l = layoutOf(img);
        const quint32 first = firstClusterOfFirstFile(img, l);
        switch (kind) {
        case Damage::NoBootSignature:
            return img.writeBytes(l.part + 510, QByteArray(2, '\0'));
        case Damage::BytesPerSectorZero:
            return img.writeBytes(l.part + 11, le16(0));
        case Damage::BytesPerSectorOdd:
            return img.writeBytes(l.part + 11, le16(514));
        case Damage::SectorsPerClusterZero:
            return img.writeBytes(l.part + 13, QByteArray(1, '\0'));
        case Damage::ReservedSectorsZero:
            return img.writeBytes(l.part + 14, le16(0));
        case Damage::FatCountZero:
            return img.writeBytes(l.part + 16, QByteArray(1, '\0'));
        case Damage::TotalSectorsTooSmall:
            // The 16-bit total is zeroed, so the 32-bit total at 32 applies. It is set to 8
            // sectors, fewer than the reserved area and FATs alone occupy.
            return img.writeBytes(l.part + 19, le16(0)) && img.writeBytes(l.part + 32, le32(8));
        case Damage::RootClusterZero:
            return img.writeBytes(l.part + 44, le32(0));
        case Damage::Fat12:
            return true;
        case Damage::CircularChain:
            // The file's clusters are assumed to be consecutive. The second cluster then points
            // back to the first: first → first+1 → first.
            return img.writeBytes(l.fatEntry(first + 1), l.fat32 ? le32(first) : le16(first));
        case Damage::ChainIntoFreeCluster:
            // The second link leads to a cluster whose FAT entry says free (0).
            return img.writeBytes(l.fatEntry(first + 1), l.fat32 ? le32(0) : le16(0));
        case Damage::ChainBeyondLastCluster:
            // These values are reserved in FAT: neither a usable cluster number nor an
            // end-of-chain marker.
            return img.writeBytes(l.fatEntry(first + 1), l.fat32 ? le32(0x0FFFFFF0) : le16(0xFFF0));
        case Damage::HugeFileSize:
            // Entry offset 28 is the 32-bit file size. It is set near 4 GiB while the chain still
            // has three clusters.
            return img.writeBytes(l.rootDir() + 28, le32(0xFFFFFFF0));
        case Damage::CircularRootDirectory:
            // Every slot of the root cluster in use, and the cluster chained to itself.
            return img.writeBytes(l.rootDir() + 32, QByteArray(l.clusterSize - 32, 'x')) &&
                   img.writeBytes(l.fatEntry(l.rootCluster), le32(l.rootCluster));
        case Damage::EndlessRootDirectory:
            // This is one cluster more than 65536 32-byte entries fill. With 4096-byte clusters,
            // that is 512 + 1 = 513 clusters and 65664 slots, all holding a plain FILLER entry
            // with no end marker.
            return longRootDirectory(img, l, 65536 * 32 / l.clusterSize + 1,
                                     QByteArray("FILLER  TXT\x20") + QByteArray(20, '\0'), false);
        case Damage::LongNameFragmentFlood:
            // 4000 clusters of orphan long-name parts, with the last cluster empty. The scan must
            // get through them and end normally.
            return longRootDirectory(img, l, 4000, longNameFragment(), true);
        case Damage::Fat16RootWithoutEndMarker: {
            QByteArray deleted;
            // 0xE5 marks a deleted entry. Every slot from the second one to the end of the fixed
            // root region is deleted, so no zero end marker occurs.
            for (int i = 0; i < 512; i++)
                deleted += '\xE5' + QByteArray(31, 'x');
            // The 512-entry buffer is cut to exactly the space between the second slot and the
            // data area.
            return img.writeBytes(l.rootDir16 + 32, deleted.left(int(l.data - l.rootDir16 - 32)));
        }
        case Damage::FsInfoSignature:
            // FSInfo begins with a 4-byte lead signature, overwritten here.
            return img.writeBytes(l.fsinfo, "XXXX");
        case Damage::TruncatedDevice:
            // The image is cut at the 4096-aligned offset at or below the file's first cluster, so
            // all its data lies past the device end.
            return img.truncate(l.cluster(first) - l.cluster(first) % 4096);
        case Damage::PartitionPastDeviceEnd:
            // The offset is absolute, not partition-relative: the first MBR entry's start sector
            // becomes 0x10000000.
            return img.writeBytes(446 + 8, le32(0x10000000));
        }
        // Reached only for a value the switch does not list.
        return false;
    }

private slots:
    void hostileFileSystemsRaiseClearErrors_data()
    {
        QTest::addColumn<int>("fatBits");
        QTest::addColumn<Damage>("kind");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("expected");
        const QString badBootSector = QStringLiteral("FAT file system: invalid boot sector");
        const QString circular =
            QStringLiteral("Corrupt file system. Circular references in FAT table");
        const QString badCluster =
            QStringLiteral("Corrupt file system. Invalid cluster number in FAT table");
        const QString endOfDevice =
            QStringLiteral("Error reading from device: unexpected end of device");

        QTest::newRow("no boot signature")
            << 16 << Damage::NoBootSignature << Operation::Open
            << QStringLiteral("Partition does not have a FAT file system");
        QTest::newRow("bytes per sector 0") << 32 << Damage::BytesPerSectorZero << Operation::Open
                                            << QStringLiteral("exFAT file system not supported");
        QTest::newRow("bytes per sector 514")
            << 16 << Damage::BytesPerSectorOdd << Operation::Open
            << QStringLiteral("FAT file system: invalid bytes per sector");
        QTest::newRow("sectors per cluster 0")
            << 32 << Damage::SectorsPerClusterZero << Operation::Open
            << QStringLiteral("FAT file system: invalid sectors per cluster");
        QTest::newRow("reserved sectors 0")
            << 16 << Damage::ReservedSectorsZero << Operation::Open << badBootSector;
        QTest::newRow("no FAT") << 32 << Damage::FatCountZero << Operation::Open << badBootSector;
        QTest::newRow("total sectors below the metadata")
            << 32 << Damage::TotalSectorsTooSmall << Operation::Open << badBootSector;
        QTest::newRow("FAT32 root cluster 0")
            << 32 << Damage::RootClusterZero << Operation::Open << badBootSector;
        QTest::newRow("FAT12") << 12 << Damage::Fat12 << Operation::Open
                               << QStringLiteral("FAT12 file system not supported");
        // The chain cases run for both widths, since FAT16 and FAT32 entries differ in size and in
        // their marker values.
        for (int bits : {16, 32}) {
            const QByteArray fat = QByteArray("FAT") + QByteArray::number(bits) + ' ';
            QTest::newRow(fat + "circular chain, read")
                << bits << Damage::CircularChain << Operation::Read << circular;
            QTest::newRow(fat + "circular chain, write")
                << bits << Damage::CircularChain << Operation::Write << circular;
            QTest::newRow(fat + "chain into a free cluster")
                << bits << Damage::ChainIntoFreeCluster << Operation::Read << badCluster;
            QTest::newRow(fat + "chain beyond the last cluster")
                << bits << Damage::ChainBeyondLastCluster << Operation::Write << badCluster;
            QTest::newRow(fat + "truncated device")
                << bits << Damage::TruncatedDevice << Operation::Read << endOfDevice;
        }
        QTest::newRow("partition past the device end")
            << 16 << Damage::PartitionPastDeviceEnd << Operation::Open << endOfDevice;
        QTest::newRow("FAT32 circular root directory")
            << 32 << Damage::CircularRootDirectory << Operation::Read
            << QStringLiteral("Circular cluster references in FAT32 directory detected");
        QTest::newRow("FAT32 root directory beyond 65536 entries")
            << 32 << Damage::EndlessRootDirectory << Operation::Read
            << QStringLiteral("Corrupt file system. Root directory has more than 65536 entries");
        // An empty expected string means the whole sequence, including both reads and sync, must
        // finish without throwing.
        QTest::newRow("FAT32 root directory of stray long-name fragments")
            << 32 << Damage::LongNameFragmentFlood << Operation::Read << QString();
        QTest::newRow("FAT16 root directory without end marker")
            << 16 << Damage::Fat16RootWithoutEndMarker << Operation::Read
            << QStringLiteral("Reached end of FAT16 root directory section, but no "
                              "end-of-directory marker found");
        QTest::newRow("FAT32 FSInfo signature")
            << 32 << Damage::FsInfoSignature << Operation::Write
            << QStringLiteral("FAT32 FSinfo structure corrupt. Signature does not match.");
    }

    void hostileFileSystemsRaiseClearErrors()
    {
        QFETCH(int, fatBits);
        QFETCH(Damage, kind);
        QFETCH(Operation, operation);
        QFETCH(QString, expected);
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("mcopy");

        q5test::FatImage::Options options;
        options.fatBits = fatBits;
        q5test::FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));
        const Layout l = layoutOf(img);
        // Three clusters give the chain a second link for damage() to alter.
        QVERIFY(img.mcopy(QStringLiteral("file.bin"), QByteArray(int(l.clusterSize) * 3, 'f')));
        QVERIFY(damage(img, kind));

        QString error;
        // The QFile and wrapper live inside the try, so their destructors run before the handler.
        // A failure at any step, including the final sync, is captured as its text.
        try {
            QFile file(img.path());
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            DeviceWrapper dw(&file);
            DeviceWrapperFatPartition *fat = dw.fatPartition(1);
            if (operation == Operation::Read) {
                fat->readFile(QStringLiteral("file.bin"));
                fat->readFile(QStringLiteral("absent.txt"));
            } else if (operation == Operation::Write) {
                // 40 clusters is far more than the file's three, so writing must go beyond its
                // existing chain.
                fat->writeFile(QStringLiteral("file.bin"),
                               QByteArray(int(l.clusterSize) * 40, 'w'));
            }
            dw.sync();
        } catch (const std::runtime_error &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, expected);
    }

    // A file of large clusters whose chain points far past the end of a small device: the read
    // fails where the device ends, without first reserving the 512 MiB the entry claims.
    void chainPastTheDeviceEndIsNotAllocated()
    {
        constexpr quint32 sector = 4096;
        constexpr quint32 sectorsPerCluster = 128;
        constexpr quint32 clusterCount = 4100;
        constexpr quint32 fileSize = 512u * 1024 * 1024;
        // 512 MiB / 512 KiB per cluster = 1024 clusters in the chain.
        constexpr quint32 chainLength = fileSize / (sector * sectorsPerCluster);
        // The 4 MiB image holds only a few of those clusters. Data starts at sector 5 (offset
        // 20480): boot sector, three FAT sectors, then one root sector.
        QByteArray image(4 * 1024 * 1024, '\0');
        auto *bs = reinterpret_cast<uchar *>(image.data());
        qToLittleEndian<quint16>(sector, bs + 11);
        bs[13] = sectorsPerCluster;
        qToLittleEndian<quint16>(1, bs + 14);   // reserved sectors
        bs[16] = 1;                             // FATs
        qToLittleEndian<quint16>(128, bs + 17); // root entries: one sector
        qToLittleEndian<quint16>(3, bs + 22);   // sectors per FAT
        // The boot sector, 3 FAT sectors, 1 root sector and 4100 clusters. A count of 4100 is
        // above 4084, so the volume is FAT16.
        qToLittleEndian<quint32>(1 + 3 + 1 + clusterCount * sectorsPerCluster, bs + 32);
        bs[510] = 0x55;
        bs[511] = 0xAA;
        uchar *fat = bs + sector;
        // Clusters 2..1024 each point to the next, and cluster 1025 ends the chain: 1024 clusters
        // in all.
        for (quint32 cluster = 2; cluster < chainLength + 1; cluster++)
            qToLittleEndian<quint16>(quint16(cluster + 1), fat + cluster * 2);
        qToLittleEndian<quint16>(0xFFFF, fat + (chainLength + 1) * 2);
        dir_entry entry{};
        std::memcpy(entry.name, "BIG     BIN", 11);
        entry.attributes = 0x20;
        entry.firstClusterLow = 2;
        entry.fileSize = fileSize;
        // The root directory is sector 4, so this is its first entry.
        std::memcpy(bs + 4 * sector, &entry, sizeof(entry));

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("small.img")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(image), image.size());
        DeviceWrapper dw(&file);
        // The partition claims 1 GiB, so only the device's real end can stop the read.
        DeviceWrapperFatPartition fat16(&dw, 0, quint64(fileSize) * 2);
        // VmHWM is a peak value, so the growth bounds the largest memory use during readFile. 64
        // MiB is far below the 512 MiB the entry claims.
        const qint64 before = peakMemoryKiB();
        QString error;
        try {
            fat16.readFile(QStringLiteral("big.bin"));
        } catch (const std::runtime_error &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("Error reading from device: unexpected end of device"));
        const qint64 growth = peakMemoryKiB() - before;
        QVERIFY2(growth < 64 * 1024, qPrintable(QString::number(growth) + " KiB more at the peak"));
    }

    // A boot sector claiming 268 million clusters in a sparse image: reading a one-cluster file
    // takes memory for that file, not for everything the boot sector claims.
    void claimedClusterCountIsNotAllocated()
    {
        constexpr quint32 reserved = 32;
        constexpr quint32 clusterCount = 0x0FFFFFF0;
        // One 4-byte entry per cluster plus the two reserved entries: (268435442 * 4) / 512 + 1 =
        // 2097152 sectors, a 1 GiB FAT.
        constexpr quint32 fatSectors = (clusterCount + 2) * 4 / 512 + 1;
        // The data area, and with it cluster 2, begins right after that FAT, about 1 GiB into the
        // file.
        constexpr quint64 data = quint64(reserved + fatSectors) * 512;
        uchar bs[512] = {};
        qToLittleEndian<quint16>(512, bs + 11);
        bs[13] = 1;
        qToLittleEndian<quint16>(reserved, bs + 14);
        bs[16] = 1;
        // The total claims every one of those clusters, though the file ends just past cluster 3.
        qToLittleEndian<quint32>(reserved + fatSectors + clusterCount, bs + 32);
        qToLittleEndian<quint32>(fatSectors, bs + 36);
        qToLittleEndian<quint32>(2, bs + 44); // root directory cluster
        bs[510] = 0x55;
        bs[511] = 0xAA;
        // Only the first 16 bytes of the FAT are written. Entries 2 and 3 each end their chain,
        // and all others stay zero.
        uchar fat[16] = {};
        qToLittleEndian<quint32>(0x0FFFFFFF, fat + 8);  // root directory: one cluster
        qToLittleEndian<quint32>(0x0FFFFFFF, fat + 12); // the file: one cluster
        dir_entry entry{};
        std::memcpy(entry.name, "A       TXT", 11);
        entry.attributes = 0x20;
        // Cluster 3 is at data + 512, where "hello" is written below.
        entry.firstClusterLow = 3;
        entry.fileSize = 5;

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("sparse.img")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is sized to end 4096 bytes past the data start. Only the boot sector, the FAT
        // head, the entry and "hello" carry data.
        QVERIFY(file.resize(qint64(data) + 4096));
        QVERIFY(file.write(reinterpret_cast<const char *>(bs), sizeof(bs)) == sizeof(bs));
        QVERIFY(file.seek(reserved * 512));
        QVERIFY(file.write(reinterpret_cast<const char *>(fat), sizeof(fat)) == sizeof(fat));
        QVERIFY(file.seek(qint64(data)));
        QVERIFY(file.write(reinterpret_cast<const char *>(&entry), sizeof(entry)));
        QVERIFY(file.seek(qint64(data) + 512));
        QVERIFY(file.write("hello") == 5);
        // Flushed so that DeviceWrapper's reads see every byte written through the same QFile.
        QVERIFY(file.flush());

        DeviceWrapper dw(&file);
        DeviceWrapperFatPartition fat32(&dw, 0, quint64(file.size()));
        const qint64 before = peakMemoryKiB();
        // The name is looked up as "a.txt" although the entry stores "A       TXT", so the match
        // must ignore case and padding.
        QCOMPARE(fat32.readFile(QStringLiteral("a.txt")), QByteArray("hello"));
        const qint64 growth = peakMemoryKiB() - before;
        // 16 MiB is far below the 1 GiB FAT the boot sector describes.
        QVERIFY2(growth < 16 * 1024, qPrintable(QString::number(growth) + " KiB more at the peak"));
    }

    void sizeBeyondTheChainIsNotAllocated()
    {
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("mcopy");
        q5test::FatImage img;
        QVERIFY2(img.ok(), qPrintable(img.error()));
        const Layout l = layoutOf(img);
        const QByteArray content(int(l.clusterSize) * 3, 'f');
        QVERIFY(img.mcopy(QStringLiteral("file.bin"), content));
        // The size now claims almost 4 GiB, but the chain still has three clusters. The read must
        // return just those clusters, with no error.
        QVERIFY(damage(img, Damage::HugeFileSize));

        QFile file(img.path());
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        const QByteArray back = dw.fatPartition(1)->readFile(QStringLiteral("file.bin"));
        QCOMPARE(back, content);
    }
};

QTEST_GUILESS_MAIN(TestFatHostile)
#include "tst_fathostile.moc"
