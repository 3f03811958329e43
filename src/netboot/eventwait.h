#pragma once
// Waiting on a job's own thread while it runs its events, so that the signals its workers queue
// to it arrive.

#include <atomic>
#include <functional>

class QObject;

enum class WaitResult { Done, TimedOut, Cancelled };

// Runs the calling thread's events until done() holds, `cancelled` is set (a cancel from any
// thread only sets the flag; it is seen here within 50 ms) or the time runs out (a negative
// time: never). Signals already queued to `receiver` count before the first look.
WaitResult waitRunningEvents(const std::function<bool()> &done, const std::atomic<bool> &cancelled,
                             int timeoutMs, QObject *receiver);
