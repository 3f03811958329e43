// A local compressed image of arbitrary bytes through the size readers that decide, before a
// write, whether the image fits the drive: the xz footer and index, and the entry sizes of a zip
// (or any archive libarchive reads).

#include "fuzzinput.h"
#include "localimagesize.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    q5fuzz::MemoryFile file(data, size);
    local_xz_size(file.path());
    const LocalImageSize zip = local_zip_size(file.path());
    if (zip.fileCount < 0)
        std::abort();
    return 0;
}
