#include "standardinputsource.h"

#include <QDebug>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
constexpr size_t READ_SIZE = 128 * 1024;
// How long one wait for input lasts before the cancel flag is looked at again.
constexpr int POLL_INTERVAL_MS = 200;
} // namespace

StandardInputSource::StandardInputSource(int descriptor, JobContext &context)
    : _descriptor(descriptor), _context(context), _buffer(new char[READ_SIZE])
{
}

StandardInputSource::~StandardInputSource()
{
    delete[] _buffer;
}

JobError StandardInputSource::open()
{
    _context.status(tr("reading image from standard input"));
    _context.progress.downloadTotal = 0;
    return JobError();
}

qint64 StandardInputSource::read(const void **data)
{
    *data = _buffer;
    for (;;) {
        if (!_waitForInput())
            return -1;
        const ssize_t got = ::read(_descriptor, _buffer, READ_SIZE);
        if (got >= 0) {
            _context.progress.downloaded += quint64(got);
            return got;
        }
        if (errno == EINTR || errno == EAGAIN)
            continue;
        qDebug() << "Error reading standard input:" << strerror(errno);
        // The decoder that asked reports the failure in its own words.
        _error = JobError(JobError::Kind::Source, QString());
        return -1;
    }
}

// Waits until the descriptor has input (or its end, or an error to read), a cancel ending the
// wait within a second.
bool StandardInputSource::_waitForInput()
{
    for (;;) {
        if (_context.cancelled) {
            _error = JobError::cancelled();
            return false;
        }
        pollfd p{_descriptor, POLLIN, 0};
        const int ready = ::poll(&p, 1, POLL_INTERVAL_MS);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR) {
            qDebug() << "Error waiting for standard input:" << strerror(errno);
            _error = JobError(JobError::Kind::Source, QString());
            return false;
        }
    }
}
