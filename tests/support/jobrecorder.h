#pragma once
// Records what a job reports, straight from the job's threads (under a lock of the standard
// library, so that the thread sanitizer sees it), and runs a job to its end within a time limit.

#include "handover.h"
#include "job.h"
#include "jobrequest.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <mutex>

namespace q5test
{

class JobRecorder
{
public:
    explicit JobRecorder(Job &job) : _job(job)
    {
        QObject::connect(
            &job, &Job::ended, &job, [this](const JobResult &r) { _add([&] { _results << r; }); },
            Qt::DirectConnection);
        QObject::connect(
            &job, &Job::statusChanged, &job,
            [this](const QString &s) { _add([&] { _statuses << s; }); }, Qt::DirectConnection);
        QObject::connect(
            &job, &Job::phaseChanged, &job, [this](JobPhase p) { _add([&] { _phases << p; }); },
            Qt::DirectConnection);
        QObject::connect(
            &job, &Job::cacheFileUpdated, &job,
            [this](const QByteArray &h) { _add([&] { _cacheHashes << h; }); },
            Qt::DirectConnection);
        QObject::connect(
            &job, &Job::boardProgress, &job,
            [this](int p, const QString &t) { _add([&] { _boardProgress << qMakePair(p, t); }); },
            Qt::DirectConnection);
    }

    // Starts the job and waits for its thread to end; false when it did not end in time (it is
    // then cancelled and waited for).
    bool run(int timeoutMs = 60000)
    {
        _job.start();
        return waitForEnd(timeoutMs);
    }

    bool waitForEnd(int timeoutMs = 60000)
    {
        const bool ended = _job.wait(timeoutMs);
        if (!ended) {
            _job.cancel();
            _job.wait(10000);
        }
        // What the job's thread left behind is this thread's now.
        handOverAcquire(&_job);
        return ended;
    }

    // The messages of the failures the job ended with (a cancel is no failure).
    QStringList errors() const
    {
        return _collect<QString>([](const JobResult &r, QStringList &out) {
            if (!r.succeeded() && r.error().kind() != JobError::Kind::Cancelled)
                out << r.error().message();
        });
    }
    int successes() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        int n = 0;
        for (const JobResult &r : _results)
            n += r.succeeded() ? 1 : 0;
        return n;
    }
    bool cancelled() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _results.size() == 1 && _results.first().error().kind() == JobError::Kind::Cancelled;
    }
    QList<JobResult> results() const { return _copy(_results); }
    JobError error() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _results.isEmpty() ? JobError() : _results.last().error();
    }
    QStringList statuses() const { return _copy(_statuses); }
    QList<JobPhase> phases() const { return _copy(_phases); }
    QList<QByteArray> cacheHashes() const { return _copy(_cacheHashes); }
    QList<QPair<int, QString>> boardProgress() const { return _copy(_boardProgress); }
    bool ended() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return !_results.isEmpty();
    }

private:
    template <typename F> void _add(F f)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        f();
    }
    template <typename T> T _copy(const T &list) const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return list;
    }
    template <typename T, typename F> QList<T> _collect(F f) const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        QList<T> out;
        for (const JobResult &r : _results)
            f(r, out);
        return out;
    }

    Job &_job;
    mutable std::mutex _mutex;
    QList<JobResult> _results;
    QStringList _statuses;
    QList<JobPhase> _phases;
    QList<QByteArray> _cacheHashes;
    QList<QPair<int, QString>> _boardProgress;
};

// A request to write the image at `source` (a URL or a local path) to the drive or file at
// `destination`, with the tests' own defaults: no verification, no eject.
inline JobRequest driveRequest(const QString &source, const QString &destination,
                               const QByteArray &expectedHash = QByteArray())
{
    JobRequest request;
    request.source = ImageSource(
        source.contains(QLatin1String("://")) ? QUrl(source) : QUrl::fromLocalFile(source));
    request.source.expectedHash = expectedHash;
    request.destination = Destination::drive(destination);
    request.options.eject = false;
    return request;
}

} // namespace q5test
