#include "tftpserver.h"

#include "netfeederprotocol.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

constexpr int ackTimeoutMs = 2000;
// How often a wait inside a transfer looks at the stop check.
constexpr int stopCheckIntervalMs = 100;
// RFC 1350 blocks, and what a client gets unless it negotiates another size.
constexpr int standardBlockSize = 512;
// RFC 2348's range of block sizes.
constexpr int minBlockSize = 8;
constexpr int maxBlockSize = 65464;
// RFC 7440's range of window sizes.
constexpr int maxWindowSize = 65535;
// IPv4 and UDP headers and the DATA packet's own four bytes, within the link's MTU.
constexpr int packetOverhead = 20 + 8 + 4;
// RFC 2347 keeps a request with its options within 512 bytes; longer ones are cut.
constexpr int maxRequestSize = 1024;
constexpr int sendTries = 3;
constexpr int headerSize = 4;
constexpr int partCount = NetfeederProtocol::imagePartCount;
constexpr qint64 sectorSize = NetfeederProtocol::sectorSize;
const QByteArray splitFileName = NetfeederProtocol::imageFile;
const QByteArray tiboot3FileName = NetfeederProtocol::firstStageFile;
// How often dropped datagrams from others are counted in the log (a flood must not fill it).
constexpr quint64 droppedLogInterval = 1000;

void logTagged(const QString &text)
{
    qDebug().noquote() << "[feedertftp]" << text;
}
void log(const QString &text)
{
    qDebug().noquote() << text;
}

quint16 readNumber(const char *bytes)
{
    return quint16((uchar(bytes[0]) << 8) | uchar(bytes[1]));
}

void writeNumber(char *bytes, quint16 value)
{
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xff);
}

// The decimal number that follows the first "uniflash"; -1 unless it names one of the ten parts
// (anything else would be served from past the end of the image).
int partIndexOf(const QByteArray &requested)
{
    const QByteArray rest = requested.mid(requested.indexOf(splitFileName) + splitFileName.size());
    int digits = 0;
    while (digits < rest.size() && rest.at(digits) >= '0' && rest.at(digits) <= '9')
        ++digits;
    bool ok = false;
    const int index = digits > 0 && digits <= 9 ? rest.left(digits).toInt(&ok) : -1;
    return ok && index < partCount ? index : -1;
}

// The largest data block whose datagram fits one frame of the interface (1468 bytes on Ethernet's
// 1500), so that no block is fragmented; without an interface, RFC 2348's largest.
int linkBlockLimit(int socket, const QString &interface)
{
    const QByteArray name = interface.toLocal8Bit();
    ifreq request{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof request.ifr_name)
        return maxBlockSize;
    std::memcpy(request.ifr_name, name.constData(), size_t(name.size()));
    if (ioctl(socket, SIOCGIFMTU, &request) != 0) {
        qWarning().noquote() << "[feedertftp] cannot read the MTU of" << interface << ":"
                             << strerror(errno);
        return standardBlockSize;
    }
    return std::clamp(request.ifr_mtu - packetOverhead, standardBlockSize, maxBlockSize);
}

QString printable(const QByteArray &bytes)
{
    return QString::fromLatin1(NetfeederProtocol::escapedForLog(bytes));
}

} // namespace

TFTP::TFTP(quint16 port, int blockSize, const QString &directory)
    : _port(port), _directory(directory), _blockSize(blockSize),
      _bufferSize(blockSize + headerSize), _requestedBlockSize(blockSize)
{
}

TFTP::~TFTP()
{
    stop();
    if (_directoryFd >= 0)
        ::close(_directoryFd);
}

bool TFTP::openDirectory(QString *reason)
{
    if (_directoryFd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(_directory.absolutePath());
    _directoryFd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (_directoryFd < 0) {
        *reason = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

int TFTP::directoryDescriptor() const
{
    return _directoryFd;
}

void TFTP::setFileOwner(uid_t uid, gid_t gid)
{
    _fileOwner = std::make_pair(uid, gid);
}

void TFTP::setClientAddress(const QHostAddress &address)
{
    _clientAddress = address;
}

void TFTP::addSideSocket(int fd, std::function<void()> onReadable)
{
    _sideSockets.push_back({fd, std::move(onReadable)});
}

void TFTP::setStallLimit(int milliseconds, qint64 bytes)
{
    _stallLimitMs = milliseconds;
    _stallLimitBytes = bytes;
}

int TFTP::socketDescriptor() const
{
    return _socket ? int(_socket->socketDescriptor()) : -1;
}

bool TFTP::hasWaitingRequest() const
{
    return !_waitingRequest.isEmpty();
}

double TFTP::imageProgress() const
{
    QMutexLocker locker(&_deliveryLock);
    if (_deliveredPartSize <= 0)
        return 0.0;
    qint64 delivered = 0;
    bool complete = true;
    for (int part = 0; part < partCount; ++part) {
        delivered += std::min(_partAcknowledged[part], _deliveredPartSize);
        complete = complete && _partComplete[part];
    }
    if (complete)
        return 1.0;
    // Short of every part, it never reads as the end, however it rounds.
    return std::min(double(delivered) / double(_deliveredPartSize * partCount), 0.999999);
}

void TFTP::recordPartDelivery(qint64 bytesAcknowledged, bool complete)
{
    QMutexLocker locker(&_deliveryLock);
    if (_deliveredPartSize != _splitModeSize) {
        // Another image: what was counted belongs to the one before.
        _deliveredPartSize = _splitModeSize;
        std::fill(std::begin(_partAcknowledged), std::end(_partAcknowledged), 0);
        std::fill(std::begin(_partComplete), std::end(_partComplete), false);
    }
    _partAcknowledged[_partIndex] = std::max(_partAcknowledged[_partIndex], bytesAcknowledged);
    _partComplete[_partIndex] = _partComplete[_partIndex] || complete;
}

// Waits for the server's socket, serving the side sockets meanwhile: 1 when a datagram waits,
// 0 when the time ran out.
int TFTP::waitReadable(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    std::vector<pollfd> fds{{int(_socket->socketDescriptor()), POLLIN, 0}};
    for (const SideSocket &side : _sideSockets)
        fds.push_back({side.fd, POLLIN, 0});
    for (;;) {
        for (pollfd &fd : fds)
            fd.revents = 0;
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), int(deadline.remainingTime()));
        if (ready < 0 && errno != EINTR)
            return 0;
        for (size_t i = 1; ready > 0 && i < fds.size(); ++i) {
            if (fds[i].revents != 0)
                _sideSockets[i - 1].onReadable();
        }
        if (ready > 0 && fds[0].revents != 0)
            return 1;
        if (deadline.hasExpired())
            return 0;
    }
}

// Once a client address is set, nobody else is answered or even logged one by one.
bool TFTP::fromClient(const QHostAddress &address)
{
    if (_clientAddress.isNull() || address.isEqual(_clientAddress))
        return true;
    if (_droppedDatagrams++ % droppedLogInterval == 0)
        logTagged(QStringLiteral("dropping datagrams from others than %1 (%2 so far, the last "
                                 "from %3)")
                      .arg(_clientAddress.toString())
                      .arg(_droppedDatagrams)
                      .arg(address.toString()));
    return false;
}

void TFTP::setCommandWaitTimeout(quint32 milliseconds)
{
    _commandWaitTimeout = milliseconds;
}
void TFTP::setInterface(const QString &interface)
{
    _interface = interface;
}
void TFTP::setStopCheck(std::function<bool()> check)
{
    _stopCheck = std::move(check);
}
void TFTP::setTIMode(bool on)
{
    _tiMode = on;
}
void TFTP::setTftpBlockSize(int blockSize)
{
    _requestedBlockSize = blockSize;
}
void TFTP::setWindowSizeLimit(int blocks)
{
    _windowSizeLimit = std::clamp(blocks, 1, maxWindowSize);
}
void TFTP::clearFailedTransfer()
{
    QMutexLocker locker(&_failureLock);
    _failedTransfer.clear();
}
void TFTP::setProgressUpdateCallback(std::function<void(float)> hook)
{
    _progressHook = std::move(hook);
}
void TFTP::setOnReadSuccess(std::function<void(const QByteArray &)> hook)
{
    _readSuccessHook = std::move(hook);
}

float TFTP::getProgress() const
{
    return _progress;
}

QByteArray TFTP::getLastFileName() const
{
    QMutexLocker locker(&_lastFileNameLock);
    return _lastFileName;
}

bool TFTP::isTiboot3BinSent()
{
    return _tiboot3Sent.exchange(false);
}
QByteArray TFTP::takeFailedTransfer()
{
    QMutexLocker locker(&_failureLock);
    return std::exchange(_failedTransfer, QByteArray());
}

// Only what the board needs counts: a transfer that started and broke off, or a refused request
// for a part of the image. A refused request for anything else (a PXE client's probe, U-Boot's
// own boot files) is no reason to give up the job. The first failure is kept until it is taken.
void TFTP::recordFailure(const QByteArray &name)
{
    QMutexLocker locker(&_failureLock);
    if (_failedTransfer.isEmpty())
        _failedTransfer =
            NetfeederProtocol::escapedForLog(name.isEmpty() ? QByteArray("\"\"") : name);
}

int TFTP::start()
{
    if (_socket) {
        logTagged(QStringLiteral("already started!"));
        return 0;
    }
    _socket = std::make_unique<QUdpSocket>();
    // The board sits on the local link; asking for a system proxy would only start a resolver
    // thread.
    _socket->setProxy(QNetworkProxy::NoProxy);
    _packetBuffer.resize(std::max(_bufferSize, maxRequestSize));
    QString reason;
    if (!openDirectory(&reason)) {
        logTagged("cannot open the served directory: " + reason);
        _socket.reset();
        return -5;
    }
    if (bindSocket() != 0) {
        logTagged(QStringLiteral("binding error"));
        _socket.reset();
        return -5;
    }
    _socket->flush();
    _linkBlockLimit = linkBlockLimit(int(_socket->socketDescriptor()), _interface);
    logTagged(
        QStringLiteral("Started on port %1, blocksize up to %2, window up to %3, directory %4")
            .arg(_port)
            .arg(std::min(_blockSize, _linkBlockLimit))
            .arg(_windowSizeLimit)
            .arg(_directory.absolutePath()));
    return 0;
}

// The device is fixed before the port is bound, so that nothing from another link ever reaches
// the socket.
int TFTP::bindSocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qWarning().noquote() << "[feedertftp] socket:" << strerror(errno);
        return -1;
    }
    const int on = 1;
    const QByteArray device = _interface.toLocal8Bit();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(_port);
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        (!device.isEmpty() && setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                                         socklen_t(device.size())) != 0) ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        qWarning().noquote() << "[feedertftp]" << _interface << "port" << _port << ":"
                             << strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!_socket->setSocketDescriptor(fd, QAbstractSocket::BoundState)) {
        qWarning().noquote() << "[feedertftp]" << _socket->errorString();
        ::close(fd);
        return -1;
    }
    return 0;
}

void TFTP::stop()
{
    if (!_socket)
        return;
    logTagged(QStringLiteral("Stopped"));
    _socket.reset();
    _packetBuffer.clear();
}

void TFTP::adoptRequestedBlockSize()
{
    const int requested = _requestedBlockSize;
    if (requested == _blockSize)
        return;
    _blockSize = requested;
    _bufferSize = requested + headerSize;
    _packetBuffer.resize(std::max(_bufferSize, maxRequestSize));
}

int TFTP::run(bool)
{
    if (!_socket)
        return -1;
    adoptRequestedBlockSize();
    if (!_waitingRequest.isEmpty()) {
        takeWaitingRequest();
        return parseRq();
    }
    if (!waitReadable(int(_commandWaitTimeout)))
        return -12;
    if (!_socket->hasPendingDatagrams()) {
        logTagged(QStringLiteral("No datagram inside received packat!!!"));
        return -1;
    }
    _lastDatagramLength = _socket->readDatagram(_packetBuffer.data(), _packetBuffer.size(),
                                                &_peerAddress, &_peerPort);
    if (_lastDatagramLength < 0)
        _lastDatagramLength = 0;
    if (!fromClient(_peerAddress))
        return 0;
    log(QStringLiteral("[feedertftp] Packet received"));
    logTagged(
        QStringLiteral("Received packet from %1:%2").arg(_peerAddress.toString()).arg(_peerPort));
    logTagged("Data:" + printable(_packetBuffer.left(int(_lastDatagramLength))));
    return parseRq();
}

void TFTP::takeWaitingRequest()
{
    _lastDatagramLength = std::min<qint64>(_waitingRequest.size(), _packetBuffer.size());
    std::memcpy(_packetBuffer.data(), _waitingRequest.constData(), size_t(_lastDatagramLength));
    _peerAddress = _waitingAddress;
    _peerPort = _waitingPort;
    _waitingRequest.clear();
    logTagged(QStringLiteral("Request from %1:%2 made during the last transfer")
                  .arg(_peerAddress.toString())
                  .arg(_peerPort));
}

int TFTP::parseRq()
{
    const quint16 opcode = _lastDatagramLength >= 2 ? readNumber(_packetBuffer.constData()) : 0;
    switch (opcode) {
    case RRQ: {
        const QByteArray name = requestedFileName();
        if (!parseRrq(name))
            return 0;
        _stopped = false;
        const int result = negotiateOptions(name) ? processRead() : -1;
        onClose();
        if (result < 0 && !_stopped)
            recordFailure(name);
        return result;
    }
    case WRQ:
        parseWrq(requestedFileName());
        return 0;
    default:
        logTagged(QStringLiteral("unknown command %1").arg(opcode));
        return 0;
    }
}

QByteArray TFTP::requestedFileName() const
{
    const QByteArray request = _packetBuffer.left(int(_lastDatagramLength)).mid(2);
    const int end = request.indexOf('\0');
    return end < 0 ? request : request.left(end);
}

qint64 TFTP::transferSize() const
{
    return _splitMode ? _splitModeSize : _file.size();
}

// Options follow the mode as name/value pairs, names in any case (RFC 2347). Known ones are
// confirmed in an OACK that the client acknowledges with block 0; unknown ones are left out of
// it. Without a known option there is no OACK, and the transfer starts with 512-byte blocks sent
// one at a time. The first stage goes as the boot ROM has always taken it: 512-byte blocks, one
// at a time. Every later file gets the block size the client asks for (up to what fits in one
// Ethernet frame of the link and the configured largest) and the window it asks for (RFC 7440).
bool TFTP::negotiateOptions(const QByteArray &fileName)
{
    _transferBlockSize = standardBlockSize;
    _transferWindowSize = 1;
    const bool firstStage = fileName == tiboot3FileName;
    const int largestBlock = firstStage ? standardBlockSize : std::min(_blockSize, _linkBlockLimit);
    const QList<QByteArray> fields =
        _packetBuffer.left(int(_lastDatagramLength)).mid(2).split('\0');
    QByteArray oack(2, '\0');
    writeNumber(oack.data(), OACK);
    QList<QByteArray> taken;
    for (int i = 2; i + 1 < fields.size(); i += 2) {
        const QByteArray name = fields.at(i).toLower();
        if (taken.contains(name))
            continue;
        bool ok = false;
        const int value = fields.at(i + 1).toInt(&ok);
        if (name == "blksize" && ok && value >= minBlockSize && value <= maxBlockSize) {
            _transferBlockSize = std::min(value, largestBlock);
            oack += "blksize" + QByteArray(1, '\0') + QByteArray::number(_transferBlockSize) + '\0';
        } else if (name == "windowsize" && ok && value >= 1 && value <= maxWindowSize &&
                   !firstStage) {
            _transferWindowSize = std::min(value, _windowSizeLimit);
            oack +=
                "windowsize" + QByteArray(1, '\0') + QByteArray::number(_transferWindowSize) + '\0';
        } else if (name == "tsize" && transferSize() > 0) {
            // Left out for an empty file: curl takes a size of 0 for a broken OACK.
            oack += "tsize" + QByteArray(1, '\0') + QByteArray::number(transferSize()) + '\0';
        } else {
            continue;
        }
        taken << name;
    }
    if (_packetBuffer.size() < headerSize + _transferBlockSize)
        _packetBuffer.resize(headerSize + _transferBlockSize);
    if (taken.isEmpty())
        return true;
    logTagged("options: " + printable(oack.mid(2)));
    return sendBlock(oack, false, 0);
}

bool TFTP::parseRrq(const QByteArray &fileName)
{
    if (onRead(fileName.constData()) < 0) {
        logTagged("failed to open file " + printable(fileName) + " for reading");
        // Recorded before the board hears of it, so a query that follows the refusal sees it.
        if (fileName.contains(splitFileName))
            recordFailure(fileName);
        sendError(1, QByteArrayLiteral("cannot open file"));
        return false;
    }
    logTagged("sending file: " + printable(fileName));
    return true;
}

bool TFTP::parseWrq(const QByteArray &fileName)
{
    if (onWrite(fileName.constData()) < 0) {
        logTagged("failed to open file " + printable(fileName) + " for writing");
        sendError(2, QByteArrayLiteral("cannot open file"));
        return false;
    }
    return true;
}

int TFTP::onWrite(const char *fileName)
{
    log("onWrite(): " + printable(QByteArray(fileName)));
    return -10;
}

qint64 TFTP::onReadData(char *buffer, qint64 size)
{
    return _file.read(buffer, size);
}

void TFTP::onClose()
{
    _file.close();
}

int TFTP::onRead(const char *fileName)
{
    _file.close();
    _splitMode = false;
    const QByteArray requested(fileName);
    _openedPath = _directory.absoluteFilePath(QString::fromLocal8Bit(requested));
    if (requested.contains(splitFileName))
        return openSplitPart(requested);
    return openPlainFile(requested);
}

// Opens `name` beneath the directory opened at start, whatever its path leads to now: nothing
// that leads out of it (.., absolute paths), no symbolic or magic link anywhere on the way, and
// only a regular file with a single link (a hard link to a file elsewhere has two). The files
// belong to the user, so they are opened with the user's file-system identity: a file only the
// administrator may read stays closed whatever the name.
int TFTP::openInDirectory(const QByteArray &name)
{
    if (_directoryFd < 0) {
        errno = EBADF;
        return -1;
    }
    const int fd = openAsFileOwner(name);
    if (fd < 0)
        return -1;
    struct stat status {
    };
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

int TFTP::openAsFileOwner(const QByteArray &name)
{
    open_how how{};
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    // setfsuid() changes only the calling thread, and only for this one call.
    const bool asOwner = _fileOwner && geteuid() == 0;
    if (asOwner) {
        setfsgid(_fileOwner->second);
        setfsuid(_fileOwner->first);
    }
    const int fd = int(syscall(SYS_openat2, _directoryFd, name.constData(), &how, sizeof how));
    const int openError = errno;
    if (asOwner) {
        setfsuid(0);
        setfsgid(0);
    }
    errno = openError;
    return fd;
}

int TFTP::openPlainFile(const QByteArray &requested)
{
    const int fd = openInDirectory(requested);
    if (fd < 0 || !_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        qWarning().noquote() << "[feedertftp] refusing" << printable(requested) << ":"
                             << strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    logTagged("current file is now: " + printable(requested));
    return 0;
}

int TFTP::openSplitPart(const QByteArray &requested)
{
    log(QStringLiteral("[feedertftp] file mode is uniflash!"));
    const int partIndex = partIndexOf(requested);
    if (partIndex < 0) {
        qWarning().noquote() << "[feedertftp] no part number 0 to 9 in" << printable(requested);
        return -1;
    }
    _partIndex = partIndex;
    _openedPath = _directory.absoluteFilePath(QString::fromLatin1(splitFileName));

    log("opening: " + _openedPath);
    const int fd = openInDirectory(splitFileName);
    if (fd < 0 || !_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        logTagged("file open failed: " + QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const qint64 fileSize = _file.size();
    _splitModeSize = fileSize / partCount;
    logTagged(QStringLiteral("current file is now: %1 with offset: %2 filesize: %3 partsize: %4")
                  .arg(printable(requested))
                  .arg(_partIndex)
                  .arg(fileSize)
                  .arg(_splitModeSize));
    if (_splitModeSize % sectorSize != 0) {
        log(QStringLiteral("image part size not multiples of 512 this cannot write to mmc"));
        _file.close();
        return -4;
    }
    if (_splitModeSize > NetfeederProtocol::maxImagePartSize) {
        qWarning().noquote() << "[feedertftp] image of" << fileSize
                             << "bytes is too large for the board, which takes at most"
                             << NetfeederProtocol::maxImageSize << "bytes";
        _file.close();
        return -4;
    }
    if (_splitModeSize == 0) {
        qWarning().noquote() << "[feedertftp] image too small to be split into ten parts";
        _file.close();
        return -4;
    }
    if (!_file.seek(_splitModeSize * _partIndex))
        log(QStringLiteral("set file offset failed!"));
    _splitMode = true;
    return 0;
}

qint64 TFTP::readBlockInto(char *data, qint64 bytesSent)
{
    qint64 wanted = _transferBlockSize;
    if (_splitMode) {
        wanted = std::min<qint64>(wanted, std::max<qint64>(_splitModeSize - bytesSent, 0));
        if (wanted == 0) {
            _splitMode = false;
            return 0;
        }
    }
    return std::max<qint64>(onReadData(data, wanted), 0);
}

// Sends the file in windows of the negotiated number of blocks (one, unless the client asked for
// more): the client acknowledges the last block of a window, or the last one it got in order,
// and the next window starts after it. A window that draws no acknowledgement is sent again from
// its first unacknowledged block, three times in all.
int TFTP::processRead()
{
    log(QStringLiteral("process read loop started"));
    const bool splitTransfer = _splitMode;
    _fileSize = _file.size();
    const qint64 partOffset = splitTransfer ? _splitModeSize * _partIndex : 0;
    _stallDeadline.setRemainingTime(_stallLimitMs);
    _bytesAtStallMark = 0;
    std::deque<OutgoingBlock> window;
    size_t sentInWindow = 0;
    quint16 nextNumber = 1;
    qint64 bytesRead = 0;
    qint64 bytesAcknowledged = 0;
    bool lastQueued = false;
    int tries = 1;
    for (;;) {
        while (!lastQueued && window.size() < size_t(_transferWindowSize)) {
            window.push_back(nextBlock(nextNumber++, bytesRead));
            bytesRead = window.back().endOffset;
            lastQueued = window.back().last;
        }
        for (; sentInWindow < window.size(); ++sentInWindow) {
            if (stopRequested() || !sendDatagram(window[sentInWindow].packet))
                return -1;
        }

        quint16 acknowledged = window.back().number;
        const Ack ack = waitForAck(acknowledged);
        if (ack == Ack::TransferEnded)
            return -1;
        size_t count = ack == Ack::Received ? acknowledgedCount(window, acknowledged) : 0;
        if (count == 0) {
            log(QStringLiteral("No ack/wrong ack, retrying"));
            if (_tiMode && !splitTransfer && window.size() == 1 && window.front().last) {
                log(QStringLiteral("TI Mode skipping last ack!"));
                count = 1;
            } else if (++tries > sendTries) {
                return -1;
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
            bytesAcknowledged = block.endOffset;
            if (splitTransfer)
                recordPartDelivery(block.endOffset, block.last);
            if (_progressHook)
                _progressHook(_progress);
            _progress = progressAfter(partOffset + block.endOffset);
            if (block.last) {
                finishTransfer(block.endOffset);
                return 0;
            }
        }
        if (stalled(bytesAcknowledged)) {
            sendError(0, QByteArrayLiteral("transfer too slow"));
            return -1;
        }
    }
}

TFTP::OutgoingBlock TFTP::nextBlock(quint16 number, qint64 bytesRead)
{
    OutgoingBlock block;
    block.number = number;
    block.packet.resize(headerSize + _transferBlockSize);
    writeNumber(block.packet.data(), DATA);
    writeNumber(block.packet.data() + 2, number);
    const qint64 length = readBlockInto(block.packet.data() + headerSize, bytesRead);
    block.packet.resize(int(headerSize + length));
    block.endOffset = bytesRead + length;
    block.last = length < _transferBlockSize;
    return block;
}

// How many blocks at the front of the window an acknowledgement of `number` covers; 0 when it
// names none of them (an old or repeated acknowledgement).
size_t TFTP::acknowledgedCount(const std::deque<OutgoingBlock> &window, quint16 number)
{
    for (size_t i = 0; i < window.size(); ++i) {
        if (window[i].number == number)
            return i + 1;
    }
    logTagged(QStringLiteral("received ack not in order"));
    return 0;
}

float TFTP::progressAfter(qint64 bytesSent) const
{
    const qint64 fileSize = _fileSize;
    // An empty file is complete as soon as its one empty block is through.
    return fileSize > 0 ? float(double(bytesSent) / double(fileSize)) : 1.0f;
}

// A client that acknowledges just often enough to keep each block alive would hold the server for
// hours: at least the stall limit's bytes must come through in each of its periods.
bool TFTP::stalled(qint64 bytesAcknowledged)
{
    if (!_stallDeadline.hasExpired())
        return false;
    if (bytesAcknowledged - _bytesAtStallMark < _stallLimitBytes) {
        logTagged(QStringLiteral("transfer stalled: %1 bytes acknowledged in %2 ms, ending it")
                      .arg(bytesAcknowledged - _bytesAtStallMark)
                      .arg(_stallLimitMs));
        return true;
    }
    _bytesAtStallMark = bytesAcknowledged;
    _stallDeadline.setRemainingTime(_stallLimitMs);
    return false;
}

bool TFTP::sendDatagram(const QByteArray &packet)
{
    const qint64 sent = _socket->writeDatagram(packet, _peerAddress, _peerPort);
    if (sent != packet.size()) {
        logPacketState(packet, sent);
        return false;
    }
    return true;
}

// One packet that the client acknowledges by itself (the option acknowledgement, answered with
// block 0), sent up to three times.
bool TFTP::sendBlock(const QByteArray &packet, bool lastBlock, quint16 blockNumber)
{
    for (int attempt = 1; attempt <= sendTries; ++attempt) {
        if (stopRequested() || !sendDatagram(packet))
            return false;
        quint16 acknowledged = blockNumber;
        const Ack ack = waitForAck(acknowledged);
        if (ack == Ack::Received && acknowledged == blockNumber)
            return true;
        if (ack == Ack::TransferEnded)
            return false;
        log(QStringLiteral("No ack/wrong ack, retrying"));
        if (lastBlock && _tiMode) {
            log(QStringLiteral("TI Mode skipping last ack!"));
            return true;
        }
    }
    return false;
}

void TFTP::logPacketState(const QByteArray &packet, qint64 sent) const
{
    log(QStringLiteral("_splittedFileMode: ") +
        (_splitMode ? QStringLiteral("true") : QStringLiteral("false")));
    log(QStringLiteral("_tftpBlokSize: %1").arg(_transferBlockSize));
    log(QStringLiteral("_splitModeSize: %1").arg(_splitModeSize));
    log(QStringLiteral("totalSize: %1").arg(_file.size()));
    log(QStringLiteral("sendSize: %1").arg(packet.size()));
    log(QStringLiteral("Extended block size request reject failed! Expected %1 got %2")
            .arg(packet.size())
            .arg(sent));
    qWarning().noquote() << "[feedertftp]" << _socket->errorString();
}

// Waits for the client's next acknowledgement: Received with its block number in `number`
// (which holds the last block sent when called; a packet that is no acknowledgement counts as
// one for that block). Missing when none came in time.
TFTP::Ack TFTP::waitForAck(quint16 &number)
{
    const QDeadlineTimer deadline(ackTimeoutMs);
    for (;;) {
        if (stopRequested())
            return Ack::TransferEnded;
        if (deadline.hasExpired())
            return Ack::Missing;
        const int slice = int(std::min<qint64>(deadline.remainingTime(), stopCheckIntervalMs));
        if (!_socket->hasPendingDatagrams() && !waitReadable(slice))
            continue;
        char ack[maxRequestSize];
        QHostAddress sender;
        quint16 senderPort = 0;
        // Read straight away rather than asking first whether a datagram is there: one system
        // call less for every block.
        const qint64 length = _socket->readDatagram(ack, sizeof ack, &sender, &senderPort);
        if (length < 0 && _socket->error() == QAbstractSocket::TemporaryError) {
            logTagged(QStringLiteral("No datagram inside received packat!!!"));
            return Ack::Received;
        }
        if (length < 0) {
            // A socket error (such as a port-unreachable notice about an earlier peer) is no
            // answer from this one.
            qWarning().noquote() << "[feedertftp] receive failed:" << _socket->errorString();
            return Ack::Missing;
        }
        const quint16 opcode = length >= 2 ? readNumber(ack) : 0;
        if (!fromClient(sender))
            continue;
        if (!isTransferPeer(sender, senderPort)) {
            refuseStranger(QByteArray(ack, int(length)), sender, senderPort);
            continue;
        }
        // Clients that time out quickly repeat their request while the first block is on its
        // way; the repeat is no reason to break off the transfer.
        if (opcode == RRQ) {
            logTagged(QStringLiteral("ignoring repeated read request"));
            continue;
        }
        if (opcode == ERROR) {
            logTagged(QStringLiteral("the client ended the transfer"));
            return Ack::TransferEnded;
        }
        if (length < headerSize || opcode != ACK) {
            logTagged(QStringLiteral("received wrong ack packet: %1").arg(opcode));
            sendError(0, QByteArrayLiteral("incorrect ack"));
            return Ack::Received;
        }
        number = readNumber(ack + 2);
        return Ack::Received;
    }
}

// Port 69 is also this server's end of a transfer, so a new client's request arrives here too:
// it waits (the latest one) and is served once the transfer has ended. Anything else from
// another address or port gets ERROR 5, except an error, which is never answered with another.
void TFTP::refuseStranger(const QByteArray &datagram, const QHostAddress &address, quint16 port)
{
    const quint16 opcode = datagram.size() >= 2 ? readNumber(datagram.constData()) : 0;
    logTagged(QStringLiteral("packet from %1:%2 is not part of the transfer")
                  .arg(address.toString())
                  .arg(port));
    if (opcode == RRQ || opcode == WRQ) {
        _waitingRequest = datagram;
        _waitingAddress = address;
        _waitingPort = port;
    } else if (opcode != ERROR) {
        sendErrorTo(5, QByteArrayLiteral("Unknown transfer ID"), address, port);
    }
}

bool TFTP::isTransferPeer(const QHostAddress &address, quint16 port) const
{
    return port == _peerPort && address.isEqual(_peerAddress);
}

// Once asked, the transfer stays ended: the client is told, and every later step gives up.
bool TFTP::stopRequested()
{
    if (!_stopped && _stopCheck && _stopCheck()) {
        _stopped = true;
        logTagged(QStringLiteral("transfer cancelled"));
        sendError(0, QByteArrayLiteral("transfer cancelled"));
    }
    return _stopped;
}

void TFTP::sendError(quint16 code, const QByteArray &message)
{
    sendErrorTo(code, message, _peerAddress, _peerPort);
}

void TFTP::sendErrorTo(quint16 code, const QByteArray &message, const QHostAddress &address,
                       quint16 port)
{
    QByteArray packet(headerSize, '\0');
    writeNumber(packet.data(), ERROR);
    writeNumber(packet.data() + 2, code);
    packet += message;
    packet += '\0';
    const qint64 sent = _socket->writeDatagram(packet, address, port);
    if (sent != packet.size())
        log(QStringLiteral("Extended block size request reject failed! Expected %1 got %2")
                .arg(packet.size())
                .arg(sent));
}

void TFTP::finishTransfer(qint64 bytesSent)
{
    QByteArray name = QFile::encodeName(QFileInfo(_openedPath).fileName());
    if (name == splitFileName) {
        name += QByteArray::number(_partIndex);
        log("_lastFileName: " + printable(name));
    }
    {
        QMutexLocker locker(&_lastFileNameLock);
        _lastFileName = name;
    }
    logTagged(
        QStringLiteral("Sent file %1(%2 bytes )").arg(printable(name)).arg(bytesSent));
    if (name == tiboot3FileName)
        _tiboot3Sent = true;
    if (_readSuccessHook)
        _readSuccessHook(name);
}
