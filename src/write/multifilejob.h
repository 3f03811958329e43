#pragma once

#include "job.h"
#include "jobrequest.h"

// Puts the files of a zip archive onto a drive: once the archive's first bytes are in hand, the
// drive gets one fresh FAT partition and the files are extracted onto it.
class MultiFileJob : public Job
{
    Q_OBJECT
public:
    explicit MultiFileJob(const JobRequest &request, QObject *parent = nullptr);
    ~MultiFileJob() override;

protected:
    JobResult execute() override;

private:
    const JobRequest _request;
};
