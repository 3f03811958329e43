#pragma once

#include "joberror.h"

#include <QMetaType>

// How a job ended: successfully, or with the error that ended it.
class JobResult
{
public:
    static JobResult success() { return JobResult(); }
    JobResult(const JobError &error) : _error(error) {}

    bool succeeded() const { return !_error.isError(); }
    JobError error() const { return _error; }

private:
    JobResult() = default;
    JobError _error;
};

Q_DECLARE_METATYPE(JobResult)
