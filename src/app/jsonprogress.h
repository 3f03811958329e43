#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

// The command-line writer's progress for scripts: one JSON object per line on standard output.
// A line for every phase change ({"phase":"writing"}), progress at most once a second
// ({"phase":"writing","bytes":…,"total":…,"rate":…,"eta":…}, rate in bytes per second, eta in
// seconds or null), and a last line with the outcome, the message of a failure, the image's
// SHA-256 when it was checked, and the seconds each phase took. When several cards are written
// at once, each has its own, and every line names the card ({"device":"/dev/sdb",…}).
class JsonProgress
{
public:
    explicit JsonProgress(const QString &device = QString());

    void phase(const QString &name);
    void progress(quint64 bytes, quint64 total);
    void finish(const QString &outcome, const QString &message, const QByteArray &sha256);

private:
    void _endPhase();
    void _print(QJsonObject object) const;

    QElapsedTimer _run;
    QElapsedTimer _phaseTimer;
    QElapsedTimer _lastProgress;
    QString _phase;
    QJsonObject _durations;
    const QString _device;
};
