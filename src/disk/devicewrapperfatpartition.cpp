#include "devicewrapperfatpartition.h"

#include <QDateTime>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace
{
// Files are read in pieces of at most this size, so that memory follows the data read.
constexpr quint64 ReadPieceBytes = 1024 * 1024;
} // namespace

DeviceWrapperFatPartition::DeviceWrapperFatPartition(DeviceWrapper *dw, quint64 partStart,
                                                     quint64 partLen, QObject *parent)
    : DeviceWrapperPartition(dw, partStart, partLen, parent), _layout(FatLayout::read(*this)),
      _table(*this, _layout), _rootDir(*this, _layout, _table)
{
}

quint32 DeviceWrapperFatPartition::_clustersFor(quint64 bytes) const
{
    return quint32((bytes + _layout.bytesPerCluster - 1) / _layout.bytesPerCluster);
}

bool DeviceWrapperFatPartition::fileExists(const QString &filename)
{
    dir_entry entry;
    return _rootDir.find(filename, &entry);
}

QByteArray DeviceWrapperFatPartition::readFile(const QString &filename, quint64 maxSize)
{
    dir_entry entry;
    if (!_rootDir.find(filename, &entry))
        return QByteArray();
    if (entry.fileSize > maxSize)
        throw std::runtime_error("File " + filename.toStdString() + " is larger than " +
                                 std::to_string(maxSize) + " bytes");

    const quint32 firstCluster = _layout.firstCluster(entry);
    if (!entry.fileSize || !firstCluster)
        return QByteArray();

    // The size field may claim more than the chain holds; never allocate beyond the chain.
    const QList<quint32> chain = _table.getClusterChain(firstCluster, _clustersFor(entry.fileSize));
    const quint64 bytesPerCluster = _layout.bytesPerCluster;
    const quint64 size = std::min<quint64>(entry.fileSize, quint64(chain.size()) * bytesPerCluster);

    // Grown as the clusters are read: a chain pointing past the end of the device fails after
    // the data that is there, not after reserving memory for everything the chain claims.
    QByteArray result;
    for (quint32 cluster : chain) {
        _table.seekCluster(cluster);
        quint64 left = std::min<quint64>(bytesPerCluster, size - quint64(result.size()));
        while (left) {
            const quint64 piece = std::min(left, ReadPieceBytes);
            const qsizetype at = result.size();
            result.resize(at + qsizetype(piece));
            read(result.data() + at, piece);
            left -= piece;
        }
    }
    return result;
}

void DeviceWrapperFatPartition::_resizeChain(QList<quint32> &chain, quint32 clustersNeeded)
{
    if (quint32(chain.size()) > clustersNeeded) {
        int freed = 0;
        quint32 lastFreed = 0;
        while (quint32(chain.size()) > clustersNeeded) {
            lastFreed = chain.takeLast();
            _table.zeroCluster(lastFreed);
            _table.setFAT(lastFreed, 0);
            freed++;
        }
        _table.updateFSinfo(freed, lastFreed);
        if (!chain.isEmpty())
            _table.setFAT(chain.last(), _table.endOfChain());
    }

    quint32 previous = chain.isEmpty() ? 0 : chain.last();
    while (quint32(chain.size()) < clustersNeeded) {
        previous = _table.allocateCluster(previous);
        chain.append(previous);
    }
}

void DeviceWrapperFatPartition::writeFile(const QString &filename, const QByteArray &contents)
{
    const quint64 length = quint64(contents.size());
    const quint32 clustersNeeded = _clustersFor(length);
    const quint32 bytesPerCluster = _layout.bytesPerCluster;

    dir_entry entry;
    const bool exists = _rootDir.find(filename, &entry);
    if (exists && (entry.attributes & fatattr::Directory))
        throw std::runtime_error("Cannot replace a directory with a file");

    QList<quint32> chain;
    if (exists && _layout.firstCluster(entry))
        chain = _table.getClusterChain(_layout.firstCluster(entry));

    // Checked before anything changes, so that a full file system keeps the old file intact.
    if (clustersNeeded > quint32(chain.size()) &&
        !_table.hasFreeClusters(clustersNeeded - quint32(chain.size())))
        throw std::runtime_error("Out of disk space on FAT partition");

    if (!exists)
        entry = _rootDir.create(filename);
    _resizeChain(chain, clustersNeeded);

    quint64 done = 0;
    for (quint32 cluster : qAsConst(chain)) {
        const quint64 chunk = std::min<quint64>(bytesPerCluster, length - done);
        _table.seekCluster(cluster);
        write(contents.constData() + done, chunk);
        done += chunk;
        if (chunk < bytesPerCluster) {
            const QByteArray zeros(qsizetype(bytesPerCluster - chunk), '\0');
            write(zeros.constData(), zeros.size());
        }
    }

    // An empty file has first cluster 0; the end-of-chain value there is rejected by fsck.
    const quint32 firstCluster = chain.isEmpty() ? 0 : chain.first();
    entry.firstClusterLow = quint16(firstCluster & 0xFFFF);
    entry.firstClusterHigh = _layout.type == FAT32 ? quint16(firstCluster >> 16) : 0;
    const QDateTime now = QDateTime::currentDateTime();
    entry.writeTime = QTimeToFATtime(now.time());
    entry.writeDate = QDateToFATdate(now.date());
    entry.lastAccessDate = entry.writeDate;
    entry.fileSize = quint32(length);
    _rootDir.update(entry);
}
