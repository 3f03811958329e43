#include "imagewritejob.h"

#include "blockmaplocator.h"
#include "imagepipeline.h"
#include "sourcefor.h"

ImageWriteJob::ImageWriteJob(const JobRequest &request, QObject *parent)
    : Job(parent), _request(request), _context(context()),
      _sink(request.destination.drivePath(), request.customization,
            request.options.eject ? DriveSink::AfterWrite::Eject : DriveSink::AfterWrite::Keep,
            _context)
{
    _verify = request.options.verify;
}

ImageWriteJob::~ImageWriteJob()
{
    stopAndWait();
}

quint64 ImageWriteJob::writtenBytes() const
{
    return _sink.bytesOnMedium(_progress.written);
}

JobResult ImageWriteJob::execute()
{
    _context.phase(JobPhase::Preparing);
    std::optional<BlockMap> map;
    if (JobError e =
            BlockMapLocator::locate(_request.source, _request.options, _context.cancelled, &map))
        return e;
    const std::unique_ptr<Source> source = sourceFor(_request.source, _request.options, _context);
    ImagePipeline pipeline(*source, _sink, _context);
    pipeline.setExpectedHash(_request.source.expectedHash);
    pipeline.setAcceptAnyBytes(_request.options.acceptAnyBytes);
    if (map) {
        pipeline.setBlockMap(&*map);
        pipeline.setExpectedImageSize(_request.source.extractedLength);
    }
    const JobError error = pipeline.run();
    if (error)
        return error;
    return JobResult::success();
}
