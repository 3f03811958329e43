#pragma once

#include "imagestream.h"
#include "jobcontext.h"
#include "joberror.h"

#include <QByteArray>
#include <functional>
#include <vector>

class BlockMap;
class BlockMapFeed;
class Sink;
class Source;

// Runs one image from a source through its decoder into one or several sinks: the source is
// opened and the image's first block decoded before the sinks prepare their destinations, so an
// unreadable file, a failed download or a broken archive never touch them. The blocks then go,
// through a fixed set of buffers, to each sink's writer thread and to the hash on another; the
// hash is checked against the expected one before the sinks finish (each on a thread of its own
// when there are several), and a download's cached copy is kept only when it is right. The
// image is read and decoded once whatever the number of sinks. A sink that fails (while
// preparing, writing or finishing) ends alone with its own error and the others go on; a failure
// of the source, the decoder or the hash ends them all.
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

    // Before run(): one more destination for the same image (sinks that take a block map only,
    // when there is one). Sinks are numbered in the order given, the constructor's first.
    void addSink(Sink &sink);
    size_t sinkCount() const { return _sinks.size(); }
    // Called once for every sink as soon as it has ended, on whichever of the run's threads ended
    // it: `result` is its failure, or no error when it finished.
    using SinkEnded = std::function<void(size_t sink, const JobError &result)>;
    void setSinkEnded(SinkEnded sinkEnded) { _sinkEnded = std::move(sinkEnded); }
    // After run(): how that sink ended; no error when it succeeded.
    JobError sinkResult(size_t sink) const { return _sinkResults.at(sink); }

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
    JobError _prepareSinks();
    void _finishSinks(const BlockMapFeed *feed);
    JobError _endAll(const JobError &error);
    void _endSink(size_t sink, const JobError &result);
    JobError _firstSinkFailure() const;
    size_t _fill(ImageStream &stream, char *block, size_t length);
    JobError _checkHash(bool extracted);
    JobError _checkMapFits(const ImageStream &stream);
    JobError _mapSizeMismatch(quint64 imageSize, bool atLeast) const;

    Source &_source;
    std::vector<Sink *> _sinks;
    std::vector<JobError> _sinkResults;
    SinkEnded _sinkEnded = [](size_t, const JobError &) {};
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
