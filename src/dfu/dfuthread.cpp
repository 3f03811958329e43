/*
 * Runs one eMMC flashing job over USB DFU and ends with a JobResult, keeping only the first
 * failure it meets. The board is first taken from its boot ROM through three boot stages into
 * U-Boot. The image then goes one of three ways: streamed into "rawemmc" while it is read, written
 * through U-Boot's mass storage when switchToMassStorage finds the board's disk, or saved and
 * customised in a temporary file and sent whole when no extracted size is known. Every wait goes
 * through _pause, so a cancel ends it within one slice. The job succeeds only once the board has
 * left USB or its boot ROM has come back.
 */
#include "dfuthread.h"

#include "bootpartitioncustomizer.h"
#include "dfudriver.h"
#include "dfustreamsink.h"
#include "drivesink.h"
#include "filesink.h"
#include "imagepipeline.h"
#include "sourcefor.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

namespace
{

// The board's USB IDs, searched for both in its boot ROM and in U-Boot's DFU mode.
constexpr int VENDOR_ID = 0x0451;
constexpr int PRODUCT_ID = 0x6165;
// The USB IDs that waitForBoardToLeaveUsb also watches for, only after a mass-storage write.
constexpr int UMS_VENDOR_ID = 0x0525;
constexpr int UMS_PRODUCT_ID = 0xa4a5;
// The search count that findDevice is given for a transfer; boardOffers probes with 1 instead.
constexpr int SEARCH_RETRIES = 15;
// Attempts per boot-stage transfer in _transferWithRetries; a stream of the image gets
// IMAGE_ATTEMPTS. ROM_ATTEMPTS counts resends of tiboot3.bin, and each resend can itself take up
// to BOOT_STAGE_ATTEMPTS transfers.
constexpr int BOOT_STAGE_ATTEMPTS = 3;
constexpr int IMAGE_ATTEMPTS = 2;
constexpr int ROM_ATTEMPTS = 3;
// _pause sleeps at most this long before it looks at the cancel flag again.
constexpr int PAUSE_SLICE_MS = 50;

} // namespace

// _device is built on the job's cancel flag, and _bootHashes start from the destination's fallback
// hashes, which the boot list may later replace.
DfuThread::DfuThread(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request),
      _context(context()), _bootHashes{request.destination.bootFileHashes().tiboot3,
                                       request.destination.bootFileHashes().tispl,
                                       request.destination.bootFileHashes().uboot},
      _device(_cancelled)
{
    _verify = request.options.verify;
}

DfuThread::~DfuThread()
{
    // The run is stopped before its temporary files are removed.
    stopAndWait();
    removeTempFiles();
}

DfuThread::Timings &DfuThread::timings()
{
    // One instance shared by every job, so a value a test shortens holds for all later runs.
    static Timings t;
    return t;
}

void DfuThread::cancel()
{
    // Besides the job's flag, the transfer in progress is reached through _device, which
    // _transferWithRetries points at each attempt's DfuWrapper.
    Job::cancel();
    _device.cancel();
}

quint64 DfuThread::writtenBytes() const
{
    // In mass-storage mode the sink turns the byte count into bytes actually on the medium;
    // otherwise the raw count is reported.
    const DriveSink *disk = _umsSinkView;
    return disk ? disk->bytesOnMedium(_progress.written) : _progress.written.load();
}

JobResult DfuThread::execute()
{
    _runFlow();
    // A cancel in the middle of a transfer or a wait ends the job like one between stages.
    if (_cancelled && !_failure)
        _failCancelled();
    // Temporary files are removed on every ending: success, failure and cancel.
    removeTempFiles();
    if (_failure)
        return _failure;
    return JobResult::success();
}

void DfuThread::_runFlow()
{
    _context.status(tr("Initializing DFU..."));
    const QUrl &url = _request.source.url;
    if (url.isEmpty() || url.isRelative()) {
        _fail(tr("DFU mode requires an image URL"), JobError::Kind::Source);
        return;
    }
    // A known extracted size is what lets the image be streamed or written without a local copy;
    // with no size it is saved to a file first.
    if (_request.source.extractedLength > 0)
        _runStreamMode();
    else
        _runTempFileMode();
}

void DfuThread::_runStreamMode()
{
    // The boot stages come before the mode is picked, because the choice depends on what the board
    // offers once it is in U-Boot.
    if (!prepareDeviceForImage())
        return;
    QString disk;
    // Stream means neither mass storage was found nor did anything fail, so the image goes to
    // "rawemmc" over DFU.
    const Delivery delivery = switchToMassStorage(disk);
    if (delivery == Delivery::MassStorage) {
        _runMassStorageWrite(disk);
        return;
    }
    if (delivery == Delivery::Failed)
        return;

    _reportProgress(80, tr("Sending image to device (this may take several minutes)..."));
    if (_isLocalSource())
        _context.status(tr("Reading image from cache/local file (no download needed)..."));
    if (!_streamImage())
        return;
    // false is passed because this path did not use mass storage, so only the DFU IDs count as
    // present.
    if (waitForBoardToLeaveUsb(false))
        _finishSuccessfully();
}

// What was streamed cannot be sent again, but the image can be: the source is opened anew (a
// local file read again, a download fetched again) and U-Boot, still offering "rawemmc", takes a
// new stream from the eMMC's start. One more attempt, for a board that failed a block or the end
// of the stream; nothing is retried after a cancel, a hash or source failure, or when the board
// is gone.
bool DfuThread::_streamImage()
{
    for (int attempt = 1;; attempt++) {
        QString boardError;
        const JobError e = _streamImageOnce(boardError);
        // A stream that finished while a cancel arrived is still reported as cancelled.
        if (!e)
            return !_cancelled || _failCancelled();
        if (_cancelled)
            return _failCancelled();
        // An empty boardError means the source, the hash or the pipeline failed, not the board, so
        // another stream would not help.
        if (boardError.isEmpty())
            return _fail(e);
        // A retry needs a spare attempt, a pause that was not cancelled, and U-Boot still offering
        // "rawemmc"; with IMAGE_ATTEMPTS 2, only attempt 1 can lead to a retry.
        const bool retry = attempt < IMAGE_ATTEMPTS && _pause(timings().retryMs) &&
                           boardOffers(QStringLiteral("rawemmc"));
        if (_cancelled)
            return _failCancelled();
        if (!retry)
            return _fail(
                JobError(e.kind(), e.message() + tr("<br><br>The board's eMMC holds part of the "
                                                    "image only. Power off the board, set the boot "
                                                    "switches to DFU mode again, restore power and "
                                                    "write the image again.")));
        qDebug() << "DFU attempt" << attempt << "failed for alt rawemmc :" << boardError
                 << "- streaming the image again from its start";
        _reportProgress(80, tr("DFU transfer failed (%1), retrying...").arg(boardError));
        // Both counters restart so progress and writtenBytes count the new stream from zero.
        _progress.written = 0;
        _progress.downloaded = 0;
    }
}

// One stream of the whole image; a failure on the board's side leaves its reason in boardError.
JobError DfuThread::_streamImageOnce(QString &boardError)
{
    // The sink sends to the board that the boot stages found, so the image cannot reach another
    // board on the bus.
    DfuStreamSink::Setup setup;
    setup.board = _boardLocation;
    setup.imageSize = qint64(_request.source.extractedLength);
    // The controller found room for the head before it started a job that customises.
    setup.holdHead = BootPartitionCustomizer(_request.customization,
                                             BootPartitionCustomizer::UEnv::Keep, _context.status)
                         .needed();
    setup.customization = _request.customization;
    setup.workDirectory = _tempDir();
    // Sink progress goes to onStreamProgress, which maps it onto 80–95%.
    setup.progress = [this](qint64 sent, qint64 total) { onStreamProgress(sent, total); };
    DfuStreamSink sink(_device, setup, _context);
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, _context);
    ImagePipeline pipeline(*source, sink, _context);
    pipeline.setExpectedHash(_request.source.expectedHash);
    pipeline.setHashScope(ImagePipeline::HashScope::ImageBytes);
    const JobError e = pipeline.run();
    // Read after run(), so the caller can tell a board-side failure, which may be retried, from
    // any other.
    boardError = sink.boardError();
    return e;
}

void DfuThread::_runTempFileMode()
{
    // The image is downloaded and customised before any boot stage is sent, so the board is woken
    // only once the file is complete.
    if (_isLocalSource())
        _reportProgress(5, tr("Reading image from cache/local file (no download needed)..."));
    else
        _reportProgress(5, tr("Downloading image..."));
    if (!_writeTempImage() || !_customizeTempImage())
        return;
    if (_cancelled) {
        _failCancelled();
        return;
    }
    if (!prepareDeviceForImage())
        return;
    _reportProgress(80, tr("Sending image to device (this may take several minutes)..."));
    // The image file is checked again because time has passed since it was written.
    if (!QFile::exists(_tempImagePath)) {
        _fail(tr("Image not found: %1").arg(_tempImagePath));
        return;
    }
    if (!runDfu(QStringLiteral("rawemmc"), _tempImagePath, false))
        return;
    if (waitForBoardToLeaveUsb(false))
        _finishSuccessfully();
}

bool DfuThread::_writeTempImage()
{
    // QTemporaryFile only supplies a unique name that matches the leftover pattern. It is closed
    // at once and kept, so FileSink can open the path and the file lasts until removeTempFiles.
    QTemporaryFile temp(_tempDir() + QStringLiteral("/dfu_image_XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        return _fail(tr("Failed to create temporary file for DFU image"), JobError::Kind::Write);
    _tempImagePath = temp.fileName();
    temp.close();
    FileSink sink(_tempImagePath, _context);
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, _context);
    ImagePipeline pipeline(*source, sink, _context);
    pipeline.setExpectedHash(_request.source.expectedHash);
    pipeline.setHashScope(ImagePipeline::HashScope::ImageBytes);
    const JobError error = pipeline.run();
    // The sink here is a local file, so a Device error means the temporary file could not be
    // opened and is reported as a write failure.
    if (error.kind() == JobError::Kind::Device)
        return _fail(tr("Failed to open temporary file for DFU image"), JobError::Kind::Write);
    if (error)
        return _fail(error);
    if (_cancelled)
        return _failCancelled();
    return true;
}

// The temporary image is customised once, as a whole, before it is sent.
bool DfuThread::_customizeTempImage()
{
    // UEnv::Keep, the same as in the stream path, so both modes make the same customisation.
    BootPartitionCustomizer customizer(_request.customization, BootPartitionCustomizer::UEnv::Keep,
                                       _context.status);
    if (!customizer.needed())
        return true;
    _reportProgress(35, tr("Customizing image..."));
    QFile image(_tempImagePath);
    // Opened unbuffered for read and write, so the customizer's in-place writes go straight to the
    // file.
    if (!image.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return _fail(tr("Failed to reopen image for customization: %1").arg(image.errorString()),
                     JobError::Kind::Customization);
    if (JobError e = customizer.apply(image))
        return _fail(e);
    return true;
}

bool DfuThread::prepareDeviceForImage()
{
    _reportProgress(38, tr("Fetching bootloader files..."));
    // Boot files are fetched before the board is touched, so a missing file fails the job while
    // the board is still waiting in its boot ROM.
    if (!fetchBootloaderFiles())
        return false;
    if (_cancelled)
        return _failCancelled();
    // A missing driver is reported now, before any transfer, instead of after three failed
    // searches.
    const QString hint = DfuDriver::missingDriverHint(VENDOR_ID, PRODUCT_ID);
    if (!hint.isEmpty())
        return _fail(hint);
    _reportProgress(45, tr("Sending bootloader files..."));
    if (!sendBootloaderFiles())
        return false;
    if (_cancelled)
        return _failCancelled();
    _reportProgress(77, tr("Waiting for device to enter DFU mode..."));
    // U-Boot needs time to start its DFU gadget; a cancelled pause ends the job as cancelled.
    if (!_pause(timings().enterDfuMs))
        return _failCancelled();
    return true;
}

bool DfuThread::sendBootloaderFiles()
{
    // Each stage pairs a DFU alt name with an index into _bootFiles and the percentage shown once
    // it is sent; "Sending" is shown 10 below that, for example 45 then 55 for the first stage.
    static const BootStage stages[] = {
        {"bootloader", 0, 55}, {"tispl.bin", 1, 65}, {"u-boot.img", 2, 75}};
    for (const BootStage &stage : stages) {
        const QString alt = QString::fromLatin1(stage.alt);
        // Index 0, tiboot3.bin, goes to the boot ROM, which may refuse it or ask for it again, so
        // it has its own loop.
        if (stage.file == 0) {
            if (!_sendToBootRom(stage))
                return false;
            continue;
        }
        _reportProgress(stage.percent - 10, tr("Sending %1...").arg(alt));
        if (!runDfu(alt, _bootFiles[stage.file], true))
            return false;
        _reportProgress(stage.percent, tr("%1 sent").arg(alt));
        // After u-boot.img there is no reconnect pause here: prepareDeviceForImage waits
        // enterDfuMs next.
        if (stage.file == 2)
            return true;
        _reportProgress(stage.percent, tr("Waiting for device to reconnect..."));
        if (!_pause(timings().reconnectMs))
            return _failCancelled();
    }
    return true;
}

// The boot ROM checks tiboot3.bin against the SoC's security type (GP, HS-FS, HS-SE). One made
// for another type is refused with an error status, or taken and dropped, the ROM then asking
// for it again: either way, after the attempts the user must be told which file to change.
bool DfuThread::_sendToBootRom(const BootStage &stage)
{
    const QString alt = QString::fromLatin1(stage.alt);
    for (int attempt = 1;; attempt++) {
        _reportProgress(stage.percent - 10, tr("Sending %1...").arg(alt));
        DfuAttempt last;
        // An attempt counts as failed only after _transferWithRetries has used all of its own
        // attempts.
        if (!_transferWithRetries(alt, _bootFiles[stage.file], true, last)) {
            if (_cancelled)
                return _failCancelled();
            // A Rejected end means the ROM refused the file, so the user is told it is the wrong
            // tiboot3.bin rather than given a plain transfer failure.
            if (last.result.end == DfuTransferResult::End::Rejected)
                return _failBootRomRefuses(BOOT_STAGE_ATTEMPTS, last.error);
            return _failTransfer(alt, last.error);
        }
        _reportProgress(stage.percent, tr("%1 sent").arg(alt));
        _reportProgress(stage.percent, tr("Waiting for device to reconnect..."));
        if (!_pause(timings().reconnectMs))
            return _failCancelled();
        // When the ROM is no longer waiting, the file was taken and the next stage can follow.
        if (!romStillWaiting())
            return !_cancelled || _failCancelled();
        // After 3 resends the ROM has kept dropping the file, which gets the same advice as a
        // refusal.
        if (attempt >= ROM_ATTEMPTS)
            return _failBootRomRefuses(attempt, QString());
        qDebug() << "Boot ROM is still waiting for tiboot3.bin after attempt" << attempt
                 << "- sending it again";
    }
}

bool DfuThread::_failBootRomRefuses(int attempts, const QString &lastError)
{
    // _bootSources[0] tells the user which tiboot3.bin to replace: a path, the image or a URL.
    qDebug() << "The boot ROM did not start tiboot3.bin from" << _bootSources[0] << "after"
             << attempts << "attempts" << (lastError.isEmpty() ? QString() : lastError);
    return _fail(tr("The board's boot ROM did not accept tiboot3.bin (%1 attempts): the file does "
                    "not match the board's security type (GP, HS-FS or HS-SE).<br>The file came "
                    "from %2.<br><br>Use the tiboot3.bin made for this board's security type, "
                    "then power off the board, set the boot switches to DFU mode again, restore "
                    "power and retry.")
                     .arg(attempts)
                     .arg(_bootSources[0]));
}

bool DfuThread::romStillWaiting()
{
    // Waiting means tispl.bin is not yet offered but "bootloader" still is, so the ROM is asking
    // for tiboot3.bin again.
    const auto waiting = [this]() {
        return !boardOffers(QStringLiteral("tispl.bin")) &&
               boardOffers(QStringLiteral("bootloader"));
    };
    // Two looks romRecheckMs apart must both agree before a resend, so a board that is still
    // reconnecting is not sent the file twice.
    return !_cancelled && waiting() && _pause(timings().romRecheckMs) && waiting();
}

bool DfuThread::boardOffers(const QString &alt)
{
    // A separate probe is used for one search, limited to the board's location once known; it is
    // cleaned up whether it found the board or not.
    DfuWrapper probe;
    probe.setBoardFilter(_boardLocation);
    const bool found = probe.initialize() && probe.findDevice(VENDOR_ID, PRODUCT_ID, alt, 1);
    probe.cleanup();
    return found;
}

bool DfuThread::runDfu(const QString &alt, const QString &path, bool bootStage)
{
    DfuAttempt last;
    if (_transferWithRetries(alt, path, bootStage, last))
        return true;
    // Turns the outcome into the job's failure; a cancel is not reported as a transfer error.
    return _cancelled ? _failCancelled() : _failTransfer(alt, last.error);
}

// Sends a file with the attempts its kind allows (3 for a boot stage or a command, 2 for the
// image), each through a fresh search; false, with the last attempt's outcome, when none
// succeeded or the job was cancelled. Emits no error of its own.
bool DfuThread::_transferWithRetries(const QString &alt, const QString &path, bool bootStage,
                                     DfuAttempt &last)
{
    const int attempts = bootStage ? BOOT_STAGE_ATTEMPTS : IMAGE_ATTEMPTS;
    const int percent = bootStage ? 45 : 80;
    // Each attempt builds a fresh DfuWrapper and searches again, because the board re-enumerates
    // after a failed or reset transfer.
    for (int i = 1; i <= attempts; i++) {
        if (_cancelled)
            return false;
        DfuWrapper device;
        device.setBoardFilter(_boardLocation);
        // Only the image reports progress; boot stages are small. DirectConnection runs
        // onStreamProgress at once, in the emitting thread.
        if (!bootStage)
            connect(
                &device, &DfuWrapper::streamProgress, &device,
                [this](qint64 sent, qint64 total) { onStreamProgress(sent, total); },
                Qt::DirectConnection);
        // Registered so cancel() reaches this attempt; it is taken back before cleanup so a later
        // cancel never reaches a destroyed wrapper.
        _device.set(&device);
        bool ok =
            device.initialize() && device.findDevice(VENDOR_ID, PRODUCT_ID, alt, SEARCH_RETRIES);
        // The first board found fixes the location, so every later stage, probe and presence check
        // follows the same board.
        if (ok && !_boardLocation.isValid())
            _boardLocation = device.location();
        if (ok)
            ok = bootStage ? device.downloadFile(path, true) : device.downloadFileStreaming(path);
        const bool deviceCancelled = device.isCancelled();
        // Saved before cleanup, since the caller reads the last attempt's error and end after the
        // wrapper is gone.
        last.error = device.lastError();
        last.result = device.lastResult();
        _device.take();
        device.cleanup();

        if (ok)
            return true;
        if (deviceCancelled || _cancelled)
            return false;
        // No pause follows the last attempt; the caller reports the failure at once.
        if (i < attempts) {
            qDebug() << "DFU attempt" << i << "failed for alt" << alt << ":" << last.error
                     << "- retrying";
            _reportProgress(percent, tr("DFU transfer failed (%1), retrying...").arg(last.error));
            if (!_pause(timings().retryMs))
                return false;
        }
    }
    return false;
}

bool DfuThread::_failTransfer(const QString &alt, const QString &error)
{
    // With a driver missing, the hint replaces the power-cycle advice, since power-cycling would
    // not help.
    const QString hint = DfuDriver::missingDriverHint(VENDOR_ID, PRODUCT_ID);
    if (hint.isEmpty())
        return _fail(tr("DFU transfer failed while sending %1: %2<br><br>Power off the board, set "
                        "the boot switches to DFU mode again, restore power and retry.")
                         .arg(alt, error));
    return _fail(tr("DFU transfer failed while sending %1: %2<br><br>%3").arg(alt, error, hint));
}

bool DfuThread::waitForBoardToLeaveUsb(bool massStorage)
{
    const qint64 imageSize = qint64(_request.source.extractedLength);
    if (massStorage) {
        // Marks the write as done for the controller's progress thread and shows 95%, since no
        // more stream progress will come.
        _massStorageFinished.exchange(true);
        onStreamProgress(imageSize, imageSize);
    }
    _reportProgress(95, tr("Device is writing to eMMC (do not power off)..."));
    const Timings &t = timings();
    QElapsedTimer timer;
    timer.start();
    const auto present = [this, massStorage]() {
        const auto at = [this](int vendor, int product) {
            // Until a board was found any matching device counts; after that, only the one at its
            // location.
            return _boardLocation.isValid()
                       ? DfuWrapper::isDevicePresent(vendor, product, _boardLocation)
                       : DfuWrapper::isDevicePresent(vendor, product);
        };
        return at(VENDOR_ID, PRODUCT_ID) || (massStorage && at(UMS_VENDOR_ID, UMS_PRODUCT_ID));
    };
    for (;;) {
        // Only after a DFU stream can U-Boot reset into the boot ROM, which still has the DFU IDs;
        // that counts as done instead of waiting until the time limit.
        if (!massStorage && _bootRomIsBack())
            return true;
        if (!present())
            return _pause(massStorage ? t.umsLeftSettleMs : t.leftUsbSettleMs) || _failCancelled();
        if (_cancelled)
            return _failCancelled();
        const int limit = massStorage ? t.umsLeaveLimitMs : t.writingLimitMs;
        if (timer.elapsed() > limit) {
            if (massStorage)
                return _fail(tr("The image was written, but the board did not leave USB mass "
                                "storage mode after it was ejected, so the boot binaries may not "
                                "have been updated.<br>Power off the board, set the boot "
                                "switches to DFU mode again and retry."));
            // With writingLimitMs 900000 the message says 15 minutes (900000 / 60000).
            return _fail(tr("The device is still writing to eMMC %1 minutes after the transfer "
                            "finished.<br>Do NOT power off the board yet: check the serial "
                            "console and wait until write activity stops.")
                             .arg(limit / 60000));
        }
        _pause(t.pollMs);
    }
}

// A U-Boot built to reset on DETACH does so once the eMMC is written; with the boot switches
// still on USB the boot ROM then comes back on the board's port, offering only "bootloader".
bool DfuThread::_bootRomIsBack()
{
    if (!DfuWrapper::isBootRomAt(VENDOR_ID, PRODUCT_ID, _boardLocation))
        return false;
    qDebug() << "U-Boot reset the board after writing: its boot ROM is back at USB"
             << _boardLocation.toString();
    _reportProgress(95, tr("The board has finished writing and restarted into its boot ROM (its "
                           "boot switches still select USB)."));
    return true;
}

void DfuThread::_finishSuccessfully()
{
    _reportProgress(100,
                    tr("Image written to eMMC successfully! Power off the board and switch the "
                       "boot mode to eMMC."));
    // Not cut short by a cancel, so the final message stays up for the whole pause.
    QThread::msleep(static_cast<unsigned long>(timings().successPauseMs));
}

// The first failure is the one the user reads; it returns false for the caller to pass on.
bool DfuThread::_fail(const QString &message, JobError::Kind kind)
{
    // Board is the default kind for messages with none given.
    return _fail(JobError(kind, message));
}

bool DfuThread::_fail(const JobError &error)
{
    if (!_failure)
        _failure = error.kind() == JobError::Kind::Cancelled ? JobError::cancelled(tr("Cancelled"))
                                                             : error;
    return false;
}

bool DfuThread::_failCancelled()
{
    return _fail(JobError::cancelled());
}

// Sleeps, waking early for a cancel; false when the job was cancelled.
bool DfuThread::_pause(int ms)
{
    // Sleeps in slices of at most PAUSE_SLICE_MS; for 120 ms that is 50, 50, then 20, looking at
    // the cancel flag before each.
    QElapsedTimer timer;
    timer.start();
    while (!_cancelled) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, PAUSE_SLICE_MS)));
    }
    return false;
}

void DfuThread::_reportProgress(int percentage, const QString &text)
{
    reportBoardProgress(percentage, text);
}

void DfuThread::onStreamProgress(qint64 sent, qint64 total)
{
    // A total of zero would divide by zero below, so it is skipped.
    if (total <= 0)
        return;
    const qint64 MiB = 1048576;
    // Maps the stream onto 80–95%: 512 MiB of 2048 MiB gives 80 + 15·512/2048 = 83 with integer
    // division, shown as "512 / 2048 MB (25%)".
    _reportProgress(80 + static_cast<int>(15 * sent / total), tr("Sending image: %1 / %2 MB (%3%)")
                                                                  .arg(sent / MiB)
                                                                  .arg(total / MiB)
                                                                  .arg(sent * 100 / total));
}

bool DfuThread::_isLocalSource() const
{
    return _request.source.isLocalFile();
}

QString DfuThread::_tempDir() const
{
    // An empty workDirectory falls back to the cache location; the directory is created if
    // missing.
    const QString &chosen = _request.options.workDirectory;
    const QString dir =
        chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : chosen;
    QDir().mkpath(dir);
    return dir;
}

void DfuThread::removeTempFiles()
{
    _forgetBootFiles();
    // The path is cleared so a second call, from the destructor after execute, removes nothing
    // more.
    if (!_tempImagePath.isEmpty())
        QFile::remove(_tempImagePath);
    _tempImagePath.clear();
}
