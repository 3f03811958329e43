/*
 * Answers where a libusb device sits and whether a device with given ids is attached, optionally
 * at one location. usbDevicePresent and dfuAltsAt both run anyDeviceMatches with a predicate built
 * on sits, and every scan opens, walks and closes a libusb context of its own. dfuAltsAt's
 * predicate also collects the DFU alternate-setting names of the matching device.
 */
#include "usbport.h"

#include "dfu_util.h"

#include <libusb.h>

namespace
{

// libusb_get_port_numbers fails when the port path is longer than this buffer, and usbLocationOf
// then returns an invalid location.
constexpr int MAX_PORT_DEPTH = 7;

// Looks once through the devices on the bus, in a libusb context of its own.
template <typename Matches> bool anyDeviceMatches(Matches matches)
{
    libusb_context *context = nullptr;
    // When libusb cannot start, no device is reported as matching.
    if (libusb_init(&context) < 0)
        return false;
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    bool found = false;
    // The scan stops at the first match. A device whose descriptor cannot be read counts as no
    // match.
    for (ssize_t i = 0; i < count && !found; i++) {
        libusb_device_descriptor desc;
        found = libusb_get_device_descriptor(list[i], &desc) == 0 && matches(list[i], desc);
    }
    // A negative count means no list was handed out, so there is nothing to free; the 1 also drops
    // the list's references to its devices.
    if (count >= 0)
        libusb_free_device_list(list, 1);
    libusb_exit(context);
    return found;
}

bool sits(libusb_device *dev, const libusb_device_descriptor &desc, int vendorId, int productId,
          const UsbLocation &location)
{
    // An invalid location matches the ids on any port.
    return desc.idVendor == vendorId && desc.idProduct == productId &&
           (!location.isValid() || usbLocationOf(dev) == location);
}

} // namespace

QString UsbLocation::toString() const
{
    QStringList path;
    for (char port : ports)
        path << QString::number(uint8_t(port));
    return QStringLiteral("%1-%2").arg(bus).arg(path.join(QLatin1Char('.')));
}

UsbLocation usbLocationOf(libusb_device *dev)
{
    UsbLocation at;
    uint8_t ports[MAX_PORT_DEPTH];
    const int n = libusb_get_port_numbers(dev, ports, MAX_PORT_DEPTH);
    // On failure bus stays -1, so the caller sees an invalid location.
    if (n < 0)
        return at;
    at.bus = libusb_get_bus_number(dev);
    at.ports = QByteArray(reinterpret_cast<const char *>(ports), n);
    return at;
}

bool usbDevicePresent(int vendorId, int productId, const UsbLocation &location)
{
    return anyDeviceMatches([&](libusb_device *dev, const libusb_device_descriptor &desc) {
        return sits(dev, desc, vendorId, productId, location);
    });
}

QStringList dfuAltsAt(int vendorId, int productId, const UsbLocation &location)
{
    QStringList names;
    // Unlike usbDevicePresent, this lookup needs a valid location and never searches every port.
    if (!location.isValid())
        return names;
    anyDeviceMatches([&](libusb_device *dev, const libusb_device_descriptor &desc) {
        if (!sits(dev, desc, vendorId, productId, location))
            return false;
        for (const std::string &name : dfu_alt_names(dev))
            names << QString::fromStdString(name);
        // This stops the scan at the first device at the location, even one that offers no names.
        return true;
    });
    return names;
}
