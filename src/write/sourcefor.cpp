/*
 * Picks a job's source from its image: standard input, then a local file, and otherwise a download
 * that carries the job's user agent and cache settings.
 */
#include "sourcefor.h"

#include "downloadsource.h"
#include "filesource.h"
#include "standardinputsource.h"

#include <unistd.h>

std::unique_ptr<Source> sourceFor(const ImageSource &image, const JobOptions &options,
                                  JobContext &context)
{
    // Standard input is chosen whatever the image's URL names.
    if (image.standardInput)
        return std::make_unique<StandardInputSource>(STDIN_FILENO, context);
    if (image.isLocalFile())
        return std::make_unique<FileSource>(image.url.toLocalFile(), context);
    DownloadSource::Options download;
    download.userAgent = options.userAgent;
    download.cacheFile = options.cacheFile;
    download.cacheReserve = options.cacheReserve;
    return std::make_unique<DownloadSource>(image.url.toEncoded(), download, context);
}
