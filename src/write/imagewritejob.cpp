/*
 * The job builds one Lane per requested drive, holding its path, progress counters, context and
 * DriveSink. execute() then feeds all the sinks from one Source through one ImagePipeline. Each
 * lane's context sends its status and phase to per-drive signals. _onPhase and _onDriveEnded keep
 * the lanes' phase and failed flags under _laneMutex. The job-wide byte counts and phase are
 * worked out from the lanes that have not failed.
 */
#include "imagewritejob.h"

#include "blockmaplocator.h"
#include "imagepipeline.h"
#include "sourcefor.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

ImageWriteJob::ImageWriteJob(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request), _context(context())
{
    // _laneContext puts _verify into each lane's context, so it is set before the contexts are
    // built.
    _verify = request.options.verify;
    // Phases the pipeline reports for the whole job go to every lane (drive -1).
    _context.phase = [this](JobPhase phase) { _onPhase(-1, phase); };
    const QList<Destination> drives = request.drives();
    // All lanes are created before any context. _laneContext checks _lanes.size() to decide
    // whether a drive is the only one, and a partly filled list would give the wrong answer.
    for (int i = 0; i < drives.size(); ++i) {
        auto lane = std::make_unique<Lane>();
        lane->path = drives.at(i).drivePath();
        _lanes.push_back(std::move(lane));
    }
    for (int i = 0; i < drives.size(); ++i) {
        Lane &lane = *_lanes[size_t(i)];
        lane.context = std::make_unique<JobContext>(_laneContext(i));
        // The lane owns both its context and its sink; the sink gets the lane's context.
        lane.sink = std::make_unique<DriveSink>(lane.path, request.customization,
                                                request.options.eject ? DriveSink::AfterWrite::Eject
                                                                      : DriveSink::AfterWrite::Keep,
                                                *lane.context);
        lane.sink->setImageSize(request.source.extractedLength);
    }
}

ImageWriteJob::~ImageWriteJob()
{
    stopAndWait();
}

// A drive's parts count its bytes for it alone and report through the job: the job's own
// status and phase follow a single drive as they always did, and the slowest of several.
JobContext ImageWriteJob::_laneContext(int drive)
{
    // Each context counts into its own lane's progress. With one drive, its status also becomes
    // the job's status.
    JobContext c{_cancelled, _verify, _lanes[size_t(drive)]->progress};
    const bool single = _lanes.size() == 1;
    c.status = [this, drive, single](const QString &text) {
        emit driveStatusChanged(drive, text);
        if (single)
            emit statusChanged(text);
    };
    c.phase = [this, drive](JobPhase phase) { _onPhase(drive, phase); };
    return c;
}

QString ImageWriteJob::drivePath(int drive) const
{
    return _lanes.at(size_t(drive))->path;
}

quint64 ImageWriteJob::driveWrittenBytes(int drive) const
{
    const Lane &lane = *_lanes.at(size_t(drive));
    return lane.sink->bytesOnMedium(lane.progress.written);
}

quint64 ImageWriteJob::driveVerifiedBytes(int drive) const
{
    return _lanes.at(size_t(drive))->progress.verified;
}

quint64 ImageWriteJob::driveVerifyTotal(int drive) const
{
    return _lanes.at(size_t(drive))->progress.verifyTotal;
}

// The drives that have not failed; all of them once none is left, so that the counts stay
// where the last one left them.
std::vector<const ImageWriteJob::Lane *> ImageWriteJob::_lanesGoing() const
{
    // failed is written under this lock in _onDriveEnded. When every lane has failed, all of them
    // are returned so the totals do not reset.
    std::vector<const Lane *> going;
    std::lock_guard<std::mutex> lock(_laneMutex);
    for (const auto &lane : _lanes)
        if (!lane->failed)
            going.push_back(lane.get());
    if (going.empty())
        for (const auto &lane : _lanes)
            going.push_back(lane.get());
    return going;
}

quint64 ImageWriteJob::writtenBytes() const
{
    // Starts at the largest value so the minimum picks the slowest lane. With no lanes at all, the
    // result stays at that value.
    quint64 slowest = ~quint64(0);
    for (const Lane *lane : _lanesGoing())
        slowest = std::min(slowest, lane->sink->bytesOnMedium(lane->progress.written));
    return slowest;
}

quint64 ImageWriteJob::verifiedBytes() const
{
    quint64 slowest = ~quint64(0);
    for (const Lane *lane : _lanesGoing())
        slowest = std::min<quint64>(slowest, lane->progress.verified);
    return slowest;
}

quint64 ImageWriteJob::verifyTotal() const
{
    quint64 largest = 0;
    for (const Lane *lane : _lanesGoing())
        largest = std::max<quint64>(largest, lane->progress.verifyTotal);
    return largest;
}

// A drive of -1: all of them (the pipeline's own phases). The job is in the earliest phase of
// the drives still going.
void ImageWriteJob::_onPhase(int drive, JobPhase phase)
{
    bool changed = false;
    JobPhase jobPhase;
    {
        std::lock_guard<std::mutex> lock(_laneMutex);
        // Lanes are first set to the phase. The job phase is then the lowest enum value among
        // lanes that have not failed; if all have failed, it is the phase just reported.
        for (int i = 0; i < int(_lanes.size()); ++i)
            if (drive == -1 || drive == i)
                _lanes[size_t(i)]->phase = phase;
        jobPhase = phase;
        bool any = false;
        for (const auto &lane : _lanes) {
            if (lane->failed)
                continue;
            jobPhase = any ? std::min(jobPhase, lane->phase) : lane->phase;
            any = true;
        }
        // A whole-job report (-1) is always emitted, even when the phase did not change.
        if (jobPhase != _phase || drive == -1) {
            _phase = jobPhase;
            changed = true;
        }
    }
    // Signals go out after the lock is released.
    for (int i = 0; i < int(_lanes.size()); ++i)
        if (drive == -1 || drive == i)
            emit drivePhaseChanged(i, phase);
    if (changed)
        emit phaseChanged(jobPhase);
}

void ImageWriteJob::_onDriveEnded(int drive, const JobError &result, const QByteArray &sha256)
{
    // A cancel is not logged as a failure. Marking the lane failed removes it from the totals and
    // from the job's phase.
    if (result) {
        if (result.kind() != JobError::Kind::Cancelled)
            qDebug() << "Drive" << _lanes[size_t(drive)]->path << "failed:" << result.message();
        std::lock_guard<std::mutex> lock(_laneMutex);
        _lanes[size_t(drive)]->failed = true;
    }
    emit driveEnded(drive, result ? JobResult(result) : JobResult::success(), sha256);
}

JobResult ImageWriteJob::execute()
{
    _context.phase(JobPhase::Preparing);
    // Ends each drive with the same error and returns that error as the job's result.
    const auto endAll = [this](const JobError &e) {
        for (int i = 0; i < int(_lanes.size()); ++i)
            _onDriveEnded(i, e, QByteArray());
        return e;
    };
    // A multi-file zip is refused as soon as there is more than one drive.
    if (_lanes.size() > 1 && _request.source.multipleFilesInZip)
        return endAll(JobError(
            JobError::Kind::Source,
            QCoreApplication::translate(
                "ImageWriteJob", "A zip of several files is written to one drive at a time.")));
    std::optional<BlockMap> map;
    if (JobError e =
            BlockMapLocator::locate(_request.source, _request.options, _context.cancelled, &map))
        return endAll(e);
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, _context);
    // The first lane's sink is the pipeline's first sink, and the others are added after it.
    ImagePipeline pipeline(*source, *_lanes.front()->sink, _context);
    for (size_t i = 1; i < _lanes.size(); ++i)
        pipeline.addSink(*_lanes[i]->sink);
    // A drive gets the pipeline's image hash only when it ended without error.
    pipeline.setSinkEnded([this, &pipeline](size_t drive, const JobError &result) {
        // A drive that finished holds the image the pipeline hashed.
        _onDriveEnded(int(drive), result, result ? QByteArray() : pipeline.imageHash());
    });
    pipeline.setExpectedHash(_request.source.expectedHash);
    pipeline.setAcceptAnyBytes(_request.options.acceptAnyBytes);
    // The block map and the expected image size are set only when a map was found.
    if (map) {
        pipeline.setBlockMap(&*map);
        pipeline.setExpectedImageSize(_request.source.extractedLength);
    }
    // Each drive's end is reported through the sink-ended callback; this is only the job's overall
    // result.
    const JobError error = pipeline.run();
    if (error)
        return error;
    return JobResult::success();
}
