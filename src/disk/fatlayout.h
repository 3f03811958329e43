#pragma once
// Where a FAT16 or FAT32 file system keeps its parts, as its boot sector describes them, checked
// so that no offset computed from it wraps around or points into the boot sector.

#include "fatentries.h"

#include <QList>
#include <QtGlobal>

class DeviceWrapperPartition;

enum fatType { FAT12 = 0, FAT16 = 1, FAT32 = 2, EXFAT = 3 };

struct FatLayout {
    fatType type;
    quint16 bytesPerSector;
    quint32 bytesPerCluster;
    quint32 clusterCount;
    quint32 fatSize;
    quint64 fatStartOffset;
    QList<quint64> fatStartOffsets;
    quint64 firstDataSectorOffset;
    quint32 fat16_rootDirSectors;
    quint32 fat16_firstRootDirSector;
    quint32 fat32_firstRootClusterNr;
    quint16 fat32_fsinfoSector;

    // Reads the boot sector at the partition's current position; a file system this code does
    // not handle, or one whose sizes do not add up, is refused with std::runtime_error.
    static FatLayout read(DeviceWrapperPartition &partition);

    void checkCluster(quint32 cluster) const;
    quint32 firstCluster(const dir_entry &entry) const;
    quint64 clusterOffset(quint32 cluster) const;
    quint64 fat16RootDirStart() const;
    quint64 fat16RootDirEnd() const;
};
