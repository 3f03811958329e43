#include "usbdiskport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{

QString &sysfsRoot()
{
    static QString root = QStringLiteral("/");
    return root;
}

// A USB device's directory in sysfs is named bus-port.port…, as "1-1" or "2-1.4"; its
// interfaces ("1-1:1.0") and the root hub ("usb1") are not.
UsbLocation locationFromName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,3})-(\\d{1,3}(?:\\.\\d{1,3})*)$"));
    const QRegularExpressionMatch m = pattern.match(name);
    UsbLocation at;
    if (!m.hasMatch())
        return at;
    QByteArray ports;
    for (const QString &port : m.captured(2).split(QLatin1Char('.')))
        ports.append(char(port.toInt()));
    at.bus = m.captured(1).toInt();
    at.ports = ports;
    return at;
}

} // namespace

UsbLocation UsbDiskPort::of(const QString &devicePath)
{
    struct stat st;
    if (::stat(QFile::encodeName(devicePath).constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return UsbLocation();
    const QString link = QStringLiteral("%1/sys/dev/block/%2:%3")
                             .arg(sysfsRoot())
                             .arg(major(st.st_rdev))
                             .arg(minor(st.st_rdev));
    // The deepest USB device on the way from the controller to the disk is the disk's own.
    const QStringList path = QFileInfo(link).canonicalFilePath().split(QLatin1Char('/'));
    for (auto it = path.crbegin(); it != path.crend(); ++it) {
        const UsbLocation at = locationFromName(*it);
        if (at.isValid())
            return at;
    }
    return UsbLocation();
}

void UsbDiskPort::setSysfsRoot(const QString &root)
{
    sysfsRoot() = root;
}
