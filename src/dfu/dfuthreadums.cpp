// The mass-storage way: U-Boot exposes the eMMC as a USB disk and the write engine writes it
// like any card.

#include "dfuthread.h"

#include "drivesink.h"
#include "imagepipeline.h"
#include "linuxdrivelist.h"
#include "sourcefor.h"
#include "usbdiskport.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>

namespace
{

// Switches a board that offers the "ums" alt-setting into USB mass storage and writes the image to
// the disk it then exposes. switchToMassStorage probes what the board offers, snapshots the UMS
// disks already present, sends a small command file through runDfu, and hands the snapshot to
// _waitForBoardDisk, which accepts only a new disk on the board's own USB port.
// _runMassStorageWrite then runs the write engine against that disk through a DriveSink, while
// reportUmsProgress throttles its progress reports. Any other probe outcome falls back to the DFU
// stream.
const QString UMS_DESCRIPTION = QStringLiteral("UMS disk");
// Reports only after more than this many bytes: with _lastReportedWritten at 0, written 16,777,216
// is one byte past the step and reports, 16,777,215 does not.
constexpr qint64 PROGRESS_STEP = 16 * 1048576 - 1;
constexpr int PROBES = 15;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

QSet<QString> DfuThread::listUmsDisks()
{
    QSet<QString> disks;
    for (const Drivelist::DeviceDescriptor &d : Drivelist::ListStorageDevices()) {
        // System disks and disks that are neither USB nor removable are never counted, whatever
        // their description.
        if (d.isSystem || !(d.isUsb || d.isRemovable))
            continue;
        if (QString::fromStdString(d.description).contains(UMS_DESCRIPTION, Qt::CaseInsensitive))
            disks.insert(QString::fromStdString(d.device));
    }
    return disks;
}

DfuThread::Delivery DfuThread::switchToMassStorage(QString &disk)
{
    // Setting ORL_IMAGER_NO_UMS, to any value, keeps the DFU stream.
    if (qEnvironmentVariableIsSet("ORL_IMAGER_NO_UMS"))
        return Delivery::Stream;
    bool offersUms = false;
    // Each probe asks for "ums" first, so a board offering both alt-settings switches; one
    // offering only "rawemmc" ends probing at once. After PROBES probes with neither, the stream
    // is used.
    for (int i = 0; i < PROBES && !_cancelled; i++) {
        if (boardOffers(QStringLiteral("ums"))) {
            offersUms = true;
            break;
        }
        if (boardOffers(QStringLiteral("rawemmc"))) {
            qDebug() << "U-Boot offers rawemmc but no ums alt-setting; using DFU";
            return Delivery::Stream;
        }
        _pause(timings().searchPauseMs);
    }
    if (!offersUms)
        return Delivery::Stream;

    // Taken before the switch so a disk already present, such as another board's, is never
    // mistaken for this one.
    const QSet<QString> before = listUmsDisks();
    {
        QTemporaryFile command(QDir::tempPath() + QStringLiteral("/dfu_ums_XXXXXX"));
        // Flushed so the four bytes are in the file when runDfu reads it by name; the block keeps
        // the file alive only until runDfu returns.
        if (!command.open() || command.write("UMS1", 4) != 4 || !command.flush()) {
            _fail(tr("Failed to create temporary file for DFU image"), JobError::Kind::Write);
            return Delivery::Failed;
        }
        _reportProgress(78, tr("Switching the board to USB mass storage mode..."));
        if (!runDfu(QStringLiteral("ums"), command.fileName(), true))
            return Delivery::Failed;
    }

    return _waitForBoardDisk(before, disk) ? Delivery::MassStorage : Delivery::Failed;
}

// The board's disk is a new UMS disk on the board's own USB port; one whose port cannot be read
// is never taken, since another board may have switched in the same moment.
bool DfuThread::_waitForBoardDisk(const QSet<QString> &before, QString &disk)
{
    QElapsedTimer timer;
    timer.start();
    QSet<QString> logged;
    QSet<QString> judged;
    QStringList unplaced;
    for (;;) {
        // Past the limit the message depends on whether a disk on an unreadable port was seen,
        // since that disk may be the board.
        if (timer.elapsed() >= timings().umsDiskLimitMs) {
            if (!unplaced.isEmpty())
                return _fail(tr("The board switched to USB mass storage mode, but the USB port of "
                                "the disk that appeared (%1) cannot be read, so it cannot be told "
                                "from another board's disk and was not written.<br><br>Power off "
                                "the board, set the boot switches to DFU mode again, restore "
                                "power and retry.")
                                 .arg(unplaced.join(QStringLiteral(", "))));
            return _fail(tr("The board switched to USB mass storage mode, but no disk appeared "
                            "within %1 seconds.<br><br>Power off the board, set the boot switches "
                            "to DFU mode again, restore power and retry.")
                             .arg(timings().umsDiskLimitMs / 1000));
        }
        if (_cancelled)
            return false;
        _logDisks(logged);
        // Only disks that appeared since the snapshot are looked at, sorted so each pass checks
        // them in the same order.
        QStringList fresh = (listUmsDisks() - before).values();
        fresh.sort();
        // A disk at the board's location is taken on any pass, even one judged on an earlier pass.
        for (const QString &path : fresh) {
            const UsbLocation at = UsbDiskPort::of(path);
            if (at.isValid() && at == _boardLocation) {
                qDebug() << "Board is exposed as USB mass storage at" << path;
                disk = path;
                return true;
            }
            // Each foreign or unplaced disk is logged, and listed in unplaced, only once per wait.
            if (judged.contains(path))
                continue;
            judged.insert(path);
            if (at.isValid()) {
                qDebug() << "UMS disk" << path << "is at USB" << at.toString() << "and the board at"
                         << _boardLocation.toString() << ": not taken";
            } else {
                qDebug() << "UMS disk" << path << "is on no USB port that can be read: not taken";
                unplaced << path;
            }
        }
        _pause(timings().searchPauseMs);
    }
}

void DfuThread::_logDisks(QSet<QString> &logged)
{
    // Logs every disk, not just UMS ones, once per wait, to show what appeared while waiting.
    for (const Drivelist::DeviceDescriptor &d : Drivelist::ListStorageDevices()) {
        const QString path = QString::fromStdString(d.device);
        if (logged.contains(path))
            continue;
        logged.insert(path);
        qDebug().noquote() << "Disk while waiting for the board:" << path
                           << "description:" << QString::fromStdString(d.description)
                           << "usb:" << boolText(d.isUsb) << "removable:" << boolText(d.isRemovable)
                           << "system:" << boolText(d.isSystem) << "size:" << d.size;
    }
}

// The write engine writes the board's disk like any card and customises it there; ejecting the
// disk ends U-Boot's mass-storage mode.
void DfuThread::_runMassStorageWrite(const QString &disk)
{
    _reportProgress(80, tr("Writing image to the board over USB mass storage..."));
    // _umsSink owns the sink; _umsSinkView is a plain pointer to the same object that
    // reportUmsProgress checks before reporting.
    _umsSink = std::make_unique<DriveSink>(disk, _request.customization,
                                           DriveSink::AfterWrite::Eject, _context);
    _umsSinkView = _umsSink.get();
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, _context);
    ImagePipeline pipeline(*source, *_umsSink, _context);
    pipeline.setExpectedHash(_request.source.expectedHash);
    // The expected hash is checked over the image's own bytes.
    pipeline.setHashScope(ImagePipeline::HashScope::ImageBytes);
    if (JobError e = pipeline.run()) {
        _fail(e);
        return;
    }
    if (_cancelled) {
        _failCancelled();
        return;
    }
    // Success is declared only once waitForBoardToLeaveUsb returns true.
    if (waitForBoardToLeaveUsb(true))
        _finishSuccessfully();
}

void DfuThread::reportUmsProgress()
{
    const qint64 imageSize = qint64(_request.source.extractedLength);
    // No report without a sink, after the mass-storage write is marked finished, or when the image
    // length is zero or less.
    if (!_umsSinkView || _massStorageFinished || imageSize <= 0)
        return;
    const qint64 written = static_cast<qint64>(writtenBytes());
    // The second test sends the final report when the last bytes land inside a step, and only
    // once.
    if (written - _lastReportedWritten > PROGRESS_STEP ||
        (written == imageSize && written != _lastReportedWritten)) {
        _lastReportedWritten = written;
        onStreamProgress(written, imageSize);
    }
}
