#pragma once

#include "jobcontext.h"
#include "source.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

// A local image file (chosen by the user, or the cached copy of an earlier download). Its
// reading progress is the job's download count: how far into the file reading has come.
class FileSource : public Source
{
    Q_DECLARE_TR_FUNCTIONS(LocalFileExtractThread)
public:
    FileSource(const QString &path, JobContext &context);
    ~FileSource() override;

    JobError open() override;
    qint64 read(const void **data) override;
    JobError error() const override { return _error; }
    QString name() const override { return _file.fileName(); }
    bool canSeek() const override { return true; }
    qint64 seek(qint64 offset, int whence) override;
    qint64 readInto(char *buffer, qint64 length) override;
    qint64 size() const override { return _file.size(); }

private:
    qint64 _readAt(char *target, qint64 length);

    JobContext &_context;
    QFile _file;
    char *_buffer = nullptr;
    JobError _error;
    bool _sequential = false;
};
