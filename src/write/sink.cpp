#include "sink.h"

#include <QCoreApplication>

QString Sink::hashMismatchMessage() const
{
    return QCoreApplication::translate("DownloadThread", "Download corrupt. Hash does not match");
}
