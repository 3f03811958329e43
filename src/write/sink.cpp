#include "sink.h"

#include <QCoreApplication>

QString Sink::hashMismatchMessage() const
{
    return QString();
}
