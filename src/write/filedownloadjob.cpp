/*
 * Runs a single download through an ImagePipeline: a DownloadSource capped at MAX_SIZE feeds a
 * FileSink at the target path, and the pipeline checks the expected hash before the run counts as
 * a success.
 */
#include "filedownloadjob.h"

#include "downloadsource.h"
#include "filesink.h"
#include "imagepipeline.h"

FileDownloadJob::FileDownloadJob(const QByteArray &url, const QString &path,
                                 const QByteArray &expectedHash, const QByteArray &userAgent,
                                 const QString &verifiedCopy, QObject *parent)
    : Job(parent), _url(url), _path(path), _expectedHash(expectedHash), _userAgent(userAgent),
      _verifiedCopy(verifiedCopy)
{
}

FileDownloadJob::~FileDownloadJob()
{
    stopAndWait();
}

JobResult FileDownloadJob::execute()
{
    JobContext context = Job::context();
    DownloadSource::Options options;
    options.userAgent = _userAgent;
    options.cacheFile = _verifiedCopy;
    options.maxSize = MAX_SIZE;
    DownloadSource source(_url, options, context);
    FileSink sink(_path, context);
    ImagePipeline pipeline(source, sink, context);
    // With Decoding::None the bytes go through as they are, so the pipeline skips the image
    // signature check, the refusal of an empty image and the zero padding of a short last sector.
    pipeline.setDecoding(ImageStream::Decoding::None);
    pipeline.setExpectedHash(_expectedHash);
    const JobError error = pipeline.run();
    if (error)
        return error;
    return JobResult::success();
}
