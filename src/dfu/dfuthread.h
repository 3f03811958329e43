#pragma once
// The job that flashes a board's eMMC over USB: brings the board from its boot ROM into U-Boot
// with the three boot stages, then streams the image into U-Boot's "rawemmc" while it downloads
// and decompresses, writes it through U-Boot's USB mass storage, or, with no size known
// beforehand, writes it to a temporary file first and sends that. Ends when the board has left
// USB after writing.

#include "activedfudevice.h"
#include "dfuwrapper.h"
#include "job.h"
#include "jobrequest.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class DriveSink;

class DfuThread : public Job
{
    Q_OBJECT
public:
    explicit DfuThread(const JobRequest &request, QObject *parent = nullptr);
    ~DfuThread() override;

    void cancel() override;
    quint64 writtenBytes() const override;
    // Relays the mass-storage write's progress; called on the controller's thread every tick.
    void reportUmsProgress();

    // Deletes temporary files that earlier runs left behind (older than 12 hours).
    static void removeLeftoverTempFiles();
    static QString bootloaderTempDir();
    // Where the first partition ends, from the MBR or GPT at the start of data; -1 when none.
    static qint64 firstPartitionEnd(const char *data, qint64 length);
    // Reads the named files from the FAT first partition of an image file; throws
    // std::runtime_error with the reason.
    static QList<QByteArray> readBootBinaries(const QString &imagePath, const QStringList &names);
    // Takes the SHA-256 of each boot file the boot list names with one; false, and no hash
    // changed, when the list is not a JSON object with a "files" array.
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
        int listTimeoutMs = 30000;                                    // boot list request
        unsigned int streamRequestMs = DfuStream::REQUEST_TIMEOUT_MS; // a request of the stream
    };
    static Timings &timings();

protected:
    JobResult execute() override;

private:
    struct BootStage {
        const char *alt;
        int file;
        int percent;
    };
    enum class Delivery { Stream, MassStorage, Failed };
    // How the last attempt of a transfer ended.
    struct DfuAttempt {
        DfuTransferResult result;
        QString error;
    };

    // Flow (dfuthread.cpp).
    void _runFlow();
    void _runStreamMode();
    bool _streamImage();
    JobError _streamImageOnce(QString &boardError);
    void _runTempFileMode();
    bool _writeTempImage();
    bool _customizeTempImage();
    bool prepareDeviceForImage();
    bool sendBootloaderFiles();
    bool _sendToBootRom(const BootStage &stage);
    bool _failBootRomRefuses(int attempts, const QString &lastError);
    bool romStillWaiting();
    bool boardOffers(const QString &alt);
    bool runDfu(const QString &alt, const QString &path, bool bootStage);
    bool _transferWithRetries(const QString &alt, const QString &path, bool bootStage,
                              DfuAttempt &last);
    bool _failTransfer(const QString &alt, const QString &error);
    bool waitForBoardToLeaveUsb(bool massStorage);
    bool _bootRomIsBack();
    void _finishSuccessfully();
    bool _fail(const QString &message, JobError::Kind kind = JobError::Kind::Board);
    bool _fail(const JobError &error);
    bool _failCancelled();
    bool _pause(int ms);
    void _reportProgress(int percentage, const QString &text);
    void onStreamProgress(qint64 sent, qint64 total);
    bool _isLocalSource() const;
    QString _tempDir() const;
    void removeTempFiles();

    // Boot files (dfuthreadbootfiles.cpp).
    bool fetchBootloaderFiles();
    bool _takeBootloaderFromDirectory(const QString &dir);
    bool takeBootloaderFromImage();
    bool extractImageHead(const QString &imagePath, const QString &outPath);
    bool _fetchBootloaderFromServer();
    bool _fetchBootList();
    bool _takeCachedCopy(const QString &cached, const QByteArray &hash, const QString &out);
    bool _downloadBootFile(const QString &url, const QString &out, const QByteArray &hash,
                           const QString &cached);
    void _forgetBootFiles();

    // Mass storage (dfuthreadums.cpp).
    Delivery switchToMassStorage(QString &disk);
    bool _waitForBoardDisk(const QSet<QString> &before, QString &disk);
    void _logDisks(QSet<QString> &logged);
    void _runMassStorageWrite(const QString &disk);

    const JobRequest _request;
    JobContext _context;
    QString _bootFiles[3];
    // Where each boot file came from, as the user reads it: a path, the image, a URL.
    QString _bootSources[3];
    QByteArray _bootHashes[3];
    QString _tempImagePath;
    ActiveDfuDevice _device;
    UsbLocation _boardLocation;
    JobError _failure;
    // The board's disk in mass-storage mode; read by the controller's thread for progress.
    std::unique_ptr<DriveSink> _umsSink;
    std::atomic<DriveSink *> _umsSinkView{nullptr};
    std::atomic<bool> _massStorageFinished{false};
    qint64 _lastReportedWritten = 0;
};
