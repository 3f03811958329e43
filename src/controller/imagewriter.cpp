#include "imagewriter.h"

#include "boardenvironment.h"
#include "config.h"
#include "downloadextractthread.h"
#include "downloadstatstelemetry.h"
#include "driveformatthread.h"
#include "language.h"
#include "localfileextractthread.h"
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
constexpr quint64 CACHE_FREE_SPACE_RESERVE = 5368709120ULL; // 5 GiB left free after caching

QString cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
} // namespace

ImageWriter::ImageWriter(QObject *parent)
    : QObject(parent), _embeddedMode(BoardEnvironment::runsOnBoardDisplay())
{
    connect(&_polltimer, &QTimer::timeout, this, &ImageWriter::pollProgress);
    _recreateUnwritableSettings();
    settings_keep_private(_settings);
    _initCacheState();
    _takeInstanceLock();
}

ImageWriter::~ImageWriter() = default;

void ImageWriter::_recreateUnwritableSettings()
{
    if (_settings.isWritable() || _settings.fileName().isEmpty())
        return;
    const QString name = _settings.fileName();
    qDebug() << "Settings file" << name << "not writable. Recreating it";
    QFile f(name);
    QByteArray contents;
    if (f.open(QIODevice::ReadOnly)) {
        contents = f.readAll();
        f.close();
    }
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
    _cachingEnabled = !_embeddedMode && _settings.value(QStringLiteral("enabled"), true).toBool();
    _cachedFileHash = _settings.value(QStringLiteral("lastDownloadSHA256")).toByteArray();
    _settings.endGroup();

    _cacheFileName = QDir(cacheDirectory()).filePath(QStringLiteral("lastdownload.cache"));
    if (!_cachedFileHash.isEmpty()) {
        QFileInfo cache(_cacheFileName);
        if (!cache.exists() || !cache.isReadable() || cache.size() == 0) {
            _cachedFileHash.clear();
            _settings.remove(QStringLiteral("caching/lastDownloadSHA256"));
            _settings.sync();
        }
    }
}

void ImageWriter::_takeInstanceLock()
{
    QDir().mkpath(cacheDirectory());
    _instanceLock = std::make_unique<QLockFile>(
        QDir(cacheDirectory()).filePath(QStringLiteral("q5-orl-imager.lock")));
    _instanceLock->setStaleLockTime(0);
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
    _downloadLen = downloadLen;
    _extrLen = extrLen;
    _expectedHash = expectedHash;
    _multipleFilesInZip = multifilesinzip;
    _parentCategory = parentcategory;
    _osName = osname;
    _initFormat = initFormat == "none" ? QByteArray() : initFormat;

    if (!_downloadLen && url.isLocalFile())
        _downloadLen = static_cast<quint64>(QFileInfo(url.toLocalFile()).size());
    // Images from the repository always carry the maker's own first-boot file.
    if (!url.isEmpty() && (!url.isLocalFile() || _initFormat.isEmpty()))
        _initFormat = "orlinit";
}

void ImageWriter::setExplicitInitFormat(const QByteArray &initFormat)
{
    _initFormat = initFormat == "none" ? QByteArray() : initFormat;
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
    _dst = device;
    _devLen = deviceSize;
}

void ImageWriter::setVerifyEnabled(bool verify)
{
    _verifyEnabled = verify;
    if (_thread)
        _thread->setVerifyEnabled(verify);
}

bool ImageWriter::readyToWrite()
{
    return !_src.isEmpty() && !_dst.isEmpty();
}

void ImageWriter::startWrite()
{
    if (!readyToWrite())
        return;
    if (_dst == QLatin1String("dfu")) {
        startDfu();
        return;
    }
    if (_src.toString() == QLatin1String("internal://format")) {
        _startEraseJob();
        return;
    }

    QByteArray urlstr = _src.toString(QUrl::FullyEncoded).toLatin1();
    _determineLocalImageSize();

    if (_devLen && _extrLen > _devLen) {
        emit error(tr("Storage capacity is not large enough.<br>Needs to be at least %1 GB.")
                       .arg(QString::number(_extrLen / 1000000000.0, 'f', 1)));
        return;
    }
    if (_extrLen && !_multipleFilesInZip && _extrLen % 512 != 0) {
        emit error(tr("Input file is not a valid disk image.<br>File size %1 bytes is not a "
                      "multiple of 512 bytes.")
                       .arg(_extrLen));
        return;
    }

    _usingCacheFile = isCached(_src, _expectedHash);
    if (_usingCacheFile) {
        urlstr = QUrl::fromLocalFile(_cacheFileName).toString(QUrl::FullyEncoded).toLatin1();
        emit preparationStatusUpdate(tr("Image found in cache, skipping download"));
    }

    const QUrl source(QString::fromLatin1(urlstr));
    _networkDownload = !source.isLocalFile();

    const QByteArray dst = _dst.toLatin1();
    if (_isNetworkBootDestination()) {
        _thread = _createNetworkBootJob(urlstr);
    } else if (source.isLocalFile()) {
        _thread = new LocalFileExtractThread(urlstr, dst, _expectedHash, this);
        connect(_thread, &DownloadThread::updateNumProgress, this, &ImageWriter::sendProgress);
    } else {
        _thread = new DownloadExtractThread(urlstr, dst, _expectedHash, this);
        _startTelemetry(urlstr);
    }

    connect(_thread, &DownloadThread::success, this, &ImageWriter::onSuccess);
    connect(_thread, &DownloadThread::error, this, &ImageWriter::onError);
    connect(_thread, &DownloadThread::finalizing, this, &ImageWriter::onFinalizing);
    connect(_thread, &DownloadThread::preparationStatusUpdate, this,
            &ImageWriter::onPreparationStatusUpdate);

    _thread->setVerifyEnabled(_verifyEnabled);
    _thread->setUserAgent(
        QStringLiteral("Mozilla/5.0 q5-orl-imager/%1").arg(constantVersion()).toUtf8());
    _thread->setImageCustomization(_config, _cmdline, _firstrun, _cloudinit, _cloudinitNetwork,
                                   _orlinit, _initFormat, dst);

    // Only downloads are cached: a local file never passes through the cache writer, so an
    // announced cache file would hold no image.
    if (_networkDownload && !_isNetworkBootDestination() && _shouldCacheDownload()) {
        _thread->setCacheFile(_cacheFileName, static_cast<qint64>(_downloadLen));
        connect(_thread, &DownloadThread::cacheFileUpdated, this, &ImageWriter::onCacheFileUpdated);
    }

    if (_multipleFilesInZip)
        _startAfterDriveFormat(qobject_cast<DownloadExtractThread *>(_thread));
    else
        _thread->start();
    startProgressPolling();
}

// Erasing is a job of its own: no download counters to poll, so no progress polling.
void ImageWriter::_startEraseJob()
{
    _thread = nullptr;
    _formatThread = new DriveFormatThread(_dst.toLatin1(), this);
    connect(_formatThread, &DriveFormatThread::success, this, &ImageWriter::onSuccess);
    connect(_formatThread, &DriveFormatThread::error, this, &ImageWriter::onError);
    _formatThread->start();
}

// The archive's files go onto a fresh FAT file system: the job starts once the drive has one,
// unless the user cancelled meanwhile.
void ImageWriter::_startAfterDriveFormat(DownloadExtractThread *job)
{
    job->enableMultipleFileExtraction();
    _formatThread = new DriveFormatThread(_dst.toLatin1(), this);
    connect(_formatThread, &DriveFormatThread::success, job, [this, job] {
        if (!_cancelPending)
            job->start();
    });
    connect(_formatThread, &DriveFormatThread::error, this, &ImageWriter::onError);
    _formatThread->start();
}

void ImageWriter::_determineLocalImageSize()
{
    if (_extrLen || !_src.isLocalFile())
        return;
    const QString url = _src.toString(QUrl::FullyEncoded).toLower();
    static const char *const compressed[] = {".zip", ".xz", ".bz2", ".gz", ".7z", ".zst", ".cache"};
    bool isCompressed = false;
    for (const char *suffix : compressed)
        isCompressed = isCompressed || url.endsWith(QLatin1String(suffix));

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
    if (_expectedHash.isEmpty() || _expectedHash == _cachedFileHash || !_cachingEnabled)
        return false;

    if (!_cachedFileHash.isEmpty() && !_dropCacheFile()) {
        qDebug() << "Error removing old cache file. Disabling caching";
        _cachingEnabled = false;
        return false;
    }

    QStorageInfo volume(cacheDirectory());
    const quint64 available = static_cast<quint64>(volume.bytesAvailable());
    qDebug() << "Available disk space for caching:" << available / 1073741824 << "GB";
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
    stopProgressPolling();
    if (_formatThread)
        _formatThread->cancel();
    if (_thread)
        _thread->cancelDownload();
    _dropRemoteImageSize();

    QThread *running = nullptr;
    if (_formatThread && _formatThread->isRunning())
        running = _formatThread;
    else if (_thread && _thread->isRunning())
        running = _thread;
    if (!running) {
        _discardJob();
        emit cancelled();
        return;
    }
    _cancelPending = true;
    connect(running, &QThread::finished, this, &ImageWriter::onCancelled);
}

void ImageWriter::onCancelled()
{
    _discardJob();
    emit cancelled();
}

void ImageWriter::_discardJob()
{
    _cancelPending = false;
    if (_thread && !_thread->isRunning()) {
        _thread->deleteLater();
        _thread = nullptr;
    }
    if (_formatThread && !_formatThread->isRunning()) {
        _formatThread->deleteLater();
        _formatThread = nullptr;
    }
}

bool ImageWriter::isCached(const QUrl &, const QByteArray &sha256)
{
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

QString ImageWriter::constantVersion() const
{
    return QStringLiteral(Q5_VERSION_STR);
}

bool ImageWriter::getBoolSetting(const QString &key)
{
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
    _config = config;
    _cmdline = cmdline;
    _firstrun = firstrun;
    _cloudinit = cloudinit;
    _cloudinitNetwork = cloudinitNetwork;
    _orlinit = orlinit;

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

bool ImageWriter::imageSupportsCustomization()
{
    return !_initFormat.isEmpty();
}

DriveListModel *ImageWriter::getDriveList()
{
    return &_drivelist;
}

void ImageWriter::setCustomCacheFile(const QString &cacheFile, const QByteArray &sha256)
{
    _cacheFileName = cacheFile;
    _cachedFileHash = QFileInfo::exists(cacheFile) ? sha256 : QByteArray();
    _customCacheFile = true;
    _cachingEnabled = true;
}

void ImageWriter::onCacheFileUpdated(QByteArray sha256)
{
    if (!_customCacheFile) {
        _settings.setValue(QStringLiteral("caching/lastDownloadSHA256"), sha256);
        _settings.sync();
    }
    _cachedFileHash = sha256;
    qDebug() << "Done writing cache file";
}

bool ImageWriter::customizationWritesToImage() const
{
    const bool configOrCmdline = !_config.isEmpty() || !_cmdline.isEmpty();
    const bool cloudInit = !_cloudinit.isEmpty() || !_cloudinitNetwork.isEmpty();
    if (configOrCmdline) {
        qDebug() << "Customizing: config.txt/cmdline.txt content is set";
        return true;
    }
    const bool isAuto = _initFormat == "auto";
    if ((isAuto || _initFormat == "systemd") && !_firstrun.isEmpty()) {
        qDebug() << "Customizing: firstrun.sh is set";
        return true;
    }
    if ((isAuto || _initFormat == "cloudinit") && cloudInit) {
        qDebug() << "Customizing: cloud-init content is set";
        return true;
    }
    if (_initFormat == "orlinit") {
        static const QRegularExpression featureOff(QStringLiteral("^[A-Za-z0-9_]+=0$"));
        for (const QByteArray &raw : _orlinit.split('\n')) {
            const QString line = QString::fromUtf8(raw.trimmed());
            if (line.isEmpty() || line == QLatin1String("firstboot=1") ||
                featureOff.match(line).hasMatch())
                continue;
            qDebug() << "Customizing: orlinit carries" << line;
            return true;
        }
    }
    return false;
}

void ImageWriter::startProgressPolling()
{
    _powersave.applyBlock(tr("Downloading and writing image"));
    _lastReportedWritten = 0;
    _polltimer.start(100);
}

void ImageWriter::stopProgressPolling()
{
    _polltimer.stop();
    pollProgress();
    _powersave.removeBlock();
}

void ImageWriter::pollProgress()
{
    if (!_thread)
        return;
    quint64 now, total;
    if (_extrLen) {
        now = _thread->bytesWritten();
        total = _extrLen;
    } else {
        now = _thread->dlNow();
        total = _thread->dlTotal();
    }
    if (now != _lastReportedWritten) {
        _lastReportedWritten = now;
        emit downloadProgress(now, total);
    }
    const quint64 verified = _thread->verifyNow();
    if (verified != _lastReportedVerified) {
        _lastReportedVerified = verified;
        emit verifyProgress(verified, _thread->verifyTotal());
    }
    _reportDfuProgress();
}

void ImageWriter::onSuccess()
{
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
    // A cancelled network-boot job leaves the board half-booted: its notice asks the user to
    // power-cycle the board, so it is shown.
    if (_cancelPending && !_isNetworkBootDestination()) {
        qDebug() << "Error after cancel:" << msg;
        return;
    }
    stopProgressPolling();
    qDebug() << "Write failed:" << msg;
    if (_usingCacheFile && msg == DownloadThread::tr("Download corrupt. Hash does not match"))
        _dropCacheFile();
    emit error(msg);
    _beep();
}

void ImageWriter::_beep()
{
    if (_settings.value(QStringLiteral("beep")).toBool() &&
        qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void ImageWriter::onFinalizing()
{
    _polltimer.stop();
    emit finalizing();
}

void ImageWriter::onPreparationStatusUpdate(QString msg)
{
    emit preparationStatusUpdate(msg);
}

void ImageWriter::_startTelemetry(const QByteArray &source)
{
    if (_repository && _repository->isCustom())
        return;
    auto *telemetry = new DownloadStatsTelemetry(
        source, _parentCategory.toLatin1(), _osName.toLatin1(), _embeddedMode,
        _language ? _language->languageCode() : QString(), this);
    connect(telemetry, &QThread::finished, telemetry, &QObject::deleteLater);
    telemetry->start();
}
