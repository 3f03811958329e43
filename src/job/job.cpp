/*
 * Runs execute() on the job's thread. run() releases the hand-over before ended(), and
 * stopAndWait() acquires it after wait(), so the thread's writes come before the caller's reads.
 */
#include "job.h"

#include "handover.h"

Job::Job(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<JobResult>();
    qRegisterMetaType<JobPhase>();
}

Job::~Job()
{
    stopAndWait();
}

void Job::cancel()
{
    _cancelled = true;
}

void Job::stopAndWait()
{
    cancel();
    wait();
    handOverAcquire(this);
}

JobContext Job::context()
{
    // The lambdas capture this, so the context must not outlive the job.
    JobContext c{_cancelled, _verify, _progress};
    c.status = [this](const QString &text) { emit statusChanged(text); };
    c.phase = [this](JobPhase phase) { emit phaseChanged(phase); };
    c.cacheCompleted = [this](const QByteArray &sha256) { emit cacheFileUpdated(sha256); };
    return c;
}

void Job::reportBoardProgress(int percentage, const QString &text)
{
    emit boardProgress(percentage, text);
}

void Job::run()
{
    const JobResult result = execute();
    handOverRelease(this);
    emit ended(result);
}
