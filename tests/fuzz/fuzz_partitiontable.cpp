// An MBR or GPT partition table of arbitrary bytes: the partition lookup that precedes every
// customization and every boot-file read, for each of the four partitions it accepts.

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "fuzzinput.h"

#include <stdexcept>

namespace
{
constexpr quint64 ImageSize = 64ull * 1024 * 1024;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    q5fuzz::MemoryFile image(data, size, ImageSize);
    QFile file;
    if (!file.open(image.fd(), QIODevice::ReadOnly))
        return 0;
    DeviceWrapper dw(&file);
    for (int nr = 1; nr <= 4; nr++) {
        try {
            DeviceWrapperFatPartition *fat = dw.fatPartition(nr);
            fat->fileExists(QStringLiteral("tiboot3.bin"));
            delete fat;
        } catch (const std::runtime_error &) {
        }
    }
    return 0;
}
