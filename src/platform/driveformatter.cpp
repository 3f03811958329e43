/*
 * Formats a drive: format() returns at once on a cancel, hands the whole job to udisks2 when this
 * process cannot write the device node, and otherwise unmounts the drive, writes the partition
 * table with sfdisk, has partprobe re-read that drive, polls for the first partition's node and
 * runs mkfs.fat on it. Each tool is awaited in 100 ms slices through _waitForTool so the shared
 * cancel flag is seen while it runs. The flag is checked again after each step, so a cancel
 * returns JobError::cancelled() instead of a tool's error.
 */
#include "driveformatter.h"

#include "mountutils.h"
#include "udisks2api.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cctype>
#include <unistd.h>

namespace
{
// Used for a tool to start, for sfdisk and mkfs.fat to finish, and for a killed tool to exit.
constexpr int kToolTimeoutMs = 30000;
constexpr int kPartprobeTimeoutMs = 30000;
// 30 checks 100 ms apart give a new partition node about 3 seconds to appear.
constexpr int kNodeChecks = 30;
constexpr int kNodeCheckIntervalMs = 100;
constexpr int kCancelCheckMs = 100;

// Partition 1 from 4 MiB to the end of the drive, FAT16 with LBA; partitions 2 to 4 empty.
const QByteArray kSfdiskScript = "8192,,0E\n0,0\n0,0\n0,0\n";

// Makes sure the tool has ended before its QProcess goes out of scope or its output is read.
void stopIfRunning(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(kToolTimeoutMs);
}

// A crash or a non-zero exit code both count as failure.
bool exitedCleanly(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

DriveFormatter::DriveFormatter(const QByteArray &device, const std::atomic<bool> &cancelled)
    : _device(device), _cancelled(cancelled)
{
}

QByteArray DriveFormatter::firstPartitionPath(const QByteArray &device)
{
    // A name ending in a digit takes "p" before the number: /dev/nvme0n1 gives /dev/nvme0n1p1,
    // /dev/sda gives /dev/sda1; an empty name gives "1".
    const bool endsInDigit = !device.isEmpty() && std::isdigit(uchar(device.back()));
    return device + (endsInDigit ? "p1" : "1");
}

JobError DriveFormatter::format()
{
    if (_cancelled)
        return JobError::cancelled();
    // Without write access to the node, the system tools cannot be used, so udisks2 does the work.
    if (::access(_device.constData(), W_OK) != 0)
        return _formatThroughStorageService();
    return _formatWithTools();
}

// Waits for a tool in short slices so that a cancel ends it within a moment.
bool DriveFormatter::_waitForTool(QProcess &tool, int timeoutMs)
{
    // With a 30000 ms limit this makes at most 300 slices; false means cancelled or timed out, and
    // the caller then kills the tool.
    for (int waited = 0; waited < timeoutMs; waited += kCancelCheckMs) {
        if (_cancelled) {
            qDebug() << "Cancelled while" << tool.program() << "was running";
            stopIfRunning(tool);
            return false;
        }
        if (tool.waitForFinished(kCancelCheckMs))
            return true;
        // waitForFinished can return false for a process that is no longer running; it is then
        // judged by its exit status.
        if (tool.state() == QProcess::NotRunning)
            return true;
    }
    return false;
}

JobError DriveFormatter::_formatThroughStorageService()
{
    UDisks2Api udisks;
    const bool formatted = udisks.formatDrive(QString::fromUtf8(_device), true);
    // The udisks2 call cannot be interrupted, so a cancel during it is reported even if formatting
    // succeeded.
    if (_cancelled)
        return JobError::cancelled();
    if (formatted)
        return JobError();
    return JobError(JobError::Kind::Device, tr("Error formatting (through udisks2)"));
}

JobError DriveFormatter::_formatWithTools()
{
    const QByteArray partition = firstPartitionPath(_device);
    // Unmounting first keeps partitions of the old table out of use while sfdisk rewrites it; its
    // result is not checked.
    unmount_disk(_device.constData());
    if (_cancelled)
        return JobError::cancelled();
    if (JobError e = _partition())
        return e;

    // Only the repartitioned drive is re-read: probing every disk could disturb the partitions
    // of disks in use.
    QProcess partprobe;
    partprobe.start(QStringLiteral("partprobe"), {QString::fromUtf8(_device)});
    // A partprobe that fails to start or finish is not an error; the wait for the partition node
    // decides.
    if (partprobe.waitForStarted(kToolTimeoutMs) && !_waitForTool(partprobe, kPartprobeTimeoutMs))
        qDebug() << "partprobe did not finish";
    stopIfRunning(partprobe);
    if (_cancelled)
        return JobError::cancelled();

    if (!_waitForPartitionNode(partition)) {
        if (_cancelled)
            return JobError::cancelled();
        return JobError(JobError::Kind::Device,
                        tr("Partitioning did not create expected FAT partition %1")
                            .arg(QString::fromUtf8(partition)));
    }
    return _makeFileSystem(partition);
}

JobError DriveFormatter::_partition()
{
    QProcess sfdisk;
    sfdisk.setProcessChannelMode(QProcess::MergedChannels);
    sfdisk.start(QStringLiteral("sfdisk"), {QStringLiteral("-uS"), QString::fromUtf8(_device)});
    if (!sfdisk.waitForStarted(kToolTimeoutMs))
        return JobError(JobError::Kind::Device, tr("Error starting sfdisk"));
    sfdisk.write(kSfdiskScript);
    // Closing stdin tells sfdisk the script has ended so it writes the table.
    sfdisk.closeWriteChannel();
    const bool finished = _waitForTool(sfdisk, kToolTimeoutMs);
    stopIfRunning(sfdisk);
    if (_cancelled)
        return JobError::cancelled();
    // Channels are merged, so this holds both stdout and stderr for the error message.
    const QByteArray output = sfdisk.readAll();
    qDebug() << "sfdisk:" << output;
    if (!finished || !exitedCleanly(sfdisk))
        return JobError(JobError::Kind::Device,
                        tr("Error partitioning: %1").arg(QString::fromUtf8(output)));
    return JobError();
}

bool DriveFormatter::_waitForPartitionNode(const QByteArray &partition)
{
    // A cancel ends the polling early with false, which the caller turns into a cancelled result.
    for (int check = 0; check < kNodeChecks && !_cancelled; ++check) {
        if (QFile::exists(QString::fromUtf8(partition)))
            return true;
        QThread::msleep(kNodeCheckIntervalMs);
    }
    return false;
}

JobError DriveFormatter::_makeFileSystem(const QByteArray &partition)
{
    QProcess mkfs;
    mkfs.setProcessChannelMode(QProcess::MergedChannels);
    mkfs.start(QStringLiteral("mkfs.fat"), {QString::fromUtf8(partition)});
    if (!mkfs.waitForStarted(kToolTimeoutMs))
        return JobError(JobError::Kind::Device, tr("Error starting mkfs.fat"));
    const bool finished = _waitForTool(mkfs, kToolTimeoutMs);
    stopIfRunning(mkfs);
    if (_cancelled)
        return JobError::cancelled();
    const QByteArray output = mkfs.readAll();
    qDebug() << "mkfs.fat:" << output;
    if (!finished || !exitedCleanly(mkfs))
        return JobError(JobError::Kind::Device,
                        tr("Error running mkfs.fat: %1").arg(QString::fromUtf8(output)));
    return JobError();
}
