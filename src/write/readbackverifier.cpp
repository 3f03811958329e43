#include "readbackverifier.h"

#include "acceleratedcryptographichash.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <fcntl.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace
{
constexpr qint64 BUFFER_SIZE = 128 * 1024;

struct AlignedFree {
    void operator()(char *p) const { std::free(p); }
};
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
    void *p = nullptr;
    if (posix_memalign(&p, 4096, BUFFER_SIZE) != 0)
        throw std::bad_alloc();
    const std::unique_ptr<char, AlignedFree> buffer(static_cast<char *>(p));
    AcceleratedCryptographicHash readback(QCryptographicHash::Sha256);
    qint64 verified = 0;
    context.progress.verifyTotal = quint64(writtenLength);

    QElapsedTimer timer;
    timer.start();
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    if (head) {
        readback.addData(head, int(headLength));
        verified = qint64(headLength);
    }
    context.progress.verified = quint64(verified);
    file.seek(verified);
    while (context.verify && verified < writtenLength) {
        if (context.cancelled)
            return JobError::cancelled();
        const qint64 got = file.read(buffer.get(), qMin(BUFFER_SIZE, writtenLength - verified));
        // The end of the medium before the written length is as bad as a failed read: the data
        // is not all there.
        if (got <= 0) {
            qDebug() << "Verify read failed at" << verified << ":" << file.errorString();
            return JobError(JobError::Kind::Verify,
                            tr("Error reading from storage.<br>SD card may be broken."));
        }
        readback.addData(buffer.get(), int(got));
        verified += got;
        context.progress.verified = quint64(verified);
    }
    qDebug() << "Verify hash:" << readback.result().toHex();
    qDebug() << "Verify done in" << timer.elapsed() / 1000.0 << "seconds";
    if (!context.verify || readback.result() == writtenDigest)
        return JobError();
    return JobError(JobError::Kind::Verify, tr("Verifying write failed. Contents of SD card is "
                                               "different from what was written to it."));
}
