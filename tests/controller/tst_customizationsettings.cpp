// The customization settings and the language: saved settings, password forms checked against
// the system's own tools (crypt(3), openssl, wpa_passphrase, vncpasswd), SSH keys made by the
// real ssh-keygen, defaults, resource lists, keyboard detection on a fake root, and languages
// from translation files compiled by lrelease and registered as resources; the job controller's
// log line of the payloads.

#include "controllers.h"
#include "customizationsettings.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "language.h"
#include "testenv.h"

#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <random>

using namespace q5test;

namespace
{
// Messages gathered by captureMessage while it is the installed handler; cleared before each
// capture.
QStringList g_log;

// Keeps only the message text; the type and context are dropped.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_log << msg;
}

// Builds a minimal TS file whose single "Probe" message is translated in two contexts: "Language",
// looked up by the C++ checks, and "Probe", the context qsTr uses in a QML file named Probe.qml;
// the language code goes into the TS header.
QByteArray translationSource(const QString &language, const QString &translation)
{
    const QString message = QStringLiteral("<message><source>Probe</source><translation>%1"
                                           "</translation></message>")
                                .arg(translation);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"%1\">\n"
                          "<context><name>Language</name>%2</context>\n"
                          "<context><name>Probe</name>%2</context>\n</TS>\n")
        .arg(language, message)
        .toUtf8();
}

// What crypt(3) of the C library computes for a password and a setting, through perl.
QByteArray systemCrypt(const QByteArray &password, const QByteArray &setting)
{
    // Perl's crypt builtin calls the C library's crypt(3); the password travels as a UTF-8
    // argument, and a failed run gives an empty array, which no expected hash equals.
    const CommandResult r =
        run("perl", {"-e", "print crypt($ARGV[0], $ARGV[1])", QString::fromUtf8(password),
                     QString::fromLatin1(setting)});
    return r.ok() ? r.out : QByteArray();
}

QByteArray saltOf(const QString &cryptString)
{
    // Splitting on '$', "$5$abcdefghij$hash" gives "", "5", "abcdefghij" and "hash", so section 2
    // is the salt.
    return cryptString.section(QLatin1Char('$'), 2, 2).toLatin1();
}

// The salt a generator seeded with this millisecond gives, as crypt(3)'s alphabet spells it.
QByteArray clockSalt(qint64 ms, int length)
{
    static const char alphabet[] =
        "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The millisecond, cut to 32 bits, is the seed, and each draw picks one of the 64 alphabet
    // characters; the same seed yields the same draws, so a 16-character salt starts with the
    // 10-character one.
    std::mt19937 gen(static_cast<quint32>(ms));
    std::uniform_int_distribution<int> pick(0, 63);
    QByteArray salt;
    for (int i = 0; i < length; ++i)
        salt += alphabet[pick(gen)];
    return salt;
}

// Creates the parent directories first; a failed write is recorded as a failure of the running
// test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(writeFile(path, bytes));
}
} // namespace

// _home is the home and XDG root for the whole run; _i18n holds the generated TS, QM, qrc and rcc
// files.
class tst_CustomizationSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    QTemporaryDir _i18n;

    // .qm files made by lrelease, packed by rcc into ":/i18n"; one of them is not a
    // translation file at all.
    bool registerTranslations()
    {
        const QString lrelease = "/usr/lib/qt6/bin/lrelease";
        const QString rcc = "/usr/lib/qt6/libexec/rcc";
        // nb and no share the native name "norsk bokmål", which changeLanguage uses to show which
        // file wins.
        const QList<QPair<QString, QString>> languages = {
            {"de", "Sonde"},    {"en", "Probe"},    {"fr", "Sonde-fr"}, {"it", "Sonda"},
            {"nb", "Sonde-nb"}, {"no", "Sonde-no"}, {"pt", "Sonda-pt"}};
        QString qrc = "<RCC><qresource prefix=\"/i18n\">";
        for (const auto &[code, translation] : languages) {
            const QString ts = _i18n.filePath("q5-orl-imager_" + code + ".ts");
            const QString qm = "q5-orl-imager_" + code + ".qm";
            if (!writeFile(ts, translationSource(code, translation)) ||
                !run(lrelease, {ts, "-qm", _i18n.filePath(qm)}).ok())
                return false;
            qrc += "<file>" + qm + "</file>";
        }
        // The nl entry is plain text, not a compiled translation, so "Nederlands" is listed but
        // cannot be loaded.
        if (!writeFile(_i18n.filePath("q5-orl-imager_nl.qm"), "not a translation file"))
            return false;
        qrc += "<file>q5-orl-imager_nl.qm</file></qresource></RCC>";
        const QString qrcPath = _i18n.filePath("i18n.qrc");
        const QString rccPath = _i18n.filePath("i18n.rcc");
        return writeFile(qrcPath, qrc.toUtf8()) &&
               run(rcc, {"-binary", qrcPath, "-o", rccPath}).ok() &&
               QResource::registerResource(rccPath);
    }

private slots:
    // HOME also points at the temporary directory, since the SSH key checks look under ~/.ssh; a
    // skip here skips every test of this class.
    void initTestCase()
    {
        qputenv("HOME", _home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("q5-customization-settings-tests");
        if (!QFile::exists("/usr/lib/qt6/bin/lrelease") ||
            !QFile::exists("/usr/lib/qt6/libexec/rcc"))
            QSKIP("needs lrelease and rcc from Qt's tools in /usr/lib/qt6");
        QVERIFY(registerTranslations());
    }

    // Clears the stored settings before each test function so no saved customization carries over.
    void init() { QSettings().clear(); }

    // The handler is installed only around the one call, so exactly one line is expected.
    void payloadLogLineNamesKeysButNoValues()
    {
        JobController w;
        g_log.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        w.setImageCustomization("dtoverlay=x\n", " quiet", "#!/bin/sh\n", "a: b\n", "v: 2\n",
                                "firstboot=1\nuserpasswd='$6$secretvalue'\n=orphan\n"
                                " wifiname = 'Home'\nnoequals\n");
        qInstallMessageHandler(previous);
        QCOMPARE(g_log.size(), 1);
        const QString line = g_log.first();
        // The byte counts trace the arguments: "dtoverlay=x\n" is 12, " quiet" 6, "#!/bin/sh\n" 10
        // and each cloud-init text 5.
        QVERIFY2(line.startsWith("Customization: config.txt 12 bytes, cmdline.txt 6 bytes, "
                                 "firstrun.sh 10 bytes, cloud-init 5 + 5 bytes, orlinit keys:"),
                 qPrintable(line));
        // Only the keys before '=' are listed, trimmed: " wifiname = 'Home'" gives wifiname, while
        // "=orphan" has an empty key and "noequals" has no '=', so both are left out; no value
        // appears.
        QVERIFY2(line.contains("firstboot,userpasswd,wifiname"), qPrintable(line));
        QVERIFY(!line.contains("secretvalue"));
        QVERIFY(!line.contains("Home"));
        QVERIFY(!line.contains("orphan"));
    }

    // Two saves give two savedChanged signals; the second replaces the whole set rather than
    // merging with the first.
    void savedSettingsRoundTrip()
    {
        CustomizationSettings s;
        QSignalSpy changed(&s, &CustomizationSettings::savedChanged);
        QVERIFY(!s.hasSaved());
        s.save({{"hostname", "board"},
                {"sshEnabled", true},
                {"wifiSSID", "Home"},
                {"sshAuthorizedKeys", "ssh-rsa AAAA k@h\n"}});
        QVERIFY(s.hasSaved());
        s.save({{"hostname", "other"}, {"vncEnabled", false}});
        QCOMPARE(changed.count(), 2);

        // A fresh instance reads what the file holds: the old keys are gone, booleans are text.
        CustomizationSettings reader;
        const QVariantMap saved = reader.saved();
        QCOMPARE(saved.keys(), (QStringList{"hostname", "vncEnabled"}));
        QCOMPARE(saved.value("hostname").toString(), QString("other"));
        QCOMPARE(saved.value("vncEnabled").toString(), QString("false"));
        QSettings file;
        // The values live under the imagecustomization group of the application's settings file.
        QCOMPARE(file.value("imagecustomization/hostname").toString(), QString("other"));

        // Clearing through one instance shows in the other, so both read the same stored state.
        reader.clearSaved();
        QVERIFY(s.hasSaved() == false);
        QVERIFY(s.saved().isEmpty());
    }

    void cryptMatchesSystemCrypt_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("plain") << QByteArray("raspberry");
        QTest::newRow("spaces and quotes") << QByteArray("it's a \"pass\" phrase");
        QTest::newRow("utf-8") << QString("pässwörd€").toUtf8();
        QTest::newRow("empty") << QByteArray();
    }

    void cryptMatchesSystemCrypt()
    {
        QFETCH(QByteArray, password);
        Q5_REQUIRE_TOOL("perl");
        Q5_REQUIRE_TOOL("openssl");
        CustomizationSettings w;
        // The expected forms are "$5$", a 10-character salt and 43 hash characters, and "$6$", a
        // 16-character salt and 86 hash characters, all from crypt's alphabet.
        static const QRegularExpression sha256Form(
            "^\\$5\\$[./0-9A-Za-z]{10}\\$[./0-9A-Za-z]{43}$");
        static const QRegularExpression sha512Form(
            "^\\$6\\$[./0-9A-Za-z]{16}\\$[./0-9A-Za-z]{86}$");

        const QString c5 = w.crypt(password);
        const QString c6 = w.crypt6(password);
        QVERIFY2(sha256Form.match(c5).hasMatch(), qPrintable(c5));
        QVERIFY2(sha512Form.match(c6).hasMatch(), qPrintable(c6));
        // crypt(3) given the whole string as setting must reproduce it: the password verifies.
        QCOMPARE(systemCrypt(password, c5.toLatin1()), c5.toLatin1());
        QCOMPARE(systemCrypt(password, c6.toLatin1()), c6.toLatin1());
        // A changed password must give a different string under the same setting.
        QVERIFY(systemCrypt(password + "x", c5.toLatin1()) != c5.toLatin1());

        if (password.isEmpty())
            return; // openssl's -stdin reads no password from an empty line
        // openssl passwd with the same salt and the password on stdin must print the identical
        // string, a second independent check.
        const CommandResult o5 =
            run("openssl", {"passwd", "-5", "-salt", saltOf(c5), "-stdin"}, 10000, password + "\n");
        const CommandResult o6 =
            run("openssl", {"passwd", "-6", "-salt", saltOf(c6), "-stdin"}, 10000, password + "\n");
        QCOMPARE(o5.out.trimmed(), c5.toLatin1());
        QCOMPARE(o6.out.trimmed(), c6.toLatin1());
    }

    // Each call is bracketed by two clock readings, and its salt must be among those drawn for
    // every millisecond in between; before 1000 and after 1001 give two candidates for each form.
    void cryptSaltsFollowTheClock()
    {
        CustomizationSettings w;
        // Each salt is what a Mersenne Twister seeded with the millisecond of the call draws.
        for (int i = 0; i < 5; ++i) {
            const qint64 before = QDateTime::currentMSecsSinceEpoch();
            const QByteArray salt5 = saltOf(w.crypt("a"));
            const QByteArray salt6 = saltOf(w.crypt6("a"));
            const qint64 after = QDateTime::currentMSecsSinceEpoch();
            QList<QByteArray> candidates5, candidates6;
            for (qint64 ms = before; ms <= after; ++ms) {
                candidates5 << clockSalt(ms, 10);
                candidates6 << clockSalt(ms, 16);
            }
            QVERIFY2(candidates5.contains(salt5), salt5);
            QVERIFY2(candidates6.contains(salt6), salt6);
            // Sleeping 3 ms moves the next round to a different seed.
            QTest::qSleep(3);
        }
        // Within one millisecond crypt's salt is the start of crypt6's.
        QCOMPARE(clockSalt(1234567, 16).left(10), clockSalt(1234567, 10));
    }

    void pbkdf2IsTheWpaPsk_data()
    {
        QTest::addColumn<QByteArray>("passphrase");
        QTest::addColumn<QByteArray>("ssid");
        QTest::addColumn<QString>("psk"); // empty: ask wpa_passphrase
        QTest::newRow("802.11i vector 1")
            << QByteArray("password") << QByteArray("IEEE")
            << "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";
        QTest::newRow("802.11i vector 2")
            << QByteArray("ThisIsAPassword") << QByteArray("ThisIsASSID")
            << "0dc0d6eb90555ed6419756b9a15ec3e3209b63df707dd508d14581f8982721af";
        QTest::newRow("802.11i vector 3")
            << QByteArray(32, 'a') << QByteArray(32, 'Z')
            << "becb93866bb8c3832cb777c2f559807c8c59afcb6eae734885001300a981cc62";
        QTest::newRow("quote in SSID")
            << QByteArray("correct horse") << QByteArray("Joe's AP") << QString();
        QTest::newRow("utf-8") << QString("şifre1234").toUtf8() << QString("Ağ").toUtf8()
                               << QString();
    }

    // The known value is compared before wpa_passphrase is required, then the tool's own result
    // must agree.
    void pbkdf2IsTheWpaPsk()
    {
        QFETCH(QByteArray, passphrase);
        QFETCH(QByteArray, ssid);
        QFETCH(QString, psk);
        CustomizationSettings w;
        const QString ours = w.pbkdf2(passphrase, ssid);
        if (!psk.isEmpty())
            QCOMPARE(ours, psk);
        Q5_REQUIRE_TOOL("wpa_passphrase");
        const CommandResult r =
            run("wpa_passphrase", {QString::fromUtf8(ssid), QString::fromUtf8(passphrase)});
        QVERIFY2(r.ok(), r.out + r.err);
        // wpa_passphrase prints the passphrase on a line beginning "\t#psk=" before the real one;
        // requiring "psk=" right after the tab picks out the 64-hex-digit key.
        static const QRegularExpression pskLine("\\n\\tpsk=([0-9a-f]{64})\\n");
        const QRegularExpressionMatch m = pskLine.match(QString::fromLatin1(r.out));
        QVERIFY(m.hasMatch());
        QCOMPARE(ours, m.captured(1));
    }

    void vncPasswordIsThePasswordFile_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("short") << "secret";
        QTest::newRow("eight") << "12345678";
        QTest::newRow("ten: first eight count") << "abcdefghij";
        QTest::newRow("empty: zero block") << "";
        QTest::newRow("utf-8 bytes") << "şifreğü";
    }

    void vncPasswordIsThePasswordFile()
    {
        QFETCH(QString, password);
        Q5_REQUIRE_TOOL("vncpasswd");
        CustomizationSettings w;
        // vncpasswd -f reads the password on stdin and writes the encrypted bytes to stdout,
        // compared here as hex.
        const CommandResult r = run("vncpasswd", {"-f"}, 10000, password.toUtf8() + "\n");
        QVERIFY2(r.ok(), r.err);
        QCOMPARE(w.encrypt_vnc_password(password), QString::fromLatin1(r.out.toHex()));
        // Longer than eight characters, only the first eight count, so "abcdefghij" encrypts like
        // "abcdefgh".
        if (password.size() > 8)
            QCOMPARE(w.encrypt_vnc_password(password), w.encrypt_vnc_password(password.left(8)));
    }

    // HOME points at a new empty directory, so the key is written there and no existing key
    // interferes.
    void sshKeyGeneration()
    {
        Q5_REQUIRE_TOOL("ssh-keygen");
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        CustomizationSettings w;
        QSignalSpy changed(&w, &CustomizationSettings::publicKeyChanged);
        QVERIFY(w.canGenerateKey());
        QVERIFY(!w.hasPublicKey());
        QCOMPARE(w.defaultPublicKey(), QString());

        w.generatePublicKey();
        QVERIFY(w.hasPublicKey());
        QCOMPARE(changed.count(), 1);
        const QByteArray pub = readFile(home.filePath(".ssh/id_rsa.pub"));
        QVERIFY(pub.startsWith("ssh-rsa AAAA"));
        QCOMPARE(w.defaultPublicKey(), QString::fromUtf8(pub.trimmed()));
        // ssh-keygen -y derives the public key from the private file; the type and key fields must
        // match, while the trailing comment may differ.
        const CommandResult check = run("ssh-keygen", {"-y", "-f", home.filePath(".ssh/id_rsa")});
        QVERIFY(check.ok());
        QCOMPARE(check.out.split(' ').mid(0, 2), pub.split(' ').mid(0, 2));

        // An existing key is never replaced.
        w.generatePublicKey();
        QCOMPARE(readFile(home.filePath(".ssh/id_rsa.pub")), pub);
        // Restores the run's home for the later tests.
        qputenv("HOME", _home.path().toLocal8Bit());
    }

    // A private key file alone blocks generation; after removing it, an empty PATH directory hides
    // ssh-keygen, so generation fails again and no default key appears.
    void sshKeyGenerationNeedsBothFilesAbsentAndTheTool()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        writeBytes(home.filePath(".ssh/id_rsa"), "private");
        CustomizationSettings w;
        w.generatePublicKey();
        QVERIFY(!w.hasPublicKey());

        QTemporaryDir empty;
        QVERIFY(QFile::remove(home.filePath(".ssh/id_rsa")));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toLocal8Bit());
        w.generatePublicKey();
        // PATH is restored right after the call so later tests find their tools.
        qputenv("PATH", path);
        QVERIFY(!w.hasPublicKey());
        QCOMPARE(w.defaultPublicKey(), QString());
        qputenv("HOME", _home.path().toLocal8Bit());
    }

    // Traced rows: "Jane Doe" gives "jane"; "root" gives "pml" even with USERNAME set; an empty
    // USER falls back to USERNAME, lowercased; nothing at all or a leading space gives "pml".
    void currentUser_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two capitalised words") << QByteArray("Jane Doe") << QByteArray() << "jane";
        QTest::newRow("root") << QByteArray("root") << QByteArray("x") << "pml";
        QTest::newRow("USERNAME when USER empty") << QByteArray() << QByteArray("Bob") << "bob";
        QTest::newRow("nothing") << QByteArray() << QByteArray() << "pml";
        QTest::newRow("leading space") << QByteArray(" alice") << QByteArray() << "pml";
    }

    void currentUser()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, username);
        QFETCH(QString, expected);
        // Both variables are saved and put back around the call; one that was unset comes back set
        // to an empty value.
        const QByteArray savedUser = qgetenv("USER");
        const QByteArray savedUsername = qgetenv("USERNAME");
        qputenv("USER", user);
        qputenv("USERNAME", username);
        CustomizationSettings w;
        const QString got = w.currentUser();
        qputenv("USER", savedUser);
        qputenv("USERNAME", savedUsername);
        QCOMPARE(got, expected);
    }

    void timezoneIsTheSystemOne()
    {
        const QByteArray saved = qgetenv("TZ");
        // The name in TZ is expected back unchanged.
        qputenv("TZ", "Europe/Istanbul");
        CustomizationSettings w;
        const QString tz = w.timezone();
        qputenv("TZ", saved);
        QCOMPARE(tz, QString("Europe/Istanbul"));
    }

    void resourceLists()
    {
        CustomizationSettings w;
        const QStringList zones = w.timezones();
        // The list is fixed: 541 zones from Africa/Abidjan to US/Samoa, each an Area/Location
        // name, including the legacy areas checked below.
        QCOMPARE(zones.size(), 541);
        QCOMPARE(zones.first(), QString("Africa/Abidjan"));
        QCOMPARE(zones.last(), QString("US/Samoa"));
        static const QRegularExpression areaLocation("^[A-Z][A-Za-z]+/[A-Za-z0-9_+\\-/]+$");
        for (const QString &zone : zones)
            QVERIFY2(areaLocation.match(zone).hasMatch(), qPrintable(zone));
        for (const char *area :
             {"Etc/", "US/", "Canada/", "Brazil/", "Mexico/", "Chile/", "Mideast/"})
            QVERIFY2(!zones.filter(QRegularExpression(QString("^") + area)).isEmpty(), area);
        QVERIFY(zones.contains("Europe/Istanbul"));

        const QStringList countries = w.countries();
        // 249 country codes, each two capital letters, from AD to ZW.
        QCOMPARE(countries.size(), 249);
        QCOMPARE(countries.first(), QString("AD"));
        QCOMPARE(countries.last(), QString("ZW"));
        QCOMPARE(countries.filter(QRegularExpression("^[A-Z]{2}$")).size(), 249);
        QVERIFY(countries.contains("TR"));

        const QString layouts =
            "af al am ara at au az ba bd be bg br brai bt bw by ca cd ch cm cn cz de dk dz ee "
            "epo es et fi fo fr gb ge gh gn gr hr hu id ie il in iq ir is it jp jv ke kg kh kr "
            "kz la latam lk lt lv ma mao md me mk ml mm mn mt mv my ng nl no np ph pk pl pt ro "
            "rs ru se si sk sn sy tg th tj tm tr tw tz ua us uz vn za";
        // 98 layout codes in exactly this order.
        QCOMPARE(w.keymapLayouts(), layouts.split(' '));
        QCOMPARE(w.keymapLayouts().size(), 98);
    }

    void keyboardDetection_data()
    {
        QTest::addColumn<QVariant>("countryCode"); // invalid: no device-tree property
        QTest::addColumn<QStringList>("inputNames");
        QTest::addColumn<QString>("expected");
        const QVariant none;
        QTest::newRow("nothing") << none << QStringList() << "";
        // A nonzero value of the right length wins over the keyboards; zero or a wrong length
        // falls back to the input names; a number past the table or beyond 32 bits, or only other
        // devices, gives an empty layout.
        QTest::newRow("device tree 5")
            << QVariant(QByteArray("\0\0\x05\0", 4)) << QStringList() << "de";
        // The literal is split into "AB\x0e" and "C" because a hex escape would otherwise swallow
        // the C as one more hex digit.
        QTest::newRow("device tree 14") << QVariant(QByteArray("AB\x0e"
                                                               "C",
                                                               4))
                                        << QStringList() << "il";
        QTest::newRow("device tree 15 is beyond the table")
            << QVariant(QByteArray("\0\0\x0f\0", 4)) << QStringList{"PML_Wired_Keyboard_1"} << "";
        QTest::newRow("negative device-tree byte")
            << QVariant(QByteArray("\0\0\xff\0", 4)) << QStringList() << "";
        QTest::newRow("device tree wins")
            << QVariant(QByteArray("\0\0\x02\0", 4)) << QStringList{"PML_Wired_Keyboard_5"} << "fr";
        QTest::newRow("zero falls back to the keyboard")
            << QVariant(QByteArray("\0\0\0\0", 4))
            << QStringList{"usb-PML_Wired_Keyboard_13-event-kbd"} << "tr";
        QTest::newRow("wrong length falls back")
            << QVariant(QByteArray("\0\0\x05", 3)) << QStringList{"PML_Wired_Keyboard_3"} << "es";
        // Among several matching keyboards the last one listed decides, and other devices are
        // ignored.
        QTest::newRow("last match wins")
            << none << QStringList{"a-PML_Wired_Keyboard_1", "b-mouse", "c-PML_Wired_Keyboard_12"}
            << "ru";
        QTest::newRow("number beyond 32 bits")
            << none << QStringList{"PML_Wired_Keyboard_99999999999"} << "";
        QTest::newRow("other devices")
            << none << QStringList{"usb-Logitech_Keyboard-event-kbd"} << "";
    }

    void keyboardDetection()
    {
        QFETCH(QVariant, countryCode);
        QFETCH(QStringList, inputNames);
        QFETCH(QString, expected);
        // Builds a fake root with the optional property file and by-id links to ../event3, a
        // target that need not exist.
        QTemporaryDir root;
        if (countryCode.isValid())
            writeBytes(root.filePath("proc/device-tree/chosen/pmlr-country-code"),
                       countryCode.toByteArray());
        QDir().mkpath(root.filePath("dev/input/by-id"));
        for (const QString &name : inputNames) {
            // As on a board: symbolic links to event devices.
            QVERIFY(QFile::link("../event3", root.filePath("dev/input/by-id/" + name)));
        }
        QCOMPARE(Language::detectKeyboardLayout(root.path()), expected);
    }

    void keyboardChoice()
    {
        Language l;
        QSignalSpy changed(&l, &Language::keyboardLayoutChanged);
        QCOMPARE(l.keyboardLayout(), QString()); // not embedded: nothing detected
        l.changeKeyboard("de");
        QCOMPARE(l.keyboardLayout(), QString("de"));
        // An empty layout is ignored and choosing "de" again changes nothing, so only the first
        // change signals.
        l.changeKeyboard("");
        l.changeKeyboard("de");
        QCOMPARE(l.keyboardLayout(), QString("de"));
        QCOMPARE(changed.count(), 1);
    }

    void translationScan()
    {
        // Names come in sorted order; nb and no both show once as "norsk bokmål", and Nederlands
        // is listed although its file cannot be loaded.
        Language l;
        // The system locale of this run is French (set before the application started).
        QCOMPARE(l.currentLanguage(), QString("français"));
        QCOMPARE(l.languageCode(), QString("fr"));
        QCOMPARE(l.languages(), (QStringList{"Deutsch", "English", "français", "italiano",
                                             "Nederlands", "norsk bokmål", "português"}));
    }

    void startCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "";
        QTest::newRow("Hebrew") << "he_IL"
                                << "he"
                                << "";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt"
                                              << "";
        QTest::newRow("Traditional Chinese") << "zh_TW"
                                             << "zh_TW"
                                             << "";
        QTest::newRow("Hong Kong, also Traditional") << "zh_HK"
                                                     << "zh_TW"
                                                     << "Starting in zh_TW";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "zh"
                                            << "";
        QTest::newRow("C") << "C"
                           << "en"
                           << "names no language";
        QTest::newRow("not translated") << "sw_KE"
                                        << "en"
                                        << "No translation for sw_KE";
        QTest::newRow("Traditional without its translation")
            << "zh_HK"
            << "zh"
            << "No translation in Traditional Chinese";
    }
    void startCode()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(QString, fallback);
        // The languages with a translation; the last row removes zh_TW, the final entry, to force
        // the fallback to Simplified.
        QStringList codes{"ca", "de", "en", "es", "fr", "he", "it", "ja", "ko",   "nl",
                          "pl", "pt", "ru", "sk", "sl", "tr", "uk", "zh", "zh_TW"};
        if (QByteArray(QTest::currentDataTag()) == "Traditional without its translation")
            codes.removeLast();
        QString why;
        // why stays empty on a direct match and otherwise holds the reason: zh_HK gives zh_TW with
        // "Starting in zh_TW", and sw_KE gives en with "No translation for sw_KE".
        QCOMPARE(Language::startCode(QLocale(locale), codes, &why), code);
        QVERIFY2(fallback.isEmpty() ? why.isEmpty() : why.contains(fallback), qPrintable(why));
    }

    // The language as the program wires it: the window and the repository list's own entries
    // follow a change.
    void changeLanguage()
    {
        // Controllers publishes its objects to the engine; the QML probe loaded as qrc:/Probe.qml
        // translates in the "Probe" context, so its binding follows a change of language.
        Controllers controllers;
        Language &w = controllers.language();
        QQmlApplicationEngine engine;
        controllers.publishTo(engine);
        engine.loadData("import QtQml\nQtObject { property string t: qsTr(\"Probe\") }",
                        QUrl("qrc:/Probe.qml"));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject *probe = engine.rootObjects().first();
        QSignalSpy listPrepared(&controllers.repository(), &Repository::osListPrepared);
        QSignalSpy changed(&w, &Language::currentLanguageChanged);

        // One change to Deutsch updates the C++ lookup and the QML binding, and prepares the
        // repository list once.
        w.changeLanguage("Deutsch");
        QCOMPARE(w.currentLanguage(), QString("Deutsch"));
        QCOMPARE(w.languageCode(), QString("de"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Sonde"));
        QCOMPARE(probe->property("t").toString(), QString("Sonde"));
        QCOMPARE(listPrepared.count(), 1);

        // Nothing happens for the current language, an unknown one or an empty name.
        for (const QString &name : {QString("Deutsch"), QString("Klingon"), QString()})
            w.changeLanguage(name);
        QCOMPARE(listPrepared.count(), 1);
        QCOMPARE(changed.count(), 1);

        // Two codes with the same native name (nb, no): the later file in name order wins.
        w.changeLanguage("norsk bokmål");
        QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Sonde-no"));
        QCOMPARE(probe->property("t").toString(), QString("Sonde-no"));
        QCOMPARE(listPrepared.count(), 2);

        // A file that does not load leaves the language as it was.
        w.changeLanguage("Nederlands");
        QCOMPARE(w.currentLanguage(), QString("norsk bokmål"));
        QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Sonde-no"));
        QCOMPARE(listPrepared.count(), 2);
    }

    void replacedTranslatorLeavesWithTheLanguage()
    {
        {
            Language w;
            w.changeLanguage("italiano");
            QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Sonda"));
            // The test never deletes own; once the Language is gone, lookups return the source
            // text, so neither the replaced nor the replacing translator stays installed.
            auto *own = new QTranslator;
            QVERIFY(own->load(":/i18n/q5-orl-imager_de.qm"));
            w.replaceTranslator(own);
            QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Sonde"));
        }
        QCOMPARE(QCoreApplication::translate("Language", "Probe"), QString("Probe"));
    }
};

int main(int argc, char **argv)
{
    // The translation scan takes the current language from the system locale.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    // The locale must be set before the application object exists; translationScan relies on it.
    QCoreApplication app(argc, argv);
    tst_CustomizationSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_customizationsettings.moc"
