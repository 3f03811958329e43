#include "writeinplacethread.h"

#include "eventwait.h"
#include "filedownloadjob.h"
#include "imagepipeline.h"
#include "netfeederprotocol.h"
#include "networkbootimagesink.h"
#include "networkbootjob.h"
#include "networkmanagerhandover.h"
#include "privilegedprocess.h"
#include "serialportcheck.h"
#include "serialstagesender.h"
#include "sourcefor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <climits>
#include <iterator>
#include <memory>

namespace
{

constexpr int bootFileWaitMs = 10000;
constexpr int fileNoticeWaitMs = 10000;
// netfeeder offers the board every mode of the link, waits for it to come up (15 s), and when it
// does not, goes back to 100 Mbit/s and waits again; each tool it runs has 30 s.
constexpr int linkSpeedAnswerWaitMs = 90000;
constexpr int progressPollMs = 1000;
constexpr int boardAskPollMs = 500;

// A person types the password, then netfeeder sets the interface up (each of its four tools may
// take up to 30 s on a slow driver).
constexpr int authorisationWaitMs = 180000;
// The user powers the board on after reading that it is awaited.
constexpr int boardAskWaitMs = 120000;
// The loader prints its request for the first block within seconds of its start.
constexpr int serialStartWaitMs = 60000;
// The image phase: the board's Linux stage boots (up to about a minute on a slow eMMC), then
// fetches the ten parts one after the other and writes each part to its eMMC before asking for
// the next, during which no byte moves. A part's writing is allowed this slow a rate: the
// slowest eMMC in write-through mode stays above it.
constexpr int imageStallBaseWaitMs = 120000;
constexpr qint64 emmcFloorBytesPerSecond = 4 * 1024 * 1024;
// Where the program gives the interface back itself when netfeeder could not.
const QString serverAddressWithPrefix = QStringLiteral("10.42.0.11/24");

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

static_assert(std::size(bootFiles) == NetworkBootJob::bootFileCount);

} // namespace

WriteInPlaceThread::WriteInPlaceThread(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request), _serialPort(request.destination.serialPort()),
      _ethernetPort(request.destination.ethernetPort()),
      _serialBaudRate(request.destination.serialBaudRate()),
      _boardName(request.destination.boardName()),
      _bootFileServer(request.options.repositoryServer), _limits(defaultTimeLimits())
{
    _verify = request.options.verify;
}

WriteInPlaceThread::TimeLimits WriteInPlaceThread::defaultTimeLimits()
{
    return {authorisationWaitMs, boardAskWaitMs, serialStartWaitMs, imageStallBaseWaitMs};
}

void WriteInPlaceThread::setTimeLimits(const TimeLimits &limits)
{
    _limits = limits;
}

WriteInPlaceThread::~WriteInPlaceThread()
{
    stopAndWait();
}

void WriteInPlaceThread::_updateProgress(float progress)
{
    reportBoardProgress(int(qBound(0.0f, progress, 1.0f) * 100), QString());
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

// Everything that can fail without the board (the boot files, the image's size where it is known,
// the serial port, NetworkManager, the authorisation and netfeeder's set-up) is settled before the
// image is downloaded, which can take long; the board is awaited only once the image is ready.
bool WriteInPlaceThread::_runJob(NetworkBootJob &job)
{
    if (_boardName.isEmpty()) {
        _fail(tr("Uniflash not supported for this board. This error indicates corrupted json "
                 "configuration!"));
        return false;
    }
    if (!_downloadBootFiles(job))
        return false;
    for (const QString &name : {firstStageFile, emmcBootFile, linuxStageFile}) {
        if (!QFileInfo(job.filePath(name)).isFile()) {
            _fail(tr("Failed downloading boot files!"), JobError::Kind::Source);
            return false;
        }
    }
    if (!_checkImageSize(qint64(_request.source.extractedLength)) || !_checkSerialPort() ||
        !_handOverInterface(job) || !_startNetfeeder(job) || !_waitForNetfeeder(job) ||
        !_downloadImage(job))
        return false;
    job.imageSize = QFileInfo(job.imagePath).size();
    if (!_checkImageSize(job.imageSize))
        return false;
    if (!_awaitBoard(job) || !_sendSerialStage(job, emmcBootFile) || !_raiseLinkSpeed(job) ||
        !_sendSerialStage(job, linuxStageFile) || !_followImageTransfer(job))
        return false;
    const QString done = tr("The board has received the whole image; wait for it to finish "
                            "writing before powering off.");
    qInfo().noquote() << done;
    emit statusChanged(done);
    return true;
}

// The board loads the image in ten parts and keeps each part's size in 32 bits.
bool WriteInPlaceThread::_checkImageSize(qint64 size)
{
    if (size <= NetfeederProtocol::maxImageSize)
        return true;
    qDebug() << "Image of" << size << "bytes, the board takes at most"
             << NetfeederProtocol::maxImageSize;
    _fail(tr("The image is too large for network boot: the board loads it in ten parts of "
             "less than 4 GiB each, so it takes at most %1 bytes (40 GiB).")
              .arg(NetfeederProtocol::maxImageSize),
          JobError::Kind::Source);
    return false;
}

bool WriteInPlaceThread::_checkSerialPort()
{
    const QString problem = SerialPortCheck::problemWith(_serialPort);
    if (problem.isEmpty())
        return true;
    _fail(problem, JobError::Kind::Device);
    return false;
}

bool WriteInPlaceThread::_handOverInterface(NetworkBootJob &job)
{
    job.handover = std::make_unique<NetworkManagerHandover>();
    switch (job.handover->release(_ethernetPort)) {
    case NetworkManagerHandover::Outcome::Shared:
        _fail(tr("%1 shares this computer's network connection (NetworkManager's \"Shared\" "
                 "mode), which runs a DHCP server of its own on it. Choose another interface, or "
                 "set the connection's IPv4 method to \"Disabled\" or \"Manual\" and retry.")
                  .arg(_ethernetPort),
              JobError::Kind::Device);
        return false;
    case NetworkManagerHandover::Outcome::Refused: {
        const QString text = tr("Warning: NetworkManager manages %1 and would not leave it "
                                "alone; it may take the interface back during the flash.")
                                 .arg(_ethernetPort);
        qWarning().noquote() << text;
        emit statusChanged(text);
        return true;
    }
    case NetworkManagerHandover::Outcome::NotManaged:
    case NetworkManagerHandover::Outcome::Released:
        return true;
    }
    return true;
}

QString WriteInPlaceThread::_remoteBootFileUrl(const QString &remoteName) const
{
    return _bootFileServer +
           QStringLiteral("/images/boot/%1/%2").arg(QString::fromUtf8(_boardName), remoteName);
}

bool WriteInPlaceThread::_downloadBootFiles(NetworkBootJob &job)
{
    emit statusChanged(tr("Downloading boot files"));
    if (!job.createBootDir()) {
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

    job.netfeederProgram = program;
    job.netfeeder->start(program, _ethernetPort, job.bootDir->path());
    return true;
}

// netfeeder connects once the password was given and the interface is set up; what ends it
// before that is told by its exit code (or pkexec's).
bool WriteInPlaceThread::_waitForNetfeeder(NetworkBootJob &job)
{
    emit statusChanged(tr("Waiting for authorisation to start the network-boot server"));
    PrivilegedProcess &channel = *job.netfeeder;
    if (channel.waitForConnection(_limits.authorisationMs)) {
        _reportNetfeederWarnings(channel);
        return true;
    }
    if (_failIfCancelled())
        return false;
    const int code = channel.isRunning() ? -2 : channel.exitCode();
    qDebug() << "netfeeder did not connect; exit code" << code;
    if (PrivilegedProcess::isAuthorisationRefusal(code)) {
        _fail(tr("The administrator's authorisation to start the network-boot server was refused; "
                 "the board cannot be flashed without it."),
              JobError::Kind::Authorisation);
    } else if (code == 2) {
        _fail(tr("The network-boot server could not set up the interface %1.").arg(_ethernetPort),
              JobError::Kind::Device);
    } else if (code >= 3 && code <= 8) {
        _fail(tr("The network-boot server could not open the BOOTP/DHCP port on %1 (exit code "
                 "%2): is another DHCP server running on this computer?")
                  .arg(_ethernetPort)
                  .arg(code),
              JobError::Kind::Device);
    } else {
        _fail(tr("Error connecting Netfeeder server"));
    }
    return false;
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
            _updateProgress(percent / 100.0f);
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
    emit statusChanged(tr("The board is awaiting to boot"));
    if (!_waitForBootRequest(job))
        return false;
    PrivilegedProcess &channel = *job.netfeeder;
    if (channel.isSblUartReady().value_or(false))
        return true;
    if (!channel.notifyFileSend())
        qDebug() << "notify set send failed!";
    const QByteArray notice = channel.waitForFileNotice(fileNoticeWaitMs);
    if (_failIfCancelled() || _failIfNetfeederGone(job))
        return false;
    _reportNetfeederWarnings(channel);
    if (notice != firstStageFile.toLatin1())
        qDebug() << "SBL Uart is not ready but no reason to exit here. filename: "
                 << NetfeederProtocol::escapedForLog(notice);
    return true;
}

// A board that is not in network-boot mode (one already running Linux, say) never asks.
bool WriteInPlaceThread::_waitForBootRequest(NetworkBootJob &job)
{
    PrivilegedProcess &channel = *job.netfeeder;
    const QDeadlineTimer deadline(_limits.boardAskMs);
    for (;;) {
        if (channel.hasBoardAsked().value_or(false))
            return true;
        if (_failIfNetfeederGone(job))
            return false;
        _reportNetfeederWarnings(channel);
        if (deadline.hasExpired())
            break;
        if (_waitUntil([] { return false; }, boardAskPollMs) == WaitResult::Cancelled)
            return !_failIfCancelled();
    }
    _fail(tr("The board did not ask to network-boot within %1 seconds. Power it off, set its "
             "boot-mode switches to network boot, check the Ethernet cable, power it on and "
             "retry.")
              .arg(_limits.boardAskMs / 1000));
    return false;
}

// Told in the window and on the command line: the job goes on, the user may want to stop it.
void WriteInPlaceThread::_reportNetfeederWarnings(PrivilegedProcess &channel)
{
    for (const PrivilegedProcess::Warning &warning : channel.takeWarnings()) {
        const QString text =
            warning.kind == PrivilegedProcess::WarningKind::DefaultRoute
                ? tr("Warning: %1 has a default route, so it looks like a network rather than a "
                     "cable to the board. Everybody on it can ask for the boot files and the "
                     "image.")
                      .arg(warning.detail)
                : tr("Warning: another DHCP server (%1) answers on the board's interface; the "
                     "board may take its address from there.")
                      .arg(warning.detail);
        qWarning().noquote() << text;
        emit statusChanged(text);
    }
}

bool WriteInPlaceThread::_sendSerialStage(NetworkBootJob &job, const QString &fileName)
{
    if (_failIfCancelled())
        return false;
    SerialStageSender sender(_serialPort, _serialBaudRate, _cancelled);
    sender.setStartTimeout(_limits.serialStartMs);
    sender.setProgressHandler([this](float progress) { _updateProgress(progress); });
    const SerialStageSender::Outcome outcome = sender.send(job.filePath(fileName));
    if (_failIfCancelled())
        return false;
    switch (outcome) {
    case SerialStageSender::Outcome::Sent:
        return true;
    case SerialStageSender::Outcome::PortUnusable:
        _fail(tr("Error starting communication with board"));
        return false;
    case SerialStageSender::Outcome::TimedOut:
        _fail(tr("Error sending file with XMODEM: ") + tr("Timeout"));
        return false;
    case SerialStageSender::Outcome::Failed:
    case SerialStageSender::Outcome::Cancelled:
        break;
    }
    _fail(tr("Error sending file with XMODEM: ") + sender.failureReason());
    return false;
}

bool WriteInPlaceThread::_raiseLinkSpeed(NetworkBootJob &job)
{
    // The answer is read before the next command so that replies stay matched.
    const std::optional<PrivilegedProcess::LinkChange> change =
        job.netfeeder->setLinkSpeed(PrivilegedProcess::LinkSpeed::Mbit1000, linkSpeedAnswerWaitMs);
    if (_failIfCancelled() || _failIfNetfeederGone(job))
        return false;
    if (change == PrivilegedProcess::LinkChange::Down) {
        _fail(tr("The Ethernet link to the board is down since its speed was changed. Check the "
                 "cable and the switch between this computer and the board."));
        return false;
    }
    if (change == PrivilegedProcess::LinkChange::KeptAsItWas) {
        const QString text = tr("Warning: no faster link came up to the board; the image goes "
                                "at 100 Mbit/s.");
        qWarning().noquote() << text;
        emit statusChanged(text);
    }
    return true;
}

// The board's progress is followed until it has acknowledged every part. The phase ends early
// when netfeeder is gone, when a transfer of a file the board needs failed, and when the board
// has stopped receiving for longer than a part's writing may take.
bool WriteInPlaceThread::_followImageTransfer(NetworkBootJob &job)
{
    PrivilegedProcess &channel = *job.netfeeder;
    _updateProgress(0);
    const int stallLimitMs = _imageStallLimitMs(job);
    double progress = 0.0;
    QDeadlineTimer stallDeadline(stallLimitMs);
    for (;;) {
        if (_waitUntil([] { return false; }, progressPollMs) == WaitResult::Cancelled) {
            _failIfCancelled();
            return false;
        }
        if (_failIfNetfeederGone(job))
            return false;
        const std::optional<QByteArray> failed = channel.failedTransfer();
        if (failed && !failed->isEmpty()) {
            _fail(tr("TFTP server failed to send image file! %1 did not reach the board.")
                      .arg(QString::fromLatin1(*failed)));
            return false;
        }
        // netfeeder says 1 only once every part reached the board completely.
        const double now = channel.imageProgress().value_or(progress);
        _reportNetfeederWarnings(channel);
        if (now > progress) {
            progress = now;
            stallDeadline.setRemainingTime(stallLimitMs);
        }
        _updateProgress(float(progress));
        if (progress >= 1.0)
            return true;
        if (stallDeadline.hasExpired()) {
            // The part the last acknowledged byte belongs to (progress is told in millionths).
            const qint64 millionths = qRound64(progress * 1e6);
            const int part = int(
                std::clamp<qint64>((millionths * NetfeederProtocol::imagePartCount - 1) / 1000000,
                                   0, NetfeederProtocol::imagePartCount - 1));
            qWarning() << "No progress for" << stallLimitMs << "ms at" << progress;
            _fail(tr("The board stopped receiving (last part %1 at %2 %).")
                      .arg(part)
                      .arg(int(progress * 100)));
            return false;
        }
    }
}

int WriteInPlaceThread::_imageStallLimitMs(const NetworkBootJob &job) const
{
    const qint64 partWriteMs =
        job.imageSize / NetfeederProtocol::imagePartCount * 1000 / emmcFloorBytesPerSecond;
    return int(std::min<qint64>(_limits.imageStallBaseMs + partWriteMs, INT_MAX));
}

// netfeeder gone in the middle of the job (killed, crashed): nothing serves the board any more,
// and a netfeeder killed outright could not take its address off the interface. The program does
// that itself through a second authorised call, or tells the user the one command.
bool WriteInPlaceThread::_failIfNetfeederGone(NetworkBootJob &job)
{
    if (job.netfeeder->isRunning())
        return false;
    const int code = job.netfeeder->exitCode();
    qWarning() << "netfeeder ended in the middle of the job, exit code" << code;
    job.netfeeder.reset();
    QString message = tr("The network-boot server ended unexpectedly (exit code %1); the board "
                         "did not receive the whole image.")
                          .arg(code);
    if (!PrivilegedProcess::restoreInterface(job.netfeederProgram, _ethernetPort,
                                             [this] { return bool(_cancelled); }))
        message +=
            QLatin1Char(' ') + tr("To give the interface back, run: sudo ip addr del %1 dev %2")
                                   .arg(serverAddressWithPrefix, _ethernetPort);
    _fail(message);
    return true;
}

WaitResult WriteInPlaceThread::_waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    return waitRunningEvents(done, _cancelled, timeoutMs, _receiver);
}
