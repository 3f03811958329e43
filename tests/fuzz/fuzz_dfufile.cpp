// A boot-stage file of arbitrary bytes through the DFU file loader, with each suffix requirement.
// A suffix that is taken must lie within the file, and its CRC must be the file's.

#include "dfu_file.h"
#include "dfu_util.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    if (!qEnvironmentVariableIsSet("Q5_FUZZ_LOG"))
        dfu_set_console(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    q5fuzz::MemoryFile file(data, size);
    for (suffix_req requirement : {NO_SUFFIX, NEEDS_SUFFIX, MAYBE_SUFFIX}) {
        dfu_file_data loaded(file.path().toStdString());
        dfu_load_file(&loaded, requirement, NO_PREFIX);
        if (!loaded.firmware)
            continue;
        if (loaded.total_size != int64_t(size) || loaded.size.suffix > loaded.total_size ||
            loaded.size.prefix != 0)
            std::abort();
        if (loaded.size.suffix &&
            loaded.dwCRC != dfu_file_crc(0xffffffffu, loaded.firmware, loaded.total_size - 4))
            std::abort();
    }
    return 0;
}
