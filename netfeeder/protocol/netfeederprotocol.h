#pragma once
// What the program and netfeeder say to each other over the control channel. Both programs ship
// together and include this header; neither writes a verb, a reply or an option name of its own.
//
// The program listens on a local stream socket in a directory only its user can enter and passes
// the socket's full path to netfeeder (--control-socket); netfeeder connects to it. Every line is
// plain ASCII ending in a line feed; receivers strip white space from both ends. netfeeder
// acknowledges every non-empty line with `ok` before it acts on it; the commands marked "value"
// below then send one more line. Between commands netfeeder may send unsolicited lines: the name
// of a file sent completely (once, after `notifyFileSend`) and warnings (`warning <kind> <detail>`).
// Closing the channel ends netfeeder as `quit` does.

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>

namespace NetfeederProtocol
{

// Commands, program -> netfeeder.
inline const QByteArray quit = QByteArrayLiteral("quit");
// value, after the change (which can take netfeeder up to a minute): ok when the link came up
// again with every mode the interface supports offered to the other end (up to 1000 Mbit/s),
// nok when it did not and netfeeder went back to the link as it was, which came up, and
// linkDown when no link came up at all.
inline const QByteArray linkSpeed1000 = QByteArrayLiteral("1000MB");
inline const QByteArray linkSpeed100 = QByteArrayLiteral("100MB");
// value: ok when the board fetched its first stage completely since the last question.
inline const QByteArray isSblUartReady = QByteArrayLiteral("isSblUartReady");
// No value; the next file sent completely is announced by its name.
inline const QByteArray notifyFileSend = QByteArrayLiteral("notifyFileSend");
// value: `nok <file>` when a transfer of a file the board needs failed since the last question
// (a transfer that broke off, or a refused request for a part of the image), else ok.
inline const QByteArray isFileTransferOk = QByteArrayLiteral("isFileTransferOk");
// value: ok once the board's BOOTP/DHCP request has been answered.
inline const QByteArray hasBoardAsked = QByteArrayLiteral("hasBoardAsked");
// value: the share of the image the board has received, "%f" (0.000000 to 1.000000).
inline const QByteArray getFileSendProgress = QByteArrayLiteral("getFileSendProgress");
// value: ok. Lets the board negotiate TFTP blocks of up to 1468 bytes.
inline const QByteArray tftpBlockSize1468 = QByteArrayLiteral("tftpBlockSize1468");
inline const QByteArray notifyDhcp = QByteArrayLiteral("notifyDHCP");

// Replies.
inline const QByteArray ok = QByteArrayLiteral("ok");
inline const QByteArray nok = QByteArrayLiteral("nok");
inline const QByteArray linkDown = QByteArrayLiteral("linkDown");

// Unsolicited warnings: `warning <kind> <detail>`, the detail an interface name or an address.
inline const QByteArray warningPrefix = QByteArrayLiteral("warning ");
// The interface already carries a default route: it is a LAN, not a cable to the board.
inline const QByteArray warningDefaultRoute = QByteArrayLiteral("defaultRoute");
// Another DHCP server answers on the interface; the detail is its address.
inline const QByteArray warningOtherDhcpServer = QByteArrayLiteral("otherDhcpServer");

// No line is longer: a longer one is no command and is dropped as it comes.
constexpr qint64 maxLineLength = 1024;

// netfeeder's options as the program passes them.
inline const char *const optionInterface = "--interface";
inline const char *const optionTargetDirectory = "--target-directory";
inline const char *const optionSingleRun = "--single-run";
inline const char *const optionControlSocket = "--control-socket";
// With --interface only: takes the server address off the interface and turns auto-negotiation
// back on, then ends; for a netfeeder that was killed before it could do so itself.
inline const char *const optionRestoreInterface = "--restore-interface";

// The board's first stage, named in the BOOTP reply.
inline const QByteArray firstStageFile = QByteArrayLiteral("tiboot3.bin");
// The image, served as `uniflash0` ... `uniflash9`.
inline const QByteArray imageFile = QByteArrayLiteral("uniflash");
constexpr int imagePartCount = 10;
constexpr qint64 sectorSize = 512;
// The board's loader keeps a file's size and its load offset in 32 bits: each of the ten parts
// stays below 4 GiB (in whole sectors), which caps the image at just under 40 GiB.
constexpr qint64 maxImagePartSize = (qint64(1) << 32) - sectorSize;
constexpr qint64 maxImageSize = maxImagePartSize * imagePartCount;

// Bytes outside printable ASCII (and the backslash) as \xNN: text from the wire or the channel
// never reaches a log or a terminal as control characters.
inline QByteArray escapedForLog(const QByteArray &bytes)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = uint8_t(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += c;
            continue;
        }
        text += "\\x";
        text += hex[byte >> 4];
        text += hex[byte & 0xf];
    }
    return text;
}

} // namespace NetfeederProtocol
