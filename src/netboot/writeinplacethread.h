#pragma once
// Flashes an AM67 board over its serial console and Ethernet: fetches the board's boot files,
// starts the privileged network-boot server on the chosen interface, unpacks the image into the
// served directory, sends the two serial stages by XMODEM and follows the board's TFTP download
// of the image to its end.

#include "eventwait.h"
#include "job.h"
#include "jobrequest.h"

#include <QByteArray>
#include <QString>
#include <functional>

class PrivilegedProcess;
class QObject;
struct NetworkBootJob;

// The destination is a network board: its serial port (a name from the system's list such as
// ttyUSB0, or a device path), its Ethernet interface and its name; the boot files come from the
// request's repository server.
class WriteInPlaceThread : public Job
{
    Q_OBJECT
public:
    // How long the job waits for what comes from outside. Each has its reason at its default
    // (writeinplacethread.cpp); tests shorten them.
    struct TimeLimits {
        int authorisationMs;  // the password prompt and netfeeder's set-up, until it connects
        int boardAskMs;       // for the board's BOOTP request once it is awaited
        int serialStartMs;    // for the receiver's first byte of a serial stage
        int imageStallBaseMs; // without progress in the image phase, plus a part's writing
    };
    static TimeLimits defaultTimeLimits();

    explicit WriteInPlaceThread(const JobRequest &request, QObject *parent = nullptr);
    ~WriteInPlaceThread() override;

    void setTimeLimits(const TimeLimits &limits);

protected:
    JobResult execute() override;

private:
    bool _runJob(NetworkBootJob &job);
    bool _downloadBootFiles(NetworkBootJob &job);
    bool _checkImageSize(qint64 size);
    bool _checkSerialPort();
    bool _handOverInterface(NetworkBootJob &job);
    bool _startNetfeeder(NetworkBootJob &job);
    bool _waitForNetfeeder(NetworkBootJob &job);
    bool _downloadImage(NetworkBootJob &job);
    bool _awaitBoard(NetworkBootJob &job);
    bool _waitForBootRequest(NetworkBootJob &job);
    bool _sendSerialStage(NetworkBootJob &job, const QString &fileName);
    bool _raiseLinkSpeed(NetworkBootJob &job);
    bool _followImageTransfer(NetworkBootJob &job);
    bool _failIfNetfeederGone(NetworkBootJob &job);
    int _imageStallLimitMs(const NetworkBootJob &job) const;
    void _reportNetfeederWarnings(PrivilegedProcess &channel);
    void _updateProgress(float progress);
    bool _failIfCancelled();
    void _fail(const QString &message, JobError::Kind kind = JobError::Kind::Board);
    WaitResult _waitUntil(const std::function<bool()> &done, int timeoutMs);
    QString _remoteBootFileUrl(const QString &remoteName) const;

    const JobRequest _request;
    const QString _serialPort;
    const QString _ethernetPort;
    const quint32 _serialBaudRate;
    const QByteArray _boardName;
    const QString _bootFileServer;
    TimeLimits _limits;
    JobError _failure;
    QObject *_receiver = nullptr;
};
