#pragma once
// Whether the board's serial port can be used, asked before anything is downloaded or started:
// a port that is missing, busy or closed to the user is told at once, in words that say what to
// do about it.

#include <QCoreApplication>
#include <QString>

class SerialPortCheck
{
    Q_DECLARE_TR_FUNCTIONS(SerialPortCheck)
public:
    // The device node of `port` (a name from the system's list such as ttyUSB0, or a device path,
    // each perhaps followed by a description); empty when there is none.
    static QString deviceFor(const QString &port);
    // Opens the port as the transfers will and closes it again: empty when that worked, else the
    // message for the user.
    static QString problemWith(const QString &port);
};
