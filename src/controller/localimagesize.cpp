#include "localimagesize.h"

#include <QDebug>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <lzma.h>

namespace
{
// The xz index of a real image is a few kilobytes; a larger claim is not believed.
constexpr uint64_t MAX_XZ_INDEX_BYTES = 999999;
// What decoding such an index may take; its record count, a number from the file, must not
// decide the allocation.
constexpr uint64_t MAX_XZ_INDEX_MEMORY = 64ull * 1024 * 1024;
} // namespace

LocalImageSize local_zip_size(const QString &path)
{
    LocalImageSize size;
    struct archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry *entry;
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
            if (archive_entry_size(entry) > 0) {
                size.extractedBytes += static_cast<quint64>(archive_entry_size(entry));
                ++size.fileCount;
            }
        }
    }
    archive_read_free(a);
    qDebug() << "Parsed .zip file containing" << size.fileCount
             << "files, uncompressed size:" << size.extractedBytes;
    return size;
}

LocalImageSize local_image_size(const QUrl &file, quint64 fileSize)
{
    static const char *const compressed[] = {".zip", ".xz", ".bz2", ".gz", ".7z", ".zst", ".cache"};
    const QString name = file.toString(QUrl::FullyEncoded).toLower();
    if (name.endsWith(QLatin1String(".zip")))
        return local_zip_size(file.toLocalFile());
    LocalImageSize size;
    if (name.endsWith(QLatin1String(".xz"))) {
        size.extractedBytes = local_xz_size(file.toLocalFile());
        return size;
    }
    for (const char *suffix : compressed)
        if (name.endsWith(QLatin1String(suffix)))
            return size;
    size.extractedBytes = fileSize;
    return size;
}

qint64 xz_index_tail_length(const QByteArray &footer, qint64 fileSize)
{
    lzma_stream_flags flags;
    if (footer.size() != LZMA_STREAM_HEADER_SIZE ||
        lzma_stream_footer_decode(&flags, reinterpret_cast<const uint8_t *>(footer.constData())) !=
            LZMA_OK ||
        flags.backward_size > MAX_XZ_INDEX_BYTES ||
        static_cast<qint64>(flags.backward_size) >= fileSize - LZMA_STREAM_HEADER_SIZE) {
        qDebug() << "Unable to parse footer of .xz file";
        return -1;
    }
    return static_cast<qint64>(flags.backward_size) + LZMA_STREAM_HEADER_SIZE;
}

quint64 xz_uncompressed_size(const QByteArray &tail)
{
    lzma_index *index = nullptr;
    uint64_t memlimit = MAX_XZ_INDEX_MEMORY;
    size_t pos = 0;
    if (tail.size() <= LZMA_STREAM_HEADER_SIZE ||
        lzma_index_buffer_decode(
            &index, &memlimit, nullptr, reinterpret_cast<const uint8_t *>(tail.constData()), &pos,
            static_cast<size_t>(tail.size() - LZMA_STREAM_HEADER_SIZE)) != LZMA_OK) {
        qDebug() << "Unable to parse index of .xz file";
        return 0;
    }
    const quint64 size = lzma_index_uncompressed_size(index);
    lzma_index_end(index, nullptr);
    qDebug() << "Parsed .xz file. Uncompressed size:" << size;
    return size;
}

quint64 local_xz_size(const QString &path)
{
    QFile f(path);
    if (f.size() <= LZMA_STREAM_HEADER_SIZE || !f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 fileSize = f.size();
    f.seek(fileSize - LZMA_STREAM_HEADER_SIZE);
    const qint64 tailSize = xz_index_tail_length(f.read(LZMA_STREAM_HEADER_SIZE), fileSize);
    if (tailSize < 0)
        return 0;
    f.seek(fileSize - tailSize);
    const QByteArray tail = f.read(tailSize);
    if (tail.size() != tailSize) {
        qDebug() << "Unable to parse index of .xz file";
        return 0;
    }
    return xz_uncompressed_size(tail);
}
