/*
 * Drives one DFU download. dfuload_do_dnload sends the payload block by block through send_blocks,
 * polling GETSTATUS after each block until the device is idle again. It then sends the zero-length
 * end request and runs manifest until the device settles or asks for a reset. Every wait sleeps
 * through pause_for, which wakes early when the session is cancelled, and every busy loop is
 * bounded by dfu_busy_limit(). Progress goes to the console as a text bar, and the caller's
 * dfu_dnload_report records the blocks sent and taken and any error status.
 */
#include "dfu_load.h"

#include "dfu_util.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{

constexpr unsigned int MANIFEST_POLL_MS = 1000;
constexpr int PROGRESS_BAR_WIDTH = 25;

using Clock = std::chrono::steady_clock;

class ProgressBar
{
public:
    ProgressBar(const char *name, unsigned long long total) : _name(name), _total(total) {}

    void update(unsigned long long done)
    {
        // With an empty total the bar shows 100 percent rather than dividing by zero.
        const unsigned long long percent = _total ? done * 100 / _total : 100;
        // Each '=' stands for 4 percent, so 25 marks fill the bar: 37 percent draws 9.
        const int marks = int(percent / 4);
        const time_t now = time(nullptr);
        // Redraws only when the bar grows or a new second starts, which keeps console output down
        // on fast transfers.
        if (marks == _marks && now == _drawnAt)
            return;
        _marks = marks;
        _drawnAt = now;
        char bar[PROGRESS_BAR_WIDTH + 1];
        memset(bar, ' ', PROGRESS_BAR_WIDTH);
        memset(bar, '=', size_t(marks));
        bar[PROGRESS_BAR_WIDTH] = '\0';
        fprintf(dfu_console_out(), "\r%s\t[%s] %3llu%% %12llu bytes", _name, bar, percent, done);
        if (percent == 100)
            fprintf(dfu_console_out(), "\n%s done.\n", _name);
        fflush(dfu_console_out());
    }

private:
    const char *_name;
    unsigned long long _total;
    int _marks = -1;
    time_t _drawnAt = 0;
};

const char *state_name(int state)
{
    const char *name = dfu_state_to_string(state);
    return name ? name : "?";
}

void print_status(const dfu_status &st)
{
    fprintf(dfu_console_out(), "DFU state(%u) = %s, status(%u) = %s\n", st.bState,
            state_name(st.bState), st.bStatus, dfu_status_to_string(st.bStatus));
}

// Measures on the steady clock, so wall-clock changes do not shorten or stretch the limit.
bool busy_too_long(Clock::time_point since, const dfu_status &st)
{
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since);
    if (elapsed.count() <= dfu_busy_limit())
        return false;
    fprintf(dfu_console_err(), "Device stayed in state %s for more than %u ms\n",
            state_name(st.bState), dfu_busy_limit());
    return true;
}

bool pause_for(unsigned int ms)
{
    return milli_sleep_unless(ms, dfu_session_cancel());
}

// Keeps the device's status in the report and returns the code that tells callers to look there.
int device_error(const dfu_status &st, dfu_dnload_report *report)
{
    report->status_reported = true;
    report->status = st;
    return DFU_ERROR_STATUS;
}

// Polls until the device has taken the last block: dfuDNLOAD-IDLE, or dfuERROR.
int wait_block_taken(dfu_interface *dif, dfu_status *st)
{
    const Clock::time_point start = Clock::now();
    for (;;) {
        const int ret = dfu_get_status(dif, st);
        if (ret < 0) {
            fprintf(dfu_console_err(), "Error during download get_status (%s)\n",
                    libusb_error_name(ret));
            return ret;
        }
        // dfuERROR also ends the wait; the caller judges the outcome by bStatus.
        if (st->bState == DFU_STATE_dfuDNLOAD_IDLE || st->bState == DFU_STATE_dfuERROR)
            return 0;
        if (busy_too_long(start, *st))
            return LIBUSB_ERROR_BUSY;
        // Waits the device's bwPollTimeout before asking again.
        if (!pause_for(st->bwPollTimeout))
            return LIBUSB_ERROR_INTERRUPTED;
    }
}

int send_blocks(dfu_interface *dif, int xfer_size, const uint8_t *data, int64_t length,
                uint16_t *transaction, dfu_dnload_report *report)
{
    ProgressBar bar("Download", (unsigned long long)length);
    bar.update(0);
    int64_t sent = 0;
    while (sent < length) {
        if (dfu_cancelled())
            return LIBUSB_ERROR_INTERRUPTED;
        // The last block holds the remainder: 1000 bytes at xfer_size 256 go as three blocks of
        // 256 and one of 232.
        const int chunk = int(std::min<int64_t>(xfer_size, length - sent));
        // The block number rises for every block and wraps past 65535 as a uint16_t; the end
        // request takes the next number.
        int ret = dfu_download(dif->dev_handle, dif->interface, uint16_t(chunk), (*transaction)++,
                               data + sent);
        if (ret < 0) {
            fprintf(dfu_console_err(), "Error during download (%s)\n", libusb_error_name(ret));
            return ret;
        }
        report->blocks_sent++;
        dfu_status st;
        ret = wait_block_taken(dif, &st);
        if (ret < 0)
            return ret;
        if (st.bStatus != DFU_STATUS_OK) {
            fprintf(dfu_console_out(), " failed!\n");
            print_status(st);
            return device_error(st, report);
        }
        report->blocks_taken++;
        sent += chunk;
        bar.update((unsigned long long)sent);
    }
    return 0;
}

int reset_after_manifest(dfu_interface *dif)
{
    fprintf(dfu_console_out(), "Resetting USB to switch back to runtime mode\n");
    const int ret = libusb_reset_device(dif->dev_handle);
    // LIBUSB_ERROR_NOT_FOUND, given when the device re-enumerates or leaves the bus, counts as a
    // finished reset.
    if (ret < 0 && ret != LIBUSB_ERROR_NOT_FOUND) {
        fprintf(dfu_console_err(), "error resetting after download (%s)\n", libusb_error_name(ret));
        return ret;
    }
    return 0;
}

int manifest(dfu_interface *dif, dfu_dnload_report *report)
{
    const Clock::time_point start = Clock::now();
    for (;;) {
        dfu_status st;
        const int ret = dfu_get_status(dif, &st);
        if (ret < 0) {
            fprintf(dfu_console_err(), "unable to read DFU status after completion (%s)\n",
                    libusb_error_name(ret));
            return ret;
        }
        print_status(st);
        // The device's poll time-out is honoured before every decision, the final one included.
        if (!pause_for(st.bwPollTimeout))
            return LIBUSB_ERROR_INTERRUPTED;
        switch (st.bState) {
        // Still manifesting: poll again after a further second, within the busy limit counted from
        // the first status.
        case DFU_STATE_dfuMANIFEST_SYNC:
        case DFU_STATE_dfuMANIFEST:
            if (busy_too_long(start, st))
                return LIBUSB_ERROR_BUSY;
            if (!pause_for(MANIFEST_POLL_MS))
                return LIBUSB_ERROR_INTERRUPTED;
            continue;
        case DFU_STATE_dfuMANIFEST_WAIT_RESET:
            return reset_after_manifest(dif);
        default:
            // A device that fails manifestation (say, its verification) must not read as done.
            return st.bStatus == DFU_STATUS_OK ? 0 : device_error(st, report);
        }
    }
}

} // namespace

int dfuload_do_dnload(dfu_interface *dif, int xfer_size, const dfu_file_data *file,
                      dfu_dnload_report *report)
{
    // A local report lets the code below fill it unconditionally when the caller passes none.
    dfu_dnload_report unused;
    if (!report)
        report = &unused;
    *report = dfu_dnload_report();
    const uint8_t *payload = file->firmware + file->size.prefix;
    const int64_t length = file->total_size - file->size.prefix - file->size.suffix;
    // Rounds up: 1025 bytes at 256 per block gives 5.
    report->blocks = length > 0 ? (length + xfer_size - 1) / xfer_size : 0;
    // A zero-length DNLOAD would end the download at once and read as a success.
    if (length <= 0) {
        fprintf(dfu_console_err(), "Nothing to download: the file holds no payload\n");
        return LIBUSB_ERROR_INVALID_PARAM;
    }
    fprintf(dfu_console_out(), "Copying data from PC to DFU device\n");
    uint16_t transaction = 0;
    int ret = send_blocks(dif, xfer_size, payload, length, &transaction, report);
    if (ret < 0)
        return ret;
    // end_sent stays false when a cancel arrived after the last block, because control_transfer
    // then refuses the end request.
    report->end_sent = !dfu_cancelled();
    ret = dfu_download(dif->dev_handle, dif->interface, 0, transaction, nullptr);
    if (ret < 0) {
        fprintf(dfu_console_err(), "Error sending completion packet (%s)\n",
                libusb_error_name(ret));
        return ret;
    }
    // Manifestation follows only a successfully sent end request.
    ret = manifest(dif, report);
    if (ret >= 0)
        fprintf(dfu_console_out(), "Done!\n");
    return ret;
}
