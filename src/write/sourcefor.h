#pragma once

#include "imagesource.h"
#include "jobcontext.h"
#include "joboptions.h"
#include "source.h"

#include <memory>

// The source for an image: standard input, the local file itself, or a download (cached on the way when the
// options name a cache file).
std::unique_ptr<Source> sourceFor(const ImageSource &image, const JobOptions &options,
                                  JobContext &context);
