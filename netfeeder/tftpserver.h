#pragma once
// A small single-threaded TFTP (RFC 1350) server for read requests of one directory. The caller's
// main loop calls run() over and over; one transfer runs to its end inside one call, unless the
// stop check asks for an end first.
//
// A transfer belongs to the address and port that requested it (its transfer identifier); packets
// from anyone else get ERROR 5 and change nothing, and a new request waits for the transfer's end.
// Blocks are 512 bytes unless the client asked for another size (RFC 2347/2348 option negotiation),
// never larger than the configured block size nor than one frame of the link; a client may ask for
// several blocks per acknowledgement (RFC 7440 "windowsize"); the transfer size (RFC 2349 "tsize")
// is reported when asked for. The first stage ("tiboot3.bin") always goes in 512-byte blocks, one
// at a time, as the boot ROM takes it.
//
// TI mode counts a last block whose acknowledgement never comes as delivered (the boot ROM does
// not always send it). A request for "uniflash<N>" serves part N of ten of the file "uniflash";
// the image counts as delivered once each of its ten parts was acknowledged to its last block.
//
// The served directory is opened once, at start: every file is looked up beneath that descriptor
// (no "..", no symbolic link, no magic link), must be a regular file with one link, and is opened
// with the file-system identity of the user the files belong to. Once a client address is set,
// datagrams from anyone else are dropped unanswered; a transfer that stalls ends.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

class QUdpSocket;

class TFTP
{
public:
    TFTP(quint16 port, int blockSize, const QString &directory);
    virtual ~TFTP();
    TFTP(const TFTP &) = delete;
    TFTP &operator=(const TFTP &) = delete;

    void setCommandWaitTimeout(quint32 milliseconds);
    // Opens the served directory (done by start() at the latest); false with the reason.
    bool openDirectory(QString *reason);
    // The served directory, opened O_PATH; -1 before openDirectory().
    int directoryDescriptor() const;
    // Files are opened with this user's and group's file-system identity (when running as root).
    void setFileOwner(uid_t uid, gid_t gid);
    // Only this address is served; datagrams from any other are dropped. Null: anyone.
    void setClientAddress(const QHostAddress &address);
    // Other sockets served while a transfer waits for its acknowledgements: `onReadable` is
    // called whenever `fd` has something to read.
    void addSideSocket(int fd, std::function<void()> onReadable);
    // A transfer that gets fewer than `bytes` acknowledged within `milliseconds` ends.
    void setStallLimit(int milliseconds, qint64 bytes);
    // Serves only what arrives on this network interface; set before start(). Empty: any.
    void setInterface(const QString &interface);
    // Asked between blocks and while waiting for an acknowledgement (at least every 100 ms): true
    // ends the running transfer. May be called on the serving thread only.
    void setStopCheck(std::function<bool()> check);
    void setTIMode(bool on);
    // The largest block size a client may negotiate (besides the link's MTU). Safe to call from
    // another thread: the new size is taken up before the next request.
    void setTftpBlockSize(int blockSize);
    // The largest window (RFC 7440) a client may negotiate; 1 sends every block alone.
    void setWindowSizeLimit(int blocks);
    // Forgets a failed transfer not yet taken.
    void clearFailedTransfer();
    void setProgressUpdateCallback(std::function<void(float)> hook);
    void setOnReadSuccess(std::function<void(const QByteArray &)> hook);

    // The queries below may be made from another thread while run() serves.
    float getProgress() const;
    // The share of the image ("uniflash") delivered: its parts' acknowledged bytes over its size;
    // 1.0 only once every part was delivered completely.
    double imageProgress() const;
    // The descriptor the server receives on (for a caller's poll), -1 before start().
    int socketDescriptor() const;
    // A request that came during the last transfer waits: run() serves it without waiting.
    bool hasWaitingRequest() const;
    QByteArray getLastFileName() const;
    bool isTiboot3BinSent(); // read and clear
    // The name of the first file whose transfer to the client failed since the last call
    // (escaped for a log), empty when none did: read and clear.
    QByteArray takeFailedTransfer();

    int start();
    // 0 when a request was handled or refused, -12 when nothing arrived in time, -1 when the
    // wake-up carried no datagram, the server is not started, or a transfer failed.
    int run(bool unused);
    void stop();

protected:
    virtual int onRead(const char *fileName);
    virtual int onWrite(const char *fileName);
    virtual qint64 onReadData(char *buffer, qint64 size);
    virtual void onClose();

private:
    enum Opcode : quint16 { RRQ = 1, WRQ = 2, DATA = 3, ACK = 4, ERROR = 5, OACK = 6 };
    enum class Ack { Received, Missing, TransferEnded };
    struct OutgoingBlock {
        QByteArray packet;
        quint16 number = 0;
        qint64 endOffset = 0; // bytes of the transfer up to the end of this block
        bool last = false;
    };
    struct SideSocket {
        int fd;
        std::function<void()> onReadable;
    };

    void adoptRequestedBlockSize();
    int bindSocket();
    int parseRq();
    bool parseRrq(const QByteArray &fileName);
    bool parseWrq(const QByteArray &fileName);
    bool negotiateOptions(const QByteArray &fileName);
    int processRead();
    OutgoingBlock nextBlock(quint16 number, qint64 bytesRead);
    static size_t acknowledgedCount(const std::deque<OutgoingBlock> &window, quint16 number);
    qint64 readBlockInto(char *data, qint64 bytesSent);
    bool sendDatagram(const QByteArray &packet);
    bool sendBlock(const QByteArray &packet, bool lastBlock, quint16 blockNumber);
    Ack waitForAck(quint16 &number);
    bool stopRequested();
    bool stalled(qint64 bytesAcknowledged);
    bool fromClient(const QHostAddress &address);
    int waitReadable(int milliseconds);
    void recordPartDelivery(qint64 bytesAcknowledged, bool complete);
    bool isTransferPeer(const QHostAddress &address, quint16 port) const;
    void refuseStranger(const QByteArray &datagram, const QHostAddress &address, quint16 port);
    void takeWaitingRequest();
    void sendError(quint16 code, const QByteArray &message);
    void sendErrorTo(quint16 code, const QByteArray &message, const QHostAddress &address,
                     quint16 port);
    void finishTransfer(qint64 bytesSent);
    void recordFailure(const QByteArray &name);
    float progressAfter(qint64 bytesSent) const;
    int openSplitPart(const QByteArray &requestedName);
    int openPlainFile(const QByteArray &requestedName);
    int openInDirectory(const QByteArray &name);
    int openAsFileOwner(const QByteArray &name);
    QByteArray requestedFileName() const;
    qint64 transferSize() const;
    void logPacketState(const QByteArray &packet, qint64 sent) const;

    quint16 _port;
    std::unique_ptr<QUdpSocket> _socket;
    QHostAddress _peerAddress;
    quint16 _peerPort = 0;
    QByteArray _packetBuffer;
    qint64 _lastDatagramLength = 0;
    // A request that came from someone else during a transfer, served after it.
    QByteArray _waitingRequest;
    QHostAddress _waitingAddress;
    quint16 _waitingPort = 0;
    QFile _file;
    qint64 _fileSize = 0; // of the file being sent, taken once per transfer
    QString _openedPath;
    QDir _directory;
    int _directoryFd = -1;
    std::optional<std::pair<uid_t, gid_t>> _fileOwner;
    QHostAddress _clientAddress;
    quint64 _droppedDatagrams = 0;
    std::vector<SideSocket> _sideSockets;
    int _stallLimitMs = 10000;
    qint64 _stallLimitBytes = 64 * 1024;
    QDeadlineTimer _stallDeadline;
    qint64 _bytesAtStallMark = 0;
    QString _interface;
    int _blockSize; // the largest a client may negotiate
    int _bufferSize;
    int _transferBlockSize = 512; // of the running transfer
    int _transferWindowSize = 1;  // of the running transfer
    int _windowSizeLimit = 16;    // the largest window a client may negotiate
    int _linkBlockLimit = 65464;  // the largest block that fits the link's MTU
    std::atomic<int> _requestedBlockSize;
    qint64 _splitModeSize = 1073741824;
    quint32 _commandWaitTimeout = 30000;
    bool _tiMode = false;
    bool _splitMode = false;
    std::atomic<bool> _tiboot3Sent{false};
    std::atomic<float> _progress{0.0f};
    int _partIndex = 0;
    mutable QMutex _failureLock;
    QByteArray _failedTransfer;
    mutable QMutex _lastFileNameLock;
    QByteArray _lastFileName;
    mutable QMutex _deliveryLock;
    qint64 _deliveredPartSize = 0; // of the image whose parts are counted
    qint64 _partAcknowledged[10] = {};
    bool _partComplete[10] = {};
    std::function<bool()> _stopCheck;
    bool _stopped = false; // the stop check has asked for the end of the running transfer
    std::function<void(float)> _progressHook;
    std::function<void(const QByteArray &)> _readSuccessHook;
};
