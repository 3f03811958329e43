// netfeeder: BOOTP/DHCP and TFTP server for network-booting a board on one Ethernet interface.

#include "interfacesettings.h"
#include "invoker.h"
#include "netfeeder.h"
#include "netfeederprotocol.h"
#include "tftpserver.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QTimer>
#include <grp.h>
#include <memory>
#include <net/if.h>
#include <unistd.h>

namespace
{

// Used whenever --port is absent or unusable; 69 is the well-known TFTP port.
constexpr quint16 defaultPort = 69;
// RFC 2348 range; a block size of 0 would never end a transfer.
constexpr int minBlockSize = 8;
constexpr int maxBlockSize = 65464;
// A client gets the block size it asks for, up to what fits one frame of the link.
constexpr int defaultBlockSize = maxBlockSize;
// Passed to the TFTP server through setCommandWaitTimeout below.
constexpr quint32 commandWaitTimeoutMs = 100;

// Every option description below is looked up under the translation context "main".
QString tr(const char *text)
{
    return QCoreApplication::translate("main", text);
}

// Each option keeps its default value here. serverName, blockSize, port, targetDirectory,
// singleRun and controlSocket have none, so their absence is tested with isSet or shows as an
// empty value.
struct Options {
    QCommandLineOption interface {
        {"i", "interface"}, tr("Interface name (Ex: Ethernet)"), "interface", "eno1"
    };
    QCommandLineOption speed{
        {"s", "speed"}, tr("Interface speed (1/10/100/1000)."), "speed", "100"};
    QCommandLineOption duplex{{"d", "duplex"}, tr("Duplex type (half/full)."), "duplex", "full"};
    QCommandLineOption serverIp{{"si", "server-ip"},
                                tr("Server ip (this pc) address (Ex: 10.42.0.1)."),
                                "server-ip",
                                "10.42.0.11"};
    QCommandLineOption offeredIp{{"oi", "offered-ip"},
                                 tr("Client ip (served pc) address (Ex: 10.42.0.2)."),
                                 "offered-ip",
                                 "10.42.0.12"};
    QCommandLineOption serverName{{"sn", "server-name"}, tr("Server name"), "server-name"};
    QCommandLineOption bootFile{
        {"f", "bootfile"},
        tr("Bootfile name which will be pulled from tftp server (Ex: tiboot3.bin)."),
        "bootfile",
        "tiboot3.bin"};
    QCommandLineOption blockSize{{"b", "blocksize"}, tr("TFTP block size"), "blocksize"};
    QCommandLineOption port{{"p", "port"}, tr("TFTP port."), "port"};
    QCommandLineOption targetDirectory{
        {"t", "target-directory"}, tr("Copy all source files into <directory>."), "directory"};
    QCommandLineOption singleRun{
        {"sr", "single-run"}, tr("Serve only <filename> and exit."), "filename"};
    // The name is the shared protocol constant without its first two characters. It takes no
    // value, so it is a plain switch tested with isSet.
    QCommandLineOption restoreInterface{
        QString::fromLatin1(NetfeederProtocol::optionRestoreInterface).mid(2),
        tr("Take the server address off the interface, turn auto-negotiation back on and exit.")};
    QCommandLineOption controlSocket{
        QString::fromLatin1(NetfeederProtocol::optionControlSocket).mid(2),
        tr("Full path of the main program's control socket (in a directory only the invoking user "
           "may enter)."),
        "path"};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({interface, speed, duplex, serverIp, offeredIp, serverName, bootFile,
                           blockSize, port, targetDirectory, singleRun, controlSocket,
                           restoreInterface});
    }
};

// A value toUShort rejects, or 0, falls back to 69. "70000" does not fit 16 bits and fails, while
// "6969" is used as given.
quint16 portFrom(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    if (!parser.isSet(option))
        return defaultPort;
    const QString value = parser.value(option);
    bool ok = false;
    const quint16 port = value.toUShort(&ok, 10);
    if (ok && port != 0)
        return port;
    qDebug().noquote() << "Port is not valid (" + value + ") using default port" << defaultPort;
    return defaultPort;
}

// Only 8 to 65464 is accepted. "4" or "abc" gives the default 65464, while "1428" is kept.
int blockSizeFrom(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    if (!parser.isSet(option))
        return defaultBlockSize;
    const QString value = parser.value(option);
    bool ok = false;
    const int blockSize = value.toInt(&ok, 10);
    if (ok && blockSize >= minBlockSize && blockSize <= maxBlockSize)
        return blockSize;
    qDebug().noquote() << "Blocksize is not valid (" + value + ") using default blocksize"
                       << defaultBlockSize;
    return defaultBlockSize;
}

// Without the option the current directory stays as it is.
QString targetDirectoryFrom(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    if (!parser.isSet(option))
        return programDirectory;
    const QString value = parser.value(option);
    // A relative value is resolved against the current working directory. An empty value or a path
    // that does not exist falls back to the program's own directory.
    QString directory = QDir(value).absolutePath();
    if (value.isEmpty() || !QDir(directory).exists()) {
        qDebug().noquote() << "Target directory not valid (" + value +
                                  ") using default target directory"
                           << programDirectory;
        directory = programDirectory;
    }
    // The working directory is moved only when the option is given, to the chosen or the fallback
    // directory.
    QDir::setCurrent(directory);
    return directory;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // Single-dash words are parsed as long options, so "-si" is the server-ip option rather than
    // -s followed by -i.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    const Options options;
    options.addTo(parser);
    // process() handles --help and exits on an unknown option before any of the privilege steps
    // below.
    parser.process(app);

    // It is found before anything else, so every later ownership check uses this user rather than
    // root.
    const std::optional<Invoker> invoker = findInvoker();
    if (!invoker) {
        qWarning().noquote() << "[netfeeder] PKEXEC_UID is no user id, refusing to serve";
        return refusedExitCode;
    }
    // Root's own groups open nothing here: files are opened as the invoking user.
    if (geteuid() == 0)
        setgroups(0, nullptr);

    if (parser.isSet(options.restoreInterface)) {
        // What a netfeeder that was killed left on the interface; nothing else is touched, and
        // only an interface that exists is (its name goes to ip and ethtool).
        const QString interface = parser.value(options.interface);
        // A leading '-' is refused so that ip or ethtool cannot read the name as an option.
        if (interface.isEmpty() || interface.startsWith(QLatin1Char('-')) ||
            if_nametoindex(interface.toLocal8Bit().constData()) == 0) {
            qWarning().noquote() << "[netfeeder] no interface"
                                 << NetfeederProtocol::escapedForLog(interface.toLocal8Bit())
                                 << "to restore";
            return refusedExitCode;
        }
        // The address comes from --server-ip or its default, so it has to be the one the killed
        // run added for ip to delete it.
        revertInterfaceSettings(interface, parser.value(options.serverIp));
        return 0;
    }

    const quint16 port = portFrom(parser, options.port);
    const int blockSize = blockSizeFrom(parser, options.blockSize);
    // targetDirectoryFrom may change the working directory, and it runs before the TFTP server is
    // built on the directory it returns.
    const QString directory = targetDirectoryFrom(parser, options.targetDirectory);

    FeederSettings settings;
    settings.interface = parser.value(options.interface);
    auto server = std::make_unique<TFTP>(port, blockSize, directory);
    QString reason;
    // The order matters: the descriptor is checked only after openDirectory succeeded. With
    // ownerOnly false, others may read the directory but not write in it.
    if (!server->openDirectory(&reason) ||
        !isInvokersPrivateDirectory(server->directoryDescriptor(), *invoker, false, &reason)) {
        qWarning().noquote() << "[netfeeder] refusing to serve" << directory << ":" << reason;
        return refusedExitCode;
    }
    server->setFileOwner(invoker->uid, invoker->gid);
    server->setInterface(settings.interface);
    server->setCommandWaitTimeout(commandWaitTimeoutMs);
    server->setTIMode(true);
    // A failed start is only logged; the run still goes on to doWork.
    if (server->start() < 0)
        qDebug().noquote() << "[feedertftp]"
                           << "server init failed!";

    settings.speed = parser.value(options.speed);
    settings.duplex = parser.value(options.duplex);
    settings.serverIp = parser.value(options.serverIp);
    settings.offeredIp = parser.value(options.offeredIp);
    settings.serverName = parser.value(options.serverName);
    settings.bootFile = parser.value(options.bootFile);
    settings.controlSocket = parser.value(options.controlSocket);
    settings.invoker = *invoker;
    // Once the board is up, nobody else on the link is served.
    server->setClientAddress(QHostAddress(settings.offeredIp));

    // The handlers are installed before the event loop, so a SIGTERM or SIGINT during doWork only
    // records the signal for the serving loop to see.
    installTerminationHandlers();
    // The call is deferred with a zero timeout so that doWork runs inside the event loop. Its
    // return value becomes app.exec()'s result and so the exit code.
    QTimer::singleShot(0, &app, [&]() { QCoreApplication::exit(doWork(settings, *server)); });
    const int exitCode = app.exec();
    // The server is destroyed explicitly while the QCoreApplication still exists, before main
    // returns.
    server.reset();
    return exitCode;
}
