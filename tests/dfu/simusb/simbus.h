#pragma once
// Inside the simulated libusb: what its asynchronous half (simtransfers.cpp) needs of the bus.
// Every function but mutex() expects the bus to be locked.

#include <libusb.h>

#include <cstdint>
#include <mutex>

namespace simbus
{

// The setup stage of a control request.
struct Setup {
    uint8_t bmRequestType;
    uint8_t bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
};

std::recursive_mutex &mutex();
bool reachable(libusb_device_handle *handle);
// The device behind the handle stopped answering: its requests wait out their time-out.
bool hangs(libusb_device_handle *handle);
libusb_context *contextOf(libusb_device_handle *handle);
// Runs one control request on the device, as libusb_control_transfer does when it answers.
int control(libusb_device_handle *handle, const Setup &setup, unsigned char *data,
            unsigned int timeout);
// Records a request the device never answered, with how it ended.
void logUnanswered(libusb_device_handle *handle, const Setup &setup, unsigned int timeout,
                   int result);

} // namespace simbus
