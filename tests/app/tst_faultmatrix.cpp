// The fault matrix: each way the outside can fail a write, run through the real program's
// head-less writer against real parts (a local HTTP server, loop devices, FUSE cards, tmpfs
// mounts, a simulated board), with the message the user gets and the checks that nothing is
// lost: the first block of a failed write never reaches the drive, no partial download is kept
// as a cache, and nothing is left in the temporary directory.

#include "fakecard.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "loopdevice.h"
#include "testenv.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
// The image is 6 MiB. Every loop drive made with loopDrive is 16 MiB, so in those rows the size of
// the drive is never what stops the write. The fake card and the simulated board's eMMC are larger
// than the image as well.
constexpr qint64 ImageSize = 6 * MiB;
// A succeeding row's trimmed standard error must end with this text, and an interrupted run must
// not print it anywhere.
const QByteArray Success = "Write successful.";

// The data table stores this as an int in its "outcome" column, and faults() casts it back before
// the switch.
enum class Outcome { Succeeds, Fails, Interrupted };

// One run of the program and what the row needs around it.
struct Plan {
    // Only the "garbage" row replaces this, with the simulated board's program.
    QString program = QStringLiteral(Q5_IMAGER_PATH);
    QStringList args;
    // faults() fills this from the system environment before prepare() runs, so a row may still
    // override TMPDIR or add its own variables.
    QProcessEnvironment env;
    // faults() appends this after all the row's arguments, so it is always the last positional
    // argument.
    QString destination;
    QString cacheFile;                   // must not exist afterwards, unless the write succeeded
    // Zero means no signal. faults() only polls underWay when this is non-zero, so a row without a
    // signal may leave underWay empty.
    int signal = 0;                      // sent once the write is under way
    std::function<bool()> underWay;      // when to send it
    // faults() calls this for every outcome but success, so each row that can fail must set it.
    // loopDrive sets it, and so do the card, counterfeit and garbage branches.
    std::function<QByteArray()> head;    // the destination's first block afterwards
    // faults() calls this only for succeeding rows. All three succeeding rows use loopDrive, which
    // sets it.
    std::function<QByteArray()> written; // the destination's image-sized start after success
    // The vector holds shared_ptr<void>, so each fixture keeps the deleter of its real type and is
    // torn down properly through the type-erased pointer.
    std::vector<std::shared_ptr<void>> keep; // fixtures living as long as the run

    // The fixtures go in the reverse order of their making: a loop device before its mount.
    ~Plan()
    {
        // The lambdas capture shared pointers to the loop device or card. If they lived on, they
        // would keep those fixtures alive after keep is emptied, so a loop device could outlive
        // the tmpfs it sits on. Clearing them first leaves keep holding the last references.
        underWay = nullptr;
        head = nullptr;
        written = nullptr;
        // The destructor of std::vector does not promise an order of destruction. Popping from the
        // back destroys the newest fixture first: in the counterfeit row, the loop device goes
        // before the tmpfs it was pushed after.
        while (!keep.empty())
            keep.pop_back();
    }
};
} // namespace

// Each row runs the program as a child process. The HTTP server and the image files are built once
// in initTestCase and shared by every row, while drives, mounts and the environment are made fresh
// for each row in prepare and faults.
class tst_FaultMatrix : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    // One server serves every row. Rows differ only in the path and query string they append to
    // its URLs.
    std::unique_ptr<HttpServer> _server;
    // The random image is served as disk.img and also written as local.img. After a success,
    // written() must equal it. After any other outcome, head() must differ from its first 4096
    // bytes.
    QByteArray _image;
    // The writer is given only the hashes of these bytes. The server serves HTML under the same
    // names, so the downloaded boot files cannot match.
    QByteArray _bootFiles[3];

    // The directory is shared by all rows for the whole test case.
    QString path(const QString &name) const { return _dir.filePath(name); }

    // Fills the backing file with 0xAA bytes, so the drive's first block differs from the image
    // unless the image really lands there. The name depends on keep.size(), which is 0 at the
    // start of each row, so each row rewrites drive-0.bin and never sees an earlier row's data. It
    // returns nullptr on failure, and callers wrap it in QVERIFY.
    std::shared_ptr<LoopDevice> loopDrive(Plan &plan, qint64 size)
    {
        const QString backing = path("drive-" + QString::number(plan.keep.size()) + ".bin");
        if (!writeFile(backing, QByteArray(size, '\xAA')))
            return nullptr;
        auto loop = std::make_shared<LoopDevice>(backing);
        if (!loop->isValid())
            return nullptr;
        plan.keep.push_back(loop);
        plan.destination = loop->device();
        // The first 4096 bytes are compared with the image's first block after a failed or
        // interrupted run.
        plan.head = [loop] { return loop->read(0, 4096); };
        // This reads exactly ImageSize bytes, so the 0xAA tail past the image on the 16 MiB drive
        // is not compared.
        plan.written = [loop] { return loop->read(0, ImageSize); };
        return loop;
    }

    // A QVERIFY or QFAIL here returns only from prepare. That is why faults() checks
    // QTest::currentTestFailed() afterwards.
    void prepare(const QString &fault, Plan &plan);

private slots:
    void initTestCase();
    void faults_data();
    void faults();
};

void tst_FaultMatrix::initTestCase()
{
    // Both checks come first, so nothing is built unless root and losetup are there.
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("losetup");
    QVERIFY(_dir.isValid());
    _image = randomBytes(ImageSize, 18);
    _server = std::make_unique<HttpServer>();
    QVERIFY(_server->isValid());
    _server->addFile("disk.img", _image);

    // An archive damaged in the middle: enough structure before the damage that writing starts.
    QByteArray text;
    for (int i = 0; text.size() < ImageSize; ++i)
        text += "line " + QByteArray::number(i * 7919 % 100003) + " of the image\n";
    // The last line usually overshoots, so truncating makes the text exactly 6 MiB, like the other
    // images.
    text.truncate(ImageSize);
    QVERIFY(writeFile(path("text.img"), text));
    QByteArray packed = readFile(packImage(_dir.path(), "text.img", "xz"));
    QVERIFY(!packed.isEmpty());
    // Overwrites 64 bytes at the middle of the compressed stream with 0x55.
    packed.replace(packed.size() / 2, 64, QByteArray(64, '\x55'));
    _server->addFile("corrupt.img.xz", packed);

    // A 7-Zip archive that does not compress, larger than the small temporary directory.
    QVERIFY(writeFile(path("seven.img"), _image));
    // Random bytes do not compress, so this archive stays about 6 MiB, far above the 1 MiB tmpfs
    // that the "tmp full" row puts in TMPDIR.
    const QString seven = packImage(_dir.path(), "seven.img", "7z");
    QVERIFY(!seven.isEmpty());
    _server->addFile("disk.img.7z", readFile(seven));

    // Boot files the server's boot list does not describe: garbage in place of the list, files
    // that do not match the hashes the writer was given.
    _server->addFile("images/boot/q5-orl-o1/list.json", "<html>502 Bad Gateway</html>");
    // Each of the three names is served as the same HTML. The random _bootFiles contents are never
    // served; they exist only to give the hashes prepare() passes.
    const char *name[3] = {"tiboot3.bin", "tispl.bin", "u-boot.img"};
    for (int i = 0; i < 3; i++) {
        _bootFiles[i] = randomBytes(4000, 50 + i);
        _server->addFile(QStringLiteral("images/boot/q5-orl-o1/") + name[i],
                         "<html>not a boot file</html>");
    }
    // This is the local source for the card, counterfeit and garbage rows, which do not download.
    QVERIFY(writeFile(path("local.img"), _image));
}

void tst_FaultMatrix::faults_data()
{
    // The "message" column is used three ways. A succeeding row's stderr must end with it; a
    // failing row's stderr must contain it at the start of a line after the first; the interrupted
    // rows leave it empty and it is not checked.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("message");
    const int fails = int(Outcome::Fails);
    const int succeeds = int(Outcome::Succeeds);
    const int interrupted = int(Outcome::Interrupted);

    // These first three rows expect the full image on the drive despite the fault.
    QTest::newRow("connection dropped mid-download") << "dropped" << succeeds << Success;
    QTest::newRow("connection stalled for 4 s") << "stalled" << succeeds << Success;
    // Only the fixed prefix is given, because the text after it is not pinned down.
    QTest::newRow("server gone") << "refused" << fails << QByteArray("Error downloading: ");
    QTest::newRow("cache disk full") << "cache full" << succeeds << Success;
    QTest::newRow("drive vanishes mid-write")
        << "vanish" << fails << QByteArray("Error writing file to disk");
    QTest::newRow("read-back mismatch (fake card)")
        << "wrap" << fails
        << QByteArray("Error: Verifying write failed. Contents of SD card is different from what "
                      "was written to it.");
    QTest::newRow("counterfeit capacity")
        << "counterfeit" << fails
        << QByteArray("Error: Write error while trying to zero out last part of card.\nCard "
                      "could be advertising wrong capacity (possible counterfeit).");
    QTest::newRow("temporary directory full")
        << "tmp full" << fails
        << QByteArray("Error: Not enough space in the temporary directory for the 7-Zip archive");
    QTest::newRow("archive corrupt mid-stream")
        << "corrupt" << fails << QByteArray("Error extracting archive: ");
    QTest::newRow("SIGTERM during the write") << "sigterm" << interrupted << QByteArray();
    QTest::newRow("SIGINT during the write") << "sigint" << interrupted << QByteArray();
    QTest::newRow("repository server returns garbage")
        << "garbage" << fails
        << QByteArray("Error: Failed to download bootloader file: tiboot3.bin");
    // The 16 MiB loop drive is what this message is measured against.
    QTest::newRow("server streams without end")
        << "endless" << fails << QByteArray("Error: Storage capacity is not large enough.");
}

void tst_FaultMatrix::prepare(const QString &fault, Plan &plan)
{
    // Most rows use this URL. The others build their own from the server.
    const QString url = _server->url("/disk.img");
    if (fault == "dropped") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        // 3145728 bytes is 3 MiB, half of the 6 MiB image.
        plan.args << url + "?drop=3145728";
    } else if (fault == "stalled") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        // The query holds 2097152 bytes, which is 2 MiB, and 4, matching the row name's 4 seconds.
        plan.args << url + "?pause=2097152,4";
    } else if (fault == "refused") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        // Binding to port 0 on loopback makes the system pick a free port. Closing right after
        // leaves a port number with nothing listening, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        plan.args << QStringLiteral("http://127.0.0.1:%1/disk.img").arg(port);
    } else if (fault == "cache full") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        // A 1 MiB tmpfs cannot hold the 6 MiB image. The row still expects the write to succeed
        // and faults() checks the cache file is gone.
        auto disk = std::make_shared<TmpfsMount>(MiB);
        QVERIFY(disk->isValid());
        plan.keep.push_back(disk);
        plan.cacheFile = disk->path() + "/disk.cache";
        plan.args << "--sha256" << QString::fromLatin1(sha256Hex(_image)) << "--cache-file"
                  << plan.cacheFile << url;
    } else if (fault == "vanish" || fault == "wrap") {
        const bool vanish = fault == "vanish";
        // The card is 32 MiB. The third argument differs by mode: 5 MiB for Vanish and 4 MiB for
        // Wrap, both inside the 6 MiB image.
        auto card = std::make_shared<FakeCard>(32 * MiB, vanish ? FakeCard::Vanish : FakeCard::Wrap,
                                               vanish ? 5 * MiB : 4 * MiB);
        QVERIFY(card->isValid());
        plan.keep.push_back(card);
        plan.destination = card->path();
        // The first block is read from the card's path rather than from a loop device.
        plan.head = [card] { return readFile(card->path(), 0, 4096); };
        plan.args << path("local.img");
    } else if (fault == "counterfeit") {
        // The backing file sits on a 1536 KiB tmpfs but is resized to 64 MiB sparse. The loop
        // device therefore advertises 64 MiB while only about 1.5 MiB can actually be stored.
        // loopDrive is not used because the backing file must live on this mount.
        auto disk = std::make_shared<TmpfsMount>(1536 * 1024);
        QVERIFY(disk->isValid());
        plan.keep.push_back(disk);
        const QString card = disk->path() + "/card.img";
        QVERIFY(writeFile(card, QByteArray()));
        QVERIFY(QFile::resize(card, 64 * MiB));
        auto loop = std::make_shared<LoopDevice>(card);
        QVERIFY(loop->isValid());
        // The mount was pushed first, so the Plan destructor removes the loop device before
        // unmounting.
        plan.keep.push_back(loop);
        plan.destination = loop->device();
        plan.head = [loop] { return loop->read(0, 4096); };
        plan.args << path("local.img");
    } else if (fault == "tmp full") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        auto disk = std::make_shared<TmpfsMount>(MiB);
        QVERIFY(disk->isValid());
        plan.keep.push_back(disk);
        // This overrides the per-row TMPDIR set in faults(). The emptiness check at the end then
        // looks at this 1 MiB mount.
        plan.env.insert("TMPDIR", disk->path());
        plan.args << _server->url("/disk.img.7z");
    } else if (fault == "corrupt") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        plan.cacheFile = path("corrupt.cache");
        const QByteArray packed = readFile(_server->root() + "/corrupt.img.xz");
        // The hash is that of the damaged archive itself, so it matches the download. The expected
        // extraction error can only come from the damage.
        plan.args << "--sha256" << QString::fromLatin1(sha256Hex(packed)) << "--cache-file"
                  << plan.cacheFile << _server->url("/corrupt.img.xz");
    } else if (fault == "sigterm" || fault == "sigint") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        plan.signal = fault == "sigterm" ? SIGTERM : SIGINT;
        // Two seconds into a download of three: well into the image, far from its end.
        const QString query = "/disk.img?rate=2000000&" + fault;
        // A shared pointer lets the copied std::function keep the timer's state between calls.
        auto since = std::make_shared<QElapsedTimer>();
        HttpServer *server = _server.get();
        // Starts the timer the first time the server's request log shows this row's exact path. It
        // reports true once more than 2000 ms have passed since then.
        plan.underWay = [server, query, since] {
            if (!since->isValid()) {
                for (const QJsonObject &r : server->requests())
                    if (r.value("path").toString() == query)
                        since->start();
            }
            return since->isValid() && since->elapsed() > 2000;
        };
        plan.args << _server->url(query);
    } else if (fault == "garbage") {
        // This row drives a simulated board instead of a drive. The board's eMMC is a 16 MiB
        // sparse file named through Q5_SIMBOARD_EMMC, and the destination is the literal "dfu".
        plan.program = QStringLiteral(Q5_SIMBOARD_IMAGER_PATH);
        const QString emmc = path("emmc.bin");
        QVERIFY(writeFile(emmc, QByteArray()));
        QVERIFY(QFile::resize(emmc, 16 * MiB));
        plan.env.insert("Q5_SIMBOARD_EMMC", emmc);
        plan.destination = "dfu";
        plan.head = [emmc] { return readFile(emmc, 0, 4096); };
        // The usage text says the boot files come from this base URL. That makes the writer fetch
        // the garbage list and the HTML boot files added in initTestCase.
        plan.args << "--repository-server" << _server->baseUrl();
        const char *option[3] = {"--tiboot3-sha256", "--tispl-sha256", "--uboot-sha256"};
        for (int i = 0; i < 3; i++)
            plan.args << option[i] << QString::fromLatin1(sha256Hex(_bootFiles[i]));
        plan.args << path("local.img");
    } else if (fault == "endless") {
        QVERIFY(loopDrive(plan, 16 * MiB));
        // This path is not added in initTestCase, unlike the others.
        plan.args << _server->url("/endless");
    } else {
        QFAIL("unknown fault");
    }
}

void tst_FaultMatrix::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(QByteArray, message);

    // Each row gets its own home, config, cache and tmp. The checks at the end therefore see only
    // files from this run.
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath("tmp"));
    Plan plan;
    plan.env = QProcessEnvironment::systemEnvironment();
    plan.env.remove("http_proxy");
    plan.env.insert("HOME", home.path());
    plan.env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    plan.env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    plan.env.insert("TMPDIR", home.filePath("tmp"));
    plan.env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
    prepare(fault, plan);
    // A failure inside prepare only left prepare, so this row must stop here.
    if (QTest::currentTestFailed())
        return;
    plan.args.append(plan.destination);

    QProcess program;
    program.setProcessEnvironment(plan.env);
    program.start(plan.program,
                  QStringList{"--cli", "--disable-eject", "--enable-writing-system-drives"} +
                      plan.args);
    QVERIFY(program.waitForStarted(10000));
    if (plan.signal) {
        // Polls every 50 ms, up to 60 s, until underWay reports true or the program ends on its
        // own.
        QDeadlineTimer deadline(60000);
        while (!plan.underWay() && !deadline.hasExpired() && !program.waitForFinished(50)) {
        }
        // A program that has already ended cannot be interrupted, so the row fails and shows its
        // standard error.
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError());
        ::kill(pid_t(program.processId()), plan.signal);
    }
    // A run that takes longer than 100 s is killed and counted as a failure.
    if (!program.waitForFinished(100000)) {
        program.kill();
        program.waitForFinished(5000);
        QFAIL("the program did not end");
    }
    const QByteArray err = program.readAllStandardError();

    switch (Outcome(outcome)) {
    case Outcome::Succeeds:
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, err);
        QVERIFY2(err.trimmed().endsWith(message), err);
        QVERIFY(plan.written() == _image);
        break;
    case Outcome::Fails: {
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 1, err);
        // Prefixing '\n' requires the message to start a line after the first, not merely to
        // appear somewhere.
        QVERIFY2(err.contains('\n' + message), err);
        break;
    }
    case Outcome::Interrupted:
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // NormalExit means the program exited by itself rather than dying from the signal. The
        // exit code is expected to be 128 plus the signal number: 143 for SIGTERM (15) and 130 for
        // SIGINT (2).
        QCOMPARE(program.exitCode(), 128 + plan.signal);
        QVERIFY2(!err.contains(Success), err);
        break;
    }

    // Nothing lost: no first block from a failed write, no partial cache, no temporary files.
    if (Outcome(outcome) != Outcome::Succeeds)
        QVERIFY(plan.head() != _image.left(4096));
    if (!plan.cacheFile.isEmpty() && Outcome(outcome) != Outcome::Succeeds)
        QVERIFY2(!QFile::exists(plan.cacheFile), qPrintable(plan.cacheFile));
    // This is the one succeeding row that still must not leave a cache file behind.
    if (fault == "cache full")
        QVERIFY2(!QFile::exists(plan.cacheFile), "a cache that did not fit must not stay");
    // TMPDIR is either home/tmp or, in the "tmp full" row, the small mount. Either way it must be
    // empty after every outcome.
    const QString tmp = plan.env.value("TMPDIR");
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // Nor in the program's cache: no download, boot file or temporary file of a failed run.
    QStringList cached;
    QDirIterator it(plan.env.value("XDG_CACHE_HOME"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The lock file is the only file allowed to stay in the cache directory.
        if (!file.endsWith("/q5-orl-imager.lock"))
            cached << file;
    }
    QCOMPARE(cached, QStringList());
}

QTEST_GUILESS_MAIN(tst_FaultMatrix)
#include "tst_faultmatrix.moc"
