#pragma once

#include "jobcontext.h"
#include "jobphase.h"
#include "jobprogress.h"
#include "jobresult.h"

#include <QString>
#include <QThread>
#include <atomic>

// One job on a thread of its own: a card write, an erase, the files of a zip onto a card, a
// board flashed over USB or over the network. Started with start(); cancel() ends it within a
// second from any thread, releasing everything it holds. It reports on the way through the
// signals below and its byte counts, which the controller polls, and ends with exactly one
// ended() (a cancelled job ends with a JobError of kind Cancelled).
class Job : public QThread
{
    Q_OBJECT
public:
    ~Job() override;

    virtual void cancel();
    bool isCancelled() const { return _cancelled; }
    // May change while the job runs: switching it off during the read-back ends that early.
    void setVerifyEnabled(bool verify) { _verify = verify; }

    quint64 downloadedBytes() const { return _progress.downloaded; }
    quint64 downloadTotal() const { return _progress.downloadTotal; }
    // Bytes on their way to the destination; where the destination tells it, no more than
    // what reached the medium.
    virtual quint64 writtenBytes() const { return _progress.written; }
    virtual quint64 verifiedBytes() const { return _progress.verified; }
    virtual quint64 verifyTotal() const { return _progress.verifyTotal; }

signals:
    void statusChanged(const QString &text);
    void phaseChanged(JobPhase phase);
    // The board jobs' progress: a percentage and, for the USB board, what it is doing.
    void boardProgress(int percentage, const QString &text);
    // The download was kept in the cache file as the image with this SHA-256 (hex).
    void cacheFileUpdated(const QByteArray &sha256);
    void ended(const JobResult &result);

protected:
    explicit Job(QObject *parent = nullptr);

    // The job's work, on its thread; what it returns is reported by ended().
    virtual JobResult execute() = 0;

    // For the destructors of derived jobs: the thread must end before their members go.
    void stopAndWait();
    JobContext context();
    void reportBoardProgress(int percentage, const QString &text);

    std::atomic<bool> _cancelled{false};
    std::atomic<bool> _verify{false};
    JobProgress _progress;

private:
    void run() final;
};
