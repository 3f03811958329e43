/*
 * Runs one write job at a time from the user's choices of image, destination and customization.
 * The choose and set methods only record state and emit choiceChanged or optionsChanged; start()
 * hands the assembled JobRequest to a JobPreparation, whose ready signal creates the job through
 * JobFactory and whose failed signal ends the run. A JobFollower watches the job and drives the
 * shown phase and the controller's State. The job's ended result, read when its thread finishes,
 * decides between Done, Cancelled and Failed. An instance lock taken at construction decides
 * whether temporary files left by earlier runs are cleared.
 */
#include "jobcontroller.h"

#include "boardenvironment.h"
#include "dfuthread.h"
#include "downloadstatstelemetry.h"
#include "job.h"
#include "jobfactory.h"
#include "language.h"
#include "networkbootjob.h"
#include "repository.h"
#include "settingsfile.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace
{
// Both keys live at the top level of the settings file.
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
    // The settings file is recreated if unwritable and made private before any value is read from
    // it.
    settings_recreate_unwritable();
    settings_keep_private(_settings);
    // The preparation keeps a reference to the cache, which must outlive it.
    _cache = std::make_unique<DownloadCache>(_embeddedMode);
    _preparation = std::make_unique<JobPreparation>(*_cache);
    _options.verify = true;
    // Verification is on for each new controller; eject comes from the saved choice and defaults
    // to true.
    _options.eject = _settings.value(EJECT_KEY, true).toBool();
    connect(&_follower, &JobFollower::changed, this, &JobController::_showProgress);
    connect(&_follower, &JobFollower::statusReported, this, &JobController::statusReported);
    connect(_preparation.get(), &JobPreparation::ready, this, &JobController::_startJob);
    connect(_preparation.get(), &JobPreparation::failed, this, &JobController::_fail);
    connect(_preparation.get(), &JobPreparation::statusReported, &_follower,
            &JobFollower::reportStatus);
    connect(_preparation.get(), &JobPreparation::awaitingAuthorisation, this, [this] {
        // progressChanged is sent only when the display reports a change.
        if (_follower.display().onAwaitingAuthorisation())
            emit progressChanged();
    });
    // Taken last because its cleanup calls into the cache built above.
    _takeInstanceLock();
}

JobController::~JobController()
{
    // The preparation is released before the job is deleted.
    _preparation->release();
    delete _job; // waits for its thread
}

// Temporary files of earlier runs are removed only while no other instance may be using them.
void JobController::_takeInstanceLock()
{
    QDir().mkpath(cacheDirectory());
    _instanceLock = std::make_unique<QLockFile>(
        QDir(cacheDirectory()).filePath(QStringLiteral("q5-orl-imager.lock")));
    _instanceLock->setStaleLockTime(0);
    // tryLock(0) returns at once; failing to lock is no error, the instance continues but skips
    // the cleanup below.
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
    _image = ImageSource(url);
    _image.downloadLength = downloadLength;
    _image.extractedLength = extractedLength;
    _image.expectedHash = expectedHash;
    _image.multipleFilesInZip = multipleFilesInZip;
    _image.category = category;
    _image.osName = osName;
    _erase = false;
    // Parsed first so that a local file keeps its own format, unless it is None; the rule below
    // sets OrlInit for remote images and for None.
    _customization.initFormat = Customization::initFormatFromName(initFormat);
    // A local file's size is read from disk when the caller gave 0; a negative size, as for a
    // missing file, becomes 0.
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
    _image = ImageSource();
    _image.expectedHash = expectedHash;
    _image.standardInput = true;
    _erase = false;
    // Standard input leaves the URL empty and always uses OrlInit.
    _customization.initFormat = Customization::InitFormat::OrlInit;
    emit choiceChanged();
}

void JobController::chooseErase()
{
    _image = ImageSource();
    _erase = true;
    emit choiceChanged();
}

void JobController::clearImage()
{
    _image = ImageSource();
    _erase = false;
    emit choiceChanged();
}

void JobController::setBootloaderHashes(const QByteArray &tiboot3Hash, const QByteArray &tisplHash,
                                        const QByteArray &ubootHash)
{
    // Kept in the order tiboot3, tispl, U-Boot and passed as such to Destination::usbBoard.
    _bootFileHashes = {tiboot3Hash, tisplHash, ubootHash};
}

void JobController::chooseDrive(const QString &device, quint64 capacity)
{
    // An empty device means no destination, which is how clearDestination works.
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
    // Lines without '=' or starting with it are skipped, e.g. "USER=x" logs "USER".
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
    // Only the hash decides; the URL is not consulted.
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
    // A drive needs an erase, standard input or a URL; a USB board takes anything but an erase; a
    // network board needs a URL.
    switch (_destinationKind) {
    case DestinationKind::Drive:
        return _erase || _image.standardInput || !_image.url.isEmpty();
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
    // A cancel maps to NoError so it is not shown as a failure.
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
    // Writes only when the value changes or is not yet stored, so the first explicit call stores
    // even the default.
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
    // Ignored while a job runs or when the choices are incomplete; preparation then continues
    // asynchronously.
    if (isBusy() || !readyToWrite())
        return;
    _beginJob();
    _preparation->prepare(_request(), _capacity);
}

// Nothing of the job before carries over: its counts, notices and error.
void JobController::_beginJob()
{
    // The follower is reset for the destination's kind before the state becomes Preparing.
    _follower.begin(_destination().kind());
    _error = JobError();
    _result = JobResult::success();
    _setState(State::Preparing);
    emit progressChanged();
}

// The image as chosen: the preparation measures it and reads it from the cache where it can.
JobRequest JobController::_request() const
{
    JobRequest request;
    request.source = _image;
    request.destination = _destination();
    request.options = _options;
    // The repository server is read when the request is built, not when the image was chosen.
    request.options.repositoryServer = Repository::server();
    request.customization = _customization;
    // Further drives are added only for a drive destination; other kinds ignore the list.
    if (request.destination.kind() == Destination::Kind::Drive)
        for (const QString &device : _furtherDrives)
            request.furtherDrives.append(Destination::drive(device));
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
    // Drive and NoDestination end here: an erase choice gives an erase destination, anything else
    // a drive with the stored path, empty when none.
    return _erase ? Destination::erase(_drivePath) : Destination::drive(_drivePath, _capacity);
}

void JobController::_startTelemetry()
{
    // Downloads from a custom repository send no statistics.
    if (_repository && _repository->isCustom())
        return;
    auto *telemetry = new DownloadStatsTelemetry(
        _image.url.toString(QUrl::FullyEncoded).toLatin1(), _image.category.toLatin1(),
        _image.osName.toLatin1(), _embeddedMode, _language ? _language->languageCode() : QString(),
        this);
    // The thread object deletes itself when its thread ends.
    connect(telemetry, &QThread::finished, telemetry, &QObject::deleteLater);
    telemetry->start();
}

void JobController::_startJob(const JobRequest &request, bool polled)
{
    const bool download = _preparation->networkDownload();
    // Statistics are sent only for network downloads written to drives.
    if (download && request.destination.kind() == Destination::Kind::Drive)
        _startTelemetry();
    _job = JobFactory::create(request, this);
    // _onJobFinished reads _result, so ended must arrive before the thread's finished; without
    // ended, _result stays the success set in _beginJob.
    connect(_job, &Job::ended, this, [this](const JobResult &result) { _result = result; });
    connect(_job, &QThread::finished, this, &JobController::_onJobFinished);
    // The preparation commits the cache copy whenever the job reports its cache file.
    connect(_job, &Job::cacheFileUpdated, _preparation.get(), &JobPreparation::commitCacheCopy);
    _follower.follow(_job, request.source.extractedLength, download, polled);
    emit jobStarted(_job);
    _job->start();
}

/* ---- following the job ---- */

void JobController::_showProgress()
{
    _syncState();
    emit progressChanged();
}

/* ---- the end of a job ---- */

// A cancel is answered once the job's threads have ended; the sleep inhibitor goes at once.
void JobController::cancel()
{
    // With nothing running the cancel ends at once.
    if (!_job && !isBusy()) {
        _end(State::Cancelled);
        return;
    }
    // When the display does not accept the cancel, nothing changes.
    if (!_follower.display().onCancelRequested())
        return;
    emit progressChanged();
    // Progress following stops at once; the job's end arrives later through _onJobFinished.
    _follower.stop();
    if (_job) {
        _job->cancel();
        return;
    }
    // Still preparing without a job: the run ends here and _end releases the preparation.
    _end(State::Cancelled);
}

void JobController::skipVerification()
{
    if (!canSkipVerification())
        return;
    _follower.display().onVerificationSkipped();
    // The display is updated even before a job exists; a running job is told to skip.
    if (_job)
        _job->setVerifyEnabled(false);
    emit progressChanged();
}

// A job that ended as its cancel arrived counts as cancelled; a failure that came with the
// cancel is shown (a half-booted board must be power-cycled).
void JobController::_onJobFinished()
{
    _follower.stop();
    // deleteLater, because this slot runs from the job's own finished signal.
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
    // The preparation learns of the failure before the state changes.
    _preparation->onJobFailed(error);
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
    // Resources are released before the state change, so stateChanged observers see them gone.
    _releaseJobResources();
    _setState(state);
    emit progressChanged();
    // A cancel ends silently; only Done and Failed sound the bell.
    if (state == State::Done || state == State::Failed)
        _beep();
}

void JobController::_releaseJobResources()
{
    _follower.stop();
    _preparation->release();
}

void JobController::_syncState()
{
    // Only while busy, so late follower updates cannot turn Done, Failed or Cancelled back into a
    // running phase.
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
    // stateChanged is sent only on a real change.
    if (state == _state)
        return;
    _state = state;
    emit stateChanged();
}

void JobController::_beep()
{
    // The bell needs a widget application; under a plain QCoreApplication nothing sounds.
    if (!playSound() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    qDebug() << "Sounding the bell: the job has ended";
    QApplication::beep();
}
