#pragma once
// The job that flashes a board's eMMC over USB: brings the board from its boot ROM into U-Boot
// with the three boot stages, then streams the image into U-Boot's "rawemmc" while it downloads
// and decompresses, writes it through U-Boot's USB mass storage, or, with no size known
// beforehand, writes it to a temporary file first and sends that. Ends when the board has left
// USB after writing.

#include "dfuwrapper.h"
#include "downloadextractthread.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

class DfuThread : public DownloadExtractThread
{
    Q_OBJECT
public:
    DfuThread(const QByteArray &url, const QByteArray &localfilename,
              const QByteArray &expectedHash, const QByteArray &tiboot3Hash,
              const QByteArray &tisplHash, const QByteArray &ubootHash, QObject *parent = nullptr);
    ~DfuThread() override;

    void setTempDirectory(const QString &dir);
    // A size above 0 streams the image; the flag then holds its head back for customization.
    void setStreamImageSize(qint64 size, bool holdHeadForCustomization);
    // Base address of the repository server the boot list and boot files come from.
    void setRepositoryServer(const QString &baseUrl);

    void cancelDownload() override;
    bool isImage() override;
    // Relays mass-storage write progress; called on the controller's thread every tick.
    void reportUmsProgress();

    // Deletes temporary files that earlier runs left behind (older than 12 hours).
    static void removeLeftoverTempFiles();
    static QString bootloaderTempDir();
    // Where the first partition ends, from the MBR or GPT at the start of data; -1 when none.
    static qint64 firstPartitionEnd(const char *data, qint64 length);
    // Reads the named files from the FAT first partition of an image file; throws
    // std::runtime_error with the reason.
    static QList<QByteArray> readBootBinaries(const QString &imagePath, const QStringList &names);
    // Takes the SHA-256 of each boot file the boot list names; false when it lists no files.
    static bool takeBootListHashes(const QByteArray &list, QByteArray (&hashes)[3]);
    static QSet<QString> listUmsDisks();

    // The flow's waits, in milliseconds; tests shorten them.
    struct Timings {
        int reconnectMs = 2000;      // after a boot stage
        int romRecheckMs = 1000;     // second look at a boot ROM still waiting
        int enterDfuMs = 3000;       // before U-Boot is searched for
        int retryMs = 2000;          // between attempts of a transfer
        int searchPauseMs = 1000;    // between searches for "rawemmc" / "ums", disk polls
        int pollMs = 500;            // looking for the board to leave USB
        int leftUsbSettleMs = 5000;  // after it left (DFU)
        int umsLeftSettleMs = 10000; // after it left (mass storage)
        int writingLimitMs = 900000; // board still on USB after the stream
        int umsLeaveLimitMs = 120000;
        int umsDiskLimitMs = 30000;
        int successPauseMs = 1000;
        int listTimeoutMs = 30000; // boot list request
    };
    static Timings &timings();

signals:
    void dfuProgress(int percentage, QString statusMsg);

protected:
    void run() override;
    size_t _writeFile(const char *buf, size_t len) override;
    void _onDownloadError(const QString &msg) override;
    void _onWriteError() override;
    void _writeComplete() override;
    void _beforeCloseDevice() override;
    bool _openAndPrepareDevice() override;

private slots:
    void onStreamProgress(qint64 sent, qint64 total);

private:
    struct BootStage {
        const char *alt;
        int file;
        int percent;
    };

    // Flow (dfuthread.cpp).
    void _runFlow();
    void _runStreamMode();
    void _runTempFileMode();
    bool prepareDeviceForImage();
    bool sendBootloaderFiles();
    bool romStillWaiting();
    bool boardOffers(const QString &alt);
    bool runDfu(const QString &alt, const QString &path, bool bootStage);
    bool waitForBoardToLeaveUsb(bool massStorage);
    void _finishSuccessfully();
    bool _pause(int ms);
    bool _cancelled() const;
    void _progress(int percentage, const QString &text);
    void _setActiveDevice(DfuWrapper *device);
    DfuWrapper *_takeActiveDevice();
    void _waitForImage();
    bool _isLocalSource() const;
    QString _tempDir() const;
    void removeTempFiles();

    // Image streaming (dfuthreadstream.cpp).
    bool openStreamToRawemmc();
    size_t _streamPiece(const char *buf, size_t len);
    qint64 bufferHead(const char *data, qint64 len);
    bool customizeAndSendHead();
    void _streamComplete();
    void failStream(const QString &message);
    void closeStream();
    bool _sendToStream(const char *data, qint64 len);
    bool _applyCustomizationOnce();

    // Boot files (dfuthreadbootfiles.cpp).
    bool fetchBootloaderFiles();
    bool _takeBootloaderFromDirectory(const QString &dir);
    bool takeBootloaderFromImage();
    bool extractImageHead(const QString &imagePath, const QString &outPath);
    bool _fetchBootloaderFromServer();
    void _fetchBootList();
    bool _takeCachedCopy(const QString &cached, const QByteArray &hash, const QString &out);
    bool _downloadBootFile(const QString &url, const QString &out, const QByteArray &hash,
                           const QString &cached);
    void _forgetBootFiles();

    // Mass storage (dfuthreadums.cpp).
    int switchToMassStorage();
    void _runMassStorageWrite();

    QString _bootFiles[3];
    QByteArray _bootHashes[3];
    QString _tempDirectory;
    QString _tempImagePath;
    QString _repositoryServer;
    DfuWrapper *_activeDevice = nullptr;
    QMutex _deviceMutex;
    UsbLocation _boardLocation;
    bool _streamMode = false;
    qint64 _streamSize = 0;
    qint64 _hashedBytes = 0;
    bool _streamFailed = false;
    std::atomic<bool> _errorEmitted{false};
    std::atomic<bool> _massStorageMode{false};
    std::atomic<bool> _massStorageFinished{false};
    std::atomic<bool> _transferSucceeded{false};
    qint64 _lastReportedWritten = 0;
    bool _streamErrorReported = false;
    bool _holdHeadForCustomization = false;
    bool _customizeWithHead = false;
    qint64 _headSize = 0;
    qint64 _headHeld = 0;
    QString _headFilePath;
    QString _lastStreamError;
};
