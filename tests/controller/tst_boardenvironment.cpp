// What changes on a board's own display, against the same objects on a desktop: the board
// environment (online only once it has an address, the repository URL from the board's EEPROM),
// the language (a keyboard layout even when the board announces none) and the customization
// settings (no ssh-keygen). A platform the test names stands in for the board's display.

#include "boardeeprom.h"
#include "boardenvironment.h"
#include "customizationsettings.h"
#include "language.h"
#include "repository.h"
#include "testenv.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Looks for an address a board could go online with: any non-loopback address that carries no
// scope id, so IPv6 link-local addresses, which Qt reports with their interface as scope, do not
// count.
bool hasRoutableAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.scopeId().isEmpty())
            return true;
    }
    return false;
}
} // namespace

// Runs each check either under a fake board display or as a plain desktop; _home holds the config
// and cache directories for the whole run and is removed together with the test object.
class tst_BoardEnvironment : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;

    // The board mode is switched on by naming the platform this process actually runs on;
    // switching it off sets the variable to an empty value rather than removing it.
    static void setEmbedded(bool embedded)
    {
        qputenv("Q5_ORL_IMAGER_TEST_EMBEDDED_PLATFORM",
                embedded ? QGuiApplication::platformName().toLatin1() : QByteArray());
    }

private slots:
    // Config and cache go under the temporary home, so QSettings, which files its data by the
    // organization and application names below, starts empty each run; the system bus address
    // names a socket that does not exist, so no system service can answer.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("q5-board-environment-tests");
        // Nothing here may touch this machine's clock or ask the real server for the time.
        BoardEnvironment::setClockSetter([](qint64) { return true; });
        // A loopback address at port 9 keeps any server request the repository makes on this
        // machine.
        Repository::setServer(QStringLiteral("http://127.0.0.1:9"));
    }

    // These settings are process-wide, so they go back to their unset values once every test has
    // run.
    void cleanupTestCase()
    {
        qunsetenv("Q5_ORL_IMAGER_TEST_EMBEDDED_PLATFORM");
        Repository::setServer(QString());
        BoardEnvironment::setSystemRoot(QString());
    }

    // The board row expects offline at start, a "us" layout although nothing announces one, and no
    // key generation; the desktop row expects online, an empty layout and key generation.
    void boardOrDesktop_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("keygen");
        QTest::newRow("desktop") << false << true << "" << true;
        // This machine announces no layout: a board's display still gets one.
        QTest::newRow("board") << true << false << "us" << false;
    }
    void boardOrDesktop()
    {
        QFETCH(bool, embedded);
        QFETCH(bool, online);
        QFETCH(QString, keyboard);
        QFETCH(bool, keygen);
        // Set before any of the four objects is built, so each one starts under the chosen mode.
        setEmbedded(embedded);
        Repository repository;
        BoardEnvironment environment(repository);
        Language language;
        CustomizationSettings settings;
        QCOMPARE(environment.isEmbeddedMode(), embedded);
        // On a board, being online waits for an address, so a freshly built environment reports
        // offline; boardGoesOnlineWithItsFirstAddress covers the switch.
        QCOMPARE(environment.isOnline(), online);
        QCOMPARE(environment.networkStatus(), QString());
        if (!embedded)
            QVERIFY(environment.hasMouse());
        QCOMPARE(language.keyboardLayout(), keyboard);
        QCOMPARE(settings.canGenerateKey(), keygen);
        QVERIFY(!repository.isCustom());
    }

    // Ports this machine does not list (a pseudo-terminal, an interface in another namespace)
    // come from the environment, before the listed ones.
    void extraPortsFromTheEnvironment_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("serial unset") << true << QByteArray() << QStringList();
        QTest::newRow("serial one")
            << true << QByteArray("/dev/pts/7") << QStringList{"/dev/pts/7"};
        QTest::newRow("serial two") << true << QByteArray("/dev/pts/7:/dev/ttyS9")
                                    << QStringList{"/dev/pts/7", "/dev/ttyS9"};
        QTest::newRow("serial empty parts")
            << true << QByteArray(":/dev/pts/7::") << QStringList{"/dev/pts/7"};
        QTest::newRow("ethernet unset") << false << QByteArray() << QStringList();
        QTest::newRow("ethernet two")
            << false << QByteArray("veth-a:veth-b") << QStringList{"veth-a", "veth-b"};
    }
    // Reads the port list once with the variable removed and once with it set; the expected result
    // is the variable's entries, in their given order, followed by the ports the machine lists.
    void extraPortsFromTheEnvironment()
    {
        QFETCH(bool, serial);
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, extra);
        setEmbedded(false);
        Repository repository;
        BoardEnvironment environment(repository);
        const char *name =
            serial ? "ORL_IMAGER_EXTRA_SERIAL_PORTS" : "ORL_IMAGER_EXTRA_ETHERNET_PORTS";
        // Calls the method anew each time, so each call sees the variable as it stands at that
        // moment.
        const auto ports = [&] {
            return serial ? environment.serialPortNames() : environment.ethernetPortNames();
        };
        // Removed first so a value inherited from the caller's environment cannot creep into the
        // listed baseline.
        qunsetenv(name);
        const QStringList listed = ports();
        // Null rows leave the variable unset, so withExtra must equal listed; for ":/dev/pts/7::"
        // the empty parts between colons are dropped, giving only "/dev/pts/7".
        if (!variable.isNull())
            qputenv(name, variable);
        const QStringList withExtra = ports();
        qunsetenv(name);
        QCOMPARE(withExtra, extra + listed);
    }

    // Japanese, Korean and Chinese need a font the program does not bring: without one the
    // window says so, in English.
    void missingFontNote_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("script");
        QTest::newRow("Japanese") << "ja" << int(QFontDatabase::Japanese);
        QTest::newRow("Korean") << "ko" << int(QFontDatabase::Korean);
        QTest::newRow("Traditional Chinese") << "zh_TW" << int(QFontDatabase::TraditionalChinese);
        QTest::newRow("German") << "de" << -1;
    }
    void missingFontNote()
    {
        QFETCH(QString, code);
        QFETCH(int, script);
        // The -1 row short-circuits before any cast to WritingSystem; otherwise the font counts as
        // present when the database has any family for that writing system.
        const bool fontThere =
            script < 0 || !QFontDatabase::families(QFontDatabase::WritingSystem(script)).isEmpty();
        const QString note = Language::missingFontNote(code);
        // The note is empty exactly when a font is present; when it is not, it must name the
        // fonts-noto-cjk package.
        QCOMPARE(note.isEmpty(), fontThere);
        if (!fontThere)
            QVERIFY2(note.contains("fonts-noto-cjk"), qPrintable(note));
    }

    void repositoryFromTheBoardsEeprom_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::newRow("desktop") << false;
        QTest::newRow("board") << true;
    }
    // Builds an EEPROM holding a repository URL under a temporary system root; only the board row
    // takes the URL, marks the repository custom and emits urlChanged once.
    void repositoryFromTheBoardsEeprom()
    {
        QFETCH(bool, embedded);
        QTemporaryDir board;
        QVERIFY(makeBoardEeprom(board.path(), "IMAGER_REPO_URL=https://lab.example/list.json\n"));
        // The root is reset straight after construction, so the URL must be picked up while the
        // environment is built, and later tests see no EEPROM.
        BoardEnvironment::setSystemRoot(board.path());
        setEmbedded(embedded);
        Repository repository;
        // The spy exists before the environment is built, so a change made during construction is
        // counted.
        QSignalSpy changed(&repository, &Repository::urlChanged);
        BoardEnvironment environment(repository);
        BoardEnvironment::setSystemRoot(QString());
        QCOMPARE(repository.isCustom(), embedded);
        QCOMPARE(repository.url(),
                 embedded ? QUrl("https://lab.example/list.json") : Repository::defaultUrl());
        QCOMPARE(changed.count(), embedded ? 1 : 0);
    }

    // Adapters without a serial number (CH340, PL2303) or without a maker are listed too, each
    // with its description and its stable name; the name comes first, as the job takes it.
    void listsEverySerialAdapter()
    {
        QTemporaryDir root;
        const QString usb = root.filePath("sys/devices/pci0000:00/0000:00:14.0/usb1");
        const auto write = [](const QString &path, const QByteArray &text) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        // A CH340 converter: no serial number, its port one level below the interface.
        QVERIFY(write(usb + "/1-1/idVendor", "1a86\n") &&
                write(usb + "/1-1/product", "USB2.0-Serial\n"));
        QVERIFY(QDir().mkpath(usb + "/1-1/1-1:1.0/ttyUSB0"));
        // An ACM board console with everything.
        QVERIFY(write(usb + "/1-2/idVendor", "0451\n") && write(usb + "/1-2/product", "XDS110\n") &&
                write(usb + "/1-2/manufacturer", "Texas Instruments\n") &&
                write(usb + "/1-2/serial", "L1100\n"));
        // For the second adapter the tty's device link points at the interface directory itself,
        // not one level below it.
        QVERIFY(QDir().mkpath(usb + "/1-2/1-2:1.0"));
        // A platform UART with no USB parent and no by-id link; it does not appear in the expected
        // list.
        QVERIFY(QDir().mkpath(root.filePath("sys/devices/platform/serial8250/tty/ttyS0")));
        const QList<QPair<QString, QString>> ttys{
            {"ttyUSB0", usb + "/1-1/1-1:1.0/ttyUSB0"},
            {"ttyACM0", usb + "/1-2/1-2:1.0"},
            {"ttyS0", root.filePath("sys/devices/platform/serial8250/tty/ttyS0")}};
        // Each sys/class/tty/<name>/device is a symbolic link to its device directory, as sysfs
        // lays it out.
        for (const auto &[name, device] : ttys) {
            QVERIFY(QDir().mkpath(root.filePath("sys/class/tty/" + name)));
            QVERIFY(QFile::link(device, root.filePath("sys/class/tty/" + name + "/device")));
        }
        QVERIFY(QDir().mkpath(root.filePath("dev/serial/by-id")));
        // The by-id links are relative, pointing two levels up at the tty node.
        QVERIFY(QFile::link("../../ttyUSB0",
                            root.filePath("dev/serial/by-id/usb-1a86_USB2.0-Serial-if00-port0")));
        QVERIFY(
            QFile::link("../../ttyACM0",
                        root.filePath("dev/serial/by-id/usb-Texas_Instruments_XDS110_L1100-if00")));

        BoardEnvironment::setSystemRoot(root.path());
        Repository repository;
        BoardEnvironment environment(repository);
        const QStringList ports = environment.serialPortNames();
        BoardEnvironment::setSystemRoot(QString());
        // Each entry reads "name — product (manufacturer) — by-id path", and ttyACM0 comes before
        // ttyUSB0; with no manufacturer file the parentheses are left out.
        QCOMPARE(ports,
                 (QStringList{
                     QString::fromUtf8("ttyACM0 \u2014 XDS110 (Texas Instruments) \u2014 "
                                       "/dev/serial/by-id/usb-Texas_Instruments_XDS110_L1100-if00"),
                     QString::fromUtf8("ttyUSB0 \u2014 USB2.0-Serial \u2014 "
                                       "/dev/serial/by-id/usb-1a86_USB2.0-Serial-if00-port0")}));
    }

    // Skipped when no routable address exists; the spy is attached only after construction, so the
    // switch to online is expected later from the event loop, within five seconds, with a status
    // beginning "IP: ".
    void boardGoesOnlineWithItsFirstAddress()
    {
        if (!hasRoutableAddress())
            QSKIP("this machine has no address a board would wait for");
        setEmbedded(true);
        Repository repository;
        BoardEnvironment environment(repository);
        QSignalSpy online(&environment, &BoardEnvironment::onlineChanged);
        QVERIFY(online.wait(5000));
        QVERIFY(environment.isOnline());
        QVERIFY2(environment.networkStatus().startsWith("IP: "),
                 qPrintable(environment.networkStatus()));
    }
};

int main(int argc, char **argv)
{
    // Offscreen lets the tests run without a display; setEmbedded then names "offscreen" as the
    // board's platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tst_BoardEnvironment test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boardenvironment.moc"
