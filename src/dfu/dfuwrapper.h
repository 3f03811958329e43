#pragma once
// Talks to one board's DFU interface: finds it by alternate-setting name, claims it, and either
// downloads a whole file into it or streams an image of declared size block by block.

#include "dfustream.h"
#include "usbport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

struct libusb_context;
struct dfu_interface;
struct dfu_status;
struct dfu_dnload_report;

// How the last whole-file download (downloadFile) ended, for a caller that acts on the reason
// rather than shows it.
struct DfuTransferResult {
    enum class End {
        Completed, // the board took every block and the end request, then finished or left
        Failed,    // it stopped before the board had the whole file, or never started
        Rejected,  // the board took the whole file and the end request, then reported an error
        Cancelled,
    };
    End end = End::Failed;
    int usbError = 0;           // the libusb error of the request that failed; 0 when none did
    bool boardReported = false; // the board answered with an error status: dfuState, dfuStatus
    quint8 dfuState = 0;
    quint8 dfuStatus = 0;
    qint64 blocks = 0;      // blocks the file is sent in
    qint64 blocksTaken = 0; // blocks the board took
    bool boardLeft = false; // Completed: the board stopped answering after the end request
};

class DfuWrapper : public QObject
{
    Q_OBJECT
public:
    explicit DfuWrapper(QObject *parent = nullptr);
    ~DfuWrapper() override;

    bool initialize();
    bool findDevice(int vendorId, int productId, const QString &altName, int retries);
    bool claimInterface();
    bool downloadFile(const QString &path, bool detach);
    bool beginStream(qint64 totalBytes,
                     unsigned int requestTimeoutMs = DfuStream::REQUEST_TIMEOUT_MS);
    bool streamChunk(const char *data, qint64 length);
    bool finishStream();
    bool downloadFileStreaming(const QString &path);
    int getTransferSize() const;
    void cancel();
    bool isCancelled() const;
    void cleanup();
    QString lastError() const;
    void setError(const QString &message);
    DfuTransferResult lastResult() const;
    // Searches accept only devices with the searched ids and, when the location is valid, only
    // the device at that location; without one they refuse to pick among several devices.
    void setBoardFilter(const UsbLocation &location);
    // Where the device found by the last search sits.
    UsbLocation location() const;

    static bool isDevicePresent(int vendorId, int productId);
    static bool isDevicePresent(int vendorId, int productId, const UsbLocation &location);
    // The alternate settings the device with these ids at the location offers in DFU mode, read
    // in a context of its own like isDevicePresent; empty when no such device is there.
    static QStringList offeredAt(int vendorId, int productId, const UsbLocation &location);
    // The boot ROM is on the port again: the device there offers "bootloader" and nothing else,
    // as after a U-Boot that resets on DETACH while the boot switches still select USB.
    static bool isBootRomAt(int vendorId, int productId, const UsbLocation &location);

signals:
    void statusMessage(QString message);
    void streamProgress(qint64 bytesSent, qint64 totalBytes);

private:
    bool _hasOpenDevice() const;
    dfu_interface *_pickFromFilter(const QString &altName);
    bool _hasCandidate() const;
    void _closeDevice();
    void _releaseInterface();
    bool _judgeDownload(int result, const dfu_dnload_report &report, bool detach);
    bool _readErrorStatus(dfu_status *status);
    int _bringToIdle();
    QString _downloadFailure(int result, const dfu_dnload_report &report) const;
    bool _failRequest(const QString &message, int result);
    void _abandonStream();

    libusb_context *_context = nullptr;
    dfu_interface *_interface = nullptr;
    bool _initialized = false;
    std::atomic<bool> _cancelled{false};
    QString _lastError;
    DfuTransferResult _result;
    QByteArray _altName;
    std::unique_ptr<DfuStream> _stream;
    bool _boardFilter = false;
    UsbLocation _requiredLocation;
};
