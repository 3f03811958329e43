/*
 * Gives readable names to BOOTP/DHCP field values for logging, and walks the options area of a
 * DhcpPacket. nameOf backs every ...ToStr function with a fixed map and a fallback text.
 * dhcpOption scans the code-length-value options within the options array, and dhcpMessageType and
 * describeDhcpPacket build on it. emptyDhcpPacket gives the zeroed record with the cookie in place
 * that replies are filled into.
 */
#include "dhcppacket.h"

#include "netfeederprotocol.h"

#include <QStringList>
#include <cstring>
#include <map>

namespace
{

// An unknown value gives the fallback text, never an empty string.
QString nameOf(const std::map<int, const char *> &names, int value, const char *invalid)
{
    const auto it = names.find(value);
    return QString::fromLatin1(it == names.end() ? invalid : it->second);
}

// Lists each option code in order for the log, PAD and the stopping END included; unlike
// dhcpOption it neither checks the cookie nor that a length fits, e.g. bytes 53,1,3,255 give
// DHCP_MESSAGE_TYPE then END.
QStringList optionNamesOf(const DhcpPacket &packet)
{
    QStringList names;
    int i = 0;
    while (i < dhcpOptionsSize) {
        const int code = packet.options[i];
        names << optionTypeToStr(code);
        if (code == int(OptionType::END))
            break;
        // PAD has no length byte, and a code in the final byte has no room for one; either way the
        // walk moves on by one.
        if (code == int(OptionType::PAD) || i + 1 >= dhcpOptionsSize) {
            ++i;
            continue;
        }
        // Skips code, length and value; a length reaching past the array just ends the loop at the
        // next test.
        i += 2 + packet.options[i + 1];
    }
    return names;
}

} // namespace

DhcpPacket emptyDhcpPacket()
{
    DhcpPacket packet;
    // Every field is zero before the cookie is copied in, so unset fields go out as zero.
    std::memset(&packet, 0, sizeof packet);
    std::memcpy(packet.magicCookie, dhcpMagicCookie, sizeof dhcpMagicCookie);
    return packet;
}

QString optTypeToStr(int value)
{
    static const std::map<int, const char *> names = {{1, "OpType::BOOTREQUEST"},
                                                      {2, "OpType::BOOTREPLY"}};
    return nameOf(names, value, "Invalid Optype");
}

QString hardwareTypeToStr(int value)
{
    static const std::map<int, const char *> names = {
        {1, "HardwareType::Ethernet"},    {2, "HardwareType::Experimental"},
        {3, "HardwareType::TokenRing"},   {4, "HardwareType::ProNET"},
        {6, "HardwareType::Ethernet_II"}, {15, "HardwareType::FDDI"},
        {16, "HardwareType::ATM"},        {32, "HardwareType::PPP"}};
    return nameOf(names, value, "Invalid HardwareType");
}

QString dhcpMessageTypeToStr(int value)
{
    static const std::map<int, const char *> names = {
        {1, "DhcpMessageType::DHCPDISCOVER"}, {2, "DhcpMessageType::DHCPOFFER"},
        {3, "DhcpMessageType::DHCPREQUEST"},  {4, "DhcpMessageType::DHCPDECLINE"},
        {5, "DhcpMessageType::DHCPACK"},      {6, "DhcpMessageType::DHCPNAK"},
        {7, "DhcpMessageType::DHCPRELEASE"},  {8, "DhcpMessageType::DHCPINFORM"}};
    return nameOf(names, value, "Invalid DhcpMessageType");
}

QString optionTypeToStr(int value)
{
    static const std::map<int, const char *> names = {{0, "OptionType::PAD"},
                                                      {1, "OptionType::SUBNET_MASK"},
                                                      {2, "OptionType::TIME_OFFSET"},
                                                      {3, "OptionType::ROUTERS"},
                                                      {4, "OptionType::TIME_SERVERS"},
                                                      {5, "OptionType::NAME_SERVERS"},
                                                      {12, "OptionType::HOSTNAME"},
                                                      {15, "OptionType::DOMAIN_NAME"},
                                                      {50, "OptionType::REQUESTED_IP"},
                                                      {51, "OptionType::IP_ADDRESS_LEASE_TIME"},
                                                      {52, "OptionType::DHCP_OPTION_OVERLOAD"},
                                                      {53, "OptionType::DHCP_MESSAGE_TYPE"},
                                                      {54, "OptionType::SERVER_IDENTIFIER"},
                                                      {55, "OptionType::PARAMETER_REQUEST_LIST"},
                                                      {255, "OptionType::END"}};
    return nameOf(names, value, "Invalid OptionType");
}

QString dhcpFlagsToStr(int value)
{
    // Only the exact values 0 and 0x8000 have names; any other bit set alongside the broadcast bit
    // shows as invalid.
    static const std::map<int, const char *> names = {{0, "DhcpFlags::UNICAST"},
                                                      {0x8000, "DhcpFlags::BROADCAST"}};
    return nameOf(names, value, "Invalid DhcpFlags");
}

std::optional<QByteArray> dhcpOption(const DhcpPacket &packet, OptionType code)
{
    // Without the cookie the bytes after it are not read as options at all.
    if (std::memcmp(packet.magicCookie, dhcpMagicCookie, sizeof dhcpMagicCookie) != 0)
        return std::nullopt;
    int i = 0;
    while (i < dhcpOptionsSize) {
        const int current = packet.options[i];
        if (current == int(OptionType::END))
            break;
        if (current == int(OptionType::PAD)) {
            ++i;
            continue;
        }
        // A code in the final byte has no length byte and ends the search.
        if (i + 1 >= dhcpOptionsSize)
            break;
        const int length = packet.options[i + 1];
        // e.g. at i = 210 a length of 10 needs bytes up to 222, past the 216 there are, so the
        // option counts as absent.
        if (i + 2 + length > dhcpOptionsSize)
            break;
        // The first match wins; a later duplicate is never seen.
        if (current == int(code))
            return QByteArray(reinterpret_cast<const char *>(packet.options + i + 2), length);
        i += 2 + length;
    }
    return std::nullopt;
}

int dhcpMessageType(const DhcpPacket &packet)
{
    const std::optional<QByteArray> type = dhcpOption(packet, OptionType::DHCP_MESSAGE_TYPE);
    // Only a one-byte value counts; any other length reads as 0, the same as plain BOOTP.
    return type && type->size() == 1 ? uchar(type->at(0)) : 0;
}

QString describeDhcpPacket(const DhcpPacket &packet)
{
    QStringList parts{optTypeToStr(packet.op), hardwareTypeToStr(packet.htype),
                      dhcpFlagsToStr(packet.flags), dhcpMessageTypeToStr(dhcpMessageType(packet)),
                      optionNamesOf(packet).join(',')};
    // hlen comes from the wire and may exceed the 16-byte field, so it is capped.
    const QByteArray chaddr(reinterpret_cast<const char *>(packet.chaddr),
                            qMin(int(packet.hlen), int(sizeof packet.chaddr)));
    parts << QStringLiteral("chaddr ") + QString::fromLatin1(chaddr.toHex(':'));
    // Text from the wire: escaped, so that no control character reaches a log or a terminal.
    if (const std::optional<QByteArray> vendorClass = dhcpOption(packet, OptionType(60)))
        parts << QStringLiteral("class \"%1\"")
                     .arg(QString::fromLatin1(NetfeederProtocol::escapedForLog(*vendorClass)));
    return parts.join(' ');
}
