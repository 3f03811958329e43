// Bytes of arbitrary content sent by whoever sits at the other end of netfeeder's control channel
// (netfeeder runs as root): the real channel thread reads them line by line and answers, up to
// the "quit" that follows them. The control socket lives in a private temporary directory.

#include "controlchannel.h"
#include "feederflags.h"
#include "fuzzinput.h"
#include "tftpserver.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace
{
QTemporaryDir *dir = nullptr;
QLocalServer *mainProgram = nullptr;
TFTP *server = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    dir = new QTemporaryDir;
    qputenv("TMPDIR", QFile::encodeName(dir->path()));
    // The link-speed commands run pkexec, ip and ethtool: none is found here, so a flood of them
    // costs no processes (and changes no interface of this machine).
    qputenv("PATH", QFile::encodeName(dir->path()));
    mainProgram = new QLocalServer;
    if (!mainProgram->listen(dir->filePath(QStringLiteral("control"))))
        std::abort();
    server = new TFTP(0, 512, dir->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FeederFlags flags;
    const Invoker invoker{getuid(), getgid()};
    ControlChannel channel(*server, QStringLiteral("q5fuzz0"), QStringLiteral("10.42.0.11"),
                           dir->filePath(QStringLiteral("control")), invoker, flags);
    std::atomic<bool> ended{false};
    std::thread feeder([&channel, &ended] {
        channel.run();
        ended = true;
    });

    // A "quit" of its own ends every exchange: the channel must get to it whatever came before.
    QLocalSocket *peer = nullptr;
    if (mainProgram->waitForNewConnection(5000)) {
        peer = mainProgram->nextPendingConnection();
        peer->write(reinterpret_cast<const char *>(data), qint64(size));
        peer->write("\nquit\n");
        while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(1000)) {
        }
    }
    // The answers are read as the main program reads them.
    while (!ended) {
        if (peer && peer->waitForReadyRead(5))
            peer->readAll();
        else if (!peer)
            QThread::msleep(5);
    }
    feeder.join();
    delete peer;
    return 0;
}
