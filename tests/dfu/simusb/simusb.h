#pragma once
// A simulated USB bus behind the libusb-1.0 API. The DFU code under test calls libusb_* as usual;
// this library answers those calls from scriptable DFU 1.1 devices that tests put on the bus.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace simusb
{

// DFU 1.1 states and status codes as the device reports them.
enum State : uint8_t {
    appIDLE = 0,
    dfuIDLE = 2,
    dfuDNLOAD_SYNC = 3,
    dfuDNBUSY = 4,
    dfuDNLOAD_IDLE = 5,
    dfuMANIFEST_SYNC = 6,
    dfuMANIFEST = 7,
    dfuMANIFEST_WAIT_RESET = 8,
    dfuUPLOAD_IDLE = 9,
    dfuERROR = 10,
};

enum Status : uint8_t {
    OK = 0,
    errWRITE = 3,
    errVERIFY = 7,
    errADDRESS = 8,
    errUNKNOWN = 14,
    errSTALLEDPKT = 15,
};

// Where the device keeps its DFU functional descriptor.
enum class FuncPlace { Configuration, Interface, DeviceOnly, Missing };

enum class ManifestEnd { Idle, WaitReset };

// What U-Boot does on the DETACH after the image: go on with its boot script and leave USB once
// it has written (built with CONFIG_SPL_DFU_NO_RESET), or reset the board at once, which, with
// the boot switches still on USB, brings the boot ROM back on the same port.
enum class AfterImageDetach { BootsOn, ResetsToRom };

// What a device looks like on the bus. Defaults: an AM62x boot ROM in DFU mode.
struct DeviceSpec {
    uint16_t vendor = 0x0451;
    uint16_t product = 0x6165;
    uint16_t bcdDevice = 0x0100;
    std::string serial = "AM62X0001"; // empty: no serial-number string
    std::vector<std::string> alts{"bootloader"};
    uint8_t protocol = 2; // 2: DFU mode, 1: run-time mode
    uint16_t transferSize = 512;
    uint16_t dfuVersion = 0x0110;
    uint8_t funcLength = 9; // bytes of the functional descriptor the device presents
    FuncPlace funcPlace = FuncPlace::Configuration;
    bool leadingOtherInterface = false; // a vendor interface 0 before the DFU interface
    bool rawConfigExtra = false;        // use configExtra verbatim as the configuration's extra
    std::vector<uint8_t> configExtra;
    // String descriptors by index that replace the generated ones (index 0: language list), and
    // indices whose request fails with the given libusb error.
    std::map<uint8_t, std::vector<uint8_t>> rawStrings;
    std::map<uint8_t, int> stringErrors;
    int openError = 0;
    uint8_t busNumber = 1;
    std::vector<uint8_t> ports{1}; // the port path from the root hub
};

// One control transfer as the device saw it.
struct Request {
    uint8_t bmRequestType;
    uint8_t bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
    unsigned int timeout;
    std::string alt; // name of the alternate setting selected on the handle
    int result;
};

// Per-device behaviour; tests change these before or between operations.
struct Knobs {
    uint32_t pollTimeoutMs = 0;
    int busyPolls = 0;     // GETSTATUS replies in dfuDNBUSY after each block
    int manifestPolls = 0; // GETSTATUS replies in dfuMANIFEST after the closing download
    ManifestEnd manifestEnd = ManifestEnd::Idle;
    uint8_t manifestError = OK; // status reported (in dfuERROR) at the end of manifestation
    int stuckState = -1;        // dfuDNBUSY or dfuMANIFEST: never leaves it
    std::map<int, uint8_t> errorOnBlock; // data DNLOAD ordinal (since attach) -> status
    int failStatusReads = 0;             // the next n GETSTATUS fail with failStatusError
    int failStatusError = -1;            // LIBUSB_ERROR_IO
    int failDnloadAt = -1;    // this data DNLOAD ordinal (since attach) fails with dnloadError
    int dnloadError = -9;     // LIBUSB_ERROR_PIPE
    int zeroLengthError = 0;  // the closing zero-length DNLOAD fails with this libusb error
    int resetError = 0;       // libusb_reset_device fails with this error
    int openError = 0;        // libusb_open fails with this error ...
    int opensBeforeError = 0; // ... after this many successful opens
    int claimError = 0;
    int altError = 0;
    int vanishAfterBlocks = -1; // leaves the bus after this many data blocks were taken
    bool vanishOnZeroLength = false;
    bool vanishOnDetach = false;
    bool vanishOnReset = false;
    int vanishedError = -4; // LIBUSB_ERROR_NO_DEVICE, what requests get afterwards
    // Stops answering after this many data blocks were taken: every later request (synchronous or
    // submitted) stays pending until its time-out runs out or it is cancelled.
    int hangAfterBlocks = -1;
    std::vector<std::string> altsAfterReset; // re-enumerate with these alternate settings
    std::string sinkPath; // when set, received data goes into this file instead of memory
};

// How the last download session was paced: the time the device, ready for the next block, waited
// for it to arrive (summed, and the longest single wait), over how many blocks, the waits of a
// millisecond or more among them (stalls rather than a block's turnaround), and the time it
// reported itself busy writing.
struct Pacing {
    uint64_t blocks = 0;
    double waitedMicros = 0;
    double longestWaitMicros = 0;
    uint64_t stalls = 0;
    double stalledMicros = 0;
    double busyMicros = 0;
};

class Device;
using DevicePtr = std::shared_ptr<Device>;

// A simulated AM62x board on one USB port. Its boot ROM offers "bootloader"; after tiboot3.bin
// and a detach it re-enumerates as the first loader ("tispl.bin", "u-boot.img"), which takes
// tispl.bin first and stalls a u-boot.img sent before it; after both, U-Boot offers "rawemmc"
// (and "ums"). The "rawemmc" stream lands in the eMMC backing file from its start; after the
// closing download and a DETACH the board boots on and leaves USB, or resets to its boot ROM.
// "UMS1" sent to "ums" turns it into a mass-storage device (0525:a4a5) and calls onMassStorage.
// A stalled DNLOAD leaves the stage in dfuERROR with errSTALLEDPKT until a CLRSTATUS.
enum class BoardStage { BootRom, FirstLoader, UBoot, MassStorage };

struct BoardSpec {
    std::string emmcPath;                  // backing file of the eMMC (must exist)
    bool ums = false;                      // U-Boot offers "ums" after "rawemmc"
    int romIgnoresTiboot3 = 0;             // the boot ROM drops this many tiboot3.bin
    std::map<std::string, int> stageFails; // alt name -> downloads refused with LIBUSB_ERROR_BUSY
    std::map<std::string, int> stallOnce; // alt name -> block (from 0) of its download stalled once
    // Status the boot ROM reports at the end of every tiboot3.bin, as for a file made for another
    // security type (GP, HS-FS, HS-SE); OK takes it. A rejecting ROM keeps offering "bootloader".
    uint8_t romRejectsTiboot3 = OK;
    int ubootDelayMs = 0;                   // U-Boot appears this long after u-boot.img
    int leaveUsbAfterMs = 0;                // after the image's DETACH; below 0: never leaves
    int64_t disconnectAfterImageBytes = -1; // unplugged mid-stream after this many image bytes
    int64_t hangAfterImageBytes = -1;       // U-Boot stops answering after this many image bytes
    AfterImageDetach afterImageDetach = AfterImageDetach::BootsOn;
    int romBackAfterMs = 0;     // ResetsToRom: the boot ROM shows up this long after the DETACH
    uint32_t pollTimeoutMs = 0; // bwPollTimeout of every status reply
    uint16_t transferSize = 4096;
    uint8_t busNumber = 1;
    std::vector<uint8_t> ports{1};
    std::function<void()> onMassStorage; // called (bus locked) when the board switched to UMS
};

// Puts a device on the bus (at the end of the device list) and returns it.
DevicePtr attach(const DeviceSpec &spec, uint8_t initialState = dfuIDLE,
                 uint8_t initialStatus = OK);
DevicePtr attachBoard(const BoardSpec &spec);
// Removes every device and forgets everything; call between tests.
void resetBus();
// Live libusb objects, so tests can check that everything was released.
int openContexts();
int openHandles();
int claimedInterfaces();
int deviceReferences();
// Number of libusb_get_device_list calls since resetBus().
int enumerations();
// Transfers submitted and not yet handed back through their callback.
int transfersInFlight();
// Transfers submitted to a board that does not answer, still waiting for their time limit.
int wedgedTransfers();

class Device
{
public:
    Knobs knobs;

    bool present() const;
    uint8_t state() const;
    uint8_t address() const;
    std::vector<std::string> alts() const;
    std::vector<Request> requests() const;
    // DNLOAD requests with data, as (block number, length), and the closing zero-length ones.
    std::vector<std::pair<uint16_t, uint16_t>> dnloads() const;
    int zeroLengthDnloads() const;
    int count(uint8_t bRequest) const;
    // Data of the last download session into the named alternate setting.
    std::vector<uint8_t> received(const std::string &alt) const;
    uint64_t receivedBytes(const std::string &alt) const;
    // Requests that a real DFU 1.1 device would have refused (wrong state, block number,
    // oversized block, a status poll before the poll time-out ran out).
    std::vector<std::string> protocolErrors() const;
    int resets() const;
    Pacing pacing() const;
    void clearLog();
    // Board only: where it is in its boot, and the downloads each alternate setting completed.
    BoardStage stage() const;
    int completedDownloads(const std::string &alt) const;
    // Takes the device off the bus, as pulling its cable does.
    void unplug();

    struct Impl;
    std::unique_ptr<Impl> d;
    Device();
    ~Device();
};

} // namespace simusb
