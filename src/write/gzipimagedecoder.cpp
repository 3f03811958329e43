#include "gzipimagedecoder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{
// zlib's window size with gzip framing (and nothing else) expected.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr unsigned char GZIP_MAGIC[] = {0x1F, 0x8B};
} // namespace

// zlib checks each member's CRC-32 and length too, so a damaged image is never taken for whole.
void GzipImageDecoder::_throwDecodeError() const
{
    std::string text = "gzip decompression failed";
    if (_strm.msg)
        text += std::string(": ") + _strm.msg;
    throw std::runtime_error(text);
}

bool GzipImageDecoder::hasMagic(const void *data, size_t len)
{
    return startsWith(data, len, GZIP_MAGIC, sizeof(GZIP_MAGIC));
}

GzipImageDecoder::GzipImageDecoder(InputFunction input, const std::atomic<bool> &cancelled)
    : ImageDecoder(std::move(input), cancelled)
{
    if (inflateInit2(&_strm, GZIP_WINDOW_BITS) != Z_OK)
        throw std::runtime_error("Can't initialize gzip decompression");
}

GzipImageDecoder::~GzipImageDecoder()
{
    inflateEnd(&_strm);
}

bool GzipImageDecoder::_fillInput()
{
    if (_strm.avail_in > 0)
        return true;
    const uint8_t *data = nullptr;
    size_t size = 0;
    if (!nextInput(data, size))
        return false;
    if (size > std::numeric_limits<uInt>::max())
        throw std::runtime_error("gzip input piece too large");
    _strm.next_in = const_cast<Bytef *>(data);
    _strm.avail_in = static_cast<uInt>(size);
    return true;
}

// After the end of a member: another member, or the end of the image (whatever follows the
// last member is not image data, as with the gzip tool).
bool GzipImageDecoder::_anotherMemberFollows()
{
    if (!_fillInput() || _strm.next_in[0] != GZIP_MAGIC[0])
        return false;
    if (inflateReset(&_strm) != Z_OK)
        _throwDecodeError();
    return true;
}

size_t GzipImageDecoder::read(char *out, size_t len)
{
    size_t filled = 0;
    while (filled < len && !_ended && !cancelled()) {
        if (!_fillInput()) {
            if (_memberOpen)
                throw std::runtime_error("truncated gzip input");
            _ended = true;
            break;
        }
        const size_t room = std::min<size_t>(len - filled, std::numeric_limits<uInt>::max());
        _strm.next_out = reinterpret_cast<Bytef *>(out + filled);
        _strm.avail_out = static_cast<uInt>(room);
        const int ret = inflate(&_strm, Z_NO_FLUSH);
        filled += room - _strm.avail_out;
        if (ret == Z_STREAM_END) {
            _memberOpen = _anotherMemberFollows();
            _ended = !_memberOpen;
        } else if (ret != Z_OK && ret != Z_BUF_ERROR) {
            _throwDecodeError();
        }
    }
    return cancelled() ? 0 : filled;
}
