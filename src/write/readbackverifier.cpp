#include "readbackverifier.h"

#include "acceleratedcryptographichash.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr qint64 BUFFER_SIZE = 128 * 1024;

struct AlignedFree {
    void operator()(char *p) const { std::free(p); }
};
using AlignedBuffer = std::unique_ptr<char, AlignedFree>;

AlignedBuffer allocBuffer()
{
    void *p = nullptr;
    if (posix_memalign(&p, 4096, BUFFER_SIZE) != 0)
        throw std::bad_alloc();
    return AlignedBuffer(static_cast<char *>(p));
}

JobError readError(qint64 at, const QFile &file)
{
    qDebug() << "Verify read failed at" << at << ":" << file.errorString();
    return JobError(JobError::Kind::Verify,
                    ReadbackVerifier::tr("Error reading from storage.<br>SD card may be broken."));
}

// Where the next range begins a little further on, reading on is faster than seeking: it keeps
// the drive's reads sequential (many small ranges would each cost a read of their own).
JobError moveTo(QFile &file, quint64 offset, char *buffer, const JobContext &context)
{
    constexpr quint64 READ_ACROSS = 1024 * 1024;
    const quint64 position = quint64(file.pos());
    if (offset < position || offset - position >= READ_ACROSS)
        return file.seek(qint64(offset)) ? JobError() : readError(qint64(offset), file);
    for (quint64 at = position; at < offset;) {
        if (context.cancelled)
            return JobError::cancelled();
        const qint64 got = file.read(buffer, qint64(std::min<quint64>(BUFFER_SIZE, offset - at)));
        if (got <= 0)
            return readError(qint64(at), file);
        at += quint64(got);
    }
    return JobError();
}

// The first block, held back from the medium until the end.
struct HeldBack {
    const char *data;
    size_t length;
};

// Adds the bytes [from, to) as the medium holds them to `readback`, the held-back first block's
// copy standing for what lies in it; the progress counts them on from `counted`. Returns early,
// without an error, when verification is switched off meanwhile.
JobError readBack(QFile &file, quint64 from, quint64 to, HeldBack head, char *buffer,
                  AcceleratedCryptographicHash &readback, JobContext &context, quint64 counted)
{
    quint64 at = from;
    if (head.data && at < head.length) {
        const quint64 end = std::min<quint64>(to, head.length);
        readback.addData(head.data + at, int(end - at));
        at = end;
        context.progress.verified = counted + (at - from);
    }
    if (at < to) {
        if (JobError e = moveTo(file, at, buffer, context))
            return e;
    }
    while (at < to && context.verify) {
        if (context.cancelled)
            return JobError::cancelled();
        const qint64 got = file.read(buffer, qint64(std::min<quint64>(BUFFER_SIZE, to - at)));
        if (got <= 0)
            return readError(qint64(at), file);
        readback.addData(buffer, int(got));
        at += quint64(got);
        context.progress.verified = counted + (at - from);
    }
    return JobError();
}

JobError mismatch()
{
    return JobError(JobError::Kind::Verify,
                    ReadbackVerifier::tr("Verifying write failed. Contents of SD card is "
                                         "different from what was written to it."));
}
} // namespace

JobError ReadbackVerifier::verify(QFile &file, qint64 writtenLength,
                                  const QByteArray &writtenDigest, JobContext &context,
                                  const char *head, size_t headLength)
{
    // Verification switched on after the write began: what was written was not hashed.
    if (writtenDigest.isEmpty()) {
        qDebug() << "Verification was not asked for when writing began: nothing to compare with";
        return JobError();
    }
    context.phase(JobPhase::Verifying);
    const AlignedBuffer buffer = allocBuffer();
    AcceleratedCryptographicHash readback(QCryptographicHash::Sha256);
    context.progress.verifyTotal = quint64(writtenLength);
    context.progress.verified = 0;

    QElapsedTimer timer;
    timer.start();
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    // The end of the medium before the written length is as bad as a failed read: the data is
    // not all there.
    if (JobError e = readBack(file, 0, quint64(writtenLength), {head, headLength}, buffer.get(),
                              readback, context, 0))
        return e;
    qDebug() << "Verify hash:" << readback.result().toHex();
    qDebug() << "Verify done in" << timer.elapsed() / 1000.0 << "seconds";
    if (!context.verify || readback.result() == writtenDigest)
        return JobError();
    return mismatch();
}

JobError ReadbackVerifier::verifyRanges(QFile &file, const BlockMap &map,
                                        const std::vector<BlockMap::Digest> &rangeDigests,
                                        JobContext &context, const char *head, size_t headLength)
{
    const auto &ranges = map.ranges();
    // Verification switched on after the write began: the ranges were not all hashed.
    if (rangeDigests.size() != ranges.size()) {
        qDebug() << "The block map's ranges were not hashed while writing: nothing to compare with";
        return JobError();
    }
    context.phase(JobPhase::Verifying);
    const AlignedBuffer buffer = allocBuffer();
    context.progress.verifyTotal = map.mappedBytes();
    context.progress.verified = 0;
    quint64 verified = 0;
    QElapsedTimer timer;
    timer.start();
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    for (size_t i = 0; i < ranges.size() && context.verify; ++i) {
        AcceleratedCryptographicHash readback(map.hashAlgorithm());
        if (JobError e = readBack(file, ranges[i].start, ranges[i].end, {head, headLength},
                                  buffer.get(), readback, context, verified))
            return e;
        if (!context.verify)
            break;
        const QByteArray digest = readback.result();
        if (std::memcmp(digest.constData(), rangeDigests[i].data(), size_t(digest.size())) != 0) {
            qDebug() << "Read-back of range" << i << "at" << ranges[i].start << "differs";
            return mismatch();
        }
        verified += ranges[i].end - ranges[i].start;
        context.progress.verified = verified;
    }
    qDebug() << "Verify of" << ranges.size() << "ranges done in" << timer.elapsed() / 1000.0
             << "seconds";
    if (context.verify)
        context.status(tr("verified %1 ranges, %2 MiB")
                           .arg(ranges.size())
                           .arg(QString::number(double(verified) / 1048576, 'f', 1)));
    return JobError();
}
