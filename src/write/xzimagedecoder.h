#pragma once

#include <lzma.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>

// Decodes an .xz image with liblzma's multi-threaded decoder: the independent blocks of a file
// made with several threads are decoded on all cores, a file of one block on one thread.
// Input is pulled through a callback that returns the length of the next piece of input (0 at
// the end, -1 on a read error); failures are thrown as std::runtime_error.
class XzImageDecoder
{
public:
    using InputFunction = std::function<ssize_t(const void **buff)>;

    // Memory the decoder may use for decoding in parallel; when a file's blocks need more, it
    // uses fewer threads, down to one (which needs what any .xz decoder needs for the file).
    static constexpr uint64_t THREADING_MEMORY_LIMIT = 128ull * 1024 * 1024;
    // How long one decoder call may wait for a worker before the cancel flag is looked at again.
    static constexpr uint32_t WAIT_SLICE_MS = 200;

    static bool hasXzMagic(const void *data, size_t len);

    XzImageDecoder(InputFunction input, const std::atomic<bool> &cancelled);
    ~XzImageDecoder();
    XzImageDecoder(const XzImageDecoder &) = delete;
    XzImageDecoder &operator=(const XzImageDecoder &) = delete;

    // Input already taken from the source (to look at its magic bytes), decoded first.
    void setPendingInput(const void *data, size_t len);
    // Fills `out` with up to `len` decoded bytes; fewer only at the end of the image.
    // Returns 0 at the end, and also once cancelled.
    size_t read(char *out, size_t len);

private:
    bool _fetchInput();

    InputFunction _input;
    const std::atomic<bool> &_cancelled;
    lzma_stream _strm = LZMA_STREAM_INIT;
    bool _inputEnded = false;
    bool _streamEnded = false;
};
