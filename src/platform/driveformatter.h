#pragma once

#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <atomic>

class QProcess;

// Gives a drive a fresh DOS partition table with one FAT partition filling it: with the system
// tools when the device node is writable, otherwise through the storage service. A cancel stops
// it before the next step that writes to the drive (a tool already running is ended).
class DriveFormatter
{
    Q_DECLARE_TR_FUNCTIONS(DriveFormatThread)
public:
    DriveFormatter(const QByteArray &device, const std::atomic<bool> &cancelled);

    JobError format();

    // /dev/sdb -> /dev/sdb1, /dev/mmcblk0 -> /dev/mmcblk0p1
    static QByteArray firstPartitionPath(const QByteArray &device);

private:
    JobError _formatThroughStorageService();
    JobError _formatWithTools();
    JobError _partition();
    bool _waitForPartitionNode(const QByteArray &partition);
    JobError _makeFileSystem(const QByteArray &partition);
    bool _waitForTool(QProcess &tool, int timeoutMs);

    const QByteArray _device;
    const std::atomic<bool> &_cancelled;
};
