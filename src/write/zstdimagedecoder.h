#pragma once

#include "imagedecoder.h"

#include <zstd.h>

// Decodes a .zst image (one frame or several in a row) with libzstd.
class ZstdImageDecoder : public ImageDecoder
{
public:
    static bool hasMagic(const void *data, size_t len);

    ZstdImageDecoder(InputFunction input, const std::atomic<bool> &cancelled);
    ~ZstdImageDecoder() override;

    size_t read(char *out, size_t len) override;

private:
    bool _flushAtEnd(ZSTD_outBuffer &out);

    ZSTD_DCtx *_ctx = nullptr;
    ZSTD_inBuffer _in = {nullptr, 0, 0};
    bool _frameOpen = false;
    bool _ended = false;
};
