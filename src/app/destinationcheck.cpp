/*
 * Checks the command-line writer makes before writing. The drive list check compares device names
 * exactly as typed, the duplicate check compares resolved paths, and the capacity comes from the
 * kernel's block-device size ioctl.
 */
#include "destinationcheck.h"

#include "drivelistmodel.h"
#include "linuxdrivelist.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Flushed at once, so the message comes out in order with other output.
void printLine(const QByteArray &text)
{
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}
} // namespace

bool allDrivesListed(const QStringList &drives)
{
    // A fresh model is filled from the devices present at this moment.
    DriveListModel model;
    model.processDriveList(Drivelist::ListStorageDevices());
    const auto listed = [&model](const QString &drive) {
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), 257).toString() == drive)
                return true;
        return false;
    };
    // An empty drive list passes.
    if (std::all_of(drives.begin(), drives.end(), listed))
        return true;
    printLine("Destination drive is not in list of removable volumes. Choose one of the "
              "following:\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex i = model.index(row);
        printLine(
            (model.data(i, 257).toString() + " (" + model.data(i, 258).toString() + ")").toUtf8());
    }
    printLine("\nOr use --enable-writing-system-drives to overrule.");
    return false;
}

QString driveGivenTwice(const QStringList &drives)
{
    QStringList seen;
    for (const QString &drive : drives) {
        const QFileInfo info(drive);
        // Existing paths are resolved through links, so /dev/sdb and a link to it compare equal;
        // paths that do not exist are only made absolute.
        const QString canonical =
            info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (seen.contains(canonical))
            return drive;
        seen << canonical;
    }
    return QString();
}

quint64 blockDeviceCapacity(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    quint64 size = 0;
    struct stat st;
    // BLKGETSIZE64 gives the size in bytes; a non-block file or a failed ioctl yields 0.
    if (::fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode) || ::ioctl(fd, BLKGETSIZE64, &size) != 0)
        size = 0;
    ::close(fd);
    return size;
}
