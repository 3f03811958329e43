#pragma once

#include "jobphase.h"
#include "jobresult.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class ImageWriteJob;
class Job;
class JsonProgress;

// The head-less writer's account of several cards written at once from one image: each card's
// phase and progress (on a terminal one line that shows every card, written over; into a pipe or
// a log a line per card and 10 % step; with JSON an object per card and event), and at the end
// every card's outcome with the hash of what it holds.
class CardSetReport : public QObject
{
    Q_OBJECT
public:
    enum class Output { Lines, Terminal, Json, Quiet };

    CardSetReport(const QStringList &devices, Output output, QObject *parent = nullptr);
    ~CardSetReport() override;

    // The job that writes the cards; another kind of job has no cards to follow.
    void follow(Job *job);
    // The cards' progress as it is now; `writeTotal`: the bytes each card is to be written.
    void showProgress(quint64 writeTotal);
    // A signal interrupts the run: cards cancelled from now on count as interrupted.
    void setInterrupted() { _interrupted = true; }
    // Prints each card's outcome on standard error (or as JSON); a card that has not ended on its
    // own ends with `failure` (the run failed before it started), or as cancelled. True when
    // every card succeeded.
    bool finish(const QString &failure, bool cancelled);

private:
    struct Card {
        QString device;
        JobPhase phase = JobPhase::Preparing;
        bool ended = false;
        JobResult result = JobResult::success();
        QByteArray sha256;
        int lastStep = -1;
        JobPhase lastPhase = JobPhase::Preparing;
        std::unique_ptr<JsonProgress> json;
    };

    void _onPhase(int drive, JobPhase phase);
    void _onEnded(int drive, const JobResult &result, const QByteArray &sha256);
    void _end(Card &card, const JobResult &result, const QByteArray &sha256);
    QByteArray _progressText(const Card &card, int percent) const;
    int _percent(int drive, const Card &card, quint64 writeTotal) const;

    std::vector<Card> _cards;
    const Output _output;
    QPointer<ImageWriteJob> _job;
    QByteArray _lastLine;
    bool _interrupted = false;
    bool _finished = false; // the outcomes are out: no progress follows them
};
