/*
 * Walks an image through its block map's ranges. nextReadStart and readLength choose which
 * stretches of the image the reader fetches. digest hashes the mapped bytes of each arriving
 * block, range by range, and checks them against the map. write copies only the mapped parts of a
 * block to the sink, at their image offsets. digest keeps state across calls (the next range, how
 * far its hash was fed, a hash in progress), so blocks must reach it in ascending order; the other
 * three methods only read the map.
 */
#include "blockmapfeed.h"

#include "sink.h"

#include <QDebug>
#include <algorithm>
#include <cstring>

BlockMapFeed::BlockMapFeed(const BlockMap &map) : _map(map)
{
    // One digest is appended per range, so reserving the range count avoids regrowing the vector.
    _digests.reserve(map.ranges().size());
}

quint64 BlockMapFeed::nextReadStart(quint64 position) const
{
    const auto &ranges = _map.ranges();
    const size_t i = _map.firstRangeEndingAfter(position);
    if (i == ranges.size())
        return _map.imageSize();
    // Example with MIN_SKIP at 1 MiB: position 0 and the next range starting at 3 MiB gives a 3
    // MiB gap, so reading starts at 3 MiB; a range at 512 KiB gives a gap under MIN_SKIP, so 0 is
    // returned. Inside a range the start equals position and the gap is zero.
    const quint64 start = std::max(position, ranges[i].start);
    return start - position >= MIN_SKIP ? start : position;
}

quint64 BlockMapFeed::readLength(quint64 position, quint64 limit) const
{
    const auto &ranges = _map.ranges();
    size_t i = _map.firstRangeEndingAfter(position);
    if (i == ranges.size())
        return 0;
    quint64 end = ranges[i].end;
    // Ranges with small gaps between them are read as one.
    while (end - position < limit && i + 1 < ranges.size() &&
           ranges[i + 1].start - end < MIN_SKIP) {
        ++i;
        end = ranges[i].end;
    }
    // Example: position 0, limit 4 MiB, ranges [0, 1 MiB) and [1.5 MiB, 2 MiB). The 0.5 MiB gap is
    // under MIN_SKIP, so end becomes 2 MiB and 2 MiB is returned; the limit clips the result when
    // joined ranges run further.
    return std::min(end - position, limit);
}

JobError BlockMapFeed::digest(const char *data, quint64 offset, size_t length)
{
    const auto &ranges = _map.ranges();
    const quint64 blockEnd = offset + length;
    // Ranges starting at or after the block's end wait for a later block; a range that crosses the
    // block's end is fed in part, and the loop breaks with its hash kept for the next call.
    while (_next < ranges.size() && ranges[_next].start < blockEnd) {
        const BlockMap::Range &range = ranges[_next];
        const quint64 from = std::max(range.start, offset);
        const quint64 to = std::min(range.end, blockEnd);
        if (!_hash) {
            _hash = std::make_unique<AcceleratedCryptographicHash>(_map.hashAlgorithm());
            // _fed is the next byte the open hash expects; starting it at the range's start means
            // the first piece must begin exactly there.
            _fed = range.start;
        }
        // A range's bytes arrive whole and in order; reading skips only between ranges.
        if (from != _fed)
            return JobError(JobError::Kind::Source,
                            tr("Error extracting archive: %1")
                                .arg(QStringLiteral("block map range out of order")));
        _hash->addData(data + (from - offset), int(to - from));
        _fed = to;
        if (to < range.end)
            break;
        const QByteArray result = _hash->result();
        _hash.reset();
        BlockMap::Digest digest{};
        // A SHA-1 result fills only the first 20 of the 32 bytes; the rest keep the zeros from the
        // initialiser.
        std::memcpy(digest.data(), result.constData(), size_t(result.size()));
        // A range without a digest in the map is hashed and recorded but never fails.
        if (range.hasDigest && digest != range.digest) {
            const quint64 block = _map.blockSize();
            qDebug() << "Block map range" << range.start / block << "-" << (range.end - 1) / block
                     << "has checksum" << result.toHex();
            return JobError(
                JobError::Kind::HashMismatch,
                tr("The image does not match its block map: the checksum of blocks %1-%2 differs.")
                    .arg(range.start / block)
                    .arg((range.end - 1) / block));
        }
        // Pushed only when a range is complete, so digests() lines up with ranges() index by
        // index.
        _digests.push_back(digest);
        ++_next;
    }
    return JobError();
}

JobError BlockMapFeed::write(Sink &sink, const char *data, quint64 offset, size_t length) const
{
    const auto &ranges = _map.ranges();
    const quint64 blockEnd = offset + length;
    // write finds its first range from the map rather than from _next, so it keeps no state and
    // can run on the writer's thread while digest moves on.
    for (size_t i = _map.firstRangeEndingAfter(offset);
         i < ranges.size() && ranges[i].start < blockEnd; ++i) {
        const quint64 from = std::max(ranges[i].start, offset);
        const quint64 to = std::min(ranges[i].end, blockEnd);
        if (JobError e = sink.writeAt(from, data + (from - offset), size_t(to - from)))
            return e;
    }
    return JobError();
}
