#pragma once

#include "job.h"
#include "jobrequest.h"

// Erases a drive to one FAT partition filling it.
class EraseJob : public Job
{
    Q_OBJECT
public:
    explicit EraseJob(const JobRequest &request, QObject *parent = nullptr);
    ~EraseJob() override;

protected:
    JobResult execute() override;

private:
    const QByteArray _device;
};
