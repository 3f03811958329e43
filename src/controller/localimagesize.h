#pragma once

#include <QString>

// The size a local compressed image unpacks to, read from the archive's own bookkeeping without
// decompressing it: a zip's entry sizes, an xz file's index. Zero where it cannot be told.
struct LocalImageSize {
    quint64 extractedBytes = 0;
    int fileCount = 0;
};

LocalImageSize local_zip_size(const QString &path);
quint64 local_xz_size(const QString &path);
