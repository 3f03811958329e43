// netfeeder's BOOTP/DHCP answers as a board sees them: busybox udhcpc binding its lease, raw
// datagrams from the board's namespace, replies captured by tcpdump and decoded by tshark.

#include "netfeederrun.h"
#include "netnspair.h"
#include "packetcapture.h"
#include "shimdir.h"
#include "testenv.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

using q5test::NetfeederRun;
using q5test::NetnsPair;
using Capture = q5test::PacketCapture;

namespace
{

using Fields = q5test::PacketFields;

// Runs netfeeder on the server side of a namespace pair and plays the board from the other side,
// using hand-built BOOTP/DHCP datagrams from a socket bound to the board's interface, or busybox
// udhcpc and tftp run in the board's namespace. Each test starts its own pair and netfeeder and
// waits until it serves. It starts tcpdump on the board's interface before sending anything, then
// compares tshark's decoding of the capture with expected fields. _dir is shared by all tests as
// the served directory, the place for captures and TMPDIR. Only the tshark fields listed below are
// extracted, so only these can be compared.
const QStringList decodedFields = {"ip.dst",
                                   "udp.dstport",
                                   "udp.length",
                                   "dhcp.type",
                                   "dhcp.hw.type",
                                   "dhcp.hw.len",
                                   "dhcp.hops",
                                   "dhcp.id",
                                   "dhcp.secs",
                                   "dhcp.flags",
                                   "dhcp.ip.client",
                                   "dhcp.ip.your",
                                   "dhcp.ip.server",
                                   "dhcp.ip.relay",
                                   "dhcp.hw.mac_addr",
                                   "dhcp.server",
                                   "dhcp.file",
                                   "dhcp.cookie",
                                   "dhcp.option.type",
                                   "dhcp.option.dhcp",
                                   "dhcp.option.dhcp_server_id",
                                   "dhcp.option.ip_address_lease_time",
                                   "dhcp.option.requested_ip_address",
                                   "dhcp.option.subnet_mask",
                                   "dhcp.option.broadcast_address",
                                   "dhcp.option.domain_name_server",
                                   "dhcp.option.router",
                                   "dhcp.option.tftp_server_name",
                                   "dhcp.option.end"};

// tshark lists the end option under a field of its own (its entry in the type list reads 0).
QString optionOrder(const Fields &packet)
{
    // Example: a type list 53,54,51,1,28,6,3,66,0 with end 255 gives 53,54,51,1,28,6,3,66,255, the
    // order in which the options were sent.
    QStringList types = packet.value("dhcp.option.type").split(',');
    // Drops the trailing 0 that stands for the end option; a packet with no options leaves only a
    // comma and the end value.
    types.removeLast();
    return types.join(',') + ',' + packet.value("dhcp.option.end");
}

QList<Fields> decode(const QString &pcap)
{
    // Every test decodes with this one field list, so an expected Fields map may name only fields
    // from decodedFields.
    return q5test::decodeCapture(pcap, decodedFields);
}

QByteArray option(quint8 code, const QByteArray &value)
{
    // Builds a code-length-value option: option(53, one byte 1) gives the three bytes 53, 1, 1.
    // The length is stored in a single byte.
    return QByteArray(1, char(code)) + char(value.size()) + value;
}

QByteArray address(quint8 a, quint8 b, quint8 c, quint8 d)
{
    // Four bytes in network order, the form in which options 50 and 54 and the ciaddr field carry
    // an address.
    const char bytes[] = {char(a), char(b), char(c), char(d)};
    return QByteArray(bytes, 4);
}

// A request as a board sends it; messageType 0 makes it a plain BOOTP request (no option 53), as
// the boot ROM's. A DHCP request names U-Boot as its vendor class unless the class is empty.
QByteArray bootRequest(int size, quint8 messageType, const QByteArray &moreOptions = QByteArray(),
                       quint8 op = 1, const QByteArray &vendorClass = "U-Boot.armv8",
                       char macEnd = 0x66)
{
    // The buffer starts zeroed, so ciaddr, yiaddr, siaddr, sname and the rest of chaddr stay zero
    // unless a caller overwrites them, as the renewal row does with ciaddr at offset 12.
    QByteArray p(size, '\0');
    // 1 is BOOTREQUEST; callers pass 2 to make a datagram that looks like a reply.
    p[0] = char(op);
    p[1] = 1; // Ethernet
    // Hardware address length, 6 bytes for Ethernet.
    p[2] = 6;
    p[3] = 3; // hops, not echoed
    // The transaction id at offset 4 that every reply must echo; the expected dhcp.id 0x12345678
    // comes from here.
    const char xid[] = {0x12, 0x34, 0x56, 0x78};
    memcpy(p.data() + 4, xid, 4);
    p[8] = 0;
    p[9] = 5;           // secs, not echoed
    p[10] = char(0x80); // broadcast flag
    // giaddr at offset 24; replies echo it as the relay address 10.1.2.3.
    const char giaddr[] = {10, 1, 2, 3};
    memcpy(p.data() + 24, giaddr, 4);
    // chaddr at offset 28; macEnd changes only the last byte, so 0x77 makes a second client
    // 11:22:33:44:55:77.
    const char mac[] = {0x11, 0x22, 0x33, 0x44, 0x55, macEnd};
    memcpy(p.data() + 28, mac, 6);
    // A boot file name in the file field at offset 108; replies name tiboot3.bin, or the -f
    // argument, instead.
    memcpy(p.data() + 108, "ignored.bin", 11);
    // The BOOTP/DHCP magic cookie at offset 236; options follow it at offset 240.
    const char cookie[] = {99, char(130), 83, 99};
    memcpy(p.data() + 236, cookie, 4);
    QByteArray options;
    // With messageType 0 the only option is the end byte. For messageType 1 with the default class
    // the options take 3 + 14 + 1 = 18 bytes, ending at offset 258 inside a 300-byte datagram.
    if (messageType != 0)
        options += option(53, QByteArray(1, char(messageType)));
    if (messageType != 0 && !vendorClass.isEmpty())
        options += option(60, vendorClass);
    options += moreOptions;
    options += char(255);
    // Overwrites zeros in place, so the datagram keeps its length while the options fit before
    // size; left(size) never returns more than size bytes.
    p.replace(240, options.size(), options);
    return p.left(size);
}

// A UDP socket on the board's side bound to the given port; -1 when that fails.
int boardSocketOnPort(const NetnsPair &pair, quint16 port)
{
    const int fd = NetnsPair::socketIn(pair.boardNs(), SOCK_DGRAM);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    const QByteArray device = pair.boardIf().toLatin1();
    setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size()));
    // The address is left as INADDR_ANY; only the port matters, 68 for a client or 67 to pose as
    // another server.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool sendTo(int fd, const char *address, const QByteArray &datagram, quint16 port = 67)
{
    // Returns true only when sendto took the whole datagram; address is dotted text, and port
    // defaults to 67, the server's.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                  reinterpret_cast<sockaddr *>(&to), sizeof to) == datagram.size();
}

NetnsPair::Options pairWithoutServerAddress()
{
    // Used by every test that expects netfeeder to configure its interface itself;
    // warnsOfANetworkRatherThanACable keeps the default options instead.
    NetnsPair::Options options;
    options.serverAddress.clear(); // netfeeder puts it there itself
    return options;
}

} // namespace

// Each slot builds its own NetnsPair and NetfeederRun, so the namespaces and the netfeeder process
// end with the slot's scope. Only _shims and _dir outlive a test, and files written into _dir,
// such as captures, the udhcpc script and tiboot3.bin, stay there for later slots.
class TstNetfeederDhcp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answersRawRequest_data();
    void answersRawRequest();
    void leavesUnanswered_data();
    void leavesUnanswered();
    void udhcpcBindsLease();
    void staysOnItsInterface();
    void answersOnlyTheBoard();
    void warnsOfANetworkRatherThanACable_data();
    void warnsOfANetworkRatherThanACable();
    void servesTheBoardThroughAFlood();
    void escapesOutsideBytesInItsLog();

private:
    QStringList feederArguments(const NetnsPair &pair) const
    {
        // Every feeder serves _dir from the server's end of the pair; tests append extra arguments
        // after these.
        return {"--interface", pair.serverIf(), "--target-directory", _dir.path()};
    }

    q5test::ShimDir _shims;
    QTemporaryDir _dir;
};

void TstNetfeederDhcp::initTestCase()
{
    // Namespaces and packet capture need root and these three tools, so they are checked before
    // any test runs.
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("tcpdump");
    Q5_REQUIRE_TOOL("tshark");
    Q5_REQUIRE_TOOL("busybox");
    QVERIFY(_dir.isValid());
    _shims.addPkexec();
    // A private place for the control channel's socket, so no other test's listener is found.
    qputenv("TMPDIR", _dir.path().toLocal8Bit());
}

void TstNetfeederDhcp::answersRawRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QStringList>("extraArguments");
    // expected is compared key by key, so fields it does not list go unchecked; options holds the
    // reply's option codes as optionOrder joins them.
    QTest::addColumn<Fields>("expected");
    QTest::addColumn<QString>("options"); // in the order sent

    const Fields bootReply = {{"ip.dst", "255.255.255.255"},
                              {"udp.dstport", "68"},
                              {"udp.length", "288"}, // 280 bytes of BOOTP plus the UDP header
                              {"dhcp.type", "2"},
                              {"dhcp.hw.type", "0x01"},
                              {"dhcp.hw.len", "6"},
                              {"dhcp.hops", "0"},
                              {"dhcp.id", "0x12345678"},
                              {"dhcp.secs", "0"},
                              {"dhcp.flags", "0x8000"},
                              {"dhcp.ip.client", "0.0.0.0"},
                              {"dhcp.ip.your", "10.42.0.12"},
                              {"dhcp.ip.server", "10.42.0.11"},
                              {"dhcp.ip.relay", "10.1.2.3"},
                              {"dhcp.hw.mac_addr", "11:22:33:44:55:66"},
                              {"dhcp.file", "tiboot3.bin"},
                              {"dhcp.option.dhcp", "2"},
                              {"dhcp.option.subnet_mask", "255.255.255.0"},
                              {"dhcp.option.broadcast_address", "10.42.0.255"},
                              {"dhcp.option.domain_name_server", "10.42.0.11"},
                              {"dhcp.option.router", "10.42.0.11"},
                              {"dhcp.option.tftp_server_name", "10.42.0.11"}};
    const QString bootOptions = "53,1,28,6,3,66,255";
    // Options 54 and 51 add 6 bytes each, which gives the 292 bytes of DHCP and the UDP length of
    // 300 in the offer.
    const QString dhcpOptions = "53,54,51,1,28,6,3,66,255";
    QTest::newRow("300-byte BOOTREQUEST")
        << bootRequest(300, 0) << QStringList() << bootReply << bootOptions;

    // Cut to 200 bytes, the request loses its file, cookie and options but keeps xid, flags,
    // giaddr and chaddr. The reply still carries all of these as zero, so a datagram shorter than
    // a full message is answered as though it were all zeros.
    Fields zeroed = bootReply;
    zeroed["dhcp.hw.type"] = "0x00";
    zeroed["dhcp.hw.len"] = "0";
    zeroed["dhcp.id"] = "0x00000000";
    zeroed["dhcp.flags"] = "0x0000";
    zeroed["dhcp.ip.relay"] = "0.0.0.0";
    // Removed rather than compared, so this reply's chaddr goes unchecked.
    zeroed.remove("dhcp.hw.mac_addr");
    QTest::newRow("200-byte datagram answered from a zeroed request")
        << bootRequest(300, 0).left(200) << QStringList() << zeroed << bootOptions;

    // DHCP clients are told who answers and for how long (RFC 2131).
    Fields offer = bootReply;
    offer["udp.length"] = "300"; // 292 bytes of DHCP
    offer["dhcp.option.dhcp_server_id"] = "10.42.0.11";
    offer["dhcp.option.ip_address_lease_time"] = "3600";
    QTest::newRow("DHCPDISCOVER gets an offer")
        << bootRequest(300, 1) << QStringList() << offer << dhcpOptions;

    // The same reply as the offer, with message type 5 (ACK); both DHCPREQUEST rows and the
    // renewal expect it.
    Fields ack = offer;
    ack["dhcp.option.dhcp"] = "5";
    QTest::newRow("DHCPREQUEST for the offered address")
        << bootRequest(300, 3,
                       option(50, address(10, 42, 0, 12)) + option(54, address(10, 42, 0, 11)))
        << QStringList() << ack << dhcpOptions;
    QTest::newRow("DHCPREQUEST in INIT-REBOOT (no server identifier)")
        << bootRequest(300, 3, option(50, address(10, 42, 0, 12))) << QStringList() << ack
        << dhcpOptions;
    QByteArray renewal = bootRequest(300, 3);
    // ciaddr at offset 12 holds the leased address, as a renewing client sends it; the ACK echoes
    // it as dhcp.ip.client.
    renewal.replace(12, 4, address(10, 42, 0, 12)); // ciaddr
    Fields renewed = ack;
    renewed["dhcp.ip.client"] = "10.42.0.12";
    QTest::newRow("DHCPREQUEST renewing the lease")
        << renewal << QStringList() << renewed << dhcpOptions;

    // An INFORM reply offers no address and carries no lease option 51, so its UDP length is 294,
    // the offer's 300 less those 6 bytes.
    Fields inform = offer;
    inform["dhcp.option.dhcp"] = "5";
    inform["dhcp.ip.your"] = "0.0.0.0";
    // An empty expected value means tshark shows no lease time at all.
    inform["dhcp.option.ip_address_lease_time"] = "";
    inform["udp.length"] = "294";
    QTest::newRow("DHCPINFORM") << bootRequest(300, 8) << QStringList() << inform
                                << QString("53,54,1,28,6,3,66,255");

    Fields otherServer = offer;
    otherServer["udp.length"] = "301";
    otherServer["dhcp.ip.server"] = "192.168.7.1";
    otherServer["dhcp.ip.your"] = "192.168.7.2";
    otherServer["dhcp.file"] = "boot.img";
    otherServer["dhcp.server"] = "feeder";
    otherServer["dhcp.option.dhcp_server_id"] = "192.168.7.1";
    otherServer["dhcp.option.broadcast_address"] = "192.168.7.255";
    otherServer["dhcp.option.domain_name_server"] = "192.168.7.1";
    otherServer["dhcp.option.router"] = "192.168.7.1";
    otherServer["dhcp.option.tftp_server_name"] = "192.168.7.1";
    QTest::newRow("other server address, name and boot file")
        << bootRequest(300, 1)
        << QStringList{"--server-ip", "192.168.7.1", "--offered-ip", "192.168.7.2",
                       "-sn",         "feeder",      "-f",           "boot.img"}
        << otherServer << dhcpOptions;
}

void TstNetfeederDhcp::answersRawRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(QStringList, extraArguments);
    QFETCH(Fields, expected);
    QFETCH(QString, options);

    NetnsPair pair(pairWithoutServerAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair) + extraArguments);
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    const QString pcap = _dir.filePath("raw.pcap");
    // Filtered on source port 67, so the board's own request does not land in the file.
    Capture capture(pair.boardNs(), pair.boardIf(), pcap, 1, "udp src port 67");
    QVERIFY(capture.waitForListening());
    const int fd = boardSocketOnPort(pair, 68);
    QVERIFY(fd >= 0);
    // Broadcast from client port 68, as a board without an address sends it.
    const bool sent = sendTo(fd, "255.255.255.255", request);
    // Closed before the check, because a failing QVERIFY returns at once and would leave the
    // descriptor open.
    close(fd);
    QVERIFY(sent);
    QVERIFY2(capture.waitForPackets(), feeder.log().constData());

    const QList<Fields> packets = decode(pcap);
    // Exactly one reply; a second answer would show up as a second packet.
    QCOMPARE(packets.size(), 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(packets[0].value(it.key()), it.value());
    // Option order is checked on its own, because the expected map cannot say in which order the
    // options came.
    QCOMPARE(optionOrder(packets[0]), options);
}

void TstNetfeederDhcp::leavesUnanswered_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("sourcePort");
    // op 2 makes these two datagrams replies; the message-type argument only fills option 53.
    QTest::newRow("BOOTREPLY") << bootRequest(300, 2, QByteArray(), 2) << 68;
    QTest::newRow("BOOTP reply without DHCP") << bootRequest(300, 0, QByteArray(), 2) << 68;
    // Another server's port: answering would start two servers (or one hearing its own
    // broadcasts) answering each other for ever.
    QTest::newRow("request from the server port") << bootRequest(300, 1) << 67;
    QTest::newRow("DHCPREQUEST naming another server")
        << bootRequest(300, 3,
                       option(50, address(10, 42, 0, 12)) + option(54, address(10, 42, 0, 1)))
        << 68;
    // DECLINE (4) and RELEASE (7) are messages to which a DHCP server sends no answer.
    QTest::newRow("DHCPDECLINE") << bootRequest(300, 4) << 68;
    QTest::newRow("DHCPRELEASE") << bootRequest(300, 7) << 68;
    // RFC 2131 4.3.2: a server with no record of the client stays silent (it was once NAKed).
    QTest::newRow("DHCPREQUEST in INIT-REBOOT for another address")
        << bootRequest(300, 3, option(50, address(10, 42, 0, 99))) << 68;
    // An office PC's DHCP client asks for no network boot.
    QTest::newRow("DHCPDISCOVER without a boot loader's class")
        << bootRequest(300, 1, QByteArray(), 1, QByteArray()) << 68;
    // An empty datagram is still logged once as received, but it gets no reply.
    QTest::newRow("empty datagram") << QByteArray() << 68;
}

void TstNetfeederDhcp::leavesUnanswered()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, sourcePort);

    NetnsPair pair(pairWithoutServerAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    const QString pcap = _dir.filePath("unanswered.pcap");
    // With both ports and a limit of 1000 packets, the capture ends only at stop(), so any reply
    // at all would be counted.
    Capture capture(pair.boardNs(), pair.boardIf(), pcap, 1000, "udp port 67 or udp port 68");
    QVERIFY(capture.waitForListening());
    const int fd = boardSocketOnPort(pair, quint16(sourcePort));
    QVERIFY(fd >= 0);
    const bool sent = sendTo(fd, "255.255.255.255", datagram);
    close(fd);
    QVERIFY(sent);
    // The log line shows that the datagram arrived before silence is taken as a withheld answer;
    // the 1.5 s wait leaves room for a late reply.
    QVERIFY(feeder.waitForLog("[feederdhcp] Packet received", 5000));
    QTest::qWait(1500);
    capture.stop();

    // Only the datagram itself went over the link.
    const QList<Fields> packets = decode(pcap);
    // The single packet is the board's own datagram.
    QCOMPARE(packets.size(), 1);
    // Logged once, so the datagram was neither lost nor read twice.
    QCOMPARE(feeder.log().count("[feederdhcp] Packet received"), 1);
}

// busybox udhcpc speaks DHCP as U-Boot does: DISCOVER, then REQUEST with the offered address
// (option 50) and the server identifier (54). It binds only after an ACK naming the server.
void TstNetfeederDhcp::udhcpcBindsLease()
{
    NetnsPair pair(pairWithoutServerAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    const QString pcap = _dir.filePath("udhcpc.pcap");
    // Four packets: DISCOVER, OFFER, REQUEST and ACK, in that order.
    Capture capture(pair.boardNs(), pair.boardIf(), pcap, 4, "udp port 67 or udp port 68");
    QVERIFY(capture.waitForListening());
    const QString script = _dir.filePath("udhcpc.script");
    const QString lease = _dir.filePath("lease");
    // Removed first, so a lease file left by an earlier run cannot make the check pass.
    QFile::remove(lease);
    QFile scriptFile(script);
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    // udhcpc calls the script with its event as $1. Only on bound does the script write the values
    // it got from the ACK, one per line.
    scriptFile.write("#!/bin/sh\n[ \"$1\" = bound ] || exit 0\n"
                     "printf '%s\\n' \"ip=$ip\" \"subnet=$subnet\" \"router=$router\" "
                     "\"serverid=$serverid\" \"lease=$lease\" \"boot_file=$boot_file\" > '" +
                     lease.toLocal8Bit() + "'\n");
    scriptFile.close();
    QVERIFY(scriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // -f stays in the foreground, -q quits once bound, -n exits with failure when no lease comes,
    // and -t 3 with -T 2 sends up to three discovers two seconds apart. -V sends the boot loader's
    // vendor class, which netfeeder answers.
    const q5test::CommandResult udhcpc = pair.runInBoard(
        "busybox",
        {"udhcpc", "-f", "-q", "-n", "-t", "3", "-T", "2", "-V", "U-Boot.armv8", "-i",
         pair.boardIf(), "-s", script},
        30000);
    QVERIFY2(udhcpc.ok(), udhcpc.out + udhcpc.err + feeder.log());
    QFile bound(lease);
    QVERIFY(bound.open(QIODevice::ReadOnly));
    // boot_file comes from the file field, and router and serverid from options 3 and 54.
    QCOMPARE(QString::fromUtf8(bound.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"ip=10.42.0.12", "subnet=255.255.255.0", "router=10.42.0.11",
                          "serverid=10.42.0.11", "lease=3600", "boot_file=tiboot3.bin"}));

    QVERIFY2(capture.waitForPackets(), feeder.log().constData());
    const QList<Fields> packets = decode(pcap);
    QCOMPARE(packets.size(), 4);
    const Fields &discover = packets[0];
    const Fields &offer = packets[1];
    const Fields &request = packets[2];
    const Fields &ack = packets[3];
    QCOMPARE(discover.value("dhcp.option.dhcp"), QString("1"));
    QCOMPARE(offer.value("dhcp.option.dhcp"), QString("2"));
    QCOMPARE(request.value("dhcp.option.dhcp"), QString("3"));
    QCOMPARE(request.value("dhcp.option.requested_ip_address"), QString("10.42.0.12"));
    QCOMPARE(request.value("dhcp.option.dhcp_server_id"), QString("10.42.0.11"));
    QCOMPARE(ack.value("dhcp.option.dhcp"), QString("5"));
    // Offer and ACK must agree on all of these fields; they differ only in message type.
    for (const Fields *reply : {&offer, &ack}) {
        QCOMPARE(reply->value("dhcp.type"), QString("2"));
        QCOMPARE(reply->value("ip.dst"), QString("255.255.255.255"));
        QCOMPARE(reply->value("udp.dstport"), QString("68"));
        QCOMPARE(reply->value("dhcp.id"), discover.value("dhcp.id"));
        // The DISCOVER names the address twice (chaddr and the client identifier).
        QCOMPARE(reply->value("dhcp.hw.mac_addr"),
                 discover.value("dhcp.hw.mac_addr").section(',', 0, 0));
        QCOMPARE(optionOrder(*reply), QString("53,54,51,1,28,6,3,66,255"));
        QCOMPARE(reply->value("dhcp.option.dhcp_server_id"), QString("10.42.0.11"));
        QCOMPARE(reply->value("dhcp.option.ip_address_lease_time"), QString("3600"));
        QCOMPARE(reply->value("dhcp.ip.your"), QString("10.42.0.12"));
        QCOMPARE(reply->value("dhcp.ip.server"), QString("10.42.0.11"));
        QCOMPARE(reply->value("dhcp.file"), QString("tiboot3.bin"));
        QCOMPARE(reply->value("dhcp.option.tftp_server_name"), QString("10.42.0.11"));
    }
}

void TstNetfeederDhcp::staysOnItsInterface()
{
    NetnsPair pair(pairWithoutServerAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    // A request on the server's own loopback interface never reaches a socket bound to the veth.
    const int local = NetnsPair::socketIn(pair.serverNs(), SOCK_DGRAM);
    QVERIFY(local >= 0);
    const bool sentLocally = sendTo(local, "127.0.0.1", bootRequest(300, 1));
    close(local);
    QVERIFY(sentLocally);
    // 1.5 s without the log line is taken to mean the request was not received.
    QVERIFY(!feeder.waitForLog("[feederdhcp] Packet received", 1500));

    // The same request from the board's side is received, which ties the silence above to the
    // interface it arrived on.
    const int board = boardSocketOnPort(pair, 68);
    const bool sentFromBoard = sendTo(board, "255.255.255.255", bootRequest(300, 1));
    close(board);
    QVERIFY(sentFromBoard);
    QVERIFY(feeder.waitForLog("[feederdhcp] Packet received", 5000));
}

// The first client asking for a network boot is the board; no other hardware address is answered
// afterwards, whatever it asks.
void TstNetfeederDhcp::answersOnlyTheBoard()
{
    NetnsPair pair(pairWithoutServerAddress());
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());

    const QString pcap = _dir.filePath("board.pcap");
    Capture capture(pair.boardNs(), pair.boardIf(), pcap, 1000, "udp src port 67");
    QVERIFY(capture.waitForListening());
    const int fd = boardSocketOnPort(pair, 68);
    QVERIFY(fd >= 0);
    QVERIFY(sendTo(fd, "255.255.255.255", bootRequest(300, 0))); // the boot ROM: answered
    // The first request fixes the board's address as chaddr 11:22:33:44:55:66.
    QVERIFY(feeder.waitForLog("serving the board 11:22:33:44:55:66 only"));
    // Another machine, even one asking as a boot loader: silence.
    QVERIFY(sendTo(fd, "255.255.255.255", bootRequest(300, 1, QByteArray(), 1, "U-Boot", 0x77)));
    // A plain BOOTP request ignores the vendor class argument. The two requests from :77 give the
    // two log lines counted below.
    QVERIFY(sendTo(fd, "255.255.255.255", bootRequest(300, 0, QByteArray(), 1, "", 0x77)));
    QVERIFY(feeder.waitForLog("not the board's hardware address, ignored"));
    // The board again, now a DHCP client without a boot loader's class: answered.
    QVERIFY(sendTo(fd, "255.255.255.255", bootRequest(300, 1, QByteArray(), 1, QByteArray())));
    // Leaves time for the last reply to reach the capture before it stops.
    QTest::qWait(1000);
    close(fd);
    capture.stop();
    const QList<Fields> replies = decode(pcap);
    // There are two replies, to the first request and the last. In leavesUnanswered, where no
    // board is known yet, the same classless DISCOVER gets none.
    QCOMPARE(replies.size(), 2);
    for (const Fields &reply : replies)
        QCOMPARE(reply.value("dhcp.hw.mac_addr"), QString("11:22:33:44:55:66"));
    QCOMPARE(feeder.log().count("not the board's hardware address, ignored"), 2);
}

void TstNetfeederDhcp::warnsOfANetworkRatherThanACable_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<QByteArray>("warning");
    // Each row names the exact line netfeeder must write on the control channel.
    QTest::newRow("default route") << "default route"
                                   << QByteArray("warning defaultRoute q5srv0");
    QTest::newRow("another DHCP server") << "dhcp server"
                                         << QByteArray("warning otherDhcpServer 10.42.0.1");
}

// On the channel, for the program to show: the job may be about to serve a whole LAN.
void TstNetfeederDhcp::warnsOfANetworkRatherThanACable()
{
    QFETCH(QString, network);
    QFETCH(QByteArray, warning);
    NetnsPair::Options options; // the server's address is already there
    options.boardAddress = "10.42.0.1/24";
    NetnsPair pair(options);
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    if (network == "default route")
        QVERIFY(pair.runInServer("ip", {"route", "add", "default", "via", "10.42.0.1"}).ok());
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    if (network == "dhcp server") {
        // Another server's offer, broadcast to the clients' port.
        const int fd = boardSocketOnPort(pair, 67);
        QVERIFY(fd >= 0);
        QByteArray offer = bootRequest(300, 2, option(54, address(10, 42, 0, 1)), 2);
        QVERIFY(sendTo(fd, "255.255.255.255", offer, 68));
        close(fd);
    }
    // Compared as a whole line against the row's warning.
    QCOMPARE(feeder.channelLine(), warning);
}

// Junk from another host on the cable, as fast as it comes, neither delays the board nor fills
// the log: once the board's address is set, nobody else is answered.
void TstNetfeederDhcp::servesTheBoardThroughAFlood()
{
    NetnsPair::Options options = pairWithoutServerAddress();
    options.boardAddress = "10.42.0.12/24";
    NetnsPair pair(options);
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    QVERIFY(pair.runInBoard("ip", {"addr", "add", "10.42.0.13/24", "dev", pair.boardIf()}).ok());
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(),
                        feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    // Written after netfeeder is serving. At 512 bytes a block, 20000 bytes take 39 full blocks
    // and one of 32.
    QFile served(_dir.filePath("tiboot3.bin"));
    QVERIFY(served.open(QIODevice::WriteOnly));
    served.write(QByteArray(20000, 'f'));
    served.close();

    const int flood = NetnsPair::socketIn(pair.boardNs(), SOCK_DGRAM);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = inet_addr("10.42.0.13");
    QCOMPARE(bind(flood, reinterpret_cast<sockaddr *>(&from), sizeof from), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread generator([&] {
        const QByteArray junk = QByteArray("\x00\x07junk", 6) + QByteArray(500, 'j');
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(69);
        to.sin_addr.s_addr = inet_addr("10.42.0.11");
        // At most 30 s and 60000 datagrams, about 2000 a second.
        for (int i = 0; i < 60000 && !stop; ++i) {
            sendto(flood, junk.constData(), size_t(junk.size()), 0,
                   reinterpret_cast<sockaddr *>(&to), sizeof to);
            ++sent;
            // i % 20 == 0 already holds at i = 0, so the thread pauses after its very first
            // datagram.
            if (i % 20 == 0)
                QThread::msleep(10);
        }
    });
    QTest::qWait(2000); // a backlog, if there is to be one
    const QString got = _dir.filePath("got");
    const q5test::CommandResult fetch = pair.runInBoard(
        "busybox", {"tftp", "-g", "-r", "tiboot3.bin", "-l", got, "10.42.0.11"}, 20000);
    // Stopped only after the fetch, so the board's whole transfer runs through the flood.
    stop = true;
    generator.join();
    close(flood);
    // Only the last 2000 bytes of the log are shown, since the flood could make it long.
    QVERIFY2(fetch.ok(), fetch.err + feeder.log().right(2000));
    QCOMPARE(QFileInfo(got).size(), qint64(20000));
    // More than 2000 datagrams means the flood ran for about a second or longer.
    QVERIFY(sent > 2000);
    // Counted now and then, not logged one by one.
    QVERIFY(feeder.log().count("dropping datagrams from others") <= sent / 1000 + 1);
}

// Whatever bytes come from the cable reach the log (and the terminal it is forwarded to)
// escaped: no control character, nothing outside printable ASCII.
void TstNetfeederDhcp::escapesOutsideBytesInItsLog()
{
    NetnsPair::Options options = pairWithoutServerAddress();
    options.boardAddress = "10.42.0.12/24";
    NetnsPair pair(options);
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    NetfeederRun feeder(NETFEEDER_PATH, pair.serverNs(), feederArguments(pair));
    QVERIFY2(feeder.waitForServing(), feeder.log().constData());
    // Control and non-ASCII bytes, put both into a DHCP vendor class and into a TFTP file name.
    const QByteArray hostile = "\x1b]0;owned\x07\x1b[31mred\x9b\xff";
    const int fd = boardSocketOnPort(pair, 68);
    // The class still begins with U-Boot, so netfeeder answers, which the wait for its answering
    // line below confirms.
    QVERIFY(sendTo(fd, "255.255.255.255", bootRequest(300, 1, QByteArray(), 1, "U-Boot" + hostile)));
    close(fd);
    const int tftp = NetnsPair::socketIn(pair.boardNs(), SOCK_DGRAM);
    // A TFTP read request: opcode 1, the file name, a zero, the mode octet and a zero.
    const QByteArray request = QByteArray("\x00\x01", 2) + hostile + QByteArray("\x00octet\x00", 7);
    QVERIFY(sendTo(tftp, "10.42.0.11", request, 69));
    close(tftp);
    // Both lines must be present before the log is scanned, so both paths have written their text.
    QVERIFY(feeder.waitForLog("failed to open file"));
    QVERIFY(feeder.waitForLog("[feederdhcp] answering"));
    const QByteArray log = feeder.log();
    // Any byte other than a newline that is below 0x20 or at 0x7f and above fails, and the message
    // gives its value in hex.
    for (const char c : log)
        QVERIFY2(c == '\n' || (uchar(c) >= 0x20 && uchar(c) < 0x7f),
                 qPrintable(QString::number(uchar(c), 16)));
    // The escaped form keeps the bytes readable: each control byte is written as a backslash, x
    // and two hex digits.
    QVERIFY(log.contains("\\x1b]0;owned\\x07"));
}

QTEST_GUILESS_MAIN(TstNetfeederDhcp)
#include "tst_netfeederdhcp.moc"
