#pragma once
// The TFTP packets the server reads and writes (RFC 1350) and the option negotiation of a read
// request (RFC 2347 framing, RFC 2348 "blksize", RFC 2349 "tsize", RFC 7440 "windowsize").

#include <QByteArray>
#include <QtGlobal>

namespace TftpCodec
{

enum Opcode : quint16 { RRQ = 1, WRQ = 2, DATA = 3, ACK = 4, ERROR = 5, OACK = 6 };

// The opcode and the block number (or error code) in front of a packet.
constexpr int headerSize = 4;
// RFC 1350 blocks, and what a client gets unless it negotiates another size.
constexpr int standardBlockSize = 512;
// RFC 2348's range of block sizes.
constexpr int minBlockSize = 8;
constexpr int maxBlockSize = 65464;
// RFC 7440's range of window sizes.
constexpr int maxWindowSize = 65535;
// RFC 2347 keeps a request with its options within 512 bytes; longer ones are cut.
constexpr int maxRequestSize = 1024;

quint16 readNumber(const char *bytes);
// The opcode of a packet of `length` bytes; 0 when it is too short to hold one.
quint16 opcodeOf(const char *packet, qint64 length);
quint16 opcodeOf(const QByteArray &packet);
// The file name of a read or write request (up to its terminating zero byte).
QByteArray requestedFileName(const QByteArray &request);
QByteArray error(quint16 code, const QByteArray &message);
// DATA block `number` with room for `capacity` bytes after its header, to be filled and cut.
QByteArray data(quint16 number, int capacity);

// What a read request may get.
struct OptionLimits {
    int largestBlock = standardBlockSize;
    // Whether a window larger than one block may be negotiated at all, and how large.
    bool windowAllowed = false;
    int largestWindow = 1;
    // Reported as "tsize" when asked for and above 0.
    qint64 transferSize = 0;
};

// What a read request got.
struct Options {
    int blockSize = standardBlockSize;
    int windowSize = 1;
    // The OACK confirming the options taken; empty when the request named no known option.
    QByteArray acknowledgement;
};

// Options follow the mode as name/value pairs, names in any case (RFC 2347). Known ones are
// confirmed in the OACK, each once; unknown ones and values out of range are left out of it.
Options negotiate(const QByteArray &request, const OptionLimits &limits);

} // namespace TftpCodec
