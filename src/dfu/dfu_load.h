#pragma once
// One complete blocking DFU download of a loaded file into one alternate setting.

#include "dfu.h"
#include "dfu_file.h"

#include <atomic>

// Sends the file without its suffix in pieces of xfer_size bytes, ends the download and runs the
// manifestation phase. Returns a negative value on failure: a libusb error, -1 when the device
// reported an error status, LIBUSB_ERROR_BUSY when it stayed busy beyond dfu_busy_limit(),
// LIBUSB_ERROR_INVALID_PARAM for an empty payload (nothing is sent), LIBUSB_ERROR_INTERRUPTED
// when *cancel became true (looked at between blocks and during every wait for the device).
int dfuload_do_dnload(dfu_interface *dif, int xfer_size, const dfu_file_data *file,
                      const std::atomic<bool> *cancel = nullptr);
