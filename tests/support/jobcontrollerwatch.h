#pragma once
// Follows a job controller as the window and the command line do: every state it goes through,
// the phase texts and byte counts it shows, its status lines and board reports, and the end of
// each job with its error.

#include "jobcontroller.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTest>

namespace q5test
{

class JobControllerWatch
{
public:
    using State = JobController::State;

    struct Shown {
        State state;
        QString text;
        double progress;
        quint64 done;
        quint64 total;
        bool canCancel;
        bool canSkipVerification;
        bool verificationStarted;
    };

    explicit JobControllerWatch(JobController &controller) : _c(controller)
    {
        QObject::connect(&_c, &JobController::stateChanged, &_receiver, [this] {
            states << _c.state();
            if (_c.state() == State::Failed)
                errors << _c.errorMessage();
            if (isEnd(_c.state()))
                ++ends;
        });
        QObject::connect(&_c, &JobController::progressChanged, &_receiver, [this] {
            const Shown now{_c.state(),       _c.phaseText(),
                            _c.progress(),    _c.bytesDone(),
                            _c.bytesTotal(),  _c.canCancel(),
                            _c.canSkipVerification(), _c.verificationStarted()};
            if (shown.isEmpty() || shown.last().text != now.text ||
                shown.last().done != now.done || shown.last().state != now.state ||
                shown.last().canCancel != now.canCancel ||
                shown.last().verificationStarted != now.verificationStarted)
                shown << now;
            if (_c.boardPercentage() >= 0 &&
                (board.isEmpty() || board.last() != qMakePair(_c.boardPercentage(), _c.boardStatus())))
                board << qMakePair(_c.boardPercentage(), _c.boardStatus());
        });
        QObject::connect(&_c, &JobController::statusReported, &_receiver,
                         [this](const QString &text) { statuses << text; });
    }

    static bool isEnd(State s)
    {
        return s == State::Done || s == State::Failed || s == State::Cancelled;
    }

    // Forgets what was seen so far (the next job is watched afresh).
    void clear()
    {
        states.clear();
        errors.clear();
        statuses.clear();
        shown.clear();
        board.clear();
    }

    // Waits until `count` jobs (counted from this watch's start) have ended.
    bool waitForEnd(int timeoutMs = 60000, int count = 1)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (ends < count && !deadline.hasExpired())
            QTest::qWait(20);
        return ends >= count;
    }

    int count(State s) const { return int(states.count(s)); }
    bool succeeded() const { return !states.isEmpty() && states.last() == State::Done; }
    // The texts shown, in order, each once in a row.
    QStringList texts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            if (out.isEmpty() || out.last() != s.text)
                out << s.text;
        return out;
    }

    QList<State> states;
    QStringList errors;
    QStringList statuses;
    QList<Shown> shown;
    QList<QPair<int, QString>> board;
    int ends = 0;

private:
    JobController &_c;
    // Its connections end with the watch.
    QObject _receiver;
};

} // namespace q5test
