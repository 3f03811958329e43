#include "tftpport.h"

#include "tftpcodec.h"
#include "tftplog.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

using TftpLog::plain;
using TftpLog::tagged;

namespace
{

// IPv4 and UDP headers and the DATA packet's own four bytes, within the link's MTU.
constexpr int packetOverhead = 20 + 8 + TftpCodec::headerSize;
// How often dropped datagrams from others are counted in the log (a flood must not fill it).
constexpr quint64 droppedLogInterval = 1000;

// The largest data block whose datagram fits one frame of the interface (1468 bytes on Ethernet's
// 1500), so that no block is fragmented; without an interface, RFC 2348's largest.
int linkBlockLimitOf(int socket, const QString &interface)
{
    const QByteArray name = interface.toLocal8Bit();
    ifreq request{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof request.ifr_name)
        return TftpCodec::maxBlockSize;
    std::memcpy(request.ifr_name, name.constData(), size_t(name.size()));
    if (ioctl(socket, SIOCGIFMTU, &request) != 0) {
        qWarning().noquote() << "[feedertftp] cannot read the MTU of" << interface << ":"
                             << strerror(errno);
        return TftpCodec::standardBlockSize;
    }
    return std::clamp(request.ifr_mtu - packetOverhead, TftpCodec::standardBlockSize,
                      TftpCodec::maxBlockSize);
}

} // namespace

TftpPort::TftpPort() = default;
TftpPort::~TftpPort() = default;

bool TftpPort::open(quint16 port, const QString &interface)
{
    _socket = std::make_unique<QUdpSocket>();
    // The board sits on the local link; asking for a system proxy would only start a resolver
    // thread.
    _socket->setProxy(QNetworkProxy::NoProxy);
    if (!bindSocket(port, interface)) {
        _socket.reset();
        return false;
    }
    _socket->flush();
    _linkBlockLimit = linkBlockLimitOf(int(_socket->socketDescriptor()), interface);
    return true;
}

// The device is fixed before the port is bound, so that nothing from another link ever reaches
// the socket.
bool TftpPort::bindSocket(quint16 port, const QString &interface)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qWarning().noquote() << "[feedertftp] socket:" << strerror(errno);
        return false;
    }
    const int on = 1;
    const QByteArray device = interface.toLocal8Bit();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        (!device.isEmpty() && setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                                         socklen_t(device.size())) != 0) ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        qWarning().noquote() << "[feedertftp]" << interface << "port" << port << ":"
                             << strerror(errno);
        ::close(fd);
        return false;
    }
    if (!_socket->setSocketDescriptor(fd, QAbstractSocket::BoundState)) {
        qWarning().noquote() << "[feedertftp]" << _socket->errorString();
        ::close(fd);
        return false;
    }
    return true;
}

void TftpPort::close()
{
    _socket.reset();
}

bool TftpPort::isOpen() const
{
    return _socket != nullptr;
}

int TftpPort::descriptor() const
{
    return _socket ? int(_socket->socketDescriptor()) : -1;
}

QUdpSocket &TftpPort::socket()
{
    return *_socket;
}

int TftpPort::linkBlockLimit() const
{
    return _linkBlockLimit;
}

void TftpPort::setClientAddress(const QHostAddress &address)
{
    _clientAddress = address;
}

// Once a client address is set, nobody else is answered or even logged one by one.
bool TftpPort::fromClient(const QHostAddress &address)
{
    if (_clientAddress.isNull() || address.isEqual(_clientAddress))
        return true;
    if (_droppedDatagrams++ % droppedLogInterval == 0)
        tagged(QStringLiteral("dropping datagrams from others than %1 (%2 so far, the last "
                              "from %3)")
                   .arg(_clientAddress.toString())
                   .arg(_droppedDatagrams)
                   .arg(address.toString()));
    return false;
}

void TftpPort::addSideSocket(int fd, std::function<void()> onReadable)
{
    _sideSockets.push_back({fd, std::move(onReadable)});
}

bool TftpPort::waitReadable(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    std::vector<pollfd> fds{{descriptor(), POLLIN, 0}};
    for (const SideSocket &side : _sideSockets)
        fds.push_back({side.fd, POLLIN, 0});
    for (;;) {
        for (pollfd &fd : fds)
            fd.revents = 0;
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), int(deadline.remainingTime()));
        if (ready < 0 && errno != EINTR)
            return false;
        for (size_t i = 1; ready > 0 && i < fds.size(); ++i) {
            if (fds[i].revents != 0)
                _sideSockets[i - 1].onReadable();
        }
        if (ready > 0 && fds[0].revents != 0)
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

void TftpPort::sendError(quint16 code, const QByteArray &message, const QHostAddress &address,
                         quint16 port)
{
    const QByteArray packet = TftpCodec::error(code, message);
    const qint64 sent = _socket->writeDatagram(packet, address, port);
    if (sent != packet.size())
        plain(QStringLiteral("Extended block size request reject failed! Expected %1 got %2")
                  .arg(packet.size())
                  .arg(sent));
}

void TftpPort::holdRequest(Request request)
{
    _waitingRequest = std::move(request);
}

bool TftpPort::hasWaitingRequest() const
{
    return !_waitingRequest.datagram.isEmpty();
}

TftpPort::Request TftpPort::takeWaitingRequest()
{
    return std::exchange(_waitingRequest, Request());
}
