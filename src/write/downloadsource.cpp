/*
 * Fetches a URL with libcurl on a thread of its own and hands the received blocks to a reader
 * through a bounded queue guarded by one mutex and one condition variable. open() starts that
 * thread and waits for the first block or the end; read() then takes one block at a time. The
 * transfer resumes after a lost connection for as long as each loss brought new bytes, and it
 * finishes by storing its error and setting _ended, which wakes any waiting reader. Each block
 * also goes to an optional cache file, which keepCopy() closes and keeps and _removeCopy()
 * deletes. The destructor stops and joins the thread before dropping a copy that was not kept.
 */
#include "downloadsource.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QThread>
#include <QUrl>
#include <curl/curl.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>

namespace
{
// Waits are sliced so that a cancel is seen within a second.
constexpr auto WAIT_SLICE = std::chrono::milliseconds(200);

// Guards sharedProxy, which every source uses: the first source that finds a system proxy stores
// it, and later sources reuse it.
std::mutex proxyMutex;
QByteArray sharedProxy;
// Seconds a transfer may stay under 100 bytes/s before libcurl abandons it; it is read when each
// transfer is set up, so a change only affects transfers that start afterwards.
std::atomic<long> lowSpeedTime{60};

void initCurlOnce()
{
    static std::once_flag once;
    // call_once runs the global libcurl setup a single time, even when sources are built on
    // several threads at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

qint64 elapsedSeconds(const QElapsedTimer &t)
{
    // A timer that was never started counts as 0 seconds.
    return t.isValid() ? t.elapsed() / 1000 : 0;
}
} // namespace

DownloadSource::DownloadSource(const QByteArray &url, const Options &options, JobContext &context)
    : _url(url), _name(QString::fromUtf8(url)), _options(options), _context(context)
{
    initCurlOnce();
}

DownloadSource::~DownloadSource()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // With _stopping set under the lock, _waitForRoom and the progress callback both end the
        // transfer, so the join cannot hang on a full queue; dropCopy then leaves a kept copy
        // alone, because keepCopy cleared _copyActive.
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
    dropCopy();
}

void DownloadSource::setProxy(const QByteArray &proxy)
{
    std::lock_guard<std::mutex> lock(proxyMutex);
    sharedProxy = proxy;
}

QByteArray DownloadSource::proxy()
{
    std::lock_guard<std::mutex> lock(proxyMutex);
    return sharedProxy;
}

void DownloadSource::setLowSpeedTime(long seconds)
{
    lowSpeedTime = seconds;
}

JobError DownloadSource::open()
{
    // The copy is opened before the thread starts so that the first block lands in it.
    _openCopy();
    _thread = std::thread(&DownloadSource::_transfer, this);
    std::unique_lock<std::mutex> lock(_mutex);
    while (_queue.empty() && !_ended) {
        if (_context.cancelled)
            return JobError::cancelled();
        _changed.wait_for(lock, WAIT_SLICE);
    }
    // An error is returned here only if the transfer ended with nothing queued; when blocks did
    // arrive, the error is left for read() to report.
    return _queue.empty() ? _error : JobError();
}

// Returns the block size, 0 at a clean end, or -1 on error or cancel; the pointer stays valid
// until the next call because _current holds the block.
qint64 DownloadSource::read(const void **data)
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (_queue.empty() && !_ended) {
        if (_context.cancelled) {
            _error = JobError::cancelled();
            return -1;
        }
        _changed.wait_for(lock, WAIT_SLICE);
    }
    if (_queue.empty()) {
        *data = nullptr;
        return _error ? -1 : 0;
    }
    _current = std::move(_queue.front());
    _queue.pop_front();
    // The writer only waits while the queue holds MAX_QUEUE_SIZE blocks, so only a pop from a full
    // queue needs to wake it: with 64, a size of 63 after the pop means it was full.
    const bool wasFull = _queue.size() == MAX_QUEUE_SIZE - 1;
    lock.unlock();
    if (wasFull)
        _changed.notify_all();
    *data = _current.constData();
    return _current.size();
}

JobError DownloadSource::error() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _error;
}

/* ---- the transfer thread ---- */

void DownloadSource::_transfer()
{
    qDebug() << "Image URL:" << _url;
    if (_url.startsWith("file://") && _url.size() > 7 && _url.at(7) != '/') {
        _url.replace(0, 7, "file:////");
        qDebug() << "Corrected UNC URL to:" << _url;
    }
    char errorBuf[CURL_ERROR_SIZE] = {0};
    CURL *c = curl_easy_init();
    if (!c) {
        _end(JobError(JobError::Kind::Source,
                      tr("Error downloading: %1").arg(QStringLiteral("libcurl init failed"))));
        return;
    }
    _setupCurl(c, errorBuf);
    _context.status(tr("starting download"));
    const JobError result = _perform(c, errorBuf);
    curl_easy_cleanup(c);
    // A failed transfer deletes the cache copy so that no partial file stays behind.
    if (result)
        _removeCopy();
    _end(result);
}

JobError DownloadSource::_perform(CURL *c, const char *errorBuf)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        CURLcode ret = curl_easy_perform(c);
        // A loss with no new bytes since the last resume is a dead server, not a flaky line:
        // resuming again would retry for ever without getting anywhere.
        const bool connectionLost = ret == CURLE_PARTIAL_FILE || ret == CURLE_OPERATION_TIMEDOUT ||
                                    ret == CURLE_RECV_ERROR || ret == CURLE_HTTP2_STREAM;
        const bool stopped = _context.cancelled || _stopping;
        // Resuming needs new bytes since the last resume: a loss at 10 MB after resuming at 8 MB
        // resumes from 10 MB, but a second loss still at 10 MB ends with the error.
        if (connectionLost && _receivedBytes(c) > _lastResumeCount && !stopped) {
            _resumeAfterConnectionLoss(c);
            continue;
        }
        // A stop makes libcurl fail through the callbacks, so any failure while stopped is
        // reported as a cancel and not with libcurl's message.
        if (stopped && ret != CURLE_OK)
            return JobError::cancelled();
        if (ret == CURLE_OK) {
            qDebug() << "Download done in" << elapsedSeconds(timer) << "seconds";
            return JobError();
        }
        QString message;
        // _receive sets _tooLarge when the byte count passes maxSize; libcurl then reports only a
        // write error, which would not say why.
        if (_tooLarge) {
            message = QStringLiteral("more than %1 bytes").arg(_options.maxSize);
        } else {
            char *ip = nullptr;
            QString ipText;
            if (curl_easy_getinfo(c, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip)
                ipText = QString::fromLatin1(ip);
            // With FAILONERROR an HTTP error ends the transfer, and the status line kept by
            // _header, such as "404 Not Found", says more than libcurl's text.
            if (ret == CURLE_HTTP_RETURNED_ERROR && !_status.isEmpty())
                message = QString::fromUtf8(_status);
            else
                message = errorBuf[0] ? QString::fromUtf8(errorBuf)
                                      : QString::fromUtf8(curl_easy_strerror(ret));
            if (!ipText.isEmpty())
                message += QStringLiteral(" - Server IP: ") + ipText;
        }
        return JobError(JobError::Kind::Source,
                        tr("Error downloading: %1").arg(_name + QStringLiteral(": ") + message));
    }
}

void DownloadSource::_setupCurl(CURL *c, char *errorBuf)
{
    // Keeps libcurl from using signals for its timeouts, which would not work on this worker
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DownloadSource::_curlWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &DownloadSource::_curlProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_URL, _url.constData());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // What came over https is never fetched again over anything weaker.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR,
                     _url.startsWith("https:") ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuf);
    // A status of 400 or above fails the transfer instead of delivering the error page as data.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &DownloadSource::_curlHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Being slow for that long ends with CURLE_OPERATION_TIMEDOUT, which _perform treats as a lost
    // connection and resumes.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, lowSpeedTime.load());
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 100L);
    // A negative maxSize means no limit; libcurl can refuse early when the size is announced, and
    // _receive counts bytes for when it is not.
    if (_options.maxSize >= 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(_options.maxSize));
    if (!_options.userAgent.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, _options.userAgent.constData());
    _setupProxy(c);
}

void DownloadSource::_setupProxy(CURL *c)
{
    std::lock_guard<std::mutex> lock(proxyMutex);
    if (sharedProxy.isEmpty()) {
        QNetworkProxyQuery query(QUrl(QString::fromLatin1(_url)));
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
        if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy) {
            const QNetworkProxy &p = proxies.first();
            QUrl proxyUrl;
            // socks5h has the proxy resolve host names; every other proxy type is used as an http
            // proxy.
            proxyUrl.setScheme(p.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("socks5h")
                                                                      : QStringLiteral("http"));
            proxyUrl.setHost(p.hostName());
            proxyUrl.setPort(p.port());
            qDebug() << "Using proxy server:" << proxyUrl.toString();
            if (!p.user().isEmpty()) {
                proxyUrl.setUserName(p.user());
                proxyUrl.setPassword(p.password());
            }
            // The encoded URL carries any user and password, and is stored for every later source.
            sharedProxy = proxyUrl.toEncoded();
        }
    }
    if (!sharedProxy.isEmpty())
        curl_easy_setopt(c, CURLOPT_PROXY, sharedProxy.constData());
}

qint64 DownloadSource::_receivedBytes(CURL *c) const
{
    curl_off_t received = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // After a resume libcurl counts only from the resume point, so the offset is added back.
    return _startOffset + static_cast<qint64>(received);
}

void DownloadSource::_resumeAfterConnectionLoss(CURL *c)
{
    const time_t now = time(nullptr);
    qDebug() << "HTTP connection lost. Time:" << now;
    // Two losses within 4 seconds sleep 5 seconds in 25 slices of 200 ms, so that a cancel or stop
    // is still seen.
    if (now - _lastFailureTime <= 4) {
        qDebug() << "Sleeping 5 seconds";
        for (int slice = 0; slice < 25 && !_context.cancelled && !_stopping; ++slice)
            QThread::msleep(200);
    }
    _lastFailureTime = now;
    // The progress counter may lag behind the last block received; resuming from it would
    // deliver that block twice.
    _startOffset = _lastResumeCount = _receivedBytes(c);
    _context.progress.downloaded = quint64(_startOffset);
    // The next curl_easy_perform asks for the rest of the file, starting at this offset.
    curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(_startOffset));
}

bool DownloadSource::_progress(qint64 dltotal, qint64 dlnow)
{
    // A total of 0 means it is not known yet; after a resume libcurl's total is the remaining
    // length, so the offset is added.
    if (dltotal)
        _context.progress.downloadTotal = quint64(_startOffset + dltotal);
    _context.progress.downloaded = quint64(_startOffset + dlnow);
    // Returning false makes _curlProgress return 1, which aborts the transfer.
    return !_context.cancelled && !_stopping;
}

void DownloadSource::_header(const std::string &line)
{
    if (line.compare(0, 5, "HTTP/") == 0) {
        const QByteArray status = QByteArray::fromStdString(line).trimmed();
        // "HTTP/1.1 404 Not Found" keeps "404 Not Found"; with redirects each response overwrites
        // it, so the last one stays.
        _status = status.mid(status.indexOf(' ') + 1);
    } else if (line.compare(0, 6, "Date: ") == 0)
        _serverTime = curl_getdate(line.c_str() + 6, nullptr);
    else if (line.compare(0, 15, "Last-Modified: ") == 0)
        _lastModified = curl_getdate(line.c_str() + 15, nullptr);
    qDebug() << "Received header:" << QByteArray::fromStdString(line).trimmed();
}

// A block from libcurl: into the cache copy, then to the reader. Accepting less than all makes
// the transfer fail.
size_t DownloadSource::_receive(const char *data, size_t length)
{
    // Returning less than length makes libcurl fail the transfer with a write error.
    if (_context.cancelled)
        return 0;
    _received += qint64(length);
    // The count includes the block being checked: with maxSize 100, blocks of 60 and 50 reach 110,
    // and the second block is refused.
    if (_options.maxSize >= 0 && _received > _options.maxSize) {
        _tooLarge = true;
        return 0;
    }
    // The copy is written before waiting for room in the queue.
    _writeCopy(data, length);
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_waitForRoom(lock))
        return 0;
    _queue.emplace_back(data, qsizetype(length));
    // Only a push into an empty queue can have a reader waiting.
    const bool wasEmpty = _queue.size() == 1;
    lock.unlock();
    if (wasEmpty)
        _changed.notify_all();
    return length;
}

bool DownloadSource::_waitForRoom(std::unique_lock<std::mutex> &lock)
{
    while (_queue.size() >= MAX_QUEUE_SIZE) {
        if (_context.cancelled || _stopping)
            return false;
        _changed.wait_for(lock, WAIT_SLICE);
    }
    // A stop that came during the last wait is still seen, even once there is room.
    return !_stopping;
}

void DownloadSource::_end(const JobError &error)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _ended = true;
        _error = error;
    }
    _changed.notify_all();
}

size_t DownloadSource::_curlWrite(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    // libcurl gives the length as a count of items and an item size.
    return static_cast<DownloadSource *>(userdata)->_receive(ptr, size * nmemb);
}

int DownloadSource::_curlProgress(void *clientp, qint64 dltotal, qint64 dlnow, qint64, qint64)
{
    return static_cast<DownloadSource *>(clientp)->_progress(dltotal, dlnow) ? 0 : 1;
}

size_t DownloadSource::_curlHeader(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    const size_t length = size * nmemb;
    static_cast<DownloadSource *>(userdata)->_header(std::string(ptr, length));
    // Returning the whole length keeps the transfer going.
    return length;
}

/* ---- the cache copy ---- */

void DownloadSource::_openCopy()
{
    // An empty cache path disables caching; a cache file that cannot be opened only disables
    // caching, and the download goes on.
    if (_options.cacheFile.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(_copyMutex);
    _copy.setFileName(_options.cacheFile);
    // Unbuffered, so that a full disk shows in the write that failed and not in a close that
    // nobody checks.
    if (!_copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qDebug() << "Error opening cache file for writing. Disabling caching.";
        return;
    }
    _copyActive = true;
    // Reserve the space without growing the file: an announced length larger than the download
    // would otherwise leave trailing bytes behind the image in the cache.
    if (_options.cacheReserve)
        ::fallocate(_copy.handle(), FALLOC_FL_KEEP_SIZE, 0, off_t(_options.cacheReserve));
}

void DownloadSource::_writeCopy(const char *data, size_t length)
{
    std::lock_guard<std::mutex> lock(_copyMutex);
    if (!_copyActive)
        return;
    // A short write disables caching for the rest of the transfer, while the download itself goes
    // on.
    if (_copy.write(data, qint64(length)) != qint64(length)) {
        qDebug() << "Error writing to cache file. Disabling caching.";
        _copyActive = false;
        // QFile::remove() gives up when closing fails, which it does on a full disk.
        _copy.close();
        QFile::remove(_copy.fileName());
    }
}

bool DownloadSource::keepCopy()
{
    std::lock_guard<std::mutex> lock(_copyMutex);
    // False when no copy is being written, or when it failed; after a true result, _removeCopy
    // leaves the file in place.
    if (!_copyActive)
        return false;
    _copyActive = false;
    _copyKept = true;
    _copy.close();
    return true;
}

void DownloadSource::dropCopy()
{
    _removeCopy();
}

void DownloadSource::_removeCopy()
{
    std::lock_guard<std::mutex> lock(_copyMutex);
    // Only a copy still being written is deleted, so a kept copy, or one that failed and was
    // already removed, is left alone.
    if (!_copyActive)
        return;
    _copyActive = false;
    _copy.close();
    QFile::remove(_copy.fileName());
}
