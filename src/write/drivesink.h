#pragma once

#include "customization.h"
#include "jobcontext.h"
#include "sink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>

// A drive as the destination: a whole block device (an SD card, a USB drive, a board's eMMC
// shown as a USB disk), or with the system-drive override any file. Preparing unmounts it, opens
// it exclusively (through the storage service when the node is not writable), discards its
// blocks and zeroes its first and last mebibyte (a card that claims more than it holds fails
// there). The image's first block is held back, so that a half-written drive never carries a
// valid partition table; finishing reads the medium back when asked, customises the boot
// partition, writes the first block last, syncs and ejects.
class DriveSink : public Sink
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    enum class AfterWrite { Eject, Keep };

    DriveSink(const QString &path, const Customization &customization, AfterWrite afterWrite,
              JobContext &context);
    ~DriveSink() override;
    DriveSink(const DriveSink &) = delete;
    DriveSink &operator=(const DriveSink &) = delete;

    // The image's size where it is known beforehand: a drive that cannot hold it is refused
    // once it is opened, before anything is written to it.
    void setImageSize(quint64 size) { _imageSize = size; }

    JobError prepare() override;
    JobError write(const char *data, size_t length) override;
    JobError finish(const QByteArray &writtenDigest) override;
    void abandon() override;
    bool takesBlockMap() const override { return true; }
    JobError writeAt(quint64 offset, const char *data, size_t length) override;
    JobError finishMapped(const BlockMap &map,
                          const std::vector<BlockMap::Digest> &rangeDigests) override;

    // Of the bytes handed over, how many the kernel has sent to the medium (by its own count of
    // sectors written, where the drive has one), so that progress never runs ahead of the
    // drive. Safe from any thread.
    quint64 bytesOnMedium(quint64 handedOver) const;

private:
    enum class ExclusiveOpen { Opened, InUse, NotOpened };

    JobError _open();
    ExclusiveOpen _openBlockDeviceExclusively();
    void _logCardIdentity(const QString &dev);
    void _tryDiscard(const QString &dev);
    bool _isBlockDevice();
    qint64 _destinationLength();
    JobError _zeroStartAndEnd();
    JobError _checkFits(quint64 offset, size_t length) const;
    JobError _writeAll(const char *data, size_t length);
    JobError _finishAfterVerify(JobError e);
    JobError _flushAndSync();
    JobError _customize();
    JobError _writeHeadBlock();
    void _releaseHead();
    void _eject();
    qint64 _sectorsWritten() const;

    const QString _path;
    const QByteArray _pathBytes;
    const Customization _customization;
    const AfterWrite _afterWrite;
    JobContext &_context;
    QFile _file;
    char *_head = nullptr;
    size_t _headLength = 0;
    quint64 _capacity = 0; // a block device's, from when it was opened; 0 for a file
    quint64 _imageSize = 0;
    std::atomic<qint64> _startSectors{-1};
    QElapsedTimer _writeTimer;
};
