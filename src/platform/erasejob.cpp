/*
 * Erases the destination drive: execute passes its drive path, encoded for the file system, and
 * _cancelled to DriveFormatter, returning its error or success.
 */
#include "erasejob.h"

#include "driveformatter.h"

#include <QFile>

EraseJob::EraseJob(const JobRequest &request, QObject *parent)
    : Job(parent), _device(QFile::encodeName(request.destination.drivePath()))
{
}

EraseJob::~EraseJob()
{
    stopAndWait();
}

JobResult EraseJob::execute()
{
    const JobError error = DriveFormatter(_device, _cancelled).format();
    if (error)
        return error;
    return JobResult::success();
}
