/*
 * Serves DHCP and plain BOOTP replies on port 67 of one interface for a single board.
 * setupDhcpSocket opens and binds the socket. Each dhcpServerRun call handles one datagram: it
 * drops replies and server-port traffic, parses the request into host order and filters it by the
 * board's hardware address once known, or else by asksForNetworkBoot. It then builds the reply
 * with generateBootReply, where answerTo picks the message type, and broadcasts it. The first
 * answered request pins the board in the caller's DhcpBoard, so later requests from other hardware
 * addresses are ignored. openDhcpReplyWatch, otherDhcpServer and hasDefaultRoute let the caller
 * notice another DHCP server or a routed interface.
 */
#include "dhcpserver.h"

#include "netfeederprotocol.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

constexpr uint16_t serverPort = 67;
constexpr uint16_t clientPort = 68;
constexpr auto vendorClassOption = OptionType(60);
// Vendor class identifiers of the board's boot stages: the TI K3 boot ROM and U-Boot.
const QByteArray bootRomClass = QByteArrayLiteral("TI K3");
const QByteArray ubootClass = QByteArrayLiteral("U-Boot");
// Room for the 456-byte record plus longer options, which parseDhcpPacket then cuts to the
// record's size.
constexpr int receiveBufferSize = 4096;
// One byte short of sname (64) and file (128), leaving room for the zero copyText writes.
constexpr int maxServerNameLength = 63;
constexpr int maxBootFileLength = 127;

void log(const QString &line)
{
    qDebug().noquote() << line;
}

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Network byte order; 0.0.0.0 for text that is no IPv4 address.
uint32_t ipv4FromText(const QString &text)
{
    in_addr address{};
    if (inet_pton(AF_INET, text.toLatin1().constData(), &address) != 1)
        return 0;
    return address.s_addr;
}

QByteArray ipv4ToText(uint32_t networkOrder)
{
    char text[INET_ADDRSTRLEN] = {};
    in_addr address{};
    address.s_addr = networkOrder;
    inet_ntop(AF_INET, &address, text, sizeof text);
    return QByteArray(text);
}

// Cuts the text to maxLength bytes and always terminates it; the rest of the field keeps what it
// held, zero in a record from emptyDhcpPacket.
void copyText(char *field, int maxLength, const QString &text)
{
    const QByteArray bytes = text.toUtf8().left(maxLength);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    field[bytes.size()] = '\0';
}

// Appends options as code, length, value from the start of the array without checking room; the
// most a reply writes is 57 bytes (3 + 6 × 6 + 17 + 1, with a 15-character address text), well
// within 216.
class OptionWriter
{
public:
    explicit OptionWriter(uint8_t *options) : _options(options) {}
    void add(OptionType code, const void *value, int length)
    {
        _options[_length++] = uint8_t(code);
        _options[_length++] = uint8_t(length);
        std::memcpy(_options + _length, value, size_t(length));
        _length += length;
    }
    // The value is copied as its bytes in memory, so it must already be in network order.
    void add(OptionType code, uint32_t networkOrder) { add(code, &networkOrder, 4); }
    // A bare code with no length byte, used for END.
    void add(uint8_t code) { _options[_length++] = code; }
    int length() const { return _length; }

private:
    uint8_t *_options;
    int _length = 0;
};

// Boot-reply option 28 (broadcast address) and option 66 (TFTP server name) have no names of
// their own among the record's enumerations.
constexpr auto broadcastAddressOption = OptionType(28);
constexpr auto tftpServerNameOption = OptionType(66);
constexpr auto domainNameServersOption = OptionType(6);

// The one lease there is lasts long enough for any boot; the board asks again when it runs out.
constexpr uint32_t leaseTimeSeconds = 3600;
// answerTo()'s result when a request is to go unanswered; otherwise a DhcpMessageType.
constexpr int noAnswer = 0;

void addBootOptions(OptionWriter &options, uint32_t server)
{
    const uint32_t broadcast = server | htonl(0x000000ff);
    const uint32_t netmask = htonl(0xffffff00);
    const QByteArray tftpServerName = ipv4ToText(server);
    options.add(OptionType::SUBNET_MASK, netmask);
    options.add(broadcastAddressOption, broadcast);
    options.add(domainNameServersOption, server);
    options.add(OptionType::ROUTERS, server);
    options.add(tftpServerNameOption, tftpServerName.constData(), int(tftpServerName.size()));
    options.add(uint8_t(OptionType::END));
}

// Network order; 0 when the option is absent or not an address.
uint32_t addressOption(const DhcpPacket &request, OptionType code)
{
    const std::optional<QByteArray> value = dhcpOption(request, code);
    uint32_t address = 0;
    if (value && value->size() == 4)
        std::memcpy(&address, value->constData(), 4);
    return address;
}

// A plain BOOTP request keeps the fixed answer it always had (marked as an offer). DHCP
// (RFC 2131): DISCOVER gets an OFFER; REQUEST an ACK for the one address there is; INFORM an ACK.
// A REQUEST for another address gets a NAK when it names this server or comes from the board;
// from anyone else (INIT-REBOOT, renewing, rebinding) it is met with silence, as section 4.3.2
// asks of a server with no record of the client. A REQUEST naming another server is that
// server's business, and the other message types (DECLINE, RELEASE, or a server's own types)
// need no answer.
int answerTo(const DhcpPacket &request, uint32_t offered, uint32_t server, bool knownClient)
{
    switch (dhcpMessageType(request)) {
    case 0:
    case int(DhcpMessageType::DHCPDISCOVER):
        return int(DhcpMessageType::DHCPOFFER);
    case int(DhcpMessageType::DHCPINFORM):
        return int(DhcpMessageType::DHCPACK);
    case int(DhcpMessageType::DHCPREQUEST): {
        // Zero when the option is missing, which counts as naming no other server.
        const uint32_t chosenServer = addressOption(request, OptionType::SERVER_IDENTIFIER);
        if (chosenServer != 0 && chosenServer != server)
            return noAnswer;
        uint32_t requested = addressOption(request, OptionType::REQUESTED_IP);
        // parseDhcpPacket left ciaddr in host order, so htonl brings it back to compare with the
        // network-order offered address.
        if (requested == 0)
            requested = htonl(request.ciaddr); // renewing or rebinding
        if (requested == offered)
            return int(DhcpMessageType::DHCPACK);
        // knownClient is true only for the pinned board, so its REQUEST for a wrong address gets a
        // NAK.
        return chosenServer == server || knownClient ? int(DhcpMessageType::DHCPNAK) : noAnswer;
    }
    default:
        return noAnswer;
    }
}

int setSocketFlag(int socket, int option)
{
    const int enable = 1;
    return setsockopt(socket, SOL_SOCKET, option, &enable, sizeof enable);
}

// Every failure in setupDhcpSocket goes through here, so sock ends at -1 and the exit code names
// the step that failed.
int failSetup(int &socket, const QString &line, int exitCode)
{
    log(line);
    cleanSocket(socket);
    socket = -1;
    return exitCode;
}

} // namespace

// Always succeeds; setupDhcpSocket still calls it first.
bool initSocket()
{
    return true;
}

void cleanSocket(int socket)
{
    if (socket > 0)
        close(socket);
}

int setupDhcpSocket(const QString &interface, int &sock)
{
    sock = -1;
    if (!initSocket())
        return failSetup(sock, QStringLiteral("initSocket() failed!"), 3);
    sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return failSetup(sock, QStringLiteral("Socket creation failed"), 3);
    // A 100 ms receive timeout makes a quiet recvfrom in dhcpServerRun fail, which it reports as
    // -9.
    timeval timeout{0, 100000};
    if (setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) < 0)
        return failSetup(sock, QStringLiteral("Set socket option recv timeout failed"), 4);
    if (setSocketFlag(sock, SO_REUSEADDR) < 0)
        return failSetup(sock, "Set socket option reuseaddr enable failed: " + systemError(), 6);
    if (setSocketFlag(sock, SO_BROADCAST) < 0)
        return failSetup(sock, "Set socket option broadcast enable failed: " + systemError(), 5);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Bound to any address, since requests are broadcast; SO_BINDTODEVICE below limits it to the
    // interface.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(serverPort);
    if (bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0)
        return failSetup(sock, "Socket bind to port failed! " + systemError(), 8);
    const QByteArray device = interface.toLocal8Bit();
    if (setsockopt(sock, SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                   socklen_t(device.size())) < 0)
        return failSetup(sock, QStringLiteral("Socket bind to device failed!"), 7);
    return 0;
}

DhcpPacket parseDhcpPacket(const uint8_t *buffer, ssize_t length)
{
    DhcpPacket packet = emptyDhcpPacket();
    // Not even one option byte: the empty packet comes back, with op 0 and a message type that
    // reads as 0.
    if (length <= dhcpHeaderSize + 1)
        return packet;
    DhcpPacket wire;
    // Every header field read below lies within dhcpHeaderSize bytes, which length exceeds here.
    std::memcpy(&wire, buffer, size_t(std::min<ssize_t>(length, ssize_t(sizeof wire))));
    packet.op = wire.op;
    packet.htype = wire.htype;
    packet.hlen = wire.hlen;
    packet.hops = wire.hops;
    // Multi-byte numbers go to host order here; generateBootReply converts them back.
    packet.xid = ntohl(wire.xid);
    packet.secs = ntohs(wire.secs);
    packet.flags = ntohs(wire.flags);
    packet.ciaddr = ntohl(wire.ciaddr);
    packet.yiaddr = ntohl(wire.yiaddr);
    packet.siaddr = ntohl(wire.siaddr);
    packet.giaddr = ntohl(wire.giaddr);
    std::memcpy(packet.chaddr, wire.chaddr, sizeof packet.chaddr);
    std::memcpy(packet.sname, wire.sname, sizeof packet.sname);
    std::memcpy(packet.file, wire.file, sizeof packet.file);
    std::memcpy(packet.magicCookie, wire.magicCookie, sizeof packet.magicCookie);
    // e.g. a 300-byte datagram gives 60 option bytes; the rest of options stays zero, which reads
    // as PAD.
    const ssize_t optionBytes = std::min<ssize_t>(length - dhcpHeaderSize, dhcpOptionsSize);
    std::memcpy(packet.options, buffer + dhcpHeaderSize, size_t(optionBytes));
    return packet;
}

bool asksForNetworkBoot(const DhcpPacket &request, const QString &bootFile)
{
    // Plain BOOTP always counts as a network boot.
    if (dhcpMessageType(request) == 0)
        return true;
    const std::optional<QByteArray> vendorClass = dhcpOption(request, vendorClassOption);
    if (vendorClass && (vendorClass->startsWith(bootRomClass) || vendorClass->startsWith(ubootClass)))
        return true;
    // A boot loader asks for the TFTP server (66) or the boot file (67); a PC's client does not.
    const QByteArray wanted = dhcpOption(request, OptionType::PARAMETER_REQUEST_LIST).value_or("");
    if (wanted.contains(char(66)) || wanted.contains(char(67)))
        return true;
    // strnlen keeps a file field without a terminating zero to its 128 bytes.
    const QByteArray file(request.file, int(strnlen(request.file, sizeof request.file)));
    // An empty configured boot file never matches.
    return !bootFile.isEmpty() && file == bootFile.toUtf8();
}

int generateBootReply(const DhcpPacket &request, const QString &offeredIp, const QString &bootFile,
                      const QString &serverIp, const QString &serverName, DhcpPacket &reply,
                      bool knownClient)
{
    const uint32_t server = ipv4FromText(serverIp);
    const uint32_t offered = ipv4FromText(offeredIp);
    const int answer = answerTo(request, offered, server, knownClient);
    if (answer == noAnswer)
        return 0;

    reply.op = uint8_t(OpType::BOOTREPLY);
    reply.htype = request.htype;
    reply.hlen = request.hlen;
    reply.hops = 0;
    // Request numbers are in host order after parsing, so they are converted back for the wire.
    reply.xid = htonl(request.xid);
    reply.secs = 0;
    reply.flags = htons(request.flags);
    reply.giaddr = htonl(request.giaddr);
    std::memset(reply.chaddr, 0, sizeof reply.chaddr);
    // hlen from the wire is capped at the 16-byte field; the rest stays zero.
    std::memcpy(reply.chaddr, request.chaddr, std::min<size_t>(request.hlen, sizeof reply.chaddr));
    std::memcpy(reply.magicCookie, dhcpMagicCookie, sizeof dhcpMagicCookie);
    OptionWriter options(reply.options);
    const uint8_t messageType = uint8_t(answer);
    options.add(OptionType::DHCP_MESSAGE_TYPE, &messageType, 1);
    if (answer == int(DhcpMessageType::DHCPNAK)) {
        // Everything else of a refusal stays zero (RFC 2131, table 3).
        options.add(OptionType::SERVER_IDENTIFIER, server);
        options.add(uint8_t(OptionType::END));
        // e.g. a NAK is 240 + 3 + 6 + 1 = 250 bytes.
        return dhcpHeaderSize + options.length();
    }

    reply.ciaddr = htonl(request.ciaddr);
    // An answer to DHCPINFORM configures a client that already has its address.
    const bool inform = dhcpMessageType(request) == int(DhcpMessageType::DHCPINFORM);
    // Otherwise the offered address; an unparsable offeredIp yields 0 here.
    reply.yiaddr = inform ? 0 : offered;
    reply.siaddr = server;
    copyText(reply.sname, maxServerNameLength, serverName);
    copyText(reply.file, maxBootFileLength, bootFile);
    // Plain BOOTP replies get only the boot options, no server identifier or lease.
    if (dhcpMessageType(request) != 0) {
        options.add(OptionType::SERVER_IDENTIFIER, server);
        // The lease time goes only with an address, so an INFORM answer carries none.
        if (reply.yiaddr != 0)
            options.add(OptionType::IP_ADDRESS_LEASE_TIME, htonl(leaseTimeSeconds));
    }
    addBootOptions(options, server);
    return dhcpHeaderSize + options.length();
}

int openDhcpReplyWatch(const QString &interface)
{
    // Nonblocking and read with MSG_DONTWAIT, so otherDhcpServer returns at once when nothing
    // came.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    const QByteArray device = interface.toLocal8Bit();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // Servers' broadcast replies arrive on the client port 68.
    address.sin_port = htons(clientPort);
    if (setSocketFlag(fd, SO_REUSEADDR) < 0 ||
        setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                   socklen_t(device.size())) < 0 ||
        bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        log("[feederdhcp] cannot watch for other DHCP servers: " + systemError());
        close(fd);
        return -1;
    }
    return fd;
}

uint32_t otherDhcpServer(int watchSocket, const QString &serverIp)
{
    uint8_t buffer[receiveBufferSize];
    sockaddr_in source{};
    socklen_t sourceLength = sizeof source;
    const ssize_t received = recvfrom(watchSocket, buffer, sizeof buffer, MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr *>(&source), &sourceLength);
    // Only replies count; a short datagram or a request gives 0.
    if (received <= dhcpHeaderSize || buffer[0] != uint8_t(OpType::BOOTREPLY))
        return 0;
    const uint32_t own = ipv4FromText(serverIp);
    const DhcpPacket reply = parseDhcpPacket(buffer, received);
    uint32_t server = addressOption(reply, OptionType::SERVER_IDENTIFIER);
    // Without option 54 the sender's address stands for the server.
    if (server == 0)
        server = source.sin_addr.s_addr;
    // This server's own broadcasts arrive here too and are not reported.
    if (server == own || source.sin_addr.s_addr == own)
        return 0;
    return server;
}

bool hasDefaultRoute(const QString &interface)
{
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name = interface.toLocal8Bit();
    // Iface Destination Gateway Flags ... Mask ...: a default route has destination and mask 0.
    for (const QByteArray &line : routes.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Destination and mask are compared as the hexadecimal text the file holds.
        if (fields.size() > 7 && fields[0] == name && fields[1] == "00000000" &&
            fields[7] == "00000000")
            return true;
    }
    return false;
}

int dhcpServerRun(int socket, const QString &offeredIp, const QString &bootFile,
                  const QString &serverIp, const QString &serverName, DhcpBoard &board)
{
    uint8_t buffer[receiveBufferSize];
    sockaddr_in source{};
    socklen_t sourceLength = sizeof source;
    // Blocks for at most the 100 ms set in setupDhcpSocket; any failure, timeout included, returns
    // -9.
    const ssize_t received = recvfrom(socket, buffer, sizeof buffer, 0,
                                      reinterpret_cast<sockaddr *>(&source), &sourceLength);
    if (received < 0)
        return -9;
    log(QStringLiteral("[feederdhcp] Packet received"));
    // Replies (our own broadcasts among them) and anything from a server's port are never
    // answered: two servers, or one hearing itself, would otherwise answer each other for ever.
    if (received < 1 || buffer[0] != uint8_t(OpType::BOOTREQUEST) ||
        ntohs(source.sin_port) == serverPort) {
        log(QStringLiteral("[feederdhcp] not a client's request, ignored"));
        return -10;
    }

    const DhcpPacket request = parseDhcpPacket(buffer, received);
    log("[feederdhcp] " + describeDhcpPacket(request));
    const QByteArray hardwareAddress(reinterpret_cast<const char *>(request.chaddr),
                                     qMin(int(request.hlen), int(sizeof request.chaddr)));
    // Once a board is known only its hardware address is served.
    const bool fromBoard = board.known && hardwareAddress == board.hardwareAddress;
    if (board.known && !fromBoard) {
        log(QStringLiteral("[feederdhcp] not the board's hardware address, ignored"));
        return -10;
    }
    if (!board.known && !asksForNetworkBoot(request, bootFile)) {
        log(QStringLiteral("[feederdhcp] no network-boot request, ignored"));
        return -10;
    }
    DhcpPacket reply = emptyDhcpPacket();
    const int length =
        generateBootReply(request, offeredIp, bootFile, serverIp, serverName, reply, fromBoard);
    if (length == 0) {
        log(QStringLiteral("[feederdhcp] request needs no answer"));
        return -10;
    }
    log("[feederdhcp] answering with " + dhcpMessageTypeToStr(dhcpMessageType(reply)));

    sockaddr_in destination = source;
    // Always broadcast, since the client may have no address yet; the port stays the request's
    // source port.
    destination.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    const ssize_t sent = sendto(socket, &reply, size_t(length), 0,
                                reinterpret_cast<sockaddr *>(&destination), sizeof destination);
    if (sent != length) {
        log("Send reply failed! " + systemError());
        return -11;
    }
    // The board is pinned only after a reply was actually sent.
    if (!board.known) {
        board.known = true;
        board.hardwareAddress = hardwareAddress;
        log("[feederdhcp] serving the board " + QString::fromLatin1(hardwareAddress.toHex(':')) +
            " only");
    }
    return 0;
}
