/*
 * Reads the local file for the archive library's read and seek callbacks, reusing one 4096-aligned
 * input buffer. When _readTarget is set, reads go straight into the caller's memory instead of
 * that buffer. In multi-file mode every byte read also feeds _inputHash, and seeking is refused.
 */
#include "localfileextractthread.h"

#include <QDebug>
#include <QUrl>
#include <archive.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr qint64 INPUT_BUFFER_SIZE = 128 * 1024;
}

LocalFileExtractThread::LocalFileExtractThread(const QByteArray &url, const QByteArray &dst,
                                               const QByteArray &expectedHash, QObject *parent)
    : DownloadExtractThread(url, dst, expectedHash, parent)
{
    void *p = nullptr;
    // A 128 KiB buffer aligned to 4096 bytes; allocation failure throws std::bad_alloc.
    if (posix_memalign(&p, 4096, INPUT_BUFFER_SIZE) != 0)
        throw std::bad_alloc();
    _inputBuf = static_cast<char *>(p);
}

LocalFileExtractThread::~LocalFileExtractThread()
{
    // Setting the cancel flag makes _on_read return -1, so run() can finish before the buffer is
    // freed.
    _cancelRequested = true;
    wait();
    std::free(_inputBuf);
}

void LocalFileExtractThread::run()
{
    // In image mode the device is prepared before the input is opened; if that fails, nothing is
    // read.
    if (isImage() && !_openAndPrepareDevice())
        return;

    emit preparationStatusUpdate(tr("opening image file"));
    _jobTimer.start();
    _inputfile.setFileName(QUrl(QString::fromLatin1(_url)).toLocalFile());
    if (!_inputfile.open(QIODevice::ReadOnly)) {
        qDebug() << "Error opening" << _inputfile.fileName() << ":" << _inputfile.errorString();
        _onDownloadError(tr("Error opening image file"));
        _closeFiles();
        return;
    }
    // The file's size is the total that progress counts toward.
    _lastDlTotal = _inputfile.size();

    if (isImage())
        extractImageRun();
    else
        extractMultiFileRun();

    if (_cancelRequested)
        _closeFiles();
}

ssize_t LocalFileExtractThread::_on_read(struct archive *, const void **buff)
{
    if (_cancelRequested)
        return -1;
    char *target = _inputBuf;
    qint64 room = INPUT_BUFFER_SIZE;
    // With a target set, the read goes directly there, capped at the buffer size: a 64 KiB target
    // gets at most 64 KiB.
    if (_readTarget) {
        target = _readTarget;
        room = std::min(room, static_cast<qint64>(_readTargetSize));
    }
    *buff = target;
    qint64 got = _inputfile.read(target, room);
    if (got > 0) {
        // Format detection may seek around and read parts twice: progress is how far into
        // the file reading has come.
        if (_inputfile.pos() > _lastDlNow)
            _lastDlNow = _inputfile.pos();
        if (!isImage())
            _inputHash.addData(target, static_cast<int>(got));
    }
    return got;
}

int LocalFileExtractThread::_on_close(struct archive *)
{
    _inputfile.close();
    return 0;
}

bool LocalFileExtractThread::_rewindForPlainRead()
{
    // Rewinds, then advises the kernel that the whole file will be read sequentially.
    if (!_inputfile.seek(0))
        return false;
    ::posix_fadvise(_inputfile.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

// In multi-file mode every byte must pass the download digest once, in order: no seeking.
bool LocalFileExtractThread::_canSeek() const
{
    return _isImage;
}

la_int64_t LocalFileExtractThread::_on_seek(struct archive *, la_int64_t offset, int whence)
{
    // SEEK_END with offset -22 on a 1000-byte file gives 978. A cancel or a failed seek returns
    // ARCHIVE_FATAL.
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += _inputfile.pos();
    else if (whence == SEEK_END)
        target += _inputfile.size();
    if (_cancelRequested || !_inputfile.seek(target))
        return ARCHIVE_FATAL;
    return target;
}
