/*
 * Makes the board's eMMC a Sink that takes the image over one DFU stream. prepare() creates a
 * DfuWrapper, lends it to _active, searches for the "rawemmc" setting and opens a stream of the
 * image size rounded up to whole sectors. write() either passes data straight to the stream or,
 * while _setup.holdHead is set, collects the head in a temporary file. Once the head is complete,
 * it is customised and sent in 1 MiB pieces, and the rest of the image follows directly. finish()
 * flushes a head still held and ends the stream. finish(), abandon() and the destructor all end in
 * _closeStream(), which gives the wrapper back and deletes it.
 */
#include "dfustreamsink.h"

#include "activedfudevice.h"
#include "bootpartitioncustomizer.h"
#include "dfuthread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

namespace
{
constexpr int VENDOR_ID = 0x0451;
constexpr int PRODUCT_ID = 0x6165;
constexpr int SEARCH_RETRIES = 15;
constexpr int STREAM_SEARCHES = 15;
constexpr qint64 MiB = 1048576;
constexpr qint64 MAX_HEAD_SIZE = 512 * MiB;
constexpr qint64 HEAD_SEND_PIECE = MiB;
constexpr int PAUSE_SLICE_MS = 50;

qint64 roundUp(qint64 value, qint64 multiple)
{
    // Rounds up to a whole multiple: roundUp(1000, 512) is 1511 / 512 * 512 = 1024, while 1024
    // stays 1024.
    return (value + multiple - 1) / multiple * multiple;
}
} // namespace

DfuStreamSink::DfuStreamSink(ActiveDfuDevice &active, const Setup &setup, JobContext &context)
    : _active(active), _setup(setup), _context(context)
{
}

DfuStreamSink::~DfuStreamSink()
{
    // A stream still open is closed without its end request, and a head file left by a failure is
    // deleted.
    _closeStream();
    if (!_headFile.fileName().isEmpty())
        _headFile.remove();
}

QString DfuStreamSink::hashMismatchMessage() const
{
    return tr("Download corrupt. Hash does not match.<br>The data already sent to the board is "
              "incomplete: write the image again before booting it.");
}

// U-Boot gets up to about 15 × 15 seconds to show "rawemmc" after the boot stages.
JobError DfuStreamSink::prepare()
{
    // Owned by this sink until _closeStream() deletes it; it stays lent to _active even if
    // initialisation fails.
    _device = new DfuWrapper;
    _device->setBoardFilter(_setup.board);
    const JobContext &context = _context;
    // Direct connections run the lambdas in the emitting thread, so no event loop is needed.
    QObject::connect(
        _device, &DfuWrapper::statusMessage, _device,
        [&context](const QString &message) { context.status(message); }, Qt::DirectConnection);
    // The progress function is copied into the lambda rather than reached through _setup.
    const auto progress = _setup.progress;
    QObject::connect(
        _device, &DfuWrapper::streamProgress, _device,
        [progress](qint64 sent, qint64 total) { progress(sent, total); }, Qt::DirectConnection);
    _active.set(_device);
    if (!_device->initialize())
        return JobError(JobError::Kind::Board,
                        tr("Failed to initialise USB: %1").arg(_device->lastError()));
    // Each round lets findDevice retry SEARCH_RETRIES times; rounds are separated by a pause, and
    // a cancel ends the loop as cancelled.
    for (int i = 1; i <= STREAM_SEARCHES && !_context.cancelled; i++) {
        if (_device->findDevice(VENDOR_ID, PRODUCT_ID, QStringLiteral("rawemmc"), SEARCH_RETRIES)) {
            // The pipeline pads the last block with zeros to a whole sector.
            if (_device->beginStream(roundUp(_setup.imageSize, 512),
                                     DfuThread::timings().streamRequestMs))
                return JobError();
            return JobError(JobError::Kind::Board,
                            tr("Failed to start the DFU transfer: %1").arg(_device->lastError()));
        }
        if (_context.cancelled)
            break;
        // The last round reports failure instead of pausing again.
        if (i == STREAM_SEARCHES)
            return JobError(
                JobError::Kind::Board,
                tr("No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries")
                    .arg(QStringLiteral("0451"), QStringLiteral("6165"), QStringLiteral("rawemmc"))
                    .arg(SEARCH_RETRIES));
        // The result is not needed: a cancel during the pause stops the loop through its
        // condition.
        _pause(DfuThread::timings().searchPauseMs);
    }
    return JobError::cancelled();
}

JobError DfuStreamSink::write(const char *data, size_t length)
{
    if (_context.cancelled)
        return JobError::cancelled();
    const char *rest = data;
    qint64 restLength = qint64(length);
    // Head bytes are taken first: with a head of 8192, 6000 held and 4096 written, 2192 complete
    // the head, the customised head goes out, then the other 1904 bytes follow.
    if (_setup.holdHead) {
        JobError error;
        const qint64 taken = _bufferHead(rest, restLength, error);
        if (error)
            return error;
        rest += taken;
        restLength -= taken;
    }
    if (restLength > 0) {
        if (JobError e = _send(rest, restLength))
            return e;
    }
    // Counts every byte accepted, including those still held back, not bytes the board has
    // received.
    _context.progress.written += quint64(length);
    return JobError();
}

qint64 DfuStreamSink::_bufferHead(const char *data, qint64 length, JobError &error)
{
    // An empty file name means no head was started, so the partition table must be in the first
    // piece written.
    if (_headFile.fileName().isEmpty()) {
        error = _startHead(data, length);
        if (error)
            return -1;
    }
    const qint64 take = qMin(length, _headSize - _headHeld);
    if (_headFile.write(data, take) != take) {
        error = JobError(JobError::Kind::Write,
                         tr("Error writing temporary file for customizing the image: %1")
                             .arg(_headFile.errorString()));
        return -1;
    }
    _headHeld += take;
    // Reaching the head size triggers customisation and sending within this same write() call.
    if (_headHeld == _headSize)
        error = _customizeAndSendHead();
    return take;
}

// The head ends a little after the first partition, found in the partition table of the
// image's first block.
JobError DfuStreamSink::_startHead(const char *data, qint64 length)
{
    const qint64 end = DfuThread::firstPartitionEnd(data, length);
    if (end < 0)
        return JobError(JobError::Kind::Customization,
                        tr("Cannot customize this image: no partition table found at its start."));
    // The head ends at the first partition's end rounded to 4 KiB plus one more 4 KiB, but never
    // beyond the rounded image: an end of 10000 gives 16384, cut to 15360 for an image of 15000
    // bytes.
    _headSize = qMin(roundUp(_setup.imageSize, 512), roundUp(end, 4096) + 4096);
    if (_headSize > MAX_HEAD_SIZE)
        return JobError(JobError::Kind::Customization,
                        tr("Cannot customize this image: its first partition ends at %1 MB, "
                           "beyond the %2 MB that can be held back for customization.")
                            .arg(end / MiB)
                            .arg(MAX_HEAD_SIZE / MiB));
    qDebug() << "Holding back the first" << _headSize << "bytes of the image for customization";
    QTemporaryFile temp(_setup.workDirectory + QStringLiteral("/dfu_head_XXXXXX"));
    // The file must outlive temp; _headFile reopens it by name and deletes it itself.
    temp.setAutoRemove(false);
    if (!temp.open())
        return JobError(JobError::Kind::Write,
                        tr("Failed to create temporary file for customizing the image: %1")
                            .arg(temp.errorString()));
    _headFile.setFileName(temp.fileName());
    temp.close();
    if (!_headFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return JobError(JobError::Kind::Write,
                        tr("Failed to open temporary file for customizing the image: %1")
                            .arg(_headFile.errorString()));
    _headHeld = 0;
    return JobError();
}

JobError DfuStreamSink::_customizeAndSendHead()
{
    // Cleared before anything can fail, so later writes go straight to the stream and finish()
    // never customises twice.
    _setup.holdHead = false;
    BootPartitionCustomizer customizer(_setup.customization, BootPartitionCustomizer::UEnv::Keep,
                                       _context.status);
    // On failure the temporary file stays until the destructor removes it.
    const JobError customized = customizer.apply(_headFile);
    _headFile.close();
    if (customized)
        return customized;
    if (!_headFile.open(QIODevice::ReadOnly))
        return JobError(
            JobError::Kind::Customization,
            tr("Failed to read back the customized image: %1").arg(_headFile.errorString()));
    QByteArray piece;
    // The head is resent in 1 MiB pieces, with a cancel check between pieces.
    while (!(piece = _headFile.read(HEAD_SEND_PIECE)).isEmpty()) {
        if (_context.cancelled)
            return JobError::cancelled();
        if (JobError e = _send(piece.constData(), piece.size()))
            return e;
    }
    _headFile.close();
    _headFile.remove();
    // An empty name tells the destructor there is no file left to remove.
    _headFile.setFileName(QString());
    return JobError();
}

JobError DfuStreamSink::_send(const char *data, qint64 length)
{
    if (_device && _device->streamChunk(data, length))
        return JobError();
    if (_context.cancelled)
        return JobError::cancelled();
    if (!_device)
        return JobError(JobError::Kind::Board,
                        tr("DFU transfer failed: %1").arg(QStringLiteral("transfer was not open")));
    const QString reason = _device->lastError();
    // _boardError is set only for failures of a stream that was open.
    _boardError = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    return JobError(JobError::Kind::Board, tr("DFU transfer failed: %1").arg(_boardError));
}

JobError DfuStreamSink::finish(const QByteArray &)
{
    // The head never filled when the image is shorter than it, so the bytes held are customised
    // and sent now.
    if (_setup.holdHead && _headHeld > 0) {
        if (JobError e = _customizeAndSendHead()) {
            _closeStream();
            return e;
        }
    }
    const bool finished = _device && _device->finishStream();
    // Read before _closeStream() deletes the wrapper.
    const QString reason = _device ? _device->lastError() : QStringLiteral("transfer was not open");
    _closeStream();
    // A cancel outranks the board's error, so a cancelled job leaves _boardError empty.
    if (!finished && _context.cancelled)
        return JobError::cancelled();
    if (!finished) {
        _boardError = reason;
        return JobError(JobError::Kind::Board,
                        tr("DFU transfer failed at the end of the image: %1").arg(reason));
    }
    return _context.cancelled ? JobError::cancelled() : JobError();
}

void DfuStreamSink::abandon()
{
    _closeStream();
}

void DfuStreamSink::_closeStream()
{
    if (!_device)
        return;
    // _active gives up the wrapper before cleanup and deletion.
    _active.take();
    _device->cleanup();
    delete _device;
    _device = nullptr;
}

// Sleeps, waking early for a cancel; false when the job was cancelled.
bool DfuStreamSink::_pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // A wait of 120 ms sleeps 50, 50 and 20 ms, checking for a cancel between slices.
    while (!_context.cancelled) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, PAUSE_SLICE_MS)));
    }
    return false;
}
