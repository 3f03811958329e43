#include "writeinplacethread.h"

#include "netfeederprotocol.h"
#include "privilegedprocess.h"
#include "transfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

namespace
{

constexpr int bootFileWaitMs = 10000;
constexpr int serialTransferWaitMs = 50000;
constexpr int transferEndWaitMs = 1000;
constexpr int cancelledTransferEndWaitMs = 10000;
constexpr int fileNoticeWaitMs = 10000;
// The server may take up to 30 s to change the link speed before it answers.
constexpr int linkSpeedAnswerWaitMs = 35000;
constexpr int progressPollMs = 1000;
constexpr int waitSliceMs = 50;

constexpr qint64 leftoverAgeSeconds = 12 * 3600;

const QString bootDirPattern = QStringLiteral("netboot-XXXXXX");
const QString firstStageFile = QStringLiteral("tiboot3.bin");
const QString emmcBootFile = QStringLiteral("texas_am67_sbl_emmcboot.release.hs_fs.tiimage");
const QString linuxStageFile = QStringLiteral("linux.appimage.hs_fs");

struct BootFile {
    QString remoteName;
    QString localName;
};

const BootFile bootFiles[] = {
    {QStringLiteral("texas_am67_sbl_orlboot.release.hs_fs.tiimage"), firstStageFile},
    {emmcBootFile, emmcBootFile},
    {linuxStageFile, linuxStageFile},
    {QStringLiteral("u-boot.img"), QStringLiteral("u-boot.img")},
};

// A boot file or the image, downloaded into the served directory: a plain file, never ejected.
class ServedFileDownload : public DownloadThread
{
public:
    ServedFileDownload(const QByteArray &url, const QByteArray &path)
        : DownloadThread(url, path, QByteArray(), true)
    {
        _ejectAfterWrite = false;
    }
};

class ServedImageDownload : public DownloadExtractThread
{
public:
    ServedImageDownload(const QByteArray &url, const QByteArray &path,
                        const QByteArray &expectedHash)
        : DownloadExtractThread(url, path, expectedHash)
    {
        _plainFileTarget = true;
        _ejectAfterWrite = false;
    }
};

} // namespace

// Everything one run holds; the destructor puts the machine back in the order the flow needs:
// the server told to quit (and killed when it does not), the download threads stopped, and the
// boot-file directory with the user's image removed.
struct NetworkBootJob {
    std::unique_ptr<QTemporaryDir> bootDir;
    std::vector<std::unique_ptr<DownloadThread>> bootDownloads;
    std::unique_ptr<PrivilegedProcess> netfeeder;
    std::unique_ptr<DownloadExtractThread> image;
    QString imagePath;

    QString filePath(const QString &name) const { return bootDir->filePath(name); }

    ~NetworkBootJob()
    {
        stopNetfeeder();
        if (image) {
            image->cancelDownload();
            image.reset();
        }
        for (auto &download : bootDownloads)
            download->cancelDownload();
        bootDownloads.clear();
        if (bootDir && !bootDir->remove())
            qWarning() << "Could not remove the boot-file directory" << bootDir->path();
    }

    void stopNetfeeder()
    {
        if (!netfeeder)
            return;
        netfeeder->stop();
        netfeeder.reset();
    }
};

WriteInPlaceThread::WriteInPlaceThread(const QByteArray &url, const QByteArray &localfilename,
                                       const QByteArray &expectedHash, const QByteArray &boardName,
                                       QObject *parent)
    : DownloadExtractThread(url, localfilename, expectedHash, parent), _boardName(boardName),
      _destination(localfilename)
{
}

WriteInPlaceThread::~WriteInPlaceThread()
{
    cancelDownload();
    wait();
}

void WriteInPlaceThread::setPortNames(const QString &serialPort, const QString &ethernetPort)
{
    _serialPort = serialPort;
    _ethernetPort = ethernetPort;
}

void WriteInPlaceThread::setSerPortbaudRate(quint32 baudRate)
{
    _serialBaudRate = baudRate;
}

void WriteInPlaceThread::setBootFileServer(const QString &baseUrl)
{
    _bootFileServer = baseUrl;
}

void WriteInPlaceThread::removeLeftoverBootDirectories()
{
    const QDateTime cutoff = QDateTime::currentDateTime().addSecs(-leftoverAgeSeconds);
    QString pattern = bootDirPattern;
    pattern.replace(QLatin1Char('X'), QLatin1Char('?'));
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), {pattern},
                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink() || info.lastModified() > cutoff)
            continue;
        if (QDir(path).removeRecursively())
            qDebug() << "Removed leftover boot-file directory" << path;
        else
            qDebug() << "Could not remove leftover boot-file directory" << path;
    }
}

void WriteInPlaceThread::updateProgress(float progress)
{
    emit updateNumProgress(QVariant(qBound(0.0f, progress, 1.0f)));
}

void WriteInPlaceThread::onTransferCompleted()
{
    _transferEnded = true;
    _transferSucceeded = true;
}

void WriteInPlaceThread::onTransferFailed(const QString &reason)
{
    _transferEnded = true;
    _transferSucceeded = false;
    _transferFailureReason = reason;
}

void WriteInPlaceThread::run()
{
    QObject receiver;
    _receiver = &receiver;
    _failure.clear();
    bool succeeded = false;
    {
        NetworkBootJob job;
        succeeded = _runJob(job);
    }
    _receiver = nullptr;
    // Told only once the server has stopped, the interface is back and the files are gone.
    if (succeeded)
        emit success();
    else
        emit error(_failure);
}

void WriteInPlaceThread::_fail(const QString &message)
{
    if (_failure.isEmpty())
        _failure = message;
}

bool WriteInPlaceThread::_failIfCancelled()
{
    if (!_cancelRequested)
        return false;
    _fail(tr("Process cancelled by user. Please power cycle the board before retrying!"));
    return true;
}

bool WriteInPlaceThread::_runJob(NetworkBootJob &job)
{
    if (_boardName.isEmpty()) {
        _fail(tr("Uniflash not supported for this board. This error indicates corrupted json "
                 "configuration!"));
        return false;
    }
    if (!_downloadBootFiles(job) || !_startNetfeeder(job))
        return false;
    for (const QString &name : {firstStageFile, emmcBootFile, linuxStageFile}) {
        if (!QFileInfo(job.filePath(name)).isFile()) {
            _fail(tr("Failed downloading boot files!"));
            return false;
        }
    }
    return _downloadImage(job) && _awaitBoard(job) && _sendSerialStage(job, emmcBootFile) &&
           _raiseLinkSpeed(job) && _sendSerialStage(job, linuxStageFile) &&
           _followImageTransfer(job);
}

QString WriteInPlaceThread::_remoteBootFileUrl(const QString &remoteName) const
{
    return _bootFileServer +
           QStringLiteral("/images/boot/%1/%2").arg(QString::fromUtf8(_boardName), remoteName);
}

bool WriteInPlaceThread::_downloadBootFiles(NetworkBootJob &job)
{
    emit preparationStatusUpdate(tr("Downloading boot files"));
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cacheDir);
    // Private to the user (0700): the directory holds their image while the server serves it.
    job.bootDir = std::make_unique<QTemporaryDir>(QDir(cacheDir).filePath(bootDirPattern));
    if (!job.bootDir->isValid()) {
        qWarning() << "Cannot create the boot-file directory:" << job.bootDir->errorString();
        job.bootDir.reset();
        _fail(tr("Failed downloading boot files!"));
        return false;
    }

    for (const BootFile &file : bootFiles) {
        job.bootDownloads.push_back(
            std::make_unique<ServedFileDownload>(_remoteBootFileUrl(file.remoteName).toUtf8(),
                                                 QFile::encodeName(job.filePath(file.localName))));
    }
    DownloadThread *shown = job.bootDownloads.back().get();
    const QMetaObject::Connection statusForward =
        connect(shown, &DownloadThread::preparationStatusUpdate, _receiver,
                [this](const QString &msg) { emit preparationStatusUpdate(msg); });
    const QMetaObject::Connection progressForward =
        connect(shown, &DownloadThread::updateNumProgress, _receiver,
                [this](const QVariant &pos) { emit updateNumProgress(pos); });
    for (auto &download : job.bootDownloads)
        download->start();

    for (std::size_t i = 0; i < job.bootDownloads.size(); ++i) {
        DownloadThread *download = job.bootDownloads[i].get();
        const WaitResult r =
            _waitUntil([download] { return download->isFinished(); }, bootFileWaitMs);
        if (r == WaitResult::Cancelled)
            return !_failIfCancelled();
        if (r == WaitResult::TimedOut) {
            _fail(tr("Timeout while downloading boot files!"));
            return false;
        }
        // A refused or broken download leaves no file behind, so the check after the server
        // start sees it missing.
        if (!download->successfull())
            QFile::remove(job.filePath(bootFiles[i].localName));
    }
    disconnect(statusForward);
    disconnect(progressForward);
    job.bootDownloads.clear();
    return true;
}

bool WriteInPlaceThread::_startNetfeeder(NetworkBootJob &job)
{
    job.netfeeder = std::make_unique<PrivilegedProcess>();
    job.netfeeder->setCancelCheck([this] { return bool(_cancelRequested); });
    if (!job.netfeeder->listen()) {
        _fail(tr("Error comm start with netfeeder server"));
        return false;
    }

    QString program;
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    if (!appImage.isEmpty()) {
        // The image's own mount is not readable by the administrator: serve a copy.
        const QString relocated = job.filePath(QStringLiteral("OrlImagerRelocated"));
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), qEnvironmentVariable("APPDIR"), relocated});
        program = relocated + QStringLiteral("/usr/bin/netfeeder");
        qDebug() << "binarypath: " << program;
    } else {
        program =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("netfeeder"));
    }
    if (!QFileInfo(program).isFile()) {
        qDebug() << "netfeeder not found at" << program;
        _fail(tr("Netfeeder binary not found. Probably package corrupted!"));
        return false;
    }

    job.netfeeder->start(program, _ethernetPort, job.bootDir->path());
    return true;
}

bool WriteInPlaceThread::_downloadImage(NetworkBootJob &job)
{
    emit preparationStatusUpdate(tr("Downloading image"));
    job.imagePath = job.filePath(QString::fromUtf8(_destination));
    job.image = std::make_unique<ServedImageDownload>(_url, QFile::encodeName(job.imagePath),
                                                      _expectedHash);
    DownloadExtractThread *image = job.image.get();
    image->setVerifyEnabled(_verifyRequested);
    image->setUserAgent(QByteArrayLiteral("Mozilla/5.0 q5-orl-imager/1.0"));
    image->setImageCustomization(_config, _cmdline, _firstrun, _cloudinit, _cloudinitNetwork,
                                 _orlinit, _initFormat, _targetLabel);

    bool succeeded = false;
    bool failed = false;
    QString failure;
    connect(image, &DownloadThread::preparationStatusUpdate, _receiver, [this](const QString &msg) {
        qDebug() << "preparationStatusUpdate()" << msg;
        emit preparationStatusUpdate(msg);
    });
    connect(image, &DownloadThread::success, _receiver, [&succeeded] { succeeded = true; });
    connect(image, &DownloadThread::error, _receiver, [&failed, &failure](const QString &msg) {
        failed = true;
        failure = msg;
    });
    image->start();

    // The image thread reports its byte counts only through counters: shown as a fraction.
    int lastPercent = -1;
    const auto reportProgress = [&] {
        const quint64 total = image->dlTotal();
        const int percent = total ? int(image->dlNow() * 100 / total) : 0;
        if (percent != lastPercent) {
            lastPercent = percent;
            qDebug() << "updateNumProgress()" << percent / 100.0f;
            updateProgress(percent / 100.0f);
        }
    };
    // The end comes from the extraction side, after the download thread itself may have ended.
    const WaitResult r = _waitUntil(
        [&] {
            reportProgress();
            return succeeded || failed;
        },
        -1);
    if (r == WaitResult::Cancelled)
        return !_failIfCancelled();
    if (!succeeded) {
        qDebug() << "Download extract failed: " << failure;
        _fail(tr("Download extract failed!"));
        return false;
    }
    if (!_padImageFile(job.imagePath)) {
        _fail(tr("Download extract failed!"));
        return false;
    }
    return true;
}

// The server hands the image out as ten parts of whole 512-byte sectors; zeros after the image
// bring any size to that form, and the board writes them behind the image.
bool WriteInPlaceThread::_padImageFile(const QString &path)
{
    QFile file(path);
    const qint64 size = file.size();
    const qint64 padded = (size + IMAGE_SIZE_GRANULE - 1) / IMAGE_SIZE_GRANULE * IMAGE_SIZE_GRANULE;
    if (padded == size)
        return true;
    qDebug() << "Padding the image from" << size << "to" << padded << "bytes";
    if (!file.resize(padded)) {
        qWarning() << "Cannot pad the image file:" << file.errorString();
        return false;
    }
    return true;
}

bool WriteInPlaceThread::_awaitBoard(NetworkBootJob &job)
{
    const qint64 imageSize = QFileInfo(job.imagePath).size();
    if (imageSize > NetfeederProtocol::maxImageSize) {
        qDebug() << "Image of" << imageSize << "bytes, the board takes at most"
                 << NetfeederProtocol::maxImageSize;
        _fail(tr("The image is too large for network boot: the board loads it in ten parts of "
                 "less than 4 GiB each, so it takes at most %1 bytes (40 GiB).")
                  .arg(NetfeederProtocol::maxImageSize));
        return false;
    }
    emit preparationStatusUpdate(tr("The board is awaiting to boot"));
    PrivilegedProcess &channel = *job.netfeeder;
    // A cancel or a refused authorisation (the child gone) ends the wait early.
    if (!channel.waitForConnection(PrivilegedProcess::connectionTimeoutMs)) {
        if (!_failIfCancelled())
            _fail(tr("Error connecting Netfeeder server"));
        return false;
    }
    _reportNetfeederWarnings(channel);

    if (channel.isSblUartReady().value_or(false))
        return true;
    if (!channel.notifyFileSend())
        qDebug() << "notify set send failed!";
    const QByteArray notice = channel.waitForFileNotice(fileNoticeWaitMs);
    if (_failIfCancelled())
        return false;
    _reportNetfeederWarnings(channel);
    if (notice != firstStageFile.toLatin1())
        qDebug() << "SBL Uart is not ready but no reason to exit here. filename: "
                 << NetfeederProtocol::escapedForLog(notice);
    return true;
}

// Told in the window and on the command line: the job goes on, the user may want to stop it.
void WriteInPlaceThread::_reportNetfeederWarnings(PrivilegedProcess &channel)
{
    for (const PrivilegedProcess::Warning &warning : channel.takeWarnings()) {
        const QString text =
            warning.kind == PrivilegedProcess::WarningKind::DefaultRoute
                ? tr("Warning: %1 has a default route, so it looks like a network rather than a "
                     "cable to the board. Everybody on it can ask for the boot files and the image.")
                      .arg(warning.detail)
                : tr("Warning: another DHCP server (%1) answers on the board's interface; the "
                     "board may take its address from there.")
                      .arg(warning.detail);
        qWarning().noquote() << text;
        emit preparationStatusUpdate(text);
    }
}

bool WriteInPlaceThread::_configurePort(Transfer &transfer)
{
    if (_serialPort.startsWith(QLatin1Char('/')))
        return transfer.setSerialDeviceAndConfigure(_serialPort, _serialBaudRate);
    return transfer.setSerialPortAndConfigure(_serialPort, _serialBaudRate);
}

bool WriteInPlaceThread::_sendSerialStage(NetworkBootJob &job, const QString &fileName)
{
    if (_failIfCancelled())
        return false;
    Transfer transfer(_serialPort, int(_serialBaudRate), QString());
    if (!_configurePort(transfer)) {
        _fail(tr("Error starting communication with board"));
        return false;
    }
    sendFileViaXModem(&transfer, job.filePath(fileName));
    const bool sent = waitForSendFileViaXModemCompleted(&transfer, serialTransferWaitMs);
    if (!sent && transfer.isRunning()) {
        const QString reason = _transferEnded ? _transferFailureReason : tr("Timeout");
        transfer.cancel();
        _transferFailureReason = reason;
    }
    // A cancelled transfer stops at its next wait, within a fraction of a second.
    transfer.wait(QDeadlineTimer(sent ? transferEndWaitMs : cancelledTransferEndWaitMs));
    if (_failIfCancelled())
        return false;
    if (!sent) {
        _fail(tr("Error sending file with XMODEM: ") + _transferFailureReason);
        return false;
    }
    return true;
}

void WriteInPlaceThread::sendFileViaXModem(Transfer *transfer, const QString &filePath)
{
    transfer->setPkcsPadding(true);
    transfer->setFilePath(filePath);
    _transferEnded = false;
    _transferSucceeded = false;
    _transferFailureReason.clear();
    connect(transfer, &Transfer::updateProgress, _receiver,
            [this](float progress) { updateProgress(progress); });
    connect(transfer, &Transfer::transferCompleted, _receiver, [this] { onTransferCompleted(); });
    connect(transfer, &Transfer::transferFailed, _receiver,
            [this](const QString &reason) { onTransferFailed(reason); });
    transfer->launch();
}

bool WriteInPlaceThread::waitForSendFileViaXModemCompleted(Transfer *transfer, int timeoutMs)
{
    Q_UNUSED(transfer);
    const WaitResult r = _waitUntil([this] { return _transferEnded; }, timeoutMs);
    if (r == WaitResult::TimedOut) {
        qDebug() << "waitForSendFileViaXModemCompleted timeout";
        return false;
    }
    if (r == WaitResult::Cancelled)
        return false;
    if (!_transferSucceeded)
        qDebug() << "XMODEM transfer failed:" << _transferFailureReason;
    return _transferSucceeded;
}

bool WriteInPlaceThread::_raiseLinkSpeed(NetworkBootJob &job)
{
    // The result is read before the next command so that replies stay matched; it does not
    // change the flow.
    const std::optional<bool> raised =
        job.netfeeder->setLinkSpeed(PrivilegedProcess::LinkSpeed::Mbit1000, linkSpeedAnswerWaitMs);
    if (_failIfCancelled())
        return false;
    qDebug() << "1000MB result:" << (raised ? (*raised ? "ok" : "nok") : "none");
    return true;
}

bool WriteInPlaceThread::_followImageTransfer(NetworkBootJob &job)
{
    PrivilegedProcess &channel = *job.netfeeder;
    updateProgress(0);
    for (;;) {
        if (_waitUntil([] { return false; }, progressPollMs) == WaitResult::Cancelled) {
            _failIfCancelled();
            return false;
        }
        if (channel.isFileTransferOk() == false) {
            _fail(tr("TFTP server failed to send image file!"));
            return false;
        }
        // netfeeder says 1 only once every part reached the board completely.
        const double progress = channel.imageProgress().value_or(0.0);
        _reportNetfeederWarnings(channel);
        updateProgress(float(progress));
        if (progress >= 1.0)
            return true;
    }
}

// Runs this thread's events (the workers' queued signals) until done() holds, the job is
// cancelled (a cancel from any thread only sets the flag; it is seen here within 50 ms) or the
// time runs out (a negative time: never).
WriteInPlaceThread::WaitResult WriteInPlaceThread::_waitUntil(const std::function<bool()> &done,
                                                              int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever
                                                : QDeadlineTimer(timeoutMs));
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(waitSliceMs);
    WaitResult result = WaitResult::TimedOut;
    bool decided = false;
    auto check = [&] {
        if (done())
            result = WaitResult::Done;
        else if (_cancelRequested)
            result = WaitResult::Cancelled;
        else if (deadline.hasExpired())
            result = WaitResult::TimedOut;
        else
            return;
        decided = true;
        loop.quit();
    };
    // Signals already queued to this thread count before the first look.
    QCoreApplication::sendPostedEvents(_receiver);
    check();
    if (decided)
        return result;
    connect(&tick, &QTimer::timeout, &loop, check);
    tick.start();
    loop.exec();
    return result;
}
