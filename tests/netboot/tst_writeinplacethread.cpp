// The network-boot job against a simulated AM67 board: real netfeeder (through a pkexec shim, in
// the host-side namespace of a veth), real XMODEM receivers on a pty, boot files and image from
// the local HTTP server.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "privatebus.h"
#include "shimdir.h"
#include "simam67board.h"
#include "testenv.h"
#include "writeinplacethread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

namespace
{

// Used both as the board name in every job's destination and as the folder under images/boot/ from
// which serveBootFiles serves; the "no board name" row passes an empty name instead.
const QByteArray boardName = "orl-am67-test";
// The repository's four boot files, in serving order. Index 0 is what the board saves as
// tiboot3.bin, index 2 is the stage whose size serveBootFiles can override, and indices 1 and 2
// are compared by prefix after a flash.
const QStringList bootFileNames{QStringLiteral("texas_am67_sbl_orlboot.release.hs_fs.tiimage"),
                                QStringLiteral("texas_am67_sbl_emmcboot.release.hs_fs.tiimage"),
                                QStringLiteral("linux.appimage.hs_fs"),
                                QStringLiteral("u-boot.img")};
// The image's uEnv.txt before the job runs; makeImage and plainDiskImage both copy it into the
// boot partition.
const QByteArray uEnvBefore = "bootdev=mmcblk1p2\nbootpart=1:1\nroot=/dev/mmcblk1p2\n";
// What flashesTheBoard expects uEnv.txt to hold once the image has reached the eMMC.
const QByteArray uEnvAfter = "bootdev=mmcblk0p2\nbootpart=0:1\nroot=/dev/mmcblk0p2\n";

// Waits short enough for a test; each stays long enough for the simulated board.
WriteInPlaceThread::TimeLimits shortLimits()
{
    // Starts from the defaults so that every limit not set below keeps its default value.
    WriteInPlaceThread::TimeLimits limits = WriteInPlaceThread::defaultTimeLimits();
    limits.boardAskMs = 20000;
    limits.serialStartMs = 3000;
    limits.imageStallBaseMs = 5000;
    return limits;
}

// Filled by runJob from the job's signals while it waits for the thread to finish.
struct JobOutcome {
    // One entry for each ended signal that reports a failure. Tests compare this against a
    // one-element list, so a second failure report shows up as an extra entry.
    QStringList errors;
    bool succeeded = false;
    QStringList statuses;
    // Each boardProgress percentage divided by 100, so 100 arrives as 1.0f. flashesTheBoard checks
    // that the last value is exactly that.
    QList<float> progress;
};

} // namespace

// Both declarations are needed so that QTest::addColumn can carry these types as data-driven
// columns in failsAtTheBoard_data.
Q_DECLARE_METATYPE(SimAm67Board::Options)
Q_DECLARE_METATYPE(WriteInPlaceThread::TimeLimits)

class tst_writeinplacethread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flashesTheBoard_data();
    void flashesTheBoard();
    void failsBeforeTheServer_data();
    void failsBeforeTheServer();
    void failsToStartTheServer_data();
    void failsToStartTheServer();
    void failsAtTheBoard_data();
    void failsAtTheBoard();
    void refusesATooLargeImageFirst();
    void takesASlowSerialLine();
    void reportsAKilledServer();
    void offersTheLinkEveryMode();
    void keepsNetworkManagerOff_data();
    void keepsNetworkManagerOff();
    void cancels_data();
    void cancels();

private:
    // Names listed in skip are left unserved. A positive linuxStageSize replaces the size of the
    // third boot file only.
    void serveBootFiles(HttpServer &http, const QStringList &skip = {}, int linuxStageSize = 0);
    QString makeImage(qint64 size);
    // An empty serialPort falls back to the simulated board's own pty. board_ lets a row pass
    // another board name, including an empty one.
    std::unique_ptr<WriteInPlaceThread> makeJob(const QString &url, const SimAm67Board &board,
                                                const QString &bootFileServer,
                                                const Customization &customization = {},
                                                const QByteArray &board_ = boardName,
                                                const QString &serialPort = QString());
    std::unique_ptr<WriteInPlaceThread> makePlainImageJob(const SimAm67Board &board,
                                                          HttpServer &http,
                                                          const QString &bootFileServer = {},
                                                          const QString &serialPort = {});
    QByteArray plainDiskImage();
    // Returns whatever was collected once the job finishes or timeoutMs runs out. A job still
    // running at the timeout is returned as it stands, and the caller's comparisons fail.
    JobOutcome runJob(WriteInPlaceThread &job, int timeoutMs = 120000);
    // With a null board only the runtime and cache directories are checked.
    void verifyCleanedUp(const SimAm67Board *board);
    QString cacheDir() const;

    // Becomes TMPDIR for the whole run, and failsToStartTheServer builds its over-long runtime
    // path inside it.
    QTemporaryDir _tmp;
    // XDG_CACHE_HOME. The job's netboot-* boot-file directories land beneath it, which is where
    // verifyCleanedUp looks.
    QTemporaryDir _xdgCache;
    // XDG_RUNTIME_DIR. It must be empty again after every job, so any directory the job creates
    // here must be removed by then.
    QTemporaryDir _runtime;
    std::unique_ptr<PrivateBus> _bus;
    // Kept alive after makeImage so that flashesTheBoard can read the partition's bounds and later
    // run mtype and fsck on the written-back eMMC contents.
    std::unique_ptr<FatImage> _image;
};

void tst_writeinplacethread::initTestCase()
{
    // The whole run is gated on these macros before any environment is changed.
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("rx");
    Q5_REQUIRE_TOOL("socat");
    Q5_REQUIRE_TOOL("mtype");
    // The channel's socket lives in a directory of its own under the runtime directory.
    QVERIFY(_tmp.isValid() && _xdgCache.isValid() && _runtime.isValid());
    // The three variables point into the test's own temporary directories, so the job's files
    // never mix with the user's and verifyCleanedUp can demand that these directories be empty.
    qputenv("TMPDIR", _tmp.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", _runtime.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", _xdgCache.path().toLocal8Bit());
    // A system bus of the test's own, without NetworkManager unless a test starts its mock: the
    // bus address is read once per process, so the bus comes before the first job.
    _bus = std::make_unique<PrivateBus>();
    QVERIFY2(_bus->isValid(), qPrintable(_bus->errorString()));
    // makeJob's jobs are expected to start the netfeeder next to the test binary, as the
    // serverStart pattern in flashesTheBoard shows, so a missing one stops the run here.
    QVERIFY2(QFileInfo(QCoreApplication::applicationDirPath() + "/netfeeder").isExecutable(),
             "netfeeder must lie beside the test program");
}

void tst_writeinplacethread::init()
{
    // Resetting both before and after each test keeps an image left by a failing test from
    // reaching the next one.
    _image.reset();
}

void tst_writeinplacethread::cleanup()
{
    _image.reset();
}

QString tst_writeinplacethread::cacheDir() const
{
    // Resolved under the XDG_CACHE_HOME set in initTestCase. Both the cleanup check and the
    // expected netfeeder command line build their paths from it.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

void tst_writeinplacethread::serveBootFiles(HttpServer &http, const QStringList &skip,
                                            int linuxStageSize)
{
    // The seed gives each file its own size and contents. It also advances for skipped files, so
    // each name keeps the same bytes whatever is skipped.
    quint32 seed = 10;
    for (const QString &name : bootFileNames) {
        // Each size is 3000 + 700 × seed, so the four files are 10000, 10700, 11400 and 12100
        // bytes. takesASlowSerialLine turns the third into 153600.
        const int size =
            name == bootFileNames[2] && linuxStageSize > 0 ? linuxStageSize : 3000 + 700 * seed;
        // Served as images/boot/<boardName>/<name>, the layout the flashing test reads back from
        // http.root().
        if (!skip.contains(name))
            http.addFile(QStringLiteral("images/boot/%1/%2").arg(QString(boardName), name),
                         randomBytes(size, seed));
        ++seed;
    }
}

// A FAT16 boot partition with a uEnv.txt pointing at the SD card, random bytes behind the
// partition, and a total size that is no multiple of 5120 bytes.
QString tst_writeinplacethread::makeImage(qint64 size)
{
    FatImage::Options o;
    o.fatBits = 16;
    _image = std::make_unique<FatImage>(o);
    // Every failure returns an empty path, which the caller checks with isEmpty.
    if (!_image->ok() || !_image->mcopy(QStringLiteral("uEnv.txt"), uEnvBefore))
        return QString();
    // tail is the first byte after the boot partition. Everything from there up to size gets
    // random bytes from seed 77, so those regions can be compared byte for byte after flashing.
    const quint64 tail = _image->partitionOffset() + _image->partitionSize();
    // size must be at least tail, because the unsigned difference has no room for a smaller size.
    if (!_image->truncate(quint64(size)) ||
        !_image->writeBytes(tail, randomBytes(qint64(quint64(size) - tail), 77)))
        return QString();
    // Returns the image's own file path. flashesTheBoard later overwrites this file with the eMMC
    // contents, so the same _image then reads the flashed result.
    return _image->path();
}

std::unique_ptr<WriteInPlaceThread>
tst_writeinplacethread::makeJob(const QString &url, const SimAm67Board &board,
                                const QString &bootFileServer, const Customization &customization,
                                const QByteArray &board_, const QString &serialPort)
{
    JobRequest request;
    // Only the URL is set on the source. refusesATooLargeImageFirst builds its request by hand so
    // that it can also set extractedLength.
    request.source = ImageSource(QUrl(url));
    // The Ethernet port comes from the simulated board in every case. The trailing 921600 is the
    // same for every job in this file.
    request.destination =
        Destination::networkBoard(serialPort.isEmpty() ? board.serialPort() : serialPort,
                                  board.ethernetPort(), board_, 921600);
    request.options.repositoryServer = bootFileServer;
    request.customization = customization;
    return std::make_unique<WriteInPlaceThread>(request);
}

// A small disk image with nothing but a boot partition holding uEnv.txt.
QByteArray tst_writeinplacethread::plainDiskImage()
{
    FatImage::Options o;
    o.fatBits = 16;
    FatImage image(o);
    // Returns an empty array if the FAT image cannot be made or uEnv.txt cannot be copied in. The
    // image itself is removed when the local FatImage goes out of scope.
    if (!image.ok() || !image.mcopy(QStringLiteral("uEnv.txt"), uEnvBefore))
        return QByteArray();
    return image.readAll();
}

// A small disk image without first-boot settings, and the boot files beside it.
std::unique_ptr<WriteInPlaceThread>
tst_writeinplacethread::makePlainImageJob(const SimAm67Board &board, HttpServer &http,
                                          const QString &bootFileServer, const QString &serialPort)
{
    serveBootFiles(http);
    http.addFile(QStringLiteral("os/image.img"), plainDiskImage());
    // An empty bootFileServer means the boot files come from the same HttpServer as the image.
    return makeJob(http.url(QStringLiteral("/os/image.img")), board,
                   bootFileServer.isEmpty() ? http.baseUrl() : bootFileServer, {}, boardName,
                   serialPort);
}

JobOutcome tst_writeinplacethread::runJob(WriteInPlaceThread &job, int timeoutMs)
{
    JobOutcome outcome;
    // The lambdas write into the local outcome. The waits below run the event loop, which delivers
    // the signals queued from the job's thread.
    connect(&job, &Job::ended, this, [&](const JobResult &r) {
        if (r.succeeded())
            outcome.succeeded = true;
        else
            outcome.errors << r.error().message();
    });
    connect(&job, &Job::statusChanged, this, [&](const QString &m) { outcome.statuses << m; });
    connect(&job, &Job::boardProgress, this,
            [&](int percentage) { outcome.progress << percentage / 100.0f; });
    job.start();
    QElapsedTimer timer;
    timer.start();
    // Polls every 50 ms rather than blocking in wait(), so that the signal connections above keep
    // being delivered.
    while (!job.isFinished() && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    QTest::qWait(50); // the last queued signals
    return outcome;
}

void tst_writeinplacethread::verifyCleanedUp(const SimAm67Board *board)
{
    // The control socket's directory must be gone, leaving the runtime directory completely empty.
    const QStringList sockets =
        QDir(_runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(sockets.isEmpty(), qPrintable(sockets.join(' ')));
    // Hidden entries count too, so a leftover dot-file whose name starts with netboot- would also
    // fail the check.
    const QStringList left =
        QDir(cacheDir()).entryList({QStringLiteral("netboot-*")}, QDir::AllEntries | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    if (!board)
        return;
    QVERIFY2(board->hostSideProcesses().isEmpty(),
             qPrintable("left running: " + board->hostSideProcesses().join(' ')));
    QVERIFY2(!board->hostAddresses().contains("10.42.0.11"), board->hostAddresses().constData());
}

void tst_writeinplacethread::flashesTheBoard_data()
{
    // Each column switches on one variation: a relocated netfeeder, a console banner, or stray
    // TFTP clients on the link.
    QTest::addColumn<bool>("applicationImage");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("strayClient");
    QTest::newRow("netfeeder beside the program") << false << false << false;
    // The administrator cannot read an application image's own mount: netfeeder runs from a
    // copy of the image's tree in the boot-file directory.
    QTest::newRow("netfeeder relocated from an application image") << true << false << false;
    // The loader prints before it asks for the first block.
    QTest::newRow("a banner on the console before each serial stage") << false << true << false;
    // U-Boot's boot probing and a PXE client of another host ask for files nobody serves.
    QTest::newRow("stray TFTP requests on the link") << false << false << true;
}

void tst_writeinplacethread::flashesTheBoard()
{
    QFETCH(bool, applicationImage);
    QFETCH(bool, banner);
    QFETCH(bool, strayClient);
    QTemporaryDir appDir;
    // The copy in appDir stands in for an application image's tree. With APPIMAGE and APPDIR set,
    // the expected server path moves under the cache's netboot-* directory.
    if (applicationImage) {
        QVERIFY(QDir().mkpath(appDir.filePath(QStringLiteral("usr/bin"))));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/netfeeder",
                            appDir.filePath(QStringLiteral("usr/bin/netfeeder"))));
        qputenv("APPIMAGE", "/opt/q5-orl-imager.AppImage");
        qputenv("APPDIR", appDir.path().toLocal8Bit());
    }
    // The guard clears both variables even when a QVERIFY returns early, so the next row does not
    // inherit the application-image setup.
    const auto unsetAppImage = qScopeGuard([] {
        qunsetenv("APPIMAGE");
        qunsetenv("APPDIR");
    });

    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    serveBootFiles(http);
    // 6291968 bytes is 1228 whole 5120-byte units plus 4608 bytes, so the eMMC is expected to be
    // padded to 6292480 bytes, which adds 512 zero bytes.
    const qint64 imageSize = 6 * 1024 * 1024 + 512; // not a multiple of 5120
    const QString imagePath = makeImage(imageSize);
    QVERIFY(!imagePath.isEmpty());
    QVERIFY(!http.addFile(QStringLiteral("os/image.img"), readFile(imagePath)).isEmpty());

    // The job is expected to place this exact text in the boot partition as config.ini.
    const QByteArray orlinit = "hostname=board1\nuser=orl\npassword=$6$salt$hash\n";
    Customization customization;
    customization.orlinit = orlinit;
    customization.initFormat = Customization::InitFormat::OrlInit;
    auto job =
        makeJob(http.url(QStringLiteral("/os/image.img")), board, http.baseUrl(), customization);
    SimAm67Board::Options options;
    options.withholdLastAck = true;
    options.banner = banner;
    options.strayClient = strayClient;
    // The board is started only after the job exists, and before runJob starts the job.
    QVERIFY(board.start(options));
    const JobOutcome outcome = runJob(*job);

    // The board's log is appended to the failure message so that a failed run shows what the board
    // saw.
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join('|') + board.log()));
    QVERIFY(outcome.succeeded);
    QVERIFY2(board.waitForExit(10000) && board.exitCode() == 0, board.log().constData());
    // With stray clients, the board's log must show one request refused because the file cannot be
    // opened and one that timed out, so the server answered or ignored them and did not fail the
    // job.
    if (strayClient)
        QVERIFY2(board.log().contains("STRAY 10.42.0.12 error 1 cannot open file") &&
                     board.log().contains("STRAY 10.42.0.99 timeout"),
                 board.log().constData());
    QVERIFY(outcome.statuses.contains(QStringLiteral("Downloading boot files")));
    QVERIFY(outcome.statuses.contains(QStringLiteral("The board is awaiting to boot")));
    // The final status must be this notice exactly, and progress must end at 1.0.
    QCOMPARE(outcome.statuses.last(),
             QStringLiteral("The board has received the whole image; wait for it to finish "
                            "writing before powering off."));
    QCOMPARE(outcome.progress.last(), 1.0f);

    // The stages the board received are the repository's boot files.
    const QString boardDir = QStringLiteral("images/boot/%1/").arg(QString(boardName));
    // The first stage is stored by the board as tiboot3.bin and must match the repository file
    // exactly.
    QCOMPARE(readFile(board.receivedFile(QStringLiteral("tiboot3.bin"))),
             readFile(http.root() + '/' + boardDir + bootFileNames[0]));
    // Stages 1 and 2 are compared only over the length that was sent, since XMODEM pads the last
    // block and the received file can be longer.
    for (int i : {1, 2}) {
        const QByteArray sent = readFile(http.root() + '/' + boardDir + bootFileNames[i]);
        QCOMPARE(readFile(board.receivedFile(bootFileNames[i])).left(sent.size()), sent);
    }

    // The eMMC holds the image, customised for booting from the eMMC, and zeros up to the next
    // whole number of ten 512-byte sectors.
    const QByteArray emmc = readFile(board.emmcPath());
    // This rounds the image size up to whole 5120-byte units: (6291968 + 5119) / 5120 = 1229, and
    // 1229 × 5120 = 6292480.
    const qint64 padded = (imageSize + 5119) / 5120 * 5120;
    QCOMPARE(emmc.size(), padded);
    const QByteArray original = readFile(imagePath);
    const qint64 partStart = qint64(_image->partitionOffset());
    const qint64 partEnd = partStart + qint64(_image->partitionSize());
    // The regions before and after the boot partition must be unchanged. The partition itself is
    // left to the mtype and fsck checks, because the job rewrites files in it.
    QCOMPARE(emmc.left(partStart), original.left(partStart));
    QCOMPARE(emmc.mid(partEnd, imageSize - partEnd), original.mid(partEnd));
    QCOMPARE(emmc.mid(imageSize), QByteArray(padded - imageSize, '\0'));
    // The eMMC bytes, without the padding, are written over imagePath so that _image, which points
    // at that file, inspects what the board actually holds.
    QVERIFY(writeFile(imagePath, emmc.left(imageSize)));
    const CommandResult uEnv = _image->mtype(QStringLiteral("uEnv.txt"));
    QVERIFY(uEnv.ok());
    QCOMPARE(uEnv.out, uEnvAfter);
    QCOMPARE(_image->mtype(QStringLiteral("config.ini")).out, orlinit);
    // The FAT must still pass fsck after the job has edited uEnv.txt and added config.ini.
    QVERIFY2(_image->fsck().ok(), _image->fsck().out.constData());

    // netfeeder beside the program, on the board's interface, serving the boot-file directory.
    const QRegularExpression serverStart(
        QStringLiteral(
            "^%1 --interface %2 --single-run tiboot3.bin --target-directory %3/netboot-\\w+ "
            "--control-socket %4/q5-orl-imager-\\w+/control$")
            .arg(applicationImage
                     ? QRegularExpression::escape(cacheDir()) +
                           QStringLiteral("/netboot-\\w+/OrlImagerRelocated/usr/bin/netfeeder")
                     : QRegularExpression::escape(QCoreApplication::applicationDirPath() +
                                                  "/netfeeder"),
                 board.ethernetPort(), QRegularExpression::escape(cacheDir()),
                 QRegularExpression::escape(_runtime.path())));
    // Only the first authorised call is checked. Later calls, such as giving the interface back,
    // are not checked here.
    QVERIFY2(serverStart.match(board.pkexecCalls().first()).hasMatch(),
             qPrintable(board.pkexecCalls().first()));
    verifyCleanedUp(&board);
}

void tst_writeinplacethread::failsBeforeTheServer_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("serverStarted");

    // An empty board name must fail before any request reaches the HTTP server, which the test
    // checks further down.
    QTest::newRow("no board name")
        << QByteArray() << QStringList() << "/os/image.img"
        << "Uniflash not supported for this board. This error indicates corrupted json "
           "configuration!"
        << false;
    // Only the third boot file is withheld, so the other boot files are still requested.
    QTest::newRow("boot file missing")
        << boardName << QStringList{bootFileNames[2]} << "/os/image.img"
        << "Failed downloading boot files!" << false;
    // serverStarted is true in this row, so the job has already called pkexec when the image
    // download fails.
    QTest::newRow("image missing") << boardName << QStringList() << "/os/missing.img"
                                   << "Download extract failed!" << true;
}

// Failures before the board is needed: no serial traffic, the server (when started) stopped.
void tst_writeinplacethread::failsBeforeTheServer()
{
    QFETCH(QByteArray, board);
    QFETCH(QStringList, missing);
    QFETCH(QString, imagePath);
    QFETCH(QString, message);
    QFETCH(bool, serverStarted);

    SimAm67Board sim;
    QVERIFY2(sim.isValid(), qPrintable(sim.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    serveBootFiles(http, missing);
    http.addFile(QStringLiteral("os/image.img"), plainDiskImage());

    // The row's board name reaches the job through makeJob's board_ argument. The simulated
    // board's own options are never started here.
    auto job = makeJob(http.url(imagePath), sim, http.baseUrl(), {}, board);
    const JobOutcome outcome = runJob(*job);
    // Exactly one error, so the job reported its failure once.
    QCOMPARE(outcome.errors, QStringList{message});
    QVERIFY(!outcome.succeeded);
    // Whether pkexec was called at all must match the row.
    QCOMPARE(!sim.pkexecCalls().isEmpty(), serverStarted);
    if (board.isEmpty())
        QCOMPARE(http.requests().size(), 0);
    verifyCleanedUp(&sim);
}

void tst_writeinplacethread::failsToStartTheServer_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("serverStarted");

    // The "silent server" row points the boot files at a socket that accepts connections and never
    // answers.
    QTest::newRow("boot files never come") << "silent server"
                                           << "Timeout while downloading boot files!" << false;
    QTest::newRow("channel cannot listen") << "socket path too long"
                                           << "Error comm start with netfeeder server" << false;
    QTest::newRow("relocated program missing")
        << "empty application image"
        << "Netfeeder binary not found. Probably package corrupted!" << false;
    // Told before the image is downloaded.
    QTest::newRow("authorisation refused")
        << "pkexec refuses"
        << "The administrator's authorisation to start the network-boot server was refused; the "
           "board cannot be flashed without it."
        << true;
    // The exit code and the interface name are part of the exact message expected from the job.
    QTest::newRow("DHCP port taken")
        << "DHCP port taken"
        << "The network-boot server could not open the BOOTP/DHCP port on q5srv0 (exit code 8): "
           "is another DHCP server running on this computer?"
        << true;
    // Another program holds the port (a terminal left open on the console, say).
    QTest::newRow("serial port busy")
        << "serial port busy"
        << "The serial port %1 is in use by another program. Close it and retry." << false;
    QTest::newRow("serial port missing")
        << "serial port missing"
        << "The serial port /nonexistent/ttyQ5 was not found. Is the board's USB serial adapter "
           "plugged in?"
        << false;
}

void tst_writeinplacethread::failsToStartTheServer()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(bool, serverStarted);

    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    // It listens only in the "silent server" row. Otherwise it stays closed and is unused.
    QTcpServer silent; // accepts connections and never answers
    QString bootFileServer;
    if (fault == QLatin1String("silent server")) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        bootFileServer = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    }
    // The serial port is overridden only in the "serial port missing" row; every other row uses
    // the board's pty.
    auto job = makePlainImageJob(board, http, bootFileServer,
                                 fault == QLatin1String("serial port missing")
                                     ? QStringLiteral("/nonexistent/ttyQ5")
                                     : QString());

    // These fault fixtures are declared outside the if so that they live through runJob and are
    // torn down after it.
    QTemporaryDir emptyAppDir;
    std::unique_ptr<QProcess> squatter;
    std::unique_ptr<ShimDir> refusingPkexec;
    QSerialPort holder;
    // TMPDIR is saved here so it can be restored after the job, before the next row runs.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // About 100 extra characters make the socket's path under this directory longer than a Unix
    // socket address can hold.
    const QString longRuntime = _tmp.filePath(QString(100, QLatin1Char('r')));
    if (fault == QLatin1String("socket path too long")) {
        // A private runtime directory whose path leaves no room for a socket's name.
        QVERIFY(QDir().mkpath(longRuntime));
        // The directory itself is valid and owner-only, so the failure comes from the socket's
        // path length.
        QVERIFY(QFile::setPermissions(longRuntime,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", longRuntime.toLocal8Bit());
    } else if (fault == QLatin1String("empty application image")) {
        qputenv("APPIMAGE", "/nonexistent/q5.AppImage");
        qputenv("APPDIR", emptyAppDir.path().toLocal8Bit());
    } else if (fault == QLatin1String("pkexec refuses")) {
        refusingPkexec = std::make_unique<ShimDir>();
        // The shim writes "refused" to its log and exits with 126, the code pkexec returns when
        // authorisation is not obtained.
        refusingPkexec->add(QStringLiteral("pkexec"), "echo refused > '" +
                                                          refusingPkexec->logPath().toLocal8Bit() +
                                                          "'\nexit 126\n");
    } else if (fault == QLatin1String("serial port busy")) {
        // The holder keeps the board's pty open for the whole job, so the job finds the port
        // already in use.
        holder.setPortName(board.serialPort());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        message = message.arg(board.serialPort());
    } else if (fault == QLatin1String("DHCP port taken")) {
        // Another DHCP server of this computer holds port 67 on the interface's side.
        squatter = board.network().startInServer(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import socket,time\ns=socket.socket(socket.AF_INET,socket.SOCK_DGRAM)"
                            "\ns.bind(('',67))\nprint('bound',flush=True)\ntime.sleep(120)")});
        // Waiting for its "bound" line ensures the port is already held when the job starts.
        QVERIFY(squatter->waitForReadyRead(10000));
    }
    // Everything changed for the row is undone right after the job, before the comparisons can
    // return early.
    const JobOutcome outcome = runJob(*job);
    holder.close();
    if (squatter) {
        squatter->kill();
        squatter->waitForFinished(5000);
    }
    qputenv("TMPDIR", tmpdir);
    qputenv("XDG_RUNTIME_DIR", _runtime.path().toLocal8Bit());
    QDir(longRuntime).removeRecursively();
    qunsetenv("APPIMAGE");
    qunsetenv("APPDIR");

    QCOMPARE(outcome.errors, QStringList{message});
    // Counts as a started server either when the simulated pkexec was called or when the refusing
    // shim logged an attempt.
    QCOMPARE(!board.pkexecCalls().isEmpty() ||
                 (refusingPkexec && !refusingPkexec->loggedCalls().isEmpty()),
             serverStarted);
    // No request may have touched /os/, which shows that each of these failures came before the
    // image download.
    for (const QJsonObject &request : http.requests())
        QVERIFY2(!request.value("path").toString().startsWith("/os/"), "image downloaded");
    verifyCleanedUp(&board);
}

void tst_writeinplacethread::failsAtTheBoard_data()
{
    QTest::addColumn<SimAm67Board::Options>("board");
    QTest::addColumn<WriteInPlaceThread::TimeLimits>("limits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("boardLog"); // a line the board logged on the way, if any

    // One options value is reused across the rows and reset with {} before each new row.
    SimAm67Board::Options board;
    // Console output before the start is skipped; without a start it is shown.
    board.startByte = QStringLiteral("A");
    // boardLog names a line the board must have logged, which shows that it reached the serial
    // stage.
    QTest::newRow("receiver never starts XMODEM")
        << board << shortLimits()
        << "Error sending file with XMODEM: Timeout: the board printed: \"A\"; is it in "
           "network-boot mode?"
        << QByteArray("TFTP tiboot3.bin");

    // A board already running Linux sends no BOOTP request: the user is told to set it to
    // network boot rather than waiting for a serial time-out.
    board = {};
    board.linuxRunning = true;
    // 5000 ms appears in the message as "within 5 seconds", so changing the limit changes the
    // expected text.
    WriteInPlaceThread::TimeLimits limits = shortLimits();
    limits.boardAskMs = 5000;
    QTest::newRow("board does not ask")
        << board << limits
        << "The board did not ask to network-boot within 5 seconds. Power it off, set its "
           "boot-mode switches to network boot, check the Ethernet cable, power it on and retry."
        << QByteArray();

    board = {};
    board.stallAfterPart = 2;
    QTest::newRow("board stalls") << board << shortLimits()
                                  << "The board stopped receiving (last part 2 at 30 %)."
                                  << QByteArray();

    // netfeeder gives up a block after three tries of 2 s: a board that stops answering at the
    // last block must be told by that, not by the job's stall limit.
    board = {};
    // The stall limit is raised to 30 s so that netfeeder's own give-up, three tries of 2 s,
    // happens first and supplies the message.
    board.withholdFinalAck = true;
    limits = shortLimits();
    limits.imageStallBaseMs = 30000;
    QTest::newRow("board never acknowledges the last block")
        << board << limits
        << "TFTP server failed to send image file! uniflash9 did not reach the board."
        << QByteArray();

    board = {};
    // This row uses the default limits, since the failure comes from the server and not from a
    // time-out.
    board.badPart = true;
    QTest::newRow("board asks for a part that is none")
        << board << WriteInPlaceThread::defaultTimeLimits()
        << "TFTP server failed to send image file! uniflashx did not reach the board."
        << QByteArray("ERROR uniflashx");
}

// The board fails the job once the server runs: the user reads why, and nothing is left behind.
void tst_writeinplacethread::failsAtTheBoard()
{
    QFETCH(SimAm67Board::Options, board);
    QFETCH(WriteInPlaceThread::TimeLimits, limits);
    QFETCH(QString, message);
    QFETCH(QByteArray, boardLog);

    SimAm67Board sim;
    QVERIFY2(sim.isValid(), qPrintable(sim.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    auto job = makePlainImageJob(sim, http);
    // The limits are set before the job starts. sim.start must also come before runJob, so the
    // board is running when the job reaches it.
    job->setTimeLimits(limits);
    QVERIFY(sim.start(board));

    const JobOutcome outcome = runJob(*job);
    QCOMPARE(outcome.errors, QStringList{message});
    if (!boardLog.isEmpty())
        QVERIFY2(sim.log().contains(boardLog), sim.log().constData());
    verifyCleanedUp(&sim);
}

// The user's process cannot signal root, but root can kill it: the job ends at once and the
// program gives the interface back through a second authorised call.
void tst_writeinplacethread::reportsAKilledServer()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    auto job = makePlainImageJob(board, http);
    job->setTimeLimits(shortLimits());
    SimAm67Board::Options options;
    options.stallBeforeImage = true;
    QVERIFY(board.start(options));

    // Errors are collected here directly instead of through runJob, because the test has to act
    // while the job is still running.
    QStringList errors;
    connect(job.get(), &Job::ended, this, [&](const JobResult &r) {
        if (!r.succeeded())
            errors << r.error().message();
    });
    job->start();
    // The board logs "IMAGE waiting" once it has gone through its serial stages, so the server is
    // running at this point.
    QVERIFY2(board.waitForLog("IMAGE waiting", 60000), board.log().constData());
    QTest::qWait(1500);
    const QStringList pids = board.hostSideProcesses();
    // Exactly one host-side process must exist, and it is the one killed.
    QCOMPARE(pids.size(), 1);
    QVERIFY(run(QStringLiteral("kill"), {QStringLiteral("-9"), pids.first().trimmed()}).ok());
    // The job must end on its own once its server dies, well within 30 s.
    QVERIFY(job->wait(30000));
    QTest::qWait(50);
    // The stand-in also logs the tools netfeeder runs.
    const QString restore =
        QCoreApplication::applicationDirPath() +
        QStringLiteral("/netfeeder --interface %1 --restore-interface").arg(board.ethernetPort());
    QVERIFY2(board.pkexecCalls().contains(restore), qPrintable(board.pkexecCalls().join('\n')));
    // The server's exit code appears in the message as -1.
    QCOMPARE(errors, QStringList{QStringLiteral(
                         "The network-boot server ended unexpectedly (exit code -1); the board "
                         "did not receive the whole image.")});
    verifyCleanedUp(&board);
}

// An image whose size is known and larger than the board takes is refused before the server is
// started and before a byte of it is downloaded.
void tst_writeinplacethread::refusesATooLargeImageFirst()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    serveBootFiles(http);
    http.addFile(QStringLiteral("os/image.img"), plainDiskImage());
    JobRequest request;
    request.source = ImageSource(QUrl(http.url(QStringLiteral("/os/image.img"))));
    // 40 GiB plus one byte, 42949672961 bytes, stated up front so that the check fires before any
    // download.
    request.source.extractedLength = 40ull * 1024 * 1024 * 1024 + 1;
    request.destination =
        Destination::networkBoard(board.serialPort(), board.ethernetPort(), boardName, 921600);
    request.options.repositoryServer = http.baseUrl();
    WriteInPlaceThread job(request);

    const JobOutcome outcome = runJob(job);
    // Only the message's prefix is fixed; the rest of the text is not compared.
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY2(outcome.errors.first().startsWith(
                 QStringLiteral("The image is too large for network boot: ")),
             qPrintable(outcome.errors.first()));
    // No pkexec call and no /os/ request: the refusal comes before both the server start and the
    // image download.
    QVERIFY(board.pkexecCalls().isEmpty());
    for (const QJsonObject &r : http.requests())
        QVERIFY2(!r.value("path").toString().startsWith("/os/"), "image downloaded");
    verifyCleanedUp(&board);
}

// A serial line slower than the old fixed limit allowed: the stage's limit follows the file's size.
void tst_writeinplacethread::takesASlowSerialLine()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    // The third boot file grows to 153600 bytes so that its serial stage takes long.
    serveBootFiles(http, {}, 150 * 1024);
    http.addFile(QStringLiteral("os/image.img"), plainDiskImage());
    auto job = makeJob(http.url(QStringLiteral("/os/image.img")), board, http.baseUrl());
    SimAm67Board::Options options;
    // 153600 / 2500 is about 61, the minute the comment speaks of.
    options.serialRate = 2500; // about a minute for the second stage
    QVERIFY(board.start(options));

    // The overall wait is doubled to 240 s to leave room for the slow stage.
    const JobOutcome outcome = runJob(*job, 240000);
    QVERIFY2(outcome.succeeded, qPrintable(outcome.errors.join('|') + board.log()));
    // The board's log shows the large file going through the second XMODEM stage.
    QVERIFY2(board.log().contains("XMODEM 2 linux.appimage.hs_fs"), board.log().constData());
    verifyCleanedUp(&board);
}

// "1000MB" once advertised 1000baseT/Full alone: a partner of 100 Mbit/s had no mode in common
// and the link stayed down. An ethtool stand-in models such a partner.
void tst_writeinplacethread::offersTheLinkEveryMode()
{
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    const QString ethtool = QDir(board.toolShimDirectory()).filePath(QStringLiteral("ethtool"));
    // Without -s, the script prints every mode from 10 to 1000 Mbit/s. With autoneg on, an
    // advertise mask must include bit 0x4 or 0x8, the 100baseT modes; for example, 0x20 alone
    // gives 0x20 & 0xc = 0 and takes the link down, while 0x2f keeps it up.
    QVERIFY(writeFile(ethtool,
                      "#!/bin/sh\n"
                      "if [ \"$1\" != -s ]; then\n"
                      "  printf 'Settings for %s:\\n\\tSupported link modes:   10baseT/Half "
                      "10baseT/Full\\n\\t                        100baseT/Half "
                      "100baseT/Full\\n\\t                        1000baseT/Full\\n' \"$1\"\n"
                      "  exit 0\nfi\n"
                      "case \"$*\" in *'autoneg on'*) ;; *) exit 0;; esac\n"
                      "mask=$(echo \"$*\" | sed -n 's/.*advertise \\(0x[0-9a-f]*\\).*/\\1/p')\n"
                      "# The partner takes 100 Mbit/s at most: a link needs one of its modes.\n"
                      "if [ -z \"$mask\" ] || [ $((mask & 0xc)) -eq 0 ]; then\n"
                      "  ip link set \"$3\" down\nfi\n"));
    // The script must be readable and executable by others as well as by its owner.
    QVERIFY(QFile::setPermissions(ethtool, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther));
    auto job = makePlainImageJob(board, http);
    job->setTimeLimits(shortLimits());
    // Default options: the board itself behaves normally, so only the link's modes can fail the
    // job.
    QVERIFY(board.start());
    const JobOutcome outcome = runJob(*job);
    QVERIFY2(outcome.succeeded, qPrintable(outcome.errors.join('|') + board.log()));
    verifyCleanedUp(&board);
}

void tst_writeinplacethread::keepsNetworkManagerOff_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("message");
    // sets lists the Set calls the NetworkManager mock must log, in order.
    QTest::addColumn<QStringList>("sets");
    // Held unmanaged for the whole job (here one whose board never asks), handed back after.
    QTest::newRow("managed interface")
        << "auto"
        << "The board did not ask to network-boot within 3 seconds. Power it off, set its "
           "boot-mode switches to network boot, check the Ethernet cable, power it on and retry."
        << QStringList{"Managed=False", "Managed=True"};
    // A shared interface is refused before any change: no Set call and no pkexec call.
    QTest::newRow("shared interface")
        << "shared"
        << "q5srv0 shares this computer's network connection (NetworkManager's \"Shared\" mode), "
           "which runs a DHCP server of its own on it. Choose another interface, or set the "
           "connection's IPv4 method to \"Disabled\" or \"Manual\" and retry."
        << QStringList();
}

void tst_writeinplacethread::keepsNetworkManagerOff()
{
    QFETCH(QString, method);
    QFETCH(QString, message);
    QFETCH(QStringList, sets);
    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    QTemporaryDir dir;
    const QString devices = dir.filePath(QStringLiteral("devices.json"));
    const QString log = dir.filePath(QStringLiteral("nm.log"));
    // The mock is told that the board's interface is managed and uses the row's IPv4 method.
    const QJsonArray list{
        QJsonObject{{"interface", board.ethernetPort()}, {"managed", true}, {"method", method}}};
    QVERIFY(writeFile(devices, QJsonDocument(list).toJson()));
    QVERIFY2(
        _bus->startService(PrivateBus::mockPath(QStringLiteral("mock_networkmanager.py")),
                           {QStringLiteral("--devices"), devices, QStringLiteral("--log"), log}),
        qPrintable(_bus->errorString()));
    // The guard stops the mock on every exit, so later tests run on a bus without NetworkManager.
    const auto stopNetworkManager = qScopeGuard([this] { _bus->stopServices(); });
    HttpServer http;
    QVERIFY(http.isValid());
    auto job = makePlainImageJob(board, http);
    WriteInPlaceThread::TimeLimits limits = shortLimits();
    // 3000 ms appears in the row's message as "within 3 seconds".
    limits.boardAskMs = 3000;
    job->setTimeLimits(limits);

    const JobOutcome outcome = runJob(*job);
    QCOMPARE(outcome.errors, QStringList{message});
    QStringList setCalls;
    // Each log line is one JSON call. The empty piece after the last newline parses to an empty
    // object, which has no "call" and is skipped.
    for (const QByteArray &line : readFile(log).split('\n')) {
        const QJsonObject call = QJsonDocument::fromJson(line).object();
        if (call.value("call") == QLatin1String("Set"))
            setCalls << call.value("arg").toString();
    }
    QCOMPARE(setCalls, sets);
    // pkexec is called unless the interface is shared.
    QCOMPARE(board.pkexecCalls().isEmpty(), method == QLatin1String("shared"));
    verifyCleanedUp(&board);
}

void tst_writeinplacethread::cancels_data()
{
    QTest::addColumn<QString>("stage");
    // Each row cancels at a later point of the job, from the boot-file download to the image
    // phase.
    QTest::newRow("boot files") << "boot files";
    QTest::newRow("image download") << "image download";
    QTest::newRow("board awaited") << "board awaited";
    QTest::newRow("serial stage") << "serial stage";
    QTest::newRow("image phase") << "image phase";
}

// A cancel at any stage ends the job at once with the power-cycle notice and leaves nothing
// behind; the time it took is logged (timing is for benchmarks, not assertions).
void tst_writeinplacethread::cancels()
{
    QFETCH(QString, stage);

    SimAm67Board board;
    QVERIFY2(board.isValid(), qPrintable(board.error()));
    HttpServer http;
    QVERIFY(http.isValid());
    serveBootFiles(http);
    http.addFile(QStringLiteral("os/image.img"), plainDiskImage());
    QTcpServer silent; // accepts connections and never answers
    QString imageUrl = http.url(QStringLiteral("/os/image.img"));
    if (stage == QLatin1String("image download"))
        imageUrl += QStringLiteral("?rate=20000");
    QString bootFileServer = http.baseUrl();
    // In the boot-file stage the files come from the silent socket, so the job waits there until
    // it is cancelled.
    if (stage == QLatin1String("boot files")) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        bootFileServer = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    }
    auto job = makeJob(imageUrl, board, bootFileServer);
    // The board is started only for the two rows that reach it. silentSerial holds the serial
    // stage, and stallBeforeImage holds the image phase.
    if (stage == QLatin1String("serial stage") || stage == QLatin1String("image phase")) {
        SimAm67Board::Options options;
        options.silentSerial = stage == QLatin1String("serial stage");
        options.stallBeforeImage = true;
        QVERIFY(board.start(options));
    }

    QStringList errors, statuses;
    connect(job.get(), &Job::ended, this, [&](const JobResult &r) {
        if (!r.succeeded())
            errors << r.error().message();
    });
    connect(job.get(), &Job::statusChanged, this, [&](const QString &m) { statuses << m; });
    job->start();
    // A pending connection on the silent socket shows that the job is waiting on the boot files.
    if (stage == QLatin1String("boot files")) {
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
    } else if (stage == QLatin1String("image download")) {
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(QStringLiteral("Downloading image")), 30000);
        QTest::qWait(1000);
    } else if (stage == QLatin1String("board awaited")) {
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(QStringLiteral("The board is awaiting to boot")),
                                 30000);
        QTest::qWait(1000);
    } else if (stage == QLatin1String("serial stage")) {
        QVERIFY2(board.waitForLog("XMODEM silent", 60000), board.log().constData());
        QTest::qWait(1000);
    } else {
        QVERIFY2(board.waitForLog("IMAGE waiting", 60000), board.log().constData());
        QTest::qWait(1500); // a poll or two of the image phase

        // While it is served, the user's image lies in a directory only its owner can enter.
        const QStringList dirs =
            QDir(cacheDir()).entryList({QStringLiteral("netboot-*")}, QDir::Dirs);
        QCOMPARE(dirs.size(), 1);
        const QFileInfo bootDir(QDir(cacheDir()).filePath(dirs.first()));
        QCOMPARE(bootDir.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(QFileInfo::exists(bootDir.filePath() + QStringLiteral("/uniflash")));
    }
    // Nothing may have failed before the cancel, so the only error must come from the cancel
    // itself.
    QVERIFY(errors.isEmpty());

    QElapsedTimer timer;
    timer.start();
    // The cancel, including clean-up, must end the thread within 10 s. The time it takes is only
    // logged.
    job->cancel();
    QVERIFY(job->wait(10000));
    const qint64 cancelMs = timer.elapsed();
    QTest::qWait(50);
    qInfo() << "cancel at" << stage << "took" << cancelMs << "ms, clean-up included";
    // Every stage must report the same power-cycle notice as its single error.
    QCOMPARE(errors, QStringList{QStringLiteral("Process cancelled by user. Please power cycle "
                                                "the board before retrying!")});
    verifyCleanedUp(&board);
}

// Runs the tests on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_writeinplacethread)
#include "tst_writeinplacethread.moc"
