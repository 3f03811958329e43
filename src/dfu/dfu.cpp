/*
 * Implements the DFU class requests over libusb control transfers and keeps the core's
 * process-wide settings: the request time-out, the busy limit, and the session's context and
 * cancel flag. Every request goes through control_transfer. It refuses at once when the session is
 * cancelled. Otherwise it either blocks in libusb for up to dfu_timeout or, when a session context
 * is set, submits an asynchronous transfer and pumps that context's events in short slices so a
 * cancel can end it. dfu_get_status decodes the six-byte status reply, and the tables at the end
 * turn state and status numbers into text.
 */
#include "dfu.h"

#include "quirks.h"

#include <cstring>
#include <sys/time.h>
#include <vector>

unsigned int dfu_timeout = DFU_DEFAULT_TIMEOUT_MS;
dfu_interface *dfu_root = nullptr;

namespace
{

unsigned int busy_limit_ms = DFU_DEFAULT_BUSY_LIMIT_MS;
libusb_context *session_ctx = nullptr;
// Points at the session owner's flag; nullptr means nothing can cancel.
const std::atomic<bool> *session_cancel = nullptr;

enum dfu_request : uint8_t {
    DFU_DETACH = 0,
    DFU_DNLOAD = 1,
    DFU_GETSTATUS = 3,
    DFU_CLRSTATUS = 4,
    DFU_ABORT = 6,
};

constexpr uint8_t CLASS_INTERFACE_OUT =
    LIBUSB_ENDPOINT_OUT | LIBUSB_REQUEST_TYPE_CLASS | LIBUSB_RECIPIENT_INTERFACE;
constexpr uint8_t CLASS_INTERFACE_IN =
    LIBUSB_ENDPOINT_IN | LIBUSB_REQUEST_TYPE_CLASS | LIBUSB_RECIPIENT_INTERFACE;
// Poll time-out used in place of the device's own for devices with QUIRK_POLLTIMEOUT.
constexpr uint32_t FIXED_POLL_TIMEOUT_MS = 5;

// Completion callback: sets the int that the event loop in cancellable_control_transfer waits on,
// reached through user_data.
void LIBUSB_CALL mark_completed(libusb_transfer *transfer)
{
    *static_cast<int *>(transfer->user_data) = 1;
}

// Maps a finished transfer to what a synchronous libusb_control_transfer would return: the byte
// count on success, else a negative libusb error. A cancelled transfer reads as
// LIBUSB_ERROR_INTERRUPTED only when the session flag is set, so a cancel sent after an
// event-handling error stays LIBUSB_ERROR_IO.
int transfer_result(const libusb_transfer &transfer, bool cancelled)
{
    switch (transfer.status) {
    case LIBUSB_TRANSFER_COMPLETED:
        return transfer.actual_length;
    case LIBUSB_TRANSFER_TIMED_OUT:
        return LIBUSB_ERROR_TIMEOUT;
    case LIBUSB_TRANSFER_STALL:
        return LIBUSB_ERROR_PIPE;
    case LIBUSB_TRANSFER_NO_DEVICE:
        return LIBUSB_ERROR_NO_DEVICE;
    case LIBUSB_TRANSFER_OVERFLOW:
        return LIBUSB_ERROR_OVERFLOW;
    case LIBUSB_TRANSFER_CANCELLED:
        return cancelled ? LIBUSB_ERROR_INTERRUPTED : LIBUSB_ERROR_IO;
    default:
        return LIBUSB_ERROR_IO;
    }
}

// A control request as an asynchronous transfer whose events are handled in short slices, so
// that a cancel ends it however long the device takes. The transfer is freed only once libusb
// has handed it back: a cancelled one still completes, as cancelled.
int cancellable_control_transfer(libusb_device_handle *device, uint8_t request_type,
                                 uint8_t request, uint16_t value, uint16_t index,
                                 unsigned char *data, uint16_t length)
{
    // The setup packet and the data stage share one buffer, as libusb control transfers require;
    // for OUT the payload is copied in after the setup bytes.
    std::vector<unsigned char> buffer(LIBUSB_CONTROL_SETUP_SIZE + length);
    libusb_fill_control_setup(buffer.data(), request_type, request, value, index, length);
    const bool in = request_type & LIBUSB_ENDPOINT_IN;
    if (!in && length)
        memcpy(buffer.data() + LIBUSB_CONTROL_SETUP_SIZE, data, length);
    libusb_transfer *transfer = libusb_alloc_transfer(0);
    if (!transfer)
        return LIBUSB_ERROR_NO_MEM;
    int completed = 0;
    // The transfer time-out still bounds the request; a cancel only ends it sooner.
    libusb_fill_control_transfer(transfer, device, buffer.data(), mark_completed, &completed,
                                 dfu_timeout);
    int ret = libusb_submit_transfer(transfer);
    if (ret < 0) {
        libusb_free_transfer(transfer);
        return ret;
    }
    // The cancel is sent at most once; libusb_cancel_transfer only asks for the end, so the loop
    // keeps pumping events until the callback sets completed.
    bool cancel_sent = false;
    while (!completed) {
        // Each slice lasts DFU_CANCEL_POLL_MS (100 ms), so a set cancel flag is noticed within
        // about that long.
        timeval slice{0, long(DFU_CANCEL_POLL_MS) * 1000};
        const int events = libusb_handle_events_timeout_completed(session_ctx, &slice, &completed);
        if (completed || cancel_sent)
            continue;
        // An event-handling error other than an interrupted wait also cancels the transfer, so
        // that the loop still reaches completion.
        if ((events < 0 && events != LIBUSB_ERROR_INTERRUPTED) || dfu_cancelled()) {
            cancel_sent = true;
            libusb_cancel_transfer(transfer);
        }
    }
    ret = transfer_result(*transfer, dfu_cancelled());
    // For IN transfers the received bytes sit after the setup packet; only ret of them are copied
    // back, never more than length.
    if (in && ret > 0)
        memcpy(data, libusb_control_transfer_get_data(transfer), size_t(ret));
    libusb_free_transfer(transfer);
    return ret;
}

int control_transfer(libusb_device_handle *device, uint8_t request_type, uint8_t request,
                     uint16_t value, uint16_t index, unsigned char *data, uint16_t length)
{
    // A cancelled session sends nothing further to the device.
    if (dfu_cancelled())
        return LIBUSB_ERROR_INTERRUPTED;
    // Without a session context there is no event loop to pump, so the plain blocking call is
    // used.
    if (!session_ctx)
        return libusb_control_transfer(device, request_type, request, value, index, data, length,
                                       dfu_timeout);
    return cancellable_control_transfer(device, request_type, request, value, index, data, length);
}

// Class OUT request on the interface with no data stage; DETACH, CLRSTATUS and ABORT differ only
// in request and value.
int class_out(libusb_device_handle *device, uint8_t request, uint16_t value, uint16_t interface)
{
    return control_transfer(device, CLASS_INTERFACE_OUT, request, value, interface, nullptr, 0);
}

// Indexed by dfu_state value, so the order must match the enum in dfu.h.
const char *const state_names[] = {
    "appIDLE",        "appDETACH",        "dfuIDLE",     "dfuDNLOAD-SYNC",         "dfuDNBUSY",
    "dfuDNLOAD-IDLE", "dfuMANIFEST-SYNC", "dfuMANIFEST", "dfuMANIFEST-WAIT-RESET", "dfuUPLOAD-IDLE",
    "dfuERROR",
};

// Indexed by status code 0 to 15 in DFU status order, with DFU_STATUS_errUNKNOWN at 14.
const char *const status_texts[] = {
    "No error condition is present",
    "File is not targeted for use by this device",
    "File is for this device but fails some vendor-specific test",
    "Device is unable to write memory",
    "Memory erase function failed",
    "Memory erase check failed",
    "Program memory function failed",
    "Programmed memory failed verification",
    "Cannot program memory due to received address that is out of range",
    "Received DFU_DNLOAD with wLength = 0, but device does not think that it has all data yet",
    "Device's firmware is corrupt. It cannot return to run-time (non-DFU) operations",
    "iString indicates a vendor specific error",
    "Device detected unexpected USB reset signalling",
    "Device detected unexpected power on reset",
    "Something went wrong, but the device does not know what it was",
    "Device stalled an unexpected request",
};

} // namespace

void dfu_set_timeout(unsigned int timeout_ms)
{
    dfu_timeout = timeout_ms;
}

// Both pointers are stored as given, so the context and flag must outlive the session; passing
// nullptr ends it.
void dfu_set_session(libusb_context *ctx, const std::atomic<bool> *cancel)
{
    session_ctx = ctx;
    session_cancel = cancel;
}

libusb_context *dfu_session_context()
{
    return session_ctx;
}

const std::atomic<bool> *dfu_session_cancel()
{
    return session_cancel;
}

bool dfu_cancelled()
{
    // False while no session flag is registered.
    return session_cancel && *session_cancel;
}

unsigned int dfu_busy_limit()
{
    return busy_limit_ms;
}

void dfu_set_busy_limit(unsigned int limit_ms)
{
    busy_limit_ms = limit_ms;
}

int dfu_detach(libusb_device_handle *device, uint16_t interface, uint16_t timeout_ms)
{
    // wValue carries the detach time-out in milliseconds.
    return class_out(device, DFU_DETACH, timeout_ms, interface);
}

int dfu_download(libusb_device_handle *device, uint16_t interface, uint16_t length,
                 uint16_t transaction, const unsigned char *data)
{
    // libusb takes a non-const buffer for both directions; an OUT transfer only reads it.
    return control_transfer(device, CLASS_INTERFACE_OUT, DFU_DNLOAD, transaction, interface,
                            const_cast<unsigned char *>(data), length);
}

int dfu_get_status(dfu_interface *dif, dfu_status *status)
{
    // A failed request must read as an error the device cannot name.
    *status = dfu_status();
    // Only a full six-byte reply is decoded; any other result leaves the defaults set above.
    unsigned char reply[6] = {};
    const int ret = control_transfer(dif->dev_handle, CLASS_INTERFACE_IN, DFU_GETSTATUS, 0,
                                     dif->interface, reply, sizeof(reply));
    if (ret == sizeof(reply)) {
        status->bStatus = reply[0];
        // bwPollTimeout is a 24-bit little-endian value in bytes 1 to 3: bytes 0x10 0x27 0x00 give
        // 10000 ms.
        status->bwPollTimeout =
            uint32_t(reply[1]) | uint32_t(reply[2]) << 8 | uint32_t(reply[3]) << 16;
        status->bState = reply[4];
        if (dif->quirks & QUIRK_POLLTIMEOUT)
            status->bwPollTimeout = FIXED_POLL_TIMEOUT_MS;
    }
    return ret;
}

int dfu_clear_status(libusb_device_handle *device, uint16_t interface)
{
    return class_out(device, DFU_CLRSTATUS, 0, interface);
}

int dfu_abort(libusb_device_handle *device, uint16_t interface)
{
    return class_out(device, DFU_ABORT, 0, interface);
}

const char *dfu_state_to_string(int state)
{
    // Bounds the index by the table size, so a state outside 0 to 10 yields nullptr rather than
    // reading past the array.
    if (state < 0 || state >= int(sizeof(state_names) / sizeof(state_names[0])))
        return nullptr;
    return state_names[state];
}

const char *dfu_status_to_string(int status)
{
    // Out-of-range status codes map to INVALID.
    if (status < 0 || status >= int(sizeof(status_texts) / sizeof(status_texts[0])))
        return "INVALID";
    return status_texts[status];
}
