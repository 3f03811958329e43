#include "dfuthread.h"

#include "config.h"
#include "dfudriver.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace
{

constexpr int VENDOR_ID = 0x0451;
constexpr int PRODUCT_ID = 0x6165;
constexpr int UMS_VENDOR_ID = 0x0525;
constexpr int UMS_PRODUCT_ID = 0xa4a5;
constexpr int SEARCH_RETRIES = 15;
constexpr int BOOT_STAGE_ATTEMPTS = 3;
constexpr int IMAGE_ATTEMPTS = 2;
constexpr int ROM_ATTEMPTS = 3;
constexpr int PAUSE_SLICE_MS = 50;

} // namespace

DfuThread::DfuThread(const QByteArray &url, const QByteArray &localfilename,
                     const QByteArray &expectedHash, const QByteArray &tiboot3Hash,
                     const QByteArray &tisplHash, const QByteArray &ubootHash, QObject *parent)
    : DownloadExtractThread(url, localfilename, expectedHash, parent), _bootHashes{tiboot3Hash,
                                                                                   tisplHash,
                                                                                   ubootHash},
      _repositoryServer(QStringLiteral(Q5_REPOSITORY_SERVER))
{
    _ejectAfterWrite = false;
    _noSuccessSignal = true;
    connect(
        this, &DownloadThread::error, this, [this]() { _errorEmitted.exchange(true); },
        Qt::DirectConnection);
}

DfuThread::~DfuThread()
{
    cancelDownload();
    wait();
    _handOverAcquire();
    removeTempFiles();
}

DfuThread::Timings &DfuThread::timings()
{
    static Timings t;
    return t;
}

void DfuThread::setTempDirectory(const QString &dir)
{
    _tempDirectory = dir;
}

void DfuThread::setStreamImageSize(qint64 size, bool holdHeadForCustomization)
{
    _streamSize = size;
    _streamMode = size > 0;
    _holdHeadForCustomization = size > 0 && holdHeadForCustomization;
}

void DfuThread::setRepositoryServer(const QString &baseUrl)
{
    _repositoryServer = baseUrl;
}

void DfuThread::cancelDownload()
{
    DownloadExtractThread::cancelDownload();
    QMutexLocker lock(&_deviceMutex);
    if (_activeDevice)
        _activeDevice->cancel();
}

bool DfuThread::isImage()
{
    return true;
}

void DfuThread::run()
{
    _runFlow();
    // A cancel in the middle of a transfer or a wait ends the job like one between stages.
    if (_cancelled() && !_errorEmitted)
        emit error(tr("Cancelled"));
    removeTempFiles();
    _handOverRelease();
}

void DfuThread::_runFlow()
{
    emit preparationStatusUpdate(tr("Initializing DFU..."));
    if (_url.isEmpty() || _url == "dfu") {
        emit error(tr("DFU mode requires an image URL"));
        return;
    }
    if (_streamMode)
        _runStreamMode();
    else
        _runTempFileMode();
}

void DfuThread::_runStreamMode()
{
    if (!prepareDeviceForImage())
        return;
    const int mode = switchToMassStorage();
    if (mode == 1) {
        _runMassStorageWrite();
        return;
    }
    if (mode == 2)
        return;

    _progress(80, tr("Sending image to device (this may take several minutes)..."));
    if (_isLocalSource())
        emit preparationStatusUpdate(
            tr("Reading image from cache/local file (no download needed)..."));
    _waitForImage();

    if (_streamFailed || _errorEmitted) {
        closeStream();
        return;
    }
    if (_cancelled()) {
        closeStream();
        emit error(tr("Cancelled"));
        return;
    }
    if (!_transferSucceeded) {
        closeStream();
        return;
    }
    bool finished = false;
    QString reason = QStringLiteral("transfer was not open");
    if (_activeDevice) {
        finished = _activeDevice->finishStream();
        reason = _activeDevice->lastError();
    }
    closeStream();
    if (!finished) {
        emit error(tr("DFU transfer failed at the end of the image: %1").arg(reason));
        return;
    }
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return;
    }
    if (waitForBoardToLeaveUsb(false))
        _finishSuccessfully();
}

void DfuThread::_runTempFileMode()
{
    if (_isLocalSource())
        _progress(5, tr("Reading image from cache/local file (no download needed)..."));
    else
        _progress(5, tr("Downloading image..."));
    _waitForImage();
    if (_errorEmitted || (!_transferSucceeded && !_cancelled()))
        return;
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return;
    }
    if (!_applyCustomizationOnce())
        return;
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return;
    }
    if (!prepareDeviceForImage())
        return;
    _progress(80, tr("Sending image to device (this may take several minutes)..."));
    if (!QFile::exists(_tempImagePath)) {
        emit error(tr("Image not found: %1").arg(_tempImagePath));
        return;
    }
    if (!runDfu(QStringLiteral("rawemmc"), _tempImagePath, false))
        return;
    if (waitForBoardToLeaveUsb(false))
        _finishSuccessfully();
}

// The job frame downloads and decompresses into _writeFile; the extraction ends the transfer.
void DfuThread::_waitForImage()
{
    DownloadThread::run();
    waitForExtractThread();
}

bool DfuThread::prepareDeviceForImage()
{
    _progress(38, tr("Fetching bootloader files..."));
    if (!fetchBootloaderFiles())
        return false;
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return false;
    }
    const QString hint = DfuDriver::missingDriverHint(VENDOR_ID, PRODUCT_ID);
    if (!hint.isEmpty()) {
        emit error(hint);
        return false;
    }
    _progress(45, tr("Sending bootloader files..."));
    if (!sendBootloaderFiles())
        return false;
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return false;
    }
    _progress(77, tr("Waiting for device to enter DFU mode..."));
    if (!_pause(timings().enterDfuMs)) {
        emit error(tr("Cancelled"));
        return false;
    }
    return true;
}

bool DfuThread::sendBootloaderFiles()
{
    static const BootStage stages[] = {
        {"bootloader", 0, 55}, {"tispl.bin", 1, 65}, {"u-boot.img", 2, 75}};
    for (const BootStage &stage : stages) {
        const QString alt = QString::fromLatin1(stage.alt);
        for (int attempt = 1;; attempt++) {
            _progress(stage.percent - 10, tr("Sending %1...").arg(alt));
            if (!runDfu(alt, _bootFiles[stage.file], true))
                return false;
            _progress(stage.percent, tr("%1 sent").arg(alt));
            if (stage.file == 2)
                return true;
            _progress(stage.percent, tr("Waiting for device to reconnect..."));
            if (!_pause(timings().reconnectMs)) {
                emit error(tr("Cancelled"));
                return false;
            }
            if (stage.file != 0 || attempt >= ROM_ATTEMPTS || !romStillWaiting())
                break;
            qDebug() << "Boot ROM is still waiting for tiboot3.bin after attempt" << attempt
                     << "- sending it again";
        }
    }
    return true;
}

bool DfuThread::romStillWaiting()
{
    const auto waiting = [this]() {
        return !boardOffers(QStringLiteral("tispl.bin")) &&
               boardOffers(QStringLiteral("bootloader"));
    };
    return !_cancelled() && waiting() && _pause(timings().romRecheckMs) && waiting();
}

bool DfuThread::boardOffers(const QString &alt)
{
    DfuWrapper probe;
    probe.setBoardFilter(_boardLocation);
    const bool found = probe.initialize() && probe.findDevice(VENDOR_ID, PRODUCT_ID, alt, 1);
    probe.cleanup();
    return found;
}

bool DfuThread::runDfu(const QString &alt, const QString &path, bool bootStage)
{
    const int attempts = bootStage ? BOOT_STAGE_ATTEMPTS : IMAGE_ATTEMPTS;
    const int percent = bootStage ? 45 : 80;
    for (int i = 1; i <= attempts; i++) {
        if (_cancelled())
            return false;
        auto *device = new DfuWrapper;
        device->setBoardFilter(_boardLocation);
        if (!bootStage)
            connect(device, &DfuWrapper::streamProgress, this, &DfuThread::onStreamProgress);
        _setActiveDevice(device);
        bool ok =
            device->initialize() && device->findDevice(VENDOR_ID, PRODUCT_ID, alt, SEARCH_RETRIES);
        if (ok && !_boardLocation.isValid())
            _boardLocation = device->location();
        if (ok)
            ok = bootStage ? device->downloadFile(path, true) : device->downloadFileStreaming(path);
        const bool deviceCancelled = device->isCancelled();
        const QString lastError = device->lastError();
        _takeActiveDevice();
        device->cleanup();
        delete device;

        if (ok)
            return true;
        if (deviceCancelled || _cancelled())
            return false;
        if (i < attempts) {
            qDebug() << "DFU attempt" << i << "failed for alt" << alt << ":" << lastError
                     << "- retrying";
            _progress(percent, tr("DFU transfer failed (%1), retrying...").arg(lastError));
            if (!_pause(timings().retryMs))
                return false;
            continue;
        }
        const QString hint = DfuDriver::missingDriverHint(VENDOR_ID, PRODUCT_ID);
        if (hint.isEmpty())
            emit error(tr("DFU transfer failed while sending %1: %2<br><br>Power off the board, "
                          "set the boot switches to DFU mode again, restore power and retry.")
                           .arg(alt, lastError));
        else
            emit error(
                tr("DFU transfer failed while sending %1: %2<br><br>%3").arg(alt, lastError, hint));
    }
    return false;
}

bool DfuThread::waitForBoardToLeaveUsb(bool massStorage)
{
    if (massStorage) {
        _massStorageFinished.exchange(true);
        onStreamProgress(_streamSize, _streamSize);
    }
    _progress(95, tr("Device is writing to eMMC (do not power off)..."));
    const Timings &t = timings();
    QElapsedTimer timer;
    timer.start();
    const auto present = [this, massStorage]() {
        const auto at = [this](int vendor, int product) {
            return _boardLocation.isValid()
                       ? DfuWrapper::isDevicePresent(vendor, product, _boardLocation)
                       : DfuWrapper::isDevicePresent(vendor, product);
        };
        return at(VENDOR_ID, PRODUCT_ID) || (massStorage && at(UMS_VENDOR_ID, UMS_PRODUCT_ID));
    };
    for (;;) {
        if (!present()) {
            if (!_pause(massStorage ? t.umsLeftSettleMs : t.leftUsbSettleMs)) {
                emit error(tr("Cancelled"));
                return false;
            }
            return true;
        }
        if (_cancelled()) {
            emit error(tr("Cancelled"));
            return false;
        }
        const int limit = massStorage ? t.umsLeaveLimitMs : t.writingLimitMs;
        if (timer.elapsed() > limit) {
            if (massStorage)
                emit error(tr("The image was written, but the board did not leave USB mass "
                              "storage mode after it was ejected, so the boot binaries may not "
                              "have been updated.<br>Power off the board, set the boot switches "
                              "to DFU mode again and retry."));
            else
                emit error(tr("The device is still writing to eMMC %1 minutes after the transfer "
                              "finished.<br>Do NOT power off the board yet: check the serial "
                              "console and wait until write activity stops.")
                               .arg(limit / 60000));
            return false;
        }
        _pause(t.pollMs);
    }
}

void DfuThread::_finishSuccessfully()
{
    _progress(100, tr("Image written to eMMC successfully! Power off the board and switch the "
                      "boot mode to eMMC."));
    QThread::msleep(static_cast<unsigned long>(timings().successPauseMs));
    emit success();
}

// Sleeps, waking early for a cancel; false when the job was cancelled.
bool DfuThread::_pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!_cancelled()) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, PAUSE_SLICE_MS)));
    }
    return false;
}

bool DfuThread::_cancelled() const
{
    return _cancelRequested;
}

void DfuThread::_progress(int percentage, const QString &text)
{
    emit dfuProgress(percentage, text);
}

void DfuThread::onStreamProgress(qint64 sent, qint64 total)
{
    if (total <= 0)
        return;
    const qint64 MiB = 1048576;
    emit dfuProgress(80 + static_cast<int>(15 * sent / total), tr("Sending image: %1 / %2 MB (%3%)")
                                                                   .arg(sent / MiB)
                                                                   .arg(total / MiB)
                                                                   .arg(sent * 100 / total));
}

void DfuThread::_setActiveDevice(DfuWrapper *device)
{
    QMutexLocker lock(&_deviceMutex);
    _activeDevice = device;
    if (_cancelled())
        device->cancel();
}

DfuWrapper *DfuThread::_takeActiveDevice()
{
    QMutexLocker lock(&_deviceMutex);
    DfuWrapper *device = _activeDevice;
    _activeDevice = nullptr;
    return device;
}

bool DfuThread::_isLocalSource() const
{
    return QUrl(QString::fromLatin1(_url)).isLocalFile();
}

QString DfuThread::_tempDir() const
{
    const QString dir = _tempDirectory.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            : _tempDirectory;
    QDir().mkpath(dir);
    return dir;
}

void DfuThread::_onDownloadError(const QString &msg)
{
    _errorEmitted.exchange(true);
    DownloadExtractThread::_onDownloadError(msg);
}

void DfuThread::_beforeCloseDevice() {}

void DfuThread::removeTempFiles()
{
    if (!_massStorageMode && _targetFile.isOpen())
        _targetFile.close();
    _forgetBootFiles();
    if (!_tempImagePath.isEmpty())
        QFile::remove(_tempImagePath);
    _tempImagePath.clear();
    if (!_headFilePath.isEmpty())
        QFile::remove(_headFilePath);
    _headFilePath.clear();
}
