#pragma once
// Sources of the tests' own and a job that runs one pipeline from any source into any sink, so
// that a sink can be driven from memory and a source can be made slow or broken.

#include "imagepipeline.h"
#include "job.h"
#include "sink.h"
#include "source.h"

#include <QByteArray>
#include <QThread>
#include <functional>
#include <memory>

namespace q5test
{

// The image from memory, in pieces of a given size; progress counts as a download would.
class MemorySource : public Source
{
public:
    MemorySource(const QByteArray &bytes, JobContext &context, qint64 pieceSize = 64 * 1024)
        : _bytes(bytes), _context(context), _pieceSize(pieceSize)
    {
    }

    JobError open() override
    {
        _context.progress.downloadTotal = quint64(_bytes.size());
        return JobError();
    }
    qint64 read(const void **data) override
    {
        if (_context.cancelled) {
            _error = JobError::cancelled();
            return -1;
        }
        const qint64 n = qMin(_pieceSize, qint64(_bytes.size()) - _offset);
        *data = _bytes.constData() + _offset;
        _offset += n;
        _context.progress.downloaded = quint64(_offset);
        return n;
    }
    JobError error() const override { return _error; }

private:
    const QByteArray _bytes;
    JobContext &_context;
    const qint64 _pieceSize;
    qint64 _offset = 0;
    JobError _error;
};

// Another source that takes its time over every piece, so that a cancel surely lands while
// blocks are still arriving.
class SlowSource : public Source
{
public:
    SlowSource(std::unique_ptr<Source> inner, int delayMs)
        : _inner(std::move(inner)), _delayMs(delayMs)
    {
    }

    JobError open() override { return _inner->open(); }
    qint64 read(const void **data) override
    {
        QThread::msleep(static_cast<unsigned long>(_delayMs));
        return _inner->read(data);
    }
    JobError error() const override { return _inner->error(); }
    bool canSeek() const override { return _inner->canSeek(); }
    qint64 seek(qint64 offset, int whence) override { return _inner->seek(offset, whence); }
    qint64 readInto(char *buffer, qint64 length) override
    {
        QThread::msleep(static_cast<unsigned long>(_delayMs));
        return _inner->readInto(buffer, length);
    }

private:
    std::unique_ptr<Source> _inner;
    const int _delayMs;
};

// Runs one pipeline on its thread, from the source and into the sink its factories make.
class PipelineJob : public Job
{
public:
    using SourceFactory = std::function<std::unique_ptr<Source>(JobContext &)>;
    using SinkFactory = std::function<std::unique_ptr<Sink>(JobContext &)>;

    PipelineJob(SourceFactory source, SinkFactory sink, const QByteArray &expectedHash = {})
        : _context(context()), _source(source(_context)), _sink(sink(_context)),
          _expectedHash(expectedHash)
    {
    }
    ~PipelineJob() override { stopAndWait(); }

    void setHashScope(ImagePipeline::HashScope scope) { _scope = scope; }
    void setDecoding(ImageStream::Decoding decoding) { _decoding = decoding; }

protected:
    JobResult execute() override
    {
        ImagePipeline pipeline(*_source, *_sink, _context);
        pipeline.setExpectedHash(_expectedHash);
        pipeline.setHashScope(_scope);
        pipeline.setDecoding(_decoding);
        const JobError e = pipeline.run();
        if (e)
            return e;
        return JobResult::success();
    }

private:
    JobContext _context;
    std::unique_ptr<Source> _source;
    std::unique_ptr<Sink> _sink;
    const QByteArray _expectedHash;
    ImagePipeline::HashScope _scope = ImagePipeline::HashScope::WrittenBytes;
    ImageStream::Decoding _decoding = ImageStream::Decoding::Image;
};

} // namespace q5test
