/*
 * Keeps one downloaded image on disk as lastdownload.cache in the cache location, with its SHA-256
 * recorded in settings, so a later job with the same hash can read the file instead of
 * downloading. A download is written to a .part-XXXXXX file from prepareCopy, then renamed over
 * the cache by commitCopy or deleted by discardCopy. The file and its hash are read or replaced
 * together under a lock file beside the cache, so several running instances do not pair one image
 * with another's hash. With useCustomFile, the hash lives only in this object and not in settings.
 */
#include "downloadcache.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
const QString HASH_KEY = QStringLiteral("caching/lastDownloadSHA256");
// Copies older than 12 hours are removed by removeLeftovers; newer ones may still be being written
// by another instance.
constexpr qint64 LEFTOVER_AGE_SECONDS = 12 * 3600;

QString cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
} // namespace

// Held while the cache file and its recorded hash are read or replaced together.
class DownloadCache::Lock
{
public:
    explicit Lock(const QString &cacheFile) : _file(cacheFile + QStringLiteral(".lock"))
    {
        _file.setStaleLockTime(0); // only a dead owner makes the lock stale
        // Waits at most LOCK_WAIT_MS. On failure each caller gives up on the cache for that call
        // instead of blocking.
        _locked = _file.tryLock(LOCK_WAIT_MS);
        if (!_locked)
            qDebug() << "Cannot lock the download cache" << cacheFile << "error" << _file.error();
    }
    bool isLocked() const { return _locked; }

private:
    QLockFile _file;
    bool _locked = false;
};

DownloadCache::DownloadCache(bool embeddedMode)
{
    _settings.beginGroup(QStringLiteral("caching"));
    // Caching is off in embedded mode whatever the setting, and on by default elsewhere.
    _enabled = !embeddedMode && _settings.value(QStringLiteral("enabled"), true).toBool();
    _hash = _settings.value(QStringLiteral("lastDownloadSHA256")).toByteArray();
    _settings.endGroup();

    _fileName = QDir(cacheDirectory()).filePath(QStringLiteral("lastdownload.cache"));
    // A recorded hash whose file is missing, unreadable or empty is forgotten at once, so holds
    // never matches it.
    if (!_hash.isEmpty()) {
        const QFileInfo cache(_fileName);
        if (!cache.exists() || !cache.isReadable() || cache.size() == 0)
            _forget();
    }
}

DownloadCache::~DownloadCache() = default;

void DownloadCache::useCustomFile(const QString &path, const QByteArray &sha256)
{
    _fileName = path;
    // A custom file counts only if it exists right now; otherwise the hash stays empty until
    // commitCopy sets it.
    _hash = QFileInfo::exists(path) ? sha256 : QByteArray();
    _custom = true;
    _enabled = true;
}

bool DownloadCache::holds(const QByteArray &sha256) const
{
    return !sha256.isEmpty() && _hash == sha256 && QFileInfo::exists(_fileName);
}

QString DownloadCache::checkOut(const QByteArray &sha256)
{
    // Releases any earlier checkout first, so at most one cached file is open.
    checkIn();
    if (sha256.isEmpty())
        return QString();
    Lock lock(_fileName);
    if (!lock.isLocked())
        return QString();
    _hash = _readRecordedHash();
    if (_hash != sha256)
        return QString();
    auto file = std::make_unique<QFile>(_fileName);
    if (!file->open(QIODevice::ReadOnly) || file->size() == 0) {
        qDebug() << "Cannot read the cached download" << _fileName << file->errorString();
        return QString();
    }
    _checkedOut = std::move(file);
    // Returns a path through this process's open descriptor, so readers keep the same file even if
    // another instance renames a new download over the cache name. The path stays valid until
    // checkIn or the next checkOut.
    return QStringLiteral("/proc/self/fd/%1").arg(_checkedOut->handle());
}

void DownloadCache::checkIn()
{
    _checkedOut.reset();
}

QString DownloadCache::prepareCopy(const QByteArray &sha256, quint64 downloadLength)
{
    if (sha256.isEmpty() || !_enabled)
        return QString();
    if (!_custom) {
        Lock lock(_fileName);
        if (!lock.isLocked())
            return QString();
        const QByteArray cached = _readRecordedHash();
        // A different cached image is deleted before the new download starts, which frees its
        // space; if that fails, caching is turned off for this object.
        if (!cached.isEmpty() && cached != sha256 && !_dropCachedImage()) {
            qDebug() << "Error removing old cache file. Disabling caching";
            _enabled = false;
            return QString();
        }
    }

    const QString directory = QFileInfo(_fileName).absolutePath();
    QDir().mkpath(directory);
    const quint64 available = quint64(qMax<qint64>(0, QStorageInfo(directory).bytesAvailable()));
    qDebug() << "Available disk space for caching:" << available / 1073741824 << "GB";
    // Example: a 4 GiB download needs 4 GiB plus FREE_SPACE_RESERVE free in the cache directory.
    if (available < downloadLength + FREE_SPACE_RESERVE) {
        qDebug() << "Low disk space. Not caching files to disk.";
        return QString();
    }
    QTemporaryFile copy(_copyPattern());
    // The file stays on disk after `copy` goes out of scope; the caller owns it and must pass it
    // to commitCopy or discardCopy.
    copy.setAutoRemove(false);
    if (!copy.open()) {
        qDebug() << "Cannot create a file for the cache copy in" << directory << copy.errorString();
        return QString();
    }
    return copy.fileName();
}

void DownloadCache::commitCopy(const QString &copy, const QByteArray &sha256)
{
    Lock lock(_fileName);
    if (!lock.isLocked()) {
        discardCopy(copy);
        return;
    }
    // The .part file sits beside the cache so that rename replaces the cache in one step on the
    // same volume, and a reader never sees a half-written file.
    if (std::rename(QFile::encodeName(copy).constData(),
                    QFile::encodeName(_fileName).constData()) != 0) {
        qDebug() << "Cannot put the download into the cache:" << std::strerror(errno);
        discardCopy(copy);
        return;
    }
    _hash = sha256;
    if (!_custom)
        _record(sha256);
    qDebug() << "Done writing cache file";
}

void DownloadCache::discardCopy(const QString &copy)
{
    if (!copy.isEmpty() && QFile::exists(copy))
        QFile::remove(copy);
}

// Drops the cache only if it still holds the given hash, so a file another instance replaced
// meanwhile is left alone.
void DownloadCache::invalidate(const QByteArray &sha256)
{
    Lock lock(_fileName);
    if (!lock.isLocked() || _readRecordedHash() != sha256)
        return;
    if (QFile::exists(_fileName) && !QFile::remove(_fileName))
        qDebug() << "Cannot remove the damaged cached download" << _fileName;
    _forget();
    qDebug() << "Dropped the cached download";
}

void DownloadCache::removeLeftovers()
{
    const QFileInfo cache(_fileName);
    const QDateTime cutoff = QDateTime::currentDateTime().addSecs(-LEFTOVER_AGE_SECONDS);
    // Matches names built from prepareCopy's pattern next to the cache file; Hidden is included so
    // dot-files are not missed.
    QDirIterator it(cache.absolutePath(), {cache.fileName() + QStringLiteral(".part-*")},
                    QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).lastModified() < cutoff && QFile::remove(path))
            qDebug() << "Removed leftover cache copy" << path;
    }
}

QByteArray DownloadCache::_readRecordedHash()
{
    // A custom file's hash is kept only in memory.
    if (_custom)
        return QFileInfo::exists(_fileName) ? _hash : QByteArray();
    // Another instance may have replaced the cache since this one last looked.
    _settings.sync();
    const QByteArray hash = _settings.value(HASH_KEY).toByteArray();
    return QFileInfo::exists(_fileName) ? hash : QByteArray();
}

void DownloadCache::_record(const QByteArray &sha256)
{
    _settings.setValue(HASH_KEY, sha256);
    _settings.sync();
}

void DownloadCache::_forget()
{
    _hash.clear();
    if (_custom)
        return;
    _settings.remove(HASH_KEY);
    _settings.sync();
}

// The cache lock is held.
bool DownloadCache::_dropCachedImage()
{
    if (!_settings.isWritable() || (QFile::exists(_fileName) && !QFile::remove(_fileName)))
        return false;
    _forget();
    qDebug() << "Dropped the cached download";
    return true;
}

QString DownloadCache::_copyPattern() const
{
    return _fileName + QStringLiteral(".part-XXXXXX");
}
