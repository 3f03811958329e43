#pragma once
// The TFTP server's log lines: most carry the "[feedertftp]" tag; bytes from the wire are escaped.

#include "netfeederprotocol.h"

#include <QByteArray>
#include <QDebug>
#include <QString>

namespace TftpLog
{

inline void tagged(const QString &text)
{
    qDebug().noquote() << "[feedertftp]" << text;
}

inline void plain(const QString &text)
{
    qDebug().noquote() << text;
}

inline QString printable(const QByteArray &bytes)
{
    return QString::fromLatin1(NetfeederProtocol::escapedForLog(bytes));
}

} // namespace TftpLog
