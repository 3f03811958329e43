// An lsblk report of arbitrary bytes through the drive enumeration's parser. Loop, optical and RAM
// disks never become drives, whatever the report says about them.

#include "fuzzinput.h"
#include "linuxdrivelist.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto devices = Drivelist::ParseLsblkReport(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const Drivelist::DeviceDescriptor &d : devices) {
        if (d.device.empty() || d.device.rfind("/dev/loop", 0) == 0 ||
            d.device.rfind("/dev/sr", 0) == 0 || d.device.rfind("/dev/ram", 0) == 0 ||
            d.device.rfind("/dev/zram", 0) == 0)
            std::abort();
    }
    return 0;
}
