/*
 * Named constructors, one for each kind of destination. Each sets the kind and only that kind's
 * fields; every other field keeps its default, so a drive has no board name and an erase reports
 * capacity 0, meaning unknown.
 */
#include "destination.h"

Destination Destination::drive(const QString &path, quint64 capacity)
{
    Destination d;
    d._kind = Kind::Drive;
    d._path = path;
    d._capacity = capacity;
    return d;
}

Destination Destination::usbBoard(const BootFileHashes &hashes)
{
    Destination d;
    d._kind = Kind::UsbBoard;
    d._hashes = hashes;
    return d;
}

Destination Destination::networkBoard(const QString &serialPort, const QString &ethernetPort,
                                      const QByteArray &boardName, quint32 serialBaudRate)
{
    Destination d;
    d._kind = Kind::NetworkBoard;
    d._serialPort = serialPort;
    d._ethernetPort = ethernetPort;
    d._boardName = boardName;
    d._serialBaudRate = serialBaudRate;
    return d;
}

Destination Destination::erase(const QString &drivePath)
{
    Destination d;
    d._kind = Kind::Erase;
    d._path = drivePath;
    return d;
}
