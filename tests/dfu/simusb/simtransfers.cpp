// The asynchronous half of the simulated libusb: control transfers are submitted, handed back
// through their callback by libusb_handle_events_timeout_completed on the caller's thread, and
// can be cancelled. A device that answers does so at submission; one that stopped answering
// leaves the transfer pending until its time-out runs out or it is cancelled.

#include "simbus.h"
#include "simusb.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using Lock = std::lock_guard<std::recursive_mutex>;

struct InFlight {
    libusb_transfer *transfer;
    libusb_context *context;
    simbus::Setup setup;
    bool answered = false; // the device answered: the callback is due
    bool cancelled = false;
    libusb_transfer_status status = LIBUSB_TRANSFER_COMPLETED;
    int actualLength = 0;
    Clock::time_point deadline = Clock::time_point::max();
};

std::vector<InFlight> inFlight; // bus locked

// libusb reports most failures of a submitted request as a transfer status; the others fail the
// submission itself.
bool asTransferStatus(int result, libusb_transfer_status *status)
{
    switch (result) {
    case LIBUSB_ERROR_PIPE:
        *status = LIBUSB_TRANSFER_STALL;
        return true;
    case LIBUSB_ERROR_NO_DEVICE:
        *status = LIBUSB_TRANSFER_NO_DEVICE;
        return true;
    case LIBUSB_ERROR_TIMEOUT:
        *status = LIBUSB_TRANSFER_TIMED_OUT;
        return true;
    case LIBUSB_ERROR_OVERFLOW:
        *status = LIBUSB_TRANSFER_OVERFLOW;
        return true;
    case LIBUSB_ERROR_IO:
        *status = LIBUSB_TRANSFER_ERROR;
        return true;
    default:
        *status = LIBUSB_TRANSFER_COMPLETED;
        return result >= 0;
    }
}

// Settles an unanswered transfer that was cancelled, timed out or lost its device; false while
// it is still waiting.
bool settleUnanswered(InFlight &f, Clock::time_point now)
{
    int result;
    if (!simbus::reachable(f.transfer->dev_handle)) {
        f.status = LIBUSB_TRANSFER_NO_DEVICE;
        result = LIBUSB_ERROR_NO_DEVICE;
    } else if (f.cancelled) {
        f.status = LIBUSB_TRANSFER_CANCELLED;
        result = LIBUSB_ERROR_INTERRUPTED;
    } else if (now >= f.deadline) {
        f.status = LIBUSB_TRANSFER_TIMED_OUT;
        result = LIBUSB_ERROR_TIMEOUT;
    } else {
        return false;
    }
    simbus::logUnanswered(f.transfer->dev_handle, f.setup, f.transfer->timeout, result);
    return true;
}

// Takes the transfers of the context whose callbacks are due off the list.
std::vector<libusb_transfer *> takeDue(libusb_context *ctx)
{
    Lock lock(simbus::mutex());
    const Clock::time_point now = Clock::now();
    std::vector<libusb_transfer *> due;
    for (auto it = inFlight.begin(); it != inFlight.end();) {
        if ((ctx && it->context != ctx) || (!it->answered && !settleUnanswered(*it, now))) {
            ++it;
            continue;
        }
        it->transfer->status = it->status;
        it->transfer->actual_length = it->actualLength;
        due.push_back(it->transfer);
        it = inFlight.erase(it);
    }
    return due;
}

} // namespace

namespace simusb
{

int transfersInFlight()
{
    Lock lock(simbus::mutex());
    return int(inFlight.size());
}

int wedgedTransfers()
{
    Lock lock(simbus::mutex());
    int wedged = 0;
    for (const InFlight &f : inFlight)
        wedged += !f.answered && !f.cancelled;
    return wedged;
}

} // namespace simusb

libusb_transfer *LIBUSB_CALL libusb_alloc_transfer(int iso_packets)
{
    const size_t size =
        sizeof(libusb_transfer) + sizeof(libusb_iso_packet_descriptor) * size_t(iso_packets);
    return static_cast<libusb_transfer *>(calloc(1, size));
}

void LIBUSB_CALL libusb_free_transfer(libusb_transfer *transfer)
{
    if (!transfer)
        return;
    if (transfer->flags & LIBUSB_TRANSFER_FREE_BUFFER)
        free(transfer->buffer);
    free(transfer);
}

int LIBUSB_CALL libusb_submit_transfer(libusb_transfer *transfer)
{
    Lock lock(simbus::mutex());
    if (transfer->type != LIBUSB_TRANSFER_TYPE_CONTROL)
        return LIBUSB_ERROR_NOT_SUPPORTED;
    const libusb_control_setup *raw = libusb_control_transfer_get_setup(transfer);
    InFlight f;
    f.transfer = transfer;
    f.setup = {raw->bmRequestType, raw->bRequest, libusb_le16_to_cpu(raw->wValue),
               libusb_le16_to_cpu(raw->wIndex), libusb_le16_to_cpu(raw->wLength)};
    if (transfer->length < int(LIBUSB_CONTROL_SETUP_SIZE + f.setup.wLength))
        return LIBUSB_ERROR_INVALID_PARAM;
    libusb_device_handle *handle = transfer->dev_handle;
    f.context = simbus::contextOf(handle);
    if (simbus::hangs(handle)) {
        if (transfer->timeout)
            f.deadline = Clock::now() + std::chrono::milliseconds(transfer->timeout);
    } else {
        const int result = simbus::control(
            handle, f.setup, libusb_control_transfer_get_data(transfer), transfer->timeout);
        if (!asTransferStatus(result, &f.status))
            return result;
        f.answered = true;
        f.actualLength = result > 0 ? result : 0;
    }
    inFlight.push_back(f);
    return 0;
}

int LIBUSB_CALL libusb_cancel_transfer(libusb_transfer *transfer)
{
    Lock lock(simbus::mutex());
    for (InFlight &f : inFlight) {
        if (f.transfer != transfer)
            continue;
        if (f.answered || f.cancelled)
            return LIBUSB_ERROR_NOT_FOUND;
        f.cancelled = true;
        return 0;
    }
    return LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_handle_events_timeout_completed(libusb_context *ctx, struct timeval *tv,
                                                       int *completed)
{
    const Clock::time_point until =
        Clock::now() + std::chrono::seconds(tv->tv_sec) + std::chrono::microseconds(tv->tv_usec);
    for (;;) {
        const std::vector<libusb_transfer *> due = takeDue(ctx);
        for (libusb_transfer *transfer : due)
            transfer->callback(transfer);
        if (!due.empty() || (completed && *completed) || Clock::now() >= until)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
