#pragma once

#include "blockmap.h"
#include "joberror.h"

#include <QByteArray>
#include <QString>
#include <cstddef>

// Where a pipeline puts the image. prepare() readies the destination once the source is open and
// the image's first bytes are in hand; write() takes the image's blocks in order, on the writer
// thread; finish() completes the destination once every block was written and the image's hash
// is right. After a failure or a cancel, abandon() lets go of the destination as it is.
class Sink
{
public:
    virtual ~Sink() = default;

    virtual JobError prepare() = 0;
    virtual JobError write(const char *data, size_t length) = 0;
    // `writtenDigest` is the raw SHA-256 of every byte written, in order: what reading the
    // destination back must give.
    virtual JobError finish(const QByteArray &writtenDigest) = 0;
    virtual void abandon() {}

    // Writing by a block map, for destinations that take one: after the first block (which
    // write() takes), only the mapped ranges arrive, each at its place in the image; finishing
    // reads the ranges back and compares them with `rangeDigests` (the map's checksum type, one
    // per range, of the bytes that were written).
    virtual bool takesBlockMap() const { return false; }
    virtual JobError writeAt(quint64 offset, const char *data, size_t length);
    virtual JobError finishMapped(const BlockMap &map,
                                  const std::vector<BlockMap::Digest> &rangeDigests);
    // What the user reads when the image is not the one its hash names, when the sink has words
    // of its own for it (a board that already got part of the image); empty: the pipeline's.
    virtual QString hashMismatchMessage() const;
};
