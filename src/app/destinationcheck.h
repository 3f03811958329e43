#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The command-line writer's checks of its destination drives, made before any is touched.

// Every drive is one the writer accepts without --enable-writing-system-drives (a removable
// drive of the list); otherwise prints the list on standard error, with the hint of the
// override, and returns false.
bool allDrivesListed(const QStringList &drives);

// The first drive that names the same device as an earlier one (through a link, say); empty
// when each is named once.
QString driveGivenTwice(const QStringList &drives);

// Capacity of a block device, 0 for anything else or when it cannot be opened. Knowing it
// lets the controller refuse an image that cannot fit before the drive is touched.
quint64 blockDeviceCapacity(const QString &path);
