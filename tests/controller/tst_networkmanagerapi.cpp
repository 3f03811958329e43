// The Wi-Fi credentials the customization dialog is prefilled with: the pre-shared key from a
// mock NetworkManager on a private system bus (active connections in order, secrets refused or
// without a wireless-security setting skipped), and the SSID through the wireless driver, which
// on a machine without Wi-Fi interfaces is empty without a word on the bus.

#include "customizationsettings.h"
#include "imagefiles.h"
#include "logcapture.h"
#include "networkmanagerapi.h"
#include "privatebus.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Builds one active connection in the form the script's service reads from connections.json. Its
// secrets reply holds a psk under the 802-11-wireless-security setting, which is the setting
// getPSK asks for.
QJsonObject withPsk(const QString &psk)
{
    return {{"secrets", QJsonObject{{"802-11-wireless-security", QJsonObject{{"psk", psk}}}}}};
}

const QJsonObject refused{{"error", "org.freedesktop.NetworkManager.AgentManager.NoSecrets"}};
// Secrets with only a wired setting and no psk, so this connection yields no key.
const QJsonObject ethernet{{"secrets", QJsonObject{{"802-3-ethernet", QJsonObject{}}}}};
// An active connection flagged no_connection, which the rows treat as one without settings.
const QJsonObject noSettings{{"no_connection", true}};
} // namespace

class tst_NetworkManagerApi : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    // Created in initTestCase and reset in cleanupTestCase, so the private bus and its services
    // stop before the test object and its temporary directory go away.
    std::unique_ptr<PrivateBus> _bus;

    // The service records the calls it receives here; tests search the text for its "call" and
    // "arg" fields.
    QString callLog() const { return _dir.filePath("nm.log"); }

    // Stops whatever the previous row started and removes its log, so each row's checks see only
    // its own calls. Because of the &&, the service is not started when connections.json cannot be
    // written.
    bool startNetworkManager(const QJsonArray &connections)
    {
        _bus->stopServices();
        QFile::remove(callLog());
        const QString file = _dir.filePath("connections.json");
        return writeFile(file, QJsonDocument(connections).toJson()) &&
               _bus->startService(PrivateBus::mockPath("mock_networkmanager.py"),
                                  {"--connections", file, "--log", callLog()});
    }

private slots:
    // Config and cache go to the temporary directory, so CustomizationSettings reads and writes no
    // real user settings; the organisation and application names set here shape the paths below
    // them.
    void initTestCase()
    {
        _bus = std::make_unique<PrivateBus>();
        QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
        qputenv("XDG_CONFIG_HOME", _dir.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _dir.filePath("cache").toLocal8Bit());
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
    }

    void cleanupTestCase() { _bus.reset(); }

    // Each row lists active connections in order. The expected key belongs to the first connection
    // whose secrets hold one, and is empty when none does.
    void pskOfTheFirstConnectionThatHasOne_data()
    {
        QTest::addColumn<QJsonArray>("connections");
        QTest::addColumn<QByteArray>("psk");
        QTest::newRow("one Wi-Fi connection")
            << QJsonArray{withPsk("k3y-of-home")} << QByteArray("k3y-of-home");
        QTest::newRow("secrets refused first")
            << QJsonArray{refused, withPsk("second")} << QByteArray("second");
        QTest::newRow("Ethernet listed first")
            << QJsonArray{ethernet, withPsk("wifi")} << QByteArray("wifi");
        QTest::newRow("active connection without settings")
            << QJsonArray{noSettings, withPsk("after")} << QByteArray("after");
        QTest::newRow("two keys: the first wins")
            << QJsonArray{withPsk("first"), withPsk("second")} << QByteArray("first");
        // The QString holds é as one character and the expected bytes are its UTF-8 encoding;
        // quotes, $, backslash and the newline must come back untouched.
        QTest::newRow("quotes, dollar, backslash, newline, UTF-8")
            << QJsonArray{withPsk("a'b\"c$d\\e\nf\u00e9")} << QByteArray("a'b\"c$d\\e\nf\xc3\xa9");
        QTest::newRow("nothing active") << QJsonArray{} << QByteArray();
        QTest::newRow("no connection has a key") << QJsonArray{ethernet, refused} << QByteArray();
    }
    void pskOfTheFirstConnectionThatHasOne()
    {
        QFETCH(QJsonArray, connections);
        QFETCH(QByteArray, psk);
        QVERIFY2(startNetworkManager(connections), qPrintable(_bus->errorString()));
        NetworkManagerApi api;
        QCOMPARE(api.getPSK(), psk);
        // Only rows that found a key check the log, which must show a GetSecrets call for the
        // 802-11-wireless-security setting.
        if (!psk.isEmpty()) {
            const QByteArray log = readFile(callLog());
            QVERIFY2(log.contains("\"call\": \"GetSecrets\"") &&
                         log.contains("\"arg\": \"802-11-wireless-security\""),
                     log.constData());
        }
    }

    // wifiPsk turns the key's bytes into text; the é checks that they are decoded as UTF-8.
    void customizationSettingsHandTheKeyOverAsText()
    {
        QVERIFY2(startNetworkManager({withPsk("caf\u00e9 k3y")}), qPrintable(_bus->errorString()));
        CustomizationSettings settings;
        QCOMPARE(settings.wifiPsk(), QString("caf\u00e9 k3y"));
    }

    void withoutNetworkManagerTheKeyIsEmpty()
    {
        // With the services stopped, nothing owns the NetworkManager name on the private bus.
        _bus->stopServices();
        qInstallMessageHandler(captureMessage);
        // Empties the messages of earlier tests, so the captured log holds only what getPSK
        // writes.
        takeLog();
        NetworkManagerApi api;
        const QByteArray psk = api.getPSK();
        const QStringList log = takeLog();
        // The handler is restored before the comparisons, since a failing QCOMPARE returns from
        // this function at once.
        qInstallMessageHandler(nullptr);
        QCOMPARE(psk, QByteArray());
        QVERIFY2(log.contains("NetworkManager not available"), qPrintable(log.join('\n')));
    }

    void ssidWithoutWifiInterfaceIsEmptyAndSilentOnTheBus()
    {
        // A real Wi-Fi interface could give an SSID, so the test runs only where there is none.
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces())
            if (iface.type() == QNetworkInterface::Wifi)
                QSKIP("this machine has a Wi-Fi interface");
        // The service is started so that any bus call made for the SSID would reach its log.
        QVERIFY2(startNetworkManager({withPsk("unused")}), qPrintable(_bus->errorString()));
        NetworkManagerApi api;
        QCOMPARE(api.getSSID(), QByteArray());
        CustomizationSettings settings;
        QCOMPARE(settings.wifiSsid(), QString());
        // An empty log shows that neither getSSID nor CustomizationSettings called the service.
        QCOMPARE(readFile(callLog()), QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_NetworkManagerApi)
#include "tst_networkmanagerapi.moc"
