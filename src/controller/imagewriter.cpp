/*
 * Drives a write job from the choices the window or command line makes. The setters record source,
 * destination, hashes, options and customization. startWrite checks sizes, swaps a cached download
 * in for a network source, decides whether the download is to be cached, builds a JobRequest and
 * starts the job from JobFactory. A 100 ms timer polls the job's byte counters and relays them as
 * signals, while the job's ended, phase, status, board-progress and cache signals come back
 * through slots. The cached download is one file in the cache location whose image hash lives in
 * the settings under caching/lastDownloadSHA256.
 */
#include "imagewriter.h"

#include "boardenvironment.h"
#include "config.h"
#include "downloadstatstelemetry.h"
#include "job.h"
#include "jobfactory.h"
#include "language.h"
#include "localimagesize.h"
#include "repository.h"
#include "settingsfile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>

namespace
{
// Space that must stay free on the cache's volume in addition to the download itself.
constexpr quint64 CACHE_FREE_SPACE_RESERVE = 5368709120ULL; // 5 GiB left free after caching

// Holds both the cached download and the instance lock file.
QString cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
} // namespace

ImageWriter::ImageWriter(QObject *parent)
    : QObject(parent), _embeddedMode(BoardEnvironment::runsOnBoardDisplay())
{
    connect(&_polltimer, &QTimer::timeout, this, &ImageWriter::pollProgress);
    // The settings are repaired before they are made private and before the cache state is read
    // from them.
    _recreateUnwritableSettings();
    settings_keep_private(_settings);
    // _embeddedMode is set in the initializer list, so caching is already known to be off on a
    // board's display here.
    _initCacheState();
    // The lock is taken last, and only its holder removes files that earlier runs left behind.
    _takeInstanceLock();
}

ImageWriter::~ImageWriter() = default;

void ImageWriter::_recreateUnwritableSettings()
{
    // Nothing to do when the settings are writable or are backed by no file name.
    if (_settings.isWritable() || _settings.fileName().isEmpty())
        return;
    const QString name = _settings.fileName();
    qDebug() << "Settings file" << name << "not writable. Recreating it";
    QFile f(name);
    QByteArray contents;
    // A file that cannot be read is recreated empty.
    if (f.open(QIODevice::ReadOnly)) {
        contents = f.readAll();
        f.close();
    }
    // The old file is removed and a new one is created by this process, which is why its contents
    // are read first.
    f.remove();
    if (f.open(QIODevice::WriteOnly)) {
        f.write(contents);
        f.close();
        _settings.sync();
    } else {
        qDebug() << "Error deleting and recreating settings file. Please remove manually.";
    }
}

void ImageWriter::_initCacheState()
{
    _settings.beginGroup(QStringLiteral("caching"));
    // Caching is on when the key is absent, but never on a board's display.
    _cachingEnabled = !_embeddedMode && _settings.value(QStringLiteral("enabled"), true).toBool();
    _cachedFileHash = _settings.value(QStringLiteral("lastDownloadSHA256")).toByteArray();
    _settings.endGroup();

    _cacheFileName = QDir(cacheDirectory()).filePath(QStringLiteral("lastdownload.cache"));
    // A recorded hash counts only while the cache file exists, is readable and is not empty.
    // Otherwise it is dropped from memory and from the settings, so isCached cannot report a hit.
    if (!_cachedFileHash.isEmpty()) {
        QFileInfo cache(_cacheFileName);
        if (!cache.exists() || !cache.isReadable() || cache.size() == 0) {
            _cachedFileHash.clear();
            // The full key path is needed because the group was ended above.
            _settings.remove(QStringLiteral("caching/lastDownloadSHA256"));
            _settings.sync();
        }
    }
}

void ImageWriter::_takeInstanceLock()
{
    // The cache folder may not exist yet, and the lock file is created inside it.
    QDir().mkpath(cacheDirectory());
    _instanceLock = std::make_unique<QLockFile>(
        QDir(cacheDirectory()).filePath(QStringLiteral("q5-orl-imager.lock")));
    _instanceLock->setStaleLockTime(0);
    // tryLock(0) does not wait, so a second instance gives up at once. The lock stays held for
    // this object's lifetime through _instanceLock.
    if (_instanceLock->tryLock(0)) {
        _removeLeftoverDfuFiles();
        _removeLeftoverNetworkBootFiles();
    } else {
        qDebug() << "Another instance is running; leaving temporary files alone";
    }
}

void ImageWriter::setSerialPort(const QString &serPort)
{
    _serialPort = serPort;
}
void ImageWriter::setEthPort(const QString &ethPort)
{
    _ethPort = ethPort;
}

void ImageWriter::setSrc(const QUrl &url, quint64 downloadLen, quint64 extrLen,
                         QByteArray expectedHash, bool multifilesinzip, QString parentcategory,
                         QString osname, QByteArray initFormat)
{
    _src = url;
    // The window asks to erase a drive by this pseudo-source.
    _eraseRequested = url.toString() == QLatin1String("internal://format");
    _downloadLen = downloadLen;
    _extrLen = extrLen;
    _expectedHash = expectedHash;
    // A block map from the previous image is dropped, so setBlockMapFile has to be called after
    // setSrc.
    _blockMapFile.clear();
    _multipleFilesInZip = multifilesinzip;
    _parentCategory = parentcategory;
    _osName = osname;
    // The caller's format stands only for a local file that names one. For example, a local .img
    // with no format and any remote image both end up with OrlInit below.
    _customization.initFormat = Customization::initFormatFromName(initFormat);

    // A local file's download length is its size on disk when the caller gave none.
    if (!_downloadLen && url.isLocalFile())
        _downloadLen = static_cast<quint64>(QFileInfo(url.toLocalFile()).size());
    // Images from the repository always carry the maker's own first-boot file.
    if (!url.isEmpty() &&
        (!url.isLocalFile() || _customization.initFormat == Customization::InitFormat::None))
        _customization.initFormat = Customization::InitFormat::OrlInit;
}

void ImageWriter::setJobOptions(const JobOptions &options)
{
    _options = options;
}

void ImageWriter::setCustomization(const Customization &customization)
{
    _customization = customization;
}

void ImageWriter::setBootloaderHashes(const QByteArray &tiboot3Hash, const QByteArray &tisplHash,
                                      const QByteArray &ubootHash)
{
    _tiboot3Hash = tiboot3Hash;
    _tisplHash = tisplHash;
    _ubootHash = ubootHash;
}

void ImageWriter::setDst(const QString &device, quint64 deviceSize)
{
    // The window and the command line name the two board destinations by these words.
    if (device == QLatin1String("dfu"))
        _dstKind = Destination::Kind::UsbBoard;
    else if (device == QLatin1String("uniflash"))
        _dstKind = Destination::Kind::NetworkBoard;
    else
        _dstKind = Destination::Kind::Drive;
    _dst = device;
    _devLen = deviceSize;
}

void ImageWriter::setVerifyEnabled(bool verify)
{
    _options.verify = verify;
    // A running job gets the change too, and _options carries it into the next job.
    if (_job)
        _job->setVerifyEnabled(verify);
}

bool ImageWriter::readyToWrite()
{
    return !_src.isEmpty() && !_dst.isEmpty();
}

void ImageWriter::startWrite()
{
    if (!readyToWrite())
        return;
    // The USB board has its own start sequence and skips every check below.
    if (_dstKind == Destination::Kind::UsbBoard) {
        startDfu();
        return;
    }
    // Erasing is a job of its own: no download counters to poll, so no progress polling.
    if (_eraseRequested && _dstKind == Destination::Kind::Drive) {
        _startJob(_jobRequest(_src));
        return;
    }

    // The percent-encoded source, replaced by the cache file's URL on a hit and also passed to
    // telemetry.
    QByteArray urlstr = _src.toString(QUrl::FullyEncoded).toLatin1();
    // Fills _extrLen for a local file when the caller gave none, before the size checks below use
    // it.
    _determineLocalImageSize();

    // Checked only when both sizes are known. For example, 8,000,000,000 bytes on a
    // 7,900,000,000-byte device fails and is shown as 8.0 GB.
    if (_devLen && _extrLen > _devLen) {
        emit error(tr("Storage capacity is not large enough.<br>Needs to be at least %1 GB.")
                       .arg(QString::number(_extrLen / 1000000000.0, 'f', 1)));
        return;
    }
    // A zip holding several files is not one disk image, so the sector rule is skipped for it. For
    // example, 1,000,000,001 bytes leaves remainder 1 and is rejected.
    if (_extrLen && !_multipleFilesInZip && _extrLen % 512 != 0) {
        emit error(tr("Input file is not a valid disk image.<br>File size %1 bytes is not a "
                      "multiple of 512 bytes.")
                       .arg(_extrLen));
        return;
    }

    // Stays set for the job's whole run, so _onJobEnded knows that a hash mismatch came from the
    // cache.
    _usingCacheFile = isCached(_src, _expectedHash);
    if (_usingCacheFile) {
        urlstr = QUrl::fromLocalFile(_cacheFileName).toString(QUrl::FullyEncoded).toLatin1();
        emit preparationStatusUpdate(tr("Image found in cache, skipping download"));
    }

    const QUrl source(QString::fromLatin1(urlstr));
    // A cache hit makes the source local, so a cached image is neither cached again nor counted in
    // telemetry.
    _networkDownload = !source.isLocalFile();
    JobRequest request = _jobRequest(source);
    // Only downloads to a drive are cached: a local file never passes through the cache writer,
    // so an announced cache file would hold no image.
    if (_networkDownload && _dstKind == Destination::Kind::Drive) {
        if (_shouldCacheDownload()) {
            request.options.cacheFile = _cacheFileName;
            request.options.cacheReserve = _downloadLen;
        }
        _startTelemetry(urlstr);
    }
    _startJob(request);
    // Polling starts after the job exists, so pollProgress has counters to read.
    startProgressPolling();
}

JobRequest ImageWriter::_jobRequest(const QUrl &source) const
{
    JobRequest request;
    request.source = ImageSource(source);
    request.source.downloadLength = _downloadLen;
    request.source.extractedLength = _extrLen;
    request.source.expectedHash = _expectedHash;
    request.source.multipleFilesInZip = _multipleFilesInZip;
    request.source.blockMapFile = _blockMapFile;
    request.source.osName = _osName;
    request.source.category = _parentCategory;
    // setDst never sets Erase, so Drive and Erase share a case, and _eraseRequested picks between
    // erase and drive.
    switch (_dstKind) {
    case Destination::Kind::Drive:
    case Destination::Kind::Erase:
        request.destination =
            _eraseRequested ? Destination::erase(_dst) : Destination::drive(_dst, _devLen);
        break;
    case Destination::Kind::UsbBoard:
        request.destination = Destination::usbBoard({_tiboot3Hash, _tisplHash, _ubootHash});
        break;
    case Destination::Kind::NetworkBoard:
        request.destination = _networkBoard();
        break;
    }
    // startWrite may still add the cache file and reserve to these options after this returns.
    request.options = _options;
    request.options.repositoryServer = Repository::server();
    request.customization = _customization;
    return request;
}

void ImageWriter::_startJob(const JobRequest &request)
{
    _job = JobFactory::create(request, this);
    // Board progress is routed by _jobKind rather than _dstKind, since setDst may change _dstKind
    // while the job runs.
    _jobKind = request.destination.kind();
    connect(_job, &Job::ended, this, &ImageWriter::_onJobEnded);
    connect(_job, &Job::statusChanged, this, &ImageWriter::onPreparationStatusUpdate);
    connect(_job, &Job::phaseChanged, this, &ImageWriter::_onJobPhase);
    connect(_job, &Job::boardProgress, this, &ImageWriter::_onBoardProgress);
    connect(_job, &Job::cacheFileUpdated, this, &ImageWriter::onCacheFileUpdated);
    _lastDfuStatus.clear();
    // Started only after all connections are made, so no early signal is lost.
    _job->start();
}

void ImageWriter::_determineLocalImageSize()
{
    // Nothing to do when the extracted size is already known or the source is remote.
    if (_extrLen || !_src.isLocalFile())
        return;
    const QString url = _src.toString(QUrl::FullyEncoded).toLower();
    static const char *const compressed[] = {".zip", ".xz", ".bz2", ".gz", ".7z", ".zst", ".cache"};
    bool isCompressed = false;
    // Suffixes are matched on the lowercased URL, so IMAGE.XZ counts as compressed.
    for (const char *suffix : compressed)
        isCompressed = isCompressed || url.endsWith(QLatin1String(suffix));

    // An uncompressed file extracts to itself. Only .zip and .xz are sized here. .bz2, .gz, .7z,
    // .zst and .cache leave _extrLen at 0, so startWrite skips its size checks and pollProgress
    // falls back to the download counters.
    if (!isCompressed)
        _extrLen = _downloadLen;
    else if (url.endsWith(QLatin1String(".zip")))
        _sizeLocalZip();
    else if (url.endsWith(QLatin1String(".xz")))
        _extrLen = local_xz_size(_src.toLocalFile());
}

void ImageWriter::_sizeLocalZip()
{
    const LocalImageSize size = local_zip_size(_src.toLocalFile());
    // More than one entry marks the zip as holding several files, which lifts the 512-byte rule.
    // This flag is set here but never cleared.
    if (size.fileCount > 1)
        _multipleFilesInZip = true;
    _extrLen = size.extractedBytes;
}

// Forgets the cached download: its hash and the file. False when the file stays.
bool ImageWriter::_dropCacheFile()
{
    if (_customCacheFile) {
        // The command line's cache file is the user's own: only its hash is forgotten.
        _cachedFileHash.clear();
        return true;
    }
    // Gives up without changing anything when the settings cannot record the change or an existing
    // file cannot be removed. A missing file counts as removed.
    if (!_settings.isWritable() ||
        (QFile::exists(_cacheFileName) && !QFile::remove(_cacheFileName)))
        return false;
    _settings.remove(QStringLiteral("caching/lastDownloadSHA256"));
    _settings.sync();
    _cachedFileHash.clear();
    qDebug() << "Dropped the cached download";
    return true;
}

bool ImageWriter::_shouldCacheDownload()
{
    // No caching without a hash to record, when the cache already holds this image, or when
    // caching is off.
    if (_expectedHash.isEmpty() || _expectedHash == _cachedFileHash || !_cachingEnabled)
        return false;

    // The old cached image goes before a new one is written; if it cannot, caching stays off for
    // the rest of this run.
    if (!_cachedFileHash.isEmpty() && !_dropCacheFile()) {
        qDebug() << "Error removing old cache file. Disabling caching";
        _cachingEnabled = false;
        return false;
    }

    QStorageInfo volume(cacheDirectory());
    const quint64 available = static_cast<quint64>(volume.bytesAvailable());
    qDebug() << "Available disk space for caching:" << available / 1073741824 << "GB";
    // For example, a 2 GiB download is cached only with at least 7 GiB available.
    if (available >= _downloadLen + CACHE_FREE_SPACE_RESERVE)
        return true;
    qDebug() << "Low disk space. Not caching files to disk.";
    return false;
}

// A cancel releases the sleep inhibitor at once and is answered by one `cancelled`, when the
// job's threads have ended; further requests while it is under way change nothing.
void ImageWriter::cancelWrite()
{
    if (_cancelPending)
        return;
    // Stopping the timer also polls one last time and releases the power-save block.
    stopProgressPolling();
    if (_job)
        _job->cancel();
    _dropRemoteImageSize();
    // With no job, or one whose thread already ended, cancelled is emitted now; otherwise
    // onCancelled emits it when the thread's finished signal arrives.
    if (!_job || !_job->isRunning()) {
        _discardJob();
        emit cancelled();
        return;
    }
    // Makes repeated cancels return early and makes onSuccess stay silent.
    _cancelPending = true;
    connect(_job, &QThread::finished, this, &ImageWriter::onCancelled);
}

void ImageWriter::onCancelled()
{
    _discardJob();
    emit cancelled();
}

void ImageWriter::_discardJob()
{
    _cancelPending = false;
    // A job that is still running is kept, and deleteLater leaves the deletion to the event loop.
    if (_job && !_job->isRunning()) {
        _job->deleteLater();
        _job = nullptr;
    }
}

bool ImageWriter::isCached(const QUrl &, const QByteArray &sha256)
{
    // The URL plays no part: a hit depends only on the hash and on the file existing, and an empty
    // hash never matches.
    return !sha256.isEmpty() && _cachedFileHash == sha256 && QFileInfo::exists(_cacheFileName);
}

bool ImageWriter::isNetworkDownload()
{
    return _networkDownload;
}
void ImageWriter::startDriveListPolling()
{
    _drivelist.startPolling();
}
void ImageWriter::stopDriveListPolling()
{
    _drivelist.stopPolling();
}

QString ImageWriter::srcFileName()
{
    return _src.isEmpty() ? QString() : _src.fileName(QUrl::FullyDecoded);
}

bool ImageWriter::getBoolSetting(const QString &key)
{
    // For example, an unset "vnc" reads true and an unset "beep" reads false.
    const bool absentMeansTrue = key == QLatin1String("vnc") || key == QLatin1String("eject") ||
                                 key == QLatin1String("check_version");
    return _settings.value(key, absentMeansTrue).toBool();
}

void ImageWriter::setSetting(const QString &key, const QVariant &value)
{
    _settings.setValue(key, value);
    _settings.sync();
}

void ImageWriter::setImageCustomization(const QByteArray &config, const QByteArray &cmdline,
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
    // A line without '=' or one starting with it contributes no key.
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

bool ImageWriter::imageSupportsCustomization()
{
    return _customization.initFormat != Customization::InitFormat::None;
}

DriveListModel *ImageWriter::getDriveList()
{
    return &_drivelist;
}

void ImageWriter::setCustomCacheFile(const QString &cacheFile, const QByteArray &sha256)
{
    _cacheFileName = cacheFile;
    // A file that does not exist yet holds nothing, so there is no hit until a download fills it.
    _cachedFileHash = QFileInfo::exists(cacheFile) ? sha256 : QByteArray();
    _customCacheFile = true;
    // Forces caching on, even on a board's display or when the setting is off.
    _cachingEnabled = true;
}

void ImageWriter::onCacheFileUpdated(QByteArray sha256)
{
    if (!_customCacheFile) {
        // Only the default cache file's hash is kept across runs.
        _settings.setValue(QStringLiteral("caching/lastDownloadSHA256"), sha256);
        _settings.sync();
    }
    _cachedFileHash = sha256;
    qDebug() << "Done writing cache file";
}

bool ImageWriter::customizationWritesToImage() const
{
    return _customization.writesToImage();
}

void ImageWriter::startProgressPolling()
{
    _powersave.applyBlock(tr("Downloading and writing image"));
    // Reset so that the first non-zero count of the new job is reported.
    _lastReportedWritten = 0;
    _polltimer.start(100);
}

void ImageWriter::stopProgressPolling()
{
    _polltimer.stop();
    // One last poll, so the final counters reach the window.
    pollProgress();
    _powersave.removeBlock();
}

void ImageWriter::pollProgress()
{
    if (!_job)
        return;
    quint64 now, total;
    // With a known extracted size, progress is bytes written out of that size; otherwise it is the
    // download's own counters.
    if (_extrLen) {
        now = _job->writtenBytes();
        total = _extrLen;
    } else {
        now = _job->downloadedBytes();
        total = _job->downloadTotal();
    }
    // Signals fire only on change, so a stalled job emits nothing.
    if (now != _lastReportedWritten) {
        _lastReportedWritten = now;
        emit downloadProgress(now, total);
    }
    const quint64 verified = _job->verifiedBytes();
    if (verified != _lastReportedVerified) {
        _lastReportedVerified = verified;
        emit verifyProgress(verified, _job->verifyTotal());
    }
    _reportDfuProgress();
}

void ImageWriter::onSuccess()
{
    // A success that races a cancel is dropped, and onCancelled reports the end instead.
    if (_cancelPending) {
        qDebug() << "Job ended as the cancel arrived; reported as cancelled";
        return;
    }
    stopProgressPolling();
    qDebug() << "Write finished successfully";
    emit success();
    _beep();
}

void ImageWriter::onError(QString msg)
{
    stopProgressPolling();
    qDebug() << "Write failed:" << msg;
    emit error(msg);
    _beep();
}

// A cancelled job is answered by `cancelled` once its thread has ended; any other failure is
// shown, also one that came with the cancel (a half-booted board must be power-cycled).
void ImageWriter::_onJobEnded(const JobResult &result)
{
    if (result.succeeded()) {
        onSuccess();
        return;
    }
    const JobError error = result.error();
    // Nothing is emitted here: cancelled comes from onCancelled, through cancelWrite.
    if (error.kind() == JobError::Kind::Cancelled) {
        qDebug() << "Job cancelled" << error.message();
        return;
    }
    // A cached download that is not the image it was kept as would fail the same way again.
    if (_usingCacheFile && error.kind() == JobError::Kind::HashMismatch)
        _dropCacheFile();
    onError(error.message());
}

void ImageWriter::_onJobPhase(JobPhase phase)
{
    if (phase == JobPhase::Finishing)
        onFinalizing();
}

void ImageWriter::_onBoardProgress(int percentage, const QString &text)
{
    // A percentage becomes a fraction, for example 45 becomes 0.45.
    if (_jobKind == Destination::Kind::NetworkBoard)
        emit sendProgress(percentage / 100.0);
    else
        onDfuProgress(percentage, text);
}

void ImageWriter::_beep()
{
    // "beep" is off when absent. QApplication::beep needs a QApplication instance, so with any
    // other application type nothing sounds.
    if (_settings.value(QStringLiteral("beep")).toBool() &&
        qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void ImageWriter::onFinalizing()
{
    // Only the timer stops here; the power-save block is released later, in onSuccess or onError,
    // through stopProgressPolling.
    _polltimer.stop();
    emit finalizing();
}

void ImageWriter::onPreparationStatusUpdate(QString msg)
{
    emit preparationStatusUpdate(msg);
}

void ImageWriter::_startTelemetry(const QByteArray &source)
{
    // Downloads from a custom repository are not counted.
    if (_repository && _repository->isCustom())
        return;
    auto *telemetry = new DownloadStatsTelemetry(
        source, _parentCategory.toLatin1(), _osName.toLatin1(), _embeddedMode,
        _language ? _language->languageCode() : QString(), this);
    // The telemetry thread deletes itself once its run ends.
    connect(telemetry, &QThread::finished, telemetry, &QObject::deleteLater);
    telemetry->start();
}
