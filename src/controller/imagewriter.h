#pragma once

#include "customization.h"
#include "destination.h"
#include "drivelistmodel.h"
#include "jobphase.h"
#include "jobrequest.h"
#include "jobresult.h"
#include "powersaveblocker.h"

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <memory>

class Job;
class Language;
class Repository;
class RemoteImageSize;

// The job controller the window and the head-less writer drive: holds the job description,
// builds and starts the job thread, relays its progress by polling and reports its end.
class ImageWriter : public QObject
{
    Q_OBJECT
public:
    explicit ImageWriter(QObject *parent = nullptr);
    ~ImageWriter() override;

    Q_INVOKABLE void setSerialPort(const QString &serPort);
    Q_INVOKABLE void setEthPort(const QString &ethPort);
    Q_INVOKABLE void setSrc(const QUrl &url, quint64 downloadLen = 0, quint64 extrLen = 0,
                            QByteArray expectedHash = QByteArray(), bool multifilesinzip = false,
                            QString parentcategory = QString(), QString osname = QString(),
                            QByteArray initFormat = QByteArray());
    Q_INVOKABLE void setBootloaderHashes(const QByteArray &tiboot3Hash, const QByteArray &tisplHash,
                                         const QByteArray &ubootHash);
    Q_INVOKABLE void setDst(const QString &device, quint64 deviceSize = 0);
    Q_INVOKABLE void setVerifyEnabled(bool verify);
    Q_INVOKABLE bool readyToWrite();
    Q_INVOKABLE void startWrite();
    // Flashes the board attached over USB (the window chose the USB board as destination).
    Q_INVOKABLE void startDfu();
    Q_INVOKABLE void cancelWrite();
    Q_INVOKABLE bool isCached(const QUrl &url, const QByteArray &sha256);
    Q_INVOKABLE bool isNetworkDownload();
    Q_INVOKABLE void startDriveListPolling();
    Q_INVOKABLE void stopDriveListPolling();
    Q_INVOKABLE QString srcFileName();
    Q_INVOKABLE bool getBoolSetting(const QString &key);
    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
    Q_INVOKABLE void setImageCustomization(const QByteArray &config, const QByteArray &cmdline,
                                           const QByteArray &firstrun, const QByteArray &cloudinit,
                                           const QByteArray &cloudinitNetwork,
                                           const QByteArray &orlinit);
    Q_INVOKABLE bool imageSupportsCustomization();

    DriveListModel *getDriveList();
    void setCustomCacheFile(const QString &cacheFile, const QByteArray &sha256);
    // A block map for the image set last (empty: one beside the image, if any).
    void setBlockMapFile(const QString &file) { _blockMapFile = file; }
    // The command line's choices: how the jobs go about their work (verify, eject), and the
    // customization, kept whatever the source (setSrc gives repository images the maker's own
    // format).
    void setJobOptions(const JobOptions &options);
    void setCustomization(const Customization &customization);
    bool customizationWritesToImage() const;
    // The repository a network-boot job takes its board from, and the language the download
    // statistics name; both optional.
    void setRepository(const Repository *repository) { _repository = repository; }
    void setLanguage(const Language *language) { _language = language; }

signals:
    void downloadProgress(QVariant dlnow, QVariant dltotal);
    void sendProgress(QVariant pos);
    void verifyProgress(QVariant now, QVariant total);
    void error(QVariant msg);
    void success();
    void cancelled();
    void finalizing();
    void preparationStatusUpdate(QVariant msg);
    // Reported by the board-flashing jobs.
    void dfuProgress(QVariant percentage, QVariant statusMsg);
    void dfuAuthRequired();

protected slots:
    void startProgressPolling();
    void stopProgressPolling();
    void pollProgress();
    void onSuccess();
    void onError(QString msg);
    void onCancelled();
    void onCacheFileUpdated(QByteArray sha256);
    void onFinalizing();
    void onPreparationStatusUpdate(QString msg);
    void onDfuProgress(int percentage, QString statusMsg);

private:
    // The request the choices make and the job that carries it out.
    JobRequest _jobRequest(const QUrl &source) const;
    void _startJob(const JobRequest &request);
    void _onJobEnded(const JobResult &result);
    void _onJobPhase(JobPhase phase);
    void _onBoardProgress(int percentage, const QString &text);
    // Board flashing over USB DFU (imagewriterdfu.cpp).
    void _startDfuJob();
    void _startDfuThread();
    void _dropRemoteImageSize();
    bool _chooseDfuTempDirectory(QString &dir, bool &customize);
    void _reportDfuProgress();
    void _removeLeftoverDfuFiles();
    void _removeLeftoverNetworkBootFiles();
    void _initCacheState();
    void _takeInstanceLock();
    void _recreateUnwritableSettings();
    void _discardJob();
    bool _dropCacheFile();
    void _determineLocalImageSize();
    void _sizeLocalZip();
    bool _shouldCacheDownload();
    void _beep();
    void _startTelemetry(const QByteArray &source);
    // Network-boot flashing (imagewriteruniflash.cpp).
    Destination _networkBoard() const;
    QByteArray _networkBootBoardName(const QByteArray &source) const;

    const Repository *_repository = nullptr;
    const Language *_language = nullptr;
    QUrl _src;
    // The destination as chosen: the drive's path, and what kind of destination it is; the
    // window's erase entry (a pseudo-source) makes it the erase of that drive.
    QString _dst;
    Destination::Kind _dstKind = Destination::Kind::Drive;
    bool _eraseRequested = false;
    // What the running job writes to.
    Destination::Kind _jobKind = Destination::Kind::Drive;
    QString _cacheFileName;
    QString _parentCategory, _osName;
    QString _serialPort, _ethPort;
    QByteArray _expectedHash;
    QString _blockMapFile;
    QByteArray _tiboot3Hash, _tisplHash, _ubootHash;
    QByteArray _cachedFileHash;
    Customization _customization;
    quint64 _downloadLen = 0;
    quint64 _extrLen = 0;
    quint64 _devLen = 0;
    quint64 _lastReportedWritten = 0;
    quint64 _lastReportedVerified = 0;
    DriveListModel _drivelist;
    QTimer _polltimer;
    PowerSaveBlocker _powersave;
    Job *_job = nullptr;
    QString _lastDfuStatus;
    RemoteImageSize *_remoteImageSize = nullptr; // asking the server before a DFU job
    bool _cancelPending = false;
    bool _usingCacheFile = false;
    JobOptions _options;
    bool _multipleFilesInZip = false;
    bool _cachingEnabled = false;
    bool _embeddedMode = false;
    bool _networkDownload = false;
    bool _customCacheFile = false;
    QSettings _settings;
    std::unique_ptr<QLockFile> _instanceLock;
};
