#pragma once

#include <QByteArray>

// The drives the command-line writer accepts as a destination without
// --enable-writing-system-drives: one line each ("/dev/sdb  16.0 GB  usb  Kingston DataTraveler
// (mounted on /media/stick)"), or one JSON array with size, description (model and label),
// bus, read-only and mount points.
QByteArray driveListing(bool json);
