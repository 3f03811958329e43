#pragma once
// The TFTP server's UDP port. It is bound to one network interface before anything can reach it,
// knows the largest block that fits one frame of that link, drops datagrams from all but the
// client address once one is set, and serves the caller's other sockets while it waits. Port 69
// is also the server's end of a transfer, so a request from a new client may arrive during one:
// the latest such request waits here until the transfer has ended.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QUdpSocket;

class TftpPort
{
public:
    struct Request {
        QByteArray datagram;
        QHostAddress address;
        quint16 port = 0;
    };

    TftpPort();
    ~TftpPort();
    TftpPort(const TftpPort &) = delete;
    TftpPort &operator=(const TftpPort &) = delete;

    // Binds `port` on `interface` (empty: any); false, logged, when it cannot.
    bool open(quint16 port, const QString &interface);
    void close();
    bool isOpen() const;
    // -1 when not open.
    int descriptor() const;
    // The socket of an open port, for receiving and sending.
    QUdpSocket &socket();
    // The largest data block whose datagram fits one frame of the link, as of open().
    int linkBlockLimit() const;

    // Only this address is served; datagrams from any other are dropped. Null: anyone.
    void setClientAddress(const QHostAddress &address);
    // Whether `address` is served; others are counted in the log now and then.
    bool fromClient(const QHostAddress &address);
    // `onReadable` is called whenever `fd` has something to read while the port waits.
    void addSideSocket(int fd, std::function<void()> onReadable);
    // Waits up to `milliseconds` for a datagram, serving the side sockets meanwhile.
    bool waitReadable(int milliseconds);

    void sendError(quint16 code, const QByteArray &message, const QHostAddress &address,
                   quint16 port);

    // Keeps `request` (replacing one kept before) for after the running transfer.
    void holdRequest(Request request);
    bool hasWaitingRequest() const;
    Request takeWaitingRequest();

private:
    struct SideSocket {
        int fd;
        std::function<void()> onReadable;
    };

    bool bindSocket(quint16 port, const QString &interface);

    std::unique_ptr<QUdpSocket> _socket;
    int _linkBlockLimit = 0;
    QHostAddress _clientAddress;
    quint64 _droppedDatagrams = 0;
    std::vector<SideSocket> _sideSockets;
    Request _waitingRequest;
};
