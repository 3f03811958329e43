/*
 * ImageStream turns a Source's bytes into the image's bytes. open() first takes a few bytes into
 * _head and recognises the format from them. Xz, zstd and gzip get a decoder that pulls its input
 * through _nextPiece. Any other format is opened with the archive library through the _archiveRead
 * and _archiveSeek callbacks. A 7-Zip archive from a source that cannot seek is first copied whole
 * into a temporary file, which then serves as the input. _nextPiece hands out _head before
 * anything else, so bytes taken to recognise the format are never lost. readSignature() or open()
 * must come before read(), and drain() comes after it.
 */
#include "imagestream.h"

#include "gzipimagedecoder.h"
#include "source.h"
#include "sourcerecogniser.h"
#include "xzimagedecoder.h"
#include "zstdimagedecoder.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryFile>
#include <archive_entry.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{
// Size of each piece read from the spool file for the archive library: 1 MiB.
constexpr qint64 SPOOL_READ_SIZE = 1024 * 1024;
} // namespace

ImageStream::ImageStream(Source &source, Decoding decoding, const std::atomic<bool> &cancelled)
    : _source(source), _decoding(decoding), _cancelled(cancelled)
{
}

ImageStream::~ImageStream()
{
    // _openArchive frees the archive itself and sets _archive to null for a plain image, so it is
    // never freed twice.
    if (_archive)
        archive_read_free(_archive);
}

JobError ImageStream::readSignature(size_t length)
{
    // The bytes stay in _head, so _nextPiece still hands them out later. A 3-byte source asked for
    // 6 gives a 3-byte signature.
    if (!_peek(length))
        return failure(QStringLiteral("read error"));
    _signature = _head.left(qsizetype(length));
    return JobError();
}

JobError ImageStream::open()
{
    // No recognition is done: read() copies the input through _readAsIs.
    if (_decoding == Decoding::None)
        return JobError();
    if (!_peek(SourceRecogniser::MAGIC_LENGTH))
        return failure(QStringLiteral("read error"));
    using Format = SourceRecogniser::Format;
    const Format format = SourceRecogniser::recognise(_head);
    // 7-Zip needs to seek to its index, so input that cannot seek is spooled to a file the archive
    // library can seek in.
    if (!_source.canSeek() && format == Format::SevenZip) {
        if (JobError e = _spoolSevenZip())
            return e;
    }
    // Decoders take their input through _nextPiece, so the peeked _head comes first and the
    // source's later reads follow.
    const auto input = [this](const void **buffer) { return ssize_t(_nextPiece(buffer)); };
    try {
        if (format == Format::Xz)
            _decoder = std::make_unique<XzImageDecoder>(input, _cancelled);
        else if (format == Format::Zstd)
            _decoder = std::make_unique<ZstdImageDecoder>(input, _cancelled);
        else if (format == Format::Gzip)
            _decoder = std::make_unique<GzipImageDecoder>(input, _cancelled);
    } catch (const std::exception &e) {
        // A decoder that throws while being constructed is reported through failure(), which
        // prefers a cancel or the source's own error.
        return failure(QString::fromUtf8(e.what()));
    }
    return _decoder ? JobError() : _openArchive();
}

// Takes input until `wanted` bytes are in hand or the input ended; false on a failed read.
bool ImageStream::_peek(size_t wanted)
{
    // Reads until `wanted` bytes are held. A 0-byte read marks the end, so a short input stops the
    // loop with fewer bytes and still returns true. A negative read returns false and keeps what
    // was already appended.
    while (size_t(_head.size()) < wanted && !_inputEnded) {
        const void *data = nullptr;
        const qint64 got = _source.read(&data);
        if (got < 0)
            return false;
        _inputEnded = got == 0;
        _head.append(static_cast<const char *>(data), qsizetype(got));
    }
    return true;
}

qint64 ImageStream::_nextPiece(const void **data)
{
    // _head is handed out once and whole. It is moved into _current so the pointer stays valid
    // until the next call, and clearing it lets the next call go on to the spool or the source.
    if (!_head.isEmpty()) {
        _current = std::move(_head);
        _head.clear();
        *data = _current.constData();
        return _current.size();
    }
    // With a spool, input comes only from the temporary file: up to 1 MiB per call into _current,
    // 0 at its end, negative on a read error.
    if (_spool) {
        _current.resize(SPOOL_READ_SIZE);
        const qint64 got = _spool->read(_current.data(), _current.size());
        *data = _current.constData();
        return got;
    }
    // Once the source has returned 0 it is not read again.
    if (_inputEnded) {
        *data = nullptr;
        return 0;
    }
    const qint64 got = _source.read(data);
    _inputEnded = got == 0;
    return got;
}

JobError ImageStream::_spoolSevenZip()
{
    // QTemporaryFile replaces the trailing XXXXXX with unique characters.
    auto spool = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                  QStringLiteral("/q5-orl-imager-7z-XXXXXX"));
    qDebug() << "7-Zip archive: downloading it whole to" << QDir::tempPath() << "before extracting";
    // The peeked bytes were already taken from the source, so they go into the spool first. _head
    // is cleared so _nextPiece never hands them out a second time.
    bool written = spool->open() && spool->write(_head) == _head.size();
    _head.clear();
    // The loop stops at the end of input or at the first short write. A failed read returns at
    // once, and the unique_ptr discards the temporary file.
    while (written && !_inputEnded) {
        const void *data = nullptr;
        const qint64 got = _source.read(&data);
        if (got < 0)
            return failure(QStringLiteral("read error"));
        _inputEnded = got == 0;
        written = spool->write(static_cast<const char *>(data), got) == got;
    }
    if (_cancelled)
        return JobError::cancelled();
    // A failed write, flush or rewind is reported as lack of space. The seek to 0 makes the
    // archive library read from the spool's start.
    if (!written || !spool->flush() || !spool->seek(0)) {
        qDebug() << "Spooling to" << spool->fileName() << "failed:" << spool->errorString();
        return JobError(JobError::Kind::Source,
                        tr("Not enough space in the temporary directory for the 7-Zip archive"));
    }
    // Only a complete spool is kept, and from here on _nextPiece and _archiveSeek use it instead
    // of the source.
    _spool = std::move(spool);
    return JobError();
}

JobError ImageStream::_openArchive()
{
    // The seek callback is registered only when the input can seek: a spool, or a source that can
    // seek.
    const bool canSeek = _spool || _source.canSeek();
    // A source that can seek is read from its start by the archive library itself.
    if (_source.canSeek() && !_spool) {
        if (_source.seek(0, SEEK_SET) != 0)
            return JobError(JobError::Kind::Source,
                            tr("Error extracting archive: %1").arg(QStringLiteral("seek failed")));
        _head.clear();
        _inputEnded = false;
    }
    _archive = archive_read_new();
    // The raw format lets input that is none of the listed formats be read as a single entry,
    // after any filter is removed.
    archive_read_support_filter_all(_archive);
    archive_read_support_format_raw(_archive);
    archive_read_support_format_zip(_archive);
    archive_read_support_format_7zip(_archive);
    if (canSeek)
        archive_read_set_seek_callback(_archive, &ImageStream::_archiveSeek);
    // `this` is the client data that _archiveRead and _archiveSeek cast back to the stream.
    archive_read_open(_archive, this, nullptr, &ImageStream::_archiveRead, nullptr);

    struct archive_entry *entry = nullptr;
    // Only the first entry is opened; read() returns its data. A warning is logged and accepted,
    // and anything worse fails.
    const int r = archive_read_next_header(_archive, &entry);
    if (r < ARCHIVE_OK) {
        const char *text = archive_error_string(_archive);
        qDebug() << (text ? text : "archive header error");
        if (r < ARCHIVE_WARN)
            return failure(QString::fromUtf8(text ? text : "archive header error"));
    }
    // A plain image from a file is read straight into the blocks, without the library's copy.
    _plain = _source.canSeek() && !_spool && archive_format(_archive) == ARCHIVE_FORMAT_RAW &&
             archive_filter_count(_archive) == 1 &&
             archive_filter_code(_archive, 0) == ARCHIVE_FILTER_NONE;
    // The library has already consumed header bytes, so the source is rewound and read directly
    // through _readPlain from offset 0.
    if (_plain) {
        archive_read_free(_archive);
        _archive = nullptr;
        if (_source.seek(0, SEEK_SET) != 0)
            return JobError(JobError::Kind::Source,
                            tr("Error extracting archive: %1").arg(QStringLiteral("seek failed")));
    }
    return JobError();
}

// Precedence: a cancel first, then a source error that carries a message, then the decoder's text
// wrapped as an extraction error.
JobError ImageStream::failure(const QString &decoderText) const
{
    if (_cancelled)
        return JobError::cancelled();
    const JobError sourceError = _source.error();
    if (sourceError && !sourceError.message().isEmpty())
        return sourceError;
    return JobError(JobError::Kind::Source, tr("Error extracting archive: %1").arg(decoderText));
}

// A decoder may return less than asked, so the loop keeps going: asking for 4096 may take 1000 and
// then 3096. A 0 ends the loop early.
size_t ImageStream::read(char *out, size_t length)
{
    if (_decoding == Decoding::None)
        return _readAsIs(out, length);
    if (_decoder) {
        size_t filled = 0;
        while (filled < length) {
            const size_t got = _decoder->read(out + filled, length - filled);
            if (got == 0)
                break;
            filled += got;
        }
        return filled;
    }
    return _plain ? _readPlain(out, length) : _readArchive(out, length);
}

// Only a plain image's size is the source's size; a decoded image's size is not known in advance.
qint64 ImageStream::knownSize() const
{
    return _plain ? _source.size() : -1;
}

// Seeks relative to the current position. Without a plain image it returns false and nothing
// moves.
bool ImageStream::skip(quint64 length)
{
    return _plain && _source.seek(qint64(length), SEEK_CUR) >= 0;
}

size_t ImageStream::_readPlain(char *out, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        // A negative read throws, and 0 ends the image with a short fill.
        const qint64 got = _source.readInto(out + filled, qint64(length - filled));
        if (got < 0)
            throw std::runtime_error("archive data error");
        if (got == 0)
            break;
        filled += size_t(got);
    }
    return filled;
}

size_t ImageStream::_readArchive(char *out, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        // archive_read_data returns 0 at the end of the entry and a negative value on failure.
        const la_ssize_t got = archive_read_data(_archive, out + filled, length - filled);
        if (got < 0) {
            const char *text = archive_error_string(_archive);
            throw std::runtime_error(text ? text : "archive data error");
        }
        if (got == 0)
            break;
        filled += size_t(got);
    }
    return filled;
}

size_t ImageStream::_readAsIs(char *out, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        // _current is consumed from _currentOffset on; a new piece is fetched only once the
        // current one is used up.
        if (_currentOffset >= _current.size()) {
            const void *data = nullptr;
            const qint64 got = _nextPiece(&data);
            if (got < 0)
                throw std::runtime_error("read error");
            if (got == 0)
                break;
            // Pieces from _head or the spool already live in _current. A piece in the source's own
            // buffer is copied in so it can be used up across calls.
            if (data != _current.constData())
                _current = QByteArray(static_cast<const char *>(data), qsizetype(got));
            _currentOffset = 0;
        }
        // Example: asking for 10 with 6 bytes in _current at offset 4 copies 2 bytes and fetches
        // the next piece.
        const size_t n = std::min(length - filled, size_t(_current.size() - _currentOffset));
        std::memcpy(out + filled, _current.constData() + _currentOffset, n);
        _currentOffset += qint64(n);
        filled += n;
    }
    return filled;
}

void ImageStream::drain()
{
    // A seekable source is not drained, nor is a spool, which already holds all the input. The
    // loop otherwise stops at the end of input or on a read error.
    if (_source.canSeek() || _spool)
        return;
    const void *data = nullptr;
    while (!_inputEnded && _nextPiece(&data) > 0) {
    }
}

ssize_t ImageStream::_archiveRead(struct archive *, void *self, const void **buffer)
{
    return ssize_t(static_cast<ImageStream *>(self)->_nextPiece(buffer));
}

la_int64_t ImageStream::_archiveSeek(struct archive *, void *self, la_int64_t offset, int whence)
{
    auto *stream = static_cast<ImageStream *>(self);
    // Positions are computed against the spool file: SEEK_END with offset -22 on a 1000-byte spool
    // gives 978. A negative target, a failed seek or a cancel returns ARCHIVE_FATAL.
    if (stream->_spool) {
        qint64 target = offset;
        if (whence == SEEK_CUR)
            target += stream->_spool->pos();
        else if (whence == SEEK_END)
            target += stream->_spool->size();
        if (stream->_cancelled || target < 0 || !stream->_spool->seek(target))
            return ARCHIVE_FATAL;
        return target;
    }
    // Otherwise the source seeks itself, and a negative result becomes ARCHIVE_FATAL.
    const qint64 target = stream->_source.seek(offset, whence);
    return target < 0 ? ARCHIVE_FATAL : target;
}
