// The board environment on a board's own display listens for spanning-tree frames on the board's
// Ethernet port "eth0" and tells the user when the switch holds new links back for long; on a
// desktop it does not listen at all. The port is one end of a veth pair in a namespace of the
// test's own, named "eth0" there; the switch's BPDUs come from the other end, built by scapy.

#include "boardenvironment.h"
#include "bpdusender.h"
#include "netnspair.h"
#include "repository.h"
#include "testenv.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace q5test;

namespace
{

const QString STP_NOTICE =
    QStringLiteral("STP is enabled on your Ethernet switch. Getting IP will take long time.");
constexpr int deliveryWaitMs = 300;

QStringList notices(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

class TestSpanningTreeNotice : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    QHash<QString, QByteArray> _frames;
    std::unique_ptr<NetnsPair> _pair;
    std::unique_ptr<FrameSender> _switchPort;
    // Declared last so that the thread leaves the namespace before the pair deletes it.
    std::unique_ptr<NamespaceEntry> _onBoard;

    void setEmbedded(bool embedded)
    {
        qputenv("Q5_ORL_IMAGER_TEST_EMBEDDED_PLATFORM",
                embedded ? QGuiApplication::platformName().toLatin1() : QByteArray());
    }

private slots:
    void initTestCase()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("ip");
        _frames = scapyBpdus();
        if (_frames.isEmpty())
            QSKIP("needs python3-scapy for /usr/bin/python3");
        qputenv("XDG_CONFIG_HOME", _home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");

        NetnsPair::Options options;
        options.serverAddress.clear();
        options.serverIf = QStringLiteral("q5sw0");
        options.boardIf = QStringLiteral("eth0");
        _pair = std::make_unique<NetnsPair>(options);
        QVERIFY2(_pair->isValid(), qPrintable(_pair->error()));
        {
            NamespaceEntry onSwitch(_pair->serverNs());
            QVERIFY(onSwitch.entered());
            _switchPort = std::make_unique<FrameSender>(_pair->serverIf());
            QVERIFY(_switchPort->isValid());
        }
        // The detector opens its socket in the namespace of the thread that creates it.
        _onBoard = std::make_unique<NamespaceEntry>(_pair->boardNs());
        QVERIFY(_onBoard->entered());
    }

    void cleanupTestCase()
    {
        _onBoard.reset();
        _switchPort.reset();
        _pair.reset();
        qunsetenv("Q5_ORL_IMAGER_TEST_EMBEDDED_PLATFORM");
    }

    void noticeOnTheBoardsDisplay_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("notice");
        QTest::newRow("forward delay 15 s") << "delay 15 s" << true;
        QTest::newRow("forward delay 5.5 s") << "delay 5.5 s" << true;
        QTest::newRow("forward delay 5 s, the threshold") << "delay 5 s" << false;
        QTest::newRow("forward delay 4 s") << "delay 4 s" << false;
    }

    // One BPDU decides: the notice when its forward delay is above 5 s, and the listening ends
    // either way.
    void noticeOnTheBoardsDisplay()
    {
        QFETCH(QString, frame);
        QFETCH(bool, notice);
        setEmbedded(true);
        const int idle = packetSocketsInNamespace();
        Repository repository;
        BoardEnvironment environment(repository);
        QSignalSpy info(&environment, &BoardEnvironment::networkStatusChanged);
        QCOMPARE(packetSocketsInNamespace(), idle + 1);

        QVERIFY(_switchPort->send(_frames.value(frame)));
        QTRY_COMPARE_WITH_TIMEOUT(packetSocketsInNamespace(), idle, 2000);
        QTest::qWait(deliveryWaitMs);
        QCOMPARE(notices(info), notice ? QStringList{STP_NOTICE} : QStringList());

        QVERIFY(_switchPort->send(_frames.value(QStringLiteral("delay 15 s"))));
        QTest::qWait(deliveryWaitMs);
        QCOMPARE(notices(info).count(STP_NOTICE), notice ? 1 : 0);
    }

    // Frames that are not the switch's BPDUs leave the board environment listening.
    void otherFramesAreNoNotice()
    {
        setEmbedded(true);
        const int idle = packetSocketsInNamespace();
        Repository repository;
        BoardEnvironment environment(repository);
        QSignalSpy info(&environment, &BoardEnvironment::networkStatusChanged);
        QVERIFY(_switchPort->send(_frames.value(QStringLiteral("SNAP per-VLAN"))));
        QVERIFY(_switchPort->send(_frames.value(QStringLiteral("40 bytes"))));
        QTest::qWait(deliveryWaitMs);
        QCOMPARE(notices(info), QStringList());
        QCOMPARE(packetSocketsInNamespace(), idle + 1);

        QVERIFY(_switchPort->send(_frames.value(QStringLiteral("delay 15 s"))));
        QTRY_COMPARE_WITH_TIMEOUT(notices(info), QStringList{STP_NOTICE}, 2000);
    }

    void desktopDoesNotListen()
    {
        setEmbedded(false);
        const int idle = packetSocketsInNamespace();
        Repository repository;
        BoardEnvironment environment(repository);
        QSignalSpy info(&environment, &BoardEnvironment::networkStatusChanged);
        QCOMPARE(packetSocketsInNamespace(), idle);
        QVERIFY(_switchPort->send(_frames.value(QStringLiteral("delay 15 s"))));
        QTest::qWait(deliveryWaitMs);
        QCOMPARE(notices(info), QStringList());
    }
};

int main(int argc, char **argv)
{
    // A stand-in for a board's display platform: the board environment takes it for one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestSpanningTreeNotice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spanningtreenotice.moc"
