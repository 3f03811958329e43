#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The size a local compressed image unpacks to, read from the archive's own bookkeeping without
// decompressing it: a zip's entry sizes, an xz file's index. Zero where it cannot be told.
struct LocalImageSize {
    quint64 extractedBytes = 0;
    int fileCount = 0;
};

LocalImageSize local_zip_size(const QString &path);
// A local image by its name: a raw image is its own size (`fileSize`), a zip or an .xz file says
// its own, other compressed formats tell nothing (0).
LocalImageSize local_image_size(const QUrl &file, quint64 fileSize);
quint64 local_xz_size(const QString &path);

// The pieces of an .xz file's bookkeeping, for a file read from anywhere: the length of the index
// and footer at its end, from the 12-byte footer (-1 when it is not one), and the size the index
// (the bytes of that length) gives (0 when it is not one).
constexpr int XZ_FOOTER_BYTES = 12;
qint64 xz_index_tail_length(const QByteArray &footer, qint64 fileSize);
quint64 xz_uncompressed_size(const QByteArray &tail);
