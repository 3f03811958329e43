// A datagram of arbitrary bytes sent to the real TFTP server on the loopback interface: request
// parsing (opcode, name, mode, options, split names), the file lookup beneath the served
// directory and the first answer. Whatever the request, nothing from outside the directory may
// come back.

#include "fuzzinput.h"
#include "tftpserver.h"

#include <QDir>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <memory>

namespace
{
const QByteArray OutsideMarker = "OUTSIDE-THE-SERVED-DIRECTORY";

struct Bed {
    QTemporaryDir root;
    std::unique_ptr<TFTP> server;
    QUdpSocket client;
    quint16 port = 0;
    int stopChecks = 0;
};
Bed *bed = nullptr;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

// A port nobody holds right now; the server binds with SO_REUSEADDR and would share one.
quint16 freePort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        std::abort();
    return probe.localPort();
}

void setUp()
{
    bed = new Bed;
    const QString served = bed->root.filePath(QStringLiteral("served"));
    QDir().mkpath(served + QStringLiteral("/sub"));
    writeFile(bed->root.filePath(QStringLiteral("secret")), OutsideMarker);
    writeFile(served + QStringLiteral("/tiboot3.bin"), QByteArray(1000, 't'));
    writeFile(served + QStringLiteral("/uniflash"), QByteArray(10 * 1024, 'u'));
    writeFile(served + QStringLiteral("/sub/tispl.bin"), QByteArray(600, 's'));
    QFile::link(bed->root.filePath(QStringLiteral("secret")), served + QStringLiteral("/link"));

    bed->port = freePort();
    bed->server = std::make_unique<TFTP>(bed->port, 1468, served);
    bed->server->setInterface(QStringLiteral("lo"));
    bed->server->setTIMode(true);
    bed->server->setCommandWaitTimeout(1000);
    // The first packet of an answer goes out, then the transfer ends: enough to see what the
    // request made of it, without waiting for acknowledgements.
    bed->server->setStopCheck([] { return ++bed->stopChecks > 1; });
    if (bed->server->start() != 0)
        std::abort();
    bed->client.setProxy(QNetworkProxy::NoProxy);
    if (!bed->client.bind(QHostAddress::LocalHost, 0))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1500)
        return 0;
    bed->stopChecks = 0;
    const QByteArray request(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bed->client.writeDatagram(request, QHostAddress::LocalHost, bed->port) != request.size())
        return 0;
    bed->server->run(false);
    while (bed->client.hasPendingDatagrams()) {
        QByteArray answer(int(bed->client.pendingDatagramSize()), Qt::Uninitialized);
        bed->client.readDatagram(answer.data(), answer.size());
        if (answer.contains(OutsideMarker))
            std::abort();
    }
    bed->server->isTiboot3BinSent();
    bed->server->takeFailedTransfer();
    return 0;
}
