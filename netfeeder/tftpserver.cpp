/*
 * Serves TFTP read requests one at a time on a port bound to one interface, with files from one
 * directory. start() opens the directory and the port and must come before run(); each run() takes
 * a request held back during the last transfer or waits for a new one, and serveRead() opens the
 * file, negotiates options and hands both to a TftpTransfer. Per-block acknowledgements feed the
 * progress and the per-part delivery counts; a finished transfer sets the last file name and the
 * first-stage flag, and a failed one records its name. Those results are kept behind mutexes or
 * atomics so the query methods can be called while a transfer runs.
 */
#include "tftpserver.h"

#include "netfeederprotocol.h"
#include "tftpcodec.h"
#include "tftplog.h"
#include "tftptransfer.h"

#include <QMutexLocker>
#include <QUdpSocket>
#include <algorithm>
#include <utility>

using TftpLog::plain;
using TftpLog::printable;
using TftpLog::tagged;
namespace Packet = TftpCodec;

namespace
{

constexpr int partCount = NetfeederProtocol::imagePartCount;
const QByteArray imageFileName = NetfeederProtocol::imageFile;
const QByteArray tiboot3FileName = NetfeederProtocol::firstStageFile;
// The largest window (RFC 7440) a client may negotiate.
constexpr int windowSizeLimit = 16;

} // namespace

TFTP::TFTP(quint16 port, int blockSize, const QString &directory)
    : _portNumber(port), _file(directory), _blockSize(blockSize)
{
}

TFTP::~TFTP()
{
    // Closes the port; does nothing if it was never opened.
    stop();
}

bool TFTP::openDirectory(QString *reason)
{
    return _file.openDirectory(reason);
}

int TFTP::directoryDescriptor() const
{
    return _file.directoryDescriptor();
}

void TFTP::setFileOwner(uid_t uid, gid_t gid)
{
    _file.setFileOwner(uid, gid);
}

void TFTP::setClientAddress(const QHostAddress &address)
{
    _port.setClientAddress(address);
}

void TFTP::addSideSocket(int fd, std::function<void()> onReadable)
{
    _port.addSideSocket(fd, std::move(onReadable));
}

void TFTP::setStallLimit(int milliseconds, qint64 bytes)
{
    // Handed to every later transfer in serveRead().
    _stallLimitMs = milliseconds;
    _stallLimitBytes = bytes;
}

int TFTP::socketDescriptor() const
{
    return _port.descriptor();
}

bool TFTP::hasWaitingRequest() const
{
    return _port.hasWaitingRequest();
}

void TFTP::setCommandWaitTimeout(quint32 milliseconds)
{
    // How long run() waits for a datagram before returning -12.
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
    _blockSize = blockSize;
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
    // Share of the whole file, not of the part: see blockAcknowledged().
    return _progress;
}

QByteArray TFTP::getLastFileName() const
{
    QMutexLocker locker(&_lastFileNameLock);
    return _lastFileName;
}

bool TFTP::isTiboot3BinSent()
{
    // Resets the flag, so a sent first stage is reported to one caller only.
    return _tiboot3Sent.exchange(false);
}
QByteArray TFTP::takeFailedTransfer()
{
    QMutexLocker locker(&_failureLock);
    // Clears what it returns, so each recorded failure is reported once.
    return std::exchange(_failedTransfer, QByteArray());
}

double TFTP::imageProgress() const
{
    QMutexLocker locker(&_deliveryLock);
    // No image part has been acknowledged yet.
    if (_deliveredPartSize <= 0)
        return 0.0;
    qint64 delivered = 0;
    bool complete = true;
    for (int part = 0; part < partCount; ++part) {
        // Capped at the part size, so a part never counts for more than its share. With parts of
        // 1000 bytes, parts 0 to 3 complete and part 4 at 500 give 4500 / 10000 = 0.45.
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
    // The part size identifies the image: a different size starts the count over.
    if (_deliveredPartSize != _file.partSize()) {
        // Another image: what was counted belongs to the one before.
        _deliveredPartSize = _file.partSize();
        std::fill(std::begin(_partAcknowledged), std::end(_partAcknowledged), 0);
        std::fill(std::begin(_partComplete), std::end(_partComplete), false);
    }
    const int part = _file.partIndex();
    // Keeps the highest count, so a part sent again from its start does not lower the progress.
    _partAcknowledged[part] = std::max(_partAcknowledged[part], bytesAcknowledged);
    // Once complete, a part stays complete.
    _partComplete[part] = _partComplete[part] || complete;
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
    if (_port.isOpen()) {
        tagged(QStringLiteral("already started!"));
        // A second start() leaves the open port as it is.
        return 0;
    }
    QString reason;
    if (!openDirectory(&reason)) {
        tagged("cannot open the served directory: " + reason);
        // The same code for a directory that cannot be opened and a port that cannot be bound; the
        // logs tell them apart.
        return -5;
    }
    if (!_port.open(_portNumber, _interface)) {
        tagged(QStringLiteral("binding error"));
        return -5;
    }
    tagged(QStringLiteral("Started on port %1, blocksize up to %2, window up to %3, directory %4")
               .arg(_portNumber)
               .arg(std::min(_blockSize.load(), _port.linkBlockLimit()))
               .arg(windowSizeLimit)
               .arg(_file.directoryPath()));
    return 0;
}

void TFTP::stop()
{
    if (!_port.isOpen())
        return;
    tagged(QStringLiteral("Stopped"));
    _port.close();
}

int TFTP::run(bool)
{
    if (!_port.isOpen())
        return -1;
    // A request that arrived during the last transfer is served at once, without waiting.
    if (_port.hasWaitingRequest()) {
        const TftpPort::Request request = _port.takeWaitingRequest();
        tagged(QStringLiteral("Request from %1:%2 made during the last transfer")
                   .arg(request.address.toString())
                   .arg(request.port));
        return serveRequest(request);
    }
    // waitReadable() is false on a timeout as well as on a poll error; both return -12.
    if (!_port.waitReadable(int(_commandWaitTimeout)))
        return -12;
    QUdpSocket &socket = _port.socket();
    if (!socket.hasPendingDatagrams()) {
        tagged(QStringLiteral("No datagram inside received packat!!!"));
        return -1;
    }
    TftpPort::Request request;
    request.datagram.resize(Packet::maxRequestSize);
    const qint64 length = socket.readDatagram(request.datagram.data(), request.datagram.size(),
                                              &request.address, &request.port);
    // A failed read (negative length) becomes an empty datagram, whose opcode of 0 ends as an
    // unknown command.
    request.datagram.resize(int(std::max<qint64>(length, 0)));
    // Datagrams from other addresses than the client are dropped without an answer.
    if (!_port.fromClient(request.address))
        return 0;
    plain(QStringLiteral("[feedertftp] Packet received"));
    tagged(QStringLiteral("Received packet from %1:%2")
               .arg(request.address.toString())
               .arg(request.port));
    tagged("Data:" + printable(request.datagram));
    return serveRequest(request);
}

int TFTP::serveRequest(const TftpPort::Request &request)
{
    const quint16 opcode = Packet::opcodeOf(request.datagram);
    switch (opcode) {
    case Packet::RRQ:
        return serveRead(request);
    // Writes are never accepted: every write request gets TFTP error 2.
    case Packet::WRQ: {
        const QByteArray name = Packet::requestedFileName(request.datagram);
        plain("onWrite(): " + printable(name));
        tagged("failed to open file " + printable(name) + " for writing");
        _port.sendError(2, QByteArrayLiteral("cannot open file"), request.address, request.port);
        return 0;
    }
    default:
        // Also reached by a datagram shorter than two bytes, whose opcode reads as 0.
        tagged(QStringLiteral("unknown command %1").arg(opcode));
        return 0;
    }
}

int TFTP::serveRead(const TftpPort::Request &request)
{
    const QByteArray name = Packet::requestedFileName(request.datagram);
    if (!_file.open(name)) {
        tagged("failed to open file " + printable(name) + " for reading");
        // Recorded before the board hears of it, so a query that follows the refusal sees it.
        if (name.contains(imageFileName))
            recordFailure(name);
        _port.sendError(1, QByteArrayLiteral("cannot open file"), request.address, request.port);
        return 0;
    }
    tagged("sending file: " + printable(name));
    _fileSize = _file.fileSize();
    // Where the part starts in the whole file: part 3 of 1000-byte parts starts at 3000.
    _partOffset = _file.isImagePart() ? _file.partSize() * _file.partIndex() : 0;

    TftpTransfer::Settings settings;
    // The file must already be open: the limits report its transfer size as "tsize".
    settings.options = Packet::negotiate(request.datagram, optionLimits(name));
    settings.tiMode = _tiMode;
    settings.stallLimitMs = _stallLimitMs;
    settings.stallLimitBytes = _stallLimitBytes;
    settings.stopCheck = _stopCheck;
    // Called for each acknowledged block with the offset its data ends at within the transfer.
    settings.onAcknowledged = [this](qint64 endOffset, bool last) {
        blockAcknowledged(endOffset, last);
    };
    TftpTransfer transfer(_port, _file, request.address, request.port, std::move(settings));
    const bool delivered = transfer.run();
    if (delivered)
        finishTransfer(transfer.bytesAcknowledged());
    // Closed whether the transfer was delivered or not.
    _file.close();
    if (delivered)
        return 0;
    // A transfer ended by the stop check is no failure of the file.
    if (!transfer.stopped())
        recordFailure(name);
    return -1;
}

// The first stage goes as the boot ROM has always taken it: 512-byte blocks, one at a time. Every
// later file gets the block size the client asks for (up to what fits in one Ethernet frame of
// the link and the configured largest) and the window it asks for (RFC 7440).
Packet::OptionLimits TFTP::optionLimits(const QByteArray &fileName) const
{
    // Only this exact name counts as the first stage.
    const bool firstStage = fileName == tiboot3FileName;
    Packet::OptionLimits limits;
    // Later files get the smaller of the configured block size and what fits one frame of the
    // link, e.g. 1468 on a 1500-byte link.
    limits.largestBlock = firstStage ? Packet::standardBlockSize
                                     : std::min(_blockSize.load(), _port.linkBlockLimit());
    limits.windowAllowed = !firstStage;
    limits.largestWindow = windowSizeLimit;
    // For an image part this is the part's size, not the whole file's.
    limits.transferSize = _file.transferSize();
    return limits;
}

void TFTP::blockAcknowledged(qint64 endOffset, bool last)
{
    if (_file.isImagePart())
        recordPartDelivery(endOffset, last);
    if (_progressHook)
        _progressHook(_progress);
    // An empty file is complete as soon as its one empty block is through.
    _progress = _fileSize > 0 ? float(double(_partOffset + endOffset) / double(_fileSize)) : 1.0f;
}

void TFTP::finishTransfer(qint64 bytesSent)
{
    // "uniflash<N>" for a part, else the file's own name.
    const QByteArray name = _file.servedName();
    {
        QMutexLocker locker(&_lastFileNameLock);
        _lastFileName = name;
    }
    tagged(QStringLiteral("Sent file %1(%2 bytes )").arg(printable(name)).arg(bytesSent));
    // Read and reset by isTiboot3BinSent().
    if (name == tiboot3FileName)
        _tiboot3Sent = true;
    if (_readSuccessHook)
        _readSuccessHook(name);
}
