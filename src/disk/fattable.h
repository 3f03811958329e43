#pragma once
// The file allocation table of a FAT16 or FAT32 file system: cluster values in every copy of the
// table, free-cluster search and allocation, cluster chains, and the FAT32 free-count hints.
// Failures are raised as std::runtime_error.

#include "fatlayout.h"

#include <QList>
#include <QtGlobal>
#include <limits>

class DeviceWrapperPartition;

class FatTable
{
public:
    FatTable(DeviceWrapperPartition &io, const FatLayout &layout);

    quint32 getFAT(quint32 cluster);
    void setFAT(quint32 cluster, quint32 value);
    quint32 endOfChain() const;
    bool isEndOfChain(quint32 value) const;

    // Marks a free cluster as the end of a chain and links it after previousCluster (0: none).
    quint32 allocateCluster(quint32 previousCluster = 0);
    bool hasFreeClusters(quint32 count);
    QList<quint32> getClusterChain(quint32 firstCluster,
                                   quint32 maxLength = std::numeric_limits<quint32>::max());
    void updateFSinfo(int deltaClusters, quint32 nextFreeClusterHint);

    void seekCluster(quint32 cluster);
    void zeroCluster(quint32 cluster);

private:
    DeviceWrapperPartition &_io;
    const FatLayout &_layout;
    // Every cluster below this one is known to be in use, so free-cluster scans start here.
    quint32 _lowestPossiblyFreeCluster = 2;

    void _setFAT16(quint32 cluster, quint16 value);
    void _setFAT32(quint32 cluster, quint32 value);
    void _noteClusterValue(quint32 cluster, quint32 value);
    QList<quint32> _findFreeClusters(quint32 wanted);
    quint32 _maxFileClusters() const;
};
