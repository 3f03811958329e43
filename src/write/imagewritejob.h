#pragma once

#include "drivesink.h"
#include "job.h"
#include "jobrequest.h"

// Writes an image to a drive: from a local file or a download, through the decoder its format
// needs, hashed, optionally read back and customised, first block last.
class ImageWriteJob : public Job
{
    Q_OBJECT
public:
    explicit ImageWriteJob(const JobRequest &request, QObject *parent = nullptr);
    ~ImageWriteJob() override;

    quint64 writtenBytes() const override;

protected:
    JobResult execute() override;

private:
    const JobRequest _request;
    JobContext _context;
    DriveSink _sink;
};
