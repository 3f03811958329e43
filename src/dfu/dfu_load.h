#pragma once
// One complete blocking DFU download of a loaded file into one alternate setting.

#include "dfu.h"
#include "dfu_file.h"

#include <cstdint>

// The device answered with an error status (it is in the report). Not a libusb error code, so
// that it is never named as one (libusb's -1 is LIBUSB_ERROR_IO).
constexpr int DFU_ERROR_STATUS = -1000;

// How far a download got: a caller tells by it a device that left after taking the whole file
// (to run what it was sent) from one that failed part-way.
struct dfu_dnload_report {
    int64_t blocks = 0;           // blocks the payload is sent in
    int64_t blocks_sent = 0;      // blocks whose DNLOAD went through
    int64_t blocks_taken = 0;     // blocks the device took with status OK
    bool end_sent = false;        // every block was taken and the zero-length end request went out
    bool status_reported = false; // the device answered with an error status, in `status`
    dfu_status status;
};

// Sends the file without its suffix in pieces of xfer_size bytes, ends the download and runs the
// manifestation phase. Returns a negative value on failure: a libusb error, DFU_ERROR_STATUS when
// the device reported an error status, LIBUSB_ERROR_BUSY when it stayed busy beyond
// dfu_busy_limit(), LIBUSB_ERROR_INVALID_PARAM for an empty payload (nothing is sent),
// LIBUSB_ERROR_INTERRUPTED when the session was cancelled (dfu_set_session). Fills *report
// when given.
int dfuload_do_dnload(dfu_interface *dif, int xfer_size, const dfu_file_data *file,
                      dfu_dnload_report *report = nullptr);
