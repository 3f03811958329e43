/*
 * Wraps liblzma's multi-threaded stream decoder behind ImageDecoder: the constructor sets it up,
 * read() feeds it input and pulls decoded bytes until the output is full, the stream ends or the
 * job is cancelled, and the destructor frees it. Library failures are thrown as runtime_error,
 * with texts that match the archive library's.
 */
#include "xzimagedecoder.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{
// The texts the archive library gives for the same failures, so that a user sees the same
// message whichever decoder ran.
const char *errorText(lzma_ret ret)
{
    switch (ret) {
    case LZMA_MEM_ERROR:
        return "Lzma library error: Cannot allocate memory";
    case LZMA_MEMLIMIT_ERROR:
        return "Lzma library error: Out of memory";
    case LZMA_FORMAT_ERROR:
        return "Lzma library error: format not recognized";
    case LZMA_OPTIONS_ERROR:
        return "Lzma library error: Invalid options";
    case LZMA_DATA_ERROR:
        return "Lzma library error: Corrupted input data";
    case LZMA_BUF_ERROR:
        return "the .xz file ends early (incomplete download?)";
    default:
        return "Lzma decompression failed:  Unknown error";
    }
}

uint32_t decoderThreads()
{
    // lzma_cputhreads() gives 0 when it cannot tell the core count, so at least one thread is
    // asked for.
    return std::max<uint32_t>(1, lzma_cputhreads());
}
} // namespace

bool XzImageDecoder::hasMagic(const void *data, size_t len)
{
    static const unsigned char magic[] = {0xFD, '7', 'z', 'X', 'Z', 0x00};
    return startsWith(data, len, magic, sizeof(magic));
}

XzImageDecoder::XzImageDecoder(InputFunction input, const std::atomic<bool> &cancelled)
    : ImageDecoder(std::move(input), cancelled)
{
    lzma_mt options;
    std::memset(&options, 0, sizeof(options));
    // LZMA_CONCATENATED decodes several .xz streams that follow one another as one image.
    options.flags = LZMA_CONCATENATED;
    options.threads = decoderThreads();
    // With a timeout, lzma_code can return LZMA_OK without progress, so read()'s loop gets to look
    // at the cancel flag again while workers are busy.
    options.timeout = WAIT_SLICE_MS;
    options.memlimit_threading = THREADING_MEMORY_LIMIT;
    // Never refuse a file: one that needs more than the limit is decoded on one thread.
    options.memlimit_stop = UINT64_MAX;
    const lzma_ret ret = lzma_stream_decoder_mt(&_strm, &options);
    if (ret != LZMA_OK)
        throw std::runtime_error(errorText(ret));
    qDebug() << "Decoding xz with up to" << options.threads << "threads";
}

XzImageDecoder::~XzImageDecoder()
{
    lzma_end(&_strm);
}

size_t XzImageDecoder::read(char *out, size_t len)
{
    _strm.next_out = reinterpret_cast<uint8_t *>(out);
    _strm.avail_out = len;
    while (_strm.avail_out > 0 && !_streamEnded && !cancelled()) {
        if (_strm.avail_in == 0)
            nextInput(_strm.next_in, _strm.avail_in);
        // Once the input function has reported its end, LZMA_FINISH makes a truncated file fail
        // with LZMA_BUF_ERROR instead of waiting for more input.
        const lzma_ret ret = lzma_code(&_strm, inputEnded() ? LZMA_FINISH : LZMA_RUN);
        if (ret == LZMA_STREAM_END)
            _streamEnded = true;
        else if (ret != LZMA_OK)
            throw std::runtime_error(errorText(ret));
    }
    // A cancelled read returns 0 bytes, the same as an end, even if some output was produced.
    return cancelled() ? 0 : len - _strm.avail_out;
}
