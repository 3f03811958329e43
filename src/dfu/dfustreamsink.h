#pragma once

#include "customization.h"
#include "dfuwrapper.h"
#include "jobcontext.h"
#include "sink.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <functional>

class ActiveDfuDevice;

// The board's eMMC as the destination, through U-Boot's "rawemmc" DFU alternate setting: the
// image goes out as one stream of declared size while it is still being read and decompressed.
// When the image is to be customised, its head (the partition table and the whole first
// partition) is held back in a temporary file, customised there and sent first; the rest
// follows as it comes. The computer never holds more of the image than that head.
class DfuStreamSink : public Sink
{
    Q_DECLARE_TR_FUNCTIONS(DfuThread)
public:
    struct Setup {
        UsbLocation board;     // the board the boot stages brought up
        qint64 imageSize = 0;  // declared to U-Boot, rounded up to whole sectors
        bool holdHead = false; // customise the head before it is sent
        Customization customization;
        QString workDirectory; // for the held-back head
        std::function<void(qint64 sent, qint64 total)> progress;
    };

    DfuStreamSink(ActiveDfuDevice &active, const Setup &setup, JobContext &context);
    ~DfuStreamSink() override;
    DfuStreamSink(const DfuStreamSink &) = delete;
    DfuStreamSink &operator=(const DfuStreamSink &) = delete;

    JobError prepare() override;
    JobError write(const char *data, size_t length) override;
    // Sends a head still held back and ends the stream (U-Boot then writes its end marker).
    JobError finish(const QByteArray &writtenDigest) override;
    // Closes the stream without its end: U-Boot never takes a partial image for a whole one.
    void abandon() override;
    QString hashMismatchMessage() const override;
    // Why the open stream failed on the board's side (a block or its end); empty when it did
    // not, as when it never opened, was cancelled, or the image itself was at fault.
    QString boardError() const { return _boardError; }

private:
    qint64 _bufferHead(const char *data, qint64 length, JobError &error);
    JobError _startHead(const char *data, qint64 length);
    JobError _customizeAndSendHead();
    JobError _send(const char *data, qint64 length);
    void _closeStream();
    bool _pause(int ms);

    ActiveDfuDevice &_active;
    Setup _setup;
    JobContext &_context;
    DfuWrapper *_device = nullptr;
    qint64 _headSize = 0;
    qint64 _headHeld = 0;
    QFile _headFile;
    QString _boardError;
};
