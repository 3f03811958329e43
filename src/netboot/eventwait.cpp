/*
 * Runs a local event loop on the calling thread and checks a done predicate, a cancel flag and a
 * deadline every 50 ms, so that queued signals reach their receivers while the thread waits.
 */
#include "eventwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace
{
constexpr int waitSliceMs = 50;
}

WaitResult waitRunningEvents(const std::function<bool()> &done, const std::atomic<bool> &cancelled,
                             int timeoutMs, QObject *receiver)
{
    // A zero timeout has already expired, so the first check returns TimedOut unless done() holds
    // or the flag is set.
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever
                                                : QDeadlineTimer(timeoutMs));
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(waitSliceMs);
    WaitResult result = WaitResult::TimedOut;
    bool decided = false;
    // The order settles ties: done wins over a cancel, and a cancel wins over an expired deadline.
    auto check = [&] {
        if (done())
            result = WaitResult::Done;
        else if (cancelled)
            result = WaitResult::Cancelled;
        else if (deadline.hasExpired())
            result = WaitResult::TimedOut;
        else
            return;
        decided = true;
        loop.quit();
    };
    // Delivers events already posted to receiver before the first look, so a done that they set is
    // seen without entering the loop.
    QCoreApplication::sendPostedEvents(receiver);
    check();
    if (decided)
        return result;
    // The first check ran outside the loop; from here the timer repeats it, and its quit() ends
    // exec().
    QObject::connect(&tick, &QTimer::timeout, &loop, check);
    tick.start();
    loop.exec();
    return result;
}
