#pragma once

#include "imagedecoder.h"

#include <lzma.h>

// Decodes an .xz image with liblzma's multi-threaded decoder: the independent blocks of a file
// made with several threads are decoded on all cores, a file of one block on one thread.
class XzImageDecoder : public ImageDecoder
{
public:
    // Memory the decoder may use for decoding in parallel; when a file's blocks need more, it
    // uses fewer threads, down to one (which needs what any .xz decoder needs for the file).
    static constexpr uint64_t THREADING_MEMORY_LIMIT = 128ull * 1024 * 1024;
    // How long one decoder call may wait for a worker before the cancel flag is looked at again.
    static constexpr uint32_t WAIT_SLICE_MS = 200;

    static bool hasMagic(const void *data, size_t len);

    XzImageDecoder(InputFunction input, const std::atomic<bool> &cancelled);
    ~XzImageDecoder() override;

    size_t read(char *out, size_t len) override;

private:
    lzma_stream _strm = LZMA_STREAM_INIT;
    bool _streamEnded = false;
};
