// The download source against a local HTTP server: whole and compressed images written
// byte-exact, resumes after dropped connections, the pause rule for two losses in a row, the
// failure texts, response headers, proxies from the environment, redirects and the download
// cache.

#include "downloadsource.h"
#include "filesink.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "pipelinejob.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
constexpr char USER_AGENT[] = "Mozilla/5.0 q5-orl-imager/1.2.0";

QMutex logMutex;
QStringList logLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&logMutex);
    logLines << msg;
}

QStringList takeLog()
{
    QMutexLocker lock(&logMutex);
    QStringList lines = logLines;
    logLines.clear();
    return lines;
}

int countLines(const QStringList &log, const QString &prefix)
{
    int n = 0;
    for (const QString &line : log)
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

struct Outcome {
    QStringList errors;
    QList<QByteArray> cacheHashes;
    int successes = 0;
    bool finished = false;
    QStringList log;
};

// Runs one job to its end within a time limit and collects what it reported.
Outcome runJob(Job &job, int timeoutMs = 30000)
{
    Outcome outcome;
    JobRecorder rec(job);
    takeLog();
    outcome.finished = rec.run(timeoutMs);
    outcome.successes = rec.successes();
    outcome.errors = rec.errors();
    outcome.cacheHashes = rec.cacheHashes();
    outcome.log = takeLog();
    return outcome;
}

// A job writing the download at `url` to the file `target`, with the tests' user agent.
std::unique_ptr<ImageWriteJob> downloadJob(const QByteArray &url, const QString &target,
                                           const QByteArray &hash = QByteArray(),
                                           const QString &cacheFile = QString(),
                                           quint64 cacheReserve = 0)
{
    JobRequest request = driveRequest(QString::fromLatin1(url), target, hash);
    request.options.userAgent = USER_AGENT;
    request.options.cacheFile = cacheFile;
    request.options.cacheReserve = cacheReserve;
    return std::make_unique<ImageWriteJob>(request);
}

// The download source alone, into a plain file, for what the image job cannot show.
std::unique_ptr<PipelineJob> sourceJob(const QByteArray &url, const QString &target,
                                       DownloadSource **source = nullptr)
{
    return std::make_unique<PipelineJob>(
        [url, source](JobContext &c) {
            DownloadSource::Options options;
            options.userAgent = USER_AGENT;
            auto s = std::make_unique<DownloadSource>(url, options, c);
            if (source)
                *source = s.get();
            return s;
        },
        [target](JobContext &c) { return std::make_unique<FileSink>(target, c); });
}

int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}
} // namespace

class tst_Download : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    QTemporaryDir _tmp; // the job's temporary directory, to see what it leaves behind
    std::unique_ptr<HttpServer> _server;

    // A served image in the given format; returns its URL path and fills the raw bytes.
    QString serveImage(const QString &name, const QString &format, qint64 size, QByteArray &raw,
                       quint32 seed = 7)
    {
        QTemporaryDir work;
        raw = randomBytes(size, seed);
        writeFile(work.filePath(name), raw);
        const QString packed = packImage(work.path(), name, format);
        const QString served = QFileInfo(packed).fileName();
        _server->addFile(served, readFile(packed));
        return QLatin1Char('/') + served;
    }

    // Files the job keeps in its temporary directory: named ones, and unnamed ones it holds
    // open (a temporary file may have no name).
    QStringList spoolFiles() const
    {
        QStringList found = QDir(_tmp.path()).entryList({"q5-orl-imager-7z-*"}, QDir::Files);
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
            const QString target = QFile::symLinkTarget(fds.filePath(fd));
            if (target.startsWith(_tmp.path() + '/'))
                found << target;
        }
        return found;
    }

    QByteArray url(const QString &pathAndQuery) const
    {
        return _server->url(pathAndQuery).toLatin1();
    }

private slots:
    void initTestCase()
    {
        qputenv("TMPDIR", _tmp.path().toLocal8Bit());
        qInstallMessageHandler(captureMessage);
        HttpServer::Options options;
        options.date = "Tue, 15 Nov 1994 08:12:31 GMT";
        _server = std::make_unique<HttpServer>(options);
        QVERIFY2(_server->isValid(), "the test HTTP server did not start");
    }

    void cleanupTestCase()
    {
        _server.reset();
        qInstallMessageHandler(nullptr);
    }

    void cleanup()
    {
        DownloadSource::setProxy(QByteArray());
        DownloadSource::setLowSpeedTime(60);
        qunsetenv("http_proxy");
    }

    void imagesArriveByteExact_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("raw") << "img";
        QTest::newRow("zstd") << "zst";
        QTest::newRow("xz") << "xz";
        QTest::newRow("gzip") << "gz";
        // 7-Zip cannot be read while it streams in: it is downloaded whole, then written.
        QTest::newRow("7-Zip") << "7z";
    }
    void imagesArriveByteExact()
    {
        QFETCH(QString, format);
        QByteArray raw;
        const QString path = serveImage("whole.img", format, 5 * MiB + 512, raw);
        const qint64 served = QFileInfo(_server->root() + path).size();
        QTemporaryDir dir;
        const QString target = dir.filePath("target.bin");
        const int before = _server->requests().size();

        const auto job = downloadJob(url(path), target, sha256Hex(raw));
        const Outcome o = runJob(*job);
        QVERIFY(o.finished);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(o.successes, 1);
        QCOMPARE(readFile(target, 0, raw.size()), raw);
        QCOMPARE(job->downloadTotal(), quint64(served));
        QCOMPARE(job->downloadedBytes(), quint64(served));

        const QList<QJsonObject> requests = _server->requests().mid(before);
        QCOMPARE(requests.size(), 1);
        const QJsonObject headers = requests.first().value("headers").toObject();
        QCOMPARE(headers.value("User-Agent").toString(), QString(USER_AGENT));
        QVERIFY(!headers.contains("Range"));
        QCOMPARE(countLines(o.log, "Download done in"), 1);
        QCOMPARE(spoolFiles(), QStringList());
    }

    // A zip holds more after its image (here a second member and the central directory): the
    // job ends, and registers the cache, only once the whole download has arrived.
    void zipIsCompleteOnlyWhenTheWholeDownloadArrived()
    {
        QTemporaryDir work;
        const QByteArray raw = randomBytes(2 * MiB, 71);
        QVERIFY(writeFile(work.filePath("first.img"), raw));
        QVERIFY(writeFile(work.filePath("second.bin"), randomBytes(8 * MiB, 72)));
        QVERIFY(sh(QString("cd '%1' && zip -q -0 both.zip first.img second.bin").arg(work.path()))
                    .ok());
        const QByteArray zip = readFile(work.filePath("both.zip"));
        _server->addFile("both.zip", zip);
        QTemporaryDir dir;
        const QString cache = dir.filePath("lastdownload.cache");

        const auto job = downloadJob(url("/both.zip?rate=4000000"), dir.filePath("t.bin"),
                                     sha256Hex(raw), cache, quint64(zip.size()));
        qint64 receivedAtSuccess = -1;
        qint64 cachedAtSuccess = -1;
        connect(
            job.get(), &Job::ended, job.get(),
            [&](const JobResult &) {
                receivedAtSuccess = qint64(job->downloadedBytes());
                cachedAtSuccess = QFileInfo(cache).size();
            },
            Qt::DirectConnection);
        const Outcome o = runJob(*job);
        QVERIFY(o.finished);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(o.successes, 1);
        QCOMPARE(receivedAtSuccess, qint64(zip.size()));
        QCOMPARE(cachedAtSuccess, qint64(zip.size()));
        QCOMPARE(o.cacheHashes, QList<QByteArray>{sha256Hex(raw)});
        QCOMPARE(readFile(cache), zip);
        QCOMPARE(readFile(dir.filePath("t.bin"), 0, raw.size()), raw);
    }

    void cancelWhile7ZipIsSpooledLeavesNothing()
    {
        QByteArray raw;
        const QString path = serveImage("slow.img", "7z", 4 * MiB, raw, 73);
        QTemporaryDir dir;
        const auto job = downloadJob(url(path + "?rate=400000"), dir.filePath("t.bin"));
        JobRecorder rec(*job);
        job->start();
        QTRY_VERIFY_WITH_TIMEOUT(job->downloadedBytes() >= 200000, 10000);
        QVERIFY(!spoolFiles().isEmpty());
        job->cancel();
        QVERIFY(job->wait(10000));
        QVERIFY(rec.cancelled());
        QCOMPARE(spoolFiles(), QStringList());
        // The drive was never touched: a 7-Zip image is whole on disk before it is written.
        QVERIFY(!QFile::exists(dir.filePath("t.bin")));
    }

    void droppedConnectionsAreResumed_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<qint64>>("drops");
        QTest::addColumn<bool>("pause");
        QTest::newRow("raw, one drop") << "img" << QList<qint64>{3 * MiB + 123} << false;
        QTest::newRow("zstd, one drop") << "zst" << QList<qint64>{1 * MiB + 7} << false;
        QTest::newRow("raw, two drops in a row pause")
            << "img" << QList<qint64>{MiB, 2 * MiB + 5} << true;
    }
    void droppedConnectionsAreResumed()
    {
        QFETCH(QString, format);
        QFETCH(QList<qint64>, drops);
        QFETCH(bool, pause);
        QByteArray raw;
        const QString path = serveImage("drop.img", format, 6 * MiB, raw, 11);
        const qint64 served = QFileInfo(_server->root() + path).size();
        QStringList offsets;
        for (qint64 d : drops)
            offsets << QString::number(d);
        QTemporaryDir dir;
        const QString target = dir.filePath("target.bin");
        const int before = _server->requests().size();

        const auto job =
            downloadJob(url(path + "?drop=" + offsets.join(',')), target, sha256Hex(raw));
        QElapsedTimer timer;
        timer.start();
        const Outcome o = runJob(*job);
        QVERIFY(o.finished);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(o.successes, 1);
        QCOMPARE(readFile(target, 0, raw.size()), raw);
        QCOMPARE(job->downloadTotal(), quint64(served));
        QCOMPARE(job->downloadedBytes(), quint64(served));

        QCOMPARE(countLines(o.log, "HTTP connection lost. Time:"), drops.size());
        QCOMPARE(countLines(o.log, "Sleeping 5 seconds"), pause ? 1 : 0);
        if (pause)
            QVERIFY(timer.elapsed() >= 5000);

        const QList<QJsonObject> requests = _server->requests().mid(before);
        QCOMPARE(requests.size(), drops.size() + 1);
        for (int i = 0; i < drops.size(); ++i) {
            const QJsonObject headers = requests.at(i + 1).value("headers").toObject();
            QCOMPARE(headers.value("Range").toString(), QString("bytes=%1-").arg(drops.at(i)));
        }
    }

    void failuresNameTheCause_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("404") << "/missing.img"
                             << "Error downloading: %1: 404 Not Found - Server IP: 127.0.0.1";
        QTest::newRow("500") << "/status/500"
                             << "Error downloading: %1: 500 Internal Server Error - Server IP: "
                                "127.0.0.1";
        QTest::newRow("redirect loop")
            << "/loop"
            << "Error downloading: %1: Maximum (10) redirects followed - "
               "Server IP: 127.0.0.1";
        QTest::newRow("stall before any data")
            << "/stall.img?stall=0"
            << "Error downloading: %1: Operation too slow. Less than 100 bytes/sec transferred the "
               "last 2 seconds - Server IP: 127.0.0.1";
        QTest::newRow("stall after a resume")
            << "/stall.img?drop=300000&stall=300000"
            << "Error downloading: %1: Operation too slow. Less than 100 bytes/sec transferred the "
               "last 2 seconds - Server IP: 127.0.0.1";
    }
    void failuresNameTheCause()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        _server->addFile("stall.img", randomBytes(MiB, 3));
        DownloadSource::setLowSpeedTime(2);
        QTemporaryDir dir;
        const QString target = dir.filePath("target.bin");
        const auto job = downloadJob(url(path), target);
        const Outcome o = runJob(*job);
        QVERIFY(o.finished);
        QCOMPARE(o.errors, QStringList{message.arg(QString::fromUtf8(url(path)))});
        QCOMPARE(o.successes, 0);
    }

    void refusedConnection()
    {
        const int port = closedPort();
        QTemporaryDir dir;
        const auto job = downloadJob(QString("http://127.0.0.1:%1/x.img").arg(port).toLatin1(),
                                     dir.filePath("target.bin"));
        const Outcome o = runJob(*job);
        QCOMPARE(o.errors.size(), 1);
        QVERIFY2(o.errors.first().startsWith(
                     QString("Error downloading: http://127.0.0.1:%1/x.img: Failed to connect to "
                             "127.0.0.1 port %1")
                         .arg(port)),
                 qPrintable(o.errors.first()));
    }

    void headersGiveServerTimeAndLastModified()
    {
        const QString file = _server->addFile("dated.img", randomBytes(64 * 1024, 5));
        const QDateTime modified = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        QTemporaryDir dir;
        DownloadSource *source = nullptr;
        const auto job = sourceJob(url("/dated.img"), dir.filePath("t.bin"), &source);
        const Outcome o = runJob(*job);
        QCOMPARE(o.successes, 1);
        QCOMPARE(qint64(source->serverTime()), qint64(784887151));
        QCOMPARE(qint64(source->lastModified()), qint64(1600000000));
        QVERIFY(o.log.contains("Received header: \"Date: Tue, 15 Nov 1994 08:12:31 GMT\""));
    }

    void redirectsAreFollowed()
    {
        QByteArray raw;
        const QString path = serveImage("moved.img", "zst", MiB, raw, 21);
        QTemporaryDir dir;
        const QString target = dir.filePath("t.bin");
        const auto job = downloadJob(url("/redirect?to=" + path), target, sha256Hex(raw));
        const Outcome o = runJob(*job);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(readFile(target, 0, raw.size()), raw);
    }

    void uncFileUrlsGetAFourthSlash()
    {
        QTemporaryDir dir;
        const auto job = sourceJob("file://fileserver/share/image.img", dir.filePath("t.bin"));
        const Outcome o = runJob(*job);
        QVERIFY(o.log.contains("Corrected UNC URL to: \"file:////fileserver/share/image.img\""));
        QCOMPARE(o.errors.size(), 1);
        QVERIFY(o.errors.first().startsWith("Error downloading: "));
    }

    void proxyFromTheEnvironment()
    {
        QByteArray raw;
        const QString path = serveImage("proxied.img", "img", MiB, raw, 31);
        qputenv("http_proxy",
                QString("http://u:secret@127.0.0.1:%1").arg(_server->port()).toLatin1());
        QTemporaryDir dir;
        const QString target = dir.filePath("t.bin");
        const int before = _server->requests().size();
        const auto job =
            downloadJob("http://images.example.invalid" + path.toLatin1(), target, sha256Hex(raw));
        const Outcome o = runJob(*job);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(readFile(target, 0, raw.size()), raw);

        const QString expected = QString("http://127.0.0.1:%1").arg(_server->port());
        QVERIFY2(o.log.contains("Using proxy server: \"" + expected + "\""),
                 qPrintable(o.log.join('\n')));
        for (const QString &line : o.log)
            QVERIFY2(!line.contains("secret"), qPrintable(line));
        QCOMPARE(DownloadSource::proxy(),
                 QString("http://u:secret@127.0.0.1:%1").arg(_server->port()).toLatin1());
        const QList<QJsonObject> requests = _server->requests().mid(before);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().value("path").toString(), "http://images.example.invalid" + path);
        QCOMPARE(
            requests.first().value("headers").toObject().value("Proxy-Authorization").toString(),
            QString("Basic ") + QByteArray("u:secret").toBase64());
    }

    void socksProxyUsesRemoteNameResolution()
    {
        const int port = closedPort();
        qputenv("http_proxy", QString("socks5://u:pw@127.0.0.1:%1").arg(port).toLatin1());
        QTemporaryDir dir;
        const auto job = downloadJob("http://images.example.invalid/x.img", dir.filePath("t.bin"));
        const Outcome o = runJob(*job);
        QVERIFY2(
            o.log.contains(QString("Using proxy server: \"socks5h://127.0.0.1:%1\"").arg(port)),
            qPrintable(o.log.join('\n')));
        QCOMPARE(DownloadSource::proxy(),
                 QString("socks5h://u:pw@127.0.0.1:%1").arg(port).toLatin1());
        QCOMPARE(o.errors.size(), 1);
        QVERIFY(o.errors.first().startsWith("Error downloading: "));
    }

    void cacheHoldsTheCompressedDownload_data()
    {
        QTest::addColumn<bool>("hashMatches");
        QTest::addColumn<bool>("reserveMore");
        QTest::newRow("hash matches") << true << false;
        QTest::newRow("hash matches, length announced too large") << true << true;
        QTest::newRow("hash differs") << false << false;
    }
    void cacheHoldsTheCompressedDownload()
    {
        QFETCH(bool, hashMatches);
        QFETCH(bool, reserveMore);
        QByteArray raw;
        const QString path = serveImage("cached.img", "xz", 2 * MiB, raw, 41);
        const QByteArray compressed = readFile(_server->root() + path);
        QTemporaryDir dir;
        const QString cache = dir.filePath("lastdownload.cache");
        const QByteArray hash = hashMatches ? sha256Hex(raw) : sha256Hex("something else");

        const auto job =
            downloadJob(url(path + "?drop=100000"), dir.filePath("t.bin"), hash, cache,
                        quint64(reserveMore ? compressed.size() + 4096 : compressed.size()));
        const Outcome o = runJob(*job);
        if (hashMatches) {
            QCOMPARE(o.errors, QStringList());
            QCOMPARE(o.cacheHashes, QList<QByteArray>{hash});
            QCOMPARE(readFile(cache), compressed);
        } else {
            QCOMPARE(o.errors.size(), 1);
            QVERIFY2(o.errors.first().startsWith(
                         "Download corrupt. Hash does not match: expected " + hash + ", computed "),
                     qPrintable(o.errors.first()));
            QVERIFY(o.errors.first().endsWith(" over the extracted image."));
            QVERIFY(o.cacheHashes.isEmpty());
            QVERIFY(!QFile::exists(cache));
        }
    }

    void fullCacheDiskOnlyDisablesCaching()
    {
        Q5_REQUIRE_ROOT();
        QTemporaryDir dir;
        const QString small = dir.filePath("small");
        QVERIFY(QDir().mkpath(small));
        QVERIFY(run("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", small}).ok());
        struct Unmount {
            QString path;
            ~Unmount() { run("umount", {path}); }
        } unmount{small};

        QByteArray raw;
        const QString path = serveImage("big.img", "img", 2 * MiB, raw, 51);
        const QString cache = small + "/lastdownload.cache";
        const QString target = dir.filePath("t.bin");
        const auto job = downloadJob(url(path), target, sha256Hex(raw), cache);
        const Outcome o = runJob(*job);
        QCOMPARE(o.errors, QStringList());
        QCOMPARE(o.successes, 1);
        QCOMPARE(readFile(target, 0, raw.size()), raw);
        QCOMPARE(countLines(o.log, "Error writing to cache file. Disabling caching."), 1);
        QVERIFY(o.cacheHashes.isEmpty());
        QVERIFY(!QFile::exists(cache));
    }

    void cancelEndsQuietlyAndDropsTheCache()
    {
        _server->addFile("slow.img", randomBytes(4 * MiB, 61));
        QTemporaryDir dir;
        const QString cache = dir.filePath("c.cache");
        const auto job =
            downloadJob(url("/slow.img?rate=400000"), dir.filePath("t.bin"), sha256Hex("x"), cache);
        JobRecorder rec(*job);
        job->start();
        QDeadlineTimer deadline(10000);
        while (job->downloadedBytes() < 200000 && !deadline.hasExpired())
            QThread::msleep(10);
        QVERIFY(job->downloadedBytes() >= 200000);
        job->cancel();
        QVERIFY(job->wait(10000));
        QVERIFY(rec.cancelled());
        QVERIFY(!QFile::exists(cache));
    }
};

QTEST_GUILESS_MAIN(tst_Download)
#include "tst_download.moc"
