/*
 * Applies first-boot settings to partition 1 of an image, working on a DeviceWrapper over the open
 * image file. apply runs the steps and turns any exception into a Customization error after
 * discarding the wrapper's changes. _customize runs the steps in a fixed order: merge config.txt,
 * resolve an "auto" init format, write the init files, rewrite uEnv.txt, extend cmdline.txt, then
 * sync. The order matters because writing systemd init files appends to _c.cmdline, which the
 * cmdline.txt step writes. _c is a copy, so format detection and cmdline changes stay out of the
 * caller's Customization.
 */
#include "bootpartitioncustomizer.h"

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"

#include <QDebug>
#include <QFile>

#include <stdexcept>

namespace
{
// Kernel command-line options added when a systemd firstrun script is written: systemd runs the
// script at boot and reboots when it succeeds. The leading space separates them from what precedes
// them.
const QByteArray SYSTEMD_FIRSTRUN_OPTIONS = " systemd.run=/boot/firstrun.sh "
                                            "systemd.run_success_action=reboot "
                                            "systemd.unit=kernel-command-line.target";

// The boot partition's text files are small; a larger one is refused rather than read whole.
constexpr quint64 MAX_CUSTOMIZED_FILE_SIZE = 1024 * 1024;

// A commented-out setting is switched on by dropping its "#"; a present one is left alone;
// anything else is appended on a line of its own.
QByteArray mergeConfigLine(QByteArray file, const QByteArray &line)
{
    const QByteArray commented = '#' + line;
    // Example for "dtparam=audio=on": a file holding "#dtparam=audio=on" has every such occurrence
    // uncommented; a file holding "\ndtparam=audio=on" is returned unchanged; otherwise a newline
    // is added if the last line lacks one and the setting goes at the end.
    if (file.contains(commented))
        return file.replace(commented, line);
    if (file.contains('\n' + line))
        return file;
    if (!file.endsWith('\n'))
        file += '\n';
    return file + line + '\n';
}
} // namespace

BootPartitionCustomizer::BootPartitionCustomizer(const Customization &customization, UEnv uEnv,
                                                 std::function<void(const QString &)> status)
    : _c(customization), _uEnv(uEnv), _status(std::move(status))
{
}

bool BootPartitionCustomizer::needed() const
{
    // The eMMC rewrite of uEnv.txt alone is enough to need a pass, even when the customisation
    // writes nothing.
    return _uEnv == UEnv::PointAtEmmc || _c.writesToImage();
}

JobError BootPartitionCustomizer::apply(QFile &image, const char *head, size_t headLength)
{
    _status(tr("Customizing image"));
    DeviceWrapper dw(&image);
    QString failure;
    try {
        _customize(dw, head, headLength);
    } catch (const std::runtime_error &e) {
        failure = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc &) {
        failure = tr("Not enough memory to customize the image");
    } catch (const std::exception &e) {
        qDebug() << "Unexpected error customizing image:" << e.what();
        failure = tr("Customizing the image failed");
    } catch (...) {
        failure = tr("Customizing the image failed");
    }
    if (failure.isEmpty())
        return JobError();
    qDebug() << "Error customizing image:" << failure;
    // Neither half-made changes nor the first block (which went into the wrapper's cache) reach
    // the medium.
    dw.discardChanges();
    return JobError(JobError::Kind::Customization, failure);
}

void BootPartitionCustomizer::_customize(DeviceWrapper &dw, const char *head, size_t headLength)
{
    // The partition table must be in place before it is read; the wrapper writes it last.
    if (head)
        dw.pwrite(head, headLength, 0);
    // Every step works on the file system of partition 1.
    DeviceWrapperFatPartition *fat = dw.fatPartition(1);
    if (!_c.config.isEmpty())
        _mergeConfigTxt(fat);
    // Detection must come before _writeInitFiles, which chooses by the resolved format.
    if (_c.initFormat == Customization::InitFormat::Auto)
        _detectInitFormat(fat);
    _writeInitFiles(fat);
    if (_uEnv == UEnv::PointAtEmmc)
        _pointUEnvAtEmmc(fat);
    // Last, because the systemd branch may have just appended its options to _c.cmdline. With an
    // empty cmdline, cmdline.txt is left untouched.
    if (!_c.cmdline.isEmpty())
        _appendToCmdlineTxt(fat);
    // Until this call, changes stay in the wrapper, so an exception in any step leaves apply able
    // to discard them all.
    dw.sync();
}

void BootPartitionCustomizer::_mergeConfigTxt(DeviceWrapperFatPartition *fat)
{
    QByteArray configTxt = fat->readFile(QStringLiteral("config.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // Each non-empty line of the user's settings is merged on its own and in order, so a later
    // line sees the result of earlier merges.
    for (const QByteArray &line : _c.config.split('\n')) {
        if (!line.isEmpty())
            configTxt = mergeConfigLine(configTxt, line);
    }
    fat->writeFile(QStringLiteral("config.txt"), configTxt);
}

void BootPartitionCustomizer::_detectInitFormat(DeviceWrapperFatPartition *fat)
{
    const QByteArray issue = fat->readFile(QStringLiteral("issue.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // user-data takes precedence over issue.txt. An image with neither marker falls back to
    // cloud-init.
    if (fat->fileExists(QStringLiteral("user-data"))) {
        _c.initFormat = Customization::InitFormat::CloudInit;
        qDebug() << "user-data found on FAT partition. Assuming cloudinit support";
    } else if (issue.contains("pml-gen")) {
        _c.initFormat = Customization::InitFormat::Systemd;
        qDebug() << "using firstrun script invoked by systemd customization method";
    } else {
        _c.initFormat = Customization::InitFormat::CloudInit;
        qDebug() << "Unknown what customization method image supports. Falling back to cloudinit";
    }
}

void BootPartitionCustomizer::_writeInitFiles(DeviceWrapperFatPartition *fat)
{
    switch (_c.initFormat) {
    case Customization::InitFormat::Systemd:
        if (!_c.firstrun.isEmpty()) {
            fat->writeFile(QStringLiteral("firstrun.sh"), _c.firstrun);
            // The options go into _c.cmdline, not into the file; _appendToCmdlineTxt writes them
            // after the partition's existing command line.
            _c.cmdline += SYSTEMD_FIRSTRUN_OPTIONS;
        }
        break;
    case Customization::InitFormat::CloudInit:
        if (!_c.cloudinit.isEmpty())
            fat->writeFile(QStringLiteral("user-data"), "#cloud-config\n" + _c.cloudinit);
        if (!_c.cloudinitNetwork.isEmpty())
            fat->writeFile(QStringLiteral("network-config"), _c.cloudinitNetwork);
        break;
    case Customization::InitFormat::OrlInit:
        if (!_c.orlinit.isEmpty())
            fat->writeFile(QStringLiteral("config.ini"), _c.orlinit);
        break;
    // Auto has been resolved by _detectInitFormat before this point, and None writes nothing.
    case Customization::InitFormat::Auto:
    case Customization::InitFormat::None:
        break;
    }
}

void BootPartitionCustomizer::_pointUEnvAtEmmc(DeviceWrapperFatPartition *fat)
{
    qDebug() << "Modifying uEnv.txt for network boot mode (mmc0/eMMC)";
    QByteArray uEnv = fat->readFile(QStringLiteral("uEnv.txt"), MAX_CUSTOMIZED_FILE_SIZE);
    // Every "mmcblk1" becomes "mmcblk0" and every "bootpart=1:1" becomes "bootpart=0:1"; a file
    // without them is written back unchanged.
    uEnv.replace("mmcblk1", "mmcblk0");
    uEnv.replace("bootpart=1:1", "bootpart=0:1");
    fat->writeFile(QStringLiteral("uEnv.txt"), uEnv);
}

void BootPartitionCustomizer::_appendToCmdlineTxt(DeviceWrapperFatPartition *fat)
{
    const QByteArray cmdlineTxt =
        fat->readFile(QStringLiteral("cmdline.txt"), MAX_CUSTOMIZED_FILE_SIZE).trimmed();
    fat->writeFile(QStringLiteral("cmdline.txt"), cmdlineTxt + _c.cmdline);
}
