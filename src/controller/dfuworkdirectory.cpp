/*
 * Picks the directory where the head of a streamed image that will be customized is kept, trying
 * the cache location first and then the system temporary directory. A candidate is rejected when
 * it cannot be created, cannot be written, or is RAM-backed. Otherwise it wins when its volume
 * reports no free-space figure, or when it holds HEAD_SPACE plus the cache copy if it shares the
 * cache volume. When the cache volume fits only the head, caching is dropped rather than the
 * directory. If no candidate wins, the error tells a permission problem apart from a space
 * problem.
 */
#include "dfuworkdirectory.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryFile>

DfuWorkDirectory::Choice DfuWorkDirectory::choose(quint64 extractedLength, bool customizes,
                                                  quint64 cacheCopyLength)
{
    Choice choice;
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    choice.directory = cacheDir;
    // With nothing streamed or nothing to customize, the cache directory comes back with customize
    // false and no error.
    if (!extractedLength || !customizes)
        return choice;

    const QStorageInfo cacheVolume(cacheDir);
    const QStringList candidates{cacheDir, QDir::tempPath()};
    QStringList rejected;
    qint64 largestFree = -1;
    for (const QString &candidate : candidates) {
        QDir().mkpath(candidate);
        if (!QDir(candidate).exists()) {
            qDebug() << "Rejecting temporary directory" << candidate << ": could not be created";
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("could not be created"));
            continue;
        }
        // A real temporary file proves that writing works, not just that the permission bits allow
        // it; it is removed right away.
        QTemporaryFile probe(candidate + QStringLiteral("/.orlimager-writeprobe-XXXXXX"));
        if (!probe.open()) {
            qDebug() << "Rejecting temporary directory" << candidate
                     << ": not writable:" << probe.errorString();
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("is not writable"));
            continue;
        }
        probe.remove();
        const QStorageInfo volume(candidate);
        const QByteArray type = volume.fileSystemType();
        if (type.contains("tmpfs") || type.contains("ramfs")) {
            qDebug() << "Rejecting temporary directory" << candidate << ": RAM-backed" << type;
            rejected << QStringLiteral("%1 (%2)").arg(candidate, tr("is RAM-backed"));
            continue;
        }
        if (!volume.isValid() || !volume.isReady()) {
            qDebug() << "Using writable temporary directory" << candidate
                     << "without a free space figure (volume not readable)";
            choice.directory = candidate;
            choice.customize = true;
            return choice;
        }
        // The same root path and device mean the cache copy would land on this volume and compete
        // for its space.
        const bool sharesCache =
            volume.rootPath() == cacheVolume.rootPath() && volume.device() == cacheVolume.device();
        const quint64 needed = HEAD_SPACE + (sharesCache ? cacheCopyLength : 0);
        const quint64 free = static_cast<quint64>(qMax<qint64>(0, volume.bytesAvailable()));
        // Example: the cache copy takes 2 GiB on this same volume and 1 GiB is free. That is below
        // the 2.5 GiB needed but at least 512 MiB, so this directory is used with dropCaching set.
        if (free >= needed || (free >= HEAD_SPACE && sharesCache)) {
            if (free < needed) {
                qDebug() << "Disk space too low to keep a cached copy, disabling caching for "
                            "this download";
                choice.dropCaching = true;
            }
            choice.directory = candidate;
            choice.customize = true;
            return choice;
        }
        largestFree = qMax(largestFree, static_cast<qint64>(free));
    }
    // largestFree stays -1 only when every candidate was rejected before its space was measured.
    if (largestFree < 0) {
        qDebug() << "No usable temporary directory among" << candidates;
        choice.error = JobError(
            JobError::Kind::Device,
            tr("Could not find a usable temporary directory to extract the image.<br>"
               "Tried: %1<br>This is a permissions problem, not a disk space problem.")
                .arg(rejected.join(QStringLiteral(", "))));
        return choice;
    }
    // Sizes are shown in MiB by shifting right 20 bits, so HEAD_SPACE shows as 512.
    choice.error = JobError(JobError::Kind::Device,
                            tr("Not enough disk space to customize the image.<br>About %1 MB of "
                               "free space is needed, but only %2 MB is available.<br>Free up "
                               "disk space, or write the image without customization.")
                                .arg(HEAD_SPACE >> 20)
                                .arg(largestFree >> 20));
    return choice;
}
