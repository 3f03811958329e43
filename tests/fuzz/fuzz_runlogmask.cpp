// Log lines of arbitrary text through the run log's secret masking. A password given in a line
// must not come out of it.

#include "crashlog.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    CrashLog::maskSecrets(text);
    const QString secret = QStringLiteral("Q5fuzzSecret7");
    if (CrashLog::maskSecrets(text + QStringLiteral(" password=") + secret).contains(secret))
        std::abort();
    return 0;
}
