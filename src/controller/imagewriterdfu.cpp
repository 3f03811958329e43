// Flashing a board over USB DFU: access to the board's USB device (the udev rule, installed
// through pkexec when missing), the temporary directory a customised stream may need, the job
// and the relay of its progress.

#include "dfuthread.h"
#include "imagewriter.h"
#include "localimagesize.h"
#include "remoteimagesize.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <unistd.h>

namespace
{

// Finding any one of these rule files is taken as access to the board's USB device.
const char *const UDEV_RULE_PATHS[] = {"/usr/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                       "/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                       "/etc/udev/rules.d/60-q5-orl-imager-dfu.rules"};
// 536870912 is 512 times 2^20, so the disk-space message below, which shifts by 20, shows 512 MB.
constexpr quint64 HEAD_SPACE = 536870912; // the largest image head held back for customization

bool hasDfuAccess()
{
    // Root needs no rule; for other users only the existence of a rule file is checked, not
    // whether udev has loaded it.
    if (::geteuid() == 0)
        return true;
    for (const char *path : UDEV_RULE_PATHS)
        if (QFile::exists(QLatin1String(path)))
            return true;
    return false;
}

} // namespace

void ImageWriter::startDfu()
{
    // DFU runs only for a USB board destination; any other choice reports an error.
    if (_dstKind != Destination::Kind::UsbBoard) {
        emit error(tr("DFU mode not selected"));
        return;
    }
    if (hasDfuAccess()) {
        _startDfuJob();
        return;
    }
    // Without access the program runs itself again through pkexec with --install-dfu-udev-rules,
    // and the job starts only when that run exits normally with code 0.
    emit dfuAuthRequired();
    // Inside an AppImage the APPIMAGE variable names the AppImage file itself, so that file is run
    // rather than the binary inside its mount.
    QString program = qEnvironmentVariable("APPIMAGE");
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    auto *pkexec = new QProcess(this);
    connect(pkexec, &QProcess::finished, this,
            [this, pkexec](int exitCode, QProcess::ExitStatus status) {
                pkexec->deleteLater();
                // Both exit status and code are checked: a crash or any non-zero code, as from a
                // cancelled authentication dialog, gives the error.
                if (status == QProcess::NormalExit && exitCode == 0) {
                    _startDfuJob();
                    return;
                }
                emit error(tr("Authentication failed or was cancelled.<br>DFU operation "
                              "requires elevated privileges to access the USB device."));
            });
    connect(pkexec, &QProcess::errorOccurred, this, [this, pkexec](QProcess::ProcessError e) {
        // Only FailedToStart is handled here, since Qt emits no finished for a process that never
        // started and this is then the only place it is freed; other errors are left to the
        // finished handler.
        if (e != QProcess::FailedToStart)
            return;
        pkexec->deleteLater();
        emit error(tr("Authentication failed or was cancelled.<br>DFU operation requires "
                      "elevated privileges to access the USB device."));
    });
    pkexec->start(QStringLiteral("pkexec"), {program, QStringLiteral("--install-dfu-udev-rules")});
}

// An image whose size is known is streamed to the board as it downloads; a downloadable one
// whose size nobody gave is sized by its server first, so that the computer need not hold it.
void ImageWriter::_startDfuJob()
{
    // A running job or a pending size query blocks a second start, so repeated requests do not
    // start two jobs.
    if ((_job && _job->isRunning()) || _remoteImageSize)
        return;
    _determineLocalImageSize();
    // The server is asked only when the extracted size is unknown, the source is remote, no cached
    // copy exists and RemoteImageSize can tell; otherwise the thread starts at once, possibly
    // without a size.
    if (_extrLen || _src.isLocalFile() || isCached(_src, _expectedHash) ||
        !RemoteImageSize::canTell(_src)) {
        _startDfuThread();
        return;
    }
    _remoteImageSize = new RemoteImageSize(_src, _options.userAgent, this);
    connect(_remoteImageSize, &RemoteImageSize::finished, this,
            [this](quint64 downloadLength, quint64 extractedLength) {
                _remoteImageSize->deleteLater();
                _remoteImageSize = nullptr;
                // An extracted length of 0 means the server could not tell; the job then starts
                // without sizes. A download length already known is kept over the server's.
                if (extractedLength) {
                    _extrLen = extractedLength;
                    if (!_downloadLen)
                        _downloadLen = downloadLength;
                }
                _startDfuThread();
            });
    _remoteImageSize->start();
}

// A cancel while the server is asked: the job is not started at all.
void ImageWriter::_dropRemoteImageSize()
{
    if (!_remoteImageSize)
        return;
    // Disconnecting keeps the finished handler from running, which would otherwise start the job
    // and use the pointer cleared here.
    _remoteImageSize->disconnect(this);
    _remoteImageSize->deleteLater();
    _remoteImageSize = nullptr;
}

void ImageWriter::_startDfuThread()
{
    QByteArray urlstr = _src.toString(QUrl::FullyEncoded).toLatin1();
    _usingCacheFile = isCached(_src, _expectedHash);
    // A cached copy replaces the source URL with its local file, so the job reads from disk.
    if (_usingCacheFile) {
        urlstr = QUrl::fromLocalFile(_cacheFileName).toString(QUrl::FullyEncoded).toLatin1();
        emit preparationStatusUpdate(tr("Image found in cache, skipping download"));
        // The cached download of an .xz image tells its size as the server's copy would.
        if (!_extrLen && _src.path().toLower().endsWith(QLatin1String(".xz")))
            _extrLen = local_xz_size(_cacheFileName);
    }
    // Judged after the cache swap, so a cached download counts as local.
    _networkDownload = !QUrl(QString::fromLatin1(urlstr)).isLocalFile();

    QString tempDir;
    bool customize = false;
    // On false the error has already been emitted and no job is started.
    if (!_chooseDfuTempDirectory(tempDir, customize))
        return;

    JobRequest request = _jobRequest(QUrl(QString::fromLatin1(urlstr)));
    request.options.workDirectory = tempDir;
    if (_extrLen)
        qDebug() << "Streaming" << _extrLen << "bytes to DFU"
                 << (customize ? "customizing the boot partition on the way"
                               : "without a temporary copy");
    // The download length is reserved for the cache file, so caching claims its room before the
    // data arrives.
    if (_networkDownload && _shouldCacheDownload()) {
        request.options.cacheFile = _cacheFileName;
        request.options.cacheReserve = _downloadLen;
    }
    _startJob(request);
    startProgressPolling();
}

// Only a streamed image that the payloads change needs room of its own: its head is held back
// and customised in a temporary file.
bool ImageWriter::_chooseDfuTempDirectory(QString &dir, bool &customize)
{
    dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    customize = false;
    // A stream of unknown size or an image the customization leaves unchanged needs no head space:
    // the cache location is used and customize stays false.
    if (!_extrLen || !customizationWritesToImage())
        return true;

    const QStorageInfo cacheVolume(dir);
    // The cache location is tried before the system temporary directory; the first acceptable one
    // wins.
    const QStringList candidates{dir, QDir::tempPath()};
    QStringList rejected;
    qint64 largestFree = -1;
    for (const QString &candidate : candidates) {
        QDir().mkpath(candidate);
        if (!QDir(candidate).exists()) {
            qDebug() << "Rejecting temporary directory" << candidate << ": could not be created";
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("could not be created"));
            continue;
        }
        // A real file is created to prove the directory writable, beyond what permission bits say;
        // it is removed at once.
        QTemporaryFile probe(candidate + QStringLiteral("/.orlimager-writeprobe-XXXXXX"));
        if (!probe.open()) {
            qDebug() << "Rejecting temporary directory" << candidate
                     << ": not writable:" << probe.errorString();
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("is not writable"));
            continue;
        }
        probe.remove();
        const QStorageInfo volume(candidate);
        const QByteArray type = volume.fileSystemType();
        // RAM-backed file systems are refused because the held-back head would then sit in memory.
        if (type.contains("tmpfs") || type.contains("ramfs")) {
            qDebug() << "Rejecting temporary directory" << candidate << ": RAM-backed" << type;
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("is RAM-backed"));
            continue;
        }
        // A volume whose figures cannot be read is accepted without a space check.
        if (!volume.isValid() || !volume.isReady()) {
            qDebug() << "Using writable temporary directory" << candidate
                     << "without a free space figure (volume not readable)";
            dir = candidate;
            customize = true;
            return true;
        }
        // Sharing the cache's volume needs both the same root path and the same device.
        const bool sharesCache =
            volume.rootPath() == cacheVolume.rootPath() && volume.device() == cacheVolume.device();
        const bool caching = _cachingEnabled && !_usingCacheFile && _networkDownload;
        // E.g. with caching on, a 2 GiB download and a candidate on the cache's volume, 512 MiB
        // plus 2 GiB are needed; on another volume 512 MiB suffice.
        const quint64 needed = HEAD_SPACE + (caching && sharesCache ? _downloadLen : 0);
        const quint64 free = static_cast<quint64>(qMax<qint64>(0, volume.bytesAvailable()));
        // On the cache's volume, room for the head alone is enough: caching is then turned off for
        // the rest of this session's downloads rather than refusing the write.
        if (free >= needed || (free >= HEAD_SPACE && sharesCache)) {
            if (free < needed) {
                qDebug() << "Disk space too low to keep a cached copy, disabling caching for "
                            "this download";
                _cachingEnabled = false;
            }
            dir = candidate;
            customize = true;
            return true;
        }
        // Only candidates rejected for space raise this; it stays -1 when every candidate failed
        // for another reason, which selects the permissions message below.
        largestFree = qMax(largestFree, static_cast<qint64>(free));
    }
    if (largestFree < 0) {
        qDebug() << "No usable temporary directory among" << candidates;
        emit error(tr("Could not find a usable temporary directory to extract the image.<br>"
                      "Tried: %1<br>This is a permissions problem, not a disk space problem.")
                       .arg(rejected.join(QStringLiteral(", "))));
        return false;
    }
    emit error(tr("Not enough disk space to customize the image.<br>About %1 MB of free space "
                  "is needed, but only %2 MB is available.<br>Free up disk space, or write the "
                  "image without customization.")
                   .arg(HEAD_SPACE >> 20)
                   .arg(largestFree >> 20));
    return false;
}

void ImageWriter::onDfuProgress(int percentage, QString statusMsg)
{
    QString wording = statusMsg;
    // Digits are removed so a log line is written only when the wording changes, not on every new
    // percentage or count; the signal still carries each update.
    wording.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    if (wording != _lastDfuStatus) {
        qDebug() << "DFU status" << percentage << "%:" << statusMsg;
        _lastDfuStatus = wording;
    }
    emit dfuProgress(percentage, statusMsg);
}

void ImageWriter::_reportDfuProgress()
{
    // Only a DFU job reports; any other job kind is ignored.
    if (auto *job = qobject_cast<DfuThread *>(_job))
        job->reportUmsProgress();
}

void ImageWriter::_removeLeftoverDfuFiles()
{
    DfuThread::removeLeftoverTempFiles();
}
