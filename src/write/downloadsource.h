#pragma once

#include "jobcontext.h"
#include "source.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

typedef void CURL;

// An image downloaded with libcurl on a thread of its own: received blocks wait in a bounded
// queue for the reader, so a fast server waits for a slow drive instead of filling memory. A lost
// connection is resumed where the data stopped; a transfer slower than 100 bytes/s for the low
// speed time is a lost connection. A redirect never leaves https. What arrives is also copied
// into the cache file when one is given; it is kept only when the job says the image is right.
class DownloadSource : public Source
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    struct Options {
        QByteArray userAgent;
        QString cacheFile;        // empty: no copy
        quint64 cacheReserve = 0; // space reserved for the copy beforehand
        qint64 maxSize = -1;      // larger bodies fail; -1: no limit
    };

    static constexpr size_t MAX_QUEUE_SIZE = 64;

    DownloadSource(const QByteArray &url, const Options &options, JobContext &context);
    ~DownloadSource() override;
    DownloadSource(const DownloadSource &) = delete;
    DownloadSource &operator=(const DownloadSource &) = delete;

    JobError open() override;
    qint64 read(const void **data) override;
    JobError error() const override;
    QString name() const override { return _name; }
    bool keepCopy() override;
    void dropCopy() override;

    // From the "Date" and "Last-Modified" headers; 0 when absent. Valid once the input ended.
    time_t serverTime() const { return _serverTime; }
    time_t lastModified() const { return _lastModified; }

    // The proxy all later transfers of the process use (found once from the system's settings).
    static void setProxy(const QByteArray &proxy);
    static QByteArray proxy();
    // Seconds below 100 bytes/s after which a connection counts as lost (default 60).
    static void setLowSpeedTime(long seconds);

private:
    void _transfer();
    void _setupCurl(CURL *c, char *errorBuf);
    void _setupProxy(CURL *c);
    JobError _perform(CURL *c, const char *errorBuf);
    void _resumeAfterConnectionLoss(CURL *c);
    qint64 _receivedBytes(CURL *c) const;
    bool _progress(qint64 dltotal, qint64 dlnow);
    void _header(const std::string &line);
    size_t _receive(const char *data, size_t length);
    bool _waitForRoom(std::unique_lock<std::mutex> &lock);
    void _end(const JobError &error);
    void _openCopy();
    void _writeCopy(const char *data, size_t length);
    void _removeCopy();

    static size_t _curlWrite(char *ptr, size_t size, size_t nmemb, void *userdata);
    static int _curlProgress(void *clientp, qint64 dltotal, qint64 dlnow, qint64, qint64);
    static size_t _curlHeader(char *ptr, size_t size, size_t nmemb, void *userdata);

    QByteArray _url;
    const QString _name; // the URL as given
    // The server's last status line without its protocol ("404 Not Found"); transfer thread.
    QByteArray _status;
    const Options _options;
    JobContext &_context;
    std::thread _thread;

    // The hand-over between the transfer thread and the reader.
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<QByteArray> _queue;
    bool _ended = false;
    bool _stopping = false;
    JobError _error;
    QByteArray _current;

    // Transfer thread only.
    qint64 _startOffset = 0;
    qint64 _lastResumeCount = 0;
    qint64 _received = 0;
    bool _tooLarge = false;
    time_t _lastFailureTime = 0;
    time_t _serverTime = 0;
    time_t _lastModified = 0;

    // The cache copy: written by the transfer thread, kept or dropped by the reader's side.
    std::mutex _copyMutex;
    QFile _copy;
    bool _copyActive = false;
    bool _copyKept = false;
};
