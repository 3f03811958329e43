#pragma once
// One image streamed into a claimed DFU interface: every DNLOAD but the last carries exactly one
// block whatever the sizes of the pieces fed, the device's status is awaited after each, and the
// end request is followed by the manifest phase and the DETACH that lets U-Boot go on.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <functional>

struct dfu_interface;
struct dfu_status;

class DfuStream
{
    Q_DECLARE_TR_FUNCTIONS(DfuWrapper)
public:
    // Where the stream reports: its failure's message, status lines, and the bytes the device
    // took of the declared total.
    struct Reports {
        std::function<void(const QString &)> error;
        std::function<void(const QString &)> status;
        std::function<void(qint64 sent, qint64 total)> progress;
    };

    // A single block may take long while the eMMC erases.
    static constexpr unsigned int REQUEST_TIMEOUT_MS = 300000;

    // Opens the stream on an interface that is claimed and idle, and raises the request time-out
    // to requestTimeoutMs for the length of the stream.
    DfuStream(dfu_interface *interface, const std::atomic<bool> &cancelled, qint64 total,
              int blockSize, unsigned int requestTimeoutMs, Reports reports);
    // Sets the request time-out back; a stream not finished is abandoned as it stands.
    ~DfuStream();
    DfuStream(const DfuStream &) = delete;
    DfuStream &operator=(const DfuStream &) = delete;

    bool feed(const char *data, qint64 length);
    // Sends the rest, ends the stream and waits for the device to finish writing.
    bool finish();

private:
    bool _fail(const QString &message);
    bool _failRequest(const QString &message, int result);
    bool _sendOneBlock(const char *data, int length);
    void _reportBlockSent(int length);
    bool _waitForDeviceIdle(dfu_status *status);
    bool _waitForManifest();
    bool _pollDelay(const dfu_status &status, unsigned int minimumMs, const QElapsedTimer &busy);

    dfu_interface *_interface;
    const std::atomic<bool> &_cancelled;
    const Reports _reports;
    const int _blockSize;
    const qint64 _declaredTotal;
    qint64 _sent = 0;
    quint16 _blockNumber = 0;
    bool _staleRestartDone = false;
    QByteArray _pendingBlock;
};
