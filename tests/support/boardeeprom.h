#pragma once
// A board's configuration EEPROM as the program finds it under a stand-in root: the device-tree
// alias "blconfig" naming the EEPROM's node, and the nvmem device whose "of_node" is that node.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace q5test {

inline bool makeBoardEeprom(const QString &root, const QByteArray &nvmem)
{
    const QString node = QStringLiteral("/bus@f0000/i2c@20000000/eeprom@50");
    const QString tree = root + QStringLiteral("/sys/firmware/devicetree/base");
    const QString device =
        root + QStringLiteral("/sys/devices/platform/bus@f0000/20000000.i2c/i2c-0/0-0050");
    QFile alias(tree + QStringLiteral("/aliases/blconfig"));
    QFile contents(device + QStringLiteral("/nvmem"));
    // Device-tree strings carry their terminating NUL.
    return QDir().mkpath(tree + node) && QDir().mkpath(tree + QStringLiteral("/aliases")) &&
           alias.open(QIODevice::WriteOnly) && alias.write(node.toLatin1() + '\0') > 0 &&
           alias.flush() && QDir().mkpath(device) && contents.open(QIODevice::WriteOnly) &&
           contents.write(nvmem) == nvmem.size() && contents.flush() &&
           QFile::link(tree + node, device + QStringLiteral("/of_node")) &&
           QDir().mkpath(root + QStringLiteral("/sys/bus/nvmem/devices")) &&
           QFile::link(device, root + QStringLiteral("/sys/bus/nvmem/devices/0-00500"));
}

} // namespace q5test
