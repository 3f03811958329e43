#pragma once

#include "customization.h"
#include "filesink.h"

// The image file a network-boot server serves to the board: the image as a plain file in the
// boot-file directory, read back when asked, customised for a board that boots from its eMMC
// (uEnv.txt pointed there) and padded with zeros to ten parts of whole 512-byte sectors, the
// form the server hands it out in.
class NetworkBootImageSink : public FileSink
{
public:
    static constexpr qint64 IMAGE_SIZE_GRANULE = 10 * 512;

    NetworkBootImageSink(const QString &path, const Customization &customization,
                         JobContext &context);

    JobError finish(const QByteArray &writtenDigest) override;

private:
    JobError _pad();

    const Customization _customization;
};
