/*
 * Reads and writes TFTP packets, all of whose numbers are 16-bit big-endian: the opcode in front,
 * the file name of a request, ERROR and DATA packets, and the OACK that answers a read request's
 * options. negotiate() walks the option pairs once and fills both the chosen values and the
 * acknowledgement.
 */
#include "tftpcodec.h"

#include <QList>
#include <algorithm>

namespace TftpCodec
{

namespace
{

void writeNumber(char *bytes, quint16 value)
{
    // High byte first, so 0x0203 is written as the bytes 0x02 0x03.
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xff);
}

QByteArray option(const QByteArray &name, qint64 value)
{
    // Name and decimal value, each closed by a zero byte: "blksize", 1468 gives "blksize\01468\0".
    return name + '\0' + QByteArray::number(value) + '\0';
}

} // namespace

quint16 readNumber(const char *bytes)
{
    return quint16((uchar(bytes[0]) << 8) | uchar(bytes[1]));
}

quint16 opcodeOf(const char *packet, qint64 length)
{
    return length >= 2 ? readNumber(packet) : 0;
}

quint16 opcodeOf(const QByteArray &packet)
{
    return opcodeOf(packet.constData(), packet.size());
}

QByteArray requestedFileName(const QByteArray &request)
{
    // Skips the two-byte opcode; a request with no zero byte after it yields all the rest as its
    // name.
    const QByteArray fields = request.mid(2);
    const int end = fields.indexOf('\0');
    return end < 0 ? fields : fields.left(end);
}

QByteArray error(quint16 code, const QByteArray &message)
{
    QByteArray packet(headerSize, '\0');
    writeNumber(packet.data(), ERROR);
    writeNumber(packet.data() + 2, code);
    packet += message;
    packet += '\0';
    return packet;
}

QByteArray data(quint16 number, int capacity)
{
    // Left uninitialized: the caller copies the block in and cuts the packet to its real length.
    QByteArray packet(headerSize + capacity, Qt::Uninitialized);
    writeNumber(packet.data(), DATA);
    writeNumber(packet.data() + 2, number);
    return packet;
}

Options negotiate(const QByteArray &request, const OptionLimits &limits)
{
    Options options;
    // Fields after the opcode: 0 is the file name, 1 the mode, then name/value pairs from 2. The
    // trailing zero leaves an empty last field, which the loop's bound skips as an unpaired name.
    const QList<QByteArray> fields = request.mid(2).split('\0');
    QByteArray oack(2, '\0');
    writeNumber(oack.data(), OACK);
    QList<QByteArray> taken;
    for (int i = 2; i + 1 < fields.size(); i += 2) {
        const QByteArray name = fields.at(i).toLower();
        // Only accepted names are marked as taken, so a repeated option is ignored only after an
        // earlier copy was accepted.
        if (taken.contains(name))
            continue;
        bool ok = false;
        const int value = fields.at(i + 1).toInt(&ok);
        if (name == "blksize" && ok && value >= minBlockSize && value <= maxBlockSize) {
            // A client asking for 65464 on a 1468 limit is confirmed 1468.
            options.blockSize = std::min(value, limits.largestBlock);
            oack += option(name, options.blockSize);
        } else if (name == "windowsize" && ok && value >= 1 && value <= maxWindowSize &&
                   limits.windowAllowed) {
            options.windowSize = std::min(value, limits.largestWindow);
            oack += option(name, options.windowSize);
        } else if (name == "tsize" && limits.transferSize > 0) {
            // Left out for an empty file: curl takes a size of 0 for a broken OACK.
            oack += option(name, limits.transferSize);
        } else {
            continue;
        }
        taken << name;
    }
    // With nothing accepted there is no OACK and the transfer starts with DATA.
    if (!taken.isEmpty())
        options.acknowledgement = oack;
    return options;
}

} // namespace TftpCodec
