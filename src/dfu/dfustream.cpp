/*
 * Streams one image into a DFU interface as DNLOAD requests of exactly _blockSize bytes. feed()
 * tops up and sends _pendingBlock, then sends whole blocks straight from the caller's buffer.
 * finish() sends the short remainder, checks the byte count and sends the zero-length end request.
 * Every block goes through _sendOneBlock, which polls the status until the device is idle again.
 * _sent, _blockNumber and _pendingBlock carry state across calls, so the order is construction,
 * any number of feed() calls, then finish(). The constructor raises the library-wide request
 * time-out and the destructor restores it.
 */
#include "dfustream.h"

#include "dfu.h"
#include "dfu_util.h"

#include <libusb.h>

namespace
{

constexpr qint64 MiB = 1048576;
constexpr qint64 STATUS_LINE_INTERVAL = 10 * MiB;
constexpr uint16_t DETACH_TIMEOUT_MS = 1000;
constexpr int STATUS_READ_RETRIES = 3;
constexpr unsigned long STATUS_RETRY_DELAY_MS = 100;
// The floor keeps a device that reports a poll time-out of 0 from being read back to back.
constexpr unsigned int MIN_BLOCK_POLL_MS = 1;
constexpr unsigned int MIN_MANIFEST_POLL_MS = 100;

QString usbErrorName(int code)
{
    return QString::fromLatin1(libusb_error_name(code));
}

// A status read that failed may be tried again, unless the device is gone or let a whole
// request time-out (five minutes while streaming) pass without an answer.
bool worthReadingAgain(int result)
{
    return result != LIBUSB_ERROR_NO_DEVICE && result != LIBUSB_ERROR_TIMEOUT;
}

} // namespace

DfuStream::DfuStream(dfu_interface *interface, const std::atomic<bool> &cancelled, qint64 total,
                     int blockSize, unsigned int requestTimeoutMs, Reports reports)
    : _interface(interface), _cancelled(cancelled), _reports(std::move(reports)),
      _blockSize(blockSize), _declaredTotal(total)
{
    _pendingBlock.reserve(_blockSize);
    // The time-out is shared by the whole DFU core, not per interface, and stays raised until the
    // destructor runs.
    dfu_set_timeout(requestTimeoutMs);
}

DfuStream::~DfuStream()
{
    dfu_set_timeout(DFU_DEFAULT_TIMEOUT_MS);
}

bool DfuStream::feed(const char *data, qint64 length)
{
    // The piece is rejected whole and nothing of it is buffered; with a declared total of 1000,
    // 512 sent, 100 pending and 400 fed, 1012 > 1000 fails.
    if (_sent + _pendingBlock.size() + length > _declaredTotal)
        return _fail(
            tr("Transfer overran the declared image size of %1 bytes").arg(_declaredTotal));
    qint64 offset = 0;
    // A partly filled block is completed first so block boundaries stay at multiples of
    // _blockSize; with a block of 4096, 1000 pending and 5000 fed, 3096 bytes complete it and the
    // remaining 1904 become the new pending block.
    if (!_pendingBlock.isEmpty()) {
        offset = qMin<qint64>(_blockSize - _pendingBlock.size(), length);
        _pendingBlock.append(data, offset);
        if (_pendingBlock.size() < _blockSize)
            return true;
        if (!_sendOneBlock(_pendingBlock.constData(), _blockSize))
            return false;
        _pendingBlock.clear();
    }
    // Whole blocks are sent from the caller's data without copying.
    for (; length - offset >= _blockSize; offset += _blockSize) {
        if (!_sendOneBlock(data + offset, _blockSize))
            return false;
    }
    _pendingBlock.append(data + offset, length - offset);
    return true;
}

bool DfuStream::finish()
{
    // Only this last block may be shorter than _blockSize.
    if (!_pendingBlock.isEmpty()) {
        if (!_sendOneBlock(_pendingBlock.constData(), int(_pendingBlock.size())))
            return false;
        _pendingBlock.clear();
    }
    // Checked after the remainder went out, so a short source is caught before the device is told
    // the image is complete.
    if (_sent != _declaredTotal)
        return _fail(tr("Transfer incomplete: sent %1 of %2 bytes").arg(_sent).arg(_declaredTotal));
    // A zero-length DNLOAD with the next block number tells the device the download is over.
    const int ret =
        dfu_download(_interface->dev_handle, _interface->interface, 0, _blockNumber, nullptr);
    if (ret < 0)
        return _failRequest(tr("Download error: %1").arg(usbErrorName(ret)), ret);
    _reports.status(tr("Waiting for device to complete writing..."));
    if (!_waitForManifest())
        return false;
    // U-Boot leaves its DFU loop on DETACH and goes on with its own boot script.
    _reports.status(tr("Triggering eMMC boot partition write..."));
    // The result of DETACH is not checked; finish() succeeds once the manifest phase ended.
    dfu_detach(_interface->dev_handle, _interface->interface, DETACH_TIMEOUT_MS);
    return true;
}

bool DfuStream::_fail(const QString &message)
{
    _reports.error(message);
    return false;
}

// A request that failed because the transfer was cancelled says so rather than naming the error.
bool DfuStream::_failRequest(const QString &message, int result)
{
    return _fail(result == LIBUSB_ERROR_INTERRUPTED && _cancelled ? tr("Transfer cancelled by user")
                                                                  : message);
}

bool DfuStream::_sendOneBlock(const char *data, int length)
{
    // The loop runs a second time only after a stale-session restart, resending this same data as
    // block 0.
    for (;;) {
        if (_cancelled)
            return _fail(tr("Transfer cancelled by user"));
        const int ret =
            dfu_download(_interface->dev_handle, _interface->interface, uint16_t(length),
                         _blockNumber++, reinterpret_cast<const unsigned char *>(data));
        if (ret < 0)
            return _failRequest(tr("Download error: %1").arg(usbErrorName(ret)), ret);
        dfu_status status;
        if (!_waitForDeviceIdle(&status))
            return false;
        if (status.bStatus == DFU_STATUS_OK)
            break;
        // An error on the very first block means the device still holds the state of an
        // interrupted earlier transfer; one fresh start clears it.
        if (_sent != 0 || _staleRestartDone)
            return _fail(tr("DFU device error: state=%1 status=%2")
                             .arg(int(status.bState))
                             .arg(int(status.bStatus)));
        _staleRestartDone = true;
        dfu_clear_status(_interface->dev_handle, _interface->interface);
        _reports.status(
            tr("Device had a stale DFU session, restarting transfer from the beginning..."));
        _blockNumber = 0;
    }
    _reportBlockSent(length);
    return true;
}

void DfuStream::_reportBlockSent(int length)
{
    const qint64 before = _sent;
    _sent += length;
    const bool complete = _sent == _declaredTotal;
    // Progress fires when a MiB boundary is crossed: with 4096-byte blocks, going from 1044480 to
    // 1048576 reports once.
    if (_sent / MiB != before / MiB || complete)
        _reports.progress(_sent, _declaredTotal);
    // True for the block that reaches or crosses a multiple of 10 MiB, e.g. _sent of 10485760
    // gives 0 < 4096.
    if (_sent % STATUS_LINE_INTERVAL < _blockSize || complete)
        _reports.status(tr("Transferred %1 / %2 MB...").arg(_sent / MiB).arg(_declaredTotal / MiB));
}

bool DfuStream::_waitForDeviceIdle(dfu_status *status)
{
    // One timer spans every poll for this block, so the busy limit applies to the whole wait.
    QElapsedTimer busy;
    busy.start();
    for (;;) {
        int ret;
        // A failed read is retried up to three times, 100 ms apart: the fourth consecutive
        // failure, a cancel, a disconnect or a time-out ends the wait.
        for (int failures = 0; (ret = dfu_get_status(_interface, status)) < 0;) {
            const QString error = tr("Status poll error: %1").arg(usbErrorName(ret));
            if (_cancelled || !worthReadingAgain(ret) || ++failures > STATUS_READ_RETRIES)
                return _failRequest(error, ret);
            if (!milli_sleep_unless(STATUS_RETRY_DELAY_MS, &_cancelled))
                return _failRequest(error, LIBUSB_ERROR_INTERRUPTED);
        }
        // dfuERROR also ends the wait so the caller can judge bStatus.
        if (status->bState == DFU_STATE_dfuDNLOAD_IDLE || status->bState == DFU_STATE_dfuERROR)
            return true;
        if (!_pollDelay(*status, MIN_BLOCK_POLL_MS, busy))
            return false;
    }
}

bool DfuStream::_waitForManifest()
{
    QElapsedTimer busy;
    busy.start();
    for (;;) {
        dfu_status status;
        const int ret = dfu_get_status(_interface, &status);
        // Unlike block polling, a failed status read here is not retried.
        if (ret < 0)
            return _failRequest(tr("Device disconnected unexpectedly during manifest phase"), ret);
        switch (status.bState) {
        case DFU_STATE_dfuIDLE:
            return true;
        case DFU_STATE_dfuMANIFEST_WAIT_RESET:
            // The device asks to be reset to complete manifestation; the result of the reset is
            // not checked.
            libusb_reset_device(_interface->dev_handle);
            return true;
        case DFU_STATE_dfuERROR:
            return _fail(tr("DFU error in manifest phase: status=%1").arg(int(status.bStatus)));
        default:
            if (!_pollDelay(status, MIN_MANIFEST_POLL_MS, busy))
                return false;
        }
    }
}

// Waits the poll time-out the device asked for, unless the job was cancelled or the device has
// been busy for longer than any real write takes.
bool DfuStream::_pollDelay(const dfu_status &status, unsigned int minimumMs,
                           const QElapsedTimer &busy)
{
    if (_cancelled)
        return _fail(tr("Transfer cancelled by user"));
    if (busy.elapsed() > qint64(dfu_busy_limit())) {
        const char *state = dfu_state_to_string(status.bState);
        return _fail(tr("Device stayed in state %1 for more than %2 seconds")
                         .arg(QString::fromLatin1(state ? state : "?"))
                         .arg(dfu_busy_limit() / 1000));
    }
    // A reported poll time-out below minimumMs is raised to it.
    if (!milli_sleep_unless(qMax(status.bwPollTimeout, minimumMs), &_cancelled))
        return _fail(tr("Transfer cancelled by user"));
    return true;
}
