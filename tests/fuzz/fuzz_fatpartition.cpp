// A FAT file system made of arbitrary bytes, as the customization and the boot-file reader meet
// it: look files up, read them, and replace and create files, then write the changes back.

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "fuzzinput.h"

#include <stdexcept>

namespace
{
// Room for a FAT32 file system of the smallest size; the input is its start, the rest zeros.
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
    if (!file.open(image.fd(), QIODevice::ReadWrite))
        return 0;
    DeviceWrapper dw(&file);
    try {
        DeviceWrapperFatPartition fat(&dw, 0, ImageSize);
        fat.fileExists(QStringLiteral("config.txt"));
        fat.readFile(QStringLiteral("cmdline.txt"), 1024 * 1024);
        fat.readFile(QStringLiteral("A Long File Name With Spaces.txt"), 1024 * 1024);
        fat.writeFile(QStringLiteral("config.txt"), QByteArray(700, 'c'));
        fat.writeFile(QStringLiteral("user-data"), QByteArray());
        fat.writeFile(QStringLiteral("network-config"), QByteArray(5000, 'n'));
        dw.sync();
    } catch (const std::runtime_error &) {
        dw.discardChanges();
    }
    return 0;
}
