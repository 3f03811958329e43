#pragma once

#include "drivesink.h"
#include "job.h"
#include "jobrequest.h"

#include <QByteArray>
#include <memory>
#include <mutex>
#include <vector>

// Writes an image to one drive or to several at once: from a local file or a download, through
// the decoder its format needs, hashed, optionally read back and customised, first block last.
// With several drives the image is read and decoded once; each drive is written on a lane of
// its own (zeroing, held-back first block, read-back, customization, eject) and ends on its own:
// one that fails leaves the others going on. The job succeeds when every drive did; what it
// reports as a whole (phase, bytes) is that of the slowest drive still going.
class ImageWriteJob : public Job
{
    Q_OBJECT
public:
    explicit ImageWriteJob(const JobRequest &request, QObject *parent = nullptr);
    ~ImageWriteJob() override;

    quint64 writtenBytes() const override;
    quint64 verifiedBytes() const override;
    quint64 verifyTotal() const override;

    // The drives in the request's order, its destination first.
    int driveCount() const { return int(_lanes.size()); }
    QString drivePath(int drive) const;
    quint64 driveWrittenBytes(int drive) const;
    quint64 driveVerifiedBytes(int drive) const;
    quint64 driveVerifyTotal(int drive) const;

signals:
    // Each drive's own reports, from the job's threads, as they come.
    void driveStatusChanged(int drive, const QString &text);
    void drivePhaseChanged(int drive, JobPhase phase);
    // A drive has ended, before the job's ended(). `sha256`: the hex SHA-256 of what the drive
    // now holds when it was computed (an expected hash was given, or the drive was read back).
    void driveEnded(int drive, const JobResult &result, const QByteArray &sha256);

protected:
    JobResult execute() override;

private:
    struct Lane {
        QString path;
        JobProgress progress;
        std::unique_ptr<JobContext> context;
        std::unique_ptr<DriveSink> sink;
        JobPhase phase = JobPhase::Preparing;
        bool failed = false;
    };

    JobContext _laneContext(int drive);
    void _onPhase(int drive, JobPhase phase);
    void _onDriveEnded(int drive, const JobError &result, const QByteArray &sha256);
    std::vector<const Lane *> _lanesGoing() const;

    const JobRequest _request;
    JobContext _context;
    std::vector<std::unique_ptr<Lane>> _lanes;
    mutable std::mutex _laneMutex; // phase and failed of the lanes, _phase
    JobPhase _phase = JobPhase::Preparing;
};
