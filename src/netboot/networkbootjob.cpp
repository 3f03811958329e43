/*
 * Owns a network-boot job's resources and releases them in its destructor. Netfeeder is stopped
 * first, then the downloads are cancelled and dropped, and last the temporary boot directory is
 * removed with its contents. A static sweep deletes boot directories that earlier runs left behind
 * in the cache.
 */
#include "networkbootjob.h"

#include "filedownloadjob.h"
#include "networkmanagerhandover.h"
#include "privilegedprocess.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
constexpr qint64 leftoverAgeSeconds = 12 * 3600;
const QString bootDirPattern = QStringLiteral("netboot-XXXXXX");
} // namespace

NetworkBootJob::NetworkBootJob() = default;

NetworkBootJob::~NetworkBootJob()
{
    // Netfeeder is stopped before the directory it was told to serve is removed.
    stopNetfeeder();
    for (auto &download : bootDownloads)
        download->cancel();
    bootDownloads.clear();
    // bootDir may be null when createBootDir failed or was never called; a failed removal is only
    // logged.
    if (bootDir && !bootDir->remove())
        qWarning() << "Could not remove the boot-file directory" << bootDir->path();
}

bool NetworkBootJob::createBootDir()
{
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // mkpath makes the cache location on a first run; QTemporaryDir does not create parent
    // directories.
    QDir().mkpath(cacheDir);
    // QTemporaryDir replaces the XXXXXX with random characters and creates the directory at once.
    bootDir = std::make_unique<QTemporaryDir>(QDir(cacheDir).filePath(bootDirPattern));
    if (bootDir->isValid())
        return true;
    qWarning() << "Cannot create the boot-file directory:" << bootDir->errorString();
    // On failure bootDir is left null, so filePath() must not be called afterwards.
    bootDir.reset();
    return false;
}

void NetworkBootJob::stopNetfeeder()
{
    if (!netfeeder)
        return;
    netfeeder->stop();
    // Resetting after stop() makes a second call, such as the one in the destructor, do nothing.
    netfeeder.reset();
}

void NetworkBootJob::removeLeftoverBootDirectories()
{
    const QDateTime cutoff = QDateTime::currentDateTime().addSecs(-leftoverAgeSeconds);
    QString pattern = bootDirPattern;
    pattern.replace(QLatin1Char('X'), QLatin1Char('?'));
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), {pattern},
                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Symlinks are skipped, so removeRecursively never follows one out of the cache.
        // Directories modified within the last 12 hours are left alone.
        if (info.isSymLink() || info.lastModified() > cutoff)
            continue;
        if (QDir(path).removeRecursively())
            qDebug() << "Removed leftover boot-file directory" << path;
        else
            qDebug() << "Could not remove leftover boot-file directory" << path;
    }
}
