// The head-less writer with an http source, run as the real program against a local HTTP
// server and a loop device: decompression on the way, a dropped connection resumed, the
// custom cache file kept or deleted by the hash, a later run served from that cache, a damaged
// cache file healed by the next run, two runs at once sharing the download cache, the command
// line's customization files written into a downloaded image, and an https download that a
// redirect cannot take back to plain http.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Every size in this file is a multiple of this. The 40 MiB loop backing holds the 24 MiB image
// with room to spare.
constexpr qint64 MiB = 1024 * 1024;

// The outcome of one program run. exitCode stays -1 when the run timed out or did not end
// normally, and err holds its standard error, where the tests look for messages.
struct Run {
    int exitCode = -1;
    QByteArray err;
};
} // namespace

class tst_CliDownload : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    // One plain HTTP server for the whole case, created in initTestCase. Its request log is kept
    // across test functions, so later tests count requests relative to a value taken before their
    // own runs.
    std::unique_ptr<HttpServer> _server;
    // The 24 MiB random image and its zstd-packed bytes, which are served as os.img.zst. Hashes
    // given with --sha256 are of the raw bytes, while cache files must hold the compressed bytes.
    QByteArray _raw;
    QByteArray _compressed;
    // A second, 8 MiB image from another seed, so its download or its presence in a cache can be
    // told apart from the first.
    QByteArray _otherRaw;
    QByteArray _otherCompressed;

    // HOME and the XDG config and cache directories point into the temporary home, so the
    // program's settings and shared cache land where sharedCacheFile() and recordedCacheHash()
    // look. The system bus address names a socket path that does not exist. http_proxy is removed
    // so requests go straight to the local server.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", _home.path());
        env.insert("XDG_CONFIG_HOME", _home.filePath("config"));
        env.insert("XDG_CACHE_HOME", _home.filePath("cache"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        env.remove("http_proxy");
        return env;
    }

    // The two flags come before each test's own arguments, so every run gets them whatever the
    // test passes.
    static QStringList cliCommand(const QStringList &args)
    {
        return QStringList{"--cli", "--disable-eject", "--enable-writing-system-drives"} + args;
    }

    // The download cache used when no --cache-file is given, under the XDG_CACHE_HOME set by
    // environment().
    QString sharedCacheFile() const
    {
        return _home.filePath("cache/Orlith/Q5 Orlith Imager/lastdownload.cache");
    }

    // Reads the hash recorded for the shared cache from the INI settings under XDG_CONFIG_HOME. A
    // missing key gives an empty QByteArray, which matches neither image's hash.
    QByteArray recordedCacheHash() const
    {
        const QSettings settings(_home.filePath("config/Orlith/Q5 Orlith Imager.conf"),
                                 QSettings::IniFormat);
        return settings.value("caching/lastDownloadSHA256").toByteArray();
    }

    // `wrapper`: a command line the program runs under (its arguments follow it).
    Run runCli(const QStringList &args, const QStringList &wrapper = {})
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        // With a wrapper, its first element is the program started and the imager path plus
        // arguments follow it. Without one, command.first() is the imager itself.
        const QStringList command = wrapper + QStringList{Q5_IMAGER_PATH} + cliCommand(args);
        p.start(command.first(), command.mid(1));
        Run r;
        // Each run gets two minutes. On timeout the process is killed and the default Run, with
        // exit code -1 and no output, is returned, so the caller's checks fail.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        // A crash reports -1 rather than whatever exitCode() holds, so a crashed run never passes
        // as 0 or 1.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = p.readAllStandardError();
        return r;
    }

private slots:
    // Seeds 77 and 78 give two distinct images. Each is written, packed with zstd and served. The
    // packed bytes are read into memory because the work directory is removed when this function
    // returns.
    void initTestCase()
    {
        _server = std::make_unique<HttpServer>();
        QVERIFY(_server->isValid());
        QTemporaryDir work;
        _raw = randomBytes(24 * MiB, 77);
        QVERIFY(writeFile(work.filePath("os.img"), _raw));
        const QString packed = packImage(work.path(), "os.img", "zst");
        QVERIFY(!packed.isEmpty());
        _compressed = readFile(packed);
        _server->addFile("os.img.zst", _compressed);
        _otherRaw = randomBytes(8 * MiB, 78);
        QVERIFY(writeFile(work.filePath("other.img"), _otherRaw));
        const QString otherPacked = packImage(work.path(), "other.img", "zst");
        QVERIFY(!otherPacked.isEmpty());
        _otherCompressed = readFile(otherPacked);
        _server->addFile("other.img.zst", _otherCompressed);
    }

    void cleanupTestCase() { _server.reset(); }

    void downloadWritesResumesAndCaches()
    {
        QTemporaryDir dir;
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray()));
        // Grows the empty file to 40 MiB, which reads back as zeros.
        QVERIFY(QFile::resize(backing, 40 * MiB));
        Q5_LOOP_OR_SKIP(loop, backing);
        const QString cache = dir.filePath("mine.cache");
        // The drop offset is half the compressed length. The checks below then expect a second
        // request with a Range header from that same offset: a compressed size of 20000 would give
        // "bytes=10000-".
        const QString url =
            _server->url("/os.img.zst?drop=" + QString::number(_compressed.size() / 2));

        Run r = runCli({"--sha256", QString::fromLatin1(sha256Hex(_raw)), "--cache-file", cache,
                        url, loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.err.contains("Write successful."));
        QCOMPARE(loop.read(0, _raw.size()), _raw);
        // The custom cache file keeps the compressed bytes as downloaded, not the decompressed
        // image.
        QCOMPARE(readFile(cache), _compressed);
        const QList<QJsonObject> requests = _server->requests();
        // The count is absolute here only because this is the first test function to use the
        // shared server. Moving it after another test would break this check and the one below.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).value("headers").toObject().value("Range").toString(),
                 QString("bytes=%1-").arg(_compressed.size() / 2));

        // The same image again comes from the cache file, without asking the server.
        QVERIFY(writeFile(backing, QByteArray(40 * MiB, '\0')));
        r = runCli({"--sha256", QString::fromLatin1(sha256Hex(_raw)), "--cache-file", cache,
                    _server->url("/os.img.zst"), loop.device()});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.err.contains("Image found in cache, skipping download"));
        // Still two, so the second run made no request.
        QCOMPARE(_server->requests().size(), 2);
        QCOMPARE(loop.read(0, _raw.size()), _raw);
    }

    void wrongHashDeletesTheCacheFile()
    {
        QTemporaryDir dir;
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray()));
        QVERIFY(QFile::resize(backing, 40 * MiB));
        Q5_LOOP_OR_SKIP(loop, backing);
        const QString cache = dir.filePath("mine.cache");
        // The hash of an unrelated string cannot match the image. The run must fail with exit code
        // 1 and leave no cache file behind.
        const Run r = runCli({"--sha256", QString::fromLatin1(sha256Hex("other")), "--cache-file",
                              cache, _server->url("/os.img.zst"), loop.device()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Error: Download corrupt. Hash does not match"), r.err.constData());
        QVERIFY(!QFile::exists(cache));
    }

    // A cache file that does not hold the image its hash says fails its run, and is gone: the
    // next run downloads the image again into the same file.
    void damagedCacheFileIsHealedByTheNextRun_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("another image") << "another image";
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("not an image") << "not an image";
    }

    void damagedCacheFileIsHealedByTheNextRun()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString cache = dir.filePath("mine.cache");
        // Three kinds of wrong cache content: the other image's compressed bytes, the first half
        // of the right ones, and 64 KiB of random bytes that are no image at all.
        QVERIFY(writeFile(cache, damage == "another image" ? _otherCompressed
                                 : damage == "cut short" ? _compressed.left(_compressed.size() / 2)
                                                         : randomBytes(64 * 1024, 79)));
        const QString target = dir.filePath("card.img");
        const QStringList args{"--sha256", QString::fromLatin1(sha256Hex(_raw)), "--cache-file",
                               cache,      _server->url("/os.img.zst"),          target};
        // Earlier tests have already used the shared server, so counts are taken relative to this
        // one.
        const int before = _server->requests().size();
        Run r = runCli(args);
        // The first run trusts the cache, so it makes no request, fails on the bad content and
        // removes the file.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Image found in cache, skipping download"), r.err.constData());
        QCOMPARE(_server->requests().size(), before);
        QVERIFY(!QFile::exists(cache));

        // With the cache gone, the same arguments download exactly once. They leave the right
        // compressed bytes in the cache and the image in the target.
        r = runCli(args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(!r.err.contains("Image found in cache"));
        QCOMPARE(_server->requests().size(), before + 1);
        QCOMPARE(readFile(cache), _compressed);
        QCOMPARE(readFile(target, 0, _raw.size()), _raw);
    }

    // Two runs at once, each downloading another image through the shared cache: whichever
    // lands last, the cache holds the image its recorded hash names, and a third run writes
    // that image from it.
    void twoRunsAtOnceShareTheCache()
    {
        QTemporaryDir dir;
        // Any shared cache left by an earlier test is removed, so only these two runs can have
        // filled it.
        QFile::remove(sharedCacheFile());
        QProcess first, second;
        // Neither run names a cache file, so both use the shared one. Each URL carries its own
        // pause parameter: half of os.img.zst with 2, and a third of other.img.zst with 1.
        const QList<QPair<QProcess *, QStringList>> runs{
            {&first, cliCommand({"--sha256", QString::fromLatin1(sha256Hex(_raw)),
                                 _server->url("/os.img.zst?pause=" +
                                              QString::number(_compressed.size() / 2) + ",2"),
                                 dir.filePath("first.img")})},
            {&second, cliCommand({"--sha256", QString::fromLatin1(sha256Hex(_otherRaw)),
                                  _server->url("/other.img.zst?pause=" +
                                               QString::number(_otherCompressed.size() / 3) + ",1"),
                                  dir.filePath("second.img")})}};
        // Both processes are started before either is waited on, so they run at the same time.
        for (const auto &run : runs) {
            run.first->setProcessEnvironment(environment());
            run.first->start(Q5_IMAGER_PATH, run.second);
            QVERIFY(run.first->waitForStarted());
        }
        // Each run must succeed and write its own image, whichever finishes first.
        for (const auto &run : runs) {
            QVERIFY(run.first->waitForFinished(120000));
            QVERIFY2(run.first->exitCode() == 0, run.first->readAllStandardError().constData());
        }
        QCOMPARE(readFile(dir.filePath("first.img"), 0, _raw.size()), _raw);
        QCOMPARE(readFile(dir.filePath("second.img"), 0, _otherRaw.size()), _otherRaw);

        const QByteArray recorded = recordedCacheHash();
        // Either run may land last. The recorded hash decides which compressed bytes the cache
        // must hold.
        QVERIFY(recorded == sha256Hex(_raw) || recorded == sha256Hex(_otherRaw));
        const bool holdsFirst = recorded == sha256Hex(_raw);
        QCOMPARE(readFile(sharedCacheFile()), holdsFirst ? _compressed : _otherCompressed);
        QDir cacheDir(QFileInfo(sharedCacheFile()).absolutePath());
        // No temporary part files may remain beside the cache once both runs have ended.
        QCOMPARE(cacheDir.entryList({"lastdownload.cache.part-*"}, QDir::Files), QStringList());

        const int before = _server->requests().size();
        // The third run asks for the recorded image. It must be served from the cache without a
        // new request to the server.
        const Run r = runCli({"--sha256", QString::fromLatin1(recorded),
                              _server->url(holdsFirst ? "/os.img.zst" : "/other.img.zst"),
                              dir.filePath("third.img")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("Image found in cache, skipping download"), r.err.constData());
        QCOMPARE(_server->requests().size(), before);
        const QByteArray &expected = holdsFirst ? _raw : _otherRaw;
        QCOMPARE(readFile(dir.filePath("third.img"), 0, expected.size()), expected);
    }

    void customizationFilesReachADownloadedImage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        // The same script bytes are written by the test function to the file that @script names.
        // The expected user data is this script with "#cloud-config\n" in front.
        const QByteArray script = "#!/bin/sh\necho first boot\n";
        QTest::newRow("first-run script")
            << QStringList{"--first-run-script", "@script"} << "firstrun.sh" << script;
        QTest::newRow("cloud-init user data")
            << QStringList{"--cloudinit-userdata", "@script", "--cloudinit-networkconfig",
                           "@network"}
            << "user-data" << QByteArray("#cloud-config\n" + script);
        // Rows that pass both cloud-init options differ only in which output file they check.
        QTest::newRow("cloud-init network") << QStringList{"--cloudinit-userdata", "@script",
                                                           "--cloudinit-networkconfig", "@network"}
                                            << "network-config" << QByteArray("version: 2\n");
        // Either cloud-init file on its own.
        QTest::newRow("cloud-init user data alone")
            << QStringList{"--cloudinit-userdata", "@script"} << "user-data"
            << QByteArray("#cloud-config\n" + script);
        QTest::newRow("cloud-init network alone")
            << QStringList{"--cloudinit-networkconfig", "@network"} << "network-config"
            << QByteArray("version: 2\n");
    }
    void customizationFilesReachADownloadedImage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        FatImage image;
        QVERIFY2(image.ok(), qPrintable(image.error()));
        // Served uncompressed as boot.img, and added again under the same name by each row.
        _server->addFile("boot.img", image.readAll());
        QTemporaryDir dir;
        const QByteArray script = "#!/bin/sh\necho first boot\n";
        QVERIFY(writeFile(dir.filePath("script"), script));
        QVERIFY(writeFile(dir.filePath("network"), "version: 2\n"));
        // An option starting with @ becomes a path in the temporary directory, so the data rows
        // can name files before the directory exists.
        for (QString &option : options)
            if (option.startsWith('@'))
                option = dir.filePath(option.mid(1));
        const QString target = dir.filePath("card.img");

        const Run r = runCli(options + QStringList{_server->url("/boot.img"), target});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The written target is copied back into the image object so its files can be read with
        // mtype.
        QVERIFY(image.writeBytes(0, readFile(target)));
        const CommandResult content = image.mtype(file);
        QVERIFY2(content.ok(), qPrintable(file + ": " + content.err));
        QCOMPARE(content.out, expected);
        // No row may produce a config.ini.
        QVERIFY(!image.mtype("config.ini").ok());
    }

    // What was asked for over https is never fetched over plain http, whatever a redirect
    // says; a redirect to another https address is followed. The program trusts the test's
    // certificate through a private mount namespace in which the system's CA bundle is it.
    void httpsNeverRedirectsToHttp_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("https directly") << "/os.img.zst" << true;
        QTest::newRow("redirect to https") << "/redirect?to=@tls/os.img.zst" << true;
        QTest::newRow("redirect to http") << "/redirect?to=@plain/os.img.zst" << false;
    }
    void httpsNeverRedirectsToHttp()
    {
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("openssl");
        Q5_REQUIRE_TOOL("unshare");
        QTemporaryDir dir;
        const QString cert = dir.filePath("cert.pem");
        const QString key = dir.filePath("key.pem");
        QVERIFY(run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                "-keyout", key, "-out", cert})
                    .ok());
        HttpServer::Options options;
        options.tlsCert = cert;
        options.tlsKey = key;
        HttpServer tls(options);
        QVERIFY(tls.isValid());
        tls.addFile("os.img.zst", _compressed);
        // @tls and @plain in the row's path become the base URLs of the TLS server and the shared
        // plain server, so a redirect can point at either.
        path.replace("@tls", tls.baseUrl()).replace("@plain", _server->baseUrl());
        // Any request reaching the plain server during this run would raise this count. Every row
        // requires it unchanged.
        const int plainRequests = _server->requests().size();
        const QString target = dir.filePath("card.bin");
        // The target starts as random bytes, so a refused run can be shown to have left it as it
        // was.
        const QByteArray card = randomBytes(2 * MiB, 79);
        QVERIFY(writeFile(target, card));

        // unshare --mount runs this with sh -c in a new mount namespace. The certificate is
        // bind-mounted over the system CA bundle there only, and exec "$@" replaces the shell with
        // the imager and its arguments. The trailing "sh" in the wrapper becomes $0.
        const QString trust =
            "mount --bind '" + cert + "' /etc/ssl/certs/ca-certificates.crt && exec \"$@\"";
        // A cache file of its own: no earlier run's download stands in for this one.
        const Run r = runCli({"--sha256", QString::fromLatin1(sha256Hex(_raw)), "--cache-file",
                              dir.filePath("c.cache"), tls.url(path), target},
                             {"unshare", "--mount", "sh", "-c", trust, "sh"});
        QCOMPARE(_server->requests().size(), plainRequests);
        if (succeeds) {
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QCOMPARE(readFile(target, 0, _raw.size()), _raw);
            return;
        }
        // A refused redirect ends as a download error with exit code 1.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Error: Error downloading: "), r.err.constData());
        // Refused before anything was written.
        QCOMPARE(readFile(target), card);
    }

    void downloadFailureIsReported()
    {
        QTemporaryDir dir;
        // A path the server does not hold. The error text must carry the 404 status and the server
        // address.
        const Run r = runCli({_server->url("/nothing.img.zst"), dir.filePath("target.bin")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Error: Error downloading: The requested URL returned error: 404 "
                                "- Server IP: 127.0.0.1"),
                 r.err.constData());
    }
};

QTEST_GUILESS_MAIN(tst_CliDownload)
#include "tst_clidownload.moc"
