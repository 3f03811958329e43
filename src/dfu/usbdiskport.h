#pragma once
// The USB port a disk hangs off, read from sysfs: the board's mass-storage disk sits on the port
// its DFU device sat on, which tells it from any other disk that appears at the same time.

#include "usbport.h"

#include <QString>

class UsbDiskPort
{
public:
    // Where the USB device behind the block device at this path sits; invalid when the path is
    // no block device or the device is not on USB.
    static UsbLocation of(const QString &devicePath);
    // Reads sysfs below this directory instead of "/" (tests stand a tree of their own there).
    static void setSysfsRoot(const QString &root);
};
