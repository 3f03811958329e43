#pragma once

#include "jobcontext.h"
#include "sink.h"

#include <QCoreApplication>
#include <QFile>

// A plain file the job owns (a boot file, a board job's temporary copy of the image): created or
// truncated when the source is open, written as the blocks come, synced at the end.
class FileSink : public Sink
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    FileSink(const QString &path, JobContext &context);

    JobError prepare() override;
    JobError write(const char *data, size_t length) override;
    JobError finish(const QByteArray &writtenDigest) override;
    void abandon() override;

protected:
    JobError _sync();

    QFile _file;
    JobContext &_context;
};
