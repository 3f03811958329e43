// What the DFU job reads from outside before it flashes a board: the boot list from the server,
// and an image's partition table and boot partition, from which it takes tiboot3.bin, tispl.bin
// and u-boot.img when that U-Boot has a "bootcmd_dfu" flow. The input is the list, a record
// separator (0x1e), then the image.

#include "dfuthread.h"
#include "fuzzinput.h"

#include <cstring>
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
    const auto *separator = static_cast<const uint8_t *>(memchr(data, 0x1e, size));
    const size_t listSize = separator ? size_t(separator - data) : size;
    QByteArray hashes[3];
    DfuThread::takeBootListHashes(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(listSize)), hashes);
    if (!separator)
        return 0;

    const uint8_t *image = separator + 1;
    const size_t imageSize = size - listSize - 1;
    const qint64 end =
        DfuThread::firstPartitionEnd(reinterpret_cast<const char *>(image), qint64(imageSize));
    if (end < -1 || end == 0)
        std::abort();

    q5fuzz::MemoryFile file(image, imageSize, ImageSize);
    try {
        const QList<QByteArray> files = DfuThread::readBootBinaries(
            file.path(), {QStringLiteral("tiboot3.bin"), QStringLiteral("tispl.bin"),
                          QStringLiteral("u-boot.img")});
        if (files.size() != 3)
            std::abort();
        files.at(2).contains("bootcmd_dfu");
    } catch (const std::runtime_error &) {
    }
    return 0;
}
