#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>

// Decodes a compressed image straight into the caller's write blocks, without the copy the
// archive library makes. Input is pulled through a callback that returns the length of the next
// piece of input (0 at the end, -1 on a read error); failures are thrown as std::runtime_error
// with the texts the archive library gives for the same failures.
class ImageDecoder
{
public:
    using InputFunction = std::function<ssize_t(const void **buff)>;

    virtual ~ImageDecoder() = default;
    ImageDecoder(const ImageDecoder &) = delete;
    ImageDecoder &operator=(const ImageDecoder &) = delete;

    // Input already taken from the source (to look at its magic bytes), decoded first.
    void setPendingInput(const void *data, size_t len);
    // Fills `out` with up to `len` decoded bytes; fewer only at the end of the image.
    // Returns 0 at the end, and also once cancelled.
    virtual size_t read(char *out, size_t len) = 0;

protected:
    ImageDecoder(InputFunction input, const std::atomic<bool> &cancelled);

    // The next piece of input; false once the input has ended.
    bool nextInput(const uint8_t *&data, size_t &len);
    bool inputEnded() const { return _inputEnded; }
    bool cancelled() const { return _cancelled; }

    static bool startsWith(const void *data, size_t len, const unsigned char *magic,
                           size_t magicLen);

private:
    InputFunction _input;
    const std::atomic<bool> &_cancelled;
    const uint8_t *_pending = nullptr;
    size_t _pendingLen = 0;
    bool _inputEnded = false;
};
