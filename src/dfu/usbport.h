#pragma once
// Where a USB device sits, and what is attached there now: looked up in a libusb context of its
// own, so the DFU core's interface list and match criteria are left alone.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct libusb_device;

// Where a device sits: its bus and the port path from the root hub. A board keeps it when it
// re-enumerates between boot stages; another board cannot share it.
struct UsbLocation {
    int bus = -1;
    QByteArray ports;

    bool isValid() const { return bus >= 0; }
    bool operator==(const UsbLocation &o) const { return bus == o.bus && ports == o.ports; }
    bool operator!=(const UsbLocation &o) const { return !(*this == o); }
    QString toString() const;
};

UsbLocation usbLocationOf(libusb_device *dev);
// A device with these ids is attached: at the location, or anywhere when it is not valid.
bool usbDevicePresent(int vendorId, int productId, const UsbLocation &location);
// The alternate settings that the device with these ids at the location offers in DFU mode;
// empty when there is none.
QStringList dfuAltsAt(int vendorId, int productId, const UsbLocation &location);
