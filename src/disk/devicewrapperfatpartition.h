#pragma once
// Reads and writes files in the root directory of a FAT16 or FAT32 file system that lies in a
// partition of a wrapped device, without mounting it. Long file names are read and written;
// subdirectories are neither created nor entered. Failures are raised as std::runtime_error.

#include "devicewrapperpartition.h"
#include "fatlayout.h"
#include "fatrootdirectory.h"
#include "fattable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <limits>

class DeviceWrapperFatPartition : public DeviceWrapperPartition
{
    Q_OBJECT
public:
    DeviceWrapperFatPartition(DeviceWrapper *dw, quint64 partStart, quint64 partLen,
                              QObject *parent = nullptr);

    // A file larger than maxSize is refused rather than read.
    QByteArray readFile(const QString &filename,
                        quint64 maxSize = std::numeric_limits<quint32>::max());
    void writeFile(const QString &filename, const QByteArray &contents);
    bool fileExists(const QString &filename);

private:
    const FatLayout _layout;
    FatTable _table;
    FatRootDirectory _rootDir;

    quint32 _clustersFor(quint64 bytes) const;
    void _resizeChain(QList<quint32> &chain, quint32 clustersNeeded);
};
