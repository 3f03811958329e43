/*
 * Builds the list of whole storage devices from lsblk's JSON tree. runLsblk fetches the report.
 * ParseLsblkReport turns each top-level entry that is not skipped into a DeviceDescriptor through
 * describeDevice. describeDevice reads the flags and size, then walks the partition tree with
 * _walkStorageChildren to gather labels and mount points before it names the device and decides
 * whether it holds the system. A failed lsblk or unreadable JSON yields fewer or no devices rather
 * than an error.
 */
#include "linuxdrivelist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace Drivelist
{

namespace
{

// At most 2 s for lsblk to finish, plus up to 1 s to wait for it after a kill, so one failed call
// blocks for about 3 s at most.
constexpr int kLsblkTimeoutMs = 2000;
constexpr int kLsblkReapTimeoutMs = 1000;

// --paths makes kname a full /dev path, which isSkipped and describe compare against; --tree nests
// partitions under their disk as children; --bytes gives sizes as plain byte counts.
const QStringList kLsblkArguments = {
    QStringLiteral("--bytes"),
    QStringLiteral("--json"),
    QStringLiteral("--paths"),
    QStringLiteral("--tree"),
    QStringLiteral("--output"),
    QStringLiteral(
        "kname,type,subsystems,ro,rm,hotplug,size,phy-sec,log-sec,label,vendor,model,mountpoint,"
        "mountpoints"),
    QStringLiteral("--exclude"),
    QStringLiteral("7"),
};

// Matched as prefixes, so every numbered instance such as /dev/loop3 or /dev/sr0 is dropped.
const QStringList kSkippedPrefixes = {
    QStringLiteral("/dev/loop"),
    QStringLiteral("/dev/sr"),
    QStringLiteral("/dev/ram"),
    QStringLiteral("/dev/zram"),
};

// Returns lsblk's report, or nothing when it could not be had.
QByteArray runLsblk()
{
    QProcess lsblk;
    lsblk.start(QStringLiteral("lsblk"), kLsblkArguments, QIODevice::ReadWrite);
    const bool finished = lsblk.waitForFinished(kLsblkTimeoutMs);
    const QByteArray output = lsblk.readAllStandardOutput();

    // A zero exit with empty output also counts as a failure, since there is nothing to parse.
    if (!finished || lsblk.exitStatus() != QProcess::NormalExit || lsblk.exitCode() != 0 ||
        output.isEmpty()) {
        qDebug() << "Error executing lsblk";
        qDebug() << "lsblk finished:" << finished << "exit code:" << lsblk.exitCode()
                 << "error:" << lsblk.errorString()
                 << "stderr:" << lsblk.readAllStandardError().trimmed();
        // After a timeout lsblk is still running; it is killed and waited for, so the child does
        // not outlive this call.
        if (lsblk.state() != QProcess::NotRunning) {
            lsblk.kill();
            lsblk.waitForFinished(kLsblkReapTimeoutMs);
        }
        // The empty array parses to no devices in ParseLsblkReport.
        return {};
    }
    return output;
}

bool isSkipped(const QString &kname)
{
    if (kname.isEmpty())
        return true;
    for (const QString &prefix : kSkippedPrefixes) {
        if (kname.startsWith(prefix))
            return true;
    }
    return false;
}

// SD/MMC cards and USB-attached disks count as removable whatever rm and hotplug say.
bool isCardOrUsb(const QString &subsystems)
{
    const QString block = QStringLiteral("block");
    // For example "block:scsi:usb:pci" and "block:mmc:mmc_host:platform" count, as does a bare
    // "block", while "block:nvme:pci" does not.
    return subsystems == block ||
           (subsystems.contains(block) && (subsystems.contains(QLatin1String("mmc")) ||
                                           subsystems.contains(QLatin1String("scsi:usb"))));
}

bool isTextOne(const QJsonValue &value)
{
    return value.toString() == QLatin1String("1");
}

// Current lsblk reports booleans; older versions report the digits "0" and "1" as text.
void readFlags(DeviceDescriptor &d, const QJsonObject &obj, bool cardOrUsb)
{
    const QJsonValue ro = obj.value(QLatin1String("ro"));
    const QJsonValue rm = obj.value(QLatin1String("rm"));
    const QJsonValue hotplug = obj.value(QLatin1String("hotplug"));
    // The format is judged by ro alone; rm and hotplug are read as if they used the same one.
    if (ro.isBool()) {
        d.isReadOnly = ro.toBool();
        d.isRemovable = rm.toBool() || hotplug.toBool() || cardOrUsb;
    } else {
        d.isReadOnly = isTextOne(ro);
        d.isRemovable = isTextOne(rm) || isTextOne(hotplug) || cardOrUsb;
    }
}

// Older lsblk reports the size as decimal text. A negative or fractional number is no size.
uint64_t readSize(const QJsonValue &size)
{
    // toULongLong gives 0 for text that is not a plain unsigned number.
    if (size.isString())
        return size.toString().toULongLong();
    // toInteger returns the default 0 for a fractional value such as 512.5; a negative one such as
    // -1 fails the check below.
    const qint64 bytes = size.toInteger(0);
    return bytes > 0 ? static_cast<uint64_t>(bytes) : 0;
}

QString trimmedText(const QJsonObject &obj, const char *key)
{
    return obj.value(QLatin1String(key)).toString().trimmed();
}

// MOUNTPOINT shows one mount point of a file system mounted in several places (a second mount, a
// bind mount), and not necessarily "/": every entry of MOUNTPOINTS counts. Reports without that
// column give the single one.
void appendMountpoints(DeviceDescriptor &d, const QJsonObject &obj)
{
    const QJsonValue all = obj.value(QLatin1String("mountpoints"));
    const QJsonArray mountpoints =
        all.isArray() ? all.toArray() : QJsonArray{obj.value(QLatin1String("mountpoint"))};
    // Null or empty entries give an empty string and are skipped.
    for (const QJsonValue &entry : mountpoints) {
        const QString mountpoint = entry.toString();
        if (!mountpoint.isEmpty())
            d.mountpoints.push_back(mountpoint.toStdString());
    }
}

// A nonremovable NVMe disk whose file systems are all unmounted or under /media/ holds no system.
bool isSpareNvme(const DeviceDescriptor &d)
{
    // A device with no mount points passes. {"/media/u/data"} passes, while {"/media/x", "/"}
    // fails at "/".
    for (const std::string &mountpoint : d.mountpoints) {
        if (mountpoint.rfind("/media/", 0) != 0)
            return false;
    }
    return true;
}

QString describe(const DeviceDescriptor &d, const QJsonObject &obj, const QStringList &labels)
{
    QStringList nameParts = {trimmedText(obj, "label"), trimmedText(obj, "vendor"),
                             trimmedText(obj, "model")};
    // Only the first built-in card reader gets a fallback name, and only when its label, vendor
    // and model are all empty.
    if (d.device == "/dev/mmcblk0") {
        nameParts.removeAll(QString());
        if (nameParts.isEmpty())
            nameParts.append(QCoreApplication::translate("Drivelist", "Internal SD card reader"));
    }
    if (!labels.isEmpty())
        nameParts.append(QLatin1Char('(') + labels.join(QLatin1String(", ")) + QLatin1Char(')'));
    // Empty parts are dropped before joining: no label, vendor "Generic", model "STORAGE DEVICE"
    // and labels {bootfs, rootfs} give "Generic STORAGE DEVICE (bootfs, rootfs)".
    nameParts.removeAll(QString());
    return nameParts.join(QLatin1Char(' '));
}

DeviceDescriptor describeDevice(const QJsonObject &obj, const QString &kname,
                                const QString &subsystems)
{
    DeviceDescriptor d;
    d.device = kname.toStdString();
    readFlags(d, obj, isCardOrUsb(subsystems));
    d.size = readSize(obj.value(QLatin1String("size")));
    // A fixed disk is taken as a system disk unless the NVMe check below clears it.
    d.isSystem = !d.isRemovable;
    d.isUsb = subsystems.contains(QLatin1String("usb"));
    // A USB-attached SCSI disk counts as USB only.
    d.isScsi = subsystems.contains(QLatin1String("scsi")) && !d.isUsb;

    // The mount points of the disk and of every partition must be gathered before isSpareNvme
    // runs, since it judges from them.
    appendMountpoints(d, obj);
    QStringList labels;
    _walkStorageChildren(d, labels, obj.value(QLatin1String("children")).toArray());
    d.description = describe(d, obj, labels).toStdString();

    if (d.isSystem && subsystems.contains(QLatin1String("nvme")) && isSpareNvme(d))
        d.isSystem = false;
    return d;
}

} // namespace

std::vector<DeviceDescriptor> ListStorageDevices()
{
    return ParseLsblkReport(runLsblk());
}

std::vector<DeviceDescriptor> ParseLsblkReport(const QByteArray &json)
{
    std::vector<DeviceDescriptor> devices;
    // Invalid JSON gives a null document, whose empty object yields an empty array and so no
    // devices.
    const QJsonArray report =
        QJsonDocument::fromJson(json).object().value(QLatin1String("blockdevices")).toArray();
    for (const QJsonValue &entry : report) {
        const QJsonObject obj = entry.toObject();
        const QString kname = obj.value(QLatin1String("kname")).toString();
        // Only top-level entries become devices; their partitions are reached through children.
        if (isSkipped(kname))
            continue;
        devices.push_back(
            describeDevice(obj, kname, obj.value(QLatin1String("subsystems")).toString()));
    }
    return devices;
}

void _walkStorageChildren(DeviceDescriptor &device, QStringList &labels, const QJsonArray &children)
{
    // Partition mount points are added to the parent disk, so the disk is judged by all of them.
    // The recursion follows children at any depth.
    for (const QJsonValue &entry : children) {
        const QJsonObject child = entry.toObject();
        const QString label = child.value(QLatin1String("label")).toString();
        if (!label.isEmpty())
            labels.append(label);
        appendMountpoints(device, child);
        const QJsonArray grandChildren = child.value(QLatin1String("children")).toArray();
        if (!grandChildren.isEmpty())
            _walkStorageChildren(device, labels, grandChildren);
    }
}

} // namespace Drivelist
