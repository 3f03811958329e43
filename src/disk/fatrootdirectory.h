#pragma once
// The root directory of a FAT16 or FAT32 file system: files are looked up by their long or
// their 8.3 name, and created with a long name and a unique short name. The FAT16 root directory
// has a fixed size; the FAT32 one is a cluster chain, followed (and grown) through the table, of
// at most 65536 entries. Failures are raised as std::runtime_error.

#include "fatentries.h"
#include "fatlayout.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class DeviceWrapperPartition;
class FatTable;

class FatRootDirectory
{
public:
    FatRootDirectory(DeviceWrapperPartition &io, const FatLayout &layout, FatTable &table);

    // The 8.3 entry of the file named longFilename (compared without regard to case).
    bool find(const QString &longFilename, dir_entry *entry);
    // Appends the entries of a new, empty file and returns its 8.3 entry.
    dir_entry create(const QString &longFilename);
    // Writes the 8.3 entry with the same short name over the one in the directory.
    void update(const dir_entry &dirEntry);

private:
    DeviceWrapperPartition &_io;
    const FatLayout &_layout;
    FatTable &_table;
    quint32 _fat32_currentCluster;
    QSet<quint32> _fat32_visitedClusters;

    void _open();
    bool _read(dir_entry *result);
    void _writeAtCurrentPos(const dir_entry &dirEntry);
    bool _atEndOfCurrentCluster() const;
    void _enterNextCluster(bool zeroExistingCluster);
    void _seekToEnd();
    bool _shortNameExists(const QByteArray &shortName);
    QByteArray _uniqueShortName(const QString &longFilename);
};
