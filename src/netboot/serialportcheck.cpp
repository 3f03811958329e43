/*
 * Resolves a port entry from the window to a device node and tests whether it can be opened,
 * turning each failure into advice for the user. deviceFor tries a path first, then the system's
 * port list, then /dev/<name>. problemWith opens the device with open() to learn the errno, then
 * again with QSerialPort. It returns an empty string only when both opens succeed.
 */
#include "serialportcheck.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The window lists a port as "<name> — <description> — <by-id path>": its first word names it.
QString SerialPortCheck::deviceFor(const QString &entry)
{
    // The entry "ttyUSB0 — desc — path" gives "ttyUSB0".
    const QString port = entry.trimmed().section(QLatin1Char(' '), 0, 0);
    if (port.startsWith(QLatin1Char('/')))
        return QFileInfo::exists(port) ? port : QString();
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        if (info.portName() == port)
            return info.systemLocation();
    }
    // A USB adapter the system's list leaves out (without udev, say).
    const QString device = QStringLiteral("/dev/") + port;
    // An empty name or one containing '/' is refused, so the result is a single node directly
    // under /dev.
    return !port.isEmpty() && !port.contains(QLatin1Char('/')) && QFileInfo::exists(device)
               ? device
               : QString();
}

QString SerialPortCheck::problemWith(const QString &port)
{
    const QString device = deviceFor(port);
    // Only the first word of the entry is shown, not its description.
    if (device.isEmpty())
        return tr("The serial port %1 was not found. Is the board's USB serial adapter plugged in?")
            .arg(port.section(QLatin1Char(' '), 0, 0));
    // O_NONBLOCK keeps open() from waiting on modem lines, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    const int fd =
        ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before qWarning(), whose own calls may overwrite it.
        const int error = errno;
        qWarning() << "Cannot open" << device << ":" << strerror(error);
        if (error == EACCES || error == EPERM)
            return tr("You may not open the serial port %1. Add yourself to the dialout group "
                      "(sudo usermod -aG dialout $USER), log out and in again, and retry.")
                .arg(port);
        if (error == EBUSY)
            return tr("The serial port %1 is in use by another program. Close it and retry.")
                .arg(port);
        return tr("The serial port %1 cannot be opened: %2")
            .arg(port, QString::fromLocal8Bit(strerror(error)));
    }
    ::close(fd);
    // The transfers open it as QSerialPort does, which also honours the lock of another program.
    QSerialPort serial;
    serial.setPortName(device);
    // This open can fail even though the plain open() worked, for example when another program
    // holds the port's lock. That case is reported as busy.
    if (!serial.open(QIODevice::ReadWrite)) {
        qWarning() << "Cannot open" << device << ":" << serial.errorString();
        return tr("The serial port %1 is in use by another program. Close it and retry.").arg(port);
    }
    serial.close();
    return QString();
}
