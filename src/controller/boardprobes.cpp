/*
 * Reads what the program needs off the board it runs on in embedded mode: a keyboard layout, the
 * repository URL in the configuration EEPROM, the USB sticks mounted under /media and the images
 * on them, and it sets the clock. Every path is built on the process-wide system root, where empty
 * means the real root. The clock call goes to an installed setter before it falls back to
 * settimeofday. The EEPROM lookup and each mount run an external program with a 30-second limit,
 * so they block the calling thread. board_usb_source_os_list sees only what is already mounted
 * under /media.
 */
#include "boardprobes.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <iterator>
#include <sys/time.h>

namespace
{
// A process killed on timeout gets one more second to be reaped; the caller then sees an empty
// result or a failed mount.
constexpr int FIND_TIMEOUT_MS = 30000;
constexpr int MOUNT_TIMEOUT_MS = 30000;

// Function-local statics are built on first use, so the root and the setter exist before any
// caller touches them; both are shared by the whole process.
QString &systemRoot()
{
    static QString root;
    return root;
}

std::function<bool(qint64)> &clockSetter()
{
    static std::function<bool(qint64)> setter;
    return setter;
}

// Device-tree country code: 4 bytes, the layout index in the third (signed) byte.
int deviceTreeKeyboardIndex(const QString &rootPrefix)
{
    // Only a property of exactly 4 bytes counts. Any other length, or a missing file, yields 0,
    // which makes the caller fall back to the keyboard name.
    QFile f(rootPrefix + QStringLiteral("/proc/device-tree/chosen/pmlr-country-code"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray value = f.read(16);
    // Example: bytes 00 00 05 00 give index 5, which is "de" in the caller's table; a third byte
    // of 0xFF gives -1.
    return value.size() == 4 ? static_cast<signed char>(value.at(2)) : 0;
}

int keyboardNameIndex(const QString &rootPrefix)
{
    // If several by-id entries match, the last one listed wins. A number too large for int makes
    // that entry count as 0.
    static const QRegularExpression keyboardName(QStringLiteral("PML_Wired_Keyboard_([0-9]+)"));
    const QDir byId(rootPrefix + QStringLiteral("/dev/input/by-id"));
    int index = 0;
    const QStringList names = byId.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = keyboardName.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        index = match.captured(1).toInt(&ok);
        if (!ok)
            index = 0;
    }
    return index;
}

QString runFind(const QStringList &args)
{
    QProcess find;
    find.start(QStringLiteral("/usr/bin/find"), args);
    if (!find.waitForFinished(FIND_TIMEOUT_MS)) {
        find.kill();
        find.waitForFinished(1000);
        return {};
    }
    // Only the first line of find's output is used. A timeout or no match gives an empty string;
    // find's exit code is not checked.
    return QString::fromLocal8Bit(find.readAllStandardOutput()).split('\n').first().trimmed();
}

bool mountReadOnly(const QString &device, const QString &mountPoint)
{
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-o"), QStringLiteral("ro"), device, mountPoint});
    const bool finished = mount.waitForFinished(MOUNT_TIMEOUT_MS);
    if (!finished) {
        mount.kill();
        mount.waitForFinished(1000);
    }
    // A timed-out mount counts as failed, as does an abnormal exit or a non-zero exit code.
    return finished && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}
} // namespace

QString board_system_root()
{
    return systemRoot();
}

void board_set_system_root(const QString &rootPrefix)
{
    systemRoot() = rootPrefix;
}

void board_set_clock_setter(std::function<bool(qint64)> setter)
{
    clockSetter() = std::move(setter);
}

// An installed setter takes over fully and its result is passed back. Without one, the call needs
// the right to set the system clock. Microseconds are always set to 0.
bool board_set_clock(qint64 secondsSinceEpoch)
{
    if (clockSetter())
        return clockSetter()(secondsSinceEpoch);
    struct timeval tv = {static_cast<time_t>(secondsSinceEpoch), 0};
    return ::settimeofday(&tv, nullptr) == 0;
}

QString board_keyboard_layout(const QString &rootPrefix)
{
    static const char *const layouts[] = {"",   "gb", "fr", "es", "us", "de", "it", "jp",
                                          "pt", "no", "se", "dk", "ru", "tr", "il"};
    // The device tree takes precedence; the keyboard name is read only when the device tree gives
    // 0.
    int index = deviceTreeKeyboardIndex(rootPrefix);
    if (!index)
        index = keyboardNameIndex(rootPrefix);
    // A negative device-tree byte names no layout.
    if (index <= 0 || index >= int(std::size(layouts)))
        return QString();
    // Index 0 is the empty entry and is excluded above, so valid indices run from 1 to 14.
    return QString::fromLatin1(layouts[index]);
}

QString board_repository_url_from_eeprom()
{
    const QString root = systemRoot();
    // The alias holds a device-tree node path. find then looks, following links, up to three
    // levels under /sys/bus/nvmem for an entry that is the same file as that node, and the nvmem
    // file beside that entry holds the configuration text.
    QFile alias(root + QStringLiteral("/sys/firmware/devicetree/base/aliases/blconfig"));
    if (!alias.open(QIODevice::ReadOnly))
        return {};
    // Device-tree strings carry their terminating NUL.
    const QString nodePath = QString::fromUtf8(alias.read(4096)).remove(QChar(0)).trimmed();
    if (nodePath.isEmpty())
        return {};

    const QString match =
        runFind({QStringLiteral("-L"), root + QStringLiteral("/sys/bus/nvmem"),
                 QStringLiteral("-maxdepth"), QStringLiteral("3"), QStringLiteral("-samefile"),
                 root + QStringLiteral("/sys/firmware/devicetree/base") + nodePath});
    if (match.isEmpty())
        return {};

    QFile nvmem(QFileInfo(match).absolutePath() + QStringLiteral("/nvmem"));
    if (!nvmem.open(QIODevice::ReadOnly))
        return {};
    // A configuration EEPROM holds a few kilobytes.
    QString url;
    // Reads at most 64 KiB. If several IMAGER_REPO_URL lines exist, the last one wins; 16 is the
    // length of the key with its '='.
    for (const QByteArray &line : nvmem.read(65536).split('\n')) {
        if (line.startsWith("IMAGER_REPO_URL=")) {
            url = QString::fromUtf8(line.mid(16).trimmed());
            qDebug() << "Repository from EEPROM:" << url;
        }
    }
    return url;
}

// An existing /media/<name> counts as mounted without being checked, so a second call returns true
// for sticks mounted earlier.
bool board_mount_usb_source_media()
{
    const QString root = systemRoot();
    const QString blockDir = root + QStringLiteral("/sys/class/block");
    const QStringList devices =
        QDir(blockDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QString media = root + QStringLiteral("/media");
    if (!QDir(media).exists())
        QDir().mkpath(media);

    int mounted = 0;
    for (const QString &name : devices) {
        // Skips mmcblk0 and its partitions (mmcblk0p1 and so on), and any block device whose /sys
        // link points into /devices/virtual/.
        if (name.startsWith(QLatin1String("mmcblk0")) ||
            QFileInfo(blockDir + QLatin1Char('/') + name)
                .symLinkTarget()
                .contains(QLatin1String("/devices/virtual/")))
            continue;
        const QString mountPoint = media + QLatin1Char('/') + name;
        if (QDir(mountPoint).exists()) {
            ++mounted;
            continue;
        }
        // A failed mount removes the directory it just made, so the next call tries that device
        // again.
        QDir().mkdir(mountPoint);
        if (mountReadOnly(QStringLiteral("/dev/") + name, mountPoint))
            ++mounted;
        else
            QDir().rmdir(mountPoint);
    }
    return mounted > 0;
}

// Lists only image files directly inside each /media/<dir>, in name order within each directory;
// subdirectories are not searched. The description "dir/file" keeps equal names on two sticks
// apart, release_date is empty, and the size is the file's size on disk.
QByteArray board_usb_source_os_list()
{
    QJsonArray list;
    const QDir media(systemRoot() + QStringLiteral("/media"));
    const QStringList patterns{QStringLiteral("*.img"), QStringLiteral("*.zip"),
                               QStringLiteral("*.gz"), QStringLiteral("*.xz"),
                               QStringLiteral("*.zst")};
    for (const QString &dirName : media.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(media.filePath(dirName));
        for (const QFileInfo &file : dir.entryInfoList(patterns, QDir::Files, QDir::Name)) {
            QJsonObject entry;
            entry.insert(QStringLiteral("name"), file.fileName());
            entry.insert(QStringLiteral("description"),
                         dirName + QLatin1Char('/') + file.fileName());
            entry.insert(QStringLiteral("url"),
                         QUrl::fromLocalFile(file.absoluteFilePath()).toString());
            entry.insert(QStringLiteral("release_date"), QString());
            entry.insert(QStringLiteral("image_download_size"), file.size());
            list.append(entry);
        }
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}
