#include "jobfollower.h"

#include "dfuthread.h"
#include "job.h"

#include <QDebug>
#include <QRegularExpression>

JobFollower::JobFollower(QObject *parent) : QObject(parent)
{
    connect(&_pollTimer, &QTimer::timeout, this, &JobFollower::_poll);
}

void JobFollower::begin(Destination::Kind destination)
{
    _display.begin(destination);
    _job = nullptr;
    _extractedLength = 0;
    _networkDownload = false;
    _lastWritten = 0;
    _lastVerified = 0;
    _lastBoardWording.clear();
}

void JobFollower::follow(Job *job, quint64 extractedLength, bool networkDownload, bool polled)
{
    _job = job;
    _extractedLength = extractedLength;
    _networkDownload = networkDownload;
    connect(job, &Job::statusChanged, this, &JobFollower::reportStatus);
    connect(job, &Job::phaseChanged, this, &JobFollower::_onPhase);
    connect(job, &Job::boardProgress, this, &JobFollower::_onBoardProgress);
    if (!polled)
        return;
    _powerSave.applyBlock(tr("Downloading and writing image"));
    _pollTimer.start(POLL_INTERVAL_MS);
}

void JobFollower::stop()
{
    if (!_pollTimer.isActive() && !_job)
        return;
    _pollTimer.stop();
    _poll();
    _powerSave.removeBlock();
}

void JobFollower::reportStatus(const QString &text)
{
    if (_display.onStatus(text))
        emit changed();
    emit statusReported(text);
}

// The counts of the old phase are shown before a later phase begins: its last count is never
// late. The counts of writing follow the start of writing.
void JobFollower::_onPhase(JobPhase phase)
{
    if (phase > JobPhase::Writing)
        _poll();
    if (phase == JobPhase::Finishing)
        _pollTimer.stop();
    if (_display.onPhase(phase))
        emit changed();
    if (phase <= JobPhase::Writing)
        _poll();
}

// The log gets a board's status when its wording changes, not at every percentage.
void JobFollower::_onBoardProgress(int percentage, const QString &text)
{
    QString wording = text;
    wording.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    if (!text.isEmpty() && wording != _lastBoardWording) {
        qDebug() << "DFU status" << percentage << "%:" << text;
        _lastBoardWording = wording;
    }
    _display.onBoard(percentage, text);
    emit changed();
}

// Written bytes are shown before verified ones: a poll that finds both shows the write's end.
void JobFollower::_poll()
{
    if (!_job)
        return;
    const quint64 written = _extractedLength ? _job->writtenBytes() : _job->downloadedBytes();
    if (written != _lastWritten) {
        _lastWritten = written;
        const quint64 total = _extractedLength ? _extractedLength : _job->downloadTotal();
        if (_display.onBytes(written, total, _networkDownload))
            emit changed();
    }
    const quint64 verified = _job->verifiedBytes();
    if (verified != _lastVerified) {
        _lastVerified = verified;
        if (_display.onVerified(verified, _job->verifyTotal()))
            emit changed();
    }
    if (auto *dfu = qobject_cast<DfuThread *>(_job.data()))
        dfu->reportUmsProgress();
}
