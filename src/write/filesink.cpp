/*
 * Writes a pipeline's blocks into one file: prepare() opens it, write() stores each block and adds
 * its bytes to the job's progress, finish() flushes and fsyncs before closing, and abandon() only
 * closes.
 */
#include "filesink.h"

#include <QDebug>
#include <unistd.h>

FileSink::FileSink(const QString &path, JobContext &context) : _file(path), _context(context) {}

JobError FileSink::prepare()
{
    // Truncate drops whatever an earlier run left in the file, so it holds only this run's bytes.
    if (_file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        return JobError();
    qDebug() << "Cannot open" << _file.fileName() << ":" << _file.errorString();
    return JobError(JobError::Kind::Device,
                    tr("Cannot open storage device '%1'.").arg(_file.fileName()));
}

JobError FileSink::write(const char *data, size_t length)
{
    const qint64 written = _file.write(data, qint64(length));
    // A partial write still counts its bytes, so progress matches what reached the file even when
    // the call then reports an error.
    if (written > 0)
        _context.progress.written += quint64(written);
    if (written == qint64(length))
        return JobError();
    qDebug() << "Write error:" << _file.errorString() << "while writing len:" << length
             << "written:" << written;
    return JobError(JobError::Kind::Write, tr("Error writing file to disk"));
}

JobError FileSink::finish(const QByteArray &)
{
    // The file is closed even when syncing failed; the sync error is still the result.
    const JobError e = _sync();
    _file.close();
    return e;
}

void FileSink::abandon()
{
    _file.close();
}

JobError FileSink::_sync()
{
    if (!_file.flush())
        return JobError(JobError::Kind::Write, tr("Error writing to storage (while flushing)"));
    if (::fsync(_file.handle()) != 0)
        return JobError(JobError::Kind::Write, tr("Error writing to storage (while fsync)"));
    return JobError();
}
