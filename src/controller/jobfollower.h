#pragma once

#include "destination.h"
#include "jobphase.h"
#include "powersaveblocker.h"
#include "progressdisplay.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class Job;

// Follows a running job into what is shown of it: its reports (status lines, phases, a board's
// progress) as they come, and its byte counts, polled every 100 ms while the job writes, all kept
// in a ProgressDisplay. The computer does not go to sleep while a job is polled.
class JobFollower : public QObject
{
    Q_OBJECT
public:
    explicit JobFollower(QObject *parent = nullptr);

    // Everything back to the start of a job for this destination.
    void begin(Destination::Kind destination);
    // `extractedLength`: the image's size, which written bytes count against; 0 when unknown
    // (the download's bytes are counted then). `polled`: the job keeps byte counts (an erase
    // does not).
    void follow(Job *job, quint64 extractedLength, bool networkDownload, bool polled);
    // The counts as they are now are shown; polling and the sleep block end.
    void stop();
    // A status line of the controller's own, shown as the job's are.
    void reportStatus(const QString &text);

    ProgressDisplay &display() { return _display; }
    const ProgressDisplay &display() const { return _display; }

    static constexpr int POLL_INTERVAL_MS = 100;

signals:
    // Anything shown changed.
    void changed();
    void statusReported(const QString &text);

private:
    void _onPhase(JobPhase phase);
    void _onBoardProgress(int percentage, const QString &text);
    void _poll();

    ProgressDisplay _display;
    QPointer<Job> _job;
    quint64 _extractedLength = 0;
    bool _networkDownload = false;
    quint64 _lastWritten = 0;
    quint64 _lastVerified = 0;
    QString _lastBoardWording;
    QTimer _pollTimer;
    PowerSaveBlocker _powerSave;
};
