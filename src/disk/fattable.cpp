/*
 * Reads and changes the file allocation table and the clusters it indexes, all through the
 * partition's single position, so each method seeks before it reads or writes. Writes go to every
 * FAT copy, while reads use only the first. _lowestPossiblyFreeCluster is a lower bound kept by
 * _noteClusterValue() and allocateCluster(); it lets the free-cluster scan skip clusters known to
 * be in use. Cluster chains are followed with checks for loops and length, and FAT32 allocations
 * and frees are mirrored in the FSinfo sector when there is one.
 */
#include "fattable.h"

#include "devicewrapperpartition.h"

#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{
// FAT32 entries use only their low 28 bits.
constexpr quint32 Fat32ClusterMask = 0x0FFFFFFF;
constexpr quint32 Fat32EndOfChain = 0x0FFFFFFF;
// Any value from this one upward ends a chain.
constexpr quint32 Fat32FirstEndMarker = 0x0FFFFFF8;
// The highest value that getClusterChain() still treats as a next-cluster number.
constexpr quint32 Fat32LastClusterValue = 0x0FFFFFF7;
constexpr quint32 Fat16EndOfChain = 0xFFFF;
constexpr quint32 Fat16FirstEndMarker = 0xFFF8;
constexpr quint32 Fat16LastClusterValue = 0xFFF7;
} // namespace

FatTable::FatTable(DeviceWrapperPartition &io, const FatLayout &layout) : _io(io), _layout(layout)
{
}

quint32 FatTable::getFAT(quint32 cluster)
{
    // Checked before seeking, so a bad number cannot read outside the table.
    _layout.checkCluster(cluster);
    if (_layout.type == FAT16) {
        quint16 value;
        // Only the first FAT copy is read.
        _io.seek(_layout.fatStartOffset + quint64(cluster) * 2);
        _io.read(reinterpret_cast<char *>(&value), sizeof(value));
        return qFromLittleEndian(value);
    }
    quint32 value;
    _io.seek(_layout.fatStartOffset + quint64(cluster) * 4);
    _io.read(reinterpret_cast<char *>(&value), sizeof(value));
    // The reserved top bits are masked off, so callers compare plain cluster numbers.
    return qFromLittleEndian(value) & Fat32ClusterMask;
}

quint32 FatTable::endOfChain() const
{
    return _layout.type == FAT16 ? Fat16EndOfChain : Fat32EndOfChain;
}

bool FatTable::isEndOfChain(quint32 value) const
{
    // Any value from the first end marker upward counts, not only the one that endOfChain()
    // writes.
    return value >= (_layout.type == FAT16 ? Fat16FirstEndMarker : Fat32FirstEndMarker);
}

void FatTable::_noteClusterValue(quint32 cluster, quint32 value)
{
    // Freeing a cluster can lower the bound, and taking exactly the bounding cluster raises it by
    // one. Taking a cluster above the bound leaves it alone, because lower clusters may still be
    // free.
    if (!value)
        _lowestPossiblyFreeCluster = std::min(_lowestPossiblyFreeCluster, cluster);
    else if (cluster == _lowestPossiblyFreeCluster)
        _lowestPossiblyFreeCluster++;
}

void FatTable::_setFAT16(quint32 cluster, quint16 value)
{
    _layout.checkCluster(cluster);
    _noteClusterValue(cluster, value);
    const quint16 le = qToLittleEndian(value);
    for (quint64 fatStart : _layout.fatStartOffsets) {
        _io.seek(fatStart + quint64(cluster) * 2);
        _io.write(reinterpret_cast<const char *>(&le), sizeof(le));
    }
}

void FatTable::_setFAT32(quint32 cluster, quint32 value)
{
    _layout.checkCluster(cluster);
    _noteClusterValue(cluster, value & Fat32ClusterMask);
    for (quint64 fatStart : _layout.fatStartOffsets) {
        quint32 entry;
        _io.seek(fatStart + quint64(cluster) * 4);
        // Each copy is read before it is written, so that copy's own top bits are the ones kept.
        _io.read(reinterpret_cast<char *>(&entry), sizeof(entry));
        // The top four bits are reserved and must keep whatever they hold.
        entry = qToLittleEndian((qFromLittleEndian(entry) & ~Fat32ClusterMask) |
                                (value & Fat32ClusterMask));
        _io.seek(fatStart + quint64(cluster) * 4);
        _io.write(reinterpret_cast<const char *>(&entry), sizeof(entry));
    }
}

void FatTable::setFAT(quint32 cluster, quint32 value)
{
    // The FAT16 value is cut to 16 bits, which holds both cluster numbers and endOfChain().
    if (_layout.type == FAT16)
        _setFAT16(cluster, quint16(value));
    else
        _setFAT32(cluster, value);
}

QList<quint32> FatTable::_findFreeClusters(quint32 wanted)
{
    QList<quint32> found;
    const quint16 bytesPerSector = _layout.bytesPerSector;
    const quint32 entrySize = _layout.type == FAT16 ? 2 : 4;
    // 512-byte sectors hold 256 FAT16 entries or 128 FAT32 entries.
    const quint32 entriesPerSector = bytesPerSector / entrySize;
    const quint32 lastCluster = _layout.clusterCount + 1;
    QByteArray sector(bytesPerSector, Qt::Uninitialized);

    // Starts at the sector that holds the bound. With 128 entries per sector and a bound of 300,
    // the scan starts at cluster 256 and skips 256 to 299 in the loop below.
    const quint64 startSector = _lowestPossiblyFreeCluster / entriesPerSector;

    for (quint64 firstInSector = startSector * entriesPerSector;
         firstInSector <= lastCluster && found.size() < qsizetype(wanted);
         firstInSector += entriesPerSector) {
        // Offsets are relative to the first FAT copy.
        _io.seek(_layout.fatStartOffset + firstInSector * entrySize);
        _io.read(sector.data(), bytesPerSector);
        const auto *entries = reinterpret_cast<const uchar *>(sector.constData());
        for (quint32 i = 0; i < entriesPerSector && found.size() < qsizetype(wanted); i++) {
            const quint64 cluster = firstInSector + i;
            if (cluster < _lowestPossiblyFreeCluster)
                continue;
            // The last sector can run past the last cluster, and those entries belong to no
            // cluster.
            if (cluster > lastCluster)
                break;
            const quint32 value =
                entrySize == 2 ? qFromLittleEndian<quint16>(entries + i * 2)
                               : qFromLittleEndian<quint32>(entries + i * 4) & Fat32ClusterMask;
            // A zero value marks a free cluster.
            if (!value)
                found.append(quint32(cluster));
        }
    }
    return found;
}

bool FatTable::hasFreeClusters(quint32 count)
{
    // The scan stops once count clusters are found, so its cost follows the request.
    // hasFreeClusters(0) is true without reading anything.
    return quint32(_findFreeClusters(count).size()) >= count;
}

quint32 FatTable::allocateCluster(quint32 previousCluster)
{
    const QList<quint32> free = _findFreeClusters(1);
    if (free.isEmpty())
        throw std::runtime_error("Out of disk space on FAT partition");

    const quint32 cluster = free.first();
    _lowestPossiblyFreeCluster = cluster; // the scan found every cluster below it in use
    // Marked end-of-chain before it is linked, so the new cluster becomes the last in its chain.
    setFAT(cluster, endOfChain());
    if (_layout.type == FAT32)
        updateFSinfo(-1, cluster);
    // A previousCluster of 0 means a new chain with nothing to link from.
    if (previousCluster)
        setFAT(previousCluster, cluster);
    return cluster;
}

void FatTable::updateFSinfo(int deltaClusters, quint32 nextFreeClusterHint)
{
    // Sector 0, which FatLayout sets for FAT16, means there is no FSinfo to keep.
    if (!_layout.fat32_fsinfoSector)
        return;

    uchar fsinfo[512];
    const quint64 offset = quint64(_layout.fat32_fsinfoSector) * _layout.bytesPerSector;
    _io.seek(offset);
    _io.read(reinterpret_cast<char *>(fsinfo), sizeof(fsinfo));
    static const uchar trailSignature[4] = {0x00, 0x00, 0x55, 0xAA};
    // All three signatures must match before the sector is changed.
    if (std::memcmp(fsinfo, "RRaA", 4) || std::memcmp(fsinfo + 484, "rrAa", 4) ||
        std::memcmp(fsinfo + 508, trailSignature, 4))
        throw std::runtime_error("FAT32 FSinfo structure corrupt. Signature does not match.");

    const quint32 freeCount = qFromLittleEndian<quint32>(fsinfo + 488);
    // A free count of all ones means unknown and stays that way. The delta is added in unsigned
    // arithmetic, so a delta of -1 wraps to subtract one.
    if (deltaClusters && freeCount != 0xFFFFFFFF)
        qToLittleEndian<quint32>(freeCount + quint32(deltaClusters), fsinfo + 488);
    // A hint of 0 leaves the stored hint as it was.
    if (nextFreeClusterHint)
        qToLittleEndian<quint32>(nextFreeClusterHint, fsinfo + 492);

    _io.seek(offset);
    _io.write(reinterpret_cast<const char *>(fsinfo), sizeof(fsinfo));
}

QList<quint32> FatTable::getClusterChain(quint32 firstCluster, quint32 maxLength)
{
    QList<quint32> chain;
    // Grows with the chain read, not with the cluster count the boot sector claims.
    QSet<quint32> seen;
    const quint32 lastClusterValue =
        _layout.type == FAT16 ? Fat16LastClusterValue : Fat32LastClusterValue;

    // Stops at any end marker or other value above lastClusterValue, or after maxLength clusters.
    // readFile() passes the number of clusters its file size needs.
    for (quint32 cluster = firstCluster;
         cluster <= lastClusterValue && quint32(chain.size()) < maxLength;
         cluster = getFAT(cluster)) {
        // A 0 or 1 inside a chain, or a number past the data area, is refused here.
        _layout.checkCluster(cluster);
        if (seen.contains(cluster))
            throw std::runtime_error("Corrupt file system. Circular references in FAT table");
        // No file can be longer than its 32-bit size field allows.
        if (quint32(chain.size()) == _maxFileClusters())
            throw std::runtime_error("Corrupt file system. Cluster chain too long");
        chain.append(cluster);
        seen.insert(cluster);
    }
    return chain;
}

quint32 FatTable::_maxFileClusters() const
{
    // The clusters needed for a file of 4294967295 bytes, rounded up: with 4096-byte clusters,
    // (4294967295 + 4095) / 4096 = 1048576.
    return quint32((quint64(std::numeric_limits<quint32>::max()) + _layout.bytesPerCluster - 1) /
                   _layout.bytesPerCluster);
}

void FatTable::seekCluster(quint32 cluster)
{
    _layout.checkCluster(cluster);
    // Checked here, so clusterOffset() never gets a number below 2.
    _io.seek(_layout.clusterOffset(cluster));
}

void FatTable::zeroCluster(quint32 cluster)
{
    // Writes a whole cluster of zeros and leaves the position at the cluster's end.
    const QByteArray zeros(_layout.bytesPerCluster, '\0');
    seekCluster(cluster);
    _io.write(zeros.constData(), _layout.bytesPerCluster);
}
