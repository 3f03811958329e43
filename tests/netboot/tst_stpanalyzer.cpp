// The spanning-tree detector on a veth in a private namespace, fed with BPDUs built by scapy and
// sent from the peer end through a raw packet socket.

#include "bpdusender.h"
#include "netnspair.h"
#include "stpanalyzer.h"
#include "testenv.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using q5test::FrameSender;
using q5test::NamespaceEntry;
using q5test::packetSocketsInNamespace;

namespace
{

// Forward delay in seconds above which the analyzer reports. Rows at 5 s and below expect no
// detection; 5.5 s expects one.
constexpr int threshold = 5;
// Time given to a frame that must not count, to be delivered and ignored before the signals are
// counted.
constexpr int deliveryWaitMs = 200;

} // namespace

// All tests share one namespace pair built in initTestCase. The test thread stays inside the board
// namespace, so analyzers open their packet sockets there and packetSocketsInNamespace counts
// them.
class TestStpAnalyzer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void forwardDelayDecides_data();
    void forwardDelayDecides();
    void framesThatAreNotTheSwitchesBpdusAreIgnored_data();
    void framesThatAreNotTheSwitchesBpdusAreIgnored();
    void secondStartDoesNothing();
    void stopWhenIdleIsSafe();
    void unknownInterfaceIsSafe();
    void destructorStopsListening();

private:
    // The analyzer takes the interface name as bytes.
    QByteArray boardIf() const { return _pair->boardIf().toLocal8Bit(); }
    bool sendFromPeer(const QString &frameName) const
    {
        // The name must be one of the keys scapyBpdus returned; an unknown name sends an empty
        // frame.
        return _peerSender->send(_frames.value(frameName));
    }

    QHash<QString, QByteArray> _frames;
    std::unique_ptr<q5test::NetnsPair> _pair;
    std::unique_ptr<FrameSender> _peerSender;
    // Declared last so that the thread leaves the namespace before the pair deletes it.
    std::unique_ptr<NamespaceEntry> _inBoard;
};

// A second veth pair inside the board namespace, unrelated to the pair's own link, for frames that
// arrive elsewhere.
static const QString otherIf = QStringLiteral("q5oth0");
static const QString otherPeerIf = QStringLiteral("q5oth1");

void TestStpAnalyzer::initTestCase()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("ip");
    // Frames are keyed by the names used in the rows below. An empty result means scapy could not
    // be run.
    _frames = q5test::scapyBpdus();
    if (_frames.isEmpty())
        QSKIP("needs python3-scapy for /usr/bin/python3");
    QCOMPARE(_frames.size(), 9);

    q5test::NetnsPair::Options options;
    options.serverAddress.clear();
    _pair = std::make_unique<q5test::NetnsPair>(options);
    QVERIFY2(_pair->isValid(), qPrintable(_pair->error()));
    // A second link inside the board's namespace, for frames that must not count.
    const QString n = QStringLiteral("-n");
    QVERIFY(q5test::run(QStringLiteral("ip"), {n, _pair->boardNs(), "link", "add", otherIf, "type",
                                               "veth", "peer", "name", otherPeerIf})
                .ok());
    QVERIFY(q5test::run(QStringLiteral("ip"), {n, _pair->boardNs(), "link", "set", otherIf, "up"})
                .ok());
    QVERIFY(
        q5test::run(QStringLiteral("ip"), {n, _pair->boardNs(), "link", "set", otherPeerIf, "up"})
            .ok());

    {
        // The sender's raw socket is opened inside the server namespace and stays bound there
        // after the block leaves it.
        NamespaceEntry inServer(_pair->serverNs());
        QVERIFY(inServer.entered());
        _peerSender = std::make_unique<FrameSender>(_pair->serverIf());
        QVERIFY(_peerSender->isValid());
    }
    _inBoard = std::make_unique<NamespaceEntry>(_pair->boardNs());
    QVERIFY(_inBoard->entered());
}

void TestStpAnalyzer::cleanupTestCase()
{
    // The order matters: the thread leaves the board namespace, then the sender is closed, then
    // the pair deletes the namespaces.
    _inBoard.reset();
    _peerSender.reset();
    _pair.reset();
}

void TestStpAnalyzer::forwardDelayDecides_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("detections");
    QTest::newRow("15 s") << "delay 15 s" << 1;
    QTest::newRow("15 s in a padded frame") << "delay 15 s padded to 60 bytes" << 1;
    QTest::newRow("5.5 s") << "delay 5.5 s" << 1;
    QTest::newRow("5 s, at the threshold") << "delay 5 s" << 0;
    QTest::newRow("4.5 s") << "delay 4.5 s" << 0;
    QTest::newRow("4 s") << "delay 4 s" << 0;
}

void TestStpAnalyzer::forwardDelayDecides()
{
    QFETCH(QString, frame);
    QFETCH(int, detections);
    // Counting the packet sockets first makes the checks independent of sockets already open.
    const int idle = packetSocketsInNamespace();
    StpAnalyzer analyzer(threshold);
    QSignalSpy detected(&analyzer, &StpAnalyzer::detected);
    analyzer.startListening(boardIf());
    // Listening opens exactly one packet socket.
    QCOMPARE(packetSocketsInNamespace(), idle + 1);

    QVERIFY(sendFromPeer(frame));
    // Any BPDU from the switch, above the threshold or not, closes the socket. The count falling
    // back to idle marks the end of listening; only then does the number of detections decide.
    QTRY_COMPARE_WITH_TIMEOUT(packetSocketsInNamespace(), idle, 2000);
    QCOMPARE(detected.count(), detections);

    // One BPDU ends the listening period: a further one is not looked at.
    QVERIFY(sendFromPeer(QStringLiteral("delay 15 s")));
    QTest::qWait(deliveryWaitMs);
    QCOMPARE(detected.count(), detections);
}

void TestStpAnalyzer::framesThatAreNotTheSwitchesBpdusAreIgnored_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("sentOn");
    QTest::newRow("40-byte frame") << "40 bytes"
                                   << "peer";
    QTest::newRow("SNAP-encapsulated") << "SNAP per-VLAN"
                                       << "peer";
    QTest::newRow("BPDU protocol 1") << "protocol 1"
                                     << "peer";
    QTest::newRow("sent by this host on the interface") << "delay 15 s"
                                                        << "own";
    QTest::newRow("arriving on another interface") << "delay 15 s"
                                                   << "other";
}

void TestStpAnalyzer::framesThatAreNotTheSwitchesBpdusAreIgnored()
{
    QFETCH(QString, frame);
    QFETCH(QString, sentOn);
    std::unique_ptr<FrameSender> localSender;
    // In the own and other rows, a sender inside the board namespace sends from the board
    // interface itself or from the unrelated link.
    if (sentOn != QLatin1String("peer")) {
        localSender = std::make_unique<FrameSender>(
            sentOn == QLatin1String("own") ? _pair->boardIf() : otherIf);
        QVERIFY(localSender->isValid());
    }
    const int idle = packetSocketsInNamespace();
    StpAnalyzer analyzer(threshold);
    QSignalSpy detected(&analyzer, &StpAnalyzer::detected);
    analyzer.startListening(boardIf());

    QVERIFY(localSender ? localSender->send(_frames.value(frame)) : sendFromPeer(frame));
    QTest::qWait(deliveryWaitMs);
    QCOMPARE(detected.count(), 0);
    // An ignored frame leaves the socket open. A valid BPDU sent afterwards is still detected,
    // which shows the listening went on.
    QCOMPARE(packetSocketsInNamespace(), idle + 1);

    QVERIFY(sendFromPeer(QStringLiteral("delay 15 s")));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, 2000);
    QCOMPARE(packetSocketsInNamespace(), idle);
}

void TestStpAnalyzer::secondStartDoesNothing()
{
    const int idle = packetSocketsInNamespace();
    StpAnalyzer analyzer(threshold);
    QSignalSpy detected(&analyzer, &StpAnalyzer::detected);
    analyzer.startListening(boardIf());
    // The second call opens no second socket, and the single listening period gives one detection.
    analyzer.startListening(boardIf());
    QCOMPARE(packetSocketsInNamespace(), idle + 1);

    QVERIFY(sendFromPeer(QStringLiteral("delay 15 s")));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, 2000);
    QCOMPARE(packetSocketsInNamespace(), idle);
}

void TestStpAnalyzer::stopWhenIdleIsSafe()
{
    const int idle = packetSocketsInNamespace();
    StpAnalyzer analyzer(threshold);
    QSignalSpy detected(&analyzer, &StpAnalyzer::detected);
    // Stopping before any start, and twice after a start, must not fail. After the stop the socket
    // is closed, so a BPDU gives no signal.
    analyzer.stopListening();
    analyzer.startListening(boardIf());
    analyzer.stopListening();
    analyzer.stopListening();
    QCOMPARE(packetSocketsInNamespace(), idle);

    QVERIFY(sendFromPeer(QStringLiteral("delay 15 s")));
    QTest::qWait(deliveryWaitMs);
    QCOMPARE(detected.count(), 0);
}

void TestStpAnalyzer::unknownInterfaceIsSafe()
{
    const int idle = packetSocketsInNamespace();
    StpAnalyzer analyzer(threshold);
    QSignalSpy detected(&analyzer, &StpAnalyzer::detected);
    // An interface that does not exist opens no socket, and the analyzer can still listen on a
    // real one afterwards.
    analyzer.startListening(QByteArrayLiteral("q5nosuch0"));
    QCOMPARE(packetSocketsInNamespace(), idle);
    analyzer.stopListening();

    analyzer.startListening(boardIf());
    QVERIFY(sendFromPeer(QStringLiteral("delay 15 s")));
    QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, 2000);
}

void TestStpAnalyzer::destructorStopsListening()
{
    const int idle = packetSocketsInNamespace();
    {
        // Leaving the block while listening must close the socket.
        StpAnalyzer analyzer(threshold);
        analyzer.startListening(boardIf());
        QCOMPARE(packetSocketsInNamespace(), idle + 1);
    }
    QCOMPARE(packetSocketsInNamespace(), idle);
}

QTEST_GUILESS_MAIN(TestStpAnalyzer)
#include "tst_stpanalyzer.moc"
