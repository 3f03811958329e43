#pragma once

#include "customization.h"
#include "joberror.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class DeviceWrapper;
class DeviceWrapperFatPartition;
class QFile;

// Puts the first-boot settings into the FAT boot partition (partition 1) of a written image,
// through the block cache and the FAT writer, without mounting anything: config.txt merged, the
// init format's files (found out from the image when it is "auto"), cmdline.txt extended, and
// for a board that boots from its eMMC the uEnv.txt pointed there.
class BootPartitionCustomizer
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    enum class UEnv { Keep, PointAtEmmc };

    BootPartitionCustomizer(const Customization &customization, UEnv uEnv,
                            std::function<void(const QString &)> status);

    // Whether apply() changes the image at all.
    bool needed() const;
    // Customises the image open read-write in `image`. A held-back first block goes in first: the
    // partition table must be in place before it is read, and it reaches the medium with the rest
    // at the end. A failure leaves the medium as it was.
    JobError apply(QFile &image, const char *head = nullptr, size_t headLength = 0);

private:
    void _customize(DeviceWrapper &dw, const char *head, size_t headLength);
    void _mergeConfigTxt(DeviceWrapperFatPartition *fat);
    void _detectInitFormat(DeviceWrapperFatPartition *fat);
    void _writeInitFiles(DeviceWrapperFatPartition *fat);
    void _pointUEnvAtEmmc(DeviceWrapperFatPartition *fat);
    void _appendToCmdlineTxt(DeviceWrapperFatPartition *fat);

    Customization _c;
    const UEnv _uEnv;
    std::function<void(const QString &)> _status;
};
