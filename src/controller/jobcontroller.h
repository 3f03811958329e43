#pragma once

#include "customization.h"
#include "destination.h"
#include "downloadcache.h"
#include "imagesource.h"
#include "jobfollower.h"
#include "jobphase.h"
#include "jobpreparation.h"
#include "jobrequest.h"
#include "jobresult.h"

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class Job;
class Language;
class QLockFile;
class Repository;

// The job the window and the head-less writer ask for: the image and the destination as chosen
// (typed, never by name), the job built from them and started, its progress and its end. The
// window binds to the properties; every change of them is signalled.
class JobController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // A job is under way (state preparing to finishing): the choices are locked.
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(DestinationKind destinationKind READ destinationKind NOTIFY choiceChanged)
    // The image list's "Erase" entry was chosen instead of an image.
    Q_PROPERTY(bool eraseChosen READ eraseChosen NOTIFY choiceChanged)
    Q_PROPERTY(bool readyToWrite READ readyToWrite NOTIFY choiceChanged)
    // The chosen image's file name, decoded; empty without an image.
    Q_PROPERTY(QString imageFileName READ imageFileName NOTIFY choiceChanged)
    Q_PROPERTY(bool networkDownload READ isNetworkDownload NOTIFY progressChanged)
    // The current phase's bytes: written (or downloaded), then verified.
    Q_PROPERTY(quint64 bytesDone READ bytesDone NOTIFY progressChanged)
    Q_PROPERTY(quint64 bytesTotal READ bytesTotal NOTIFY progressChanged)
    // What the progress bar shows; -1 for activity without an amount.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The phase in words, in the current language ("Writing... 25%").
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY progressChanged)
    // A board's own progress while it is flashed; -1 before it reports.
    Q_PROPERTY(int boardPercentage READ boardPercentage NOTIFY progressChanged)
    Q_PROPERTY(QString boardStatus READ boardStatus NOTIFY progressChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY progressChanged)
    Q_PROPERTY(bool canSkipVerification READ canSkipVerification NOTIFY progressChanged)
    Q_PROPERTY(bool verificationStarted READ verificationStarted NOTIFY progressChanged)
    Q_PROPERTY(bool cancelRequested READ cancelRequested NOTIFY progressChanged)
    // Why the last job failed.
    Q_PROPERTY(ErrorKind errorKind READ errorKind NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // The window's saved choices for the end of a job ("beep", "eject" in the settings).
    Q_PROPERTY(bool playSound READ playSound WRITE setPlaySound NOTIFY optionsChanged)
    Q_PROPERTY(bool ejectMedia READ ejectMedia WRITE setEjectMedia NOTIFY optionsChanged)

public:
    enum class State { Idle, Preparing, Writing, Verifying, Finishing, Done, Failed, Cancelled };
    Q_ENUM(State)
    enum class DestinationKind { NoDestination, Drive, UsbBoard, NetworkBoard };
    Q_ENUM(DestinationKind)
    // A cancelled job ends in the state Cancelled, not as a failure: no kind of error names it
    // (nor could it: QML reads the enumerations' names unscoped).
    enum class ErrorKind {
        NoError,
        Source,
        HashMismatch,
        Write,
        Verify,
        Customization,
        Device,
        Board,
        Authorisation,
    };
    Q_ENUM(ErrorKind)

    explicit JobController(QObject *parent = nullptr);
    ~JobController() override;

    // ---- the choices ----
    Q_INVOKABLE void
    chooseImage(const QUrl &url, quint64 downloadLength = 0, quint64 extractedLength = 0,
                const QByteArray &expectedHash = QByteArray(), bool multipleFilesInZip = false,
                const QString &category = QString(), const QString &osName = QString(),
                const QByteArray &initFormat = QByteArray());
    // The image piped in on standard input: read once, its length unknown (the drive bounds it),
    // never measured beforehand nor taken from the cache.
    void chooseStandardInput(const QByteArray &expectedHash = QByteArray());
    Q_INVOKABLE void chooseErase();
    Q_INVOKABLE void clearImage();
    // SHA-256 the USB board's boot files must have when the server's list cannot tell.
    Q_INVOKABLE void setBootloaderHashes(const QByteArray &tiboot3Hash, const QByteArray &tisplHash,
                                         const QByteArray &ubootHash);
    Q_INVOKABLE void chooseDrive(const QString &device, quint64 capacity = 0);
    // The command line's further drives, written from the same read of the image as the chosen
    // drive; empty for one drive.
    void setFurtherDrives(const QStringList &devices) { _furtherDrives = devices; }
    Q_INVOKABLE void chooseUsbBoard();
    // `capacity`: the largest image the board takes; 0 when unknown.
    Q_INVOKABLE void chooseNetworkBoard(quint64 capacity = 0);
    Q_INVOKABLE void clearDestination();
    // The network board's console port and Ethernet interface.
    Q_INVOKABLE void setSerialPort(const QString &port);
    Q_INVOKABLE void setEthPort(const QString &port);
    Q_INVOKABLE void setImageCustomization(const QByteArray &config, const QByteArray &cmdline,
                                           const QByteArray &firstrun, const QByteArray &cloudinit,
                                           const QByteArray &cloudinitNetwork,
                                           const QByteArray &orlinit);
    Q_INVOKABLE bool isCached(const QUrl &url, const QByteArray &sha256) const;

    // ---- the job ----
    // Starts the job the choices make; a failed check before the start ends it as failed.
    Q_INVOKABLE void start();
    // Ends the job within a second; the state becomes cancelled once its threads have ended.
    Q_INVOKABLE void cancel();
    // Ends the read-back of the running job early; the next job verifies again.
    Q_INVOKABLE void skipVerification();

    // The command line's choices for this run: how jobs go about their work, the customization
    // (kept whatever the image; chooseImage gives listed images the maker's own format), its
    // cache file.
    void setJobOptions(const JobOptions &options);
    JobOptions jobOptions() const { return _options; }
    void setCustomization(const Customization &customization);
    void setCustomCacheFile(const QString &cacheFile, const QByteArray &sha256);
    // A block map for the image chosen last (empty: one beside the image, if any).
    void setBlockMapFile(const QString &file) { _image.blockMapFile = file; }
    bool customizationWritesToImage() const;
    // The repository a network board is looked up in, and the language the download statistics
    // name; both optional.
    void setRepository(const Repository *repository) { _repository = repository; }
    void setLanguage(const Language *language) { _language = language; }

    State state() const { return _state; }
    bool isBusy() const;
    DestinationKind destinationKind() const { return _destinationKind; }
    bool eraseChosen() const { return _erase; }
    bool readyToWrite() const;
    QString imageFileName() const;
    bool isNetworkDownload() const { return _preparation->networkDownload(); }
    quint64 bytesDone() const { return _follower.display().bytesDone(); }
    quint64 bytesTotal() const { return _follower.display().bytesTotal(); }
    double progress() const { return _follower.display().fraction(); }
    QString phaseText() const;
    int boardPercentage() const { return _follower.display().boardPercentage(); }
    QString boardStatus() const { return _follower.display().boardStatus(); }
    bool canCancel() const;
    bool canSkipVerification() const;
    bool verificationStarted() const { return _follower.display().verificationStarted(); }
    bool cancelRequested() const { return _follower.display().cancelRequested(); }
    ErrorKind errorKind() const;
    QString errorMessage() const { return _error.message(); }
    bool playSound() const;
    void setPlaySound(bool play);
    bool ejectMedia() const { return _options.eject; }
    void setEjectMedia(bool eject);

public slots:
    // The language changed: the phase's words follow.
    void retranslate();

signals:
    void stateChanged();
    void choiceChanged();
    void progressChanged();
    void optionsChanged();
    // A status line of the job (also the cache hit's), each as it comes.
    void statusReported(const QString &text);
    // The job was built and is about to start, for those that follow more of it than the
    // controller shows (each drive of several).
    void jobStarted(Job *job);

private:
    void _beginJob();
    JobRequest _request() const;
    Destination _destination() const;
    void _startJob(const JobRequest &request, bool polled);
    void _startTelemetry();

    void _onJobFinished();
    void _showProgress();
    void _fail(const JobError &error);
    void _end(State state);
    void _releaseJobResources();
    void _syncState();
    void _setState(State state);
    void _beep();
    void _takeInstanceLock();

    const Repository *_repository = nullptr;
    const Language *_language = nullptr;

    ImageSource _image;
    bool _erase = false;
    Destination::BootFileHashes _bootFileHashes;
    DestinationKind _destinationKind = DestinationKind::NoDestination;
    QString _drivePath;
    QStringList _furtherDrives;
    quint64 _capacity = 0;
    QString _serialPort, _ethPort;
    Customization _customization;
    JobOptions _options;

    State _state = State::Idle;
    JobError _error;
    JobFollower _follower;
    Job *_job = nullptr;
    JobResult _result = JobResult::success();

    bool _embeddedMode = false;
    QSettings _settings;
    std::unique_ptr<DownloadCache> _cache;
    // Declared after the cache, which it uses until it goes.
    std::unique_ptr<JobPreparation> _preparation;
    std::unique_ptr<QLockFile> _instanceLock;
};
