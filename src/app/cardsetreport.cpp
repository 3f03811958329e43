/*
 * Reports the progress and outcome of an ImageWriteJob that writes one image to several devices,
 * in one of four output modes: JSON, a terminal line rewritten in place, log lines, or quiet.
 * follow() connects the job's per-drive phase and end signals, which update the matching Card. The
 * caller calls showProgress() with the write total, and it reads the job's per-drive byte
 * counters. finish() ends every card still open with the run's outcome, prints each card's result
 * and a count, and returns whether all cards succeeded.
 */
#include "cardsetreport.h"

#include "imagewritejob.h"
#include "jsonprogress.h"

#include <QFileInfo>
#include <cstdio>

namespace
{
QString phaseName(JobPhase phase)
{
    switch (phase) {
    case JobPhase::Preparing:
        return QStringLiteral("preparing");
    case JobPhase::Writing:
        return QStringLiteral("writing");
    case JobPhase::Verifying:
        return QStringLiteral("verifying");
    case JobPhase::Finishing:
        return QStringLiteral("finishing");
    }
    // A value outside the four phases yields an empty name.
    return QString();
}

QByteArray phaseLabel(JobPhase phase)
{
    switch (phase) {
    case JobPhase::Preparing:
        return "Preparing";
    case JobPhase::Writing:
        return "Writing";
    case JobPhase::Verifying:
        return "Verifying";
    case JobPhase::Finishing:
        return "Finishing";
    }
    return QByteArray();
}

// As on the single card's line: without the markup of the window's texts.
QByteArray plainText(QString message)
{
    message.replace(QLatin1String("<br>"), QLatin1String(" "));
    return message.toUtf8();
}

void printError(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}
} // namespace

CardSetReport::CardSetReport(const QStringList &devices, Output output, QObject *parent)
    : QObject(parent), _cards(size_t(devices.size())), _output(output)
{
    for (int i = 0; i < devices.size(); ++i) {
        Card &card = _cards[size_t(i)];
        card.device = devices.at(i);
        if (_output == Output::Json)
            card.json = std::make_unique<JsonProgress>(card.device);
    }
}

CardSetReport::~CardSetReport() = default;

void CardSetReport::follow(Job *job)
{
    _job = qobject_cast<ImageWriteJob *>(job);
    // A job of another type, or one with a different drive count, is not connected, because the
    // signals' drive numbers index _cards directly.
    if (!_job || _job->driveCount() != int(_cards.size()))
        return;
    connect(_job, &ImageWriteJob::drivePhaseChanged, this, &CardSetReport::_onPhase);
    connect(_job, &ImageWriteJob::driveEnded, this, &CardSetReport::_onEnded);
}

void CardSetReport::_onPhase(int drive, JobPhase phase)
{
    // at() rejects a drive number beyond the cards instead of reading past them.
    Card &card = _cards.at(size_t(drive));
    // Once a card has ended, its phase stays fixed, so later signals cannot change what is shown
    // for it.
    if (card.ended)
        return;
    card.phase = phase;
    if (card.json)
        card.json->phase(phaseName(phase));
}

void CardSetReport::_onEnded(int drive, const JobResult &result, const QByteArray &sha256)
{
    _end(_cards.at(size_t(drive)), result, sha256);
}

void CardSetReport::_end(Card &card, const JobResult &result, const QByteArray &sha256)
{
    // The first end wins, so finish() only fills in cards the job never ended.
    if (card.ended)
        return;
    card.ended = true;
    card.result = result;
    card.sha256 = sha256;
    if (!card.json)
        return;
    if (result.succeeded())
        card.json->finish(QStringLiteral("success"), QString(), sha256);
    else if (result.error().kind() == JobError::Kind::Cancelled)
        card.json->finish(_interrupted ? QStringLiteral("interrupted")
                                       : QStringLiteral("cancelled"),
                          QString(), QByteArray());
    else
        card.json->finish(QStringLiteral("failed"), result.error().message(), QByteArray());
}

int CardSetReport::_percent(int drive, const Card &card, quint64 writeTotal) const
{
    quint64 done = 0, total = 0;
    if (card.phase == JobPhase::Writing) {
        done = _job->driveWrittenBytes(drive);
        total = writeTotal;
    } else if (card.phase == JobPhase::Verifying) {
        done = _job->driveVerifiedBytes(drive);
        total = _job->driveVerifyTotal(drive);
    }
    // Worked example: 750 of 1000 bytes gives 75, and a count above the total is clamped to 100. A
    // result of -1, outside writing and verifying or when the total is 0, means no percentage is
    // shown.
    return total ? int(qMin<quint64>(100, done * 100 / total)) : -1;
}

QByteArray CardSetReport::_progressText(const Card &card, int percent) const
{
    // Only the device's last path component is shown, such as "sdb" for "/dev/sdb".
    QByteArray text = QFileInfo(card.device).fileName().toUtf8() + " ";
    if (card.ended)
        return text + (card.result.succeeded() ? "done" : "failed");
    text += phaseLabel(card.phase);
    if (percent >= 0)
        text += " " + QByteArray::number(percent) + " %";
    return text;
}

void CardSetReport::showProgress(quint64 writeTotal)
{
    if (!_job || _output == Output::Quiet || _finished)
        return;
    QByteArrayList parts;
    for (int i = 0; i < int(_cards.size()); ++i) {
        Card &card = _cards[size_t(i)];
        const int percent = card.ended ? -1 : _percent(i, card, writeTotal);
        if (_output == Output::Json) {
            // JSON reports byte counts only during writing and verifying; it prints nothing to the
            // terminal.
            if (!card.ended && card.phase == JobPhase::Writing)
                card.json->progress(_job->driveWrittenBytes(i), writeTotal);
            else if (!card.ended && card.phase == JobPhase::Verifying)
                card.json->progress(_job->driveVerifiedBytes(i), _job->driveVerifyTotal(i));
            continue;
        }
        if (_output == Output::Terminal) {
            parts << _progressText(card, percent);
            continue;
        }
        // Into a log: a card's line when its phase or its 10 % step changes.
        const int step = percent < 0 ? -1 : percent / 10;
        // Ended cards are reported by finish() instead.
        if (card.ended || (step == card.lastStep && card.phase == card.lastPhase))
            continue;
        card.lastStep = step;
        card.lastPhase = card.phase;
        printError("  " + card.device.toUtf8() + ": " + phaseLabel(card.phase) +
                   (percent >= 0 ? " " + QByteArray::number(percent) + " %" : QByteArray()) + "\n");
    }
    if (_output != Output::Terminal)
        return;
    const QByteArray line = "  " + parts.join(" | ");
    // An unchanged line is not written again.
    if (line == _lastLine)
        return;
    // Written over the last one, which may have been longer.
    const int pad = qMax(0, int(_lastLine.size()) - int(line.size()));
    _lastLine = line;
    printError(line + QByteArray(pad, ' ') + "\r");
}

bool CardSetReport::finish(const QString &failure, bool cancelled)
{
    // Set first so that showProgress() prints nothing from here on.
    _finished = true;
    const JobError runError =
        cancelled ? JobError::cancelled() : JobError(JobError::Kind::Source, failure);
    // Cards still open succeed only when the run was neither cancelled nor failed; otherwise they
    // take the run's error.
    for (Card &card : _cards)
        _end(card, !cancelled && failure.isEmpty() ? JobResult::success() : JobResult(runError),
             QByteArray());
    // Blanks the progress line before the result lines appear.
    if (_output == Output::Terminal && !_lastLine.isEmpty())
        printError(QByteArray(_lastLine.size(), ' ') + "\r");
    int succeeded = 0;
    for (const Card &card : _cards) {
        if (card.result.succeeded()) {
            ++succeeded;
            // Successes are printed in the line and terminal modes only.
            if (_output == Output::Lines || _output == Output::Terminal)
                printError(card.device.toUtf8() + ": Write successful." +
                           (card.sha256.isEmpty() ? QByteArray() : " SHA-256 " + card.sha256) +
                           "\n");
            continue;
        }
        const JobError e = card.result.error();
        // JSON cards were already reported through their JsonProgress in _end().
        if (_output == Output::Json)
            continue;
        if (e.kind() == JobError::Kind::Cancelled) {
            if (_output != Output::Quiet)
                printError(card.device.toUtf8() + ": " +
                           (_interrupted ? "interrupted" : "cancelled") + "\n");
            continue;
        }
        // Failures are printed in every text mode, including quiet. "Error: " is prefixed unless
        // the message already starts with "Error".
        const QByteArray message = plainText(e.message());
        printError(card.device.toUtf8() + ": " +
                   (message.startsWith("Error") ? message : "Error: " + message) + "\n");
    }
    const bool all = succeeded == int(_cards.size());
    // The count, such as "2 of 3 cards written.", is always printed in line and terminal modes, in
    // quiet mode only when a card failed, and never for JSON.
    if (_output == Output::Lines || _output == Output::Terminal ||
        (!all && _output == Output::Quiet))
        printError(QByteArray::number(succeeded) + " of " + QByteArray::number(_cards.size()) +
                   " cards written.\n");
    return all;
}
