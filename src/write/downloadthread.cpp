/*
 * Writes a downloaded image to a drive or file on a QThread of its own. run first prepares the
 * target: it unmounts, opens exclusively or through the storage service, discards and zeroes the
 * first and last MB. Then one libcurl handle feeds each received block to an optional cache file
 * and to the target, hashing it with SHA-256 while it is written. The first block is held in
 * memory and written last, so the medium has no partition table until everything else is in place.
 * After a clean transfer, _writeComplete checks the hash, registers the cache, syncs, may read the
 * data back, customizes the boot partition, writes the held block, syncs again and ejects;
 * cancellation is a flag that the curl callbacks and write paths check.
 */
#include "downloadthread.h"

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "mountutils.h"
#include "udisks2api.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <curl/curl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

// Shared by every instance in the process: once _setupProxy finds a system proxy it is stored
// here, and later transfers skip the lookup.
QByteArray DownloadThread::_proxy;
// Counts live instances: the first constructor initializes libcurl globally and the last
// destructor cleans it up.
int DownloadThread::_curlCount = 0;
// Seconds a transfer may stay below 100 bytes/s before libcurl ends it with a timeout, which
// _download treats as a lost connection.
long DownloadThread::_lowSpeedTime = 60;

namespace {
// Bytes zeroed at each end of a drive before writing (1 MiB).
constexpr qint64 ZERO_SIZE = 1024 * 1024;
// Read size for verification: 128 KiB per read from the medium.
constexpr size_t VERIFY_BUFFER_SIZE = 128 * 1024;
constexpr size_t BLOCK_ALIGNMENT = 4096;

// Deleter for allocAligned's buffers, which come from posix_memalign and are released with free.
struct AlignedFree {
    void operator()(char *p) const { std::free(p); }
};
using AlignedBuffer = std::unique_ptr<char, AlignedFree>;

char *allocAligned(size_t size)
{
    void *p = nullptr;
    // aligned_alloc wants a multiple of the alignment; round up.
    size_t rounded = (size + BLOCK_ALIGNMENT - 1) / BLOCK_ALIGNMENT * BLOCK_ALIGNMENT;
    // Example: 5000 bytes round up to 8192. A zero size still gets one 4096-byte block, and a
    // failed allocation throws std::bad_alloc rather than returning null.
    if (posix_memalign(&p, BLOCK_ALIGNMENT, rounded ? rounded : BLOCK_ALIGNMENT) != 0)
        throw std::bad_alloc();
    return static_cast<char *>(p);
}

// Drops the first five characters, the "/dev/" prefix: "/dev/sdb" gives "sdb". Callers check for
// that prefix first.
QString deviceShortName(const QByteArray &targetName)
{
    return QString::fromLatin1(targetName.mid(5));
}

// Whole seconds, truncated; 0 for a timer that was never started.
qint64 elapsedSeconds(const QElapsedTimer &t)
{
    return t.isValid() ? t.elapsed() / 1000 : 0;
}

// Appended to the kernel command line when the systemd method is used, so /boot/firstrun.sh runs
// at boot and the system reboots when it succeeds. The leading and trailing spaces keep it apart
// from the text around it.
const QByteArray SYSTEMD_FIRSTRUN_OPTIONS = " systemd.run=/boot/firstrun.sh "
                                            "systemd.run_success_action=reboot "
                                            "systemd.unit=kernel-command-line.target";

// A commented-out setting is switched on by dropping its "#"; a present one is left alone;
// anything else is appended on a line of its own.
// The boot partition's text files are small; a larger one is refused rather than read whole.
constexpr quint64 MAX_CUSTOMIZED_FILE_SIZE = 1024 * 1024;

// Example: file "a=1\n#dtparam=x\n" and line "dtparam=x" give "a=1\ndtparam=x\n". The replace
// switches on every commented copy of the line.
QByteArray mergeConfigLine(QByteArray file, const QByteArray &line)
{
    const QByteArray commented = '#' + line;
    if (file.contains(commented))
        return file.replace(commented, line);
    // A setting counts as present only where it follows a newline.
    if (file.contains('\n' + line))
        return file;
    // Makes sure the new line starts on a line of its own: an empty file becomes "\n" + line +
    // "\n".
    if (!file.endsWith('\n'))
        file += '\n';
    return file + line + '\n';
}
} // namespace

DownloadThread::DownloadThread(const QByteArray &url, const QByteArray &localfilename,
                               const QByteArray &expectedHash, bool plainFileTarget,
                               QObject *parent)
    : QThread(parent), _url(url), _targetName(localfilename), _expectedHash(expectedHash),
      _plainFileTarget(plainFileTarget), _writeDigest(QCryptographicHash::Sha256),
      _readbackDigest(QCryptographicHash::Sha256)
{
    // Paired with the decrement in the destructor, so libcurl's global state lives as long as any
    // instance does.
    if (!_curlCount++)
        curl_global_init(CURL_GLOBAL_ALL);
    QSettings settings;
    // Eject after writing unless the stored "eject" setting says otherwise; the default is true.
    _ejectAfterWrite = settings.value(QStringLiteral("eject"), true).toBool();
}

DownloadThread::~DownloadThread()
{
    // Makes the callbacks and write paths stop early, so wait() does not sit through the rest of a
    // transfer. The files and the held block are released only after the thread has returned.
    _cancelRequested = true;
    wait();
    if (_targetFile.isOpen())
        _targetFile.close();
    // The held first block is still allocated if the job ended before _writeHeadBlock or
    // customization freed it.
    std::free(_headBlock);
    if (!--_curlCount)
        curl_global_cleanup();
}

void DownloadThread::setVerifyEnabled(bool verify) { _verifyRequested = verify; }
void DownloadThread::setUserAgent(const QByteArray &ua) { _useragent = ua; }
void DownloadThread::setInputBufferSize(int len) { _inputBufferSize = len; }
// Static, so the value applies to every instance's later transfers; an empty value lets
// _setupProxy look up the system's setting.
void DownloadThread::setProxy(const QByteArray &proxy) { _proxy = proxy; }
QByteArray DownloadThread::proxy() { return _proxy; }
void DownloadThread::setLowSpeedTime(long seconds) { _lowSpeedTime = seconds; }

void DownloadThread::setCacheFile(const QString &filename, qint64 filesize)
{
    _cacheFile.setFileName(filename);
    // Unbuffered, so that a full disk shows in the write that failed and not in a close that
    // nobody checks.
    if (_cacheFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // Cache writes happen only while this flag is set. A write failure, a discard or
        // registration clears it.
        _cacheActive = true;
        // Reserve the space without growing the file: an announced length larger than the
        // download would otherwise leave trailing bytes behind the image in the cache.
        if (filesize)
            ::fallocate(_cacheFile.handle(), FALLOC_FL_KEEP_SIZE, 0, filesize);
    } else {
        qDebug() << "Error opening cache file for writing. Disabling caching.";
    }
}

// Stores the customization inputs. Any non-empty config, cmdline, firstrun, cloudinit or orlinit,
// or the label "uniflash", makes _writeComplete customize the boot partition; the network config
// or init format alone does not.
void DownloadThread::setImageCustomization(const QByteArray &config, const QByteArray &cmdline,
                                           const QByteArray &firstrun, const QByteArray &cloudinit,
                                           const QByteArray &cloudinitNetwork,
                                           const QByteArray &orlinit, const QByteArray &initFormat,
                                           const QByteArray &targetLabel)
{
    _config = config;
    _cmdline = cmdline;
    _firstrun = firstrun;
    _cloudinit = cloudinit;
    _cloudinitNetwork = cloudinitNetwork;
    _orlinit = orlinit;
    _initFormat = initFormat;
    _targetLabel = targetLabel;
}

// Only sets the flag. The progress callback then returns nonzero, so libcurl aborts, and
// _writeFile and _writeCache skip their data.
void DownloadThread::cancelDownload() { _cancelRequested = true; }
bool DownloadThread::isImage() { return true; }
quint64 DownloadThread::dlNow() const { return _lastDlNow; }
quint64 DownloadThread::dlTotal() const { return _lastDlTotal; }
quint64 DownloadThread::verifyNow() const { return _lastVerifyNow; }
quint64 DownloadThread::verifyTotal() const { return _verifyTotal; }
// True as soon as libcurl finished without error, even if a later hash check, verify or
// customization step fails.
bool DownloadThread::successfull() const { return _successful; }
time_t DownloadThread::lastModified() const { return _lastModified; }
time_t DownloadThread::serverTime() const { return _serverTime; }

quint64 DownloadThread::bytesWritten()
{
    // -1 means the kernel's write counter could not be read at open time, so only the bytes passed
    // to write() are reported.
    if (_startSectors == -1)
        return _writtenBytes;
    // A counter that cannot be read makes the difference negative, i.e. huge as unsigned,
    // so the byte count wins.
    quint64 kernelBytes = static_cast<quint64>(_sectorsWritten() - _startSectors) * 512;
    // Progress shows what the device has taken. Example: 2048 sectors since opening give 1 MiB; if
    // write() has handed over only 512 KiB, 512 KiB is reported.
    return qMin(kernelBytes, static_cast<quint64>(_writtenBytes.load()));
}

void DownloadThread::deleteDownloadedFile()
{
    // Nothing was opened without a target name. Otherwise the target is closed and the cache copy
    // removed; the target itself is left in place.
    if (_targetName.isEmpty())
        return;
    _targetFile.close();
    _discardCacheFile();
}

void DownloadThread::run()
{
    // Preparation errors have already been emitted, so nothing more is reported here.
    if (isImage() && !_openAndPrepareDevice())
        return;
    _download();
    // A finished transfer has gone through _writeComplete, which closes the files on each of its
    // paths; every other outcome is closed here.
    if (!_successful)
        _closeFiles();
}

/* ---- transfer ---- */

void DownloadThread::_download()
{
    qDebug() << "Image URL:" << _url;
    if (_url.startsWith("file://") && _url.size() > 7 && _url.at(7) != '/') {
        _url.replace(0, 7, "file:////");
        qDebug() << "Corrected UNC URL to:" << _url;
    }

    // libcurl writes its error text here. The buffer lives on this frame for the whole loop, and
    // the handle is cleaned up on every return path before it goes away.
    char errorBuf[CURL_ERROR_SIZE] = {0};
    // One handle serves every attempt: a resume changes only the start offset and performs again.
    _c = curl_easy_init();
    if (!_c) {
        _onDownloadError(tr("Error downloading: %1").arg(QStringLiteral("libcurl init failed")));
        return;
    }
    _setupCurl(errorBuf);

    emit preparationStatusUpdate(tr("starting download"));
    // Restarted here, so "Download done" measures the transfer alone and not the discard or
    // zeroing before it.
    _jobTimer.start();

    // Repeats only after a resumed connection loss; every other outcome returns.
    for (;;) {
        CURLcode ret = curl_easy_perform(_c);
        // A loss with no new bytes since the last resume is a dead server, not a flaky line:
        // resuming again would retry for ever without getting anywhere.
        const bool connectionLost = ret == CURLE_PARTIAL_FILE || ret == CURLE_OPERATION_TIMEDOUT ||
                                    ret == CURLE_RECV_ERROR || ret == CURLE_HTTP2_STREAM;
        // Example: a loss at 10 MB after a resume at 4 MB resumes again. A second loss still at 10
        // MB falls through to the error case.
        if (connectionLost && _receivedBytes() > _lastResumeCount && !_cancelRequested) {
            _resumeAfterConnectionLoss();
            continue;
        }
        // A failure caused by cancelling goes to the quiet abort case instead of showing as a
        // download error.
        if (_cancelRequested && ret != CURLE_OK)
            ret = CURLE_ABORTED_BY_CALLBACK;

        switch (ret) {
        // The handle is freed before _onDownloadSuccess, which goes on to hashing, syncing,
        // verifying and customizing.
        case CURLE_OK:
            curl_easy_cleanup(_c);
            _c = nullptr;
            _successful = true;
            qDebug() << "Download done in" << elapsedSeconds(_jobTimer) << "seconds";
            _onDownloadSuccess();
            return;
        // Reported when _writeFile returns less than it was given. _onWriteError stays silent if
        // the job was already cancelled.
        case CURLE_WRITE_ERROR:
            curl_easy_cleanup(_c);
            _c = nullptr;
            _discardCacheFile();
            _onWriteError();
            return;
        // A cancelled job drops its partial cache copy and emits no error.
        case CURLE_ABORTED_BY_CALLBACK:
            curl_easy_cleanup(_c);
            _c = nullptr;
            _discardCacheFile();
            return;
        default: {
            char *ip = nullptr;
            QString ipText;
            // The server address must be read before curl_easy_cleanup frees the handle.
            if (curl_easy_getinfo(_c, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip)
                ipText = QString::fromLatin1(ip);
            curl_easy_cleanup(_c);
            _c = nullptr;
            _discardCacheFile();
            // libcurl's own detailed message is preferred; the generic text for the code is used
            // only when the buffer stayed empty.
            QString msg = errorBuf[0] ? QString::fromUtf8(errorBuf)
                                      : QString::fromUtf8(curl_easy_strerror(ret));
            if (!ipText.isEmpty())
                msg += QStringLiteral(" - Server IP: ") + ipText;
            _onDownloadError(tr("Error downloading: %1").arg(msg));
            return;
        }
        }
    }
}

void DownloadThread::_setupCurl(char *errorBuf)
{
    // Keeps libcurl from using signals, which a program with several threads needs.
    curl_easy_setopt(_c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_c, CURLOPT_WRITEFUNCTION, &DownloadThread::_curl_write_callback);
    curl_easy_setopt(_c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_c, CURLOPT_XFERINFOFUNCTION, &DownloadThread::_curl_xferinfo_callback);
    curl_easy_setopt(_c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_c, CURLOPT_URL, _url.constData());
    curl_easy_setopt(_c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(_c, CURLOPT_ERRORBUFFER, errorBuf);
    // An HTTP status of 400 or above fails the transfer instead of writing the server's error page
    // as image data.
    curl_easy_setopt(_c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(_c, CURLOPT_HEADERFUNCTION, &DownloadThread::_curl_header_callback);
    curl_easy_setopt(_c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Below 100 bytes/s for this many seconds, libcurl ends the transfer with
    // CURLE_OPERATION_TIMEDOUT, which _download resumes.
    curl_easy_setopt(_c, CURLOPT_LOW_SPEED_TIME, _lowSpeedTime);
    curl_easy_setopt(_c, CURLOPT_LOW_SPEED_LIMIT, 100L);
    // Zero keeps libcurl's default receive buffer size.
    if (_inputBufferSize)
        curl_easy_setopt(_c, CURLOPT_BUFFERSIZE, static_cast<long>(_inputBufferSize));
    if (!_useragent.isEmpty())
        curl_easy_setopt(_c, CURLOPT_USERAGENT, _useragent.constData());
    _setupProxy();
}

void DownloadThread::_setupProxy()
{
    // The system lookup happens only when no proxy was set or found before; the first answer for
    // this URL is used.
    if (_proxy.isEmpty()) {
        QNetworkProxyQuery query(QUrl(QString::fromLatin1(_url)));
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
        if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy) {
            const QNetworkProxy &p = proxies.first();
            QUrl proxyUrl;
            // SOCKS5 proxies get "socks5h", so the proxy resolves host names; every other kind is
            // used as an HTTP proxy.
            proxyUrl.setScheme(p.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("socks5h")
                                                                      : QStringLiteral("http"));
            proxyUrl.setHost(p.hostName());
            proxyUrl.setPort(p.port());
            qDebug() << "Using proxy server:" << proxyUrl.toString();
            // Credentials go into the proxy URL itself, since that URL is all that is passed to
            // libcurl.
            if (!p.user().isEmpty()) {
                proxyUrl.setUserName(p.user());
                proxyUrl.setPassword(p.password());
            }
            // Stored in the static member, so later downloads in the process reuse it without
            // asking the system again.
            _proxy = proxyUrl.toEncoded();
        }
    }
    if (!_proxy.isEmpty())
        curl_easy_setopt(_c, CURLOPT_PROXY, _proxy.constData());
}

// Bytes of the current attempt plus the offset it resumed from. Example: resumed at 4 MB with 1 MB
// received since gives 5 MB.
qint64 DownloadThread::_receivedBytes()
{
    curl_off_t received = 0;
    curl_easy_getinfo(_c, CURLINFO_SIZE_DOWNLOAD_T, &received);
    return _startOffset + static_cast<qint64>(received);
}

void DownloadThread::_resumeAfterConnectionLoss()
{
    time_t now = time(nullptr);
    qDebug() << "HTTP connection lost. Time:" << now;
    // Two losses within four seconds of each other add a five-second pause before retrying.
    if (now - _lastFailureTime <= 4) {
        qDebug() << "Sleeping 5 seconds";
        QThread::sleep(5);
    }
    _lastFailureTime = now;
    // The progress counter may lag behind the last block written; resuming from it would
    // write that block twice.
    _startOffset = _lastResumeCount = _receivedBytes();
    // Progress jumps to the resume point, because the next attempt's dlnow counts from zero.
    _lastDlNow.exchange(_startOffset);
    // The next perform asks the server for the body from this offset, so the following block
    // continues the image where writing stopped.
    curl_easy_setopt(_c, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(_startOffset));
}

size_t DownloadThread::_curl_write_callback(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    // A return value other than the length makes libcurl stop with CURLE_WRITE_ERROR.
    return static_cast<DownloadThread *>(userdata)->_writeData(ptr, size * nmemb);
}

int DownloadThread::_curl_xferinfo_callback(void *clientp, qint64 dltotal, qint64 dlnow, qint64,
                                            qint64)
{
    // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<DownloadThread *>(clientp)->_progress(dltotal, dlnow) ? 0 : 1;
}

size_t DownloadThread::_curl_header_callback(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    size_t len = size * nmemb;
    static_cast<DownloadThread *>(userdata)->_header(std::string(ptr, len));
    // Always accepts the whole line, so header handling never ends a transfer.
    return len;
}

bool DownloadThread::_progress(qint64 dltotal, qint64 dlnow)
{
    // dltotal covers only this attempt's response, so the resume offset is added: resuming at 4 MB
    // with 6 MB left gives a total of 10 MB. A zero total means unknown and keeps the previous
    // value.
    if (dltotal)
        _lastDlTotal.exchange(_startOffset + dltotal);
    _lastDlNow.exchange(_startOffset + dlnow);
    return !_cancelRequested;
}

void DownloadThread::_header(const std::string &header)
{
    // The prefixes are matched exactly, case included. Every header line, the status line too, is
    // logged.
    if (header.compare(0, 6, "Date: ") == 0)
        _serverTime = curl_getdate(header.c_str() + 6, nullptr);
    else if (header.compare(0, 15, "Last-Modified: ") == 0)
        _lastModified = curl_getdate(header.c_str() + 15, nullptr);
    qDebug() << "Received header:" << QByteArray::fromStdString(header).trimmed();
}

size_t DownloadThread::_writeData(const char *buf, size_t len)
{
    // The cache copy is written first, and its outcome never changes what libcurl is told.
    _writeCache(buf, len);
    return _writeFile(buf, len);
}

void DownloadThread::_writeCache(const char *buf, size_t len)
{
    // The mutex orders these writes against the discard, register and close calls that also touch
    // the cache file.
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (!_cacheActive || _cancelRequested)
        return;
    // A failed cache write only turns caching off and removes the partial copy; the download goes
    // on.
    if (_cacheFile.write(buf, static_cast<qint64>(len)) != static_cast<qint64>(len)) {
        qDebug() << "Error writing to cache file. Disabling caching.";
        _cacheActive = false;
        // QFile::remove() gives up when closing fails, which it does on a full disk.
        _cacheFile.close();
        QFile::remove(_cacheFile.fileName());
    }
}

void DownloadThread::_discardCacheFile()
{
    // Removes the copy only while it is still open. A copy that was already closed by registration
    // stays.
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _cacheActive = false;
    if (_cacheFile.isOpen())
        _cacheFile.remove();
}

// Closes the finished copy and announces it with its hash, once at most, because the flag is
// cleared here.
void DownloadThread::_registerCacheFile(const QByteArray &hash)
{
    {
        std::lock_guard<std::mutex> lock(_cacheMutex);
        if (!_cacheActive || !_cacheFile.isOpen())
            return;
        _cacheActive = false;
        _cacheFile.close();
    }
    // Emitted after the lock is released, so a receiver connected directly does not run while the
    // mutex is held.
    emit cacheFileUpdated(hash);
}

/* ---- device side ---- */

bool DownloadThread::_openAndPrepareDevice()
{
    // The target name "uniflash" and plain-file targets skip unmounting and zeroing.
    const bool networkBootTarget = _targetName == "uniflash";
    if (!networkBootTarget && !_plainFileTarget) {
        emit preparationStatusUpdate(tr("unmounting drive"));
        qDebug() << "Unmounting:" << _targetName;
        unmount_disk(_targetName.constData());
    }

    emit preparationStatusUpdate(tr("opening drive"));
    _targetFile.setFileName(QString::fromUtf8(_targetName));
    // Exclusive open is tried first. Only an in-use drive stops here; NotOpened falls back to a
    // plain open and then to the storage service.
    const ExclusiveOpen exclusive = _openBlockDeviceExclusively();
    if (exclusive == ExclusiveOpen::InUse) {
        emit error(tr("The storage device '%1' is still in use: a file system on it is mounted "
                      "or another program has it open. Close what uses it and try again.")
                       .arg(QString::fromUtf8(_targetName)));
        return false;
    }
    if (exclusive == ExclusiveOpen::NotOpened &&
        !_targetFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qDebug() << "Cannot open" << _targetName << ":" << _targetFile.errorString()
                 << "- asking the storage service";
        // The descriptor from the storage service is handed to QFile with AutoCloseHandle, so
        // QFile owns it from then on. If handing it over fails, it is closed here.
        const int fd = UDisks2Api().authOpen(QString::fromUtf8(_targetName), QStringLiteral("rw"));
        if (fd == -1 || !_targetFile.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                                          QFileDevice::AutoCloseHandle)) {
            if (fd != -1)
                ::close(fd);
            emit error(tr("Cannot open storage device '%1'.").arg(QString::fromUtf8(_targetName)));
            return false;
        }
    }

    // Device nodes get their SD card registers logged, when the kernel has them, and a
    // whole-device discard.
    if (_targetName.startsWith("/dev/")) {
        const QString dev = deviceShortName(_targetName);
        QByteArray cid = _fileGetContentsTrimmed("/sys/block/" + dev + "/device/cid");
        QByteArray csd = _fileGetContentsTrimmed("/sys/block/" + dev + "/device/csd");
        if (!cid.isEmpty())
            qDebug() << "SD card CID:" << cid;
        if (!csd.isEmpty())
            qDebug() << "SD card CSD:" << csd;
        _tryDiscard(dev);
    }

    // Zeroing is done only for real drives, after the discard, so the end write checks the
    // capacity the drive claims.
    if (!networkBootTarget && !_plainFileTarget && !_zeroStartAndEnd())
        return false;

    // Writing starts at the image's beginning. The kernel's sector count is taken now as the
    // baseline for bytesWritten.
    _targetFile.seek(0);
    _startSectors = _sectorsWritten();
    return true;
}

// A whole-disk node opened with O_EXCL is refused by the kernel while any of its partitions is
// mounted or held by someone else (a lazily detached file system included), so a drive still
// in use is never written under a live file system. Only block devices are opened this way.
DownloadThread::ExclusiveOpen DownloadThread::_openBlockDeviceExclusively()
{
    // Regular files and missing paths are not opened here; the caller opens them the usual way.
    struct stat st;
    if (::stat(_targetName.constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return ExclusiveOpen::NotOpened;
    const int fd = ::open(_targetName.constData(), O_RDWR | O_EXCL | O_CLOEXEC);
    if (fd == -1) {
        const int err = errno;
        qDebug() << "Exclusive open of" << _targetName << "failed:" << strerror(err);
        // Only EBUSY means the drive is in use. Any other failure, such as missing permission,
        // lets the caller try other ways.
        return err == EBUSY ? ExclusiveOpen::InUse : ExclusiveOpen::NotOpened;
    }
    if (!_targetFile.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ExclusiveOpen::NotOpened;
    }
    return ExclusiveOpen::Opened;
}

void DownloadThread::_tryDiscard(const QString &dev)
{
    // An empty or "0" discard_max_bytes in sysfs means the device takes no discard requests.
    QByteArray discardMax = _fileGetContentsTrimmed("/sys/block/" + dev + "/queue/discard_max_bytes");
    if (discardMax.isEmpty() || discardMax == "0") {
        qDebug() << "BLKDISCARD not supported";
        return;
    }
    const int fd = _targetFile.handle();
    quint64 devsize = 0;
    if (::ioctl(fd, BLKGETSIZE64, &devsize) == -1) {
        qDebug() << "Error getting device/sector size with BLKGETSIZE64 ioctl():"
                 << strerror(errno);
        return;
    }
    qDebug() << "Try to perform TRIM/DISCARD on device";
    emit preparationStatusUpdate(tr("discarding existing data on drive"));
    _jobTimer.start();
    // The range covers the whole device, from offset 0 for devsize bytes. A failure is only
    // logged, since discarding is not needed for writing.
    quint64 range[2] = {0, devsize};
    if (::ioctl(fd, BLKDISCARD, &range) == -1)
        qDebug() << "BLKDISCARD failed.";
    else
        qDebug() << "BLKDISCARD successful. Discarding took" << elapsedSeconds(_jobTimer)
                 << "seconds";
}

bool DownloadThread::_isBlockDevice()
{
    struct stat st;
    return ::fstat(_targetFile.handle(), &st) == 0 && S_ISBLK(st.st_mode);
}

// Size of a block device from the kernel, or a regular file's current length; 0 when either cannot
// be read.
qint64 DownloadThread::_destinationLength()
{
    struct stat st;
    if (::fstat(_targetFile.handle(), &st) != 0)
        return 0;
    if (S_ISBLK(st.st_mode)) {
        quint64 size = 0;
        if (::ioctl(_targetFile.handle(), BLKGETSIZE64, &size) == 0)
            return static_cast<qint64>(size);
        return 0;
    }
    return st.st_size;
}

bool DownloadThread::_zeroStartAndEnd()
{
    const qint64 length = _destinationLength();
    QByteArray zeros(ZERO_SIZE, '\0');

    emit preparationStatusUpdate(tr("zeroing out first and last MB of drive"));
    qDebug() << "Zeroing out first and last MB of drive";
    _jobTimer.start();

    // A drive smaller than the zeroed range is zeroed whole; a file may grow.
    const qint64 startLength = _isBlockDevice() ? qMin(length, ZERO_SIZE) : ZERO_SIZE;
    if (_targetFile.write(zeros.constData(), startLength) != startLength || !_targetFile.flush()) {
        emit error(tr("Write error while zero'ing out MBR"));
        return false;
    }
    // With 1 MiB or less, the end range would overlap the start, so it is skipped. fsync makes a
    // write past the real end fail here.
    if (ZERO_SIZE < length) {
        // A card that claims more capacity than it has fails here, before any image data.
        if (!_targetFile.seek(length - ZERO_SIZE) || _targetFile.write(zeros) != ZERO_SIZE ||
            !_targetFile.flush() || ::fsync(_targetFile.handle()) != 0) {
            emit error(tr("Write error while trying to zero out last part of card.<br>"
                          "Card could be advertising wrong capacity (possible counterfeit)."));
            return false;
        }
    }
    qDebug() << "Done zeroing out start and end of drive. Took" << elapsedSeconds(_jobTimer)
             << "seconds";
    return true;
}

// Reads the kernel's I/O statistics for the device; the seventh field counts sectors written in
// 512-byte units. Returns -1 for non-/dev targets or an unreadable stat file.
qint64 DownloadThread::_sectorsWritten()
{
    if (!_targetName.startsWith("/dev/"))
        return -1;
    QFile f(QStringLiteral("/sys/class/block/") + deviceShortName(_targetName) +
            QStringLiteral("/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 7)
        return -1;
    return fields.at(6).toLongLong();
}

size_t DownloadThread::_writeFile(const char *buf, size_t len)
{
    // Returns the full length so libcurl sees no write error; the progress callback ends the
    // transfer instead.
    if (_cancelRequested)
        return len;

    // The first call only keeps the block. It is hashed here, on this thread, so the digest sees
    // it before any later block.
    if (!_headBlock) {
        // Hold back the first block: until the very end the medium has no partition table.
        _writeDigest.addData(buf, static_cast<int>(len));
        _headBlock = allocAligned(len);
        std::memcpy(_headBlock, buf, len);
        _headBlockSize = len;
        // Skips over the held block, so the following data lands at its proper offset. Example: a
        // 16384-byte first block puts the next write at 16384.
        return _targetFile.seek(static_cast<qint64>(len)) ? len : 0;
    }

    // Hashing runs alongside the write. waitForFinished before returning keeps buf valid and lets
    // only one block be hashed at a time, in order.
    QFuture<void> hashing = QtConcurrent::run(&DownloadThread::_hashData, this, buf, len);
    qint64 written = _targetFile.write(buf, static_cast<qint64>(len));
    // Counts bytes that reached the file even when the write came up short.
    if (written > 0)
        _writtenBytes += written;
    hashing.waitForFinished();
    // A block that did not reach the medium whole (the end of the drive, say) is a failed write:
    // the image's end would be missing.
    if (written != static_cast<qint64>(len)) {
        qDebug() << "Write error:" << _targetFile.errorString() << "while writing len:" << len
                 << "written:" << written;
        return 0;
    }
    return len;
}

void DownloadThread::_hashData(const char *buf, size_t len)
{
    _writeDigest.addData(buf, static_cast<int>(len));
}

void DownloadThread::_onDownloadSuccess() { _writeComplete(); }

// Sets the cancel flag first, so the callbacks and cache writes stop before the error is emitted.
void DownloadThread::_onDownloadError(const QString &msg)
{
    _cancelRequested = true;
    emit error(msg);
}

void DownloadThread::_reportError(const QString &msg)
{
    // The qualified call bypasses virtual dispatch.
    DownloadThread::_onDownloadError(msg);
}

void DownloadThread::_onWriteError()
{
    // A failed write during cancellation comes from stopping, so no message is emitted.
    if (!_cancelRequested)
        _onDownloadError(tr("Error writing file to disk"));
}

bool DownloadThread::_flushAndSync()
{
    // Both failures are reported and leave closing the files to the caller.
    if (!_targetFile.flush()) {
        _reportError(tr("Error writing to storage (while flushing)"));
        return false;
    }
    if (::fsync(_targetFile.handle()) != 0) {
        _reportError(tr("Error writing to storage (while fsync)"));
        return false;
    }
    return true;
}

void DownloadThread::_writeComplete()
{
    const QByteArray computedHash = _writeDigest.result().toHex();
    qDebug() << "Hash of uncompressed image:" << computedHash;
    // Only checked when an expected hash was given; the partial cache copy is dropped.
    if (!_expectedHash.isEmpty() && _expectedHash != computedHash) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        _discardCacheFile();
        _reportError(tr("Download corrupt. Hash does not match"));
        _closeFiles();
        return;
    }
    // Registered only on an exact match. An empty expected hash never equals the 64-character hex
    // digest, so such a download is not registered.
    if (_expectedHash == computedHash)
        _registerCacheFile(computedHash);

    // Syncs before verifying, so the read-back compares what actually reached the medium.
    if (!_flushAndSync()) {
        _closeFiles();
        return;
    }
    qDebug() << "Write done in" << elapsedSeconds(_jobTimer) << "seconds";

    if (_verifyRequested && !_verify()) {
        _closeFiles();
        return;
    }

    emit finalizing();

    // The cloud-init network config alone does not start customizing.
    const bool customize = !_config.isEmpty() || !_cmdline.isEmpty() || !_firstrun.isEmpty() ||
                           !_cloudinit.isEmpty() || !_orlinit.isEmpty() ||
                           _targetLabel == "uniflash";
    if (customize && !_customizeImage()) {
        _closeFiles();
        return;
    }

    // Still held unless customizing already passed it to the wrapper. _writeHeadBlock closes the
    // files itself on failure.
    if (_headBlock && !_writeHeadBlock())
        return;

    // The second sync covers the first block and the customized files.
    if (!_flushAndSync()) {
        _closeFiles();
        return;
    }
    _beforeCloseDevice();
    _closeFiles();

    // Ejects both through the mount utility and through the storage service; neither result stops
    // the job.
    if (_ejectAfterWrite) {
        int result = eject_disk(_targetName.constData());
        qDebug() << "Ejecting" << _targetName << "returned" << result;
        UDisks2Api().ejectDrive(QString::fromUtf8(_targetName));
    }

    // Emitted after the device is closed and ejected.
    if (!_noSuccessSignal)
        emit success();
}

bool DownloadThread::_writeHeadBlock()
{
    qDebug() << "Writing first block (which we skipped at first)";
    const qint64 len = static_cast<qint64>(_headBlockSize);
    // The block is freed whatever the result, so nothing writes or frees it again. It counts
    // toward bytesWritten only once written.
    bool ok = _targetFile.seek(0) && _targetFile.write(_headBlock, len) == len && _targetFile.flush();
    std::free(_headBlock);
    _headBlock = nullptr;
    if (!ok) {
        _reportError(tr("Error writing first block (partition table)"));
        _closeFiles();
        return false;
    }
    _writtenBytes += len;
    return true;
}

bool DownloadThread::_customizeImage()
{
    emit preparationStatusUpdate(tr("Customizing image"));
    DeviceWrapper dw(&_targetFile);
    QString failure;
    // Exceptions from the partition code become one error message: a runtime_error's text is shown
    // as is, and others get a general message.
    try {
        _customizeBootPartition(dw);
    } catch (const std::runtime_error &e) {
        failure = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc &) {
        failure = tr("Not enough memory to customize the image");
    } catch (const std::exception &e) {
        qDebug() << "Unexpected error customizing image:" << e.what();
        failure = tr("Customizing the image failed");
    } catch (...) {
        failure = tr("Customizing the image failed");
    }
    if (failure.isEmpty()) {
        emit finalizing();
        return true;
    }
    qDebug() << "Error customizing image:" << failure;
    // A failed customization leaves the medium as it was: neither half-made changes nor the
    // first block (which went into the wrapper's cache) reach it.
    dw.discardChanges();
    _reportError(failure);
    return false;
}

void DownloadThread::_customizeBootPartition(DeviceWrapper &dw)
{
    // Once handed to the wrapper, the block is freed here and counted as written.
    if (_headBlock) {
        // The partition table must be in place before it is read; the wrapper writes it last.
        dw.pwrite(_headBlock, _headBlockSize, 0);
        _writtenBytes += static_cast<qint64>(_headBlockSize);
        std::free(_headBlock);
        _headBlock = nullptr;
    }

    // All files are read and written on the first partition, taken as FAT.
    DeviceWrapperFatPartition *fat = dw.fatPartition(1);
    if (!_config.isEmpty())
        _mergeConfigTxt(fat);
    // "auto" is replaced by the detected method before method files are written.
    if (_initFormat == "auto")
        _detectCustomizationMethod(fat);
    // Runs before the command line step, because the systemd method appends its options to
    // _cmdline.
    _writeMethodFiles(fat);
    if (_targetLabel == "uniflash")
        _pointUEnvAtEmmc(fat);
    if (!_cmdline.isEmpty())
        _appendToCmdlineTxt(fat);
    // Writes the wrapper's collected changes out to the medium.
    dw.sync();
}

void DownloadThread::_mergeConfigTxt(DeviceWrapperFatPartition *fat)
{
    QByteArray configTxt = fat->readFile(QStringLiteral("config.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // Each non-empty line of the settings is merged in order into the same text.
    for (const QByteArray &line : _config.split('\n')) {
        if (!line.isEmpty())
            configTxt = mergeConfigLine(configTxt, line);
    }
    fat->writeFile(QStringLiteral("config.txt"), configTxt);
}

void DownloadThread::_detectCustomizationMethod(DeviceWrapperFatPartition *fat)
{
    const QByteArray issue = fat->readFile(QStringLiteral("issue.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // A user-data file wins over issue.txt; with neither sign present, cloud-init is assumed.
    if (fat->fileExists(QStringLiteral("user-data"))) {
        _initFormat = "cloudinit";
        qDebug() << "user-data found on FAT partition. Assuming cloudinit support";
    } else if (issue.contains("pml-gen")) {
        _initFormat = "systemd";
        qDebug() << "using firstrun script invoked by systemd customization method";
    } else {
        _initFormat = "cloudinit";
        qDebug() << "Unknown what customization method image supports. Falling back to cloudinit";
    }
}

void DownloadThread::_writeMethodFiles(DeviceWrapperFatPartition *fat)
{
    if (_initFormat == "systemd" && !_firstrun.isEmpty()) {
        fat->writeFile(QStringLiteral("firstrun.sh"), _firstrun);
        // Appending here makes _appendToCmdlineTxt run even when no command line was given.
        _cmdline += SYSTEMD_FIRSTRUN_OPTIONS;
    }
    if (_initFormat == "cloudinit") {
        if (!_cloudinit.isEmpty()) {
            // Adds the header line that cloud-init expects at the top of its user data.
            _cloudinit.prepend("#cloud-config\n");
            fat->writeFile(QStringLiteral("user-data"), _cloudinit);
        }
        if (!_cloudinitNetwork.isEmpty())
            fat->writeFile(QStringLiteral("network-config"), _cloudinitNetwork);
    }
    // Only the formats "systemd", "cloudinit" and "orlinit" write files; any other value writes
    // none.
    if (_initFormat == "orlinit" && !_orlinit.isEmpty())
        fat->writeFile(QStringLiteral("config.ini"), _orlinit);
}

void DownloadThread::_pointUEnvAtEmmc(DeviceWrapperFatPartition *fat)
{
    qDebug() << "Modifying uEnv.txt for" << _targetLabel << "mode (mmc0/eMMC)";
    QByteArray uEnv = fat->readFile(QStringLiteral("uEnv.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // Every occurrence is replaced, in any line of uEnv.txt.
    uEnv.replace("mmcblk1", "mmcblk0");
    uEnv.replace("bootpart=1:1", "bootpart=0:1");
    fat->writeFile(QStringLiteral("uEnv.txt"), uEnv);
}

void DownloadThread::_appendToCmdlineTxt(DeviceWrapperFatPartition *fat)
{
    // Trimming removes the trailing newline, so the appended options stay on the same single line.
    const QByteArray cmdlineTxt = fat->readFile(QStringLiteral("cmdline.txt"), MAX_CUSTOMIZED_FILE_SIZE).trimmed();
    fat->writeFile(QStringLiteral("cmdline.txt"), cmdlineTxt + _cmdline);
}

void DownloadThread::_beforeCloseDevice() {}

void DownloadThread::_closeFiles()
{
    _targetFile.close();
    // The cache file is closed under its mutex, like every other cache access.
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (_cacheFile.isOpen())
        _cacheFile.close();
}

bool DownloadThread::_verify()
{
    AlignedBuffer buffer(allocAligned(VERIFY_BUFFER_SIZE));
    _lastVerifyNow = 0;
    // The file position after writing is the end of the image data, so this is the image's length.
    _verifyTotal = _targetFile.pos();

    QElapsedTimer timer;
    timer.start();
    // Read from the medium, not from the page cache.
    ::posix_fadvise(_targetFile.handle(), 0, 0, POSIX_FADV_DONTNEED);

    // The first block is not on the medium yet when verifying, so it is hashed from memory and
    // reading starts after it.
    if (_headBlock) {
        _readbackDigest.addData(_headBlock, static_cast<int>(_headBlockSize));
        _targetFile.seek(static_cast<qint64>(_headBlockSize));
        _lastVerifyNow += static_cast<qint64>(_headBlockSize);
    } else {
        _targetFile.seek(0);
    }

    // Turning verification off or cancelling ends the loop early; either counts as success below.
    while (_verifyRequested) {
        if (_lastVerifyNow >= _verifyTotal || _cancelRequested)
            break;
        qint64 toRead = qMin<qint64>(VERIFY_BUFFER_SIZE, _verifyTotal - _lastVerifyNow);
        qint64 got = _targetFile.read(buffer.get(), toRead);
        // End of medium before the written length is as bad as a failed read: the data is
        // not all there.
        if (got <= 0) {
            qDebug() << "Verify read failed at" << _lastVerifyNow << ":"
                     << _targetFile.errorString();
            _reportError(tr("Error reading from storage.<br>SD card may be broken."));
            return false;
        }
        _readbackDigest.addData(buffer.get(), static_cast<int>(got));
        _lastVerifyNow += got;
    }
    buffer.reset();

    qDebug() << "Verify hash:" << _readbackDigest.result().toHex();
    qDebug() << "Verify done in" << timer.elapsed() / 1000.0 << "seconds";

    // Compares the digest of what was written with the digest read back. Skipped or cancelled
    // verification returns true.
    if (_writeDigest.result() == _readbackDigest.result() || !_verifyRequested ||
        _cancelRequested)
        return true;
    _reportError(tr("Verifying write failed. Contents of SD card is different from what was "
                    "written to it."));
    return false;
}

QByteArray DownloadThread::_fileGetContentsTrimmed(const QString &filename)
{
    QFile f(filename);
    // A missing or unreadable file gives an empty result, which callers treat as absent.
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll().trimmed();
}
