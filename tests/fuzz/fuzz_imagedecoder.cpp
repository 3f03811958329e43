// A compressed image of arbitrary bytes through the decoders that write .xz, .zst and .gz images
// straight into the write blocks, chosen by the magic bytes as the write job chooses them, with
// the input arriving in pieces as a download delivers it. Output beyond 64 MiB is not read: a
// small input may stand for a large image.

#include "fuzzinput.h"
#include "gzipimagedecoder.h"
#include "xzimagedecoder.h"
#include "zstdimagedecoder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
constexpr size_t PieceBytes = 4096;
constexpr size_t OutputLimit = 64 * 1024 * 1024;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::atomic<bool> cancelled{false};
    size_t offset = 0;
    const ImageDecoder::InputFunction input = [&](const void **buff) -> ssize_t {
        const size_t n = std::min(PieceBytes, size - offset);
        *buff = data + offset;
        offset += n;
        return ssize_t(n);
    };
    std::unique_ptr<ImageDecoder> decoder;
    if (XzImageDecoder::hasMagic(data, size))
        decoder = std::make_unique<XzImageDecoder>(input, cancelled);
    else if (ZstdImageDecoder::hasMagic(data, size))
        decoder = std::make_unique<ZstdImageDecoder>(input, cancelled);
    else if (GzipImageDecoder::hasMagic(data, size))
        decoder = std::make_unique<GzipImageDecoder>(input, cancelled);
    else
        return 0;

    std::vector<char> block(1024 * 1024);
    try {
        size_t total = 0;
        while (total < OutputLimit) {
            const size_t n = decoder->read(block.data(), block.size());
            if (n > block.size())
                std::abort();
            if (n == 0)
                break;
            total += n;
        }
    } catch (const std::runtime_error &) {
    }
    return 0;
}
