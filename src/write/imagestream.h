#pragma once

#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <archive.h>
#include <atomic>
#include <memory>

class ImageDecoder;
class QTemporaryFile;
class Source;

// The image inside a source's bytes. Its first bytes tell the format: .xz, .zst and .gz are
// decoded straight into the caller's blocks (.xz on every core), anything else goes through the
// archive library (a zip or 7-Zip holding one image, the other compression filters, or a plain
// image, which a local file hands over without a copy). A 7-Zip archive keeps its index at its
// end, so one that arrives over the network is first spooled to the temporary directory.
// Decoding::None passes the bytes on as they are (boot files).
class ImageStream
{
    Q_DECLARE_TR_FUNCTIONS(DownloadExtractThread)
public:
    enum class Decoding { Image, None };

    ImageStream(Source &source, Decoding decoding, const std::atomic<bool> &cancelled);
    ~ImageStream();
    ImageStream(const ImageStream &) = delete;
    ImageStream &operator=(const ImageStream &) = delete;

    // Takes the source's first `length` bytes (fewer when it is shorter) without consuming them,
    // so that they can be recognised before anything else happens; the source must be open.
    JobError readSignature(size_t length);
    QByteArray signature() const { return _signature; }
    // Recognises the format and sets up its decoder; the source must be open.
    JobError open();
    // Fills `out` with up to `length` bytes of the image: fewer only at its end, 0 after it.
    // Throws std::runtime_error with the decoder's text.
    size_t read(char *out, size_t length);
    // Reads what is left of the input (a zip's central directory, a trailer) so that the whole
    // download has arrived, as its cached copy and its hash need.
    void drain();
    // Why reading failed, after read() threw: a cancel, the source's own failure (a failed
    // download), or else the decoder's text.
    JobError failure(const QString &decoderText) const;
    // The image is decoded out of the input (compressed or in an archive), after open().
    bool extracts() const { return _decoder || (!_plain && _decoding == Decoding::Image); }
    // The image's size where it is known before reading it (a plain local image), else -1.
    qint64 knownSize() const;
    // Whether skip() can pass over part of the image without reading it (a plain local image).
    bool canSkip() const { return _plain; }
    // Passes over `length` bytes of the image; false when the input cannot seek there.
    bool skip(quint64 length);

private:
    qint64 _nextPiece(const void **data);
    bool _peek(size_t wanted);
    JobError _spoolSevenZip();
    JobError _openArchive();
    size_t _readPlain(char *out, size_t length);
    size_t _readArchive(char *out, size_t length);
    size_t _readAsIs(char *out, size_t length);
    static ssize_t _archiveRead(struct archive *, void *self, const void **buffer);
    static la_int64_t _archiveSeek(struct archive *, void *self, la_int64_t offset, int whence);

    Source &_source;
    const Decoding _decoding;
    const std::atomic<bool> &_cancelled;
    // Input taken to look at the format, handed out before the rest.
    QByteArray _head;
    QByteArray _signature;
    QByteArray _current;
    qint64 _currentOffset = 0;
    std::unique_ptr<QTemporaryFile> _spool;
    std::unique_ptr<ImageDecoder> _decoder;
    struct archive *_archive = nullptr;
    bool _plain = false;
    bool _inputEnded = false;
};
