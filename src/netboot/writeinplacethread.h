#pragma once
// Flashes an AM67 board over its serial console and Ethernet: fetches the board's boot files,
// starts the privileged network-boot server on the chosen interface, unpacks the image into the
// served directory, sends the two serial stages by XMODEM and follows the board's TFTP download
// of the image to its end.

#include "downloadextractthread.h"

#include <QByteArray>
#include <QString>
#include <functional>

class PrivilegedProcess;
class Transfer;
class QObject;
struct NetworkBootJob;

class WriteInPlaceThread : public DownloadExtractThread
{
    Q_OBJECT
public:
    WriteInPlaceThread(const QByteArray &url, const QByteArray &localfilename,
                       const QByteArray &expectedHash, const QByteArray &boardName,
                       QObject *parent = nullptr);
    ~WriteInPlaceThread() override;

    // The serial port is a name from the system's list (ttyUSB0) or a device path (/dev/ttyUSB0).
    void setPortNames(const QString &serialPort, const QString &ethernetPort);
    void setSerPortbaudRate(quint32 baudRate);
    // Base address of the repository server the boot files are fetched from.
    void setBootFileServer(const QString &baseUrl);

    void sendFileViaXModem(Transfer *transfer, const QString &filePath);
    bool waitForSendFileViaXModemCompleted(Transfer *transfer, int timeoutMs);

    // Removes boot-file directories (with the user's image and its secrets) that a run which
    // crashed left behind, once they are 12 hours old; the caller must hold the instance lock.
    static void removeLeftoverBootDirectories();

    // What the image file served to the board must be a multiple of: ten parts of whole
    // 512-byte sectors.
    static constexpr qint64 IMAGE_SIZE_GRANULE = 10 * 512;

public slots:
    void updateProgress(float progress);
    void onTransferCompleted();
    void onTransferFailed(const QString &reason);

protected:
    void run() override;

private:
    enum class WaitResult { Done, TimedOut, Cancelled };

    bool _runJob(NetworkBootJob &job);
    bool _downloadBootFiles(NetworkBootJob &job);
    bool _startNetfeeder(NetworkBootJob &job);
    bool _downloadImage(NetworkBootJob &job);
    bool _padImageFile(const QString &path);
    bool _awaitBoard(NetworkBootJob &job);
    bool _sendSerialStage(NetworkBootJob &job, const QString &fileName);
    bool _raiseLinkSpeed(NetworkBootJob &job);
    bool _followImageTransfer(NetworkBootJob &job);
    void _reportNetfeederWarnings(PrivilegedProcess &channel);
    bool _configurePort(Transfer &transfer);
    bool _failIfCancelled();
    void _fail(const QString &message);
    WaitResult _waitUntil(const std::function<bool()> &done, int timeoutMs);
    QString _remoteBootFileUrl(const QString &remoteName) const;

    QString _serialPort;
    QString _ethernetPort;
    quint32 _serialBaudRate = 921600;
    QByteArray _boardName;
    QString _transferFailureReason;
    QString _failure;
    QString _bootFileServer;
    QByteArray _destination;
    bool _transferEnded = false;
    bool _transferSucceeded = false;
    QObject *_receiver = nullptr;
};
