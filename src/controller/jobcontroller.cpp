#include "jobcontroller.h"

#include "boardenvironment.h"
#include "dfuthread.h"
#include "dfuworkdirectory.h"
#include "downloadstatstelemetry.h"
#include "job.h"
#include "jobfactory.h"
#include "language.h"
#include "localimagesize.h"
#include "networkbootjob.h"
#include "remoteimagesize.h"
#include "repository.h"
#include "settingsfile.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>

namespace
{
const QString PLAY_SOUND_KEY = QStringLiteral("beep");
const QString EJECT_KEY = QStringLiteral("eject");

QString cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
} // namespace

JobController::JobController(QObject *parent)
    : QObject(parent), _embeddedMode(BoardEnvironment::runsOnBoardDisplay())
{
    settings_recreate_unwritable();
    settings_keep_private(_settings);
    _cache = std::make_unique<DownloadCache>(_embeddedMode);
    _options.verify = true;
    _options.eject = _settings.value(EJECT_KEY, true).toBool();
    connect(&_follower, &JobFollower::changed, this, &JobController::_showProgress);
    connect(&_follower, &JobFollower::statusReported, this, &JobController::statusReported);
    connect(&_usbBoardAccess, &UsbBoardAccess::finished, this, [this](bool granted) {
        if (granted) {
            _startUsbBoardJob();
            return;
        }
        _fail(JobError(JobError::Kind::Authorisation,
                       tr("Authentication failed or was cancelled.<br>DFU operation requires "
                          "elevated privileges to access the USB device.")));
    });
    _takeInstanceLock();
}

JobController::~JobController()
{
    _usbBoardAccess.abandon();
    delete _job; // waits for its thread
}

// Temporary files of earlier runs are removed only while no other instance may be using them.
void JobController::_takeInstanceLock()
{
    QDir().mkpath(cacheDirectory());
    _instanceLock = std::make_unique<QLockFile>(
        QDir(cacheDirectory()).filePath(QStringLiteral("q5-orl-imager.lock")));
    _instanceLock->setStaleLockTime(0);
    if (!_instanceLock->tryLock(0)) {
        qDebug() << "Another instance is running; leaving temporary files alone";
        return;
    }
    DfuThread::removeLeftoverTempFiles();
    NetworkBootJob::removeLeftoverBootDirectories();
    _cache->removeLeftovers();
}

/* ---- the choices ---- */

void JobController::chooseImage(const QUrl &url, quint64 downloadLength, quint64 extractedLength,
                                const QByteArray &expectedHash, bool multipleFilesInZip,
                                const QString &category, const QString &osName,
                                const QByteArray &initFormat)
{
    _image = Image{url,      downloadLength, extractedLength, expectedHash, multipleFilesInZip,
                   category, osName,         QString()};
    _erase = false;
    _customization.initFormat = Customization::initFormatFromName(initFormat);
    if (!_image.downloadLength && url.isLocalFile())
        _image.downloadLength = quint64(qMax<qint64>(0, QFileInfo(url.toLocalFile()).size()));
    // Images from the repository always carry the maker's own first-boot file.
    if (!url.isEmpty() &&
        (!url.isLocalFile() || _customization.initFormat == Customization::InitFormat::None))
        _customization.initFormat = Customization::InitFormat::OrlInit;
    emit choiceChanged();
}

void JobController::chooseStandardInput(const QByteArray &expectedHash)
{
    _image = Image();
    _image.expectedHash = expectedHash;
    _image.standardInput = true;
    _erase = false;
    _customization.initFormat = Customization::InitFormat::OrlInit;
    emit choiceChanged();
}

void JobController::chooseErase()
{
    _image = Image();
    _erase = true;
    emit choiceChanged();
}

void JobController::clearImage()
{
    _image = Image();
    _erase = false;
    emit choiceChanged();
}

void JobController::setBootloaderHashes(const QByteArray &tiboot3Hash, const QByteArray &tisplHash,
                                        const QByteArray &ubootHash)
{
    _bootFileHashes = {tiboot3Hash, tisplHash, ubootHash};
}

void JobController::chooseDrive(const QString &device, quint64 capacity)
{
    _destinationKind = device.isEmpty() ? DestinationKind::NoDestination : DestinationKind::Drive;
    _drivePath = device;
    _capacity = capacity;
    emit choiceChanged();
}

void JobController::chooseUsbBoard()
{
    _destinationKind = DestinationKind::UsbBoard;
    _drivePath.clear();
    _capacity = 0;
    emit choiceChanged();
}

void JobController::chooseNetworkBoard(quint64 capacity)
{
    _destinationKind = DestinationKind::NetworkBoard;
    _drivePath.clear();
    _capacity = capacity;
    emit choiceChanged();
}

void JobController::clearDestination()
{
    chooseDrive(QString());
}

void JobController::setSerialPort(const QString &port)
{
    _serialPort = port;
}

void JobController::setEthPort(const QString &port)
{
    _ethPort = port;
}

void JobController::setImageCustomization(const QByteArray &config, const QByteArray &cmdline,
                                          const QByteArray &firstrun, const QByteArray &cloudinit,
                                          const QByteArray &cloudinitNetwork,
                                          const QByteArray &orlinit)
{
    _customization.config = config;
    _customization.cmdline = cmdline;
    _customization.firstrun = firstrun;
    _customization.cloudinit = cloudinit;
    _customization.cloudinitNetwork = cloudinitNetwork;
    _customization.orlinit = orlinit;

    // Only the key names reach the log: the values may hold passwords.
    QStringList keys;
    for (const QByteArray &line : orlinit.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            keys.append(QString::fromUtf8(line.left(eq).trimmed()));
    }
    qDebug() << "Customization: config.txt" << config.size() << "bytes, cmdline.txt"
             << cmdline.size() << "bytes, firstrun.sh" << firstrun.size() << "bytes, cloud-init"
             << cloudinit.size() << "+" << cloudinitNetwork.size()
             << "bytes, orlinit keys:" << keys.join(',');
}

bool JobController::isCached(const QUrl &, const QByteArray &sha256) const
{
    return _cache->holds(sha256);
}

void JobController::setJobOptions(const JobOptions &options)
{
    _options = options;
    emit optionsChanged();
}

void JobController::setCustomization(const Customization &customization)
{
    _customization = customization;
}

void JobController::setCustomCacheFile(const QString &cacheFile, const QByteArray &sha256)
{
    _cache->useCustomFile(cacheFile, sha256);
}

bool JobController::customizationWritesToImage() const
{
    return _customization.writesToImage();
}

// A board on USB takes a job without an image: the job itself says that it needs one.
bool JobController::readyToWrite() const
{
    switch (_destinationKind) {
    case DestinationKind::Drive:
        return _erase || _image.isChosen();
    case DestinationKind::UsbBoard:
        return !_erase;
    case DestinationKind::NetworkBoard:
        return !_image.url.isEmpty();
    case DestinationKind::NoDestination:
        break;
    }
    return false;
}

QString JobController::imageFileName() const
{
    return _image.url.isEmpty() ? QString() : _image.url.fileName(QUrl::FullyDecoded);
}

/* ---- the job's state ---- */

bool JobController::isBusy() const
{
    return _state == State::Preparing || _state == State::Writing || _state == State::Verifying ||
           _state == State::Finishing;
}

QString JobController::phaseText() const
{
    return isBusy() ? _follower.display().text() : QString();
}

bool JobController::canCancel() const
{
    return isBusy() && _follower.display().canCancel();
}

bool JobController::canSkipVerification() const
{
    return isBusy() && _follower.display().canSkipVerification();
}

JobController::ErrorKind JobController::errorKind() const
{
    switch (_error.kind()) {
    case JobError::Kind::None:
    case JobError::Kind::Cancelled:
        return ErrorKind::NoError;
    case JobError::Kind::Source:
        return ErrorKind::Source;
    case JobError::Kind::HashMismatch:
        return ErrorKind::HashMismatch;
    case JobError::Kind::Write:
        return ErrorKind::Write;
    case JobError::Kind::Verify:
        return ErrorKind::Verify;
    case JobError::Kind::Customization:
        return ErrorKind::Customization;
    case JobError::Kind::Device:
        return ErrorKind::Device;
    case JobError::Kind::Board:
        return ErrorKind::Board;
    case JobError::Kind::Authorisation:
        return ErrorKind::Authorisation;
    }
    return ErrorKind::NoError;
}

bool JobController::playSound() const
{
    return _settings.value(PLAY_SOUND_KEY, true).toBool();
}

void JobController::setPlaySound(bool play)
{
    if (play == playSound() && _settings.contains(PLAY_SOUND_KEY))
        return;
    _settings.setValue(PLAY_SOUND_KEY, play);
    _settings.sync();
    emit optionsChanged();
}

// The window's choice, kept for its later runs; the command line's --disable-eject goes into
// its own run's options only.
void JobController::setEjectMedia(bool eject)
{
    _options.eject = eject;
    _settings.setValue(EJECT_KEY, eject);
    _settings.sync();
    emit optionsChanged();
}

void JobController::retranslate()
{
    emit progressChanged();
}

/* ---- starting a job ---- */

void JobController::start()
{
    if (isBusy() || !readyToWrite())
        return;
    _beginJob();
    switch (_destinationKind) {
    case DestinationKind::UsbBoard:
        _startUsbBoard();
        break;
    case DestinationKind::Drive:
        if (_erase)
            _startErase();
        else
            _startImageWrite();
        break;
    case DestinationKind::NetworkBoard:
        _startImageWrite();
        break;
    case DestinationKind::NoDestination:
        break;
    }
}

// Nothing of the job before carries over: its counts, notices, error and cache use.
void JobController::_beginJob()
{
    _follower.begin(_destination().kind());
    _error = JobError();
    _result = JobResult::success();
    _networkDownload = false;
    _usingCache = false;
    _setState(State::Preparing);
    emit progressChanged();
}

// Erasing is a job of its own: no byte counts to poll.
void JobController::_startErase()
{
    _startJob(_request(QUrl(), 0, false), false);
}

void JobController::_startImageWrite()
{
    quint64 extracted = _image.extractedLength;
    bool multipleFiles = _image.multipleFilesInZip;
    if (!extracted && _image.url.isLocalFile()) {
        const LocalImageSize local = local_image_size(_image.url, _image.downloadLength);
        extracted = local.extractedBytes;
        multipleFiles = multipleFiles || local.fileCount > 1;
    }
    if (_capacity && extracted > _capacity) {
        _fail(JobError(JobError::Kind::Device,
                       tr("Storage capacity is not large enough.<br>Needs to be at least %1.")
                           .arg(QLocale().formattedDataSize(qint64(extracted), 1,
                                                            QLocale::DataSizeSIFormat))));
        return;
    }
    if (extracted && !multipleFiles && extracted % 512 != 0) {
        _fail(JobError(JobError::Kind::Source,
                       tr("Input file is not a valid disk image.<br>File size %1 bytes is not a "
                          "multiple of 512 bytes.")
                           .arg(extracted)));
        return;
    }
    const QUrl source = _image.standardInput ? QUrl() : _checkOutCache();
    _networkDownload = !_image.standardInput && !source.isLocalFile();
    JobRequest request = _request(source, extracted, multipleFiles);
    // Only a drive's download passes through the cache copy.
    if (_networkDownload && _destinationKind == DestinationKind::Drive) {
        _cacheDownload(request);
        _startTelemetry();
    }
    _startJob(request, true);
}

void JobController::_startUsbBoard()
{
    if (UsbBoardAccess::granted()) {
        _startUsbBoardJob();
        return;
    }
    if (_follower.display().onAwaitingAuthorisation())
        emit progressChanged();
    _usbBoardAccess.request();
}

// An image whose size is known is streamed to the board as it downloads; a downloadable one
// whose size nobody gave is sized by its server first, so that the computer need not hold it.
void JobController::_startUsbBoardJob()
{
    quint64 extracted = _image.extractedLength;
    if (!extracted && _image.url.isLocalFile())
        extracted = local_image_size(_image.url, _image.downloadLength).extractedBytes;
    if (extracted || _image.url.isLocalFile() || _cache->holds(_image.expectedHash) ||
        !RemoteImageSize::canTell(_image.url)) {
        _startDfuThread(extracted);
        return;
    }
    _remoteImageSize = new RemoteImageSize(_image.url, _options.userAgent, this);
    connect(_remoteImageSize, &RemoteImageSize::finished, this,
            [this](quint64 downloadLength, quint64 extractedLength) {
                _remoteImageSize->deleteLater();
                _remoteImageSize = nullptr;
                if (extractedLength && !_image.downloadLength)
                    _image.downloadLength = downloadLength;
                _startDfuThread(extractedLength);
            });
    _remoteImageSize->start();
}

void JobController::_startDfuThread(quint64 extractedLength)
{
    const QUrl source = _checkOutCache();
    // The cached download of an .xz image tells its size as the server's copy would.
    if (_usingCache && !extractedLength &&
        _image.url.path().toLower().endsWith(QLatin1String(".xz")))
        extractedLength = local_xz_size(source.toLocalFile());
    _networkDownload = !source.isLocalFile();

    const bool caching = _networkDownload && _cache->isEnabled();
    const DfuWorkDirectory::Choice work = DfuWorkDirectory::choose(
        extractedLength, customizationWritesToImage(), caching ? _image.downloadLength : 0);
    if (work.error) {
        _fail(work.error);
        return;
    }
    if (work.dropCaching)
        _cache->disable();
    JobRequest request = _request(source, extractedLength, false);
    request.options.workDirectory = work.directory;
    if (extractedLength)
        qDebug() << "Streaming" << extractedLength << "bytes to DFU"
                 << (work.customize ? "customizing the boot partition on the way"
                                    : "without a temporary copy");
    if (_networkDownload)
        _cacheDownload(request);
    _startJob(request, true);
}

// The source of the job: the cached download when the cache holds the image, else the image.
QUrl JobController::_checkOutCache()
{
    const QString cached = _cache->checkOut(_image.expectedHash);
    if (cached.isEmpty())
        return _image.url;
    _usingCache = true;
    _follower.reportStatus(tr("Image found in cache, skipping download"));
    return QUrl::fromLocalFile(cached);
}

void JobController::_cacheDownload(JobRequest &request)
{
    _cacheCopy = _cache->prepareCopy(_image.expectedHash, _image.downloadLength);
    request.options.cacheFile = _cacheCopy;
    request.options.cacheReserve = _cacheCopy.isEmpty() ? 0 : _image.downloadLength;
}

JobRequest JobController::_request(const QUrl &source, quint64 extractedLength,
                                   bool multipleFiles) const
{
    JobRequest request;
    request.source = ImageSource(source);
    request.source.downloadLength = _image.downloadLength;
    request.source.extractedLength = extractedLength;
    request.source.expectedHash = _image.expectedHash;
    request.source.multipleFilesInZip = multipleFiles;
    request.source.standardInput = _image.standardInput;
    request.source.blockMapFile = _image.blockMapFile;
    request.source.osName = _image.osName;
    request.source.category = _image.category;
    request.destination = _destination();
    request.options = _options;
    request.options.repositoryServer = Repository::server();
    request.customization = _customization;
    return request;
}

Destination JobController::_destination() const
{
    switch (_destinationKind) {
    case DestinationKind::UsbBoard:
        return Destination::usbBoard(_bootFileHashes);
    case DestinationKind::NetworkBoard: {
        // The board is named by the image's own list entry, not by a cached copy's path.
        const QByteArray board =
            _repository ? _repository->boardOfImage(_image.url.toString(QUrl::FullyEncoded))
                        : QByteArray();
        qDebug() << "board: " << board;
        return Destination::networkBoard(_serialPort, _ethPort, board);
    }
    case DestinationKind::Drive:
    case DestinationKind::NoDestination:
        break;
    }
    return _erase ? Destination::erase(_drivePath) : Destination::drive(_drivePath, _capacity);
}

void JobController::_startTelemetry()
{
    if (_repository && _repository->isCustom())
        return;
    auto *telemetry = new DownloadStatsTelemetry(
        _image.url.toString(QUrl::FullyEncoded).toLatin1(), _image.category.toLatin1(),
        _image.osName.toLatin1(), _embeddedMode, _language ? _language->languageCode() : QString(),
        this);
    connect(telemetry, &QThread::finished, telemetry, &QObject::deleteLater);
    telemetry->start();
}

void JobController::_startJob(const JobRequest &request, bool polled)
{
    _job = JobFactory::create(request, this);
    connect(_job, &Job::ended, this, [this](const JobResult &result) { _result = result; });
    connect(_job, &QThread::finished, this, &JobController::_onJobFinished);
    connect(_job, &Job::cacheFileUpdated, this, &JobController::_onCacheCompleted);
    _follower.follow(_job, request.source.extractedLength, _networkDownload, polled);
    _job->start();
}

/* ---- following the job ---- */

void JobController::_onCacheCompleted(const QByteArray &sha256)
{
    _cache->commitCopy(_cacheCopy, sha256);
    _cacheCopy.clear();
}

void JobController::_showProgress()
{
    _syncState();
    emit progressChanged();
}

/* ---- the end of a job ---- */

// A cancel is answered once the job's threads have ended; the sleep inhibitor goes at once.
void JobController::cancel()
{
    if (!_job && !isBusy()) {
        _end(State::Cancelled);
        return;
    }
    if (!_follower.display().onCancelRequested())
        return;
    emit progressChanged();
    _follower.stop();
    if (_job) {
        _job->cancel();
        return;
    }
    _end(State::Cancelled);
}

void JobController::skipVerification()
{
    if (!canSkipVerification())
        return;
    _follower.display().onVerificationSkipped();
    if (_job)
        _job->setVerifyEnabled(false);
    emit progressChanged();
}

// A job that ended as its cancel arrived counts as cancelled; a failure that came with the
// cancel is shown (a half-booted board must be power-cycled).
void JobController::_onJobFinished()
{
    _follower.stop();
    _job->deleteLater();
    _job = nullptr;
    if (_result.succeeded()) {
        if (_follower.display().cancelRequested()) {
            qDebug() << "Job ended as the cancel arrived; reported as cancelled";
            _end(State::Cancelled);
            return;
        }
        qDebug() << "Write finished successfully";
        _end(State::Done);
        return;
    }
    const JobError error = _result.error();
    if (error.kind() == JobError::Kind::Cancelled) {
        qDebug() << "Job cancelled" << error.message();
        _end(State::Cancelled);
        return;
    }
    // A cached download that is not the image it was kept as, or no image at all, would fail
    // the same way again: the next job downloads it anew.
    if (_usingCache &&
        (error.kind() == JobError::Kind::HashMismatch || error.kind() == JobError::Kind::Source))
        _cache->invalidate(_image.expectedHash);
    _fail(error);
}

void JobController::_fail(const JobError &error)
{
    qDebug() << "Write failed:" << error.message();
    _error = error;
    _end(State::Failed);
}

void JobController::_end(State state)
{
    _releaseJobResources();
    _setState(state);
    emit progressChanged();
    if (state == State::Done || state == State::Failed)
        _beep();
}

void JobController::_releaseJobResources()
{
    _follower.stop();
    _usbBoardAccess.abandon();
    if (_remoteImageSize) {
        _remoteImageSize->disconnect(this);
        _remoteImageSize->deleteLater();
        _remoteImageSize = nullptr;
    }
    _cache->checkIn();
    _cache->discardCopy(_cacheCopy);
    _cacheCopy.clear();
}

void JobController::_syncState()
{
    if (!isBusy())
        return;
    switch (_follower.display().phase()) {
    case JobPhase::Preparing:
        _setState(State::Preparing);
        break;
    case JobPhase::Writing:
        _setState(State::Writing);
        break;
    case JobPhase::Verifying:
        _setState(State::Verifying);
        break;
    case JobPhase::Finishing:
        _setState(State::Finishing);
        break;
    }
}

void JobController::_setState(State state)
{
    if (state == _state)
        return;
    _state = state;
    emit stateChanged();
}

void JobController::_beep()
{
    if (!playSound() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    qDebug() << "Sounding the bell: the job has ended";
    QApplication::beep();
}
