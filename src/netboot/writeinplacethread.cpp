#include "writeinplacethread.h"

#include "filedownloadjob.h"
#include "imagepipeline.h"
#include "netfeederprotocol.h"
#include "networkbootimagesink.h"
#include "privilegedprocess.h"
#include "sourcefor.h"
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
#include <array>
#include <atomic>
#include <iterator>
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
// The name the board's Linux stage asks the server for, in ten parts ("uniflash0" to
// "uniflash9"): the file the image is served from.
const QString servedImageFile = QStringLiteral("uniflash");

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

} // namespace

// Everything one run holds; the destructor puts the machine back in the order the flow needs:
// the server told to quit (and killed when it does not), the download threads stopped, and the
// boot-file directory with the user's image removed.
struct NetworkBootJob {
    std::unique_ptr<QTemporaryDir> bootDir;
    std::vector<std::unique_ptr<FileDownloadJob>> bootDownloads;
    std::array<std::atomic<bool>, std::size(bootFiles)> bootFileArrived{};
    std::unique_ptr<PrivilegedProcess> netfeeder;
    QString imagePath;

    QString filePath(const QString &name) const { return bootDir->filePath(name); }

    ~NetworkBootJob()
    {
        stopNetfeeder();
        for (auto &download : bootDownloads)
            download->cancel();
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

WriteInPlaceThread::WriteInPlaceThread(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request), _serialPort(request.destination.serialPort()),
      _ethernetPort(request.destination.ethernetPort()),
      _serialBaudRate(request.destination.serialBaudRate()),
      _boardName(request.destination.boardName()), _bootFileServer(request.options.repositoryServer)
{
    _verify = request.options.verify;
}

WriteInPlaceThread::~WriteInPlaceThread()
{
    stopAndWait();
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
    reportBoardProgress(int(qBound(0.0f, progress, 1.0f) * 100), QString());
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

JobResult WriteInPlaceThread::execute()
{
    QObject receiver;
    _receiver = &receiver;
    _failure = JobError();
    bool succeeded = false;
    {
        NetworkBootJob job;
        succeeded = _runJob(job);
    }
    _receiver = nullptr;
    // Told only once the server has stopped, the interface is back and the files are gone.
    if (succeeded)
        return JobResult::success();
    return _failure;
}

void WriteInPlaceThread::_fail(const QString &message, JobError::Kind kind)
{
    if (!_failure)
        _failure = JobError(kind, message);
}

// A cancelled flash leaves the board half-booted: the user is told what to do about it.
bool WriteInPlaceThread::_failIfCancelled()
{
    if (!_cancelled)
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
            _fail(tr("Failed downloading boot files!"), JobError::Kind::Source);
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
    emit statusChanged(tr("Downloading boot files"));
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cacheDir);
    // Private to the user (0700): the directory holds their image while the server serves it.
    job.bootDir = std::make_unique<QTemporaryDir>(QDir(cacheDir).filePath(bootDirPattern));
    if (!job.bootDir->isValid()) {
        qWarning() << "Cannot create the boot-file directory:" << job.bootDir->errorString();
        job.bootDir.reset();
        _fail(tr("Failed downloading boot files!"), JobError::Kind::Source);
        return false;
    }

    for (std::size_t i = 0; i < std::size(bootFiles); ++i) {
        job.bootDownloads.push_back(std::make_unique<FileDownloadJob>(
            _remoteBootFileUrl(bootFiles[i].remoteName).toUtf8(),
            job.filePath(bootFiles[i].localName), QByteArray(), _request.options.userAgent));
        std::atomic<bool> &arrived = job.bootFileArrived[i];
        connect(
            job.bootDownloads.back().get(), &Job::ended, _receiver,
            [&arrived](const JobResult &result) { arrived = result.succeeded(); },
            Qt::DirectConnection);
    }
    FileDownloadJob *shown = job.bootDownloads.back().get();
    const QMetaObject::Connection statusForward =
        connect(shown, &Job::statusChanged, _receiver,
                [this](const QString &msg) { emit statusChanged(msg); });
    for (auto &download : job.bootDownloads)
        download->start();

    for (std::size_t i = 0; i < job.bootDownloads.size(); ++i) {
        FileDownloadJob *download = job.bootDownloads[i].get();
        const WaitResult r =
            _waitUntil([download] { return download->isFinished(); }, bootFileWaitMs);
        if (r == WaitResult::Cancelled)
            return !_failIfCancelled();
        if (r == WaitResult::TimedOut) {
            _fail(tr("Timeout while downloading boot files!"), JobError::Kind::Source);
            return false;
        }
        // A refused or broken download leaves no file behind, so the check after the server
        // start sees it missing.
        if (!job.bootFileArrived[i])
            QFile::remove(job.filePath(bootFiles[i].localName));
    }
    disconnect(statusForward);
    job.bootDownloads.clear();
    return true;
}

bool WriteInPlaceThread::_startNetfeeder(NetworkBootJob &job)
{
    job.netfeeder = std::make_unique<PrivilegedProcess>();
    job.netfeeder->setCancelCheck([this] { return bool(_cancelled); });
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

// The image goes through the write pipeline into the served file, on this thread. Its own byte
// counts are shown as a fraction of the download.
bool WriteInPlaceThread::_downloadImage(NetworkBootJob &job)
{
    emit statusChanged(tr("Downloading image"));
    job.imagePath = job.filePath(servedImageFile);
    JobProgress progress;
    JobContext context{_cancelled, _verify, progress};
    context.status = [this](const QString &msg) {
        qDebug() << "preparationStatusUpdate()" << msg;
        emit statusChanged(msg);
    };
    int lastPercent = -1;
    context.blockDone = [this, &progress, &lastPercent] {
        const quint64 total = progress.downloadTotal;
        const int percent = total ? int(progress.downloaded * 100 / total) : 0;
        if (percent != lastPercent) {
            lastPercent = percent;
            qDebug() << "updateNumProgress()" << percent / 100.0f;
            updateProgress(percent / 100.0f);
        }
    };
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, context);
    NetworkBootImageSink sink(job.imagePath, _request.customization, context);
    ImagePipeline pipeline(*source, sink, context);
    pipeline.setExpectedHash(_request.source.expectedHash);
    const JobError failure = pipeline.run();
    if (_failIfCancelled())
        return false;
    if (failure) {
        qDebug() << "Download extract failed: " << failure.message();
        _fail(tr("Download extract failed!"), failure.kind());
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
                  .arg(NetfeederProtocol::maxImageSize),
              JobError::Kind::Source);
        return false;
    }
    emit statusChanged(tr("The board is awaiting to boot"));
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
        emit statusChanged(text);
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
        else if (_cancelled)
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
