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
// The served directory is opened once, at start (see TftpServedFile for how files are looked up
// beneath it). Once a client address is set, datagrams from anyone else are dropped unanswered; a
// transfer that stalls ends.
//
// The pieces: TftpPort (the bound socket and its waits), TftpCodec (packets and options),
// TftpServedFile (the file a transfer reads) and TftpTransfer (one transfer's windows).

#include "tftpcodec.h"
#include "tftpport.h"
#include "tftpservedfile.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <sys/types.h>

class TFTP
{
public:
    TFTP(quint16 port, int blockSize, const QString &directory);
    ~TFTP();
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

private:
    int serveRequest(const TftpPort::Request &request);
    int serveRead(const TftpPort::Request &request);
    TftpCodec::OptionLimits optionLimits(const QByteArray &fileName) const;
    void blockAcknowledged(qint64 endOffset, bool last);
    void recordPartDelivery(qint64 bytesAcknowledged, bool complete);
    void finishTransfer(qint64 bytesSent);
    void recordFailure(const QByteArray &name);

    const quint16 _portNumber;
    TftpPort _port;
    TftpServedFile _file;
    QString _interface;
    std::atomic<int> _blockSize; // the largest a client may negotiate
    quint32 _commandWaitTimeout = 30000;
    int _stallLimitMs = 10000;
    qint64 _stallLimitBytes = 64 * 1024;
    bool _tiMode = false;
    std::function<bool()> _stopCheck;
    std::function<void(float)> _progressHook;
    std::function<void(const QByteArray &)> _readSuccessHook;

    // Of the running transfer.
    qint64 _fileSize = 0;
    qint64 _partOffset = 0;

    std::atomic<bool> _tiboot3Sent{false};
    std::atomic<float> _progress{0.0f};
    mutable QMutex _failureLock;
    QByteArray _failedTransfer;
    mutable QMutex _lastFileNameLock;
    QByteArray _lastFileName;
    mutable QMutex _deliveryLock;
    qint64 _deliveredPartSize = 0; // of the image whose parts are counted
    qint64 _partAcknowledged[10] = {};
    bool _partComplete[10] = {};
};
