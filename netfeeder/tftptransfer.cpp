#include "tftptransfer.h"

#include "tftplog.h"
#include "tftpport.h"
#include "tftpservedfile.h"

#include <QUdpSocket>
#include <algorithm>
#include <utility>

using TftpLog::plain;
using TftpLog::printable;
using TftpLog::tagged;
namespace Packet = TftpCodec;

namespace
{

constexpr int ackTimeoutMs = 2000;
// How often a wait inside a transfer looks at the stop check.
constexpr int stopCheckIntervalMs = 100;
constexpr int sendTries = 3;

} // namespace

TftpTransfer::TftpTransfer(TftpPort &port, TftpServedFile &file, const QHostAddress &peerAddress,
                           quint16 peerPort, Settings settings)
    : _port(port), _file(file), _peerAddress(peerAddress), _peerPort(peerPort),
      _settings(std::move(settings))
{
}

bool TftpTransfer::stopped() const
{
    return _stopped;
}

qint64 TftpTransfer::bytesAcknowledged() const
{
    return _bytesAcknowledged;
}

bool TftpTransfer::run()
{
    const QByteArray &oack = _settings.options.acknowledgement;
    if (!oack.isEmpty()) {
        tagged("options: " + printable(oack.mid(2)));
        if (!sendOptionAcknowledgement())
            return false;
    }
    return sendFile();
}

// The option acknowledgement, which the client answers with block 0, sent up to three times.
bool TftpTransfer::sendOptionAcknowledgement()
{
    const QByteArray &packet = _settings.options.acknowledgement;
    for (int attempt = 1; attempt <= sendTries; ++attempt) {
        if (stopRequested() || !sendDatagram(packet))
            return false;
        quint16 acknowledged = 0;
        const Ack ack = waitForAck(acknowledged);
        if (ack == Ack::Received && acknowledged == 0)
            return true;
        if (ack == Ack::TransferEnded)
            return false;
        plain(QStringLiteral("No ack/wrong ack, retrying"));
    }
    return false;
}

// Sends the file in windows of the negotiated number of blocks (one, unless the client asked for
// more): the client acknowledges the last block of a window, or the last one it got in order,
// and the next window starts after it. A window that draws no acknowledgement is sent again from
// its first unacknowledged block, three times in all.
bool TftpTransfer::sendFile()
{
    plain(QStringLiteral("process read loop started"));
    _stallDeadline.setRemainingTime(_settings.stallLimitMs);
    _bytesAtStallMark = 0;
    const size_t windowSize = size_t(_settings.options.windowSize);
    std::deque<OutgoingBlock> window;
    size_t sentInWindow = 0;
    quint16 nextNumber = 1;
    qint64 bytesRead = 0;
    bool lastQueued = false;
    int tries = 1;
    for (;;) {
        while (!lastQueued && window.size() < windowSize) {
            window.push_back(nextBlock(nextNumber++, bytesRead));
            bytesRead = window.back().endOffset;
            lastQueued = window.back().last;
        }
        for (; sentInWindow < window.size(); ++sentInWindow) {
            if (stopRequested() || !sendDatagram(window[sentInWindow].packet))
                return false;
        }

        quint16 acknowledged = window.back().number;
        const Ack ack = waitForAck(acknowledged);
        if (ack == Ack::TransferEnded)
            return false;
        size_t count = ack == Ack::Received ? acknowledgedCount(window, acknowledged) : 0;
        if (count == 0) {
            plain(QStringLiteral("No ack/wrong ack, retrying"));
            if (_settings.tiMode && !_file.isImagePart() && window.size() == 1 &&
                window.front().last) {
                plain(QStringLiteral("TI Mode skipping last ack!"));
                count = 1;
            } else if (++tries > sendTries) {
                return false;
            } else {
                sentInWindow = 0;
                continue;
            }
        }

        tries = 1;
        // An acknowledgement short of the last block sent means the client missed the one after
        // it: everything from there goes again.
        sentInWindow = 0;
        for (; count > 0; --count) {
            const OutgoingBlock block = std::move(window.front());
            window.pop_front();
            _bytesAcknowledged = block.endOffset;
            if (_settings.onAcknowledged)
                _settings.onAcknowledged(block.endOffset, block.last);
            if (block.last)
                return true;
        }
        if (stalled()) {
            sendError(0, QByteArrayLiteral("transfer too slow"));
            return false;
        }
    }
}

TftpTransfer::OutgoingBlock TftpTransfer::nextBlock(quint16 number, qint64 bytesRead)
{
    const int blockSize = _settings.options.blockSize;
    OutgoingBlock block;
    block.number = number;
    block.packet = Packet::data(number, blockSize);
    const qint64 length =
        _file.read(block.packet.data() + Packet::headerSize, blockSize, bytesRead);
    block.packet.resize(int(Packet::headerSize + length));
    block.endOffset = bytesRead + length;
    block.last = length < blockSize;
    return block;
}

// How many blocks at the front of the window an acknowledgement of `number` covers; 0 when it
// names none of them (an old or repeated acknowledgement).
size_t TftpTransfer::acknowledgedCount(const std::deque<OutgoingBlock> &window, quint16 number)
{
    for (size_t i = 0; i < window.size(); ++i) {
        if (window[i].number == number)
            return i + 1;
    }
    tagged(QStringLiteral("received ack not in order"));
    return 0;
}

// A client that acknowledges just often enough to keep each block alive would hold the server for
// hours: at least the stall limit's bytes must come through in each of its periods.
bool TftpTransfer::stalled()
{
    if (!_stallDeadline.hasExpired())
        return false;
    const qint64 progress = _bytesAcknowledged - _bytesAtStallMark;
    if (progress < _settings.stallLimitBytes) {
        tagged(QStringLiteral("transfer stalled: %1 bytes acknowledged in %2 ms, ending it")
                   .arg(progress)
                   .arg(_settings.stallLimitMs));
        return true;
    }
    _bytesAtStallMark = _bytesAcknowledged;
    _stallDeadline.setRemainingTime(_settings.stallLimitMs);
    return false;
}

bool TftpTransfer::sendDatagram(const QByteArray &packet)
{
    const qint64 sent = _port.socket().writeDatagram(packet, _peerAddress, _peerPort);
    if (sent != packet.size()) {
        logPacketState(packet, sent);
        return false;
    }
    return true;
}

void TftpTransfer::logPacketState(const QByteArray &packet, qint64 sent) const
{
    plain(QStringLiteral("_splittedFileMode: ") +
          (_file.isImagePart() ? QStringLiteral("true") : QStringLiteral("false")));
    plain(QStringLiteral("_tftpBlokSize: %1").arg(_settings.options.blockSize));
    plain(QStringLiteral("_splitModeSize: %1").arg(_file.partSize()));
    plain(QStringLiteral("totalSize: %1").arg(_file.fileSize()));
    plain(QStringLiteral("sendSize: %1").arg(packet.size()));
    plain(QStringLiteral("Extended block size request reject failed! Expected %1 got %2")
              .arg(packet.size())
              .arg(sent));
    qWarning().noquote() << "[feedertftp]" << _port.socket().errorString();
}

// Waits for the client's next acknowledgement: Received with its block number in `number`
// (which holds the last block sent when called; a packet that is no acknowledgement counts as
// one for that block). Missing when none came in time.
TftpTransfer::Ack TftpTransfer::waitForAck(quint16 &number)
{
    QUdpSocket &socket = _port.socket();
    const QDeadlineTimer deadline(ackTimeoutMs);
    for (;;) {
        if (stopRequested())
            return Ack::TransferEnded;
        if (deadline.hasExpired())
            return Ack::Missing;
        const int slice = int(std::min<qint64>(deadline.remainingTime(), stopCheckIntervalMs));
        if (!socket.hasPendingDatagrams() && !_port.waitReadable(slice))
            continue;
        char ack[Packet::maxRequestSize];
        QHostAddress sender;
        quint16 senderPort = 0;
        // Read straight away rather than asking first whether a datagram is there: one system
        // call less for every block.
        const qint64 length = socket.readDatagram(ack, sizeof ack, &sender, &senderPort);
        if (length < 0 && socket.error() == QAbstractSocket::TemporaryError) {
            tagged(QStringLiteral("No datagram inside received packat!!!"));
            return Ack::Received;
        }
        if (length < 0) {
            // A socket error (such as a port-unreachable notice about an earlier peer) is no
            // answer from this one.
            qWarning().noquote() << "[feedertftp] receive failed:" << socket.errorString();
            return Ack::Missing;
        }
        const quint16 opcode = Packet::opcodeOf(ack, length);
        if (!_port.fromClient(sender))
            continue;
        if (!isTransferPeer(sender, senderPort)) {
            refuseStranger(QByteArray(ack, int(length)), sender, senderPort);
            continue;
        }
        // Clients that time out quickly repeat their request while the first block is on its
        // way; the repeat is no reason to break off the transfer.
        if (opcode == Packet::RRQ) {
            tagged(QStringLiteral("ignoring repeated read request"));
            continue;
        }
        if (opcode == Packet::ERROR) {
            tagged(QStringLiteral("the client ended the transfer"));
            return Ack::TransferEnded;
        }
        if (length < Packet::headerSize || opcode != Packet::ACK) {
            tagged(QStringLiteral("received wrong ack packet: %1").arg(opcode));
            sendError(0, QByteArrayLiteral("incorrect ack"));
            return Ack::Received;
        }
        number = Packet::readNumber(ack + 2);
        return Ack::Received;
    }
}

bool TftpTransfer::isTransferPeer(const QHostAddress &address, quint16 port) const
{
    return port == _peerPort && address.isEqual(_peerAddress);
}

// A new client's request waits at the port (the latest one) and is served once this transfer has
// ended. Anything else from another address or port gets ERROR 5, except an error, which is
// never answered with another.
void TftpTransfer::refuseStranger(const QByteArray &datagram, const QHostAddress &address,
                                  quint16 port)
{
    const quint16 opcode = Packet::opcodeOf(datagram);
    tagged(QStringLiteral("packet from %1:%2 is not part of the transfer")
               .arg(address.toString())
               .arg(port));
    if (opcode == Packet::RRQ || opcode == Packet::WRQ)
        _port.holdRequest({datagram, address, port});
    else if (opcode != Packet::ERROR)
        _port.sendError(5, QByteArrayLiteral("Unknown transfer ID"), address, port);
}

// Once asked, the transfer stays ended: the client is told, and every later step gives up.
bool TftpTransfer::stopRequested()
{
    if (!_stopped && _settings.stopCheck && _settings.stopCheck()) {
        _stopped = true;
        tagged(QStringLiteral("transfer cancelled"));
        sendError(0, QByteArrayLiteral("transfer cancelled"));
    }
    return _stopped;
}

void TftpTransfer::sendError(quint16 code, const QByteArray &message)
{
    _port.sendError(code, message, _peerAddress, _peerPort);
}
