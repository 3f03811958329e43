/*
 * Turns phase changes and byte counts into JSON lines. phase() closes the running phase into
 * _durations and starts timing the next. progress() is throttled by _lastProgress and measures the
 * rate from the start of the phase. finish() closes the last phase, adds the run's total time and
 * prints the summary.
 */
#include "jsonprogress.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <cstdio>

namespace
{
constexpr qint64 PROGRESS_INTERVAL_MS = 1000;

double seconds(const QElapsedTimer &timer)
{
    return double(timer.elapsed()) / 1000.0;
}
} // namespace

JsonProgress::JsonProgress(const QString &device) : _device(device)
{
    _run.start();
}

void JsonProgress::phase(const QString &name)
{
    // Repeating the current phase changes nothing, and its timer keeps running.
    if (name == _phase)
        return;
    _endPhase();
    _phase = name;
    _phaseTimer.start();
    // Invalidated so that the first progress call of the new phase prints at once.
    _lastProgress.invalidate();
    _print({{QStringLiteral("phase"), name}});
}

void JsonProgress::progress(quint64 bytes, quint64 total)
{
    // Nothing is printed before any phase, when both counts are zero, or within a second of the
    // previous line.
    if (_phase.isEmpty() || (!bytes && !total) ||
        (_lastProgress.isValid() && _lastProgress.elapsed() < PROGRESS_INTERVAL_MS))
        return;
    _lastProgress.start();
    const double elapsed = seconds(_phaseTimer);
    // An average over the whole phase. For example, 50,000,000 bytes after 10 s gives 5,000,000
    // B/s, and with a total of 100,000,000 the eta is 10 s.
    const double rate = elapsed > 0 ? double(bytes) / elapsed : 0;
    QJsonObject line{{QStringLiteral("phase"), _phase},
                     {QStringLiteral("bytes"), double(bytes)},
                     {QStringLiteral("total"), double(total)},
                     {QStringLiteral("rate"), qRound64(rate)}};
    // The eta is null when the byte count exceeds the total, when the total is zero, or when the
    // rate is zero.
    line.insert(QStringLiteral("eta"), total >= bytes && total && rate > 0
                                           ? QJsonValue(qRound64(double(total - bytes) / rate))
                                           : QJsonValue());
    _print(line);
}

void JsonProgress::finish(const QString &outcome, const QString &message, const QByteArray &sha256)
{
    _endPhase();
    _phase.clear();
    _durations.insert(QStringLiteral("total"), seconds(_run));
    QJsonObject line{{QStringLiteral("outcome"), outcome},
                     {QStringLiteral("durations"), _durations}};
    if (!message.isEmpty())
        line.insert(QStringLiteral("message"), message);
    if (!sha256.isEmpty())
        line.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256));
    _print(line);
}

void JsonProgress::_endPhase()
{
    // Durations add up, so a phase entered twice reports its combined seconds.
    if (!_phase.isEmpty())
        _durations.insert(_phase, _durations.value(_phase).toDouble() + seconds(_phaseTimer));
}

// The object is taken by value, so the device is added to a copy; the flush gets each line to a
// pipe reader at once.
void JsonProgress::_print(QJsonObject object) const
{
    if (!_device.isEmpty())
        object.insert(QStringLiteral("device"), _device);
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}
