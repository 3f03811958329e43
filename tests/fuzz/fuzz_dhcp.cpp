// A BOOTP/DHCP datagram of arbitrary bytes through the responder's parser, its log line and its
// reply builder. The reply must fit the record it is built in and carry the request's identity.

#include "dhcppacket.h"
#include "dhcpserver.h"
#include "fuzzinput.h"

#include <arpa/inet.h>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The responder receives into a 4096-byte buffer; nothing longer reaches the parser.
    if (size > 4096)
        return 0;
    const DhcpPacket request = parseDhcpPacket(data, ssize_t(size));
    describeDhcpPacket(request);
    dhcpOption(request, OptionType::PARAMETER_REQUEST_LIST);

    DhcpPacket reply = emptyDhcpPacket();
    const int length =
        generateBootReply(request, QStringLiteral("10.42.0.12"), QStringLiteral("tiboot3.bin"),
                          QStringLiteral("10.42.0.11"), QStringLiteral("feeder"), reply);
    if (length < 0 || size_t(length) > sizeof reply)
        std::abort();
    if (length > 0) {
        if (reply.op != 2 || reply.xid != htonl(request.xid))
            std::abort();
        describeDhcpPacket(parseDhcpPacket(reinterpret_cast<const uint8_t *>(&reply), length));
    }
    return 0;
}
