/*
 * Turns the 512-byte boot sector of a FAT partition into a FatLayout of byte offsets and counts,
 * and refuses exFAT, FAT12 and any boot sector whose sizes do not add up. read() must run first,
 * with the partition positioned at the boot sector. The other methods only compute from the fields
 * it fills and do no I/O. checkCluster() limits cluster numbers to 2 through clusterCount + 1, the
 * same range that clusterOffset() assumes when it subtracts 2.
 */
#include "fatlayout.h"

#include "devicewrapperpartition.h"

#include <QtEndian>
#include <stdexcept>

namespace
{
// Upper bound on clusterCount; a larger count is refused as a corrupt boot sector.
constexpr quint32 Fat32MaxClusterCount = 0x0FFFFFF5;

const char *const CorruptBootSector = "FAT file system: invalid boot sector";
} // namespace

FatLayout FatLayout::read(DeviceWrapperPartition &partition)
{
    uchar bs[512];
    // Reads at the partition's current position, so the caller must leave that position at the
    // boot sector.
    partition.read(reinterpret_cast<char *>(bs), sizeof(bs));
    // The last two bytes of a boot sector must hold the 0x55 0xAA signature.
    if (bs[510] != 0x55 || bs[511] != 0xAA)
        throw std::runtime_error("Partition does not have a FAT file system");

    FatLayout l;
    l.bytesPerSector = qFromLittleEndian<quint16>(bs + 11);
    // A zero bytes-per-sector field is taken as exFAT, which leaves this region of its boot sector
    // zeroed.
    if (!l.bytesPerSector)
        throw std::runtime_error("exFAT file system not supported");
    const quint8 sectorsPerCluster = bs[13];
    if (!sectorsPerCluster)
        throw std::runtime_error("FAT file system: invalid sectors per cluster");

    const quint16 reservedSectors = qFromLittleEndian<quint16>(bs + 14);
    const quint8 numberOfFats = bs[16];
    const quint16 rootEntryCount = qFromLittleEndian<quint16>(bs + 17);
    const quint16 totalSectors16 = qFromLittleEndian<quint16>(bs + 19);
    const quint16 fatSize16 = qFromLittleEndian<quint16>(bs + 22);
    const quint32 totalSectors32 = qFromLittleEndian<quint32>(bs + 32);
    const quint32 fatSize32 = qFromLittleEndian<quint32>(bs + 36);

    // Root directory size in sectors, rounded up. For example, 512 entries of 32 bytes at 512
    // bytes per sector give (16384 + 511) / 512 = 32 sectors. On FAT32 the entry count is zero,
    // and so is this.
    l.fat16_rootDirSectors =
        (quint32(rootEntryCount) * 32 + l.bytesPerSector - 1) / l.bytesPerSector;
    // A nonzero 16-bit field wins. FAT32 boot sectors leave these zero and use the 32-bit fields.
    l.fatSize = fatSize16 ? fatSize16 : fatSize32;
    const quint32 totalSectors = totalSectors16 ? totalSectors16 : totalSectors32;
    l.bytesPerCluster = quint32(l.bytesPerSector) * sectorsPerCluster;

    // Zero counts would put the FAT over the boot sector or leave no FAT at all, and sizes
    // that do not add up would make the cluster count below wrap around.
    const quint64 metaSectors =
        quint64(l.fat16_rootDirSectors) + reservedSectors + quint64(numberOfFats) * l.fatSize;
    if (!reservedSectors || !numberOfFats || !l.fatSize || totalSectors <= metaSectors)
        throw std::runtime_error(CorruptBootSector);

    // Data sectors divided by sectors per cluster, rounded down. Example: 1000000 total sectors,
    // 32 reserved, 2 FATs of 1000 sectors and no root directory sectors at 8 sectors per cluster
    // give (1000000 - 2032) / 8 = 124746 clusters, which makes the file system FAT32.
    l.clusterCount = quint32((totalSectors - metaSectors) / sectorsPerCluster);
    if (l.clusterCount < 4085)
        throw std::runtime_error("FAT12 file system not supported");
    // The type follows from the cluster count alone, not from any label in the boot sector.
    l.type = l.clusterCount < 65525 ? FAT16 : FAT32;

    // The sector size must be divisible by 4 so that each sector holds whole FAT entries, which
    // the sector-wise free-cluster scan in FatTable relies on.
    if (l.bytesPerSector % 4)
        throw std::runtime_error("FAT file system: invalid bytes per sector");

    const quint64 fatEntrySize = l.type == FAT16 ? 2 : 4;
    // A cluster must hold whole directory entries, and the FAT needs one entry per cluster plus
    // the two reserved ones. With 124746 clusters of 4 bytes that is 498992 bytes, which 1000
    // sectors of 512 bytes (512000) cover.
    if (l.bytesPerCluster % sizeof(dir_entry) || l.clusterCount > Fat32MaxClusterCount ||
        (quint64(l.clusterCount) + 2) * fatEntrySize > quint64(l.fatSize) * l.bytesPerSector)
        throw std::runtime_error(CorruptBootSector);

    l.fatStartOffset = quint64(l.bytesPerSector) * reservedSectors;
    // One offset per FAT copy, each fatSize sectors after the previous one. FatTable writes to
    // every copy but reads only from fatStartOffset.
    for (quint8 i = 0; i < numberOfFats; i++)
        l.fatStartOffsets.append(l.fatStartOffset + quint64(i) * l.bytesPerSector * l.fatSize);

    l.fat16_firstRootDirSector = reservedSectors + quint32(numberOfFats) * l.fatSize;
    if (l.type == FAT16) {
        // FAT16 data starts after the fixed root directory. On FAT32 the root directory is a
        // cluster chain inside the data area, so data starts right after the FATs.
        l.firstDataSectorOffset = quint64(l.bytesPerSector) *
                                  (quint64(l.fat16_rootDirSectors) + l.fat16_firstRootDirSector);
        l.fat32_firstRootClusterNr = 0;
        l.fat32_fsinfoSector = 0;
    } else {
        l.firstDataSectorOffset =
            l.fatStartOffset + quint64(numberOfFats) * l.bytesPerSector * l.fatSize;
        l.fat32_firstRootClusterNr = qFromLittleEndian<quint32>(bs + 44);
        l.fat32_fsinfoSector = qFromLittleEndian<quint16>(bs + 48);
        // The root cluster must pass the same bounds that checkCluster() applies.
        if (l.fat32_firstRootClusterNr < 2 || l.fat32_firstRootClusterNr > l.clusterCount + 1)
            throw std::runtime_error(CorruptBootSector);
    }
    return l;
}

void FatLayout::checkCluster(quint32 cluster) const
{
    // Clusters 0 and 1 are reserved, so data clusters are numbered 2 through clusterCount + 1.
    if (cluster < 2 || cluster > clusterCount + 1)
        throw std::runtime_error("Corrupt file system. Invalid cluster number in FAT table");
}

quint32 FatLayout::firstCluster(const dir_entry &entry) const
{
    // On FAT16 the high half is ignored, so stray bits there cannot move the file.
    quint32 cluster = entry.firstClusterLow;
    if (type == FAT32)
        cluster |= quint32(entry.firstClusterHigh) << 16;
    return cluster;
}

quint64 FatLayout::clusterOffset(quint32 cluster) const
{
    // Cluster 2 is the first cluster of the data area. The caller must pass a number that
    // checkCluster() accepts, because the subtraction wraps below 2.
    return firstDataSectorOffset + quint64(cluster - 2) * bytesPerCluster;
}

quint64 FatLayout::fat16RootDirStart() const
{
    return quint64(fat16_firstRootDirSector) * bytesPerSector;
}

quint64 FatLayout::fat16RootDirEnd() const
{
    // End of the fixed FAT16 root directory, exclusive. _read() and the write paths refuse any
    // entry that would cross it.
    return (quint64(fat16_firstRootDirSector) + fat16_rootDirSectors) * bytesPerSector;
}
