// The image's way to the board: streamed into "rawemmc" piece by piece, with its head held back
// for customization when asked; or written into a temporary file first; or, in mass-storage mode,
// written by the write engine to the board's disk.

#include "dfuthread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <QThread>

namespace
{

// Moves a DFU image to the board in one of three ways chosen by _massStorageMode and _streamMode:
// the write engine's own path for mass storage, a live stream into the board's "rawemmc"
// alt-setting, or a temporary file written whole and customised once afterwards. In stream mode
// each piece handed to _writeFile is hashed up to the image size, held back in a head file while
// the head is being customised, and otherwise fed to the active DfuWrapper. Failures set
// _streamFailed and _streamErrorReported, so later pieces are swallowed and the error is reported
// once, in _streamComplete or _onWriteError.
constexpr int VENDOR_ID = 0x0451;
constexpr int PRODUCT_ID = 0x6165;
constexpr int SEARCH_RETRIES = 15;
constexpr int STREAM_SEARCHES = 15;
constexpr qint64 MiB = 1048576;
constexpr qint64 MAX_HEAD_SIZE = 512 * MiB;
constexpr qint64 HEAD_SEND_PIECE = MiB;

qint64 roundUp(qint64 value, qint64 multiple)
{
    // Rounds up to the next multiple: value 1000 with multiple 512 gives (1000 + 511) / 512 = 2,
    // times 512 = 1024; an aligned 1024 stays 1024.
    return (value + multiple - 1) / multiple * multiple;
}

} // namespace

bool DfuThread::_openAndPrepareDevice()
{
    if (_massStorageMode)
        return DownloadThread::_openAndPrepareDevice();
    if (_streamMode)
        return openStreamToRawemmc();

    QTemporaryFile temp(_tempDir() + QStringLiteral("/dfu_image_XXXXXX"));
    // The file is kept after this object goes out of scope; it only supplies a unique name, and is
    // then closed and reopened through _targetFile unbuffered.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        emit error(tr("Failed to create temporary file for DFU image"));
        return false;
    }
    _tempImagePath = temp.fileName();
    temp.close();
    _targetName = QFile::encodeName(_tempImagePath);
    _targetFile.setFileName(_tempImagePath);
    if (!_targetFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        emit error(tr("Failed to open temporary file for DFU image"));
        return false;
    }
    return true;
}

bool DfuThread::openStreamToRawemmc()
{
    // The wrapper is handed to _setActiveDevice at once, so every failure path below can end in
    // closeStream, which takes it back, cleans it up and deletes it.
    auto *device = new DfuWrapper;
    device->setBoardFilter(_boardLocation);
    connect(device, &DfuWrapper::statusMessage, this, &DownloadThread::preparationStatusUpdate);
    connect(device, &DfuWrapper::streamProgress, this, &DfuThread::onStreamProgress);
    _setActiveDevice(device);
    if (!device->initialize()) {
        emit error(tr("Failed to initialise USB: %1").arg(device->lastError()));
    } else {
        // Up to STREAM_SEARCHES attempts, each a findDevice with SEARCH_RETRIES inner probes and a
        // searchPauseMs pause between attempts; a cancel ends the loop without an error being
        // emitted here.
        for (int i = 1; i <= STREAM_SEARCHES && !_cancelled(); i++) {
            if (device->findDevice(VENDOR_ID, PRODUCT_ID, QStringLiteral("rawemmc"),
                                   SEARCH_RETRIES)) {
                // The extraction pads the last piece with zeros to a whole sector.
                if (device->beginStream(roundUp(_streamSize, 512)))
                    return true;
                // A device was found but would not start the transfer; the search is not repeated.
                emit error(tr("Failed to start the DFU transfer: %1").arg(device->lastError()));
                break;
            }
            if (_cancelled())
                break;
            if (i == STREAM_SEARCHES) {
                emit error(tr("No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries")
                               .arg(QStringLiteral("0451"), QStringLiteral("6165"),
                                    QStringLiteral("rawemmc"))
                               .arg(SEARCH_RETRIES));
                break;
            }
            _pause(timings().searchPauseMs);
        }
    }
    closeStream();
    return false;
}

size_t DfuThread::_writeFile(const char *buf, size_t len)
{
    if (_massStorageMode || !_streamMode)
        return DownloadThread::_writeFile(buf, len);
    return _streamPiece(buf, len);
}

size_t DfuThread::_streamPiece(const char *buf, size_t len)
{
    // After a cancel or failure each piece is reported as fully written, so the caller sees no
    // short write; the failure surfaces once, through _streamFailed, at completion.
    if (_cancelled() || _streamFailed)
        return len;
    // The extraction pads the image's last piece to a whole sector: the hash covers the image.
    const qint64 imageBytes = qMin<qint64>(static_cast<qint64>(len), _streamSize - _hashedBytes);
    // With _streamSize 1000 and a first piece of 1024 bytes, 1000 bytes are hashed; any later
    // piece gives imageBytes of zero or less and adds nothing.
    if (imageBytes > 0) {
        _writeDigest.addData(buf, static_cast<int>(imageBytes));
        _hashedBytes += imageBytes;
    }
    const char *rest = buf;
    qint64 restLen = static_cast<qint64>(len);
    // While the head is held, bufferHead takes what the head still lacks and only the remainder of
    // this piece goes straight to the device, so bytes reach the board in image order.
    if (_holdHeadForCustomization) {
        const qint64 taken = bufferHead(rest, restLen);
        // A negative result means the failure was already reported; returning 0 reports a short
        // write.
        if (taken < 0)
            return 0;
        rest += taken;
        restLen -= taken;
    }
    if (restLen > 0 && !_sendToStream(rest, restLen))
        return 0;
    // Counts the whole piece, held head bytes included, not only what reached the device.
    _writtenBytes += static_cast<qint64>(len);
    return len;
}

bool DfuThread::_sendToStream(const char *data, qint64 len)
{
    // Without an active device the transfer counts as failed, with its own error text.
    if (_activeDevice && _activeDevice->streamChunk(data, len))
        return true;
    _streamFailed = true;
    _lastStreamError =
        _activeDevice ? _activeDevice->lastError() : QStringLiteral("transfer was not open");
    return false;
}

qint64 DfuThread::bufferHead(const char *data, qint64 len)
{
    if (_headFilePath.isEmpty()) {
        // The partition table has to be in this first piece: its end is found from this piece
        // alone.
        const qint64 end = firstPartitionEnd(data, len);
        if (end < 0) {
            failStream(tr("Cannot customize this image: no partition table found at its start."));
            return -1;
        }
        // The first partition's end rounded up to 4096, plus one more 4096 block, capped at the
        // padded image: an end of 1,048,576 gives 1,048,576 + 4096 = 1,052,672 bytes.
        _headSize = qMin(roundUp(_streamSize, 512), roundUp(end, 4096) + 4096);
        if (_headSize > MAX_HEAD_SIZE) {
            failStream(tr("Cannot customize this image: its first partition ends at %1 MB, "
                          "beyond the %2 MB that can be held back for customization.")
                           .arg(end / MiB)
                           .arg(MAX_HEAD_SIZE / MiB));
            return -1;
        }
        qDebug() << "Holding back the first" << _headSize << "bytes of the image for customization";
        QTemporaryFile temp(_tempDir() + QStringLiteral("/dfu_head_XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            failStream(tr("Failed to create temporary file for customizing the image: %1")
                           .arg(temp.errorString()));
            return -1;
        }
        _headFilePath = temp.fileName();
        temp.close();
        // _targetFile now points at the head file, so every later head write lands there.
        _targetFile.setFileName(_headFilePath);
        if (!_targetFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            failStream(tr("Failed to open temporary file for customizing the image: %1")
                           .arg(_targetFile.errorString()));
            return -1;
        }
        _headHeld = 0;
    }
    // Takes no more than the head still lacks; the caller sends any bytes beyond it.
    const qint64 take = qMin(len, _headSize - _headHeld);
    if (_targetFile.write(data, take) != take) {
        failStream(tr("Error writing temporary file for customizing the image: %1")
                       .arg(_targetFile.errorString()));
        return -1;
    }
    _headHeld += take;
    // A complete head is customised and sent before this returns, so the rest of the current piece
    // follows it on the stream.
    if (_headHeld == _headSize && !customizeAndSendHead())
        return -1;
    return take;
}

bool DfuThread::customizeAndSendHead()
{
    // Cleared first, so no later piece is held back again, whatever the outcome.
    _holdHeadForCustomization = false;
    const bool customized = _customizeImage();
    _targetFile.close();
    // Marked as already reported, so _streamComplete and _onWriteError emit nothing more for it.
    if (!customized) {
        _streamFailed = true;
        _streamErrorReported = true;
        return false;
    }
    QFile head(_headFilePath);
    if (!head.open(QIODevice::ReadOnly)) {
        failStream(tr("Failed to read back the customized image: %1").arg(head.errorString()));
        return false;
    }
    QByteArray piece;
    // Sends the head in pieces of at most 1 MiB until read returns nothing; the head file is
    // removed only when every piece was sent.
    while (!(piece = head.read(HEAD_SEND_PIECE)).isEmpty()) {
        // A cancel returns without marking the stream failed; _streamComplete then stops at its
        // own cancel check.
        if (_cancelled())
            return false;
        if (!_sendToStream(piece.constData(), piece.size())) {
            failStream(tr("DFU transfer failed: %1").arg(_lastStreamError));
            return false;
        }
    }
    head.close();
    QFile::remove(_headFilePath);
    _headFilePath.clear();
    return true;
}

void DfuThread::_writeComplete()
{
    if (_streamMode && !_massStorageMode) {
        _streamComplete();
        return;
    }
    if (_massStorageMode) {
        DownloadThread::_writeComplete();
    } else {
        // The flow customises the temporary image itself, once, after the transfer.
        const QByteArray config = _config, cmdline = _cmdline, firstrun = _firstrun,
                         cloudinit = _cloudinit, orlinit = _orlinit;
        // Emptied only while the base completion runs, then restored, so _applyCustomizationOnce
        // still sees them.
        _config.clear();
        _cmdline.clear();
        _firstrun.clear();
        _cloudinit.clear();
        _orlinit.clear();
        DownloadThread::_writeComplete();
        _config = config;
        _cmdline = cmdline;
        _firstrun = firstrun;
        _cloudinit = cloudinit;
        _orlinit = orlinit;
    }
    // Success in the two non-stream modes means no error was emitted and no cancel came.
    _transferSucceeded.exchange(!_errorEmitted && !_cancelled());
}

void DfuThread::_streamComplete()
{
    // A failure already emitted by failStream or by the customisation is not reported again.
    if (_streamFailed) {
        if (!_streamErrorReported)
            _onWriteError();
        return;
    }
    if (_cancelled())
        return;
    // A head still held here belongs to an image that ended before the head was full; it is
    // customised and sent now, and a failure there was already reported.
    if (_holdHeadForCustomization && _headHeld > 0 && !customizeAndSendHead())
        return;
    const QByteArray computedHash = _writeDigest.result().toHex();
    qDebug() << "Hash of uncompressed image:" << computedHash;
    // An empty expected hash skips the check; on a mismatch the cache file is deleted so it is not
    // reused.
    if (!_expectedHash.isEmpty() && _expectedHash != computedHash) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        if (_cacheFile.isOpen())
            _cacheFile.remove();
        failStream(tr("Download corrupt. Hash does not match.<br>The data already sent to the "
                      "board is incomplete: write the image again before booting it."));
        return;
    }
    // The cache is kept and announced only when there was an expected hash to check it against.
    if (_cacheActive && !_expectedHash.isEmpty()) {
        _cacheFile.close();
        emit cacheFileUpdated(computedHash);
    }
    qDebug() << "Streamed image in" << (_jobTimer.isValid() ? _jobTimer.elapsed() / 1000 : 0)
             << "seconds";
    _transferSucceeded.exchange(true);
}

void DfuThread::_onWriteError()
{
    if (!_streamMode || _massStorageMode) {
        DownloadThread::_onWriteError();
        return;
    }
    // Reports at most once per stream, and never after a cancel.
    if (_cancelled() || _streamErrorReported)
        return;
    _streamErrorReported = true;
    _onDownloadError(
        tr("DFU transfer failed: %1")
            .arg(_lastStreamError.isEmpty() ? QStringLiteral("unknown error") : _lastStreamError));
}

void DfuThread::failStream(const QString &message)
{
    _streamFailed = true;
    _streamErrorReported = true;
    emit error(message);
}

void DfuThread::closeStream()
{
    // Does nothing when no device is active, so it can follow any path of openStreamToRawemmc.
    DfuWrapper *device = _takeActiveDevice();
    if (!device)
        return;
    device->cleanup();
    delete device;
}

// The temporary image is customised here, once: the write engine's completion left it alone.
bool DfuThread::_applyCustomizationOnce()
{
    const bool customize = !_config.isEmpty() || !_cmdline.isEmpty() || !_firstrun.isEmpty() ||
                           !_cloudinit.isEmpty() || !_orlinit.isEmpty();
    // Nothing is reopened when every customization field is empty.
    if (!customize)
        return true;
    _progress(35, tr("Customizing image..."));
    // Points _targetFile back at the temporary image from _openAndPrepareDevice and opens it for
    // _customizeImage.
    _targetFile.setFileName(_tempImagePath);
    if (!_targetFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        emit error(
            tr("Failed to reopen image for customization: %1").arg(_targetFile.errorString()));
        return false;
    }
    const bool ok = _customizeImage();
    _targetFile.close();
    return ok;
}
