// The real program's window under Xvfb, driven with key presses and mouse clicks as a person
// would: a board and an image from a local repository server, a loop device listed through an
// lsblk shim, the confirmation, the write with its progress, the success box; the bytes on the
// device are compared with the image. The network-boot destination flashes a simulated AM67
// board whose serial line (a pty) and Ethernet port (in a namespace of its own) the program is
// told of by its environment. Every screen is kept as a PNG under <build>/tests/app/screenshots/
// to be looked at.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "loopdevice.h"
#include "shimdir.h"
#include "simam67board.h"
#include "testenv.h"
#include "xvfbdisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace q5test;

namespace
{
constexpr int kSampleMiB = 40;
constexpr int kCardMiB = 64;
const QString kWindowTitle = QStringLiteral("Q5 Orlith Image Writer");

// Points in the 800x600 window: the three choice buttons, "Next", the first list rows.
const QPoint kBoardButton(161, 216);
const QPoint kOsButton(400, 216);
const QPoint kStorageButton(639, 216);
const QPoint kNextButton(650, 289);
const QPoint kFirstBoardRow(400, 101);
// Where the sample image's boot partition starts.
constexpr qint64 kPartitionOffset = 4 * 1024 * 1024;
} // namespace

class tst_WindowFlow : public QObject
{
    Q_OBJECT

private:
    QString _shots;
    QString _sample;        // the raw sample image
    QByteArray _sampleXz;   // what the server offers
    QByteArray _sampleSha;  // of the raw image
    QByteArray _sampleHead; // the raw image's partition table and the gap up to its partition

    QString shot(const QString &name) const { return _shots + QLatin1Char('/') + name + ".png"; }

    // A repository list with two boards (one with eMMC) and the sample image at top level and
    // in a sub-list.
    QByteArray repositoryList(const HttpServer &server, int rate) const
    {
        QJsonObject image{{"name", "Sample OS"},
                          {"description", "The generated sample image"},
                          {"url", server.url("/sample.img.xz?rate=" + QString::number(rate))},
                          {"image_download_size", _sampleXz.size()},
                          {"extract_size", kSampleMiB * 1024 * 1024},
                          {"extract_sha256", QString::fromLatin1(_sampleSha)},
                          {"release_date", "2026-12-01"},
                          {"devices", QJsonArray{"t1", "o1"}}};
        QJsonObject copy = image;
        copy["name"] = "Sample OS (second copy)";
        QJsonObject category{{"name", "More images"},
                             {"description", "A category with a sub-list"},
                             {"subitems", QJsonArray{copy}}};
        QJsonObject emmcBoard{{"name", "Q5-ORL-T1"},
                              {"description", "Test board with on-board eMMC"},
                              {"tags", QJsonArray{"t1"}},
                              {"emmc", true},
                              {"default", true}};
        QJsonObject sdBoard{{"name", "Q5-ORL-O1"},
                            {"description", "Test board that boots from its SD card"},
                            {"tags", QJsonArray{"o1"}}};
        QJsonObject imager{{"devices", QJsonArray{emmcBoard, sdBoard}},
                           {"latest_version", "1.2.0"},
                           {"url", server.url("/download")}};
        return QJsonDocument(
                   QJsonObject{{"imager", imager}, {"os_list", QJsonArray{image, category}}})
            .toJson();
    }

    // A device node of the loop device under another name: the drive list leaves /dev/loop*
    // out, as it should for a person's machine.
    static QString cardNode(const LoopDevice &loop, const QTemporaryDir &dir)
    {
        const QString node = dir.filePath("card-reader");
        const CommandResult r = sh(QStringLiteral("mknod '%1' b $(stat -c '%t %T' %2 | "
                                                  "(read a b; echo $((0x$a)) $((0x$b))))")
                                       .arg(node, loop.device()));
        return r.ok() ? node : QString();
    }

    // lsblk as the program calls it, listing only the card reader, as a USB stick.
    QByteArray lsblkListing(const QString &device) const
    {
        QJsonObject disk{{"kname", device},
                         {"type", "disk"},
                         {"subsystems", "block:scsi:usb:pci"},
                         {"ro", false},
                         {"rm", true},
                         {"hotplug", true},
                         {"size", qint64(kCardMiB) * 1024 * 1024},
                         {"phy-sec", 512},
                         {"log-sec", 512},
                         {"label", QJsonValue()},
                         {"vendor", "Test"},
                         {"model", "Card Reader"},
                         {"mountpoint", QJsonValue()}};
        return QJsonDocument(QJsonObject{{"blockdevices", QJsonArray{disk}}}).toJson();
    }

    QProcessEnvironment environment(const QTemporaryDir &home, const XvfbDisplay &x,
                                    const QString &language) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        QDir().mkpath(home.filePath("runtime"));
        QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        env.insert("DISPLAY", x.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        // Mesa's GL leaks in a module it unloads, where the leak checker cannot name it; Qt
        // Quick's own software renderer draws the same window.
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        env.insert("LANGUAGE", language);
        env.insert("LC_ALL", language + ".UTF-8");
        env.insert("PATH", qEnvironmentVariable("PATH"));
        return env;
    }

    // Pixels of the colour `rgb` in a band of the window's picture (raw RGB, 800 pixels wide).
    static int pixelsOf(const QByteArray &picture, quint32 rgb, const QRect &band)
    {
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                const qsizetype at = (qsizetype(y) * 800 + x) * 3;
                if (at + 2 < picture.size() && uchar(picture[at]) == ((rgb >> 16) & 0xff) &&
                    uchar(picture[at + 1]) == ((rgb >> 8) & 0xff) &&
                    uchar(picture[at + 2]) == (rgb & 0xff))
                    ++count;
            }
        }
        return count;
    }

    // The pixels of a band of the window's picture.
    static QByteArray band(const QByteArray &picture, const QRect &rect)
    {
        QByteArray pixels;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            pixels += picture.mid((qsizetype(y) * 800 + rect.left()) * 3, rect.width() * 3);
        return pixels;
    }

    // Waits until the run log of the program says `text` (`times` times).
    static bool waitForLog(const QTemporaryDir &home, const QByteArray &text, int timeoutMs,
                           int times = 1)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QDirIterator it(home.filePath("data"), {"*.log"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().count(text) >= times)
                    return true;
            }
            QThread::msleep(200);
        }
        return false;
    }

    // The customization window that "Next" opens: SAVE refuses the empty user password and then
    // the empty VNC password, each time focusing the field to type into; the third SAVE closes it.
    bool saveCustomization(const XvfbDisplay &x, const QString &main, const QString &shotPrefix)
    {
        const QString options = x.waitForNewWindow({main});
        if (options.isEmpty() || !x.focus(options) ||
            !x.waitForContent(options, shot(shotPrefix + "options")))
            return false;
        const QPoint save(275, 392);
        for (const char *password : {"secret", "vncpass"}) {
            if (!x.click(options, save.x(), save.y()))
                return false;
            QThread::msleep(800);
            x.picture(options, shot(shotPrefix + "options-refused-" + password));
            if (!x.type(options, QString::fromLatin1(password)))
                return false;
        }
        return x.click(options, save.x(), save.y()) && x.waitForWindowGone(options) &&
               x.focus(main);
    }

private slots:
    void initTestCase()
    {
        Q5_REQUIRE_ROOT();
        for (const char *tool :
             {"Xvfb", "xdotool", "import", "xz", "sfdisk", "mkfs.fat", "mcopy"}) {
            if (!haveTool(QString::fromLatin1(tool)))
                QSKIP(qPrintable(QStringLiteral("needs the tool '%1' on PATH").arg(tool)));
        }
        _shots = QStringLiteral(Q5_BINARY_DIR "/tests/app/screenshots");
        QDir().mkpath(_shots);

        static QTemporaryDir work;
        const QString xz = work.filePath("sample.img.xz");
        QVERIFY(run(QStringLiteral(Q5_SOURCE_DIR "/scripts/make-sample-image.sh"),
                    {xz, QString::number(kSampleMiB)}, 120000)
                    .ok());
        QFile f(xz);
        QVERIFY(f.open(QIODevice::ReadOnly));
        _sampleXz = f.readAll();
        const CommandResult raw = run("xz", {"-dc", xz}, 60000);
        QVERIFY(raw.ok());
        QCOMPARE(raw.out.size(), kSampleMiB * 1024 * 1024);
        _sampleSha = sha256Hex(raw.out);
        _sampleHead = raw.out.left(kPartitionOffset);
    }

    // Board by a click, image by keys through a sub-list and back, the loop device by keys,
    // "Next" by a click, YES by keys; the write runs and the success box shows.
    void writesARepositoryImageChosenWithKeysAndClicks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("boardRow");
        QTest::addColumn<QString>("shotPrefix");
        QTest::addColumn<bool>("twice");
        // The second write of a session starts as the first did: CANCEL WRITE while it writes.
        QTest::newRow("English, board with eMMC, two writes") << "en_GB" << 0 << "" << true;
        // The languages with the longest texts, one written right to left; the SD-card board
        // ends with the longest message and the boot-switch drawing.
        QTest::newRow("German, SD-card board") << "de_DE" << 1 << "de-" << false;
        QTest::newRow("Hebrew, SD-card board") << "he_IL" << 1 << "he-" << false;
    }

    void writesARepositoryImageChosenWithKeysAndClicks()
    {
        QFETCH(QString, language);
        QFETCH(int, boardRow);
        QFETCH(QString, shotPrefix);
        QFETCH(bool, twice);
        auto shot = [this, &shotPrefix](const QString &name) {
            return this->shot(shotPrefix + name);
        };
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("sample.img.xz", _sampleXz);
        QTemporaryDir home;
        const QString list = home.filePath("list.json");
        // The download takes about eight seconds, so that the progress can be seen.
        QVERIFY(writeFile(list, repositoryList(server, qMax(64, int(_sampleXz.size() / 8)))));
        // Every write downloads: the second one too is slow enough to be seen.
        QDir().mkpath(home.filePath("config/Orlith"));
        QVERIFY(writeFile(home.filePath("config/Orlith/Q5 Orlith Imager.conf"),
                          "[caching]\nenabled=false\n"));

        const QString card = home.filePath("card.img");
        QVERIFY(run("truncate", {"-s", QString::number(kCardMiB) + "M", card}).ok());
        Q5_LOOP_OR_SKIP(loop, card);
        const QString node = cardNode(loop, home);
        QVERIFY(!node.isEmpty());
        ShimDir shims;
        QVERIFY(writeFile(shims.path() + "/lsblk.json", lsblkListing(node)));
        shims.add("lsblk", "cat '" + shims.path().toLocal8Bit() + "/lsblk.json'\n");

        XvfbDisplay x;
        QVERIFY2(x.isValid(), "Xvfb did not start");
        QProcess program;
        program.setProcessEnvironment(environment(home, x, language));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(Q5_IMAGER_PATH), {"--repo", list});
        QVERIFY(program.waitForStarted());
        auto stopProgram = qScopeGuard([&] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(10000);
            }
        });

        const QString window = x.waitForWindow(kWindowTitle);
        QVERIFY2(!window.isEmpty(), program.readAll().constData());
        QVERIFY(x.focus(window));
        QVERIFY2(x.waitForContent(window, shot("01-start")), "the window shows nothing");

        QByteArray seen = x.picture(window, shot("01-start"));
        // Each step waits until the window has drawn its answer, then keeps the picture.
        auto step = [&](const QString &name, const std::function<bool()> &action) {
            if (!action())
                return false;
            const QByteArray now = x.waitForChange(window, seen, shot(name));
            const bool changed = now != seen;
            seen = now;
            return changed;
        };
        // Right-to-left languages lay the window out mirrored.
        const bool mirrored = language.startsWith("he");
        auto click = [&](const QPoint &p) {
            const int px = mirrored ? 800 - p.x() : p.x();
            return [&x, &window, px, p] { return x.click(window, px, p.y()); };
        };
        auto keys = [&](const QStringList &k) {
            return [&x, &window, k] { return x.keys(window, k); };
        };

        QVERIFY(step("01-language-bar", keys({"ctrl+shift+l"})));
        QVERIFY(step("02-board-popup", click(kBoardButton)));
        QVERIFY(step("03-board-chosen", click(kFirstBoardRow + QPoint(0, 80 * boardRow))));
        QVERIFY(step("04-os-popup", click(kOsButton)));
        // The list opens with its first row highlighted.
        QVERIFY(step("05-os-category", keys({"Down"})));
        QVERIFY(step("06-os-sublist", keys({"Right"})));
        QVERIFY(step("07-os-back", keys({"Left", "Up"})));
        QVERIFY(step("08-os-chosen", keys({"space"})));
        QVERIFY(step("09-storage-popup", click(kStorageButton)));
        QThread::msleep(2500); // the drive list is polled once a second
        seen = x.picture(window, shot("10-storage-listed"));
        QVERIFY(step("11-ready", keys({"Down", "Return"})));
        QVERIFY(
            x.click(window, mirrored ? 800 - kNextButton.x() : kNextButton.x(), kNextButton.y()));
        QVERIFY(saveCustomization(x, window, shotPrefix + "12-"));
        seen = x.waitForChange(window, seen, shot("12-confirmation"));
        QVERIFY(x.keys(window, {"Tab", "Tab", "space"}));
        QThread::msleep(2000);
        seen = x.picture(window, shot("13-writing"));
        const QByteArray writing = seen;
        // CANCEL WRITE, where CANCEL VERIFY would be.
        const QRect cancelButton = mirrored ? QRect(48, 265, 200, 52) : QRect(552, 265, 200, 52);
        // The download is under way: a white bar of progress on the pink track.
        const QRect bar = mirrored ? QRect(288, 280, 462, 16) : QRect(50, 280, 462, 16);
        QVERIFY2(pixelsOf(seen, 0xd15d7d, bar) > 200, "the progress track shows");
        QVERIFY2(pixelsOf(seen, 0xffffff, bar) > 20, "the progress shows");

        QVERIFY2(waitForLog(home, "Write finished successfully", 120000),
                 program.readAll().constData());
        QThread::msleep(1000);
        seen = x.picture(window, shot("14-success"));
        // The image as written, but for the first-boot settings the customization window put
        // into its boot partition.
        QCOMPARE(loop.read(0, kPartitionOffset), _sampleHead);
        auto fileOnCard = [&loop](const QString &name) {
            return sh(QStringLiteral("MTOOLS_SKIP_CHECK=1 mtype -i %1@@%2 ::/%3")
                          .arg(loop.device())
                          .arg(kPartitionOffset)
                          .arg(name));
        };
        QCOMPARE(fileOnCard("cmdline.txt").out,
                 QByteArray("console=ttyS2,115200 root=/dev/mmcblk1p2 rootwait"));
        const QByteArray settings = fileOnCard("config.ini").out;
        QVERIFY2(settings.startsWith("firstboot=1\nuserpasswd='$6$"), settings.constData());
        QVERIFY2(settings.contains("\nvnc=1\nvncpassword='"), settings.constData());

        QVERIFY(step("15-after-success", keys({"Escape"})));
        if (twice) {
            // The card again, the saved settings, YES: the write runs as the first one did.
            QVERIFY(step("16-storage-popup", click(kStorageButton)));
            QThread::msleep(2500);
            seen = x.picture(window, shot("17-storage-listed"));
            QVERIFY(step("18-ready", keys({"Down", "Return"})));
            QVERIFY(x.click(window, kNextButton.x(), kNextButton.y()));
            const QString options = x.waitForNewWindow({window});
            QVERIFY(!options.isEmpty());
            QVERIFY(x.focus(options) && x.waitForContent(options, shot("19-options")));
            QVERIFY(x.click(options, 275, 392));
            QVERIFY(x.waitForWindowGone(options) && x.focus(window));
            seen = x.waitForChange(window, seen, shot("20-confirmation"));
            QVERIFY(x.keys(window, {"Tab", "Tab", "space"}));
            QThread::msleep(2000);
            const QByteArray second = x.picture(window, shot("21-writing-again"));
            QVERIFY2(pixelsOf(second, 0xffffff, bar) > 20, "the second write's progress shows");
            QCOMPARE(band(second, cancelButton), band(writing, cancelButton));
            QVERIFY2(waitForLog(home, "Write finished successfully", 120000, 2),
                     program.readAll().constData());
            QThread::msleep(1000);
            seen = x.picture(window, shot("22-success-again"));
            QVERIFY(step("23-after-success", keys({"Escape"})));
        }
        x.keys(window, {"ctrl+q"}); // the window may be gone before the key is released
        QVERIFY(program.waitForFinished(20000));
        const QByteArray output = program.readAll();
        writeFile(_shots + "/program-output.txt", output);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 output.right(800).constData());
    }

    // The customization window on an 800x600 screen, opened by its shortcut: each page, the
    // General page scrolled by Tab to its end, the refusal of SAVE without a password. Kept for
    // the eye in English, in the language with the longest texts and in a right-to-left one.
    void customizationPagesInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_GB"
                                 << "OS Customization";
        QTest::newRow("German") << "de_DE"
                                << "Anpassung des Betriebssystems";
        QTest::newRow("Hebrew") << "he_IL"
                                << "התאמה אישית של מערכת ההפעלה";
        // Without a font for it on this machine the window says so, in English.
        QTest::newRow("Japanese") << "ja_JP"
                                  << "OSのカスタマイズ";
    }

    void customizationPagesInEachLanguage()
    {
        QFETCH(QString, language);
        const QString prefix = "options-" + language.left(2) + "-";
        QTemporaryDir home;
        const QString list = home.filePath("list.json");
        QVERIFY(writeFile(list, QJsonDocument(QJsonObject{{"os_list", QJsonArray()}}).toJson()));
        ShimDir shims;
        shims.add("lsblk", "echo '{\"blockdevices\": []}'\n");

        XvfbDisplay x(QStringLiteral("800x600x24"));
        QVERIFY2(x.isValid(), "Xvfb did not start");
        QProcess program;
        program.setProcessEnvironment(environment(home, x, language));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(Q5_IMAGER_PATH), {"--repo", list});
        QVERIFY(program.waitForStarted());
        auto stopProgram = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(10000);
        });
        const QString main = x.waitForWindow(kWindowTitle);
        QVERIFY2(!main.isEmpty(), program.readAll().constData());
        QVERIFY(x.focus(main));
        QVERIFY(x.waitForContent(main, shot(prefix + "00-main")));
        // Without a delay: the window opens on the press, and a late release of the modifiers
        // would leave them held for the keys that follow.
        QVERIFY(x.client("xdotool", {"key", "--window", main, "ctrl+shift+x"}).ok());
        const QString dialog = x.waitForNewWindow({main});
        QVERIFY2(!dialog.isEmpty(), program.readAll().constData());
        QVERIFY(x.waitForContent(dialog, shot(prefix + "01-general")));
        QVERIFY(x.focus(dialog));

        QByteArray seen = x.picture(dialog, shot(prefix + "01-general"));
        auto step = [&](const QString &name, const std::function<bool()> &action) {
            if (!action())
                return false;
            const QByteArray now = x.waitForChange(dialog, seen, shot(prefix + name));
            const bool changed = now != seen;
            seen = now;
            return changed;
        };
        auto tabs = [&](int n) {
            return
                [&x, &dialog, n] { return x.keys(dialog, QStringList(n, QStringLiteral("Tab"))); };
        };
        const bool mirrored = language.startsWith("he");
        auto clickTab = [&](int index) {
            const int px = 550 * (2 * (mirrored ? 2 - index : index) + 1) / 6;
            return [&x, &dialog, px] { return x.click(dialog, px, 20); };
        };
        QVERIFY(step("02-general-focus-hostname", tabs(4)));
        QVERIFY(step("03-general-focus-lower", tabs(5)));
        QVERIFY(step("04-general-focus-end", tabs(8)));
        QVERIFY(step("05-services", clickTab(1)));
        QVERIFY(step("06-services-focus-lower", tabs(9)));
        QVERIFY(step("07-options", clickTab(2)));
        QVERIFY(step("08-options-focus", tabs(3)));
        QVERIFY(step("09-password-required", [&x, &dialog] { return x.click(dialog, 275, 392); }));
        QCOMPARE(program.state(), QProcess::Running);
    }

    // "DFU Mode (eMMC)" by a click shows the boot-switch drawing; YES hands the job to the
    // controller, whose answer shows in the error box.
    void boardDestinationShowsTheSwitchesAndTheControllersAnswer()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("sample.img.xz", _sampleXz);
        QTemporaryDir home;
        const QString list = home.filePath("list.json");
        QVERIFY(writeFile(list, repositoryList(server, 1000000)));
        ShimDir shims;
        shims.add("lsblk", "echo '{\"blockdevices\": []}'\n");

        XvfbDisplay x;
        QVERIFY2(x.isValid(), "Xvfb did not start");
        QProcess program;
        program.setProcessEnvironment(environment(home, x, "en_GB"));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(Q5_IMAGER_PATH), {"--repo", list});
        QVERIFY(program.waitForStarted());
        auto stopProgram = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(10000);
        });
        const QString window = x.waitForWindow(kWindowTitle);
        QVERIFY(!window.isEmpty());
        QVERIFY(x.focus(window));
        QVERIFY(x.waitForContent(window, shot("dfu-01-start")));

        QByteArray seen = x.picture(window, shot("dfu-01-start"));
        auto step = [&](const QString &name, const QStringList &keys, const QPoint &click) {
            const bool done =
                click.isNull() ? x.keys(window, keys) : x.click(window, click.x(), click.y());
            const QByteArray now = x.waitForChange(window, seen, shot(name));
            const bool changed = done && now != seen;
            seen = now;
            return changed;
        };
        QVERIFY(step("dfu-02-board-popup", {}, kBoardButton));
        QVERIFY(step("dfu-03-board-chosen", {}, kFirstBoardRow));
        QVERIFY(step("dfu-04-os-popup", {}, kOsButton));
        QVERIFY(step("dfu-04-os-chosen", {"space"}, QPoint()));
        QVERIFY(step("dfu-04-storage-popup", {}, kStorageButton));
        QVERIFY(step("dfu-05-boot-switches", {}, QPoint(400, 91)));
        QVERIFY(step("dfu-06-dfu-chosen", {"Escape"}, QPoint()));
        QVERIFY(x.click(window, kNextButton.x(), kNextButton.y()));
        QVERIFY(saveCustomization(x, window, "dfu-07-"));
        seen = x.waitForChange(window, seen, shot("dfu-07-confirmation"));
        QVERIFY(step("dfu-08-answer", {"Tab", "Tab", "space"}, QPoint()));
        QCOMPARE(program.state(), QProcess::Running);
    }

    // "Network Boot" by keys, the board's serial line and Ethernet port preselected on the
    // Options page, YES: the job serves the board its boot files and the image, and the board's
    // eMMC ends up with the image, its boot partition prepared for booting from the eMMC and
    // carrying the first-boot settings.
    void networkBootFlashesTheSimulatedBoard()
    {
        for (const char *tool : {"rx", "socat", "mtype"}) {
            if (!haveTool(QString::fromLatin1(tool)))
                QSKIP(qPrintable(QStringLiteral("needs the tool '%1' on PATH").arg(tool)));
        }
        const QString boardTag = QStringLiteral("orl-am67-test");
        SimAm67Board board;
        QVERIFY2(board.isValid(), qPrintable(board.error()));
        HttpServer server;
        QVERIFY(server.isValid());
        quint32 seed = 40;
        for (const char *name : {"texas_am67_sbl_orlboot.release.hs_fs.tiimage",
                                 "texas_am67_sbl_emmcboot.release.hs_fs.tiimage",
                                 "linux.appimage.hs_fs", "u-boot.img"}) {
            server.addFile(QStringLiteral("images/boot/%1/%2").arg(boardTag, name),
                           randomBytes(3000 + 700 * seed, seed));
            ++seed;
        }
        FatImage::Options fat;
        fat.fatBits = 16;
        FatImage image(fat);
        QVERIFY2(image.ok(), qPrintable(image.error()));
        QVERIFY(image.mcopy(QStringLiteral("uEnv.txt"), "bootdev=mmcblk1p2\nbootpart=1:1\n"));
        const QByteArray original = image.readAll();
        server.addFile(QStringLiteral("os/am67.img"), original);

        QTemporaryDir home;
        const QJsonObject am67{{"name", "Q5-ORL-AM67"},
                               {"description", "Test board flashed over the network"},
                               {"tags", QJsonArray{boardTag}},
                               {"emmc", true}};
        const QJsonObject os{{"name", "AM67 OS"},
                             {"description", "An image for the network-boot board"},
                             {"url", server.url("/os/am67.img")},
                             {"image_download_size", original.size()},
                             {"extract_size", original.size()},
                             {"devices", QJsonArray{boardTag}}};
        const QString list = home.filePath("list.json");
        QVERIFY(writeFile(
            list, QJsonDocument(QJsonObject{{"imager", QJsonObject{{"devices", QJsonArray{am67}}}},
                                            {"os_list", QJsonArray{os}}})
                      .toJson()));
        ShimDir shims;
        shims.add("lsblk", "echo '{\"blockdevices\": []}'\n");
        QVERIFY(board.start());

        XvfbDisplay x;
        QVERIFY2(x.isValid(), "Xvfb did not start");
        QProcessEnvironment env = environment(home, x, "en_GB");
        env.insert("ORL_IMAGER_EXTRA_SERIAL_PORTS", board.serialPort());
        env.insert("ORL_IMAGER_EXTRA_ETHERNET_PORTS", board.ethernetPort());
        QDir().mkpath(home.filePath("tmp"));
        env.insert("TMPDIR", home.filePath("tmp"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(Q5_IMAGER_PATH),
                      {"--repo", list, "--repository-server", server.baseUrl()});
        QVERIFY(program.waitForStarted());
        auto stopProgram = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(10000);
        });
        const QString window = x.waitForWindow(kWindowTitle);
        QVERIFY2(!window.isEmpty(), program.readAll().constData());
        QVERIFY(x.focus(window));
        QVERIFY(x.waitForContent(window, shot("netboot-01-start")));

        QByteArray seen = x.picture(window, shot("netboot-01-start"));
        auto step = [&](const QString &name, const QStringList &keys, const QPoint &click) {
            const bool done =
                click.isNull() ? x.keys(window, keys) : x.click(window, click.x(), click.y());
            const QByteArray now = x.waitForChange(window, seen, shot(name));
            const bool changed = done && now != seen;
            seen = now;
            return changed;
        };
        QVERIFY(step("netboot-02-board-popup", {}, kBoardButton));
        QVERIFY(step("netboot-03-board-chosen", {"space"}, QPoint()));
        QVERIFY(step("netboot-04-os-popup", {}, kOsButton));
        QVERIFY(step("netboot-05-os-chosen", {"space"}, QPoint()));
        QVERIFY(step("netboot-06-storage-popup", {}, kStorageButton));
        QVERIFY(step("netboot-07-network-boot", {}, QPoint(400, 151)));
        QVERIFY(x.click(window, kNextButton.x(), kNextButton.y()));
        QVERIFY(saveCustomization(x, window, "netboot-08-"));
        seen = x.waitForChange(window, seen, shot("netboot-08-confirmation"));
        QVERIFY(x.keys(window, {"Tab", "Tab", "space"}));

        QVERIFY2(board.waitForExit(240000) && board.exitCode() == 0,
                 (board.log() + program.readAll()).constData());
        QVERIFY2(waitForLog(home, "Write finished successfully", 60000),
                 program.readAll().constData());
        QThread::msleep(1000);
        seen = x.picture(window, shot("netboot-09-success"));

        // The board's eMMC: the image, padded to whole parts, its boot partition now booting
        // from the eMMC and holding the first-boot settings.
        const QByteArray emmc = readFile(board.emmcPath());
        QCOMPARE(emmc.size(), (original.size() + 5119) / 5120 * 5120);
        const qint64 partitionStart = qint64(image.partitionOffset());
        QVERIFY(emmc.left(partitionStart) == original.left(partitionStart));
        QVERIFY(writeFile(image.path(), emmc.left(original.size())));
        QCOMPARE(image.mtype(QStringLiteral("uEnv.txt")).out,
                 QByteArray("bootdev=mmcblk0p2\nbootpart=0:1\n"));
        const QByteArray settings = image.mtype(QStringLiteral("config.ini")).out;
        QVERIFY2(settings.startsWith("firstboot=1\nuserpasswd='$6$"), settings.constData());
        QVERIFY(image.fsck().ok());
        QVERIFY2(board.hostSideProcesses().isEmpty(),
                 qPrintable(board.hostSideProcesses().join(' ')));
        QVERIFY(!board.pkexecCalls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_WindowFlow)
#include "tst_windowflow.moc"
