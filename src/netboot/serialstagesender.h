#pragma once
// Sends a serial stage (a boot file) to the board's loader over its serial console by XMODEM, on
// the calling thread, which runs its events while the transfer goes on.

#include <QString>
#include <atomic>
#include <functional>

class Transfer;

class SerialStageSender
{
public:
    enum class Outcome {
        Sent,
        PortUnusable, // the port could not be opened or set up
        Failed,       // the transfer failed: failureReason() says why
        TimedOut,     // the stage did not end in the time its size allows
        Cancelled,
    };

    // `serialPort` is a name from the system's list (ttyUSB0) or a device path.
    SerialStageSender(const QString &serialPort, quint32 baudRate,
                      const std::atomic<bool> &cancelled);

    // How long the receiver may take to ask for the first block.
    void setStartTimeout(int milliseconds);
    // Told, on the calling thread, the share of the file sent so far (0 to 1).
    void setProgressHandler(std::function<void(float)> handler);

    Outcome send(const QString &filePath);
    QString failureReason() const;

private:
    bool _configurePort(Transfer &transfer) const;

    const QString _serialPort;
    const quint32 _baudRate;
    const std::atomic<bool> &_cancelled;
    int _startTimeoutMs = 0;
    std::function<void(float)> _progress;
    QString _failureReason;
};
