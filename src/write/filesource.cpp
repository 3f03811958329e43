#include "filesource.h"

#include <QDebug>
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
constexpr qint64 READ_SIZE = 128 * 1024;
}

FileSource::FileSource(const QString &path, JobContext &context) : _context(context), _file(path)
{
    void *p = nullptr;
    if (posix_memalign(&p, 4096, READ_SIZE) != 0)
        throw std::bad_alloc();
    _buffer = static_cast<char *>(p);
}

FileSource::~FileSource()
{
    std::free(_buffer);
}

JobError FileSource::open()
{
    _context.status(tr("opening image file"));
    if (!_file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error opening" << _file.fileName() << ":" << _file.errorString();
        return JobError(
            JobError::Kind::Source,
            tr("Error opening image file '%1': %2").arg(_file.fileName(), _file.errorString()));
    }
    _context.progress.downloadTotal = quint64(_file.size());
    return JobError();
}

qint64 FileSource::read(const void **data)
{
    *data = _buffer;
    return _readAt(_buffer, READ_SIZE);
}

// A plain image is read start to end straight into the write blocks.
qint64 FileSource::readInto(char *buffer, qint64 length)
{
    if (!_sequential) {
        ::posix_fadvise(_file.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
        _sequential = true;
    }
    return _readAt(buffer, length);
}

qint64 FileSource::_readAt(char *target, qint64 length)
{
    if (_context.cancelled) {
        _error = JobError::cancelled();
        return -1;
    }
    const qint64 got = _file.read(target, length);
    if (got < 0) {
        qDebug() << "Error reading" << _file.fileName() << ":" << _file.errorString();
        // The decoder that asked reports the failure in its own words.
        _error = JobError(JobError::Kind::Source, QString());
        return -1;
    }
    // Format detection may seek around and read parts twice: progress is how far into the file
    // reading has come.
    if (quint64(_file.pos()) > _context.progress.downloaded)
        _context.progress.downloaded = quint64(_file.pos());
    return got;
}

qint64 FileSource::seek(qint64 offset, int whence)
{
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += _file.pos();
    else if (whence == SEEK_END)
        target += _file.size();
    if (_context.cancelled || target < 0 || !_file.seek(target))
        return -1;
    return target;
}
