/*
 * Holds what every decoder shares: the input callback, the cancel flag and bytes already taken
 * from the source, which nextInput() hands out before it asks the callback.
 */
#include "imagedecoder.h"

#include <cstring>
#include <stdexcept>

ImageDecoder::ImageDecoder(InputFunction input, const std::atomic<bool> &cancelled)
    : _input(std::move(input)), _cancelled(cancelled)
{
}

void ImageDecoder::setPendingInput(const void *data, size_t len)
{
    _pending = static_cast<const uint8_t *>(data);
    _pendingLen = len;
}

bool ImageDecoder::nextInput(const uint8_t *&data, size_t &len)
{
    // Pending bytes are handed out once; zeroing _pendingLen sends the next call to the callback.
    if (_pendingLen > 0) {
        data = _pending;
        len = _pendingLen;
        _pendingLen = 0;
        return true;
    }
    if (_inputEnded)
        return false;
    const void *buff = nullptr;
    const ssize_t got = _input(&buff);
    if (got < 0)
        throw std::runtime_error("archive data error");
    // A zero-length piece ends the input for good: later calls return false without calling the
    // callback again.
    if (got == 0) {
        _inputEnded = true;
        return false;
    }
    data = static_cast<const uint8_t *>(buff);
    len = static_cast<size_t>(got);
    return true;
}

bool ImageDecoder::startsWith(const void *data, size_t len, const unsigned char *magic,
                              size_t magicLen)
{
    return len >= magicLen && std::memcmp(data, magic, magicLen) == 0;
}
