#pragma once

#include "imagestream.h"
#include "jobcontext.h"
#include "joberror.h"

#include <QByteArray>

class BlockMap;
class Sink;
class Source;

// Runs one image from a source through its decoder into a sink: the source is opened and the
// image's first block decoded before the sink prepares the destination, so an unreadable file,
// a failed download or a broken archive never touch it. The blocks then go, through a fixed set
// of buffers, to the sink's writer thread and to the hash on another; the hash is checked
// against the expected one before the sink finishes, and a download's cached copy is kept only
// when it is right.
class ImagePipeline
{
    Q_DECLARE_TR_FUNCTIONS(DownloadExtractThread)
public:
    // Which bytes the expected hash is of: all that is written (with the zeros that complete the
    // last sector of an image), or the image alone.
    enum class HashScope { WrittenBytes, ImageBytes };

    static constexpr size_t FIRST_BLOCK_SIZE = 1024 * 1024;
    static constexpr size_t BLOCK_SIZE = 4 * 1024 * 1024;
    static constexpr int BLOCK_COUNT = 3;

    ImagePipeline(Source &source, Sink &sink, JobContext &context);

    void setDecoding(ImageStream::Decoding decoding) { _decoding = decoding; }
    void setExpectedHash(const QByteArray &sha256Hex) { _expectedHash = sha256Hex; }
    void setHashScope(HashScope scope) { _hashScope = scope; }
    // Write an image whatever its first bytes look like (a web page, a name saying another
    // format); an empty one is refused all the same.
    void setAcceptAnyBytes(bool accept) { _acceptAnyBytes = accept; }
    // Writes only the ranges the map lists, checked against its checksums in the stream and on
    // the medium; the sink must take block maps. The map must outlive run().
    void setBlockMap(const BlockMap *map) { _map = map; }
    // The image's size where the request tells it (0: unknown); checked against a block map.
    void setExpectedImageSize(quint64 size) { _expectedImageSize = size; }

    JobError run();
    // The SHA-256 (hex) of the image, valid after run(); it is computed only when there is an
    // expected hash or the destination is to be read back, and empty otherwise.
    QByteArray imageHash() const { return _imageHash; }

private:
    JobError _run();
    size_t _fill(ImageStream &stream, char *block, size_t length);
    JobError _checkHash(bool extracted);
    JobError _checkMapFits(const ImageStream &stream);
    JobError _mapSizeMismatch(quint64 imageSize, bool atLeast) const;

    Source &_source;
    Sink &_sink;
    JobContext &_context;
    ImageStream::Decoding _decoding = ImageStream::Decoding::Image;
    HashScope _hashScope = HashScope::WrittenBytes;
    bool _acceptAnyBytes = false;
    QByteArray _expectedHash;
    const BlockMap *_map = nullptr;
    quint64 _expectedImageSize = 0;
    QByteArray _imageHash;
    QByteArray _writtenDigest;
};
