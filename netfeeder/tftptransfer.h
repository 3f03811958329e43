#pragma once
// One read transfer, to the address and port that requested it (its transfer identifier): the
// option acknowledgement when options were taken, then the file in windows of the negotiated
// number of blocks. Packets from anyone else get ERROR 5 and change nothing; a new request waits
// at the port for the transfer's end. A transfer whose acknowledgements stop, or that gets fewer
// than the stall limit's bytes acknowledged in each of its periods, ends.

#include "tftpcodec.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <deque>
#include <functional>

class TftpPort;
class TftpServedFile;

class TftpTransfer
{
public:
    struct Settings {
        TftpCodec::Options options;
        // A last block whose acknowledgement never comes counts as delivered (the boot ROM does
        // not always send it), except for a part of the image.
        bool tiMode = false;
        int stallLimitMs = 10000;
        qint64 stallLimitBytes = 64 * 1024;
        // Asked between blocks and while waiting (at least every 100 ms): true ends the transfer.
        std::function<bool()> stopCheck;
        // Told of every block acknowledged: the bytes of the transfer up to its end, and whether
        // it was the last.
        std::function<void(qint64 endOffset, bool last)> onAcknowledged;
    };

    TftpTransfer(TftpPort &port, TftpServedFile &file, const QHostAddress &peerAddress,
                 quint16 peerPort, Settings settings);

    // True once the last block went through; false when the transfer failed or was stopped.
    bool run();
    // The stop check ended the transfer (the client was told).
    bool stopped() const;
    qint64 bytesAcknowledged() const;

private:
    enum class Ack { Received, Missing, TransferEnded };
    struct OutgoingBlock {
        QByteArray packet;
        quint16 number = 0;
        qint64 endOffset = 0; // bytes of the transfer up to the end of this block
        bool last = false;
    };

    bool sendOptionAcknowledgement();
    bool sendFile();
    OutgoingBlock nextBlock(quint16 number, qint64 bytesRead);
    static size_t acknowledgedCount(const std::deque<OutgoingBlock> &window, quint16 number);
    bool sendDatagram(const QByteArray &packet);
    Ack waitForAck(quint16 &number);
    bool isTransferPeer(const QHostAddress &address, quint16 port) const;
    void refuseStranger(const QByteArray &datagram, const QHostAddress &address, quint16 port);
    bool stopRequested();
    bool stalled();
    void sendError(quint16 code, const QByteArray &message);
    void logPacketState(const QByteArray &packet, qint64 sent) const;

    TftpPort &_port;
    TftpServedFile &_file;
    const QHostAddress _peerAddress;
    const quint16 _peerPort;
    const Settings _settings;
    bool _stopped = false;
    qint64 _bytesAcknowledged = 0;
    QDeadlineTimer _stallDeadline;
    qint64 _bytesAtStallMark = 0;
};
