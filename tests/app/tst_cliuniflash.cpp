// The head-less network-boot flash, end to end through the real program: boot files, list and
// image from the local repository server, netfeeder through a pkexec shim beside a veth, and a
// simulated AM67 board on the other end of the veth and of a pty pair.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "simam67board.h"
#include "testenv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

namespace
{

const QString boardName = QStringLiteral("orl-am67-test");
const QStringList bootFileNames{QStringLiteral("texas_am67_sbl_orlboot.release.hs_fs.tiimage"),
                                QStringLiteral("texas_am67_sbl_emmcboot.release.hs_fs.tiimage"),
                                QStringLiteral("linux.appimage.hs_fs"),
                                QStringLiteral("u-boot.img")};
const QByteArray uEnvBefore = "bootdev=mmcblk1p2\nbootpart=1:1\n";
const QByteArray uEnvAfter = "bootdev=mmcblk0p2\nbootpart=0:1\n";

} // namespace

class tst_cliuniflash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void flashesAListedImage();
    void flashesALocalImageForTheNamedBoard();
    void refusesWithoutABoard();
    void needsTheBoardPorts();

private:
    void serveRepository(HttpServer &http, const QString &imageUrl);
    ImagerCli::Result runCli(ImagerCli &cli, const QStringList &args);

    QTemporaryDir _tmp;
};

void tst_cliuniflash::initTestCase()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("rx");
    Q5_REQUIRE_TOOL("socat");
    Q5_REQUIRE_TOOL("mtype");
    QVERIFY(_tmp.isValid());
    QVERIFY2(QFileInfo(QFileInfo(QStringLiteral(Q5_IMAGER_PATH)).dir().filePath("netfeeder"))
                 .isExecutable(),
             "netfeeder must lie beside the program");
}

void tst_cliuniflash::serveRepository(HttpServer &http, const QString &imageUrl)
{
    quint32 seed = 20;
    for (const QString &name : bootFileNames) {
        http.addFile(QStringLiteral("images/boot/%1/%2").arg(boardName, name),
                     randomBytes(2000 + 900 * seed, seed));
        ++seed;
    }
    const QJsonObject image{
        {"name", "Test OS"}, {"url", imageUrl}, {"devices", QJsonArray{boardName}}};
    const QJsonObject other{{"name", "Other board's OS"},
                            {"url", http.url("/os/other.img")},
                            {"devices", QJsonArray{"orl-other"}}};
    const QJsonObject category{{"name", "Operating systems"},
                               {"subitems", QJsonArray{other, image}}};
    const QJsonObject list{{"os_list", QJsonArray{category}}};
    http.addFile(QStringLiteral("images/list.json"), QJsonDocument(list).toJson());
}

// Runs the program with a private TMPDIR: the channel's local socket has a fixed name.
ImagerCli::Result tst_cliuniflash::runCli(ImagerCli &cli, const QStringList &args)
{
    cli.setEnv(QStringLiteral("TMPDIR"), _tmp.path());
    return cli.run(args, 300000);
}

// A 101 MiB image (no multiple of 5120 bytes), its board named only by the repository list.
void tst_cliuniflash::flashesAListedImage()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());

    FatImage::Options o;
    o.fatBits = 16;
    FatImage image(o);
    QVERIFY2(image.ok(), qPrintable(image.error()));
    QVERIFY(image.mcopy(QStringLiteral("uEnv.txt"), uEnvBefore));
    const qint64 imageSize = 101LL * 1024 * 1024;
    const quint64 tail = image.partitionOffset() + image.partitionSize();
    QVERIFY(image.truncate(quint64(imageSize)));
    // Data at the start of the area behind the partition and at the very end; holes between.
    QVERIFY(image.writeBytes(tail, randomBytes(256 * 1024, 5)));
    QVERIFY(image.writeBytes(quint64(imageSize) - 4096, randomBytes(4096, 6)));
    const QString served = QDir(http.root()).filePath(QStringLiteral("os/image.img"));
    QVERIFY(QDir().mkpath(QFileInfo(served).path()));
    QVERIFY(sh(QStringLiteral("cp --sparse=always '%1' '%2'").arg(image.path(), served)).ok());
    serveRepository(http, http.url(QStringLiteral("/os/image.img")));

    QVERIFY(board.start());
    ImagerCli cli;
    const ImagerCli::Result r =
        runCli(cli, {QStringLiteral("--serial"), board.serialPort(), QStringLiteral("--ethernet"),
                     board.ethernetPort(), QStringLiteral("--repository-server"), http.baseUrl(),
                     http.url(QStringLiteral("/os/image.img")), QStringLiteral("uniflash")});
    QVERIFY2(r.exitCode == 0, (r.err + r.out + board.log()).constData());
    QVERIFY(r.err.contains("Sending"));
    // On a line of its own, so that the progress line does not cut it.
    QVERIFY2(r.err.contains("  The board has received the whole image; wait for it to finish "
                            "writing before powering off.\n"),
             r.err.constData());
    QVERIFY2(board.waitForExit(10000) && board.exitCode() == 0, board.log().constData());

    // The boot files came from the given server, for the board the list names.
    int bootRequests = 0;
    for (const QJsonObject &request : http.requests())
        bootRequests +=
            request.value("path").toString().startsWith("/images/boot/" + boardName + '/');
    QCOMPARE(bootRequests, 4);

    const QByteArray emmc = readFile(board.emmcPath());
    const qint64 padded = (imageSize + 5119) / 5120 * 5120;
    QCOMPARE(emmc.size(), padded);
    const QByteArray original = readFile(image.path());
    const qint64 partStart = qint64(image.partitionOffset());
    QVERIFY(emmc.left(partStart) == original.left(partStart));
    QVERIFY(emmc.mid(qint64(tail), imageSize - qint64(tail)) == original.mid(qint64(tail)));
    QVERIFY(emmc.mid(imageSize) == QByteArray(padded - imageSize, '\0'));
    QVERIFY(writeFile(image.path(), emmc.left(imageSize)));
    QCOMPARE(image.mtype(QStringLiteral("uEnv.txt")).out, uEnvAfter);
    QVERIFY(image.fsck().ok());

    QVERIFY2(board.hostSideProcesses().isEmpty(), qPrintable(board.hostSideProcesses().join(' ')));
    QVERIFY(!board.hostAddresses().contains("10.42.0.11"));
}

void tst_cliuniflash::flashesALocalImageForTheNamedBoard()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    serveRepository(http, http.url(QStringLiteral("/os/unused.img")));
    FatImage::Options o;
    o.fatBits = 16;
    FatImage image(o);
    QVERIFY2(image.ok(), qPrintable(image.error()));
    QVERIFY(image.mcopy(QStringLiteral("uEnv.txt"), uEnvBefore));
    const QByteArray original = image.readAll();

    QVERIFY(board.start());
    ImagerCli cli;
    const ImagerCli::Result r =
        runCli(cli, {QStringLiteral("--serial"), board.serialPort(), QStringLiteral("--ethernet"),
                     board.ethernetPort(), QStringLiteral("--board"), boardName,
                     QStringLiteral("--repository-server"), http.baseUrl(), image.path(),
                     QStringLiteral("uniflash")});
    QVERIFY2(r.exitCode == 0, (r.err + r.out + board.log()).constData());
    QVERIFY2(board.waitForExit(10000) && board.exitCode() == 0, board.log().constData());

    const QByteArray emmc = readFile(board.emmcPath());
    QCOMPARE(emmc.size(), (original.size() + 5119) / 5120 * 5120);
    QVERIFY(emmc.left(qint64(image.partitionOffset())) ==
            original.left(qint64(image.partitionOffset())));
    QVERIFY(writeFile(image.path(), emmc.left(original.size())));
    QCOMPARE(image.mtype(QStringLiteral("uEnv.txt")).out, uEnvAfter);
}

void tst_cliuniflash::refusesWithoutABoard()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("image.img"));
    QVERIFY(writeFile(local, randomBytes(5120)));

    ImagerCli cli;
    const ImagerCli::Result r =
        runCli(cli, {QStringLiteral("--serial"), board.serialPort(), QStringLiteral("--ethernet"),
                     board.ethernetPort(), local, QStringLiteral("uniflash")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Error: Uniflash not supported for this board. This error indicates "
                            "corrupted json configuration!"),
             r.err.constData());
    QVERIFY(board.pkexecCalls().isEmpty());
}

void tst_cliuniflash::needsTheBoardPorts()
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("image.img"));
    QVERIFY(writeFile(local, randomBytes(5120)));
    ImagerCli cli;
    const ImagerCli::Result r =
        runCli(cli, {QStringLiteral("--board"), boardName, local, QStringLiteral("uniflash")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("--serial"), r.err.constData());
}

QTEST_GUILESS_MAIN(tst_cliuniflash)
#include "tst_cliuniflash.moc"
