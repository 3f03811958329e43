/*
 * Drives one DFU board over libusb through the protocol core: initialize creates the libusb
 * context, findDevice probes for a vendor, product and alt name, limited to one USB location under
 * a board filter, and opens the match; claimInterface brings it to dfuIDLE; then downloadFile
 * sends a whole file, or beginStream, streamChunk and finishStream feed a DfuStream piece by
 * piece. Each call that talks to the board installs a CoreSession, so the core uses this wrapper's
 * context and _cancelled flag. Errors are kept in _lastError and also emitted as statusMessage;
 * cleanup undoes initialize and runs from the destructor.
 */
#include "dfuwrapper.h"

#include "dfu.h"
#include "dfu_file.h"
#include "dfu_load.h"
#include "dfu_util.h"
#include "dfustream.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <libusb.h>

namespace
{

constexpr qint64 MiB = 1048576;
constexpr int DEFAULT_TRANSFER_SIZE = 1024;
constexpr uint16_t DETACH_TIMEOUT_MS = 1000;
constexpr unsigned long SEARCH_RETRY_DELAY_MS = 1000;

QString hex4(int id)
{
    // Four lowercase hex digits, zero-padded: 0xab gives "00ab".
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

QString usbErrorName(int code)
{
    return QString::fromLatin1(libusb_error_name(code));
}

// Once the board has the whole file and the end request, a detaching download's failing request
// mostly means the board left DFU mode to run what it was sent; these cannot come from that.
bool failsEvenAfterDetach(int result)
{
    // Any other code, a timeout or a vanished device included, may be the board leaving and is not
    // counted as a failure by itself.
    switch (result) {
    case LIBUSB_ERROR_INVALID_PARAM:
    case LIBUSB_ERROR_ACCESS:
    case LIBUSB_ERROR_BUSY:
    case LIBUSB_ERROR_OVERFLOW:
    case LIBUSB_ERROR_NO_MEM:
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return true;
    default:
        return false;
    }
}

// Points the protocol core at a wrapper's libusb context and cancel flag for one operation, so
// that a cancel from another thread ends even a request that is waiting on the device.
class CoreSession
{
public:
    // Saves the session the core had and restores it on destruction, so nested sessions, such as
    // claimInterface inside beginStream inside downloadFileStreaming, unwind to the outer one;
    // copying is deleted so the restore runs exactly once.
    CoreSession(libusb_context *ctx, const std::atomic<bool> *cancel)
        : _ctx(dfu_session_context()), _cancel(dfu_session_cancel())
    {
        dfu_set_session(ctx, cancel);
    }
    ~CoreSession() { dfu_set_session(_ctx, _cancel); }
    CoreSession(const CoreSession &) = delete;
    CoreSession &operator=(const CoreSession &) = delete;

private:
    libusb_context *_ctx;
    const std::atomic<bool> *_cancel;
};

QString stateName(int state)
{
    // A null name from the core becomes "?".
    const char *name = dfu_state_to_string(state);
    return QString::fromLatin1(name ? name : "?");
}

} // namespace

DfuWrapper::DfuWrapper(QObject *parent) : QObject(parent)
{
    // The direct connection logs each status message in the emitting thread at the moment it is
    // emitted.
    connect(
        this, &DfuWrapper::statusMessage, this,
        [](const QString &message) { qDebug() << "DFU:" << message; }, Qt::DirectConnection);
}

DfuWrapper::~DfuWrapper()
{
    cleanup();
}

bool DfuWrapper::initialize()
{
    // Repeated calls return true without touching the existing context.
    if (_initialized)
        return true;
    const int ret = libusb_init(&_context);
    if (ret < 0) {
        // Nulled so cleanup does not exit a context that was never created.
        _context = nullptr;
        setError(tr("Failed to initialize libusb: %1").arg(usbErrorName(ret)));
        return false;
    }
    _initialized = true;
    return true;
}

bool DfuWrapper::findDevice(int vendorId, int productId, const QString &altName, int retries)
{
    if (!_initialized) {
        setError(tr("DFU not initialized"));
        return false;
    }
    match_vendor = vendorId;
    match_product = productId;
    // The DFU-mode match values are narrowed to the same ids only under a board filter; -1 leaves
    // them open.
    match_vendor_dfu = _boardFilter ? vendorId : -1;
    match_product_dfu = _boardFilter ? productId : -1;
    // Kept as a member so the pointer handed to the core stays valid after this call; an empty
    // name passes null.
    _altName = altName.toUtf8();
    match_iface_alt_name = _altName.isEmpty() ? nullptr : _altName.constData();

    // Each pass closes the previous handle and drops the previous probe list before probing again,
    // with a one-second pause before every pass but the first; a pause cut short skips that pass's
    // probe.
    for (int i = 0; i < retries; i++) {
        if (_cancelled) {
            setError(tr("Device search cancelled by user"));
            return false;
        }
        if (i > 0) {
            qDebug() << "Retry" << i << "searching for DFU device...";
            if (!milli_sleep_unless(SEARCH_RETRY_DELAY_MS, &_cancelled))
                continue;
        }
        _closeDevice();
        disconnect_devices();
        probe_devices(_context);
        if (_hasCandidate())
            break;
    }
    // With a filter and a valid location, a candidate must sit at that location, not just be any
    // DFU device.
    if (!_hasCandidate()) {
        setError(tr("No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries")
                     .arg(hex4(vendorId), hex4(productId), altName, QString::number(retries)));
        return false;
    }
    _closeDevice();
    // _pickFromFilter returns null only when matches sit at two locations, and it has set the
    // error then.
    _interface = _boardFilter ? _pickFromFilter(altName) : dfu_root;
    if (!_interface)
        return false;
    // On failure the handle is reset to null so _hasOpenDevice stays false.
    const int ret = libusb_open(_interface->dev, &_interface->dev_handle);
    if (ret != 0) {
        _interface->dev_handle = nullptr;
        setError(tr("Failed to open DFU device: %1").arg(usbErrorName(ret)));
        return false;
    }
    emit statusMessage(
        tr("Found DFU device: %1:%2 alt:%3").arg(hex4(vendorId), hex4(productId), altName));
    return true;
}

bool DfuWrapper::claimInterface()
{
    const CoreSession session(_context, &_cancelled);
    if (!_hasOpenDevice()) {
        setError(tr("No DFU device"));
        return false;
    }
    // Claim, then alt-setting, then the move to dfuIDLE; a failure after the claim releases the
    // interface before returning.
    libusb_device_handle *handle = _interface->dev_handle;
    const int intf = _interface->interface;
    int ret = libusb_claim_interface(handle, intf);
    if (ret < 0) {
        setError(tr("Cannot claim interface: %1").arg(usbErrorName(ret)));
        return false;
    }
    ret = libusb_set_interface_alt_setting(handle, intf, _interface->altsetting);
    if (ret < 0) {
        setError(tr("Cannot set alternate interface: %1").arg(usbErrorName(ret)));
        _releaseInterface();
        return false;
    }
    ret = _bringToIdle();
    if (ret < 0) {
        // _failRequest turns a request interrupted by a cancel into the cancel message.
        _failRequest(tr("Error getting DFU status: %1").arg(usbErrorName(ret)), ret);
        _releaseInterface();
        return false;
    }
    return true;
}

bool DfuWrapper::downloadFile(const QString &path, bool detach)
{
    const CoreSession session(_context, &_cancelled);
    // Reset first so lastResult never shows a previous download's outcome.
    _result = DfuTransferResult();
    if (!_hasOpenDevice()) {
        setError(tr("No DFU device"));
        return false;
    }
    if (!claimInterface())
        return false;
    dfu_file_data file(QFile::encodeName(path).toStdString());
    dfu_load_file(&file, MAYBE_SUFFIX, NO_PREFIX);
    if (!file.firmware) {
        setError(tr("Failed to load file: %1").arg(path));
        _releaseInterface();
        return false;
    }
    // Only the payload counts: a file holding just a prefix and suffix is refused.
    if (file.total_size - file.size.prefix - file.size.suffix <= 0) {
        setError(tr("File is empty, nothing to send: %1").arg(path));
        _releaseInterface();
        return false;
    }
    emit statusMessage(tr("Downloading %1...").arg(path));
    dfu_dnload_report report;
    // The core fills report with how far the download got; _judgeDownload uses it both for the
    // verdict and for the error text.
    const int ret = dfuload_do_dnload(_interface, getTransferSize(), &file, &report);
    const bool ok = _judgeDownload(ret, report, detach);
    _releaseInterface();
    // The handle is read before _closeDevice clears _interface; after detach and reset the device
    // is closed, so the next operation has to find it again.
    if (ok && detach) {
        libusb_device_handle *handle = _interface->dev_handle;
        dfu_detach(handle, _interface->interface, DETACH_TIMEOUT_MS);
        libusb_reset_device(handle);
        _closeDevice();
    }
    return ok;
}

bool DfuWrapper::beginStream(qint64 totalBytes, unsigned int requestTimeoutMs)
{
    const CoreSession session(_context, &_cancelled);
    if (!_hasOpenDevice()) {
        setError(tr("No DFU device"));
        return false;
    }
    // A zero or negative size is refused before the interface is claimed.
    if (totalBytes <= 0) {
        setError(tr("Image size is not known, cannot transfer"));
        return false;
    }
    if (!claimInterface())
        return false;
    // The stream reports through these callbacks, which become setError, statusMessage and
    // streamProgress.
    DfuStream::Reports reports;
    reports.error = [this](const QString &message) { setError(message); };
    reports.status = [this](const QString &message) { emit statusMessage(message); };
    reports.progress = [this](qint64 sent, qint64 total) { emit streamProgress(sent, total); };
    _stream = std::make_unique<DfuStream>(_interface, _cancelled, totalBytes, getTransferSize(),
                                          requestTimeoutMs, std::move(reports));
    // Whole mebibytes, rounded down: 3,000,000 bytes shows 2.
    emit statusMessage(
        tr("Streaming %1 MB to device (this may take several minutes)...").arg(totalBytes / MiB));
    return true;
}

bool DfuWrapper::streamChunk(const char *data, qint64 length)
{
    const CoreSession session(_context, &_cancelled);
    if (!_stream) {
        setError(tr("Transfer has not been started"));
        return false;
    }
    return _stream->feed(data, length);
}

bool DfuWrapper::finishStream()
{
    const CoreSession session(_context, &_cancelled);
    if (!_stream) {
        setError(tr("Transfer has not been started"));
        return false;
    }
    // The stream is dropped and the interface released whatever finish returned.
    const bool ok = _stream->finish();
    _abandonStream();
    return ok;
}

bool DfuWrapper::downloadFileStreaming(const QString &path)
{
    const CoreSession session(_context, &_cancelled);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(tr("Failed to open file: %1").arg(path));
        return false;
    }
    const qint64 size = file.size();
    if (size == 0) {
        setError(tr("Image file is empty, cannot transfer"));
        return false;
    }
    if (!beginStream(size))
        return false;
    const int blockSize = getTransferSize();
    QByteArray buffer(blockSize, Qt::Uninitialized);
    // Reads transfer-size blocks with a shorter last one: 2500 bytes at 1024 give 1024, 1024 and
    // 452.
    for (qint64 done = 0; done < size;) {
        const qint64 n = file.read(buffer.data(), qMin<qint64>(blockSize, size - done));
        // A read that returns nothing or fails before the size is reached abandons the stream.
        if (n <= 0) {
            setError(tr("File read error during streaming"));
            _abandonStream();
            return false;
        }
        if (!streamChunk(buffer.constData(), n)) {
            _abandonStream();
            return false;
        }
        done += n;
    }
    return finishStream();
}

int DfuWrapper::getTransferSize() const
{
    // 0 before a device is picked; a descriptor with wTransferSize 0 falls back to 1024.
    if (!_interface)
        return 0;
    const int size = _interface->func_dfu.wTransferSize;
    return size ? size : DEFAULT_TRANSFER_SIZE;
}

void DfuWrapper::cancel()
{
    // Only sets the flag; requests running under a CoreSession see it through the pointer handed
    // to the core.
    _cancelled = true;
}

bool DfuWrapper::isCancelled() const
{
    return _cancelled;
}

void DfuWrapper::cleanup()
{
    // The stream goes first, releasing the interface while the handle is still open, then the
    // handle, the probe list and the libusb context; a second call finds _context null and skips
    // libusb_exit.
    if (_stream)
        _abandonStream();
    _closeDevice();
    disconnect_devices();
    if (_context)
        libusb_exit(_context);
    _context = nullptr;
    _initialized = false;
}

QString DfuWrapper::lastError() const
{
    return _lastError;
}

void DfuWrapper::setError(const QString &message)
{
    _lastError = message;
    emit statusMessage(QStringLiteral("error: %1").arg(message));
}

DfuTransferResult DfuWrapper::lastResult() const
{
    return _result;
}

void DfuWrapper::setBoardFilter(const UsbLocation &location)
{
    // The filter is on even for an invalid location: then any record is a candidate, but
    // _pickFromFilter still refuses matches at two different locations.
    _boardFilter = true;
    _requiredLocation = location;
}

UsbLocation DfuWrapper::location() const
{
    return _interface ? usbLocationOf(_interface->dev) : UsbLocation();
}

bool DfuWrapper::isDevicePresent(int vendorId, int productId)
{
    return usbDevicePresent(vendorId, productId, UsbLocation());
}

bool DfuWrapper::isDevicePresent(int vendorId, int productId, const UsbLocation &location)
{
    // An invalid location is answered false without asking the bus.
    return location.isValid() && usbDevicePresent(vendorId, productId, location);
}

QStringList DfuWrapper::offeredAt(int vendorId, int productId, const UsbLocation &location)
{
    return dfuAltsAt(vendorId, productId, location);
}

bool DfuWrapper::isBootRomAt(int vendorId, int productId, const UsbLocation &location)
{
    // True only when the device offers exactly one alt-setting, named "bootloader".
    return offeredAt(vendorId, productId, location) == QStringList{QStringLiteral("bootloader")};
}

// The record of the one board the filter allows; none, with the reason, when the board is not
// among the matches or several devices match and nothing tells them apart.
dfu_interface *DfuWrapper::_pickFromFilter(const QString &altName)
{
    dfu_interface *picked = nullptr;
    UsbLocation pickedAt;
    // Several records at one location count as one board and the first is kept; a record at a
    // second location fails at once.
    for (dfu_interface *rec = dfu_root; rec; rec = rec->next) {
        const UsbLocation at = usbLocationOf(rec->dev);
        if (_requiredLocation.isValid() && at != _requiredLocation)
            continue;
        if (picked && at != pickedAt) {
            setError(tr("More than one DFU device offers %1 (at USB %2 and %3); connect only the "
                        "board to flash")
                         .arg(altName, pickedAt.toString(), at.toString()));
            return nullptr;
        }
        if (!picked) {
            picked = rec;
            pickedAt = at;
        }
    }
    return picked;
}

bool DfuWrapper::_hasCandidate() const
{
    // Without a filter, or with a filter but no valid location, any probed record counts.
    if (!_boardFilter || !_requiredLocation.isValid())
        return dfu_root != nullptr;
    for (dfu_interface *rec = dfu_root; rec; rec = rec->next)
        if (usbLocationOf(rec->dev) == _requiredLocation)
            return true;
    return false;
}

bool DfuWrapper::_hasOpenDevice() const
{
    return _interface && _interface->dev_handle;
}

void DfuWrapper::_closeDevice()
{
    if (_hasOpenDevice()) {
        libusb_close(_interface->dev_handle);
        _interface->dev_handle = nullptr;
    }
    // _interface is cleared even when no handle was open.
    _interface = nullptr;
}

void DfuWrapper::_releaseInterface()
{
    // Dereferences _interface, which has to be non-null here.
    libusb_release_interface(_interface->dev_handle, _interface->interface);
}

// Brings the interface to dfuIDLE: clears an error state and aborts a transfer left open.
// Returns the result of reading the status, negative when the board does not answer.
int DfuWrapper::_bringToIdle()
{
    libusb_device_handle *handle = _interface->dev_handle;
    const uint16_t intf = _interface->interface;
    dfu_status status;
    int ret = dfu_get_status(_interface, &status);
    // An error state is cleared and the status read again, so the switch below sees the state
    // after the clear.
    if (ret >= 0 && status.bState == DFU_STATE_dfuERROR) {
        dfu_clear_status(handle, intf);
        ret = dfu_get_status(_interface, &status);
    }
    if (ret < 0)
        return ret;
    // Download, manifest-sync and upload states are aborted back to idle; the abort's result is
    // not checked, and the status read's result is returned.
    switch (status.bState) {
    case DFU_STATE_dfuDNLOAD_SYNC:
    case DFU_STATE_dfuDNLOAD_IDLE:
    case DFU_STATE_dfuMANIFEST_SYNC:
    case DFU_STATE_dfuUPLOAD_IDLE:
        dfu_abort(handle, intf);
        break;
    default:
        break;
    }
    return ret;
}

// A download succeeded when the board took the whole file and finished, or, when it is to be
// detached, left after the whole file and the end request (to run what it was sent). Anything
// else is a failed attempt: the board is brought back to dfuIDLE for the next one, and the error
// names the stage, where it stopped and what the board reported.
bool DfuWrapper::_judgeDownload(int result, const dfu_dnload_report &report, bool detach)
{
    // Block counts are recorded whatever the outcome.
    _result.blocks = report.blocks;
    _result.blocksTaken = report.blocks_taken;
    if (result >= 0) {
        _result.end = DfuTransferResult::End::Completed;
        return true;
    }
    if (_cancelled) {
        _result.end = DfuTransferResult::End::Cancelled;
        setError(tr("Transfer cancelled by user"));
        return false;
    }
    // A status error carries no USB code, so usbError stays as reset.
    if (result != DFU_ERROR_STATUS)
        _result.usbError = result;
    // A board that is gone or did not answer for a whole time-out is not asked again.
    const bool mayAnswer = result != LIBUSB_ERROR_NO_DEVICE && result != LIBUSB_ERROR_TIMEOUT;
    dfu_status status = report.status;
    // The core's own status is used when it read one; otherwise the board is asked once more, but
    // only if it may still answer.
    const bool reported = report.status_reported || (mayAnswer && _readErrorStatus(&status));
    // For a detaching download where the end request went out, no status came back and the code is
    // not in the list, such as LIBUSB_ERROR_PIPE, the download counts as completed with boardLeft
    // set.
    if (!reported && detach && report.end_sent && !failsEvenAfterDetach(result)) {
        qDebug() << "DFU: the board left DFU mode after taking all of" << _altName << "-"
                 << usbErrorName(result);
        _result.end = DfuTransferResult::End::Completed;
        _result.boardLeft = true;
        return true;
    }
    _result.boardReported = reported;
    if (reported) {
        _result.dfuState = status.bState;
        _result.dfuStatus = status.bStatus;
    }
    // Rejected only when the board got the end request and reported a status; everything else is
    // Failed.
    _result.end = report.end_sent && reported ? DfuTransferResult::End::Rejected
                                              : DfuTransferResult::End::Failed;
    // Brought back to idle for the next attempt; its result is not checked.
    _bringToIdle();
    setError(_downloadFailure(result, report));
    return false;
}

// True when the board still answers, with an error status.
bool DfuWrapper::_readErrorStatus(dfu_status *status)
{
    dfu_status answer;
    // False when the board does not answer or answers OK; only an error status is copied out.
    if (dfu_get_status(_interface, &answer) < 0 || answer.bStatus == DFU_STATUS_OK)
        return false;
    *status = answer;
    return true;
}

QString DfuWrapper::_downloadFailure(int result, const dfu_dnload_report &report) const
{
    // For a status error the cause starts empty and becomes just the board's report.
    QString cause = result == DFU_ERROR_STATUS ? QString() : usbErrorName(result);
    if (_result.boardReported) {
        const QString reported =
            tr("the board reported status %1 (%2) in state %3")
                .arg(_result.dfuStatus)
                .arg(QString::fromLatin1(dfu_status_to_string(_result.dfuStatus)),
                     stateName(_result.dfuState));
        cause = cause.isEmpty() ? reported : QStringLiteral("%1, %2").arg(cause, reported);
    }
    // Without a report and before any block was sent, no position is added.
    if (!_result.boardReported && report.blocks_sent == 0)
        return tr("Download failed: %1").arg(cause);
    const QString alt = QString::fromUtf8(_altName);
    const QString where =
        report.end_sent
            ? tr("%1 after all %2 blocks").arg(alt).arg(report.blocks)
            : tr("%1 at block %2 of %3").arg(alt).arg(report.blocks_taken + 1).arg(report.blocks);
    return tr("Download failed: %1 (%2)").arg(cause, where);
}

// A request that failed because the transfer was cancelled says so rather than naming the error.
bool DfuWrapper::_failRequest(const QString &message, int result)
{
    // Always returns false, so callers can return its result directly.
    setError(result == LIBUSB_ERROR_INTERRUPTED && _cancelled ? tr("Transfer cancelled by user")
                                                              : message);
    return false;
}

void DfuWrapper::_abandonStream()
{
    // The stream is destroyed before the interface it uses is released.
    _stream.reset();
    _releaseInterface();
}
