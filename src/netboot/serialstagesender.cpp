#include "serialstagesender.h"

#include "eventwait.h"
#include "serialportcheck.h"
#include "transfer.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QObject>
#include <algorithm>
#include <climits>

namespace
{

constexpr int transferEndWaitMs = 1000;
constexpr int cancelledTransferEndWaitMs = 10000;
// A serial stage may go as slowly as this and still end in time: a quarter of the slowest rate
// measured (about 7 KiB/s, a USB bridge holding every answer for its 16 ms latency timer where
// the driver offers no low-latency flag). A stalled receiver still ends the stage within seconds
// (its missing answer to a block).
constexpr qint64 floorBytesPerSecond = 2048;
constexpr int stageSlackMs = 5000;

} // namespace

SerialStageSender::SerialStageSender(const QString &serialPort, quint32 baudRate,
                                     const std::atomic<bool> &cancelled)
    : _serialPort(serialPort), _baudRate(baudRate), _cancelled(cancelled)
{
}

void SerialStageSender::setStartTimeout(int milliseconds)
{
    _startTimeoutMs = milliseconds;
}

void SerialStageSender::setProgressHandler(std::function<void(float)> handler)
{
    _progress = std::move(handler);
}

QString SerialStageSender::failureReason() const
{
    return _failureReason;
}

bool SerialStageSender::_configurePort(Transfer &transfer) const
{
    const QString device = SerialPortCheck::deviceFor(_serialPort);
    return !device.isEmpty() && transfer.setSerialDeviceAndConfigure(device, _baudRate);
}

SerialStageSender::Outcome SerialStageSender::send(const QString &filePath)
{
    _failureReason.clear();
    Transfer transfer(_serialPort, int(_baudRate), QString());
    if (!_configurePort(transfer))
        return Outcome::PortUnusable;
    transfer.setStartTimeout(_startTimeoutMs);
    transfer.setPkcsPadding(true);
    transfer.setFilePath(filePath);
    const qint64 limitMs =
        _startTimeoutMs + stageSlackMs + QFileInfo(filePath).size() * 1000 / floorBytesPerSecond;

    // The transfer's signals come from its own thread; they are taken here, on this one. The
    // receiver goes before the transfer, so what a cancelled transfer still says is dropped.
    QObject receiver;
    bool ended = false;
    bool succeeded = false;
    QObject::connect(&transfer, &Transfer::updateProgress, &receiver, [this](float progress) {
        if (_progress)
            _progress(progress);
    });
    QObject::connect(&transfer, &Transfer::transferCompleted, &receiver, [&] {
        ended = true;
        succeeded = true;
    });
    QObject::connect(&transfer, &Transfer::transferFailed, &receiver, [&](const QString &reason) {
        ended = true;
        _failureReason = reason;
    });
    transfer.launch();
    const WaitResult waited = waitRunningEvents([&] { return ended; }, _cancelled,
                                                int(std::min<qint64>(limitMs, INT_MAX)), &receiver);
    const bool sent = waited == WaitResult::Done && succeeded;
    if (!sent && transfer.isRunning())
        transfer.cancel();
    // A cancelled transfer stops at its next wait, within a fraction of a second.
    transfer.wait(QDeadlineTimer(sent ? transferEndWaitMs : cancelledTransferEndWaitMs));
    if (sent)
        return Outcome::Sent;
    if (waited == WaitResult::Cancelled)
        return Outcome::Cancelled;
    if (waited == WaitResult::TimedOut) {
        qDebug() << "The serial stage did not end within" << limitMs << "ms";
        return Outcome::TimedOut;
    }
    qDebug() << "XMODEM transfer failed:" << _failureReason;
    return Outcome::Failed;
}
