// The job controller: preconditions of a write, local image sizing, cache bookkeeping, settings,
// the customization check, progress relay and sleep inhibition while a job is polled, and a
// cancel in the middle of a download; the image file dialog's choice, the repository's version
// check and the private settings file.

#include "customizationsettings.h"
#include "httpserver.h"
#include "imagefiledialog.h"
#include "imagefiles.h"
#include "imagewriter.h"
#include "privatebus.h"
#include "repository.h"
#include "testenv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace {
// Sizes in this file are multiples of this; it is a qint64 so that products such as 32 * MiB are
// computed in 64 bits.
constexpr qint64 MiB = 1024 * 1024;

// Collects the first argument of each recorded emission as a string, in emission order, so a test
// can compare every error message with one QCOMPARE; a spy with no emissions gives an empty list.
QStringList errorsOf(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// Waits for the job's end as the UI would: success or error from the controller.
bool waitForEnd(ImageWriter &w, QSignalSpy &success, QSignalSpy &error, int timeoutMs = 60000)
{
    Q_UNUSED(w);
    // The deadline counts from here, so the timeout covers the whole wait and not each 20 ms step.
    QDeadlineTimer deadline(timeoutMs);
    // QTest::qWait runs the event loop, which lets queued signals from the job reach the spies;
    // the loop stops at the first success or error or when the deadline passes.
    while (success.isEmpty() && error.isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    // False only when neither signal arrived before the deadline, so a caller's QVERIFY fails
    // instead of the test hanging.
    return !success.isEmpty() || !error.isEmpty();
}
} // namespace

// Each slot builds its own ImageWriter. Settings and cache paths resolve under _home through the
// XDG variables set in initTestCase, and the mock logind on the private bus records inhibit calls
// in _logindLog.
class tst_ImageWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    // Owned for the whole test case and reset in cleanupTestCase, which ends the mock service
    // started on it.
    std::unique_ptr<PrivateBus> _bus;
    // JSON-lines log written by the mock logind. Tests that count events truncate it first, so
    // their counts start at zero.
    QString _logindLog;

    // CacheLocation depends on XDG_CACHE_HOME and on the organization and application names, so
    // this resolves under _home only after initTestCase has set them.
    QString cacheDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }

    // Parses one JSON object per line and skips blank lines, such as the one after the final
    // newline. A line that is not valid JSON yields an empty object instead of being skipped.
    QList<QJsonObject> logindEvents() const
    {
        QList<QJsonObject> events;
        for (const QByteArray &line : readFile(_logindLog).split('\n'))
            if (!line.trimmed().isEmpty())
                events << QJsonDocument::fromJson(line).object();
        return events;
    }

private slots:
    void initTestCase()
    {
        _bus = std::make_unique<PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
        // Both variables are set before any QSettings or QStandardPaths use in this process, so
        // config and cache files land inside the temporary home.
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        QCoreApplication::setOrganizationName("Orlith");
        // These names shape the settings file path and are also the "who" value the mock records
        // for an inhibitor, which is checked as "Q5 Orlith Imager" later.
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        _logindLog = _home.filePath("logind.log");
        // The mock writes its events to the given log path. A start failure stops the whole test
        // case, since the sleep inhibition checks depend on it.
        QVERIFY2(_bus->startService(PrivateBus::mockPath("mock_logind.py"), {"--log", _logindLog}),
                 qPrintable(_bus->errorString()));
    }

    void cleanupTestCase() { _bus.reset(); }

    // Each test starts with empty settings, so defaults and cache keys left by one test cannot
    // affect the next.
    void init() { QSettings().clear(); }

    // startWrite with no source, and then with only a destination, must do nothing at all. The 50
    // ms wait gives any queued error or status emission time to arrive before the counts are
    // checked.
    void nothingHappensWithoutSourceAndDestination()
    {
        ImageWriter w;
        QSignalSpy error(&w, &ImageWriter::error);
        QSignalSpy status(&w, &ImageWriter::preparationStatusUpdate);
        QVERIFY(!w.readyToWrite());
        w.startWrite();
        w.setDst("/dev/null");
        w.startWrite();
        QTest::qWait(50);
        QCOMPARE(error.count(), 0);
        QCOMPARE(status.count(), 0);
    }

    // Capacity row: an extracted size of 4,000,000,001 bytes against a 3,900,000,000-byte device,
    // and the message rounds the need to 4.0 GB. In the other rows 1000 = 512 + 488 and 100 bytes
    // are not multiples of 512, and the zip's empty directory adds nothing to its size.
    void preconditionErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint64>("deviceSize");
        QTest::addColumn<QString>("message");
        QTest::newRow("capacity") << "big" << quint64(3900000000ULL)
                                  << "Storage capacity is not large enough.<br>Needs to be at "
                                     "least 4.0 GB.";
        QTest::newRow("raw 1000 bytes")
            << "raw" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 1000 bytes is not a multiple "
               "of 512 bytes.";
        QTest::newRow("xz of 1000 bytes")
            << "xz" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 1000 bytes is not a multiple "
               "of 512 bytes.";
        QTest::newRow("zip of 100 bytes and an empty directory")
            << "zip" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 100 bytes is not a multiple "
               "of 512 bytes.";
    }
    void preconditionErrors()
    {
        QFETCH(QString, kind);
        QFETCH(quint64, deviceSize);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString src;
        // Only the "big" row passes an extracted size; its one-byte file is declared to unpack to
        // 4,000,000,001 bytes, so the size rule runs on the declared figure.
        quint64 extracted = 0;
        if (kind == "big") {
            src = dir.filePath("a.img");
            QVERIFY(writeFile(src, "x"));
            extracted = 4000000001ULL;
        } else if (kind == "raw") {
            src = dir.filePath("odd.img");
            QVERIFY(writeFile(src, QByteArray(1000, 'r')));
        } else if (kind == "xz") {
            QVERIFY(writeFile(dir.filePath("odd.img"), QByteArray(1000, 'r')));
            // The expected message still reports 1000 bytes, so the rule is applied to the
            // uncompressed size and not to the .xz file's own length.
            src = packImage(dir.path(), "odd.img", "xz");
        } else {
            QVERIFY(QDir(dir.path()).mkpath("pack/emptydir"));
            QVERIFY(writeFile(dir.filePath("pack/hundred.bin"), QByteArray(100, 'h')));
            src = dir.filePath("pack.zip");
            // Zipping from inside the pack directory gives the entries relative names: one
            // 100-byte file and one empty directory entry.
            QVERIFY(sh(QString("cd '%1/pack' && zip -q -r '%2' hundred.bin emptydir").arg(dir.path(), src)).ok());
        }
        ImageWriter w;
        QSignalSpy error(&w, &ImageWriter::error);
        w.setSrc(QUrl::fromLocalFile(src), 0, extracted);
        w.setDst(dir.filePath("target"), deviceSize);
        w.startWrite();
        // Exactly one error is expected, and the next line shows it comes before the destination
        // file is created.
        QCOMPARE(errorsOf(error), QStringList{message});
        QVERIFY(!QFile::exists(dir.filePath("target")));
    }

    void tinyXzIsNotSized()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("tiny.xz");
        QVERIFY(writeFile(src, "0123456789"));
        // Too short for an xz footer: its size stays unknown, so the 512-byte rule cannot
        // apply, and the bytes (no xz stream at all) are written as they are.
        ImageWriter w;
        QSignalSpy error(&w, &ImageWriter::error);
        QSignalSpy success(&w, &ImageWriter::success);
        w.setSrc(QUrl::fromLocalFile(src));
        w.setDst(dir.filePath("target"));
        w.startWrite();
        QVERIFY(waitForEnd(w, success, error));
        QCOMPARE(errorsOf(error), QStringList());
        // Only the first 512 bytes are read back: the ten source bytes followed by 502 zero bytes,
        // so the target holds at least one whole zero-padded block.
        QCOMPARE(readFile(dir.filePath("target"), 0, 512), "0123456789" + QByteArray(502, '\0'));
    }

    // onFileSelected is invoked by name through the meta-object. A directory emits nothing; a file
    // emits its URL and stores its parent directory under "lastpath".
    void fileSelectionRemembersTheDirectory()
    {
        QTemporaryDir dir;
        const QString img = dir.filePath("chosen.img");
        QVERIFY(writeFile(img, "x"));
        ImageFileDialog dialog;
        QSignalSpy selected(&dialog, &ImageFileDialog::fileSelected);
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onFileSelected", Q_ARG(QString, dir.path())));
        QCOMPARE(selected.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onFileSelected", Q_ARG(QString, img)));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toUrl(), QUrl::fromLocalFile(img));
        QCOMPARE(QSettings().value("lastpath").toString(), dir.path());
    }

    // The count is checked with no wait at all, so with no job running cancelled is emitted
    // synchronously inside cancelWrite.
    void cancelWithoutJobIsImmediate()
    {
        ImageWriter w;
        QSignalSpy cancelled(&w, &ImageWriter::cancelled);
        w.cancelWrite();
        QCOMPARE(cancelled.count(), 1);
    }

    // The default each key has before anything is stored. The test then shows that setSetting
    // writes straight into QSettings and that getBoolSetting reads the stored value back.
    void boolSettingDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("value");
        QTest::newRow("beep") << "beep" << false;
        QTest::newRow("eject") << "eject" << true;
        QTest::newRow("vnc") << "vnc" << true;
        QTest::newRow("check_version") << "check_version" << true;
        QTest::newRow("telemetry") << "telemetry" << false;
    }
    void boolSettingDefaults()
    {
        QFETCH(QString, key);
        QFETCH(bool, value);
        ImageWriter w;
        QCOMPARE(w.getBoolSetting(key), value);
        w.setSetting(key, !value);
        QCOMPARE(QSettings().value(key).toBool(), !value);
        QCOMPARE(w.getBoolSetting(key), !value);
    }

    // The "same" row makes 1.2.0 the reference version. The "1.10.0" row needs a numeric
    // comparison of each component, because as strings "1.10" sorts before "1.2".
    void versionComparison_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "1.2.0" << false;
        QTest::newRow("patch") << "1.2.1" << true;
        QTest::newRow("minor, two digits") << "1.10.0" << true;
        QTest::newRow("older") << "1.1.9" << false;
    }
    void versionComparison()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        Repository repository;
        QCOMPARE(repository.isVersionNewer(version), newer);
    }

    // Rows cover the image list's init format, a network source that counts as orlinit whatever
    // the format says, and orlinit text. The firstboot, vnc=0 and ssh_enable=0 lines, with blank
    // or space-padded lines among them, count as nothing to write, while a locale line does.
    void customizationCheck_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("initFormat");
        QTest::addColumn<QByteArray>("firstrun");
        QTest::addColumn<QByteArray>("cloudinit");
        QTest::addColumn<QByteArray>("orlinit");
        QTest::addColumn<bool>("writes");
        QTest::newRow("auto, firstrun") << "file" << QByteArray("auto") << QByteArray("#!/bin/sh")
                                        << QByteArray() << QByteArray() << true;
        QTest::newRow("systemd, cloud-init only")
            << "file" << QByteArray("systemd") << QByteArray() << QByteArray("#cloud-config")
            << QByteArray() << false;
        QTest::newRow("cloudinit, cloud-init")
            << "file" << QByteArray("cloudinit") << QByteArray() << QByteArray("#cloud-config")
            << QByteArray() << true;
        QTest::newRow("network source is orlinit whatever the list says")
            << "http" << QByteArray("systemd") << QByteArray("#!/bin/sh") << QByteArray()
            << QByteArray("hostname=board") << true;
        QTest::newRow("orlinit switched off only")
            << "http" << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("firstboot=1\n\n vnc=0 \nssh_enable=0\n") << false;
        QTest::newRow("orlinit with one real setting")
            << "http" << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("firstboot=1\nvnc=0\nlocale=de_DE.UTF-8\n") << true;
        QTest::newRow("local file without format becomes orlinit")
            << "file" << QByteArray("none") << QByteArray() << QByteArray()
            << QByteArray("hostname=x") << true;
    }
    void customizationCheck()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, initFormat);
        QFETCH(QByteArray, firstrun);
        QFETCH(QByteArray, cloudinit);
        QFETCH(QByteArray, orlinit);
        QFETCH(bool, writes);
        ImageWriter w;
        // Nothing is fetched or opened here, because startWrite is never called; only the URL's
        // scheme and locality feed the check.
        const QUrl url = source == "http" ? QUrl("http://127.0.0.1:9/image.img.xz")
                                          : QUrl::fromLocalFile("/nonexistent/image.img");
        // initFormat is the eighth argument; the empty hash, false flag and empty strings before
        // it fill the other parameters.
        w.setSrc(url, 0, 0, QByteArray(), false, QString(), QString(), initFormat);
        w.setImageCustomization({}, {}, firstrun, cloudinit, {}, orlinit);
        QVERIFY(w.imageSupportsCustomization());
        QCOMPARE(w.customizationWritesToImage(), writes);
    }

    void customizationLogLineHasNoValues()
    {
        ImageWriter w;
        // ignoreMessage also makes the test fail if this exact line is never logged. Only byte
        // counts and orlinit key names may appear, never values.
        QTest::ignoreMessage(QtDebugMsg,
                             "Customization: config.txt 3 bytes, cmdline.txt 0 bytes, firstrun.sh "
                             "0 bytes, cloud-init 0 + 0 bytes, orlinit keys: \"user,pass\"");
        // "a=1" is the 3-byte config.txt. "user = pi" gives the trimmed key "user", while "==x=y"
        // and "=skip" have empty keys and are left out of the list.
        w.setImageCustomization("a=1", {}, {}, {}, {}, "user = pi\npass=secret\n==x=y\n=skip\n");
    }

    // A hash in settings with no cache file is not a hit, and by the time that writer is destroyed
    // the key is gone. With the file present, the same kind of hash matches, and an empty hash
    // never does.
    void staleCacheHashIsDropped()
    {
        QSettings().setValue("caching/lastDownloadSHA256", QByteArray(64, 'c'));
        QSettings().sync();
        {
            ImageWriter w;
            QVERIFY(!w.isCached(QUrl(), QByteArray(64, 'c')));
        }
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));

        QVERIFY(QDir().mkpath(cacheDir()));
        QVERIFY(writeFile(cacheDir() + "/lastdownload.cache", "cached"));
        QSettings().setValue("caching/lastDownloadSHA256", QByteArray(64, 'd'));
        QSettings().sync();
        ImageWriter w;
        QVERIFY(w.isCached(QUrl(), QByteArray(64, 'd')));
        QVERIFY(!w.isCached(QUrl(), QByteArray()));
        QFile::remove(cacheDir() + "/lastdownload.cache");
    }

    void secondInstanceLeavesTemporaryFilesAlone()
    {
        ImageWriter first;
        QTest::ignoreMessage(QtDebugMsg,
                             "Another instance is running; leaving temporary files alone");
        // Constructed while first is still alive, so the second writer must detect the running
        // instance and only log this line.
        ImageWriter second;
    }

    // With a custom cache file and a matching hash, the job writes from the cache and never
    // contacts the server. Progress is still reported, and the default cache key in settings is
    // not written.
    void cacheHitWritesFromTheCacheFile()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(2 * MiB, 41);
        const QString cache = dir.filePath("my.cache");
        QVERIFY(writeFile(cache, image));
        const QString target = dir.filePath("target.img");

        ImageWriter w;
        QSignalSpy status(&w, &ImageWriter::preparationStatusUpdate);
        QSignalSpy progress(&w, &ImageWriter::downloadProgress);
        QSignalSpy success(&w, &ImageWriter::success);
        QSignalSpy error(&w, &ImageWriter::error);
        w.setCustomCacheFile(cache, sha256Hex(image));
        // Nothing listens there: the write must come from the cache.
        w.setSrc(QUrl("http://127.0.0.1:9/image.img.xz"), 0, 0, sha256Hex(image));
        w.setDst(target);
        w.setVerifyEnabled(true);
        w.startWrite();
        QVERIFY(waitForEnd(w, success, error));
        QCOMPARE(errorsOf(error), QStringList());
        QCOMPARE(status.first().at(0).toString(), QString("Image found in cache, skipping download"));
        QVERIFY(!w.isNetworkDownload());
        QCOMPARE(readFile(target, 0, image.size()), image);
        QVERIFY(!progress.isEmpty());
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));
    }

    void progressIsRelayedAndSleepBlockedWhilePolling()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(32 * MiB, 43);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        // Truncating the log makes the two events checked later belong to this job alone.
        QVERIFY(writeFile(_logindLog, QByteArray()));

        ImageWriter w;
        QSignalSpy progress(&w, &ImageWriter::downloadProgress);
        QSignalSpy verify(&w, &ImageWriter::verifyProgress);
        QSignalSpy success(&w, &ImageWriter::success);
        QSignalSpy error(&w, &ImageWriter::error);
        QSignalSpy finalizing(&w, &ImageWriter::finalizing);
        w.setSrc(QUrl::fromLocalFile(dir.filePath("disk.img")));
        w.setDst(dir.filePath("target.img"));
        w.setVerifyEnabled(true);
        w.startWrite();
        QVERIFY(waitForEnd(w, success, error));
        QCOMPARE(errorsOf(error), QStringList());
        QCOMPARE(finalizing.count(), 1);

        QVERIFY(!progress.isEmpty());
        // The last progress emission carries the full size as both done and total, and the loop
        // below checks that no emission ever overshoots it.
        QCOMPARE(progress.last().at(0).toULongLong(), quint64(image.size()));
        QCOMPARE(progress.last().at(1).toULongLong(), quint64(image.size()));
        for (const QList<QVariant> &args : progress)
            QVERIFY(args.at(0).toULongLong() <= quint64(image.size()));
        QVERIFY(!verify.isEmpty());
        QCOMPARE(verify.last().at(0).toULongLong(), quint64(image.size()));
        QCOMPARE(readFile(dir.filePath("target.img")), image);

        // QTRY is needed because the release can reach the mock after success has been seen. The
        // first event is a blocking sleep:idle inhibit and the second is its release.
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 2, 5000);
        const QList<QJsonObject> events = logindEvents();
        QCOMPARE(events[0].value("call").toString(), QString("Inhibit"));
        QCOMPARE(events[0].value("what").toString(), QString("sleep:idle"));
        QCOMPARE(events[0].value("who").toString(), QString("Q5 Orlith Imager"));
        QCOMPARE(events[0].value("why").toString(), QString("Downloading and writing image"));
        QCOMPARE(events[0].value("mode").toString(), QString("block"));
        QCOMPARE(events[1].value("event").toString(), QString("released"));
    }

    // "dfu" and "uniflash" name board destinations. Making the temporary directory the current one
    // means a relative file with either name would appear there and be caught.
    void boardDestinationsAreNeverFiles_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("dfu") << "dfu";
        QTest::newRow("uniflash") << "uniflash";
    }
    void boardDestinationsAreNeverFiles()
    {
        QFETCH(QString, destination);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("disk.img"), randomBytes(MiB, 45)));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        ImageWriter w;
        QSignalSpy success(&w, &ImageWriter::success);
        QSignalSpy error(&w, &ImageWriter::error);
        w.setSrc(QUrl::fromLocalFile(dir.filePath("disk.img")));
        w.setDst(destination);
        w.startWrite();
        QVERIFY(waitForEnd(w, success, error, 5000));
        // The previous directory is restored before the comparisons, because a failing QCOMPARE
        // returns from the slot at once.
        QDir::setCurrent(previous);
        QCOMPARE(success.size(), 0);
        QVERIFY(!QFile::exists(dir.filePath(destination)));
    }

    void settingsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("existedReadableByAll");
        QTest::newRow("new file") << false;
        QTest::newRow("file readable by all") << true;
    }
    // After a save, the settings file must have no group or other permission bits, even when a
    // file with mode 0644 was already there.
    void settingsFileIsPrivate()
    {
        QFETCH(bool, existedReadableByAll);
        const QString file = QSettings().fileName();
        QFile::remove(file);
        if (existedReadableByAll) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QVERIFY(writeFile(file, "[General]\nbeep=false\n"));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        }
        {
            CustomizationSettings settings;
            settings.save({{"vncPassword", "s3cret"}, {"wifiPassword", "k3y"}});
        }
        QVERIFY(readFile(file).contains("s3cret"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(file).permissions() & others, QFile::Permissions());
    }

    void cacheHitNeedsTheCacheFile()
    {
        QVERIFY(QDir().mkpath(cacheDir()));
        const QString cache = cacheDir() + "/lastdownload.cache";
        QVERIFY(writeFile(cache, "cached"));
        QSettings().setValue("caching/lastDownloadSHA256", QByteArray(64, 'e'));
        QSettings().sync();
        ImageWriter w;
        QVERIFY(w.isCached(QUrl(), QByteArray(64, 'e')));
        // The same writer answers differently once the file is removed, so the cache file's
        // existence is checked on each call and not only at construction.
        QFile::remove(cache);
        QVERIFY(!w.isCached(QUrl(), QByteArray(64, 'e')));
    }

    // A cached download whose bytes no longer match its hash is dropped after the failed write,
    // so that the next attempt downloads the image again (and caches it anew).
    void damagedCacheFileIsDroppedAndDownloadedAgain()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        const QByteArray image = randomBytes(2 * MiB, 46);
        const QByteArray hash = sha256Hex(image);
        server.addFile("os.img", image);
        QVERIFY(QDir().mkpath(cacheDir()));
        const QString cache = cacheDir() + "/lastdownload.cache";
        QByteArray damaged = image;
        // Flipping one bit at offset 1 MiB keeps the size the same but changes the SHA-256, so
        // only the hash check can catch the damage.
        damaged[MiB] = char(damaged[MiB] ^ 0x40);
        QVERIFY(writeFile(cache, damaged));
        QSettings().setValue("caching/lastDownloadSHA256", hash);
        QSettings().sync();
        QTemporaryDir dir;

        ImageWriter w;
        QSignalSpy success(&w, &ImageWriter::success);
        QSignalSpy error(&w, &ImageWriter::error);
        w.setSrc(QUrl(server.url("/os.img")), image.size(), image.size(), hash);
        w.setDst(dir.filePath("first.img"));
        w.startWrite();
        QVERIFY(waitForEnd(w, success, error));
        QCOMPARE(errorsOf(error), QStringList{"Download corrupt. Hash does not match"});
        // Zero requests show the first attempt was served from the damaged cache, and it failed
        // there rather than falling back to a download.
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(!w.isCached(QUrl(), hash));
        QVERIFY(!QFile::exists(cache));
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));

        ImageWriter again;
        QSignalSpy success2(&again, &ImageWriter::success);
        QSignalSpy error2(&again, &ImageWriter::error);
        again.setSrc(QUrl(server.url("/os.img")), image.size(), image.size(), hash);
        again.setDst(dir.filePath("second.img"));
        again.startWrite();
        QVERIFY(waitForEnd(again, success2, error2));
        QCOMPARE(errorsOf(error2), QStringList());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(readFile(dir.filePath("second.img"), 0, image.size()), image);
        // Polled because the new cache entry may be recorded after success is emitted. The cache
        // then holds the clean image.
        QTRY_VERIFY(again.isCached(QUrl(), hash));
        QCOMPARE(readFile(cache), image);
    }

    void cancelMidDownloadReleasesTheInhibitorAndAnswersOnce()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img", randomBytes(8 * MiB, 47));
        QVERIFY(writeFile(_logindLog, QByteArray()));
        QTemporaryDir dir;

        ImageWriter w;
        QSignalSpy progress(&w, &ImageWriter::downloadProgress);
        QSignalSpy success(&w, &ImageWriter::success);
        QSignalSpy error(&w, &ImageWriter::error);
        QSignalSpy cancelled(&w, &ImageWriter::cancelled);
        // The server stops sending after 2 MiB and keeps the connection open.
        w.setSrc(QUrl(server.url("/os.img?stall=" + QString::number(2 * MiB))));
        w.setDst(dir.filePath("target.img"));
        w.startWrite();
        // Waits until some bytes have arrived before the 2 MiB stall point, so the cancel lands in
        // the middle of the download.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toULongLong() > 0,
                                 20000);
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 1, 5000);

        // Three cancels in a row must still release the inhibitor once and emit cancelled only
        // once. The 500 ms wait below gives any extra emission time to show up.
        w.cancelWrite();
        w.cancelWrite();
        w.cancelWrite();
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 2, 5000);
        QCOMPARE(logindEvents().at(1).value("event").toString(), QString("released"));
        QTRY_VERIFY_WITH_TIMEOUT(!cancelled.isEmpty(), 5000);
        QTest::qWait(500);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(success.size(), 0);
        QCOMPARE(errorsOf(error), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_ImageWriter)
#include "tst_imagewriter.moc"
