/*
 * Opens the source, formats the drive, then extracts the zip onto it; each step runs only if the
 * ones before it succeeded.
 */
#include "multifilejob.h"

#include "driveformatter.h"
#include "sourcefor.h"
#include "ziptofatextractor.h"

#include <QFile>

MultiFileJob::MultiFileJob(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request)
{
}

MultiFileJob::~MultiFileJob()
{
    stopAndWait();
}

JobResult MultiFileJob::execute()
{
    JobContext context = Job::context();
    context.phase(JobPhase::Preparing);
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, context);
    const QString device = _request.destination.drivePath();
    JobError error = source->open();
    if (!error)
        error = DriveFormatter(QFile::encodeName(device), _cancelled).format();
    if (!error) {
        context.phase(JobPhase::Writing);
        error = ZipToFatExtractor(*source, device, _request.source.expectedHash, context).run();
    }
    // Any error drops the source's copy, and a cancel takes precedence over the error that was
    // reported.
    if (error) {
        source->dropCopy();
        return _cancelled ? JobError::cancelled() : error;
    }
    return JobResult::success();
}
