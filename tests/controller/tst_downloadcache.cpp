// The controller's download cache with real downloads from a local HTTP server: the cache file
// and its hash in the settings store, the next job served from it, a different image replacing
// it, the free-space rule on a volume of known size, and a custom cache file kept out of the
// settings.

#include "boardenvironment.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
#include "logcapture.h"
#include "testenv.h"

#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Exercises the download cache against a local HTTP server kept for the whole test case. Each test
// serves a zstd-packed random image through serve(), runs one write job through write() on a fresh
// JobController with a file as the drive, then checks the cache file at the default path and the
// SHA-256 stored under HASH_KEY in the settings store. init() runs before each test: it points
// XDG_CACHE_HOME back at the home directory, clears the settings and removes the default cache
// file, so each test starts with nothing cached.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;
const QString HASH_KEY = QStringLiteral("caching/lastDownloadSHA256");

// raw is what must land on the target; compressed is what the server sends and what a cache file
// holds. hash() is taken over raw, not over the compressed bytes.
struct Image {
    QByteArray raw;
    QByteArray compressed;
    QString url;
    QByteArray hash() const { return sha256Hex(raw); }
};

struct WriteOutcome {
    QStringList errors;
    QStringList status;
    bool succeeded = false;
};

QString cacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
QString defaultCacheFile()
{
    return cacheDir() + "/lastdownload.cache";
}
} // namespace

class tst_DownloadCache : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    std::unique_ptr<HttpServer> _server;

    // The work directory is deleted on return; only the compressed bytes live on, in the server
    // and in the returned Image. Each test passes its own seed, so images in one test differ.
    Image serve(const QString &name, quint32 seed)
    {
        QTemporaryDir work;
        Image image;
        image.raw = randomBytes(3 * MiB, seed);
        writeFile(work.filePath(name), image.raw);
        image.compressed = readFile(packImage(work.path(), name, "zst"));
        _server->addFile(name + ".zst", image.compressed);
        image.url = _server->url("/" + name + ".zst");
        return image;
    }

    // One write job on a fresh controller, as the UI starts it for a repository entry.
    WriteOutcome write(const Image &image, quint64 downloadLen, const QByteArray &hash,
                       const QString &customCache = QString())
    {
        // The target lives in this directory and is deleted when write() returns, so its content
        // is compared before that.
        QTemporaryDir dir;
        JobController w;
        JobControllerWatch watch(w);
        // The custom cache file is set before chooseImage, ahead of the job's start.
        if (!customCache.isEmpty())
            w.setCustomCacheFile(customCache, hash);
        w.chooseImage(QUrl(image.url), downloadLen, 0, hash);
        w.chooseDrive(dir.filePath("target.bin"));
        w.start();
        watch.waitForEnd();
        WriteOutcome r;
        r.succeeded = watch.succeeded();
        r.errors = watch.errors;
        r.status = watch.statuses;
        // A wrong target is turned into an error, so the tests' QCOMPARE of errors against an
        // empty list also catches bad content.
        if (r.succeeded && readFile(dir.filePath("target.bin"), 0, image.raw.size()) != image.raw)
            r.errors << "target differs from the image";
        return r;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        // The board clock setter is replaced by one that reports success without touching
        // anything.
        BoardEnvironment::setClockSetter([](qint64) { return true; });
        // Installed once for the whole case, so takeLog() in each test sees the job's messages.
        qInstallMessageHandler(captureMessage);
        _server = std::make_unique<HttpServer>();
        QVERIFY(_server->isValid());
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        _server.reset();
    }

    void init()
    {
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        QSettings s;
        s.clear();
        s.sync();
        QFile::remove(defaultCacheFile());
        takeLog();
    }

    void downloadIsCachedAndServesTheNextJob()
    {
        const Image image = serve("first.img", 1);
        const int before = _server->requests().size();
        WriteOutcome r = write(image, image.compressed.size(), image.hash());
        QCOMPARE(r.errors, QStringList());
        QVERIFY(r.succeeded);
        QCOMPARE(readFile(defaultCacheFile()), image.compressed);
        QCOMPARE(QSettings().value(HASH_KEY).toByteArray(), image.hash());
        QVERIFY(takeLog().contains("Done writing cache file"));

        r = write(image, image.compressed.size(), image.hash());
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(r.status.value(0), QString("Image found in cache, skipping download"));
        // One request in total: the first job downloaded, the second was served from the cache.
        QCOMPARE(_server->requests().size(), before + 1);
    }

    void differentImageReplacesTheCache()
    {
        const Image old = serve("old.img", 2);
        const Image fresh = serve("new.img", 3);
        QVERIFY(write(old, old.compressed.size(), old.hash()).succeeded);
        QCOMPARE(QSettings().value(HASH_KEY).toByteArray(), old.hash());

        const WriteOutcome r = write(fresh, fresh.compressed.size(), fresh.hash());
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(QSettings().value(HASH_KEY).toByteArray(), fresh.hash());
        QCOMPARE(readFile(defaultCacheFile()), fresh.compressed);
        JobController w;
        // After the replacement, the old hash no longer counts as cached and the new one does.
        QVERIFY(!w.isCached(QUrl(), old.hash()));
        QVERIFY(w.isCached(QUrl(), fresh.hash()));
    }

    void wrongHashLeavesNoCache()
    {
        const Image image = serve("corrupt.img", 4);
        // The hash of unrelated bytes cannot match, so the download fails its check and neither a
        // cache file nor a settings key stays.
        const WriteOutcome r = write(image, image.compressed.size(), sha256Hex("not it"));
        QCOMPARE(r.errors, QStringList{"Download corrupt. Hash does not match"});
        QVERIFY(!QFile::exists(defaultCacheFile()));
        QVERIFY(!QSettings().contains(HASH_KEY));
    }

    void noHashNoCache()
    {
        const Image image = serve("unhashed.img", 5);
        // With no hash to check against, the job still succeeds but nothing is cached.
        const WriteOutcome r = write(image, image.compressed.size(), QByteArray());
        QCOMPARE(r.errors, QStringList());
        QVERIFY(!QFile::exists(defaultCacheFile()));
    }

    void freeSpaceRule_data()
    {
        QTest::addColumn<qint64>("announcedLength");
        QTest::addColumn<bool>("cached");
        // The volume has 5 GiB + 32 MiB: announcing 1 MiB leaves 5 GiB + 31 MiB free, announcing
        // 64 MiB leaves 5 GiB − 32 MiB, below the 5 GiB that must stay free.
        QTest::newRow("5 GiB stay free") << 1 * MiB << true;
        QTest::newRow("less than 5 GiB would stay free") << 64 * MiB << false;
    }
    void freeSpaceRule()
    {
        QFETCH(qint64, announcedLength);
        QFETCH(bool, cached);
        Q5_REQUIRE_ROOT();
        // A volume of 5 GiB + 32 MiB; tmpfs takes memory only for what is written.
        QTemporaryDir volume;
        QVERIFY(run("mount", {"-t", "tmpfs", "-o", QString("size=%1").arg(5 * GiB + 32 * MiB),
                              "tmpfs", volume.path()})
                    .ok());
        // The destructor unmounts even when a QVERIFY below returns early.
        struct Unmount {
            QString path;
            ~Unmount() { run("umount", {path}); }
        } unmount{volume.path()};
        qputenv("XDG_CACHE_HOME", volume.path().toLocal8Bit());

        // Both rows use seed 6, so the bytes are the same; only the served name differs.
        const Image image = serve(cached ? "fits.img" : "toolarge.img", 6);
        const WriteOutcome r = write(image, announcedLength, image.hash());
        QCOMPARE(r.errors, QStringList());
        const QStringList log = takeLog();
        // The whole volume is free here, and the log gives it in whole gigabytes.
        QVERIFY(log.contains("Available disk space for caching: 5 GB"));
        QCOMPARE(log.contains("Low disk space. Not caching files to disk."), !cached);
        QCOMPARE(QFile::exists(defaultCacheFile()), cached);
        QCOMPARE(QSettings().contains(HASH_KEY), cached);
        if (cached)
            QCOMPARE(readFile(defaultCacheFile()), image.compressed);
        // Only reached when every check passed; init() restores the variable for the next test
        // anyway.
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
    }

    void customCacheFileIsNeverPersisted()
    {
        const Image image = serve("custom.img", 7);
        QTemporaryDir dir;
        const QString custom = dir.filePath("mine.cache");
        // Download length 0 is passed here; the custom cache still receives the compressed
        // download.
        const WriteOutcome r = write(image, 0, image.hash(), custom);
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(readFile(custom), image.compressed);
        QVERIFY(!QSettings().contains(HASH_KEY));
        QVERIFY(!QFile::exists(defaultCacheFile()));
    }
};

QTEST_GUILESS_MAIN(tst_DownloadCache)
#include "tst_downloadcache.moc"
