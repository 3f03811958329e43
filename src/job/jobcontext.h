#pragma once

#include "jobphase.h"
#include "jobprogress.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

// What the parts of a job (its source, pipeline and sink) share with the job that runs them:
// its cancel and verify flags (either may change on another thread at any moment), its byte
// counts and the ways to report. The callbacks may be called from any of the job's threads.
struct JobContext {
    const std::atomic<bool> &cancelled;
    const std::atomic<bool> &verify;
    JobProgress &progress;
    std::function<void(const QString &text)> status = [](const QString &) {};
    std::function<void(JobPhase phase)> phase = [](JobPhase) {};
    // The download's copy in the cache is complete and is the image with this SHA-256 (hex).
    std::function<void(const QByteArray &sha256)> cacheCompleted = [](const QByteArray &) {};
    // A block went on its way to the destination; for jobs that show their own progress.
    std::function<void()> blockDone = [] {};
};
