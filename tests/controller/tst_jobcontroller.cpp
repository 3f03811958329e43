// The job controller: preconditions of a write, local image sizing, cache bookkeeping, settings,
// the customization check, its states and progress while a job is polled (never back a phase,
// nothing carried over from the job before), sleep inhibition, and a cancel in the middle of a
// download; the image file dialog's choice, the repository's version check and the private
// settings file.

#include "customizationsettings.h"
#include "httpserver.h"
#include "imagefiledialog.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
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

namespace
{
// Image sizes in the tests are multiples of this, e.g. 2 * MiB is 2097152 bytes and 32 * MiB is
// 33554432 bytes.
constexpr qint64 MiB = 1024 * 1024;
using State = JobController::State;

// The states of one job, in the order they came, start to end.
bool neverBackAPhase(const QList<State> &states)
{
    // Each state is compared with the one before it, so the result depends on State's enum order
    // following the order of phases. An empty or one-element list passes, and {Writing, Verifying,
    // Writing} fails at i = 2.
    for (int i = 1; i < states.size(); ++i)
        if (states[i] < states[i - 1])
            return false;
    return true;
}
} // namespace

// All test functions share one private bus with a mock logind and one temporary home. init()
// clears the settings before each function, so that no saved choice or cache hash leaks from one
// test into the next.
class tst_JobController : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    // Holds the private bus and the mock logind service started on it for the whole run. It is
    // reset in cleanupTestCase.
    std::unique_ptr<PrivateBus> _bus;
    // The mock logind appends one JSON object per line to this file. Tests that count its events
    // truncate it first.
    QString _logindLog;

    // The cache location follows XDG_CACHE_HOME and the application name, so it points into _home
    // only after initTestCase has set both.
    QString cacheDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }

    // The log is re-read on every call, so QTRY_ macros can poll it while the mock is still
    // writing. Blank lines are skipped, so a trailing newline adds no empty object.
    QList<QJsonObject> logindEvents() const
    {
        QList<QJsonObject> events;
        for (const QByteArray &line : readFile(_logindLog).split('\n'))
            if (!line.trimmed().isEmpty())
                events << QJsonDocument::fromJson(line).object();
        return events;
    }

private slots:
    // The environment and application names must be set before anything creates a QSettings object
    // or asks for a standard path.
    void initTestCase()
    {
        _bus = std::make_unique<PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
        // XDG_CONFIG_HOME and XDG_CACHE_HOME redirect settings and cache files into the temporary
        // home, away from the user's own files.
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        // These names decide the settings file and cache paths. The application name is also what
        // the Inhibit call's who field must carry.
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        _logindLog = _home.filePath("logind.log");
        // The mock is given the log path, so every Inhibit call and release it sees lands in
        // _logindLog.
        QVERIFY2(_bus->startService(PrivateBus::mockPath("mock_logind.py"), {"--log", _logindLog}),
                 qPrintable(_bus->errorString()));
    }

    void cleanupTestCase() { _bus.reset(); }

    // Clearing here makes every default visible again, e.g. endOfJobChoicesAreSaved expects true
    // for both end-of-job choices.
    void init() { QSettings().clear(); }

    void nothingHappensWithoutSourceAndDestination()
    {
        // Neither a start with nothing chosen nor a start with only a drive chosen may begin a
        // job.
        JobController w;
        JobControllerWatch watch(w);
        QVERIFY(!w.readyToWrite());
        w.start();
        w.chooseDrive("/dev/null");
        QVERIFY(!w.readyToWrite());
        w.start();
        // The short wait lets queued events run, so that a delayed state or status change would
        // still be recorded before the checks.
        QTest::qWait(50);
        QCOMPARE(watch.states, QList<State>());
        QCOMPARE(watch.statuses, QStringList());
        QCOMPARE(w.state(), State::Idle);
    }

    // kind selects how the source file is built, deviceSize goes to chooseDrive, and message must
    // be the only error reported, with errorKind as its category.
    void preconditionErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint64>("deviceSize");
        QTest::addColumn<QString>("message");
        QTest::addColumn<JobController::ErrorKind>("errorKind");
        // The extracted size given for the image, 4000000001 bytes, exceeds the device's
        // 3900000000 bytes, and the message states the need as 4.0 GB.
        QTest::newRow("capacity") << "big" << quint64(3900000000ULL)
                                  << "Storage capacity is not large enough.<br>Needs to be at "
                                     "least 4.0 GB."
                                  << JobController::ErrorKind::Device;
        // 1000 bytes is 512 + 488, so it is not a whole number of 512-byte blocks.
        QTest::newRow("raw 1000 bytes")
            << "raw" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 1000 bytes is not a multiple "
               "of 512 bytes."
            << JobController::ErrorKind::Source;
        // The message names 1000 bytes, the unpacked size, not the size of the .xz file, so the
        // check runs on the size read from inside the archive.
        QTest::newRow("xz of 1000 bytes")
            << "xz" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 1000 bytes is not a multiple "
               "of 512 bytes."
            << JobController::ErrorKind::Source;
        // The message counts only the 100-byte file, so the empty directory entry adds nothing to
        // the extracted size.
        QTest::newRow("zip of 100 bytes and an empty directory")
            << "zip" << quint64(0)
            << "Input file is not a valid disk image.<br>File size 100 bytes is not a multiple "
               "of 512 bytes."
            << JobController::ErrorKind::Source;
    }
    void preconditionErrors()
    {
        QFETCH(QString, kind);
        QFETCH(quint64, deviceSize);
        QFETCH(QString, message);
        QFETCH(JobController::ErrorKind, errorKind);
        QTemporaryDir dir;
        QString src;
        quint64 extracted = 0;
        if (kind == "big") {
            src = dir.filePath("a.img");
            QVERIFY(writeFile(src, "x"));
            // The source is a one-byte file, so only this extracted size, passed as chooseImage's
            // third argument, can trigger the capacity error.
            extracted = 4000000001ULL;
        } else if (kind == "raw") {
            src = dir.filePath("odd.img");
            QVERIFY(writeFile(src, QByteArray(1000, 'r')));
        } else if (kind == "xz") {
            QVERIFY(writeFile(dir.filePath("odd.img"), QByteArray(1000, 'r')));
            src = packImage(dir.path(), "odd.img", "xz");
        } else {
            QVERIFY(QDir(dir.path()).mkpath("pack/emptydir"));
            QVERIFY(writeFile(dir.filePath("pack/hundred.bin"), QByteArray(100, 'h')));
            src = dir.filePath("pack.zip");
            // Zipping from inside pack keeps the entry names relative. The row needs the zip tool.
            QVERIFY(sh(QString("cd '%1/pack' && zip -q -r '%2' hundred.bin emptydir")
                           .arg(dir.path(), src))
                        .ok());
        }
        JobController w;
        JobControllerWatch watch(w);
        w.chooseImage(QUrl::fromLocalFile(src), 0, extracted);
        w.chooseDrive(dir.filePath("target"), deviceSize);
        w.start();
        // The errors and the Failed state are checked right after start() with no waiting, so
        // these checks fail synchronously.
        QCOMPARE(watch.errors, QStringList{message});
        QCOMPARE(w.state(), State::Failed);
        QCOMPARE(w.errorKind(), errorKind);
        QVERIFY(!w.isBusy());
        // The target is never created: a failed precondition stops the job before the destination
        // is opened.
        QVERIFY(!QFile::exists(dir.filePath("target")));
    }

    void tinyXzIsNotSized()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("tiny.xz");
        QVERIFY(writeFile(src, "0123456789"));
        // Too short for an xz footer: its size stays unknown, so the 512-byte rule cannot
        // apply, and the bytes (no xz stream at all), written only when the user insists on
        // them, are written as they are.
        JobController w;
        JobControllerWatch watch(w);
        // Without acceptAnyBytes the ten bytes, which are no xz stream, would not be written as
        // they are.
        JobOptions anyBytes;
        anyBytes.acceptAnyBytes = true;
        w.setJobOptions(anyBytes);
        w.chooseImage(QUrl::fromLocalFile(src));
        w.chooseDrive(dir.filePath("target"));
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.errors, QStringList());
        // The ten bytes are followed by 502 zero bytes, filling the first 512-byte block: 10 + 502
        // = 512.
        QCOMPARE(readFile(dir.filePath("target"), 0, 512), "0123456789" + QByteArray(502, '\0'));
    }

    void fileSelectionRemembersTheDirectory()
    {
        QTemporaryDir dir;
        const QString img = dir.filePath("chosen.img");
        QVERIFY(writeFile(img, "x"));
        ImageFileDialog dialog;
        QSignalSpy selected(&dialog, &ImageFileDialog::fileSelected);
        // The private slot is called by name. A directory path emits no fileSelected.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onFileSelected", Q_ARG(QString, dir.path())));
        QCOMPARE(selected.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onFileSelected", Q_ARG(QString, img)));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toUrl(), QUrl::fromLocalFile(img));
        // The path remembered is the chosen file's directory, not the file itself.
        QCOMPARE(QSettings().value("lastpath").toString(), dir.path());
    }

    void cancelWithoutJobIsImmediate()
    {
        JobController w;
        JobControllerWatch watch(w);
        w.cancel();
        // With no job running, cancel reports Cancelled at once and exactly once.
        QCOMPARE(watch.states, QList<State>{State::Cancelled});
    }

    // The window's choices for the end of a job, kept for its later runs: both ticked until the
    // user unticks them, as the customization window shows them.
    void endOfJobChoicesAreSaved_data()
    {
        // key is the QSettings key the choice is saved under, and property is the JobController
        // property name.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("play sound") << "beep" << QByteArray("playSound");
        QTest::newRow("eject media") << "eject" << QByteArray("ejectMedia");
    }
    void endOfJobChoicesAreSaved()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, property);
        {
            JobController w;
            // With the settings cleared by init, the choice starts ticked.
            QCOMPARE(w.property(property).toBool(), true);
            QSignalSpy changed(&w, &JobController::optionsChanged);
            // One change emits optionsChanged once and is already in QSettings while the
            // controller still exists.
            QVERIFY(w.setProperty(property, false));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(QSettings().value(key).toBool(), false);
        }
        // A new controller reads the saved false back.
        JobController later;
        QCOMPARE(later.property(property).toBool(), false);
        // For eject, the saved choice also reaches the job options a new controller hands out.
        if (key == "eject")
            QCOMPARE(later.jobOptions().eject, false);
    }

    void updateCheckDefault()
    {
        // With no setting saved, update checks are on. Saving check_version as false turns them
        // off for every later Repository.
        QVERIFY(Repository().checksForUpdates());
        QSettings().setValue("check_version", false);
        QVERIFY(!Repository().checksForUpdates());
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "1.2.0" << false;
        QTest::newRow("patch") << "1.2.1" << true;
        // 1.10.0 must rank above 1.2.0, which a plain string comparison would get wrong, since
        // "1.10.0" sorts before "1.2.0".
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

    // Each row gives the source kind, the init format passed to chooseImage, the three
    // customization texts, and whether anything would be written to the image.
    void customizationCheck_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("initFormat");
        QTest::addColumn<QByteArray>("firstrun");
        QTest::addColumn<QByteArray>("cloudinit");
        QTest::addColumn<QByteArray>("orlinit");
        QTest::addColumn<bool>("writes");
        // With the auto format, a firstrun script alone is enough to write.
        QTest::newRow("auto, firstrun") << "file" << QByteArray("auto") << QByteArray("#!/bin/sh")
                                        << QByteArray() << QByteArray() << true;
        // A systemd image ignores cloud-init content, so nothing is written.
        QTest::newRow("systemd, cloud-init only")
            << "file" << QByteArray("systemd") << QByteArray() << QByteArray("#cloud-config")
            << QByteArray() << false;
        QTest::newRow("cloudinit, cloud-init")
            << "file" << QByteArray("cloudinit") << QByteArray() << QByteArray("#cloud-config")
            << QByteArray() << true;
        // For a network source the orlinit text is used even though the row's format says systemd.
        QTest::newRow("network source is orlinit whatever the list says")
            << "http" << QByteArray("systemd") << QByteArray("#!/bin/sh") << QByteArray()
            << QByteArray("hostname=board") << true;
        // The keys firstboot=1, vnc=0 and ssh_enable=0, with blank lines and spaces around them,
        // count as no real setting.
        QTest::newRow("orlinit switched off only")
            << "http" << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("firstboot=1\n\n vnc=0 \nssh_enable=0\n") << false;
        // Adding one real key, locale, to the switched-off keys makes the customization write.
        QTest::newRow("orlinit with one real setting")
            << "http" << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("firstboot=1\nvnc=0\nlocale=de_DE.UTF-8\n") << true;
        // The format none on a local file still leads to orlinit being written.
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
        JobController w;
        // Nothing listens on port 9 and the local path does not exist: only the kind of source
        // matters, and neither is opened.
        const QUrl url = source == "http" ? QUrl("http://127.0.0.1:9/image.img.xz")
                                          : QUrl::fromLocalFile("/nonexistent/image.img");
        // Arguments are positional, so the init format is the eighth and the other parameters get
        // empty or zero values.
        w.chooseImage(url, 0, 0, QByteArray(), false, QString(), QString(), initFormat);
        w.setImageCustomization({}, {}, firstrun, cloudinit, {}, orlinit);
        QCOMPARE(w.customizationWritesToImage(), writes);
    }

    void customizationLogLineHasNoValues()
    {
        JobController w;
        // ignoreMessage also fails the test if this exact debug line is not printed.
        QTest::ignoreMessage(QtDebugMsg,
                             "Customization: config.txt 3 bytes, cmdline.txt 0 bytes, firstrun.sh "
                             "0 bytes, cloud-init 0 + 0 bytes, orlinit keys: \"user,pass\"");
        // The line shows sizes and key names only, with "a=1" counted as 3 bytes. "user = pi"
        // gives the trimmed key user, lines with an empty key such as "==x=y" and "=skip" give
        // none, and no value like secret appears.
        w.setImageCustomization("a=1", {}, {}, {}, {}, "user = pi\npass=secret\n==x=y\n=skip\n");
    }

    void staleCacheHashIsDropped()
    {
        // 64 characters is the length of a hex SHA-256.
        QSettings().setValue("caching/lastDownloadSHA256", QByteArray(64, 'c'));
        // Syncing writes the hash to the file before the controller reads it.
        QSettings().sync();
        {
            JobController w;
            // No lastdownload.cache exists yet, so the stored hash matches nothing.
            QVERIFY(!w.isCached(QUrl(), QByteArray(64, 'c')));
        }
        // The controller removes the stale hash itself, so a later check does not meet it again.
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));

        QVERIFY(QDir().mkpath(cacheDir()));
        QVERIFY(writeFile(cacheDir() + "/lastdownload.cache", "cached"));
        QSettings().setValue("caching/lastDownloadSHA256", QByteArray(64, 'd'));
        QSettings().sync();
        JobController w;
        QVERIFY(w.isCached(QUrl(), QByteArray(64, 'd')));
        // An empty hash never counts as cached, even with a cache file present.
        QVERIFY(!w.isCached(QUrl(), QByteArray()));
        // Removing the file keeps later tests from seeing a cache hit.
        QFile::remove(cacheDir() + "/lastdownload.cache");
    }

    void secondInstanceLeavesTemporaryFilesAlone()
    {
        JobController first;
        // The second controller, made while the first is still alive, must log this line and leave
        // temporary files untouched.
        QTest::ignoreMessage(QtDebugMsg,
                             "Another instance is running; leaving temporary files alone");
        JobController second;
    }

    void cacheHitWritesFromTheCacheFile()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(2 * MiB, 41);
        const QString cache = dir.filePath("my.cache");
        QVERIFY(writeFile(cache, image));
        const QString target = dir.filePath("target.img");

        JobController w;
        JobControllerWatch watch(w);
        // The custom cache file is registered with the hash of its own bytes, which chooseImage
        // then asks for.
        w.setCustomCacheFile(cache, sha256Hex(image));
        // Nothing listens there: the write must come from the cache.
        w.chooseImage(QUrl("http://127.0.0.1:9/image.img.xz"), 0, 0, sha256Hex(image));
        w.chooseDrive(target);
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.errors, QStringList());
        // The first status is the cache notice, and the second text joins the preparing phase text
        // with that status.
        QCOMPARE(watch.statuses.value(0), QString("Image found in cache, skipping download"));
        QCOMPARE(watch.texts().value(1),
                 QString("Preparing to write... (Image found in cache, skipping download)"));
        QVERIFY(!w.isNetworkDownload());
        QCOMPARE(readFile(target, 0, image.size()), image);
        // At least one progress update shows bytes done, so writing from the cache still reports
        // progress.
        QVERIFY(std::any_of(watch.shown.cbegin(), watch.shown.cend(),
                            [](const JobControllerWatch::Shown &s) { return s.done > 0; }));
        // Writing from a custom cache file stores no hash under the default cache key.
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));
    }

    void progressIsRelayedAndSleepBlockedWhilePolling()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(32 * MiB, 43);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        // Emptying the log leaves only this job's Inhibit and release to count.
        QVERIFY(writeFile(_logindLog, QByteArray()));

        JobController w;
        JobControllerWatch watch(w);
        w.chooseImage(QUrl::fromLocalFile(dir.filePath("disk.img")));
        w.chooseDrive(dir.filePath("target.img"));
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.errors, QStringList());
        // The Finishing state is entered exactly once in the job.
        QCOMPARE(watch.count(State::Finishing), 1);
        QVERIFY(watch.succeeded());

        bool wrote = false;
        quint64 verified = 0;
        for (const JobControllerWatch::Shown &s : watch.shown) {
            // Counts seen while the drive is still prepared may come before its status lines.
            if (s.state == State::Writing && s.done > 0) {
                wrote = true;
                // Write progress is measured against the image size, 33554432 bytes for this 32
                // MiB image.
                QCOMPARE(s.total, quint64(image.size()));
                QVERIFY(s.done <= quint64(image.size()));
                QVERIFY2(s.text.startsWith("Writing... "), qPrintable(s.text));
            }
            if (s.state == State::Verifying && s.done > 0) {
                verified = s.done;
                QCOMPARE(s.total, quint64(image.size()));
            }
        }
        QVERIFY(wrote);
        // The last verify count must reach the whole image, so verification covers every byte.
        QCOMPARE(verified, quint64(image.size()));
        QCOMPARE(readFile(dir.filePath("target.img")), image);

        // The release may come after the job's end, so the log is polled for up to 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 2, 5000);
        const QList<QJsonObject> events = logindEvents();
        // The first event is the Inhibit call, made in block mode for sleep and idle under the
        // application name.
        QCOMPARE(events[0].value("call").toString(), QString("Inhibit"));
        QCOMPARE(events[0].value("what").toString(), QString("sleep:idle"));
        QCOMPARE(events[0].value("who").toString(), QString("Q5 Orlith Imager"));
        QCOMPARE(events[0].value("why").toString(), QString("Downloading and writing image"));
        QCOMPARE(events[0].value("mode").toString(), QString("block"));
        QCOMPARE(events[1].value("event").toString(), QString("released"));
    }

    // Nothing of a job carries over to the next: the second write shows neither the first one's
    // verification nor its skipped verification, may be cancelled while it writes, and
    // verifies again. No job's progress goes back a phase.
    void twoJobsInARowStartAfresh()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(32 * MiB, 44);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        JobController w;
        JobControllerWatch watch(w);
        // A person who presses CANCEL VERIFY at once.
        connect(&w, &JobController::stateChanged, this, [&w, &watch] {
            if (w.state() == State::Verifying && watch.ends == 0)
                w.skipVerification();
        });
        w.chooseImage(QUrl::fromLocalFile(dir.filePath("disk.img")));

        for (const char *target : {"first.img", "second.img"}) {
            // Clearing the recorded states and texts before each job makes every check below see
            // that job alone.
            watch.clear();
            w.chooseDrive(dir.filePath(target));
            w.start();
            // Waits until the count of ended jobs goes up by one from its value before this start.
            QVERIFY(watch.waitForEnd(60000, watch.ends + 1));
            QCOMPARE(watch.errors, QStringList());
            QVERIFY(watch.succeeded());
            // If a state goes back a phase, the failure message shows how many states were
            // recorded.
            QVERIFY2(neverBackAPhase(watch.states),
                     qPrintable(QString::number(watch.states.size())));
            QCOMPARE(readFile(dir.filePath(target)), image);

            bool verifyingSeen = false;
            bool cancellableWhileWriting = false;
            for (const JobControllerWatch::Shown &s : watch.shown) {
                if (s.state == State::Verifying)
                    verifyingSeen = true;
                // States from Done onward are the job's end and are left out of the phase checks.
                if (s.state >= State::Done)
                    continue;
                // Before Verifying appears, no verify or finalize text, no verification flag and
                // no skip button may show, while cancel must be offered at least once.
                if (!verifyingSeen) {
                    QVERIFY2(!s.text.startsWith("Verifying") && !s.text.startsWith("Finalizing"),
                             qPrintable(s.text));
                    QVERIFY(!s.verificationStarted);
                    QVERIFY(!s.canSkipVerification);
                    cancellableWhileWriting = cancellableWhileWriting || s.canCancel;
                } else {
                    // Once verification has begun, no writing text may return.
                    QVERIFY2(!s.text.startsWith("Writing"), qPrintable(s.text));
                }
            }
            QVERIFY(verifyingSeen);
            QVERIFY(cancellableWhileWriting);
        }
    }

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
        // Changing to the temporary directory means a file named after the destination would show
        // up here if the destination were treated as a path.
        QVERIFY(QDir::setCurrent(dir.path()));
        JobController w;
        JobControllerWatch watch(w);
        w.chooseImage(QUrl::fromLocalFile(dir.filePath("disk.img")));
        if (destination == "dfu")
            w.chooseUsbBoard();
        else
            w.chooseNetworkBoard();
        w.start();
        QVERIFY(w.isBusy());
        // The wait's result is ignored: it only gives the job up to five seconds to run before the
        // cancel.
        watch.waitForEnd(5000);
        w.cancel();
        QVERIFY(watch.waitForEnd(10000));
        // The old working directory is restored before the checks, so a failing check does not
        // leave it changed.
        QDir::setCurrent(previous);
        QCOMPARE(watch.count(State::Done), 0);
        // No file named dfu or uniflash was created in the working directory.
        QVERIFY(!QFile::exists(dir.filePath(destination)));
    }

    void settingsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("existedReadableByAll");
        QTest::newRow("new file") << false;
        QTest::newRow("file readable by all") << true;
    }
    void settingsFileIsPrivate()
    {
        QFETCH(bool, existedReadableByAll);
        const QString file = QSettings().fileName();
        // Removing the file gives the new-file row a start with no settings file.
        QFile::remove(file);
        if (existedReadableByAll) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QVERIFY(writeFile(file, "[General]\nbeep=false\n"));
            // The file is made readable by group and others before CustomizationSettings saves
            // into it.
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        }
        {
            CustomizationSettings settings;
            settings.save({{"vncPassword", "s3cret"}, {"wifiPassword", "k3y"}});
        }
        // The password is found in this very file, so the permission check below applies to the
        // file that holds the secrets.
        QVERIFY(readFile(file).contains("s3cret"));
        // Every group and other bit must be clear afterwards, e.g. a file that was readable by all
        // ends up owner-only.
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
        JobController w;
        QVERIFY(w.isCached(QUrl(), QByteArray(64, 'e')));
        QFile::remove(cache);
        // The second check finds the file gone although the hash is unchanged, so every check
        // looks at the file again.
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
        // Flipping one bit at offset 1 MiB keeps the size but changes the hash.
        damaged[MiB] = char(damaged[MiB] ^ 0x40);
        QVERIFY(writeFile(cache, damaged));
        // The stored hash is that of the undamaged image, so the cache looks valid until its bytes
        // are hashed.
        QSettings().setValue("caching/lastDownloadSHA256", hash);
        QSettings().sync();
        QTemporaryDir dir;

        JobController w;
        JobControllerWatch watch(w);
        w.chooseImage(QUrl(server.url("/os.img")), image.size(), image.size(), hash);
        w.chooseDrive(dir.filePath("first.img"));
        w.start();
        QVERIFY(watch.waitForEnd());
        // The cached copy is read as a file.
        QCOMPARE(watch.errors.size(), 1);
        QVERIFY2(watch.errors.first().startsWith("Image file corrupt. Hash does not match: "),
                 qPrintable(watch.errors.first()));
        QCOMPARE(w.errorKind(), JobController::ErrorKind::HashMismatch);
        // The server saw no request, so the damaged cache, not the network, fed the write.
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(!w.isCached(QUrl(), hash));
        QVERIFY(!QFile::exists(cache));
        // The failed write removed both the cache file and its hash.
        QVERIFY(!QSettings().contains("caching/lastDownloadSHA256"));

        JobController again;
        JobControllerWatch watch2(again);
        again.chooseImage(QUrl(server.url("/os.img")), image.size(), image.size(), hash);
        again.chooseDrive(dir.filePath("second.img"));
        again.start();
        QVERIFY(watch2.waitForEnd());
        QCOMPARE(watch2.errors, QStringList());
        // The second job downloads once.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(readFile(dir.filePath("second.img"), 0, image.size()), image);
        // Caching may finish after the job ends, so isCached is polled.
        QTRY_VERIFY(again.isCached(QUrl(), hash));
        // The cache now holds the good bytes.
        QCOMPARE(readFile(cache), image);
    }

    void cancelMidDownloadReleasesTheInhibitorAndAnswersOnce()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img", randomBytes(8 * MiB, 47));
        QVERIFY(writeFile(_logindLog, QByteArray()));
        QTemporaryDir dir;

        JobController w;
        JobControllerWatch watch(w);
        // The server stops sending after 2 MiB and keeps the connection open.
        w.chooseImage(QUrl(server.url("/os.img?stall=" + QString::number(2 * MiB))));
        w.chooseDrive(dir.filePath("target.img"));
        w.start();
        // Polls for up to 20 s until the download has delivered bytes before it stalls.
        QTRY_VERIFY_WITH_TIMEOUT(w.bytesDone() > 0, 20000);
        // The single event is the Inhibit call: sleep is held while the download stalls.
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 1, 5000);
        QVERIFY(w.canCancel());

        w.cancel();
        // Right after the first cancel, the phase text reads Cancelling... and cancel is no longer
        // offered.
        QCOMPARE(w.phaseText(), QString("Cancelling..."));
        QVERIFY(!w.canCancel());
        // Further cancels while one is pending change nothing.
        w.cancel();
        w.cancel();
        // Cancelling releases the inhibitor, the second event in the log.
        QTRY_COMPARE_WITH_TIMEOUT(logindEvents().size(), 2, 5000);
        QCOMPARE(logindEvents().at(1).value("event").toString(), QString("released"));
        QVERIFY(watch.waitForEnd(5000));
        // The extra half second gives a late duplicate Cancelled or Done a chance to be recorded
        // before the counts are checked.
        QTest::qWait(500);
        QCOMPARE(watch.count(State::Cancelled), 1);
        QCOMPARE(watch.count(State::Done), 0);
        QCOMPARE(watch.errors, QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_JobController)
#include "tst_jobcontroller.moc"
