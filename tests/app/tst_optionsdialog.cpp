// The customization window with the real controller, values typed in the way a person or a
// crafted network name would have them: the first-boot script it composes passes bash -n and
// shellcheck and, run in a throw-away root, configures exactly the typed values without running
// anything hidden in them; the cloud-init texts read back as the same values through a YAML
// parser; written by the real write job, the payloads land in the image's boot partition as the
// files mtools reads back; "Play sound" and "Eject media" reach the job and the next run.

#include "controllers.h"
#include "fatimage.h"
#include "firstbootroot.h"
#include "imagefiles.h"
#include "jobcontrollerwatch.h"
#include "logcapture.h"
#include "testenv.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace q5test;

namespace
{
using Fields = QList<QPair<QString, QVariant>>;

// A network name is at most 32 bytes without control characters (a line break is refused before
// anything is written), so the crafted one packs quotes, a command substitution, backticks and a
// backslash into 30 bytes.
const QString kCraftedSsid = QStringLiteral("'$(touch /pw-s)\"`touch /pw-t`\\");
// The passphrase packs quotes, a command substitution, backticks, a backslash, a space and a
// semicolon into 31 characters. That is inside the 8 to 63 range, so expectedKey derives a key
// from it rather than passing it through.
const QString kCraftedPassphrase = QStringLiteral("pa'ss\"$(touch /pwned-psk)`x`\\ ;");
// A plain key line with an ordinary comment, to sit beside the crafted one and check that order is
// kept.
const QString kKeyA = QStringLiteral(
    "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKeyA0000000000000000000000000000000000 bob@desk");
// The comment part of this key holds an apostrophe, a command substitution, backticks and a
// printf-style %s, which must all arrive verbatim in every output.
const QString kKeyB =
    QStringLiteral("ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQKeyB it's $(touch /pwned-key) `x` 100%s");
// 64 hex digits: longer than any passphrase, so expectedKey returns it unchanged and every output
// must carry it as typed.
const QString kHexKey =
    QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// The value of a wpa_supplicant string: in double quotes, or as the hexadecimal bytes.
QByteArray wpaValue(const QByteArray &text)
{
    // A quoted value has only its outer quotes removed, so "\"Home Net\"" gives Home Net; the
    // quotes inside are kept as bytes.
    if (text.startsWith('"') && text.endsWith('"'))
        return text.mid(1, text.size() - 2);
    // An unquoted value is read as hex digits, the form wpa_supplicant also accepts for a name.
    return QByteArray::fromHex(text);
}

// Only lines indented by one tab match, as inside a network block. The key is matched in full
// after the tab, so asking for "ssid" never hits "\tscan_ssid=".
QByteArray wpaSetting(const QByteArray &conf, const QByteArray &key)
{
    for (const QByteArray &line : conf.split('\n')) {
        // The first match wins. mid skips the tab, the key and the '=' (key size + 2), so
        // "\tpsk=abc" with key "psk" gives mid(5) = "abc".
        if (line.startsWith('\t' + key + '='))
            return line.mid(key.size() + 2);
    }
    // An absent setting gives an empty array, which then fails any comparison with a real value.
    return QByteArray();
}
// Walks the accessibility tree depth first. It counts controls of the listed roles and records, by
// role and position, those without a name.
void collectUnnamed(QAccessibleInterface *iface, QStringList &unnamed, int &controls, int depth = 0)
{
    // Invisible subtrees, such as the pages not shown, are skipped along with all their children.
    // The depth cap stops the walk on a runaway tree.
    if (!iface || depth > 64 || iface->state().invisible)
        return;
    static const QList<QAccessible::Role> controlRoles{
        QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::Button,
        QAccessible::EditableText, QAccessible::ComboBox,    QAccessible::PageTab};
    if (controlRoles.contains(iface->role())) {
        ++controls;
        // Trimming makes a name of only spaces count as missing.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("role %1 at %2,%3")
                           .arg(iface->role())
                           .arg(iface->rect().x())
                           .arg(iface->rect().y());
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed, controls, depth + 1);
}
} // namespace

// Drives the QML customization window against the real Controllers. One engine and one set of
// controllers serve all test functions, and the saved customization is cleared before each run.
class tst_OptionsDialog : public QObject
{
    Q_OBJECT

private:
    // Serves as HOME and the XDG directories, so saved settings and caches of the run go here and
    // not into the user's own.
    QTemporaryDir _home;
    std::unique_ptr<Controllers> _controllers;
    // Created after the controllers and destroyed before them (see cleanupTestCase), because the
    // QML objects refer to the published controllers.
    std::unique_ptr<QQmlApplicationEngine> _engine;

    // A fresh window (its defaults are read on the first opening), opened.
    std::unique_ptr<QObject> openDialog()
    {
        QQmlComponent component(_engine.get(), QUrl(QStringLiteral("qrc:/OptionsPopup.qml")));
        // A null result is returned as is after the component errors are printed; each caller
        // checks it with QVERIFY.
        std::unique_ptr<QObject> dialog(component.create());
        if (!dialog)
            qWarning() << component.errors();
        else
            QMetaObject::invokeMethod(dialog.get(), "openPopup");
        return dialog;
    }

    // Check boxes and radio buttons by state, lists by text, key rows appended, fields by text.
    static bool apply(QObject *dialog, const Fields &fields)
    {
        for (const auto &field : fields) {
            // "keyRow" is not a control name: each such entry appends one public key row, in the
            // order given.
            if (field.first == QLatin1String("keyRow")) {
                QMetaObject::invokeMethod(dialog, "addPublicKeyRow", Q_ARG(QVariant, field.second));
                continue;
            }
            // Controls are found by objectName. A missing one stops the loop, and the fields
            // applied before it stay set.
            QObject *control = dialog->findChild<QObject *>(field.first);
            if (!control) {
                qWarning() << "no control" << field.first;
                return false;
            }
            // The control kind comes from its name prefix or from whether it has a
            // choose(QVariant) method. Anything else is treated as a text field.
            if (field.first.startsWith(QLatin1String("chk")) ||
                field.first.startsWith(QLatin1String("radio")))
                control->setProperty("checked", field.second);
            else if (control->metaObject()->indexOfMethod("choose(QVariant)") >= 0)
                QMetaObject::invokeMethod(control, "choose", Q_ARG(QVariant, field.second));
            else
                control->setProperty("text", field.second);
        }
        return true;
    }

    // Fills the window and presses SAVE; false when it stays open.
    bool fillAndSave(QObject *dialog, const Fields &fields)
    {
        if (!apply(dialog, fields))
            return false;
        // SAVE hides the window on success, so a window still visible means the input was refused.
        QMetaObject::invokeMethod(dialog, "save");
        return !dialog->property("visible").toBool();
    }

    static QByteArray payload(QObject *dialog, const char *name)
    {
        // Payloads are read back as properties of the window, as UTF-8 bytes.
        return dialog->property(name).toString().toUtf8();
    }

    // The YAML documents as JSON, read by python3-yaml.
    static QJsonDocument yamlAsJson(const QByteArray &yaml)
    {
        // yaml.safe_load parses stdin and json.dumps prints the result. On failure stderr is
        // printed and the output is still parsed, which gives a document that fails the
        // comparisons.
        const CommandResult r =
            run(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral(
                     "import json, sys, yaml; print(json.dumps(yaml.safe_load(sys.stdin)))")},
                30000, yaml);
        if (!r.ok())
            qWarning() << r.err;
        return QJsonDocument::fromJson(r.out);
    }

    // Everything at once: a host name, the user with a crafted password, public keys one of which
    // carries shell syntax in its comment, a crafted hidden network, the locale.
    Fields everything(const QString &ssid, const QString &wifiPassword) const
    {
        // One set of choices for every payload test. Only the password is typed for the user; the
        // tests read the user name back through currentUser().
        return {{"chkHostname", true},
                {"fieldHostname", "board7"},
                {"fieldUserPassword", "pw'$(touch /pwned-pw)"},
                {"chkVnc", false},
                {"radioPubKeyAuthentication", true},
                {"chkSSH", true},
                {"keyRow", kKeyA},
                {"keyRow", kKeyB},
                {"chkWifi", true},
                {"fieldWifiSSID", ssid},
                {"fieldWifiPassword", wifiPassword},
                {"chkWifiSSIDHidden", true},
                {"fieldWifiCountry", "DE"},
                {"chkLocale", true},
                {"fieldTimezone", "Europe/Berlin"},
                {"fieldKeyboardLayout", "de"},
                {"chkDiskEncrypt", true},
                {"fieldDiskPassword", "disk'pw"}};
    }

    QByteArray expectedKey(const QString &ssid, const QString &wifiPassword) const
    {
        // Length is counted in UTF-16 units. 8 to 63 characters are turned into a key by pbkdf2
        // with the network name as salt. Anything else passes through, so an empty open-network
        // password stays empty and kHexKey (64) stays itself.
        const int n = wifiPassword.size();
        if (n < 8 || n > 63)
            return wifiPassword.toUtf8();
        const CustomizationSettings &forms = _controllers->customizationSettings();
        return forms.pbkdf2(wifiPassword.toUtf8(), ssid.toUtf8()).toUtf8();
    }

private slots:
    void initTestCase()
    {
        // The environment is set before Controllers exists, so any settings paths it resolves
        // point into _home.
        qputenv("HOME", _home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        qputenv("XDG_DATA_HOME", _home.filePath("data").toLocal8Bit());
        _controllers = std::make_unique<Controllers>();
        _engine = std::make_unique<QQmlApplicationEngine>();
        // The controllers must be published before the first component is created, or the window
        // cannot bind to them.
        _controllers->publishTo(*_engine);
    }

    // init runs before every data row too, so no row sees customization saved by an earlier one.
    void init() { _controllers->customizationSettings().clearSaved(); }

    void cleanupTestCase()
    {
        // The engine goes first, so the controllers outlive every QML object that refers to them.
        _engine.reset();
        _controllers.reset();
    }

    // What a screen reader announces: every control on every page has a name.
    void everyControlHasAnAccessibleName()
    {
        std::unique_ptr<QObject> dialog = openDialog();
        QVERIFY(dialog);
        auto *window = qobject_cast<QQuickWindow *>(dialog.get());
        QVERIFY(window);
        // The window must be exposed before its accessibility tree is built.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Ticking these sections and adding a key row makes their nested controls visible, so they
        // are checked as well.
        QVERIFY(apply(dialog.get(), {{"chkWifi", true},
                                     {"chkLocale", true},
                                     {"chkSSH", true},
                                     {"radioPubKeyAuthentication", true},
                                     {"keyRow", kKeyA}}));
        QObject *bar = dialog->findChild<QObject *>("tabBar");
        QVERIFY(bar);
        // The three tabs are visited through the tab bar, one page visible at a time.
        for (int page = 0; page < 3; ++page) {
            bar->setProperty("currentIndex", page);
            QStringList unnamed;
            int controls = 0;
            // The short wait lets the page switch settle before the tree is walked.
            QTest::qWait(50);
            collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed, controls);
            // At least six controls must be seen, so a tree that failed to build cannot pass by
            // having nothing to name.
            QVERIFY2(controls >= 6, qPrintable(QString::number(controls)));
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("; ")));
        }
    }

    void scriptAndYamlHoldTheTypedValues_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("wifiPassword");
        QTest::newRow("crafted network name and passphrase") << kCraftedSsid << kCraftedPassphrase;
        QTest::newRow("plain name and 64-digit key") << QStringLiteral("Home Net") << kHexKey;
        // Line breaks of any kind (also U+2028 and U+0085, which YAML breaks at) are refused in
        // a network name before anything is written; a backslash before an "n" stays two bytes.
        QTest::newRow("quotes, accents and a backslash, open network")
            << QString::fromUtf8("Caf\xc3\xa9 \"Zone\" 'B' \\nx") << QString();
    }

    void scriptAndYamlHoldTheTypedValues()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, wifiPassword);
        // A missing tool skips the row instead of failing it.
        for (const char *tool : {"bash", "shellcheck"}) {
            if (!haveTool(QString::fromLatin1(tool)))
                QSKIP(qPrintable(QStringLiteral("needs the tool '%1'").arg(tool)));
        }
        std::unique_ptr<QObject> dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(fillAndSave(dialog.get(), everything(ssid, wifiPassword)));
        const QByteArray firstrun = payload(dialog.get(), "firstrun");
        QVERIFY(firstrun.startsWith("#!/bin/bash\n"));

        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("firstrun.sh"), firstrun));
        // bash -n parses the script without running any of it.
        const CommandResult syntax = run("bash", {"-n", dir.filePath("firstrun.sh")});
        QVERIFY2(syntax.ok(), syntax.err.constData());
        // Only warnings and errors fail. shellcheck reports on stdout, hence out in the message.
        const CommandResult lint =
            run("shellcheck", {"-s", "bash", "-S", "warning", dir.filePath("firstrun.sh")});
        QVERIFY2(lint.ok(), lint.out.constData());

        const QByteArray key = expectedKey(ssid, wifiPassword);
        // The write job puts this header before the payload (see payloadsLandInTheBootPartition),
        // so the parser reads the same text the image will.
        const QJsonObject userData =
            yamlAsJson("#cloud-config\n" + payload(dialog.get(), "cloudinit")).object();
        QCOMPARE(userData["hostname"].toString(), QStringLiteral("board7"));
        QCOMPARE(userData["timezone"].toString(), QStringLiteral("Europe/Berlin"));
        QCOMPARE(userData["keyboard"].toObject()["layout"].toString(), QStringLiteral("de"));
        const QJsonObject user = userData["users"].toArray().at(0).toObject();
        QCOMPARE(user["name"].toString(), _controllers->customizationSettings().currentUser());
        // A "$5$" crypt hash: the typed password is present only in hashed form.
        QVERIFY(user["passwd"].toString().startsWith("$5$"));
        // Both keys come back in order and byte for byte, shell syntax included.
        QCOMPARE(user["ssh_authorized_keys"].toArray(), QJsonArray({kKeyA, kKeyB}));

        const QJsonObject network = yamlAsJson(payload(dialog.get(), "cloudinitnetwork")).object();
        const QJsonObject points =
            network["wifis"].toObject()["wlan0"].toObject()["access-points"].toObject();
        // Exactly one access point, named by the untouched network name, shows that no quoting
        // leaked into the YAML key.
        QCOMPARE(points.keys(), QStringList{ssid});
        const QJsonObject point = points[ssid].toObject();
        QCOMPARE(point["hidden"].toBool(), true);
        // An open network carries no password entry at all, not an empty one.
        if (wifiPassword.isEmpty())
            QVERIFY(!point.contains("password"));
        else
            QCOMPARE(point["password"].toString().toUtf8(), key);
    }

    // Both ways the script can go at first boot: through the maker's helper programs, or by
    // editing the system files itself.
    void firstBootRunsOnlyWhatWasChosen_data()
    {
        QTest::addColumn<bool>("withHelpers");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("wifiPassword");
        QTest::newRow("helpers, crafted") << true << kCraftedSsid << kCraftedPassphrase;
        QTest::newRow("system files, crafted") << false << kCraftedSsid << kCraftedPassphrase;
        QTest::newRow("system files, 64-digit key")
            << false << QStringLiteral("Home Net") << kHexKey;
    }

    void firstBootRunsOnlyWhatWasChosen()
    {
        QFETCH(bool, withHelpers);
        QFETCH(QString, ssid);
        QFETCH(QString, wifiPassword);
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("unshare");
        // withHelpers decides whether the helper programs exist in the root, which picks the
        // branch the script takes.
        FirstBootRoot root(withHelpers);
        QVERIFY2(root.ok(), qPrintable(root.error()));
        std::unique_ptr<QObject> dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(fillAndSave(dialog.get(), everything(ssid, wifiPassword)));
        // The script is run inside the throw-away root, not on the host.
        const CommandResult ran = root.runFirstBootScript(payload(dialog.get(), "firstrun"));
        QVERIFY2(ran.ok(), ran.err.constData());

        const QByteArray key = expectedKey(ssid, wifiPassword);
        const QString user = _controllers->customizationSettings().currentUser();
        QVERIFY2(!root.exists("/boot/firstrun.sh"), "the script removes itself");
        // After the run the kernel command line must read exactly this.
        QCOMPARE(root.read("/boot/cmdline.txt"), QByteArray("console=serial0 rootwait"));
        // The rfkill loop writes its pattern as a file name when no state file matches it.
        const QStringList written{"/calls/", "/etc/", "/home/pml/.ssh/",
                                  "/var/lib/systemd/rfkill/"};
        // Writes are allowed only under these prefixes. Any other file the run leaves fails the
        // test by name.
        const QStringList stray = root.filesOutside(written);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(", ")));
        // Each crafted value would create one of these files if its command substitution or
        // backticks ever ran.
        for (const char *canary : {"/pw-s", "/pw-t", "/pwned-psk", "/pwned-key", "/pwned-pw"})
            QVERIFY2(!root.exists(QString::fromLatin1(canary)), canary);

        if (withHelpers) {
            const QString custom = FirstBootRoot::imagerCustom();
            const QList<QStringList> calls = root.helperCalls();
            // Exactly six helper calls, in this order. Nothing else may be called for the other
            // ticked options.
            QCOMPARE(calls.size(), 6);
            QCOMPARE(calls.at(0), QStringList({custom, "set_hostname", "board7"}));
            QCOMPARE(calls.at(1), QStringList({custom, "enable_ssh", "-k", kKeyA, kKeyB}));
            // The password hash cannot be known in advance, so it is compared with itself here and
            // checked for its "$5$" prefix below.
            QCOMPARE(calls.at(2).mid(0, 3),
                     QStringList({FirstBootRoot::userconf(), user, calls.at(2).at(2)}));
            QVERIFY(calls.at(2).at(2).startsWith("$5$"));
            // "-h" marks the hidden network. The name goes raw and the key is the derived or
            // passed-through one.
            QCOMPARE(calls.at(3),
                     QStringList({custom, "set_wlan", "-h", ssid, QString::fromUtf8(key), "DE"}));
            QCOMPARE(calls.at(4), QStringList({custom, "set_keymap", "de"}));
            QCOMPARE(calls.at(5), QStringList({custom, "set_timezone", "Europe/Berlin"}));
            return;
        }
        QCOMPARE(root.read("/etc/hostname"), QByteArray("board7\n"));
        QVERIFY(root.read("/etc/hosts").contains("127.0.1.1\tboard7\n"));
        // Each key ends with its own line break, in the order the rows were added.
        QCOMPARE(root.read("/home/pml/.ssh/authorized_keys"),
                 (kKeyA + "\n" + kKeyB + "\n").toUtf8());
        // Choosing public key authentication must leave exactly this one line.
        QCOMPARE(root.read("/etc/ssh/sshd_config"), QByteArray("PasswordAuthentication no\n"));
        const QByteArray wpa = root.read("/etc/wpa_supplicant/wpa_supplicant.conf");
        // The country setting must lead the file.
        QVERIFY2(wpa.startsWith("country=DE\n"), wpa.constData());
        // The name may be written quoted or as hex; either way its bytes must equal the typed
        // name.
        QCOMPARE(wpaValue(wpaSetting(wpa, "ssid")), ssid.toUtf8());
        // The psk is compared raw, without quotes: the derived key, or the 64 digits as typed.
        QCOMPARE(wpaSetting(wpa, "psk"), key);
        // A hidden network needs active scanning, hence scan_ssid=1.
        QCOMPARE(wpaSetting(wpa, "scan_ssid"), QByteArray("1"));
        // The file holds the key, so neither group nor others may read it.
        QCOMPARE(QFileInfo(root.path("/etc/wpa_supplicant/wpa_supplicant.conf")).permissions() &
                     (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QCOMPARE(root.read("/etc/timezone"), QByteArray("Europe/Berlin\n"));
        QVERIFY(root.read("/etc/default/keyboard").contains("XKBLAYOUT=\"de\"\n"));
    }

    // The Options page's "Play sound when finished" and "Eject media when finished": ticked at
    // first, saved by SAVE for later runs, and obeyed by the next job.
    void endOfJobChoicesReachTheJob_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("eject");
        QTest::newRow("both unticked") << false << false;
        QTest::newRow("sound only") << true << false;
        QTest::newRow("both ticked") << true << true;
    }

    void endOfJobChoicesReachTheJob()
    {
        QFETCH(bool, sound);
        QFETCH(bool, eject);
        // An earlier row may have left eject off in the controller. It is put back on and both
        // stored keys are removed, so the window opens on the defaults.
        QSettings().remove("beep");
        JobController &jobController = _controllers->jobController();
        jobController.setEjectMedia(true);
        QSettings().remove("eject");
        std::unique_ptr<QObject> dialog = openDialog();
        QVERIFY(dialog);
        // Both boxes must start ticked.
        for (const char *name : {"chkBeep", "chkEject"})
            QVERIFY(dialog->findChild<QObject *>(name)->property("checked").toBool());
        QVERIFY(fillAndSave(dialog.get(), {{"fieldUserPassword", "pw"},
                                           {"chkVnc", false},
                                           {"chkBeep", sound},
                                           {"chkEject", eject}}));
        // SAVE passes the choices to the job controller right away and also stores them under
        // "beep" and "eject".
        QCOMPARE(jobController.playSound(), sound);
        QCOMPARE(jobController.ejectMedia(), eject);
        QCOMPARE(QSettings().value("beep").toBool(), sound);
        QCOMPARE(QSettings().value("eject").toBool(), eject);
        // A later run's window shows what was saved.
        std::unique_ptr<QObject> later = openDialog();
        // A fresh window reads its defaults when it first opens, so it shows the stored choices.
        QCOMPARE(later->findChild<QObject *>("chkBeep")->property("checked").toBool(), sound);
        QCOMPARE(later->findChild<QObject *>("chkEject")->property("checked").toBool(), eject);

        QTemporaryDir dir;
        const QString image = dir.filePath("image.img");
        // 2 MiB from randomBytes: a plain image with no partition table to customise.
        QVERIFY(writeFile(image, randomBytes(2 * 1024 * 1024, 5)));
        JobControllerWatch watch(jobController);
        // A plain image without a boot partition: nothing to customise in it.
        jobController.setImageCustomization({}, {}, {}, {}, {}, {});
        jobController.chooseImage(QUrl::fromLocalFile(image));
        jobController.chooseDrive(dir.filePath("card.img"));
        // Draining the log first keeps earlier messages out of the check.
        takeLog();
        qInstallMessageHandler(captureMessage);
        jobController.start();
        const bool ended = watch.waitForEnd(60000);
        // The handler is removed before any QVERIFY, so a failure cannot leave capture in place.
        qInstallMessageHandler(nullptr);
        QVERIFY(ended);
        QVERIFY2(watch.succeeded(), qPrintable(watch.errors.join('\n')));
        const QStringList log = takeLog();
        // True when any captured line starts with the given text.
        auto logged = [&log](const QString &start) {
            return std::any_of(log.cbegin(), log.cend(),
                               [&start](const QString &line) { return line.startsWith(start); });
        };
        // Each end-of-job action is logged exactly when it was chosen, and never otherwise.
        QCOMPARE(logged("Ejecting"), eject);
        QCOMPARE(logged("Sounding the bell"), sound);
    }

    // The real write job puts the composed payloads where the image's first boot reads them.
    void payloadsLandInTheBootPartition_data()
    {
        // The init format picks which payload the write job places on the card.
        QTest::addColumn<QByteArray>("initFormat");
        QTest::newRow("firstrun script") << QByteArray("systemd");
        QTest::newRow("cloud-init") << QByteArray("cloudinit");
        QTest::newRow("maker's key file") << QByteArray("orlinit");
    }

    void payloadsLandInTheBootPartition()
    {
        QFETCH(QByteArray, initFormat);
        Q5_REQUIRE_TOOL("mtype");
        Q5_REQUIRE_TOOL("mkfs.fat");
        FatImage image;
        QVERIFY2(image.ok(), qPrintable(image.error()));
        const QByteArray cmdline = "console=serial0,115200 root=/dev/mmcblk0p2 rootwait\n";
        // The image starts with a command line ending in a line break.
        QVERIFY(image.mcopy("cmdline.txt", cmdline));

        std::unique_ptr<QObject> dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(fillAndSave(dialog.get(), everything(kCraftedSsid, kCraftedPassphrase)));

        QTemporaryDir dir;
        const QString target = dir.filePath("card.img");
        JobController &jobController = _controllers->jobController();
        JobControllerWatch watch(jobController);
        // The last argument passes the init format to the job.
        jobController.chooseImage(QUrl::fromLocalFile(image.path()), 0, 0, QByteArray(), false,
                                  QString(), QString(), initFormat);
        jobController.chooseDrive(target);
        jobController.start();
        QVERIFY(watch.waitForEnd(120000));
        QCOMPARE(watch.errors, QStringList());
        QVERIFY(watch.succeeded());

        // mtype reads a file straight from the written card at the partition offset ("@@").
        // MTOOLS_SKIP_CHECK skips the mtools consistency checks.
        auto fileOnCard = [&](const QString &name) {
            return sh(QStringLiteral("MTOOLS_SKIP_CHECK=1 mtype -i '%1'@@%2 ::/%3")
                          .arg(target)
                          .arg(image.partitionOffset())
                          .arg(name));
        };
        QMap<QString, QByteArray> expected;
        // The original line, trimmed of its line break, followed by the payload's own arguments.
        // For "systemd" the first-boot launch arguments follow as well.
        QByteArray expectedCmdline = cmdline.trimmed() + payload(dialog.get(), "cmdline");
        if (initFormat == "systemd") {
            expected["firstrun.sh"] = payload(dialog.get(), "firstrun");
            expectedCmdline += " systemd.run=/boot/firstrun.sh systemd.run_success_action=reboot "
                               "systemd.unit=kernel-command-line.target";
        } else if (initFormat == "cloudinit") {
            expected["user-data"] = "#cloud-config\n" + payload(dialog.get(), "cloudinit");
            expected["network-config"] = payload(dialog.get(), "cloudinitnetwork");
        } else {
            expected["config.ini"] = payload(dialog.get(), "orlinit");
        }
        expected["cmdline.txt"] = expectedCmdline;
        // Each of the four possible files must exist exactly when this format expects it.
        for (const QString name : {"firstrun.sh", "user-data", "network-config", "config.ini"}) {
            const CommandResult file = fileOnCard(name);
            QCOMPARE(file.ok(), expected.contains(name));
        }
        // Expected files must match byte for byte, cmdline.txt included.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const CommandResult file = fileOnCard(it.key());
            QVERIFY2(file.ok(), qPrintable(it.key()));
            QCOMPARE(file.out, it.value());
        }
        // The country typed in the form also reaches the kernel command line as the regulatory
        // domain.
        QVERIFY(payload(dialog.get(), "cmdline").contains(" cfg80211.ieee80211_regdom=DE"));
    }
};

int main(int argc, char *argv[])
{
    // Set before QApplication is built, so the windows render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    // A widget application: the one that sounds the bell at a job's end.
    QApplication app(argc, argv);
    // Set before the tests run, so every default-constructed QSettings in them uses these names.
    QCoreApplication::setOrganizationName("Orlith");
    QCoreApplication::setApplicationName("Q5 Orlith Imager test");
    tst_OptionsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_optionsdialog.moc"
