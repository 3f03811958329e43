#pragma once

#include "downloadthread.h"

#include <QByteArray>
#include <QFuture>
#include <archive.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class _extractThreadClass;
class ImageDecoder;
class QTemporaryFile;

// Decompresses and unpacks while downloading: received blocks go through a bounded queue to
// the archive reader on a second thread, whose output goes to the device in 1 MiB blocks.
class DownloadExtractThread : public DownloadThread
{
    Q_OBJECT
    friend class _extractThreadClass;

public:
    DownloadExtractThread(const QByteArray &url, const QByteArray &localfilename = QByteArray(),
                          const QByteArray &expectedHash = QByteArray(), QObject *parent = nullptr);
    ~DownloadExtractThread() override;

    void cancelDownload() override;
    bool isImage() override;
    virtual void extractImageRun();
    // Extracts the files of a zip archive onto the FAT file system of the freshly formatted
    // destination drive; the expected hash is that of the archive itself.
    virtual void extractMultiFileRun();
    virtual void enableMultipleFileExtraction();
    void waitForExtractThread();

    static constexpr size_t MAX_QUEUE_SIZE = 64;

protected:
    void run() override;
    virtual ssize_t _on_read(struct archive *a, const void **buff);
    virtual int _on_close(struct archive *a);
    // Only a source that can seek (a local file) gets a seek callback: 7-Zip needs one, and
    // zip then reads its central directory instead of streaming.
    virtual bool _canSeek() const;
    virtual la_int64_t _on_seek(struct archive *a, la_int64_t offset, int whence);

    void _onDownloadSuccess() override;
    void _onDownloadError(const QString &msg) override;
    size_t _writeData(const char *buf, size_t len) override;

    void _cancelExtract();
    void _pushQueue(const char *data, size_t len);
    QByteArray _popQueue();

    static ssize_t _archive_read(struct archive *a, void *client_data, const void **buff);
    static int _archive_close(struct archive *a, void *client_data);
    static la_int64_t _archive_seek(struct archive *a, void *client_data, la_int64_t offset,
                                    int whence);

    // Hands the rest of the input to the download digest after the archive reader stopped
    // short of it (a zip's central directory is never read when streaming).
    void _drainInput(struct archive *a);

    // An uncompressed image from a source that can start again from its first byte is read
    // without the archive library; such a source reads into _readTarget when it is set.
    virtual bool _rewindForPlainRead();

    // Qt hands work between threads (a pooled write's start and end, a thread's end seen by
    // wait()) under locks of its own that the thread sanitizer cannot see. The side that hands
    // over releases, the side that takes over acquires after Qt's hand-over: the order Qt
    // guarantees is then stated where the sanitizer sees it.
    void _handOverRelease();
    void _handOverAcquire();

    char *_abuf[2];
    size_t _abufsize;
    _extractThreadClass *_extractThread;
    std::deque<QByteArray> _queue;
    std::mutex _queueMutex;
    std::condition_variable _cv;
    bool _ethreadStarted = false;
    bool _isImage = true;
    AcceleratedCryptographicHash _inputHash;
    int _activeBuf = 0;
    bool _writeThreadStarted = false;
    QFuture<size_t> _writeFuture;
    std::atomic<unsigned> _handOver{0};
    QByteArray _currentBlock;
    // The first piece of input, taken to recognise the format and handed on to the decoder.
    const void *_peekedData = nullptr;
    ssize_t _peekedLength = 0;
    bool _peekPending = false;
    bool _inputEnded = false;
    char *_readTarget = nullptr;
    size_t _readTargetSize = 0;
    // Blocks taken from the queue to look at the format, handed to the reader first.
    QByteArray _firstBlocks;
    std::unique_ptr<QTemporaryFile> _spoolFile;

private:
    bool _takePendingWriteResult();
    bool _spoolIfSevenZip();
    std::unique_ptr<ImageDecoder> _directDecoder();
    void _writeDecodedImage(ImageDecoder &decoder);
    struct archive *_openImageArchive();
    static void _readImageHeader(struct archive *a);
    static bool _isPlainImage(struct archive *a);
    static ssize_t _readArchiveData(struct archive *a, char *buf, size_t len);
    ssize_t _readPlainImage(char *buf, size_t len);
    // Reads blocks until the end, pads the last one to whole sectors and writes each while the
    // next is read; ends, once the whole input has arrived, with the completion unless cancelled.
    void _writeImage(const std::function<ssize_t(char *, size_t)> &readBlock);
    QString _findMountedFileSystem();
    bool _mountPartition(QString &mountDir);
    static bool _isMountPoint(const QString &dir);
    void _extractFiles(struct archive *a, struct archive *disk, QStringList &files,
                       QStringList &dirs);
    void _checkArchiveHash();
    void _deleteExtractedFiles(QStringList files, QStringList dirs);
    void _unmountJobMount(const QString &mountDir);
};
