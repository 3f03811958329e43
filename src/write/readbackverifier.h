#pragma once

#include "blockmap.h"
#include "jobcontext.h"
#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>

class QFile;

// Reads what was written back from the medium, past the page cache, and compares it with the
// digest of what was written. A first block still held back is not on the medium yet: its copy
// stands for it. Switching verification off meanwhile ends the read-back and counts as a pass; a
// cancel ends the job.
class ReadbackVerifier
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    static JobError verify(QFile &file, qint64 writtenLength, const QByteArray &writtenDigest,
                           JobContext &context, const char *head = nullptr, size_t headLength = 0);
    // The same for a drive written by a block map: each mapped range is read back and compared
    // with the checksum of what was written into it (`rangeDigests`, in the map's order).
    static JobError verifyRanges(QFile &file, const BlockMap &map,
                                 const std::vector<BlockMap::Digest> &rangeDigests,
                                 JobContext &context, const char *head = nullptr,
                                 size_t headLength = 0);
};
