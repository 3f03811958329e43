#pragma once

#include "jobcontext.h"
#include "source.h"

#include <QCoreApplication>

// An image piped in on a descriptor (standard input): read once, start to end, its length
// unknown until it ends. Its reading progress is the job's download count.
class StandardInputSource : public Source
{
    Q_DECLARE_TR_FUNCTIONS(StandardInputSource)
public:
    StandardInputSource(int descriptor, JobContext &context);
    ~StandardInputSource() override;
    StandardInputSource(const StandardInputSource &) = delete;
    StandardInputSource &operator=(const StandardInputSource &) = delete;

    JobError open() override;
    qint64 read(const void **data) override;
    JobError error() const override { return _error; }
    QString name() const override { return tr("standard input"); }
    bool isPiped() const override { return true; }

private:
    bool _waitForInput();

    const int _descriptor;
    JobContext &_context;
    char *_buffer = nullptr;
    JobError _error;
};
