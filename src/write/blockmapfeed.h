#pragma once

#include "acceleratedcryptographichash.h"
#include "blockmap.h"
#include "joberror.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

class Sink;

// The image's blocks seen through its block map, for a pipeline that writes only the mapped
// ranges: which part of the image to read next (gaps of at least a mebibyte are skipped where
// the input can seek), the ranges' checksums taken from the stream and compared with the map's
// (on the hash's thread), and the mapped parts of each block handed to the destination at their
// places (on the writer's thread).
class BlockMapFeed
{
    Q_DECLARE_TR_FUNCTIONS(DownloadExtractThread)
public:
    // Gaps shorter than this are read through: seeking costs more than reading them.
    static constexpr quint64 MIN_SKIP = 1024 * 1024;

    explicit BlockMapFeed(const BlockMap &map);

    // Where the next read starts, from `position` on: the next mapped byte when the gap up to it
    // is worth skipping, else `position`; the image's size when nothing mapped is left.
    quint64 nextReadStart(quint64 position) const;
    // How much to read from `position` on (at most `limit`): up to the end of the mapped data
    // that follows without a gap worth skipping.
    quint64 readLength(quint64 position, quint64 limit) const;

    // Hash's thread: the block's mapped bytes go into their ranges' checksums; a range whose
    // checksum differs from the map's fails.
    JobError digest(const char *data, quint64 offset, size_t length);
    // Writer's thread: the block's mapped parts go to the destination at their places.
    JobError write(Sink &sink, const char *data, quint64 offset, size_t length) const;

    // After every block was digested: the checksums of all ranges, in the map's order.
    const std::vector<BlockMap::Digest> &digests() const { return _digests; }

private:
    const BlockMap &_map;
    // Hash's thread only.
    size_t _next = 0;
    quint64 _fed = 0;
    std::unique_ptr<AcceleratedCryptographicHash> _hash;
    std::vector<BlockMap::Digest> _digests;
};
