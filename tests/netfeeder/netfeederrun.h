#pragma once
// A netfeeder process started inside a network namespace, with its log (standard output and
// error together) collected. Ended with SIGTERM, and killed if it does not end, on every path.
//
// netfeeder ends when it finds no control channel, so by default the run listens on a control
// socket in a private directory in the main program's place, passes its path, and holds the
// connection open. With Channel::None no socket is passed.

#include "netnspair.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>

namespace q5test
{

class NetfeederRun
{
public:
    enum class Channel { Held, None };

    NetfeederRun(const QString &program, const QString &ns, const QStringList &arguments,
                 Channel channel = Channel::Held)
    {
        QStringList allArguments = arguments;
        if (channel == Channel::Held) {
            _channel.listen(socketPath());
            allArguments << QStringLiteral("--control-socket") << socketPath();
        }
        start(QStringLiteral("ip"), NetnsPair::execArguments(ns, program, allArguments));
    }
    // Runs a command line of the test's choosing (a launcher such as the pkexec stand-in first).
    explicit NetfeederRun(const QStringList &command) { start(command.first(), command.mid(1)); }
    ~NetfeederRun() { terminate(); }

    // A control socket path in a directory only root may enter, as netfeeder wants it.
    QString socketPath() const { return _socketDir.filePath(QStringLiteral("control")); }
    NetfeederRun(const NetfeederRun &) = delete;
    NetfeederRun &operator=(const NetfeederRun &) = delete;

    // Waits until the log holds `text`; false when the program ended or the time ran out first.
    bool waitForLog(const QByteArray &text, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!log().contains(text)) {
            if (_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return log().contains(text);
            QTest::qSleep(50);
        }
        return true;
    }
    bool waitForServing() { return waitForLog("Main loop started!"); }

    // The next line netfeeder sends on the held channel; empty when none comes in time.
    QByteArray channelLine(int timeoutMs = 5000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        if (!_connection && (_channel.hasPendingConnections() ||
                             _channel.waitForNewConnection(int(deadline.remainingTime()))))
            _connection = _channel.nextPendingConnection();
        while (_connection && !_connection->canReadLine() && !deadline.hasExpired())
            _connection->waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        return _connection && _connection->canReadLine() ? _connection->readLine().trimmed()
                                                         : QByteArray();
    }

    // Everything the program has written so far.
    QByteArray log()
    {
        _log += _logFile.readAll();
        return _log;
    }

    bool waitForExit(int timeoutMs)
    {
        const bool ended =
            _process.state() == QProcess::NotRunning || _process.waitForFinished(timeoutMs);
        log();
        return ended;
    }
    bool isRunning() const { return _process.state() != QProcess::NotRunning; }
    // The exit code, or -1 after a crash or a kill.
    int exitCode() const
    {
        return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
    }

    // The program's peak resident memory (VmHWM) in KiB, or -1.
    qint64 peakMemoryKiB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // Sends a signal to the program itself (`ip netns exec` has become the program).
    void sendSignal(int signal)
    {
        if (_process.state() != QProcess::NotRunning)
            ::kill(pid_t(_process.processId()), signal);
    }

    void terminate()
    {
        if (_process.state() == QProcess::NotRunning)
            return;
        _process.terminate();
        if (!_process.waitForFinished(10000)) {
            _process.kill();
            _process.waitForFinished(5000);
        }
    }

private:
    void start(const QString &program, const QStringList &arguments)
    {
        // A file, not a pipe: a full pipe would stall the program in the middle of a transfer.
        _logFile.open();
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.setStandardOutputFile(_logFile.fileName());
        _process.start(program, arguments);
        _process.waitForStarted(10000);
    }

    QTemporaryDir _socketDir;
    // Connections wait in the listening queue, open, until the server goes.
    QLocalServer _channel;
    QLocalSocket *_connection = nullptr; // owned by _channel
    QTemporaryFile _logFile;
    QProcess _process;
    QByteArray _log;
};

} // namespace q5test
