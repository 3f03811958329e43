/*
 * Finishes the network-boot image file once the data is written. It syncs the file, optionally
 * reads it back against the written digest, customises it for an eMMC boot, and pads it with zeros
 * to whole granules.
 */
#include "networkbootimagesink.h"

#include "bootpartitioncustomizer.h"
#include "readbackverifier.h"

#include <QDebug>

NetworkBootImageSink::NetworkBootImageSink(const QString &path, const Customization &customization,
                                           JobContext &context)
    : FileSink(path, context), _customization(customization)
{
}

JobError NetworkBootImageSink::finish(const QByteArray &writtenDigest)
{
    // Each step runs only when the one before it succeeded; the file is closed whatever the
    // outcome.
    JobError e = _sync();
    // The current position is the number of bytes written, so that many bytes are read back and
    // hashed.
    if (!e && _context.verify)
        e = ReadbackVerifier::verify(_file, _file.pos(), writtenDigest, _context);
    if (!e) {
        _context.phase(JobPhase::Finishing);
        e = BootPartitionCustomizer(_customization, BootPartitionCustomizer::UEnv::PointAtEmmc,
                                    _context.status)
                .apply(_file);
    }
    if (!e)
        e = _pad();
    _file.close();
    return e;
}

// Zeros after the image bring any size to ten parts of whole sectors; the board writes them
// behind the image.
JobError NetworkBootImageSink::_pad()
{
    const qint64 size = _file.size();
    // Rounds up to a multiple of 5120 bytes: a 10,000-byte image becomes 10,240, and an exact
    // multiple stays as it is.
    const qint64 padded = (size + IMAGE_SIZE_GRANULE - 1) / IMAGE_SIZE_GRANULE * IMAGE_SIZE_GRANULE;
    if (padded == size)
        return JobError();
    qDebug() << "Padding the image from" << size << "to" << padded << "bytes";
    // resize() extends the file with zeros; the sync that follows carries the padding to the disk.
    if (_file.resize(padded))
        return _sync();
    qWarning() << "Cannot pad the image file:" << _file.errorString();
    return JobError(JobError::Kind::Write, tr("Error writing file to disk"));
}
