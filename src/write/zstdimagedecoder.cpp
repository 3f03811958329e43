#include "zstdimagedecoder.h"

#include <stdexcept>
#include <string>

namespace
{
// The texts the archive library gives for the same failures.
[[noreturn]] void throwDecodeError(size_t code)
{
    throw std::runtime_error(std::string("Zstd decompression failed: ") + ZSTD_getErrorName(code));
}
} // namespace

bool ZstdImageDecoder::hasMagic(const void *data, size_t len)
{
    static const unsigned char magic[] = {0x28, 0xB5, 0x2F, 0xFD};
    return startsWith(data, len, magic, sizeof(magic));
}

ZstdImageDecoder::ZstdImageDecoder(InputFunction input, const std::atomic<bool> &cancelled)
    : ImageDecoder(std::move(input), cancelled), _ctx(ZSTD_createDCtx())
{
    if (!_ctx)
        throw std::runtime_error("Can't allocate data for zstd decompression");
}

ZstdImageDecoder::~ZstdImageDecoder()
{
    ZSTD_freeDCtx(_ctx);
}

size_t ZstdImageDecoder::read(char *out, size_t len)
{
    ZSTD_outBuffer buffer = {out, len, 0};
    while (buffer.pos < buffer.size && !_ended && !cancelled()) {
        if (_in.pos == _in.size) {
            const uint8_t *data = nullptr;
            size_t size = 0;
            if (!nextInput(data, size)) {
                _ended = _flushAtEnd(buffer);
                continue;
            }
            _in = {data, size, 0};
        }
        const size_t hint = ZSTD_decompressStream(_ctx, &buffer, &_in);
        if (ZSTD_isError(hint))
            throwDecodeError(hint);
        _frameOpen = hint != 0;
    }
    return cancelled() ? 0 : buffer.pos;
}

// With all input consumed, an open frame may still hold decoded bytes; once it has none left,
// the input was cut short. Returns true at the end of the image.
bool ZstdImageDecoder::_flushAtEnd(ZSTD_outBuffer &out)
{
    if (!_frameOpen)
        return true;
    const size_t before = out.pos;
    ZSTD_inBuffer none = {nullptr, 0, 0};
    const size_t hint = ZSTD_decompressStream(_ctx, &out, &none);
    if (ZSTD_isError(hint))
        throwDecodeError(hint);
    if (out.pos == before)
        throw std::runtime_error("Truncated zstd input");
    _frameOpen = hint != 0;
    return false;
}
