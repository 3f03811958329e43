// The simulated bus: the libusb-1.0 entry points the DFU code calls, answered by Device objects
// that follow the DFU 1.1 state machine.

#include "simusb.h"

#include "simbus.h"

#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace simusb
{

namespace
{

// Guards the bus, the counters below and every device's state. It is recursive, so a thread that
// already holds it can take it again.
std::recursive_mutex busMutex;
// Devices on the bus. vanish() takes a device off it; libusb_get_device_list() lists only those
// whose hiddenUntil has passed.
std::vector<DevicePtr> bus;
// Raised by libusb_init and lowered by libusb_exit. The counters below pair the same way:
// open/close, claim/release (or close), and list/ref against unref. A run that releases everything
// leaves each of them at zero.
int liveContexts = 0;
int liveHandles = 0;
int liveClaims = 0;
int liveDeviceRefs = 0;
// Counts libusb_get_device_list calls. resetBus() zeroes it.
int listCalls = 0;
// Each attach and each re-enumeration takes the next address. Being uint8_t, it wraps from 255 to
// 0.
uint8_t nextAddress = 1;

// DFU 1.1 class request codes. UPLOAD (2) and GETSTATE (5) are left out, so classRequest treats
// them as unknown requests and stalls.
constexpr uint8_t DFU_DETACH = 0, DFU_DNLOAD = 1, DFU_GETSTATUS = 3, DFU_CLRSTATUS = 4,
                  DFU_ABORT = 6;
// String descriptor indices: 1 is the serial number, and alt i gets index FIRST_ALT_INDEX + i. The
// first alt is index 2, the third is 4.
constexpr uint8_t SERIAL_INDEX = 1, FIRST_ALT_INDEX = 2;

} // namespace

// A simulated board that moves from the boot ROM to the first loader, then U-Boot, then mass
// storage. advanceBoard() makes each step on a reset, after the downloads it expects have
// completed.
struct Board {
    BoardSpec spec;
    BoardStage stage = BoardStage::BootRom;
    // completed is cleared on every advanceBoard() and resetToRom(). completedTotal is never
    // cleared and is what completedDownloads() reports.
    std::map<std::string, int> completed; // finished downloads per alt since the last reset
    std::map<std::string, int> completedTotal;
    // Starts at spec.romIgnoresTiboot3. Each reset after a finished bootloader download uses up
    // one instead of leaving the boot ROM.
    int romIgnoresLeft = 0;
    bool loaderHasTispl = false; // the first loader took tispl.bin and may take u-boot.img
    // Opened write-only, without O_CREAT, in attachBoard(); -1 if that failed. ~Impl closes it.
    int emmcFd = -1;
    // Bytes of the current rawemmc session written so far, and the pwrite offset of the next
    // block. startSession() zeroes it, so every image starts at offset 0 of the file.
    int64_t imageBytes = 0;
    // Bytes of the current ums session. advanceBoard() compares them with the exact command that
    // enters mass storage.
    std::vector<uint8_t> umsCommand;
};

// Everything one simulated device holds: its DFU state machine, the board behind it if any, the
// request log, the kept data and the pacing figures. Every access happens with busMutex held.
struct Device::Impl {
    DeviceSpec spec;
    std::unique_ptr<Board> board;
    // The alt whose first data block opened the session. rejectsTiboot3() and manifestDone() read
    // it.
    std::string sessionAlt;
    // libusb_get_device_list() skips the device until this time. The default epoch lists it at
    // once.
    Clock::time_point hiddenUntil{};
    // Set by bootOnFromEmmc(). updateBus() removes the device once leaveAt has passed.
    bool leaveScheduled = false;
    Clock::time_point leaveAt{};
    uint8_t address = 0;
    // Raised on each re-enumeration. Device references and handles keep the generation they were
    // made at, and reachable() fails for them once it moves on.
    unsigned generation = 0;
    // False after vanish() or resetBus(); never set true again.
    bool present = true;
    uint8_t state = dfuIDLE;
    uint8_t status = OK;
    // The wValue the next data DNLOAD must carry. It is zeroed per session and advances only when
    // a block is kept; as uint16_t it wraps from 65535 to 0.
    uint16_t expectedBlock = 0;
    // An error decided at DNLOAD time but reported only by the following GETSTATUS, as the DFU
    // state machine does.
    uint8_t pendingError = OK;
    // dfuDNBUSY replies still due for the current block, loaded from Knobs::busyPolls.
    int busyLeft = 0;
    // dfuMANIFEST replies still due before manifestation ends, loaded from Knobs::manifestPolls.
    int manifestLeft = 0;
    int dataBlocks = 0; // data DNLOADs received since attach
    // Blocks kept over the device's life, across sessions. Knobs::vanishAfterBlocks and
    // hangAfterBlocks are compared with it.
    int blocksTaken = 0;
    int sessionTaken = 0; // blocks taken in the current download session
    // control() removes the device right after logging the reply to the request that set this, so
    // that request still succeeds.
    bool vanishAfterReply = false;
    bool hanging = false; // stopped answering: requests wait out their time-out
    // When the bwPollTimeout of the last busy reply runs out. A GETSTATUS before it is recorded in
    // errors.
    Clock::time_point earliestPoll{};
    // When the device last finished a block and could have taken the next one.
    Clock::time_point readyAt{};
    // True from the moment the device settled in dfuDNLOAD_IDLE until the next block arrives;
    // readyAt is meaningful only while it is set.
    bool ready = false;
    // The current block got at least one dfuDNBUSY reply, so becameReady() may date readiness from
    // earliestPoll.
    bool busyThisBlock = false;
    // Reset by each startSession(), so it covers only the latest session.
    Pacing pacing;
    // Every request control() answered, plus the unanswered ones that ended by time-out, cancel or
    // loss of the device.
    std::vector<Request> log;
    std::vector<std::string> errors;
    // Kept data per alt, only while no sink file is open. rawemmc data on a board goes to the eMMC
    // file instead.
    std::map<std::string, std::vector<uint8_t>> received;
    // Counts every kept byte, whether it went to memory, the sink file or the eMMC file.
    std::map<std::string, uint64_t> receivedBytes;
    // Opened, and truncated, by each startSession() when Knobs::sinkPath is set. If the open fails
    // it stays -1 and data is kept in memory.
    int sinkFd = -1;
    // Counts libusb_reset_device calls on a reachable handle, including those that then fail with
    // an injected error.
    int resets = 0;

    ~Impl()
    {
        if (sinkFd >= 0)
            close(sinkFd);
        if (board && board->emmcFd >= 0)
            close(board->emmcFd);
    }

    // With a leading vendor interface the DFU interface is number 1, otherwise 0. Class requests
    // must carry it in wIndex.
    uint8_t dfuInterface() const { return spec.leadingOtherInterface ? 1 : 0; }

    // A protocol breach behaves like a stall: the device enters dfuERROR with errSTALLEDPKT until
    // CLRSTATUS. Callers return LIBUSB_ERROR_PIPE.
    void protocolError(const std::string &what)
    {
        errors.push_back(what);
        state = dfuERROR;
        status = errSTALLEDPKT;
    }

    // Runs on the first data DNLOAD from dfuIDLE. It resets the per-session counters and pacing,
    // and it discards what the alt received earlier, so only the latest download of each alt
    // remains.
    void startSession(const std::string &alt, const Knobs &k)
    {
        sessionAlt = alt;
        if (board) {
            board->imageBytes = 0;
            board->umsCommand.clear();
        }
        expectedBlock = 0;
        sessionTaken = 0;
        ready = false;
        pacing = Pacing();
        received[alt].clear();
        receivedBytes[alt] = 0;
        if (sinkFd >= 0)
            close(sinkFd);
        sinkFd = -1;
        if (!k.sinkPath.empty())
            sinkFd = open(k.sinkPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }

    // Routes a kept block. rawemmc on a board goes only to the eMMC file. ums on a board is also
    // appended to the command bytes and is then kept like any other alt.
    void keep(const std::string &alt, const unsigned char *data, uint16_t len)
    {
        if (board && alt == "rawemmc") {
            keepOnEmmc(data, len);
            return;
        }
        if (board && alt == "ums")
            board->umsCommand.insert(board->umsCommand.end(), data, data + len);
        receivedBytes[alt] += len;
        if (sinkFd >= 0) {
            // A short write counts as a failure. receivedBytes has already counted the block
            // either way.
            if (write(sinkFd, data, len) != len)
                errors.push_back("sink write failed");
        } else {
            received[alt].insert(received[alt].end(), data, data + len);
        }
    }

    // Blocks land end to end from offset 0: with 4096-byte blocks the second goes to offset 4096.
    // The thresholds use >=, so with a cut of 8192 the reply to the second block is the last one,
    // and a cut of 0 fires on the first block. A negative threshold never fires.
    void keepOnEmmc(const unsigned char *data, uint16_t len)
    {
        receivedBytes["rawemmc"] += len;
        if (pwrite(board->emmcFd, data, len, off_t(board->imageBytes)) != len)
            errors.push_back("eMMC write failed");
        board->imageBytes += len;
        const int64_t cut = board->spec.disconnectAfterImageBytes;
        if (cut >= 0 && board->imageBytes >= cut)
            vanishAfterReply = true;
        const int64_t hang = board->spec.hangAfterImageBytes;
        if (hang >= 0 && board->imageBytes >= hang)
            hanging = true;
    }

    // The board refuses a download it was told to fail before taking any of it.
    bool refusesDownload(const std::string &alt)
    {
        // Checked only in dfuIDLE, that is, for the first block of a session. The refusal returns
        // LIBUSB_ERROR_BUSY without changing the state. operator[] adds a zero count for alts not
        // listed.
        if (!board || state != dfuIDLE)
            return false;
        int &left = board->spec.stageFails[alt];
        if (left <= 0)
            return false;
        left--;
        return true;
    }

    // The board stalls the DNLOAD it was told to stall once, and the first loader a u-boot.img
    // sent before tispl.bin. Like any stalled request, it leaves the device in dfuERROR.
    bool stalls(const std::string &alt)
    {
        if (!board || (state != dfuIDLE && state != dfuDNLOAD_IDLE))
            return false;
        // The block is counted by blocks kept in this session, not by wValue. "u-boot.img:3"
        // stalls the DNLOAD that would be the fourth block, after three were kept. The entry is
        // erased, so it stalls only once.
        const int block = state == dfuIDLE ? 0 : sessionTaken;
        // The first loader takes u-boot.img only after a tispl.bin download has completed
        // manifestation.
        bool stall = board->stage == BoardStage::FirstLoader && alt == "u-boot.img" &&
                     !board->loaderHasTispl && block == 0;
        const auto once = board->spec.stallOnce.find(alt);
        if (once != board->spec.stallOnce.end() && once->second == block) {
            board->spec.stallOnce.erase(once);
            stall = true;
        }
        if (stall) {
            state = dfuERROR;
            status = errSTALLEDPKT;
        }
        return stall;
    }

    // The boot ROM refuses a finished bootloader download with the configured status whenever that
    // status is not OK. getStatus() checks this once manifestation ends.
    bool rejectsTiboot3() const
    {
        return board && board->stage == BoardStage::BootRom && sessionAlt == "bootloader" &&
               board->spec.romRejectsTiboot3 != OK;
    }

    // Counts a download that finished manifestation. advanceBoard() reads completed; a tispl.bin
    // finished under the first loader unlocks u-boot.img.
    void manifestDone()
    {
        if (!board)
            return;
        board->completed[sessionAlt]++;
        board->completedTotal[sessionAlt]++;
        if (board->stage == BoardStage::FirstLoader && sessionAlt == "tispl.bin")
            board->loaderHasTispl = true;
    }

    // The order matters. Refusals and one-time stalls apply to data blocks only. A zero-length
    // DNLOAD ends the session and is legal only from dfuDNLOAD_IDLE. An injected failure at a
    // given data-block ordinal comes next, and only then the state checks.
    int dnload(const Knobs &k, const std::string &alt, uint16_t block, const unsigned char *data,
               uint16_t len)
    {
        if (len > 0 && refusesDownload(alt))
            return LIBUSB_ERROR_BUSY;
        if (len > 0 && stalls(alt))
            return LIBUSB_ERROR_PIPE;
        // A zero-length DNLOAD hands the session to manifestation. Its GETSTATUS replies then
        // count down manifestLeft.
        if (len == 0) {
            if (k.zeroLengthError)
                return k.zeroLengthError;
            if (state != dfuDNLOAD_IDLE) {
                protocolError("zero-length DNLOAD in state " + std::to_string(state));
                return LIBUSB_ERROR_PIPE;
            }
            state = dfuMANIFEST_SYNC;
            manifestLeft = k.manifestPolls;
            vanishAfterReply = k.vanishOnZeroLength;
            return 0;
        }
        // dataBlocks is raised here too, so the injected failure hits one ordinal only. The state
        // is left as it was, so the host may resend.
        if (dataBlocks == k.failDnloadAt) {
            dataBlocks++;
            return k.dnloadError;
        }
        // The first data block from dfuIDLE opens a session. Later blocks are legal only after
        // GETSTATUS has brought the device back to dfuDNLOAD_IDLE.
        if (state == dfuIDLE)
            startSession(alt, k);
        else if (state != dfuDNLOAD_IDLE) {
            protocolError("DNLOAD in state " + std::to_string(state));
            return LIBUSB_ERROR_PIPE;
        }
        // A wTransferSize of 0 sets no limit.
        if (len > spec.transferSize && spec.transferSize != 0) {
            protocolError("DNLOAD of " + std::to_string(len) + " bytes exceeds wTransferSize");
            return LIBUSB_ERROR_PIPE;
        }
        const int ordinal = dataBlocks++;
        notePacing();
        pendingError = OK;
        // A wrong block number is still accepted on the wire. The block is not kept, expectedBlock
        // stays put, and the next GETSTATUS reports errADDRESS.
        if (block != expectedBlock) {
            errors.push_back("block " + std::to_string(block) + " where " +
                             std::to_string(expectedBlock) + " was due");
            pendingError = errADDRESS;
        }
        // An injected status keyed by the data-block ordinal replaces the address check's result.
        const auto injected = k.errorOnBlock.find(ordinal);
        if (injected != k.errorOnBlock.end())
            pendingError = injected->second;
        if (pendingError == OK) {
            keep(alt, data, len);
            expectedBlock = uint16_t(block + 1);
            blocksTaken++;
            sessionTaken++;
            // The thresholds are checked after the block is kept. The device vanishes after
            // replying to this DNLOAD, and hanging affects only later requests.
            if (k.vanishAfterBlocks >= 0 && blocksTaken >= k.vanishAfterBlocks)
                vanishAfterReply = true;
            if (k.hangAfterBlocks >= 0 && blocksTaken >= k.hangAfterBlocks)
                hanging = true;
        }
        // Each data DNLOAD leaves the device in dfuDNLOAD_SYNC. It returns len, as libusb reports
        // the bytes sent.
        state = dfuDNLOAD_SYNC;
        busyLeft = k.busyPolls;
        return len;
    }

    // The time from the device's being ready for a block to the block's arrival is time the
    // device spent waiting on the host.
    void notePacing()
    {
        const Clock::time_point now = Clock::now();
        if (ready && now > readyAt) {
            const double waited = std::chrono::duration<double, std::micro>(now - readyAt).count();
            pacing.waitedMicros += waited;
            pacing.longestWaitMicros = std::max(pacing.longestWaitMicros, waited);
            pacing.blocks++;
            // Waits of a millisecond or more also count as stalls.
            if (waited >= 1000.0) {
                pacing.stalls++;
                pacing.stalledMicros += waited;
            }
        }
        ready = false;
        busyThisBlock = false;
    }

    // Marks the moment the device could take the next block; notePacing() measures from here.
    void becameReady()
    {
        const Clock::time_point now = Clock::now();
        // A busy device was done when its poll time-out ran out, whenever the host asked.
        readyAt = busyThisBlock && earliestPoll < now ? earliestPoll : now;
        // Example: a busy reply with a 20 ms poll time-out, answered by a GETSTATUS 35 ms later,
        // dates readiness at the 20 ms mark. The remaining 15 ms then count as time the host made
        // the device wait.
        ready = true;
    }

    // The six-byte GETSTATUS payload: bStatus, bwPollTimeout as three little-endian bytes, bState,
    // and iString 0. A poll of 1000 ms gives 0xe8, 0x03, 0x00; bits above 24 are dropped.
    void reply(unsigned char *out, uint8_t replyState, uint8_t replyStatus, uint32_t poll)
    {
        out[0] = replyStatus;
        out[1] = uint8_t(poll);
        out[2] = uint8_t(poll >> 8);
        out[3] = uint8_t(poll >> 16);
        out[4] = replyState;
        out[5] = 0;
    }

    // Only download busy time is added to pacing. The poll time-out is in milliseconds and
    // busyMicros in microseconds, hence the factor 1000.
    void busyReply(unsigned char *out, uint8_t busyState, uint32_t poll)
    {
        state = busyState;
        earliestPoll = Clock::now() + std::chrono::milliseconds(poll);
        if (busyState == dfuDNBUSY) {
            busyThisBlock = true;
            pacing.busyMicros += 1000.0 * poll;
        }
        reply(out, busyState, OK, poll);
    }

    // Needs the full six-byte buffer. Injected read failures are used up before the state machine
    // moves.
    int getStatus(Knobs &k, unsigned char *out, uint16_t len)
    {
        if (len < 6)
            return LIBUSB_ERROR_OVERFLOW;
        if (k.failStatusReads > 0) {
            k.failStatusReads--;
            return k.failStatusError;
        }
        // A premature poll is recorded but still answered.
        if ((state == dfuDNBUSY || state == dfuMANIFEST) && Clock::now() < earliestPoll)
            errors.push_back("GETSTATUS before the poll time-out ran out");
        const uint32_t poll = k.pollTimeoutMs;
        switch (state) {
        case dfuDNLOAD_SYNC:
        case dfuDNBUSY:
            // The error decided at DNLOAD time surfaces here: the device enters dfuERROR with that
            // status.
            if (pendingError != OK) {
                state = dfuERROR;
                status = pendingError;
                pendingError = OK;
            } else if (k.stuckState == dfuDNBUSY || busyLeft > 0) {
                busyLeft--;
                busyReply(out, dfuDNBUSY, poll);
                return 6;
            } else {
                state = dfuDNLOAD_IDLE;
                becameReady();
            }
            break;
        case dfuMANIFEST_SYNC:
        case dfuMANIFEST:
            if (k.stuckState == dfuMANIFEST || manifestLeft > 0) {
                manifestLeft--;
                busyReply(out, dfuMANIFEST, poll);
                return 6;
            }
            // An injected manifest error takes precedence over the boot ROM's rejection status.
            if (k.manifestError != OK || rejectsTiboot3()) {
                state = dfuERROR;
                status = k.manifestError != OK ? k.manifestError : board->spec.romRejectsTiboot3;
            } else {
                // With ManifestEnd::WaitReset, later GETSTATUS requests stall until a reset.
                // Otherwise the device is back in dfuIDLE, ready for another download. The
                // download counts as completed in both cases.
                state = k.manifestEnd == ManifestEnd::WaitReset ? dfuMANIFEST_WAIT_RESET : dfuIDLE;
                manifestDone();
            }
            break;
        case dfuMANIFEST_WAIT_RESET:
            return LIBUSB_ERROR_PIPE; // waits for the reset and answers nothing
        default:
            break;
        }
        // States with no transition of their own, such as dfuIDLE, dfuDNLOAD_IDLE or dfuERROR, are
        // reported as they stand.
        reply(out, state, status, poll);
        return 6;
    }

    // alt is the name of the handle's selected alt setting. It is empty when none is selected.
    int classRequest(Knobs &k, const std::string &alt, uint8_t request, uint16_t value,
                     unsigned char *data, uint16_t len)
    {
        switch (request) {
        case DFU_DNLOAD:
            return dnload(k, alt, value, data, len);
        case DFU_GETSTATUS:
            return getStatus(k, data, len);
        case DFU_CLRSTATUS:
            // CLRSTATUS is legal only in dfuERROR; it returns the device to dfuIDLE with status
            // OK.
            if (state != dfuERROR) {
                protocolError("CLRSTATUS outside dfuERROR");
                return LIBUSB_ERROR_PIPE;
            }
            state = dfuIDLE;
            status = OK;
            return 0;
        case DFU_ABORT:
            // ABORT is legal only in the states listed; it returns to dfuIDLE.
            if (state != dfuIDLE && state != dfuDNLOAD_IDLE && state != dfuDNLOAD_SYNC &&
                state != dfuMANIFEST_SYNC && state != dfuUPLOAD_IDLE) {
                protocolError("ABORT in state " + std::to_string(state));
                return LIBUSB_ERROR_PIPE;
            }
            state = dfuIDLE;
            return 0;
        case DFU_DETACH:
            // On a board, DETACH has an effect of its own only in U-Boot after a finished rawemmc
            // download: either a reset to the boot ROM or leaving USB. Elsewhere the board's next
            // step waits for the reset that follows.
            vanishAfterReply = k.vanishOnDetach;
            if (board && board->stage == BoardStage::UBoot && board->completed["rawemmc"] > 0) {
                if (board->spec.afterImageDetach == AfterImageDetach::ResetsToRom)
                    resetToRom();
                else
                    bootOnFromEmmc();
            }
            return 0;
        default:
            protocolError("unknown class request " + std::to_string(request));
            return LIBUSB_ERROR_PIPE;
        }
    }

    // A DFU functional descriptor: length, type 0x21, fixed attribute and detach time-out bytes,
    // then wTransferSize and bcdDFUVersion little-endian. funcLength truncates it to at most nine
    // bytes and is written into bLength even when it differs, so short or mislabelled descriptors
    // can be served. funcLength 7 drops the version bytes; 0 yields an empty descriptor.
    std::vector<uint8_t> funcDescriptor() const
    {
        std::vector<uint8_t> d{9,
                               0x21,
                               0x0d,
                               0xe8,
                               0x03,
                               uint8_t(spec.transferSize),
                               uint8_t(spec.transferSize >> 8),
                               uint8_t(spec.dfuVersion),
                               uint8_t(spec.dfuVersion >> 8)};
        d.resize(std::min<size_t>(spec.funcLength, d.size()));
        if (!d.empty())
            d[0] = spec.funcLength;
        return d;
    }

    // Configured raw bytes for an index win. Index 0 is the language-ID list with one entry. Text
    // is widened to UTF-16LE by zero-extending each byte, so "ums" becomes 8 bytes with bLength 8.
    // An unknown index yields an empty result, which getDescriptor stalls.
    std::vector<uint8_t> stringDescriptor(uint8_t index) const
    {
        const auto raw = spec.rawStrings.find(index);
        if (raw != spec.rawStrings.end())
            return raw->second;
        if (index == 0)
            return {4, 3, 0x09, 0x04};
        std::string text;
        if (index == SERIAL_INDEX)
            text = spec.serial;
        else if (index >= FIRST_ALT_INDEX && size_t(index - FIRST_ALT_INDEX) < spec.alts.size())
            text = spec.alts[index - FIRST_ALT_INDEX];
        else
            return {};
        std::vector<uint8_t> d{uint8_t(2 + 2 * text.size()), 3};
        for (char c : text) {
            d.push_back(uint8_t(c));
            d.push_back(0);
        }
        return d;
    }

    // wValue carries the descriptor type in its high byte and the index in its low byte. Injected
    // errors per string index come first. The functional descriptor can also be fetched directly,
    // unless it is configured as missing. Any other type stalls. The copy is cut to wLength, as a
    // short read would be.
    int getDescriptor(uint16_t value, unsigned char *out, uint16_t len)
    {
        std::vector<uint8_t> d;
        if ((value >> 8) == LIBUSB_DT_STRING) {
            const uint8_t index = uint8_t(value);
            const auto err = spec.stringErrors.find(index);
            if (err != spec.stringErrors.end())
                return err->second;
            d = stringDescriptor(index);
            if (d.empty())
                return LIBUSB_ERROR_PIPE;
        } else if ((value >> 8) == 0x21 && spec.funcPlace != FuncPlace::Missing) {
            d = funcDescriptor();
        } else {
            return LIBUSB_ERROR_PIPE;
        }
        const size_t n = std::min<size_t>(len, d.size());
        memcpy(out, d.data(), n);
        return int(n);
    }

    // U-Boot leaves its DFU loop and goes on with its boot script: the board leaves USB.
    void bootOnFromEmmc()
    {
        // A negative delay, which Q5_SIMBOARD_STAYS sets, keeps the board on USB in U-Boot.
        if (board->spec.leaveUsbAfterMs < 0)
            return;
        leaveScheduled = true;
        leaveAt = Clock::now() + std::chrono::milliseconds(board->spec.leaveUsbAfterMs);
    }

    // U-Boot resets the board; the boot switches still select USB, so the boot ROM comes back on
    // the same port.
    void resetToRom()
    {
        board->stage = BoardStage::BootRom;
        board->completed.clear();
        board->loaderHasTispl = false;
        // The boot ROM comes back under a new generation and address, offering only the bootloader
        // alt, and stays hidden for romBackAfterMs.
        reenumerate({"bootloader"});
        hiddenUntil = Clock::now() + std::chrono::milliseconds(board->spec.romBackAfterMs);
    }

    // What a reset after a detach brings up next, by what the board has taken so far.
    void advanceBoard()
    {
        Board &b = *board;
        // By default the board re-enumerates with the alts it has. A reset that does not advance
        // it, such as one ignored by the boot ROM, just brings the same stage back.
        std::vector<std::string> next = spec.alts;
        if (b.stage == BoardStage::BootRom && b.completed["bootloader"] > 0) {
            // An ignored download leaves the board in the boot ROM. completed is cleared below, so
            // the ROM needs another full bootloader download.
            if (b.romIgnoresLeft > 0)
                b.romIgnoresLeft--;
            else {
                b.stage = BoardStage::FirstLoader;
                next = {"tispl.bin", "u-boot.img"};
            }
        } else if (b.stage == BoardStage::FirstLoader && b.completed["u-boot.img"] > 0) {
            b.stage = BoardStage::UBoot;
            b.loaderHasTispl = false;
            next = {"rawemmc"};
            if (b.spec.ums)
                next.push_back("ums");
            // U-Boot stays out of device lists for ubootDelayMs after this reset.
            hiddenUntil = Clock::now() + std::chrono::milliseconds(b.spec.ubootDelayMs);
        } else if (b.stage == BoardStage::UBoot && b.completed["ums"] > 0 &&
                   b.umsCommand == std::vector<uint8_t>{'U', 'M', 'S', '1'}) {
            b.stage = BoardStage::MassStorage;
            spec.vendor = 0x0525;
            spec.product = 0xa4a5;
            next.clear();
        }
        // Cleared on every reset, so each stage needs its own downloads before the next reset can
        // advance it.
        b.completed.clear();
        spec.alts = next;
        // An empty list keeps the alts set just above. onMassStorage runs with the bus still
        // locked.
        reenumerate({});
        if (b.stage == BoardStage::MassStorage && b.spec.onMassStorage)
            b.spec.onMassStorage();
    }

    // The new generation makes every earlier device reference and handle unreachable; the state
    // machine restarts in dfuIDLE. An empty list keeps the current alts.
    void reenumerate(const std::vector<std::string> &alts)
    {
        if (!alts.empty())
            spec.alts = alts;
        generation++;
        address = nextAddress++;
        state = dfuIDLE;
        status = OK;
    }
};

Device::Device() : d(new Impl) {}
Device::~Device() = default;

} // namespace simusb

using namespace simusb;

// libusb keeps this type opaque, so the simulation can define it. Contexts only need to exist and
// be counted.
struct libusb_context {
    int unused = 0;
};

// A snapshot of a device at one generation, made fresh by each libusb_get_device_list call. It is
// deleted when refs reaches zero.
struct libusb_device {
    DevicePtr device;
    unsigned generation;
    libusb_context *context;
    int refs = 1;
};

// Carries the generation of the libusb_device it was opened from, so it goes stale when the device
// re-enumerates. selectedAlt stays -1 until an alt setting is chosen.
struct libusb_device_handle {
    DevicePtr device;
    unsigned generation;
    libusb_context *context;
    std::set<int> claimed;
    int selectedAlt = -1;
};

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

// A device is reachable while still present and not re-enumerated since the reference was taken.
bool reachable(const DevicePtr &device, unsigned generation)
{
    return device->d->present && device->d->generation == generation;
}

// vanishAfterReply is cleared so the removal happens once. A device already off the bus just stays
// off it.
void vanish(Device::Impl &d)
{
    d.present = false;
    d.vanishAfterReply = false;
    bus.erase(std::remove_if(bus.begin(), bus.end(),
                             [&](const DevicePtr &p) { return p->d.get() == &d; }),
              bus.end());
}

// Boards that booted on leave the bus; devices still coming up are not listed yet.
void updateBus()
{
    const Clock::time_point now = Clock::now();
    std::vector<Device::Impl *> leaving;
    for (const DevicePtr &device : bus)
        if (device->d->leaveScheduled && now >= device->d->leaveAt)
            leaving.push_back(device->d.get());
    for (Device::Impl *d : leaving)
        vanish(*d);
}

// Devices coming up stay hidden until hiddenUntil.
bool listed(const DevicePtr &device)
{
    return Clock::now() >= device->d->hiddenUntil;
}

// Empty when no alt is selected, or when re-enumeration left fewer alts than the selected index.
std::string selectedAltName(const libusb_device_handle *h)
{
    const auto &alts = h->device->d->spec.alts;
    if (h->selectedAlt < 0 || size_t(h->selectedAlt) >= alts.size())
        return std::string();
    return alts[size_t(h->selectedAlt)];
}

// Raw bytes for the configuration's extra field take precedence. Otherwise the functional
// descriptor goes there only when it is placed at configuration level.
std::vector<uint8_t> configExtra(const DeviceSpec &spec, const std::vector<uint8_t> &func)
{
    if (spec.rawConfigExtra)
        return spec.configExtra;
    return spec.funcPlace == FuncPlace::Configuration ? func : std::vector<uint8_t>();
}

// The buffer comes from new[], matching the delete[] in libusb_free_config_descriptor. An empty
// input gives nullptr, which delete[] accepts.
unsigned char *copyBytes(const std::vector<uint8_t> &bytes)
{
    if (bytes.empty())
        return nullptr;
    auto *p = new unsigned char[bytes.size()];
    memcpy(p, bytes.data(), bytes.size());
    return p;
}

libusb_interface_descriptor makeAlt(uint8_t number, uint8_t alt, uint8_t cls, uint8_t sub,
                                    uint8_t protocol, uint8_t iInterface)
{
    libusb_interface_descriptor a{};
    a.bLength = LIBUSB_DT_INTERFACE_SIZE;
    a.bDescriptorType = LIBUSB_DT_INTERFACE;
    a.bInterfaceNumber = number;
    a.bAlternateSetting = alt;
    a.bInterfaceClass = cls;
    a.bInterfaceSubClass = sub;
    a.bInterfaceProtocol = protocol;
    a.iInterface = iInterface;
    return a;
}

} // namespace

namespace simusb
{

// The initial state and status let a test start a device mid-protocol, for example in dfuERROR.
DevicePtr attach(const DeviceSpec &spec, uint8_t initialState, uint8_t initialStatus)
{
    Lock lock(busMutex);
    auto device = std::make_shared<Device>();
    device->d->spec = spec;
    device->d->address = nextAddress++;
    device->d->state = initialState;
    device->d->status = initialStatus;
    bus.push_back(device);
    return device;
}

// The lock is taken again after attach() returns, before the board is fitted. A missing eMMC file
// is not reported to the caller; it is recorded among the device's protocol errors.
DevicePtr attachBoard(const BoardSpec &board)
{
    DeviceSpec spec;
    spec.transferSize = board.transferSize;
    spec.busNumber = board.busNumber;
    spec.ports = board.ports;
    DevicePtr device = attach(spec);
    Lock lock(busMutex);
    device->knobs.pollTimeoutMs = board.pollTimeoutMs;
    auto b = std::make_unique<Board>();
    b->spec = board;
    b->romIgnoresLeft = board.romIgnoresTiboot3;
    b->emmcFd = open(board.emmcPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (b->emmcFd < 0)
        device->d->errors.push_back("cannot open the eMMC backing file");
    device->d->board = std::move(b);
    return device;
}

// Each device is marked absent, so handles still open fail with LIBUSB_ERROR_NO_DEVICE. The live
// counters are left as they are.
void resetBus()
{
    Lock lock(busMutex);
    for (auto &device : bus)
        device->d->present = false;
    bus.clear();
    listCalls = 0;
}

int openContexts()
{
    return liveContexts;
}
int openHandles()
{
    return liveHandles;
}
int claimedInterfaces()
{
    return liveClaims;
}
int enumerations()
{
    Lock lock(busMutex);
    return listCalls;
}

int deviceReferences()
{
    return liveDeviceRefs;
}

bool Device::present() const
{
    Lock lock(busMutex);
    return d->present;
}

uint8_t Device::state() const
{
    Lock lock(busMutex);
    return d->state;
}

uint8_t Device::address() const
{
    return d->address;
}

std::vector<std::string> Device::alts() const
{
    Lock lock(busMutex);
    return d->spec.alts;
}

std::vector<Request> Device::requests() const
{
    Lock lock(busMutex);
    return d->log;
}

// Lists (wValue, wLength) for each data DNLOAD in the log, including refused, stalled and
// unanswered ones. 0x21 is a host-to-device class request to an interface.
std::vector<std::pair<uint16_t, uint16_t>> Device::dnloads() const
{
    Lock lock(busMutex);
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const Request &r : d->log)
        if (r.bmRequestType == 0x21 && r.bRequest == DFU_DNLOAD && r.wLength > 0)
            out.emplace_back(r.wValue, r.wLength);
    return out;
}

int Device::zeroLengthDnloads() const
{
    Lock lock(busMutex);
    return int(std::count_if(d->log.begin(), d->log.end(), [](const Request &r) {
        return r.bmRequestType == 0x21 && r.bRequest == DFU_DNLOAD && r.wLength == 0;
    }));
}

// Matches class requests in either direction, to any recipient: bits 5 and 6 of bmRequestType
// equal to 01.
int Device::count(uint8_t bRequest) const
{
    Lock lock(busMutex);
    return int(std::count_if(d->log.begin(), d->log.end(), [&](const Request &r) {
        return (r.bmRequestType & 0x60) == 0x20 && r.bRequest == bRequest;
    }));
}

std::vector<uint8_t> Device::received(const std::string &alt) const
{
    Lock lock(busMutex);
    const auto it = d->received.find(alt);
    return it == d->received.end() ? std::vector<uint8_t>() : it->second;
}

Pacing Device::pacing() const
{
    Lock lock(busMutex);
    return d->pacing;
}

uint64_t Device::receivedBytes(const std::string &alt) const
{
    Lock lock(busMutex);
    const auto it = d->receivedBytes.find(alt);
    return it == d->receivedBytes.end() ? 0 : it->second;
}

std::vector<std::string> Device::protocolErrors() const
{
    Lock lock(busMutex);
    return d->errors;
}

int Device::resets() const
{
    Lock lock(busMutex);
    return d->resets;
}

BoardStage Device::stage() const
{
    Lock lock(busMutex);
    return d->board ? d->board->stage : BoardStage::BootRom;
}

// Counts downloads over the device's whole life, since completedTotal survives resets.
int Device::completedDownloads(const std::string &alt) const
{
    Lock lock(busMutex);
    if (!d->board)
        return 0;
    const auto it = d->board->completedTotal.find(alt);
    return it == d->board->completedTotal.end() ? 0 : it->second;
}

// Calling unplug again after the device is gone does nothing.
void Device::unplug()
{
    Lock lock(busMutex);
    if (d->present)
        vanish(*d);
}

// Only the log and the errors are cleared; received data and pacing stay.
void Device::clearLog()
{
    Lock lock(busMutex);
    d->log.clear();
    d->errors.clear();
}

} // namespace simusb

// ---- the libusb-1.0 API subset ----

int LIBUSB_CALL libusb_init(libusb_context **ctx)
{
    Lock lock(busMutex);
    *ctx = new libusb_context;
    // Each context is a separate allocation, counted until libusb_exit.
    liveContexts++;
    return 0;
}

void LIBUSB_CALL libusb_exit(libusb_context *ctx)
{
    Lock lock(busMutex);
    // A null context is ignored.
    if (!ctx)
        return;
    delete ctx;
    liveContexts--;
}

const char *LIBUSB_CALL libusb_error_name(int code)
{
    switch (code) {
    case LIBUSB_SUCCESS:
        // Both names share the value 0.
        return "LIBUSB_SUCCESS / LIBUSB_TRANSFER_COMPLETED";
    case LIBUSB_ERROR_IO:
        return "LIBUSB_ERROR_IO";
    case LIBUSB_ERROR_INVALID_PARAM:
        return "LIBUSB_ERROR_INVALID_PARAM";
    case LIBUSB_ERROR_ACCESS:
        return "LIBUSB_ERROR_ACCESS";
    case LIBUSB_ERROR_NO_DEVICE:
        return "LIBUSB_ERROR_NO_DEVICE";
    case LIBUSB_ERROR_NOT_FOUND:
        return "LIBUSB_ERROR_NOT_FOUND";
    case LIBUSB_ERROR_BUSY:
        return "LIBUSB_ERROR_BUSY";
    case LIBUSB_ERROR_TIMEOUT:
        return "LIBUSB_ERROR_TIMEOUT";
    case LIBUSB_ERROR_OVERFLOW:
        return "LIBUSB_ERROR_OVERFLOW";
    case LIBUSB_ERROR_PIPE:
        return "LIBUSB_ERROR_PIPE";
    case LIBUSB_ERROR_INTERRUPTED:
        return "LIBUSB_ERROR_INTERRUPTED";
    case LIBUSB_ERROR_NO_MEM:
        return "LIBUSB_ERROR_NO_MEM";
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return "LIBUSB_ERROR_NOT_SUPPORTED";
    case LIBUSB_ERROR_OTHER:
        return "LIBUSB_ERROR_OTHER";
    default:
        return "**UNKNOWN**";
    }
}

ssize_t LIBUSB_CALL libusb_get_device_list(libusb_context *ctx, libusb_device ***list)
{
    Lock lock(busMutex);
    listCalls++;
    // Boards whose leave time has passed are removed first, so they drop out of this listing.
    updateBus();
    // The array has room for every device on the bus plus the null terminator, even when some are
    // hidden.
    auto **out = new libusb_device *[bus.size() + 1];
    size_t n = 0;
    for (const DevicePtr &device : bus) {
        if (!listed(device))
            continue;
        // Each entry starts with one reference, counted in liveDeviceRefs.
        out[n++] = new libusb_device{device, device->d->generation, ctx};
        liveDeviceRefs++;
    }
    out[n] = nullptr;
    *list = out;
    return ssize_t(n);
}

void LIBUSB_CALL libusb_free_device_list(libusb_device **list, int unref_devices)
{
    if (!list)
        return;
    // The walk stops at the null terminator. Without unref_devices the entries keep their
    // references, and the caller must unref them later.
    if (unref_devices)
        for (libusb_device **p = list; *p; p++)
            libusb_unref_device(*p);
    delete[] list;
}

libusb_device *LIBUSB_CALL libusb_ref_device(libusb_device *dev)
{
    Lock lock(busMutex);
    dev->refs++;
    liveDeviceRefs++;
    return dev;
}

void LIBUSB_CALL libusb_unref_device(libusb_device *dev)
{
    Lock lock(busMutex);
    // A null device is ignored.
    if (!dev)
        return;
    liveDeviceRefs--;
    if (--dev->refs == 0)
        delete dev;
}

// A fixed USB 2.0 device with a 64-byte control endpoint and one configuration. The serial string
// index is 0 when there is no serial.
int LIBUSB_CALL libusb_get_device_descriptor(libusb_device *dev, libusb_device_descriptor *desc)
{
    Lock lock(busMutex);
    const DeviceSpec &spec = dev->device->d->spec;
    *desc = libusb_device_descriptor{};
    desc->bLength = LIBUSB_DT_DEVICE_SIZE;
    desc->bDescriptorType = LIBUSB_DT_DEVICE;
    desc->bcdUSB = 0x0200;
    desc->bMaxPacketSize0 = 64;
    desc->idVendor = spec.vendor;
    desc->idProduct = spec.product;
    desc->bcdDevice = spec.bcdDevice;
    desc->iSerialNumber = spec.serial.empty() ? 0 : SERIAL_INDEX;
    desc->bNumConfigurations = 1;
    return 0;
}

int LIBUSB_CALL libusb_get_config_descriptor(libusb_device *dev, uint8_t config_index,
                                             libusb_config_descriptor **config)
{
    Lock lock(busMutex);
    // Only configuration index 0 exists.
    if (config_index != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    const Device::Impl &d = *dev->device->d;
    const DeviceSpec &spec = d.spec;
    const std::vector<uint8_t> func = d.funcDescriptor();
    // With a leading vendor interface there are two interfaces, and the DFU one comes last.
    const int interfaces = spec.leadingOtherInterface ? 2 : 1;

    auto *cfg = new libusb_config_descriptor{};
    cfg->bLength = LIBUSB_DT_CONFIG_SIZE;
    cfg->bDescriptorType = LIBUSB_DT_CONFIG;
    cfg->bNumInterfaces = uint8_t(interfaces);
    cfg->bConfigurationValue = 1;
    const std::vector<uint8_t> extra = configExtra(spec, func);
    cfg->extra = copyBytes(extra);
    cfg->extra_length = int(extra.size());

    auto *intfs = new libusb_interface[interfaces];
    if (spec.leadingOtherInterface) {
        auto *other = new libusb_interface_descriptor[1];
        other[0] = makeAlt(0, 0, 0xff, 0, 0, 0);
        intfs[0].altsetting = other;
        intfs[0].num_altsetting = 1;
    }
    // One DFU alt setting per alt name, each named by its own string index. With no alts the array
    // is empty and num_altsetting is 0.
    auto *alts = new libusb_interface_descriptor[spec.alts.size()];
    for (size_t i = 0; i < spec.alts.size(); i++) {
        alts[i] = makeAlt(d.dfuInterface(), uint8_t(i), 0xfe, 0x01, spec.protocol,
                          uint8_t(FIRST_ALT_INDEX + i));
        // With interface placement, every alt setting carries its own copy of the functional
        // descriptor. With the descriptor marked missing, neither this nor the configuration
        // carries it.
        if (spec.funcPlace == FuncPlace::Interface) {
            alts[i].extra = copyBytes(func);
            alts[i].extra_length = int(func.size());
        }
    }
    intfs[interfaces - 1].altsetting = alts;
    intfs[interfaces - 1].num_altsetting = int(spec.alts.size());
    cfg->interface = intfs;
    *config = cfg;
    return 0;
}

void LIBUSB_CALL libusb_free_config_descriptor(libusb_config_descriptor *config)
{
    if (!config)
        return;
    // Frees what libusb_get_config_descriptor allocated, in the same shape: each alt's extra, each
    // alt array, the interface array, then the configuration.
    for (int i = 0; i < config->bNumInterfaces; i++) {
        const libusb_interface &intf = config->interface[i];
        for (int a = 0; a < intf.num_altsetting; a++)
            delete[] intf.altsetting[a].extra;
        delete[] intf.altsetting;
    }
    delete[] config->interface;
    delete[] config->extra;
    delete config;
}

uint8_t LIBUSB_CALL libusb_get_bus_number(libusb_device *dev)
{
    Lock lock(busMutex);
    return dev->device->d->spec.busNumber;
}

int LIBUSB_CALL libusb_get_port_numbers(libusb_device *dev, uint8_t *port_numbers,
                                        int port_numbers_len)
{
    Lock lock(busMutex);
    const std::vector<uint8_t> &ports = dev->device->d->spec.ports;
    // A buffer too small for the port path gives LIBUSB_ERROR_OVERFLOW and copies nothing.
    if (int(ports.size()) > port_numbers_len)
        return LIBUSB_ERROR_OVERFLOW;
    std::copy(ports.begin(), ports.end(), port_numbers);
    return int(ports.size());
}

uint8_t LIBUSB_CALL libusb_get_device_address(libusb_device *dev)
{
    Lock lock(busMutex);
    return dev->device->d->address;
}

int LIBUSB_CALL libusb_open(libusb_device *dev, libusb_device_handle **handle)
{
    Lock lock(busMutex);
    // A stale reference cannot be opened.
    if (!reachable(dev->device, dev->generation))
        return LIBUSB_ERROR_NO_DEVICE;
    // An open error set on the spec fails every open.
    if (dev->device->d->spec.openError)
        return dev->device->d->spec.openError;
    Knobs &k = dev->device->knobs;
    // The knob lets opensBeforeError opens succeed first. With 2, the first two opens succeed and
    // every later one fails, since the counter keeps falling.
    if (k.openError && k.opensBeforeError-- <= 0)
        return k.openError;
    *handle = new libusb_device_handle{dev->device, dev->generation, dev->context, {}, -1};
    liveHandles++;
    return 0;
}

void LIBUSB_CALL libusb_close(libusb_device_handle *handle)
{
    Lock lock(busMutex);
    if (!handle)
        return;
    // Closing drops the handle's claims from the live count without a release call.
    liveClaims -= int(handle->claimed.size());
    delete handle;
    liveHandles--;
}

int LIBUSB_CALL libusb_claim_interface(libusb_device_handle *handle, int interface_number)
{
    Lock lock(busMutex);
    if (!reachable(handle->device, handle->generation))
        return LIBUSB_ERROR_NO_DEVICE;
    if (handle->device->knobs.claimError)
        return handle->device->knobs.claimError;
    // Claiming the same interface twice counts once.
    if (handle->claimed.insert(interface_number).second)
        liveClaims++;
    return 0;
}

int LIBUSB_CALL libusb_release_interface(libusb_device_handle *handle, int interface_number)
{
    Lock lock(busMutex);
    // The claim is removed even when the device is gone; the result then reports
    // LIBUSB_ERROR_NO_DEVICE.
    if (handle->claimed.erase(interface_number) == 0)
        return LIBUSB_ERROR_NOT_FOUND;
    liveClaims--;
    return reachable(handle->device, handle->generation) ? 0 : LIBUSB_ERROR_NO_DEVICE;
}

int LIBUSB_CALL libusb_set_interface_alt_setting(libusb_device_handle *handle, int interface_number,
                                                 int alternate_setting)
{
    Lock lock(busMutex);
    if (!reachable(handle->device, handle->generation))
        return LIBUSB_ERROR_NO_DEVICE;
    if (handle->device->knobs.altError)
        return handle->device->knobs.altError;
    // Any claimed interface number is accepted. The alt index must exist on the device, and it
    // later names the alt for class requests on this handle.
    if (!handle->claimed.count(interface_number) ||
        size_t(alternate_setting) >= handle->device->d->spec.alts.size())
        return LIBUSB_ERROR_NOT_FOUND;
    handle->selectedAlt = alternate_setting;
    return 0;
}

int LIBUSB_CALL libusb_reset_device(libusb_device_handle *handle)
{
    Lock lock(busMutex);
    Device &device = *handle->device;
    Device::Impl &d = *device.d;
    // A stale handle cannot reset, and the reset is not counted.
    if (!reachable(handle->device, handle->generation))
        return LIBUSB_ERROR_NOT_FOUND;
    d.resets++;
    if (device.knobs.resetError)
        return device.knobs.resetError;
    // Each outcome that changes the device returns LIBUSB_ERROR_NOT_FOUND, as libusb does when the
    // device must be found again. The handle is then unusable.
    if (device.knobs.vanishOnReset) {
        vanish(d);
        return LIBUSB_ERROR_NOT_FOUND;
    }
    if (d.board) {
        d.advanceBoard();
        return LIBUSB_ERROR_NOT_FOUND;
    }
    if (!device.knobs.altsAfterReset.empty()) {
        d.reenumerate(device.knobs.altsAfterReset);
        return LIBUSB_ERROR_NOT_FOUND;
    }
    // A plain reset returns the state machine to dfuIDLE and keeps the handle valid.
    d.state = dfuIDLE;
    d.status = OK;
    return 0;
}

namespace simbus
{

std::recursive_mutex &mutex()
{
    return busMutex;
}

bool reachable(libusb_device_handle *handle)
{
    return ::reachable(handle->device, handle->generation);
}

// A device that is gone fails at once instead of hanging.
bool hangs(libusb_device_handle *handle)
{
    return reachable(handle) && handle->device->d->hanging;
}

libusb_context *contextOf(libusb_device_handle *handle)
{
    return handle->context;
}

// Also logs answered requests: control() calls it after every reply, using the alt selected at the
// time.
void logUnanswered(libusb_device_handle *handle, const Setup &setup, unsigned int timeout,
                   int result)
{
    handle->device->d->log.push_back(Request{setup.bmRequestType, setup.bRequest, setup.wValue,
                                             setup.wIndex, setup.wLength, timeout,
                                             selectedAltName(handle), result});
}

int control(libusb_device_handle *handle, const Setup &setup, unsigned char *data,
            unsigned int timeout)
{
    Device &device = *handle->device;
    Device::Impl &d = *device.d;
    int result;
    // A stale handle to a device still present gets LIBUSB_ERROR_NO_DEVICE. A device that vanished
    // answers with the configured vanishedError.
    if (!reachable(handle)) {
        result = d.present ? LIBUSB_ERROR_NO_DEVICE : device.knobs.vanishedError;
    } else if (setup.bmRequestType == LIBUSB_ENDPOINT_IN &&
               setup.bRequest == LIBUSB_REQUEST_GET_DESCRIPTOR) {
        // Only standard device-to-host GET_DESCRIPTOR requests are served here.
        result = d.getDescriptor(setup.wValue, data, setup.wLength);
    } else if ((setup.bmRequestType & 0x7f) == 0x21) {
        if (setup.wIndex != d.dfuInterface()) {
            d.errors.push_back("class request to interface " + std::to_string(setup.wIndex));
            result = LIBUSB_ERROR_PIPE;
        } else {
            result = d.classRequest(device.knobs, selectedAltName(handle), setup.bRequest,
                                    setup.wValue, data, setup.wLength);
        }
    } else {
        // Every other request stalls.
        result = LIBUSB_ERROR_PIPE;
    }
    logUnanswered(handle, setup, timeout, result);
    // The request that set vanishAfterReply keeps its result; the device is gone for the next one.
    if (d.vanishAfterReply)
        vanish(d);
    return result;
}

} // namespace simbus

int LIBUSB_CALL libusb_control_transfer(libusb_device_handle *handle, uint8_t request_type,
                                        uint8_t bRequest, uint16_t wValue, uint16_t wIndex,
                                        unsigned char *data, uint16_t wLength, unsigned int timeout)
{
    const simbus::Setup setup{request_type, bRequest, wValue, wIndex, wLength};
    {
        Lock lock(busMutex);
        // The lock is held only to check for a hang; the sleep below runs without it, so other
        // threads can use the bus meanwhile.
        if (!simbus::hangs(handle))
            return simbus::control(handle, setup, data, timeout);
    }
    // A device that stopped answering lets the request wait out its whole time-out.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout);
    // A time-out of 0, libusb's "no time-out", waits forever.
    while (timeout == 0 || Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Lock lock(busMutex);
    simbus::logUnanswered(handle, setup, timeout, LIBUSB_ERROR_TIMEOUT);
    return LIBUSB_ERROR_TIMEOUT;
}
