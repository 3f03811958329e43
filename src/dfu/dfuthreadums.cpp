// The mass-storage way: U-Boot exposes the eMMC as a USB disk and the write engine writes it
// like any card.

#include "dfuthread.h"

#include "linuxdrivelist.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>

namespace
{

const QString UMS_DESCRIPTION = QStringLiteral("UMS disk");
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
        if (d.isSystem || !(d.isUsb || d.isRemovable))
            continue;
        if (QString::fromStdString(d.description).contains(UMS_DESCRIPTION, Qt::CaseInsensitive))
            disks.insert(QString::fromStdString(d.device));
    }
    return disks;
}

int DfuThread::switchToMassStorage()
{
    if (qEnvironmentVariableIsSet("ORL_IMAGER_NO_UMS"))
        return 0;
    bool offersUms = false;
    for (int i = 0; i < PROBES && !_cancelled(); i++) {
        if (boardOffers(QStringLiteral("ums"))) {
            offersUms = true;
            break;
        }
        if (boardOffers(QStringLiteral("rawemmc"))) {
            qDebug() << "U-Boot offers rawemmc but no ums alt-setting; using DFU";
            return 0;
        }
        _pause(timings().searchPauseMs);
    }
    if (!offersUms)
        return 0;

    const QSet<QString> before = listUmsDisks();
    {
        QTemporaryFile command(QDir::tempPath() + QStringLiteral("/dfu_ums_XXXXXX"));
        if (!command.open() || command.write("UMS1", 4) != 4 || !command.flush()) {
            emit error(tr("Failed to create temporary file for DFU image"));
            return 2;
        }
        _progress(78, tr("Switching the board to USB mass storage mode..."));
        if (!runDfu(QStringLiteral("ums"), command.fileName(), true))
            return 2;
    }

    QElapsedTimer timer;
    timer.start();
    QSet<QString> logged;
    for (;;) {
        if (timer.elapsed() >= timings().umsDiskLimitMs) {
            emit error(tr("The board switched to USB mass storage mode, but no disk appeared "
                          "within %1 seconds.<br><br>Power off the board, set the boot switches "
                          "to DFU mode again, restore power and retry.")
                           .arg(timings().umsDiskLimitMs / 1000));
            return 2;
        }
        if (_cancelled())
            return 2;
        for (const Drivelist::DeviceDescriptor &d : Drivelist::ListStorageDevices()) {
            const QString path = QString::fromStdString(d.device);
            if (logged.contains(path))
                continue;
            logged.insert(path);
            qDebug().noquote() << "Disk while waiting for the board:" << path
                               << "description:" << QString::fromStdString(d.description)
                               << "usb:" << boolText(d.isUsb)
                               << "removable:" << boolText(d.isRemovable)
                               << "system:" << boolText(d.isSystem) << "size:" << d.size;
        }
        QStringList fresh = (listUmsDisks() - before).values();
        if (!fresh.isEmpty()) {
            fresh.sort();
            qDebug() << "Board is exposed as USB mass storage at" << fresh.first();
            _targetName = QFile::encodeName(fresh.first());
            _massStorageMode.exchange(true);
            _ejectAfterWrite = true;
            return 1;
        }
        _pause(timings().searchPauseMs);
    }
}

void DfuThread::_runMassStorageWrite()
{
    _holdHeadForCustomization = false;
    _progress(80, tr("Writing image to the board over USB mass storage..."));
    _waitForImage();
    if (_errorEmitted)
        return;
    if (_cancelled()) {
        emit error(tr("Cancelled"));
        return;
    }
    if (_transferSucceeded && waitForBoardToLeaveUsb(true))
        _finishSuccessfully();
}

void DfuThread::reportUmsProgress()
{
    if (!_massStorageMode || _massStorageFinished || _streamSize <= 0)
        return;
    const qint64 written = static_cast<qint64>(bytesWritten());
    if (written - _lastReportedWritten > PROGRESS_STEP ||
        (written == _streamSize && written != _lastReportedWritten)) {
        _lastReportedWritten = written;
        onStreamProgress(written, _streamSize);
    }
}
