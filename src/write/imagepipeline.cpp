#include "imagepipeline.h"

#include "acceleratedcryptographichash.h"
#include "blockfanout.h"
#include "blockmapfeed.h"
#include "sink.h"
#include "source.h"
#include "sourcerecogniser.h"

#include <QDebug>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace
{
constexpr size_t SECTOR_SIZE = 512;

// Thrown out of the decoding loop with the decoder's text.
struct DecodeFailure {
    QString text;
};
} // namespace

ImagePipeline::ImagePipeline(Source &source, Sink &sink, JobContext &context)
    : _source(source), _sinks{&sink}, _context(context)
{
}

void ImagePipeline::addSink(Sink &sink)
{
    _sinks.push_back(&sink);
}

JobError ImagePipeline::run()
{
    _sinkResults.assign(_sinks.size(), JobError());
    JobError error = _run();
    if (!error)
        return _firstSinkFailure();
    _source.dropCopy();
    if (_context.cancelled)
        error = JobError::cancelled();
    // What ended the run before the destinations ended on their own ends them too.
    for (size_t i = 0; i < _sinks.size(); ++i)
        if (!_sinkResults[i])
            _endSink(i, error);
    return error;
}

JobError ImagePipeline::_run()
{
    if (JobError e = _source.open())
        return e;
    ImageStream stream(_source, _decoding, _context.cancelled);
    if (_decoding == ImageStream::Decoding::Image) {
        if (JobError e = stream.readSignature(SourceRecogniser::SIGNATURE_LENGTH))
            return e;
        if (JobError e =
                SourceRecogniser::check(_source.name(), stream.signature(), _acceptAnyBytes))
            return e;
    }
    if (JobError e = stream.open())
        return e;
    std::unique_ptr<BlockMapFeed> feed;
    if (_map) {
        if (JobError e = _checkMapFits(stream))
            return e;
        feed = std::make_unique<BlockMapFeed>(*_map);
    }

    AcceleratedCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray imageDigest;
    BlockFanOut blocks(BLOCK_SIZE, BLOCK_COUNT, _context.cancelled);
    // Hashing costs a second core about as much as writing: only when something will compare
    // (a block map's ranges are read back against their own checksums).
    const bool hashing = !_expectedHash.isEmpty() || (_context.verify && !_map);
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
    if (feed) {
        blocks.addConsumer([&feed](const BlockFanOut::Block &b) {
            return feed->digest(b.data, b.offset, b.imageLength);
        });
    }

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
    if (block->imageLength == 0 && _decoding == ImageStream::Decoding::Image)
        return JobError(JobError::Kind::Source, tr("The image '%1' is empty.").arg(_source.name()));
    if (JobError e = _prepareSinks())
        return e;
    // Each destination writes on a lane of its own; one that fails ends alone.
    std::vector<int> lanes(_sinks.size(), -1);
    for (size_t i = 0; i < _sinks.size(); ++i) {
        if (_sinkResults[i])
            continue;
        Sink &sink = *_sinks[i];
        lanes[i] = blocks.addConsumer(
            [this, &feed, &sink, i](const BlockFanOut::Block &b) {
                const JobError e = feed && b.offset > 0
                                       ? feed->write(sink, b.data, b.offset, b.length)
                                       : sink.write(b.data, b.length);
                if (e)
                    _sinkEnded(i, e);
                else if (i == 0)
                    _context.blockDone();
                return e;
            },
            BlockFanOut::OnFailure::EndAlone);
    }
    _context.phase(JobPhase::Writing);
    if (_map) {
        const auto mib = [](quint64 bytes) {
            return QString::number(double(bytes) / 1048576, 'f', 1);
        };
        _context.status(tr("using the block map: writing %1 MiB of %2 MiB")
                            .arg(mib(_map->mappedBytes()), mib(_map->imageSize())));
    }
    blocks.start();

    // Without a whole-image hash to take, a local plain image is read only where it is mapped.
    const bool skipping = feed && !hashing && stream.canSkip();
    quint64 position = 0;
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
        position = block->offset + block->imageLength;
        if (_map && position > _map->imageSize()) {
            blocks.giveBack(block);
            failure = _mapSizeMismatch(position, true);
            break;
        }
        blocks.publish(block);
        block = blocks.acquire();
        if (!block)
            break;
        size_t length = blocks.blockSize();
        try {
            if (skipping) {
                const quint64 start = feed->nextReadStart(position);
                if (start > position && !stream.skip(start - position))
                    throw DecodeFailure{QStringLiteral("seek failed")};
                position = start;
                // What was passed over counts as read.
                if (position > _context.progress.downloaded)
                    _context.progress.downloaded = position;
                length = size_t(feed->readLength(position, length));
            }
            block->offset = position;
            block->imageLength = length ? _fill(stream, block->data, length) : 0;
        } catch (const DecodeFailure &f) {
            blocks.giveBack(block);
            failure = stream.failure(f.text);
            break;
        }
    }
    const JobError consumerFailure = blocks.finish();
    for (size_t i = 0; i < _sinks.size(); ++i) {
        if (lanes[i] < 0)
            continue;
        if (JobError e = blocks.failureOf(lanes[i])) {
            qDebug() << "Destination" << i << "failed while writing:" << e.message();
            _sinkResults[i] = e;
            _sinks[i]->abandon();
        }
    }
    if (!failure && !consumerFailure && _map && !skipping && position != _map->imageSize())
        failure = _mapSizeMismatch(position, false);
    if (failure || consumerFailure || _context.cancelled)
        return _endAll(_context.cancelled ? JobError::cancelled()
                       : consumerFailure  ? consumerFailure
                                          : failure);

    // A zip carries its central directory after the image: the download is whole only now.
    stream.drain();
    if (hashing) {
        _writtenDigest = digest.result();
        _imageHash =
            (_hashScope == HashScope::ImageBytes && !imageDigest.isEmpty() ? imageDigest
                                                                           : _writtenDigest)
                .toHex();
    }
    if (JobError e = _checkHash(stream.extracts()))
        return _endAll(e);
    _finishSinks(feed.get());
    return JobError();
}

// A destination that cannot be prepared (not to be opened, too small, failing as it is zeroed)
// ends alone; the run goes on while one is left.
JobError ImagePipeline::_prepareSinks()
{
    for (size_t i = 0; i < _sinks.size(); ++i) {
        if (_context.cancelled)
            return _endAll(JobError::cancelled());
        if (JobError e = _sinks[i]->prepare()) {
            qDebug() << "Destination" << i << "failed while preparing:" << e.message();
            _sinks[i]->abandon();
            _endSink(i, e);
        }
    }
    const bool noneLeft = std::all_of(_sinkResults.begin(), _sinkResults.end(),
                                      [](const JobError &e) { return e.isError(); });
    return noneLeft ? _firstSinkFailure() : JobError();
}

// Each destination that is still going reads back, customises and writes its first block; with
// several, each on a thread of its own, so that one slow read-back does not add to the others.
void ImagePipeline::_finishSinks(const BlockMapFeed *feed)
{
    const auto finishOne = [this, feed](size_t i) {
        Sink &sink = *_sinks[i];
        _endSink(i, feed ? sink.finishMapped(*_map, feed->digests()) : sink.finish(_writtenDigest));
    };
    std::vector<size_t> going;
    for (size_t i = 0; i < _sinks.size(); ++i)
        if (!_sinkResults[i])
            going.push_back(i);
    if (going.size() == 1) {
        finishOne(going.front());
    } else {
        std::vector<std::thread> threads;
        for (size_t i : going)
            threads.emplace_back(finishOne, i);
        for (std::thread &t : threads)
            t.join();
    }
}

// Every destination still going lets go of its drive as it is and ends with the run's failure.
JobError ImagePipeline::_endAll(const JobError &error)
{
    for (size_t i = 0; i < _sinks.size(); ++i) {
        if (_sinkResults[i])
            continue;
        _sinks[i]->abandon();
        _endSink(i, error);
    }
    return error;
}

void ImagePipeline::_endSink(size_t sink, const JobError &result)
{
    _sinkResults[sink] = result;
    _sinkEnded(sink, result);
}

JobError ImagePipeline::_firstSinkFailure() const
{
    for (const JobError &e : _sinkResults)
        if (e)
            return e;
    return JobError();
}

// Before anything is written: the map must be for an image of this size, as far as it is known
// beforehand, and for a destination that takes it.
JobError ImagePipeline::_checkMapFits(const ImageStream &stream)
{
    const qint64 known = stream.knownSize();
    if (known >= 0 && quint64(known) != _map->imageSize())
        return _mapSizeMismatch(quint64(known), false);
    if (known < 0 && _expectedImageSize > 0 && _expectedImageSize != _map->imageSize())
        return _mapSizeMismatch(_expectedImageSize, false);
    if (!std::all_of(_sinks.begin(), _sinks.end(),
                     [](const Sink *s) { return s->takesBlockMap(); }))
        return JobError(JobError::Kind::Source,
                        tr("This destination cannot be written by a block map."));
    qDebug() << "Using the block map:" << _map->ranges().size() << "ranges," << _map->mappedBytes()
             << "of" << _map->imageSize() << "bytes";
    return JobError();
}

JobError ImagePipeline::_mapSizeMismatch(quint64 imageSize, bool atLeast) const
{
    const QString text =
        atLeast ? tr("The block map is for an image of %1 bytes, but the image has more.")
                      .arg(_map->imageSize())
                : tr("The block map is for an image of %1 bytes, but the image has %2 bytes.")
                      .arg(_map->imageSize())
                      .arg(imageSize);
    return JobError(JobError::Kind::Source, text);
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

// The message names what the hash was computed over, so that a user who took a compressed
// file's published hash for the image's sees why they differ.
JobError ImagePipeline::_checkHash(bool extracted)
{
    if (!_imageHash.isEmpty())
        qDebug() << "Hash of uncompressed image:" << _imageHash;
    if (!_expectedHash.isEmpty() && _expectedHash != _imageHash) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        const QString what = extracted           ? tr("the extracted image")
                             : _source.canSeek() ? tr("the image file")
                                                 : tr("the image as downloaded");
        const QString sinkText = _sinks.front()->hashMismatchMessage();
        if (!sinkText.isEmpty())
            return JobError(JobError::Kind::HashMismatch, sinkText);
        const QString head = _source.isPiped()   ? tr("Image corrupt. Hash does not match")
                             : _source.canSeek() ? tr("Image file corrupt. Hash does not match")
                                                 : tr("Download corrupt. Hash does not match");
        return JobError(JobError::Kind::HashMismatch,
                        tr("%1: expected %2, computed %3 over %4.")
                            .arg(head, QString::fromLatin1(_expectedHash),
                                 QString::fromLatin1(_imageHash), what));
    }
    if (!_expectedHash.isEmpty() && _source.keepCopy())
        _context.cacheCompleted(_imageHash);
    return JobError();
}
