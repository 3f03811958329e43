/*
 * Writes an image to a drive or file in stages. prepare unmounts and opens the path, records a
 * block device's capacity, refuses an image known to be too big, discards and zeroes both ends,
 * then rewinds and records the kernel's sector count as a baseline. write keeps the first block in
 * an aligned buffer and writes every later block in order, while writeAt places mapped ranges at
 * their offsets; each write is checked against the recorded capacity and added to the shared
 * progress count. finish or finishMapped flushes, syncs and may read back, then customises, writes
 * the held-back block, syncs again, closes and may eject. abandon only closes, so the held-back
 * block never reaches the medium.
 */
#include "drivesink.h"

#include "bootpartitioncustomizer.h"
#include "mountutils.h"
#include "readbackverifier.h"
#include "udisks2api.h"

#include <QDebug>
#include <QLocale>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Bytes zeroed at each end of the destination during prepare: one mebibyte.
constexpr qint64 ZERO_SIZE = 1024 * 1024;
constexpr size_t ALIGNMENT = 4096;

// Returns a buffer for std::free, as _releaseHead does; throws std::bad_alloc rather than
// returning null.
char *allocAligned(size_t size)
{
    void *p = nullptr;
    // Rounds up to whole 4096-byte pages, e.g. 5000 becomes 8192; a zero size still gets one page.
    const size_t rounded = (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    if (posix_memalign(&p, ALIGNMENT, rounded ? rounded : ALIGNMENT) != 0)
        throw std::bad_alloc();
    return static_cast<char *>(p);
}

qint64 elapsedSeconds(const QElapsedTimer &t)
{
    // A timer that was never started reads as 0; otherwise whole seconds, truncated, so 2999 ms
    // gives 2.
    return t.isValid() ? t.elapsed() / 1000 : 0;
}

// The whole content of a (sysfs) file, trimmed; empty when it cannot be read.
QByteArray fileContentsTrimmed(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll().trimmed();
}
} // namespace

DriveSink::DriveSink(const QString &path, const Customization &customization, AfterWrite afterWrite,
                     JobContext &context)
    : _path(path), _pathBytes(QFile::encodeName(path)), _customization(customization),
      _afterWrite(afterWrite), _context(context)
{
}

DriveSink::~DriveSink()
{
    // Frees the first block if the job ended before it was written (abandon, or an error before
    // finishing).
    _releaseHead();
}

quint64 DriveSink::bytesOnMedium(quint64 handedOver) const
{
    // -1 until prepare takes its baseline, or when the path has no readable sector counter.
    const qint64 start = _startSectors;
    if (start == -1)
        return handedOver;
    // A counter that cannot be read makes the difference negative, i.e. huge as unsigned, so
    // the byte count wins.
    const quint64 kernelBytes = quint64(_sectorsWritten() - start) * 512;
    return qMin(kernelBytes, handedOver);
}

/* ---- preparing ---- */

JobError DriveSink::prepare()
{
    _context.status(tr("unmounting drive"));
    qDebug() << "Unmounting:" << _path;
    // Unmounting comes before opening, since the exclusive open is refused while a partition is
    // mounted.
    unmount_disk(_pathBytes.constData());

    if (JobError e = _open())
        return e;
    // Only a block device gets a capacity; a file keeps 0, which _checkFits treats as unlimited.
    if (_isBlockDevice())
        _capacity = quint64(qMax<qint64>(0, _destinationLength()));
    // Checked before discarding and zeroing, so a drive that is too small is left as it was.
    if (_imageSize > 0)
        if (JobError e = _checkFits(0, _imageSize))
            return e;
    if (_path.startsWith(QLatin1String("/dev/"))) {
        // Drops the "/dev/" prefix to get the name used under /sys/block.
        const QString dev = _path.mid(5);
        _logCardIdentity(dev);
        _tryDiscard(dev);
    }
    if (JobError e = _zeroStartAndEnd())
        return e;
    // Zeroing left the position at the drive's end; the image must start at offset 0.
    _file.seek(0);
    // Taken after zeroing, so the zeroing writes do not count toward bytesOnMedium.
    _startSectors = _sectorsWritten();
    _writeTimer.start();
    return JobError();
}

JobError DriveSink::_open()
{
    _context.status(tr("opening drive"));
    _file.setFileName(_path);
    // Tried first; if it does not open the node for a reason other than EBUSY, the plain open and
    // then the storage service follow.
    const ExclusiveOpen exclusive = _openBlockDeviceExclusively();
    if (exclusive == ExclusiveOpen::InUse)
        return JobError(JobError::Kind::Device,
                        tr("The storage device '%1' is still in use: a file system on it is "
                           "mounted or another program has it open. Close what uses it and try "
                           "again.")
                            .arg(_path));
    if (exclusive == ExclusiveOpen::Opened ||
        _file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return JobError();
    qDebug() << "Cannot open" << _path << ":" << _file.errorString()
             << "- asking the storage service";
    // The storage service hands back a descriptor, which QFile owns once it opens; if QFile
    // refuses it, it is closed here instead.
    const int fd = UDisks2Api().authOpen(_path, QStringLiteral("rw"));
    if (fd != -1 &&
        _file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return JobError();
    if (fd != -1)
        ::close(fd);
    return JobError(JobError::Kind::Device, tr("Cannot open storage device '%1'.").arg(_path));
}

// A whole-disk node opened with O_EXCL is refused by the kernel while any of its partitions is
// mounted or held by someone else (a lazily detached file system included), so a drive still
// in use is never written under a live file system. Only block devices are opened this way.
DriveSink::ExclusiveOpen DriveSink::_openBlockDeviceExclusively()
{
    struct stat st;
    // A path that cannot be stat'ed, or is not a block device, falls back to the plain open in
    // _open.
    if (::stat(_pathBytes.constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return ExclusiveOpen::NotOpened;
    const int fd = ::open(_pathBytes.constData(), O_RDWR | O_EXCL | O_CLOEXEC);
    if (fd == -1) {
        const int err = errno;
        qDebug() << "Exclusive open of" << _path << "failed:" << strerror(err);
        // Only EBUSY means the device is held; any other errno lets _open try the other routes.
        return err == EBUSY ? ExclusiveOpen::InUse : ExclusiveOpen::NotOpened;
    }
    if (!_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ExclusiveOpen::NotOpened;
    }
    return ExclusiveOpen::Opened;
}

// Only memory-card hosts tell these; the log keeps them for the card's identity.
void DriveSink::_logCardIdentity(const QString &dev)
{
    const QByteArray cid = fileContentsTrimmed("/sys/block/" + dev + "/device/cid");
    const QByteArray csd = fileContentsTrimmed("/sys/block/" + dev + "/device/csd");
    if (!cid.isEmpty())
        qDebug() << "SD card CID:" << cid;
    if (!csd.isEmpty())
        qDebug() << "SD card CSD:" << csd;
}

void DriveSink::_tryDiscard(const QString &dev)
{
    const QByteArray discardMax =
        fileContentsTrimmed("/sys/block/" + dev + "/queue/discard_max_bytes");
    // A missing sysfs file and a maximum of "0" both mean the kernel will not discard on this
    // device.
    if (discardMax.isEmpty() || discardMax == "0") {
        qDebug() << "BLKDISCARD not supported";
        return;
    }
    const int fd = _file.handle();
    quint64 devsize = 0;
    if (::ioctl(fd, BLKGETSIZE64, &devsize) == -1) {
        qDebug() << "Error getting device/sector size with BLKGETSIZE64 ioctl():"
                 << strerror(errno);
        return;
    }
    qDebug() << "Try to perform TRIM/DISCARD on device";
    _context.status(tr("discarding existing data on drive"));
    QElapsedTimer timer;
    timer.start();
    // Start and length in bytes, here the whole device.
    quint64 range[2] = {0, devsize};
    // A failed discard is only logged: the write goes on, since zeroing and the image overwrite
    // the data anyway.
    if (::ioctl(fd, BLKDISCARD, &range) == -1)
        qDebug() << "BLKDISCARD failed.";
    else
        qDebug() << "BLKDISCARD successful. Discarding took" << elapsedSeconds(timer) << "seconds";
}

bool DriveSink::_isBlockDevice()
{
    struct stat st;
    return ::fstat(_file.handle(), &st) == 0 && S_ISBLK(st.st_mode);
}

// Returns 0 when the size cannot be read; a regular file reports its current length, 0 for a new
// one.
qint64 DriveSink::_destinationLength()
{
    struct stat st;
    if (::fstat(_file.handle(), &st) != 0)
        return 0;
    if (S_ISBLK(st.st_mode)) {
        quint64 size = 0;
        if (::ioctl(_file.handle(), BLKGETSIZE64, &size) == 0)
            return static_cast<qint64>(size);
        return 0;
    }
    return st.st_size;
}

JobError DriveSink::_zeroStartAndEnd()
{
    const qint64 length = _destinationLength();
    const QByteArray zeros(ZERO_SIZE, '\0');
    _context.status(tr("zeroing out first and last MB of drive"));
    qDebug() << "Zeroing out first and last MB of drive";
    QElapsedTimer timer;
    timer.start();

    // A drive smaller than the zeroed range is zeroed whole; a file may grow.
    const qint64 startLength = _isBlockDevice() ? qMin(length, ZERO_SIZE) : ZERO_SIZE;
    if (_file.write(zeros.constData(), startLength) != startLength || !_file.flush())
        return JobError(JobError::Kind::Device, tr("Write error while zero'ing out MBR"));
    // Skipped for drives of at most 1 MiB and for empty files; on a 16 GiB drive it seeks to 16
    // GiB minus 1 MiB.
    if (ZERO_SIZE < length) {
        // A card that claims more capacity than it has fails here, before any image data.
        if (!_file.seek(length - ZERO_SIZE) || _file.write(zeros) != ZERO_SIZE || !_file.flush() ||
            ::fsync(_file.handle()) != 0)
            return JobError(JobError::Kind::Device,
                            tr("Write error while trying to zero out last part of card.<br>"
                               "Card could be advertising wrong capacity (possible "
                               "counterfeit)."));
    }
    qDebug() << "Done zeroing out start and end of drive. Took" << elapsedSeconds(timer)
             << "seconds";
    return JobError();
}

qint64 DriveSink::_sectorsWritten() const
{
    if (!_path.startsWith(QLatin1String("/dev/")))
        return -1;
    QFile f(QStringLiteral("/sys/class/block/") + _path.mid(5) + QStringLiteral("/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // simplified() collapses the padding between columns, so split(' ') yields one field per
    // number.
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 7)
        return -1;
    // The seventh field is the count of sectors written, in 512-byte units.
    return fields.at(6).toLongLong();
}

/* ---- writing ---- */

JobError DriveSink::write(const char *data, size_t length)
{
    // Only the first call to write is held back; writeAt never sets it, so finishing then has no
    // head block to write.
    if (!_head) {
        // Held back: until the very end the medium has no partition table.
        _head = allocAligned(length);
        std::memcpy(_head, data, length);
        _headLength = length;
        if (JobError e = _checkFits(0, length))
            return e;
        // Skips over the held-back block, so the second block lands at its own offset.
        if (_file.seek(qint64(length)))
            return JobError();
        return JobError(JobError::Kind::Write, tr("Error writing file to disk"));
    }
    return _writeAll(data, length);
}

JobError DriveSink::writeAt(quint64 offset, const char *data, size_t length)
{
    if (!_file.seek(qint64(offset)))
        return JobError(JobError::Kind::Write, tr("Error writing file to disk"));
    return _writeAll(data, length);
}

// An image whose length was not known beforehand (one piped in, say) may turn out longer than
// the drive: that is the drive's capacity, not a failed write.
JobError DriveSink::_checkFits(quint64 offset, size_t length) const
{
    const quint64 end = offset + length;
    // A capacity of 0 (a file, or a size that could not be read) accepts any length. With a
    // capacity of 8000000000, offset 7999500000 and length 1000000 end at 8000500000 and are
    // refused.
    if (_capacity == 0 || end <= _capacity)
        return JobError();
    qDebug() << "The image goes on past the drive's end:" << end << "bytes of" << _capacity;
    return JobError(
        JobError::Kind::Device,
        tr("Storage capacity is not large enough.<br>Needs to be at least %1.")
            .arg(QLocale().formattedDataSize(qint64(end), 1, QLocale::DataSizeSIFormat)));
}

JobError DriveSink::_writeAll(const char *data, size_t length)
{
    if (JobError e = _checkFits(quint64(_file.pos()), length))
        return e;
    const qint64 written = _file.write(data, qint64(length));
    // A short write still adds what did reach the file, before it is reported as a failure.
    if (written > 0)
        _context.progress.written += quint64(written);
    // A block that did not reach the medium whole (the end of the drive, say) is a failed write:
    // the image's end would be missing.
    if (written != qint64(length)) {
        qDebug() << "Write error:" << _file.errorString() << "while writing len:" << length
                 << "written:" << written;
        return JobError(JobError::Kind::Write, tr("Error writing file to disk"));
    }
    return JobError();
}

/* ---- finishing ---- */

JobError DriveSink::finish(const QByteArray &writtenDigest)
{
    JobError e = _flushAndSync();
    if (!e) {
        qDebug() << "Write done in" << elapsedSeconds(_writeTimer) << "seconds";
        if (_context.verify)
            e = ReadbackVerifier::verify(_file, _file.pos(), writtenDigest, _context, _head,
                                         _headLength);
    }
    return _finishAfterVerify(e);
}

JobError DriveSink::finishMapped(const BlockMap &map,
                                 const std::vector<BlockMap::Digest> &rangeDigests)
{
    JobError e = _flushAndSync();
    if (!e) {
        qDebug() << "Write of the mapped ranges done in" << elapsedSeconds(_writeTimer)
                 << "seconds";
        if (_context.verify)
            e = ReadbackVerifier::verifyRanges(_file, map, rangeDigests, _context, _head,
                                               _headLength);
    }
    return _finishAfterVerify(e);
}

// Customises, writes the held-back first block, syncs and ejects, unless `e` failed already.
JobError DriveSink::_finishAfterVerify(JobError e)
{
    if (!e) {
        _context.phase(JobPhase::Finishing);
        e = _customize();
    }
    // _customize may already have written and released the first block, so this is skipped then.
    if (!e && _head)
        e = _writeHeadBlock();
    if (!e)
        e = _flushAndSync();
    // Closed on every path, failed or not; only a successful job is ejected.
    _file.close();
    if (e)
        return e;
    if (_afterWrite == AfterWrite::Eject)
        _eject();
    return JobError();
}

void DriveSink::abandon()
{
    // Closes without writing the held-back block, so an abandoned drive never gets the image's
    // first block.
    _file.close();
}

JobError DriveSink::_flushAndSync()
{
    if (!_file.flush())
        return JobError(JobError::Kind::Write, tr("Error writing to storage (while flushing)"));
    if (::fsync(_file.handle()) != 0)
        return JobError(JobError::Kind::Write, tr("Error writing to storage (while fsync)"));
    return JobError();
}

JobError DriveSink::_customize()
{
    // Runs only after any readback, so customisation does not disturb the comparison with the
    // written digest.
    BootPartitionCustomizer customizer(_customization, BootPartitionCustomizer::UEnv::Keep,
                                       _context.status);
    if (!customizer.needed())
        return JobError();
    if (JobError e = customizer.apply(_file, _head, _headLength))
        return e;
    // The first block went to the medium with the customised partition.
    _context.progress.written += _headLength;
    // Releasing it here means _finishAfterVerify does not write the first block a second time.
    _releaseHead();
    return JobError();
}

JobError DriveSink::_writeHeadBlock()
{
    qDebug() << "Writing first block (which we skipped at first)";
    const qint64 length = qint64(_headLength);
    const bool ok = _file.seek(0) && _file.write(_head, length) == length && _file.flush();
    // Released before the result is checked, so a failed write still leaves no buffer for the
    // destructor to free again.
    _releaseHead();
    if (!ok)
        return JobError(JobError::Kind::Write, tr("Error writing first block (partition table)"));
    _context.progress.written += quint64(length);
    return JobError();
}

void DriveSink::_releaseHead()
{
    std::free(_head);
    _head = nullptr;
}

void DriveSink::_eject()
{
    // Both the direct eject and the storage service's eject are tried; neither result affects the
    // job's outcome.
    const int result = eject_disk(_pathBytes.constData());
    qDebug() << "Ejecting" << _path << "returned" << result;
    UDisks2Api().ejectDrive(_path);
}
