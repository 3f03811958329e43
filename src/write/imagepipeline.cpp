#include "imagepipeline.h"

#include "acceleratedcryptographichash.h"
#include "blockfanout.h"
#include "sink.h"
#include "source.h"

#include <QDebug>
#include <cstring>
#include <stdexcept>

namespace
{
constexpr size_t SECTOR_SIZE = 512;

// Thrown out of the decoding loop with the decoder's text.
struct DecodeFailure {
    QString text;
};
} // namespace

ImagePipeline::ImagePipeline(Source &source, Sink &sink, JobContext &context)
    : _source(source), _sink(sink), _context(context)
{
}

JobError ImagePipeline::run()
{
    JobError error = _run();
    if (error) {
        _source.dropCopy();
        if (_context.cancelled)
            error = JobError::cancelled();
    }
    return error;
}

JobError ImagePipeline::_run()
{
    if (JobError e = _source.open())
        return e;
    ImageStream stream(_source, _decoding, _context.cancelled);
    if (JobError e = stream.open())
        return e;

    AcceleratedCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray imageDigest;
    BlockFanOut blocks(BLOCK_SIZE, BLOCK_COUNT, _context.cancelled);
    // Hashing costs a second core about as much as writing: only when something will compare.
    const bool hashing = !_expectedHash.isEmpty() || _context.verify;
    if (hashing) {
        blocks.addConsumer([&](const BlockFanOut::Block &b) {
            digest.addData(b.data, int(b.imageLength));
            if (b.length > b.imageLength) {
                imageDigest = digest.result();
                digest.addData(b.data + b.imageLength, int(b.length - b.imageLength));
            }
            return JobError();
        });
    }
    blocks.addConsumer([this](const BlockFanOut::Block &b) {
        const JobError e = _sink.write(b.data, b.length);
        if (!e)
            _context.blockDone();
        return e;
    });

    // The first block is in hand before the destination is touched.
    BlockFanOut::Block *block = blocks.acquire();
    if (!block)
        return JobError::cancelled();
    try {
        block->imageLength = _fill(stream, block->data, FIRST_BLOCK_SIZE);
    } catch (const DecodeFailure &f) {
        return stream.failure(f.text);
    }
    if (_context.cancelled)
        return JobError::cancelled();
    if (JobError e = _sink.prepare()) {
        _sink.abandon();
        return e;
    }
    _context.phase(JobPhase::Writing);
    blocks.start();

    JobError failure;
    while (block) {
        block->length = block->imageLength;
        if (block->length == 0) {
            blocks.giveBack(block);
            break;
        }
        const bool last = block->length % SECTOR_SIZE != 0;
        if (last && _decoding == ImageStream::Decoding::Image) {
            const size_t padded = (block->length + SECTOR_SIZE - 1) / SECTOR_SIZE * SECTOR_SIZE;
            qDebug() << "Image is NOT a valid disk image, as its length is not a multiple of the "
                        "sector size of 512 bytes long";
            qDebug() << "Last write() would be" << block->length << "bytes, but padding to"
                     << padded << "bytes";
            std::memset(block->data + block->length, 0, padded - block->length);
            block->length = padded;
        }
        blocks.publish(block);
        block = blocks.acquire();
        if (!block)
            break;
        try {
            block->imageLength = _fill(stream, block->data, blocks.blockSize());
        } catch (const DecodeFailure &f) {
            blocks.giveBack(block);
            failure = stream.failure(f.text);
            break;
        }
    }
    const JobError consumerFailure = blocks.finish();
    if (failure || consumerFailure || _context.cancelled) {
        _sink.abandon();
        return _context.cancelled ? JobError::cancelled()
               : consumerFailure  ? consumerFailure
                                  : failure;
    }

    // A zip carries its central directory after the image: the download is whole only now.
    stream.drain();
    if (hashing) {
        _writtenDigest = digest.result();
        _imageHash =
            (_hashScope == HashScope::ImageBytes && !imageDigest.isEmpty() ? imageDigest
                                                                           : _writtenDigest)
                .toHex();
    }
    if (JobError e = _checkHash()) {
        _sink.abandon();
        return e;
    }
    return _sink.finish(_writtenDigest);
}

// Reads until the block is full or the image ended; only the last block of an image is short.
size_t ImagePipeline::_fill(ImageStream &stream, char *block, size_t length)
{
    try {
        return stream.read(block, length);
    } catch (const std::exception &e) {
        throw DecodeFailure{QString::fromUtf8(e.what())};
    }
}

JobError ImagePipeline::_checkHash()
{
    if (!_imageHash.isEmpty())
        qDebug() << "Hash of uncompressed image:" << _imageHash;
    if (!_expectedHash.isEmpty() && _expectedHash != _imageHash) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        return JobError(JobError::Kind::HashMismatch, _sink.hashMismatchMessage());
    }
    if (!_expectedHash.isEmpty() && _source.keepCopy())
        _context.cacheCompleted(_imageHash);
    return JobError();
}
