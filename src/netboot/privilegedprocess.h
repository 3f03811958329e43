#pragma once
// The program's side of the network-boot server netfeeder: the pkexec child and the control
// channel it connects back to, with one typed call per command of the contract
// (netfeederprotocol.h). Every call is bounded by a time limit and gives up early when the cancel
// check says so or the child has ended; an answer that does not come is an empty optional.
//
// The channel's socket lives in a directory made for this one run, which only this user may
// enter: under $XDG_RUNTIME_DIR, or else a fresh directory under /tmp. netfeeder is given the
// socket's full path and checks both the directory and the listener's user.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

class PrivilegedProcess : public QObject
{
    Q_OBJECT
public:
    enum class LinkSpeed { Mbit100, Mbit1000 };
    // What became of the link after a speed change.
    enum class LinkChange { Changed, KeptAsItWas, Down };
    enum class WarningKind { DefaultRoute, OtherDhcpServer };
    struct Warning {
        WarningKind kind;
        QString detail; // the interface or the other server's address, printable ASCII
    };

    explicit PrivilegedProcess(QObject *parent = nullptr);
    // Kills a child still running and removes the socket and its directory.
    ~PrivilegedProcess() override;

    // Asked during every wait (at least every 100 ms): true gives up the call.
    void setCancelCheck(std::function<bool()> cancelled);

    // Makes the private directory and listens on the socket in it; false with a log line.
    bool listen();
    QString socketPath() const;
    // Starts `program` through pkexec to serve `directory` on `interface`, told where the
    // control socket is. listen() first.
    void start(const QString &program, const QString &interface, const QString &directory);
    // Waits for netfeeder to connect; false when the time ran out, the child ended or the wait
    // was cancelled.
    bool waitForConnection(int timeoutMs);
    bool isRunning();
    // Of a child that has ended: its exit code, or -1 after a crash.
    int exitCode() const;

    std::optional<bool> isSblUartReady();
    bool notifyFileSend();
    // The name netfeeder announces after notifyFileSend(); empty when none came in time.
    QByteArray waitForFileNotice(int timeoutMs);
    // The link's new state (netfeeder may take up to a minute to tell).
    std::optional<LinkChange> setLinkSpeed(LinkSpeed speed, int timeoutMs);
    // The share of the image the board has received, 0 to 1.
    std::optional<double> imageProgress();
    // The file whose transfer to the board failed since the last question; empty when none did.
    std::optional<QByteArray> failedTransfer();
    // Whether the board's BOOTP/DHCP request has been answered.
    std::optional<bool> hasBoardAsked();
    bool allowLargerTftpBlocks();
    // Warnings netfeeder sent since the last call.
    QList<Warning> takeWarnings();

    // Tells netfeeder to quit, waits up to 3 s for it to end, else kills it (and waits 1 s).
    void stop();
    // What a netfeeder that was killed could not do itself: `program` run once more through
    // pkexec takes the server address off `interface`. True when that ended in success.
    // Bounded (a person may have to answer the prompt); the cancel check ends it early.
    static bool restoreInterface(const QString &program, const QString &interface,
                                 const std::function<bool()> &cancelled);
    // pkexec's exit codes when the user dismissed the prompt or was not authorised.
    static bool isAuthorisationRefusal(int exitCode);

    static constexpr int exchangeTimeoutMs = 1000;
    static constexpr int connectionTimeoutMs = 10000;

private:
    bool _send(const QByteArray &command);
    QByteArray _receive(int timeoutMs);
    std::optional<QByteArray> _value(const QByteArray &command, int timeoutMs);
    std::optional<bool> _okOrNok(const QByteArray &command, int timeoutMs);
    bool _waitForLine(int timeoutMs);
    bool _takeWarning(const QByteArray &line);
    void _dropConnection();
    void _removeSocketDirectory();

    QProcess _process;
    bool _started = false;
    QLocalServer *_server;
    QLocalSocket *_connection = nullptr;
    QString _socketDirectory;
    std::function<bool()> _cancelled;
    QList<Warning> _warnings;
};
