#pragma once

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <memory>

// The download cache: one compressed image kept from the last download that proved right, the
// SHA-256 of the image it holds, and whether downloads are cached at all. Several instances of
// the program share it. A download is copied into a private file beside the cache file, which
// replaces the cache, its hash recorded with it, only under the cache's lock; a job that writes
// from the cache reads it through a descriptor opened under that lock, so a replacement renamed
// into place meanwhile changes nothing under it.
class DownloadCache
{
public:
    // The cache file in the cache location and its hash from the settings; no caching on a
    // board's own display.
    explicit DownloadCache(bool embeddedMode = false);
    ~DownloadCache();
    DownloadCache(const DownloadCache &) = delete;
    DownloadCache &operator=(const DownloadCache &) = delete;

    // The command line's cache file, believed to hold the image with `sha256` when it exists.
    // Its hash is never recorded in the settings.
    void useCustomFile(const QString &path, const QByteArray &sha256);

    QString fileName() const { return _fileName; }
    bool isEnabled() const { return _enabled; }
    // Whether the cache holds the image with this hash, as last seen.
    bool holds(const QByteArray &sha256) const;

    // A cache hit: the path of an open descriptor of the cached file, which holds the image with
    // this hash, for the job to read; empty when the cache does not hold it (any more). The
    // descriptor stays open until checkIn().
    QString checkOut(const QByteArray &sha256);
    void checkIn();

    // Where a download of the image with this hash may be copied: a new private file beside
    // the cache file. Empty when it is not cached (no hash, caching off, too little space).
    QString prepareCopy(const QByteArray &sha256, quint64 downloadLength);
    // The copy is complete and is the image with this hash: it becomes the cache.
    void commitCopy(const QString &copy, const QByteArray &sha256);
    // A copy that is not to be kept (the job failed or was cancelled); nothing when it is gone.
    void discardCopy(const QString &copy);

    // A cache hit was not the image it was kept as: the cache forgets it and the file goes, so
    // that the next job downloads the image again into that file.
    void invalidate(const QByteArray &sha256);
    // Caching stays off until the program restarts.
    void disable() { _enabled = false; }

    // Private copies and descriptors that crashed runs left behind; only while no other instance
    // runs.
    void removeLeftovers();

    static constexpr quint64 FREE_SPACE_RESERVE = 5368709120ULL; // 5 GiB left free after caching
    static constexpr int LOCK_WAIT_MS = 10000;

private:
    class Lock;

    QByteArray _readRecordedHash();
    void _record(const QByteArray &sha256);
    void _forget();
    bool _dropCachedImage();
    QString _copyPattern() const;

    QSettings _settings;
    QString _fileName;
    QByteArray _hash;
    bool _enabled = false;
    bool _custom = false;
    std::unique_ptr<QFile> _checkedOut;
};
