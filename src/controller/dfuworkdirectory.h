#pragma once

#include "joberror.h"

#include <QCoreApplication>
#include <QString>

// Where a job flashing a board over USB keeps the held-back head of a streamed image that the
// first-boot settings change: a directory on a disk (not in RAM) with room for the head, and for
// the download's cache copy when that goes to the same volume. The cache directory comes first,
// the system's temporary directory second.
class DfuWorkDirectory
{
    Q_DECLARE_TR_FUNCTIONS(DfuWorkDirectory)
public:
    struct Choice {
        QString directory;
        // The head is customised in a file there.
        bool customize = false;
        // The cache volume has room for the head but not for the download's copy as well.
        bool dropCaching = false;
        // Set when no directory will do; the job cannot start.
        JobError error;
    };

    // `extractedLength` 0: the image is not streamed. `cacheCopyLength`: the bytes the
    // download's cache copy will take (0 when it is not cached).
    static Choice choose(quint64 extractedLength, bool customizes, quint64 cacheCopyLength);

    static constexpr quint64 HEAD_SPACE = 536870912; // the largest head held back (512 MiB)
};
