#pragma once
// The control channel to the main program: a line-based exchange over the local socket whose
// full path the program passes, run on a thread of the shared pool while the main loop serves.
// netfeeder runs as root: it connects only to a socket in a directory of the invoking user that
// nobody else may enter, and talks only to a listener of that user (its peer credentials).

#include "feederflags.h"
#include "invoker.h"

#include <QByteArray>
#include <QRunnable>
#include <QString>

class QLocalSocket;
class TFTP;

class ControlChannel : public QRunnable
{
public:
    ControlChannel(TFTP &server, const QString &interface, const QString &serverIp,
                   const QString &socketPath, const Invoker &invoker, FeederFlags &flags);
    void run() override;

    // A connected descriptor to the invoker's listener at `socketPath`, or -1 with the reason.
    static int connectToListener(const QString &socketPath, const Invoker &invoker, int timeoutMs,
                                 QString *reason);

private:
    bool connectToMainProgram(QLocalSocket &socket);
    void sendPendingLines(QLocalSocket &socket);
    bool waitForLine(QLocalSocket &socket);
    // Carries out one acknowledged command; false when the channel is to end.
    bool execute(QLocalSocket &socket, const QByteArray &command);
    void sendLine(QLocalSocket &socket, const QByteArray &line);
    QByteArray okOrNok(bool ok) const;

    TFTP &_server;
    QString _interface;
    QString _serverIp;
    QString _socketPath;
    Invoker _invoker;
    FeederFlags &_flags;
    // The rest of a line too long to be a command is still to come.
    bool _inOverlongLine = false;
};
