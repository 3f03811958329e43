#include "sink.h"

#include <QCoreApplication>

namespace
{
// Only a destination that takes a block map is ever given one.
JobError cannotTakeBlockMap()
{
    return JobError(JobError::Kind::Write,
                    QCoreApplication::translate("DownloadThread", "Error writing file to disk"));
}
} // namespace

JobError Sink::writeAt(quint64, const char *, size_t)
{
    return cannotTakeBlockMap();
}

JobError Sink::finishMapped(const BlockMap &, const std::vector<BlockMap::Digest> &)
{
    return cannotTakeBlockMap();
}

QString Sink::hashMismatchMessage() const
{
    return QString();
}
