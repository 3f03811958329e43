/*
 * Downloads an image or archive and extracts it while it streams in, on three threads. The job
 * thread (run) downloads and pushes each received chunk into a bounded queue. The extraction
 * thread pops chunks through libarchive's callbacks or a direct xz, zstd or gzip decoder. In image
 * mode a QtConcurrent task writes each decoded block to the device while the next block is decoded
 * into the other of two aligned buffers; in multi-file mode the archive's files go onto the
 * target's first FAT partition, mounted by the job when no mount exists. An empty chunk marks the
 * end of input and is also the marker the cancel path queues; _handOver is an atomic counter used
 * only for release/acquire ordering when buffers pass between threads.
 */
#include "downloadextractthread.h"

#include "gzipimagedecoder.h"
#include "linuxdrivelist.h"
#include "mountutils.h"
#include "xzimagedecoder.h"
#include "zstdimagedecoder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace
{
// The first block, held back until the end, is 1 MiB; the blocks after it are larger, so that
// the hand-over to the writing task and its hashing happens once per 4 MiB, as often as dd's
// writes with bs=4M.
constexpr size_t FIRST_BLOCK_SIZE = 1024 * 1024;
constexpr size_t BLOCK_SIZE = 4 * 1024 * 1024;
constexpr size_t SECTOR_SIZE = 512;
// Queue waits are sliced so that a stuck peer can never hold a thread for ever; the cancel
// path always leaves a marker in the queue, so a slice ends on the next check.
constexpr auto QUEUE_WAIT_SLICE = std::chrono::milliseconds(500);
constexpr int MOUNT_SEARCH_ROUNDS = 3;
// 7-Zip keeps its index at the end of the archive, so it cannot be read as it streams in.
const QByteArray SEVEN_ZIP_SIGNATURE("7z\xBC\xAF\x27\x1C", 6);
constexpr int MOUNT_CHECKS = 3;
constexpr int MOUNT_TOOL_TIMEOUT_MS = 60000;
// Restore times, never overwrite, refuse symbolic links, ".." and absolute paths in entry names.
constexpr int MULTI_FILE_EXTRACT_FLAGS =
    ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_NO_OVERWRITE | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
    ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

// posix_memalign reports failure through its return value, which becomes bad_alloc here; its
// memory is released with std::free, as the destructor does.
char *allocAlignedBlock(size_t size)
{
    void *p = nullptr;
    if (posix_memalign(&p, 4096, size) != 0)
        throw std::bad_alloc();
    return static_cast<char *>(p);
}
} // namespace

// Runs the extraction loop of its owner on a thread of its own.
class _extractThreadClass : public QThread
{
public:
    explicit _extractThreadClass(DownloadExtractThread *parent) : QThread(parent), _owner(parent) {}

protected:
    void run() override
    {
        // The release after either run pairs with the acquire in waitForExtractThread and the
        // destructor, so the job thread sees everything the extraction thread wrote.
        if (_owner->isImage())
            _owner->extractImageRun();
        else
            _owner->extractMultiFileRun();
        _owner->_handOverRelease();
    }

private:
    DownloadExtractThread *_owner;
};

DownloadExtractThread::DownloadExtractThread(const QByteArray &url, const QByteArray &localfilename,
                                             const QByteArray &expectedHash, QObject *parent)
    : DownloadThread(url, localfilename, expectedHash, false, parent), _abufsize(BLOCK_SIZE),
      _inputHash(QCryptographicHash::Sha256)
{
    // Parented to this object so Qt deletes it with it; it is started only by the first _writeData
    // call.
    _extractThread = new _extractThreadClass(this);
    // Two buffers let one block be decoded into while the other is being written.
    _abuf[0] = allocAlignedBlock(_abufsize);
    _abuf[1] = allocAlignedBlock(_abufsize);
}

DownloadExtractThread::~DownloadExtractThread()
{
    // Setting the flag before _cancelExtract makes a blocked _pushQueue give up. The empty marker
    // that _cancelExtract queues wakes a thread blocked in _popQueue.
    _cancelRequested = true;
    _cancelExtract();
    // terminate is used only after 10 s without an exit.
    if (!_extractThread->wait(10000)) {
        _extractThread->terminate();
        _extractThread->wait(1000);
    }
    _handOverAcquire();
    // The job thread may still be reading into the buffers: stop it before freeing them.
    wait();
    std::free(_abuf[0]);
    std::free(_abuf[1]);
}

void DownloadExtractThread::run()
{
    // In multi-file mode no device is opened; the extraction thread mounts the partition instead.
    if (isImage() && !_openAndPrepareDevice())
        return;
    _download();
    // The extraction thread writes, verifies and customizes the device until it ends; only then
    // may it be closed, also after a failed or cancelled transfer.
    waitForExtractThread();
    _closeFiles();
    // Dropping the spool file removes the temporary 7-Zip copy, and that happens only after
    // extraction has finished reading it.
    _spoolFile.reset();
}

void DownloadExtractThread::cancelDownload()
{
    DownloadThread::cancelDownload();
    // The base class stops the transfer; the queued marker lets the extraction thread see the end
    // of input.
    _cancelExtract();
}

bool DownloadExtractThread::isImage()
{
    return _isImage;
}

void DownloadExtractThread::enableMultipleFileExtraction()
{
    _isImage = false;
}

void DownloadExtractThread::waitForExtractThread()
{
    if (_ethreadStarted)
        _extractThread->wait();
    _handOverAcquire();
}

void DownloadExtractThread::_handOverRelease()
{
    _handOver.fetch_add(1, std::memory_order_release);
}

void DownloadExtractThread::_handOverAcquire()
{
    (void)_handOver.load(std::memory_order_acquire);
}

void DownloadExtractThread::_onDownloadSuccess()
{
    // The empty block marks the end of input for _on_read and _spoolIfSevenZip.
    _pushQueue("", 0);
}

void DownloadExtractThread::_onDownloadError(const QString &msg)
{
    DownloadThread::_onDownloadError(msg);
    // After the error is reported, the queue is cleared and the marker queued so that extraction
    // ends.
    _cancelExtract();
}

size_t DownloadExtractThread::_writeData(const char *buf, size_t len)
{
    if (_cancelRequested)
        return 0;
    _writeCache(buf, len);
    if (!_ethreadStarted) {
        _extractThread->start(priority());
        _ethreadStarted = true;
        QThread::msleep(100);
    }
    // Only multi-file mode hashes the input here, in arrival order, for _checkArchiveHash.
    if (!_isImage)
        _inputHash.addData(buf, static_cast<int>(len));
    _pushQueue(buf, len);
    return len;
}

void DownloadExtractThread::_pushQueue(const char *data, size_t len)
{
    std::unique_lock<std::mutex> lock(_queueMutex);
    // The queue is bounded: the downloader waits while it holds MAX_QUEUE_SIZE chunks, and a
    // cancel drops the chunk and returns.
    while (_queue.size() >= MAX_QUEUE_SIZE) {
        if (_cancelRequested)
            return;
        _cv.wait_for(lock, QUEUE_WAIT_SLICE);
    }
    _queue.emplace_back(data, static_cast<qsizetype>(len));
    const bool wasEmpty = _queue.size() == 1;
    lock.unlock();
    // The consumer waits only on an empty queue, so only the step from empty to one chunk needs a
    // wake; it is sent after unlocking.
    if (wasEmpty)
        _cv.notify_one();
}

QByteArray DownloadExtractThread::_popQueue()
{
    std::unique_lock<std::mutex> lock(_queueMutex);
    // No cancel check is needed here: the cancel path always queues the empty marker, so this wait
    // ends.
    while (_queue.empty())
        _cv.wait_for(lock, QUEUE_WAIT_SLICE);
    QByteArray block = std::move(_queue.front());
    _queue.pop_front();
    const bool wasFull = _queue.size() == MAX_QUEUE_SIZE - 1;
    lock.unlock();
    // Only the step down from full can release a producer waiting in _pushQueue.
    if (wasFull)
        _cv.notify_one();
    return block;
}

void DownloadExtractThread::_cancelExtract()
{
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // Pending chunks are dropped and one empty block is queued, so the next pop returns end of
        // input at once; clearing also frees room for a producer waiting on a full queue.
        _queue.clear();
        _queue.emplace_back();
    }
    _cv.notify_all();
}

ssize_t DownloadExtractThread::_on_read(struct archive *, const void **buff)
{
    // From the spool file, up to _abufsize bytes are read per call; 0 at the end and -1 on error
    // pass to libarchive unchanged.
    if (_spoolFile) {
        _currentBlock.resize(qsizetype(_abufsize));
        const qint64 got = _spoolFile->read(_currentBlock.data(), _currentBlock.size());
        *buff = _currentBlock.constData();
        return got;
    }
    // Chunks gathered by _spoolIfSevenZip are handed out first, joined into one block.
    if (!_firstBlocks.isEmpty()) {
        _currentBlock = std::move(_firstBlocks);
        _firstBlocks.clear();
    } else if (_inputEnded) {
        _currentBlock.clear();
    } else {
        _currentBlock = _popQueue();
        _inputEnded = _currentBlock.isEmpty();
    }
    *buff = _currentBlock.constData();
    return _currentBlock.size();
}

// A 7-Zip archive is downloaded whole into the temporary directory and read from there.
// Returns false when the job ended meanwhile (cancel, or an error already reported).
bool DownloadExtractThread::_spoolIfSevenZip()
{
    // Chunks are gathered until enough bytes exist to compare with the signature or the input
    // ends; a shorter input is simply not 7-Zip.
    while (_firstBlocks.size() < SEVEN_ZIP_SIGNATURE.size() && !_inputEnded) {
        const QByteArray block = _popQueue();
        _inputEnded = block.isEmpty();
        _firstBlocks += block;
    }
    // For anything else, _firstBlocks stays for _on_read to hand out first.
    if (!_firstBlocks.startsWith(SEVEN_ZIP_SIGNATURE))
        return true;

    auto spool = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                  QStringLiteral("/q5-orl-imager-7z-XXXXXX"));
    qDebug() << "7-Zip archive: downloading it whole to" << QDir::tempPath() << "before extracting";
    bool written = spool->open() && spool->write(_firstBlocks) == _firstBlocks.size();
    _firstBlocks.clear();
    // The rest of the input is copied whole; the empty marker from a cancel also ends this loop,
    // and the cancel is checked right after.
    while (written && !_inputEnded) {
        const QByteArray block = _popQueue();
        _inputEnded = block.isEmpty();
        written = spool->write(block) == block.size();
    }
    if (_cancelRequested)
        return false;
    // A flush and a rewind to offset 0 let _on_read read the archive from its start.
    if (!written || !spool->flush() || !spool->seek(0)) {
        qDebug() << "Spooling to" << spool->fileName() << "failed:" << spool->errorString();
        _onDownloadError(tr("Not enough space in the temporary directory for the 7-Zip "
                            "archive"));
        return false;
    }
    // From here _canSeek is true and _on_read reads from the spool file.
    _spoolFile = std::move(spool);
    return true;
}

int DownloadExtractThread::_on_close(struct archive *)
{
    // Nothing is released here: the queue and the spool file outlive the archive handle.
    return 0;
}

bool DownloadExtractThread::_canSeek() const
{
    return _spoolFile != nullptr;
}

la_int64_t DownloadExtractThread::_on_seek(struct archive *, la_int64_t offset, int whence)
{
    if (!_spoolFile || _cancelRequested)
        return ARCHIVE_FATAL;
    qint64 target = offset;
    // Example: SEEK_CUR with offset -100 at position 1000 gives 900; SEEK_SET uses the offset as
    // it is. The new position is returned, as libarchive expects.
    if (whence == SEEK_CUR)
        target += _spoolFile->pos();
    else if (whence == SEEK_END)
        target += _spoolFile->size();
    return _spoolFile->seek(target) ? target : ARCHIVE_FATAL;
}

la_int64_t DownloadExtractThread::_archive_seek(struct archive *a, void *client_data,
                                                la_int64_t offset, int whence)
{
    return static_cast<DownloadExtractThread *>(client_data)->_on_seek(a, offset, whence);
}

ssize_t DownloadExtractThread::_archive_read(struct archive *a, void *client_data,
                                             const void **buff)
{
    auto *self = static_cast<DownloadExtractThread *>(client_data);
    // The chunk peeked by extractImageRun is delivered once as the archive's first read, so
    // nothing read for detection is lost.
    if (self->_peekPending) {
        self->_peekPending = false;
        *buff = self->_peekedData;
        return self->_peekedLength;
    }
    return self->_on_read(a, buff);
}

int DownloadExtractThread::_archive_close(struct archive *a, void *client_data)
{
    return static_cast<DownloadExtractThread *>(client_data)->_on_close(a);
}

// Waits for the block write in flight, if any; false when it failed (already reported).
bool DownloadExtractThread::_takePendingWriteResult()
{
    if (!_writeThreadStarted)
        return true;
    _writeThreadStarted = false;
    // result blocks until the write task has ended; 0 means it failed.
    const size_t written = _writeFuture.result();
    // Pairs with the task's release, so the buffer it used may be filled again.
    _handOverAcquire();
    if (written != 0)
        return true;
    // A cancel also makes writes fail; that case is not reported as a write error.
    if (!_cancelRequested)
        _onWriteError();
    return false;
}

void DownloadExtractThread::extractImageRun()
{
    // A spooled source is already set up; any other input is first checked for 7-Zip, which may
    // download it whole before anything is written.
    if (!_canSeek() && !_spoolIfSevenZip())
        return;
    // The first piece of input tells an .xz, .zst or .gz image (decoded straight into the write
    // blocks, .xz on every core) from everything else (the archive library); it is handed on to
    // whichever decoder reads the image.
    _peekedLength = _on_read(nullptr, &_peekedData);
    // The peeked piece is later either replayed by _archive_read or handed to a direct decoder.
    _peekPending = true;
    struct archive *a = nullptr;
    try {
        if (std::unique_ptr<ImageDecoder> decoder = _directDecoder()) {
            _writeDecodedImage(*decoder);
        } else {
            a = _openImageArchive();
            _readImageHeader(a);
            if (_isPlainImage(a) && _rewindForPlainRead())
                _writeImage([this](char *buf, size_t len) { return _readPlainImage(buf, len); });
            else
                _writeImage([a](char *buf, size_t len) { return _readArchiveData(a, buf, len); });
        }
    } catch (const std::exception &e) {
        // A write in flight still uses one of the buffers: let it finish first.
        if (_writeThreadStarted) {
            // Waiting here keeps a buffer from being freed or reused while the task still writes
            // it.
            _writeFuture.waitForFinished();
            _handOverAcquire();
            _writeThreadStarted = false;
        }
        if (!_cancelRequested) {
            // The error is emitted only when the user did not cancel, after the download is
            // stopped.
            DownloadThread::cancelDownload();
            emit error(tr("Error extracting archive: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    // archive_read_free closes the source through _archive_close; without an archive the close is
    // called directly, so each path closes once.
    if (a)
        archive_read_free(a);
    else
        _on_close(nullptr);
}

std::unique_ptr<ImageDecoder> DownloadExtractThread::_directDecoder()
{
    // An empty or failed first read is left for libarchive to report.
    if (_peekedLength <= 0)
        return nullptr;
    const size_t len = static_cast<size_t>(_peekedLength);
    // The decoders pull further input straight from _on_read; the peeked piece reaches them
    // through setPendingInput instead.
    auto input = [this](const void **buff) { return _on_read(nullptr, buff); };
    if (XzImageDecoder::hasMagic(_peekedData, len))
        return std::make_unique<XzImageDecoder>(input, _cancelRequested);
    if (ZstdImageDecoder::hasMagic(_peekedData, len))
        return std::make_unique<ZstdImageDecoder>(input, _cancelRequested);
    if (GzipImageDecoder::hasMagic(_peekedData, len))
        return std::make_unique<GzipImageDecoder>(input, _cancelRequested);
    return nullptr;
}

void DownloadExtractThread::_writeDecodedImage(ImageDecoder &decoder)
{
    // The peek goes to the decoder directly, so _archive_read must not replay it as well.
    _peekPending = false;
    decoder.setPendingInput(_peekedData, static_cast<size_t>(_peekedLength));
    _writeImage(
        [&decoder](char *buf, size_t len) { return static_cast<ssize_t>(decoder.read(buf, len)); });
}

struct archive *DownloadExtractThread::_openImageArchive()
{
    struct archive *a = archive_read_new();
    // All filters plus the raw format let a compressed single file be read as plain data; zip and
    // 7-Zip cover archives. Only the first entry is read, by _readImageHeader.
    archive_read_support_filter_all(a);
    archive_read_support_format_raw(a);
    archive_read_support_format_zip(a);
    archive_read_support_format_7zip(a);
    if (_canSeek())
        archive_read_set_seek_callback(a, &DownloadExtractThread::_archive_seek);
    archive_read_open(a, this, nullptr, &DownloadExtractThread::_archive_read,
                      &DownloadExtractThread::_archive_close);
    return a;
}

void DownloadExtractThread::_readImageHeader(struct archive *a)
{
    struct archive_entry *entry;
    int r = archive_read_next_header(a, &entry);
    if (r < ARCHIVE_OK) {
        const char *text = archive_error_string(a);
        qDebug() << (text ? text : "archive header error");
        // Warnings are logged and tolerated; only results below ARCHIVE_WARN throw.
        if (r < ARCHIVE_WARN)
            throw std::runtime_error(text ? text : "archive header error");
    }
}

bool DownloadExtractThread::_isPlainImage(struct archive *a)
{
    // Raw format with the single filter "none" means the input is the image's own bytes,
    // uncompressed.
    return archive_format(a) == ARCHIVE_FORMAT_RAW && archive_filter_count(a) == 1 &&
           archive_filter_code(a, 0) == ARCHIVE_FILTER_NONE;
}

ssize_t DownloadExtractThread::_readArchiveData(struct archive *a, char *buf, size_t len)
{
    ssize_t size = archive_read_data(a, buf, len);
    if (size < 0) {
        const char *text = archive_error_string(a);
        throw std::runtime_error(text ? text : "archive data error");
    }
    return size;
}

bool DownloadExtractThread::_rewindForPlainRead()
{
    return false;
}

// Reads an uncompressed image straight from the source into the block: a source that can
// rewind honours the read target and reads into it, so the bytes are never copied.
ssize_t DownloadExtractThread::_readPlainImage(char *buf, size_t len)
{
    size_t filled = 0;
    while (filled < len) {
        // The target is set before every call so that a source able to read into it can fill buf
        // directly; it is cleared right after.
        _readTarget = buf + filled;
        _readTargetSize = len - filled;
        const void *piece = nullptr;
        const ssize_t got = _on_read(nullptr, &piece);
        _readTarget = nullptr;
        if (got < 0)
            throw std::runtime_error("archive data error");
        if (got == 0)
            break;
        // A piece longer than the space left would overflow buf.
        if (static_cast<size_t>(got) > len - filled)
            throw std::logic_error("source read past its target");
        // Example: a 4 MiB request served in 1 MiB pieces loops four times, copying each piece
        // unless it already sits at buf + filled; at the end of input it returns short.
        if (piece != buf + filled)
            std::memcpy(buf + filled, piece, static_cast<size_t>(got));
        filled += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(filled);
}

void DownloadExtractThread::_writeImage(const std::function<ssize_t(char *, size_t)> &readBlock)
{
    for (bool first = true;; first = false) {
        char *buf = _abuf[_activeBuf];
        // Example: the first call asks for 1 MiB into buffer 0, then 4 MiB blocks follow,
        // alternating buffers 1, 0, 1 and so on.
        const ssize_t size = readBlock(buf, first ? FIRST_BLOCK_SIZE : _abufsize);
        if (size < 0)
            throw std::runtime_error("archive data error");
        if (size == 0)
            break;

        size_t len = static_cast<size_t>(size);
        if (len % SECTOR_SIZE) {
            // Example: 1000 bytes pad to 1024 with 24 zeros. Every request is a multiple of 512
            // and at most _abufsize, so the padded length never exceeds the buffer.
            size_t padded = (len + SECTOR_SIZE - 1) / SECTOR_SIZE * SECTOR_SIZE;
            qDebug() << "Image is NOT a valid disk image, as its length is not a multiple of "
                        "the sector size of 512 bytes long";
            qDebug() << "Last write() would be" << len << "bytes, but padding to" << padded
                     << "bytes";
            std::memset(buf + len, 0, padded - len);
            len = padded;
        }

        // The previous write must finish before the next one starts, as only one write task runs
        // at a time.
        if (!_takePendingWriteResult())
            return;
        // The release comes before launching the task, so the task's acquire sees the filled
        // buffer.
        _handOverRelease();
        _writeFuture = QtConcurrent::run([this, buf, len]() {
            _handOverAcquire();
            const size_t written = _writeFile(buf, len);
            _handOverRelease();
            return written;
        });
        _writeThreadStarted = true;
        _activeBuf = _activeBuf ? 0 : 1;
    }

    if (!_takePendingWriteResult())
        return;
    // The job is complete only once the whole input has arrived: a zip carries its central
    // directory after the image, and the cache must not be registered before it is whole.
    _drainInput(nullptr);
    if (!_cancelRequested)
        _writeComplete();
}

void DownloadExtractThread::_drainInput(struct archive *a)
{
    const void *buff = nullptr;
    // _on_read returns 0 once the end marker has been seen, which ends the loop; the archive
    // pointer is not used by it.
    while (!_inputEnded && _on_read(a, &buff) > 0) {
    }
}

/* ---- multi-file mode ---- */

QString DownloadExtractThread::_findMountedFileSystem()
{
    // Both names are compared in lower case.
    const std::string device = _targetName.toLower().toStdString();
    QString found;
    // Three rounds a second apart; a match in a later round replaces an earlier one, and a device
    // with no mount point or several gives no result.
    for (int round = 0; round < MOUNT_SEARCH_ROUNDS; ++round) {
        QThread::sleep(1);
        for (const Drivelist::DeviceDescriptor &d : Drivelist::ListStorageDevices()) {
            std::string name = d.device;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (name == device && d.mountpoints.size() == 1)
                found = QString::fromStdString(d.mountpoints.front());
        }
    }
    return found;
}

bool DownloadExtractThread::_mountPartition(QString &mountDir)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/q5-orl-imager-mount-XXXXXX"));
    if (!dir.isValid())
        return false;
    // The directory must outlive this object because the mount will sit on it; it is removed with
    // rmdir only, after unmounting.
    dir.setAutoRemove(false);
    mountDir = dir.path();

    // Example: "/dev/sdb" gives "/dev/sdb1", and "/dev/mmcblk0" gives "/dev/mmcblk0p1".
    const bool endsInDigit = !_targetName.isEmpty() && std::isdigit(uchar(_targetName.back()));
    const QString partition = QString::fromUtf8(_targetName) + (endsInDigit ? "p1" : "1");
    QProcess mount;
    mount.setProcessChannelMode(QProcess::MergedChannels);
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("vfat"), partition, mountDir});
    const bool finished = mount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    if (!finished && mount.state() != QProcess::NotRunning) {
        mount.kill();
        mount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    }
    // A timeout, a crash or a non-zero exit all count as failure; the still-empty directory is
    // removed.
    if (!finished || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        qDebug() << "mount" << partition << "failed:" << mount.readAll();
        QDir().rmdir(mountDir);
        return false;
    }
    return true;
}

bool DownloadExtractThread::_isMountPoint(const QString &dir)
{
    struct stat self, parent;
    const QByteArray path = QFile::encodeName(dir);
    // A mount point sits on a different device from its parent directory; both stat calls must
    // succeed.
    return ::stat(path.constData(), &self) == 0 &&
           ::stat((path + "/..").constData(), &parent) == 0 && self.st_dev != parent.st_dev;
}

void DownloadExtractThread::_unmountJobMount(const QString &mountDir)
{
    QProcess umount;
    umount.setProcessChannelMode(QProcess::MergedChannels);
    umount.start(QStringLiteral("umount"), {mountDir});
    if (!umount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS) && umount.state() != QProcess::NotRunning) {
        umount.kill();
        umount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    }
    if (umount.exitStatus() != QProcess::NormalExit || umount.exitCode() != 0)
        qDebug() << "umount" << mountDir << "failed:" << umount.readAll();
    // Never recursive: should the unmount have failed, the card's files must stay.
    QDir().rmdir(mountDir);
}

void DownloadExtractThread::extractMultiFileRun()
{
    // A file system the system has already mounted is used as it is and left mounted afterwards.
    QString mountDir = _findMountedFileSystem();
    bool mountedByJob = false;
    if (mountDir.isEmpty()) {
        if (!_mountPartition(mountDir)) {
            _onDownloadError(tr("Error mounting FAT32 partition"));
            return;
        }
        mountedByJob = true;
    }

    bool mounted = false;
    // Up to three checks, a second apart, for the mount to show up.
    for (int check = 0; check < MOUNT_CHECKS && !mounted; ++check) {
        mounted = _isMountPoint(mountDir);
        if (!mounted)
            QThread::sleep(1);
    }
    if (!mounted) {
        if (mountedByJob)
            QDir().rmdir(mountDir);
        _onDownloadError(tr("Operating system did not mount FAT32 partition"));
        return;
    }

    const QString previousDir = QDir::currentPath();
    // libarchive's disk writer places relative entry paths under the current directory, so the
    // process's working directory is moved onto the mount and restored afterwards.
    if (!QDir::setCurrent(mountDir)) {
        if (mountedByJob)
            _unmountJobMount(mountDir);
        _onDownloadError(tr("Error changing to directory '%1'").arg(mountDir));
        return;
    }

    struct archive *a = archive_read_new();
    struct archive *disk = archive_write_disk_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    // Owners are restored only when running as root.
    archive_write_disk_set_options(disk, MULTI_FILE_EXTRACT_FLAGS |
                                             (::geteuid() == 0 ? ARCHIVE_EXTRACT_OWNER : 0));
    if (_canSeek())
        archive_read_set_seek_callback(a, &DownloadExtractThread::_archive_seek);
    archive_read_open(a, this, nullptr, &DownloadExtractThread::_archive_read,
                      &DownloadExtractThread::_archive_close);

    QStringList files, dirs;
    QString failure;
    try {
        _extractFiles(a, disk, files, dirs);
        // The rest of the input is read so that the hash covers the whole download.
        _drainInput(a);
        _checkArchiveHash();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
        _discardCacheFile();
        // Any failure removes the files and directories already created.
        _deleteExtractedFiles(files, dirs);
    }

    archive_read_free(a);
    archive_write_free(disk);
    QDir::setCurrent(previousDir);
    if (mountedByJob)
        _unmountJobMount(mountDir);
    eject_disk(_targetName.constData());

    // Reported only now: until the file system is unmounted the card must not be taken out.
    if (!failure.isEmpty()) {
        if (!_cancelRequested) {
            DownloadThread::cancelDownload();
            emit error(tr("Error extracting archive: %1").arg(failure));
        }
    } else if (!_noSuccessSignal && !_cancelRequested) {
        emit success();
    }
}

namespace
{
void throwIfFatal(int result, struct archive *a, const char *fallback)
{
    // OK passes silently, a warning is logged, and anything below ARCHIVE_WARN throws with
    // libarchive's message or the fallback.
    if (result >= ARCHIVE_OK)
        return;
    const char *text = archive_error_string(a);
    qDebug() << (text ? text : fallback);
    if (result < ARCHIVE_WARN)
        throw std::runtime_error(text ? text : fallback);
}
} // namespace

void DownloadExtractThread::_extractFiles(struct archive *a, struct archive *disk,
                                          QStringList &files, QStringList &dirs)
{
    for (;;) {
        struct archive_entry *entry;
        int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return;
        throwIfFatal(r, a, "archive header error");

        // An entry the disk writer refuses (an existing file under NO_OVERWRITE, a path the secure
        // flags reject) is logged and skipped; the next header read skips its data.
        if (archive_write_header(disk, entry) < ARCHIVE_OK) {
            const char *text = archive_error_string(disk);
            qDebug() << "Not extracted:" << archive_entry_pathname(entry) << ":"
                     << (text ? text : "");
        } else {
            // Every entry that was created is recorded, empty ones too, so that a failed job
            // leaves nothing of the archive behind.
            const QString path = QString::fromUtf8(archive_entry_pathname(entry));
            (archive_entry_filetype(entry) == AE_IFDIR ? dirs : files).append(path);
            if (archive_entry_size(entry) > 0) {
                const void *buff;
                size_t size;
                la_int64_t offset;
                // Each block is written at its own offset, so sparse entries keep their holes.
                while ((r = archive_read_data_block(a, &buff, &size, &offset)) != ARCHIVE_EOF) {
                    throwIfFatal(r, a, "archive data error");
                    throwIfFatal(int(archive_write_data_block(disk, buff, size, offset)), disk,
                                 "write error");
                    _writtenBytes += qint64(size);
                }
            }
        }
        // Every entry is finished, refused ones too, before the next header is read.
        throwIfFatal(archive_write_finish_entry(disk), disk, "write error");
    }
}

void DownloadExtractThread::_checkArchiveHash()
{
    const QByteArray computed = _inputHash.result().toHex();
    qDebug() << "Hash of compressed multi-file zip:" << computed;
    // An empty expected hash skips the comparison.
    if (!_expectedHash.isEmpty() && _expectedHash != computed) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        throw std::runtime_error("Download corrupt. SHA256 does not match");
    }
    // The computed hex is never empty, so with no expected hash nothing is registered.
    if (_expectedHash == computed)
        _registerCacheFile(computed);
}

// The lists are copies, so the parents added below do not reach the caller's lists.
void DownloadExtractThread::_deleteExtractedFiles(QStringList files, QStringList dirs)
{
    qDebug() << "Deleting extracted files";
    for (const QString &file : files) {
        QFile::remove(file);
        const QString parent = QFileInfo(file).path();
        // A file's parent joins the list so that directories implied by its path are tried too;
        // "." is left out.
        if (parent != QLatin1String(".") && !dirs.contains(parent))
            dirs.append(parent);
    }
    // Reverse order removes later-recorded directories first, so a child recorded after its parent
    // goes before it; rmdir removes only empty directories, so one still holding files stays.
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it)
        QDir().rmdir(*it);
    qDebug() << "Files:" << files;
    qDebug() << "Directories:" << dirs;
}
