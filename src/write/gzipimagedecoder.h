#pragma once

#include "imagedecoder.h"

#include <zlib.h>

// Decodes a .gz image (one member or several in a row) with zlib.
class GzipImageDecoder : public ImageDecoder
{
public:
    static bool hasMagic(const void *data, size_t len);

    GzipImageDecoder(InputFunction input, const std::atomic<bool> &cancelled);
    ~GzipImageDecoder() override;

    size_t read(char *out, size_t len) override;

private:
    bool _fillInput();
    bool _anotherMemberFollows();
    [[noreturn]] void _throwDecodeError() const;

    z_stream _strm = {};
    bool _memberOpen = true;
    bool _ended = false;
};
