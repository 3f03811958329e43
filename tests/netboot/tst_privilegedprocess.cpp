// The program's side of the server channel: against the real netfeeder started through the
// env-clearing pkexec stand-in inside a network namespace, and against a peer of the test's own
// for the edges. Another account (uid 1001) squats the names an earlier version used.

#include "netnspair.h"
#include "pkexecstandin.h"
#include "privilegedprocess.h"
#include "shimdir.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using q5test::NetnsPair;

namespace
{

// The numeric uid the squatting listeners switch to through setpriv. It only has to differ from
// the test's own uid, which is root in the one test that uses it.
constexpr uint otherUser = 1001;

using Exchange = std::function<QVariant(PrivilegedProcess &)>;

// A listener of another account, as a squatter or a stale socket of a crashed run would be.
std::unique_ptr<QProcess> listenAs(uint uid, const QString &path)
{
    // setpriv drops to the given uid and gid with no supplementary groups before running socat, so
    // the listening socket belongs to that account. mode=777 lets anyone connect, as a squatter's
    // socket would allow, and STDIO keeps socat's other side on the process pipes.
    auto process = std::make_unique<QProcess>();
    process->start("setpriv", {QStringLiteral("--reuid=%1").arg(uid),
                               QStringLiteral("--regid=%1").arg(uid), "--clear-groups", "socat",
                               "UNIX-LISTEN:" + path + ",mode=777", "STDIO"});
    // A failed start is not checked here; the caller checks that each returned process is Running.
    process->waitForStarted(5000);
    // socat creates the socket file only once it listens. The loop polls up to five seconds for
    // the path to appear, spinning the event loop in 20 ms steps. If the time runs out, the
    // process is returned anyway.
    QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(path) && !deadline.hasExpired())
        QTest::qWait(20);
    return process;
}

} // namespace

// Each test builds its own PrivilegedProcess. The only state kept between tests is the saved
// runtime directory and a scratch directory used as a served path.
class TstPrivilegedProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sendWithoutConnectionFails();
    void socketLivesInPrivateDirectory_data();
    void socketLivesInPrivateDirectory();
    void othersSquattingOldNamesChangeNothing();
    void waitsTenSecondsForConnection();
    void exchangesLinesWithPeer_data();
    void exchangesLinesWithPeer();
    void collectsWarnings();
    void talksToRealNetfeeder();
    void destructionKillsChild();

private:
    std::unique_ptr<QLocalSocket> connectPeer(PrivilegedProcess &process);

    QTemporaryDir _root;
    QByteArray _runtimeDir;
};

void TstPrivilegedProcess::initTestCase()
{
    // Saved once so that cleanup can undo what socketLivesInPrivateDirectory sets or unsets for
    // each of its rows.
    _runtimeDir = qgetenv("XDG_RUNTIME_DIR");
}

void TstPrivilegedProcess::cleanup()
{
    // Runs after every test function and data row. It restores the saved value and drops TMPDIR,
    // which two tests point at directories of their own.
    qputenv("XDG_RUNTIME_DIR", _runtimeDir);
    qunsetenv("TMPDIR");
}

std::unique_ptr<QLocalSocket> TstPrivilegedProcess::connectPeer(PrivilegedProcess &process)
{
    // Plays the netfeeder end of the channel by connecting a client socket to the path the process
    // listens on.
    auto peer = std::make_unique<QLocalSocket>();
    peer->connectToServer(process.socketPath());
    // Both sides must see the connection within two seconds each. A null pointer on either timeout
    // lets callers fail with QVERIFY(peer).
    if (!peer->waitForConnected(2000) || !process.waitForConnection(2000))
        return nullptr;
    return peer;
}

void TstPrivilegedProcess::sendWithoutConnectionFails()
{
    PrivilegedProcess process;
    QVERIFY(process.listen());
    // Listening alone brings no peer, so the query returns an empty optional and logs the command
    // it could not send.
    QTest::ignoreMessage(QtDebugMsg, "no peer found:  \"isSblUartReady\"");
    QCOMPARE(process.isSblUartReady(), std::optional<bool>());
}

void TstPrivilegedProcess::socketLivesInPrivateDirectory_data()
{
    QTest::addColumn<QString>("runtimeDir"); // "private", "shared", "unset"
    QTest::addColumn<bool>("underRuntimeDir");
    QTest::newRow("private runtime directory") << "private" << true;
    QTest::newRow("runtime directory open to others") << "shared" << false;
    QTest::newRow("no runtime directory") << "unset" << false;
}

// Under $XDG_RUNTIME_DIR when that is private, else in a fresh directory under /tmp; TMPDIR,
// which differs between the user and root (pkexec drops it), plays no part.
void TstPrivilegedProcess::socketLivesInPrivateDirectory()
{
    QFETCH(QString, runtimeDir);
    QFETCH(bool, underRuntimeDir);
    QTemporaryDir runtime;
    // The temporary directory stands in for the runtime directory. Mode 0755 makes it readable by
    // others, so the socket must go elsewhere; 0700 keeps it private.
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(),
                    runtimeDir == "shared" ? 0755 : 0700) == 0);
    if (runtimeDir == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // TMPDIR points at a directory of the test. A socket placed there instead of under /tmp would
    // fail the parent comparison below.
    qputenv("TMPDIR", QFile::encodeName(_root.path()));

    QString directory;
    {
        PrivilegedProcess process;
        QVERIFY(process.listen());
        const QFileInfo socket(process.socketPath());
        directory = socket.path();
        QCOMPARE(socket.fileName(), QString("control"));
        // The socket sits in a directory of its own one level below the chosen parent. That gives
        // <runtime>/<dir>/control in the private row and /tmp/<dir>/control in the other two.
        QCOMPARE(QFileInfo(directory).path(), underRuntimeDir ? runtime.path() : QString("/tmp"));
        struct stat status {
        };
        // lstat does not follow links, so a symbolic link put in place of the directory would fail
        // S_ISDIR. The mode must be exactly 0700, with no set-id or sticky bits, and the owner the
        // calling user.
        QCOMPARE(::lstat(QFile::encodeName(directory).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_mode & 07777, mode_t(0700));
        QCOMPARE(status.st_uid, getuid());
        // A peer of the same user can still connect through the private directory.
        QVERIFY(connectPeer(process));
    }
    // Destroying the process at the end of the block must remove the whole directory, not only the
    // socket.
    QVERIFY(!QFileInfo::exists(directory));
}

// Before, both ends met at the bare name "NetfeederCommChannel" in their own temporary
// directory: another account listening there first (or its stale socket) made every job fail.
void TstPrivilegedProcess::othersSquattingOldNamesChangeNothing()
{
    // Root is needed to start listeners under another uid.
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("setpriv");
    Q5_REQUIRE_TOOL("socat");
    QTemporaryDir userTmp;
    // Mode 0777 lets the other account create its socket inside the test's TMPDIR.
    QVERIFY(::chmod(QFile::encodeName(userTmp.path()).constData(), 0777) == 0);
    qputenv("TMPDIR", QFile::encodeName(userTmp.path()));
    const QString oldName = "NetfeederCommChannel";
    // Removes a socket left by an earlier run, so that the squatter can bind
    // /tmp/NetfeederCommChannel.
    QFile::remove("/tmp/" + oldName);
    // One squatter holds the name in /tmp and one in the world-writable TMPDIR, covering both
    // places a listener could have used.
    const auto squatters = {listenAs(otherUser, "/tmp/" + oldName),
                            listenAs(otherUser, userTmp.filePath(oldName))};
    // The /tmp socket outlives the test directory, so a guard removes it however the test ends.
    // The one under userTmp goes away with its directory.
    const auto removeSquat = qScopeGuard([&] { QFile::remove("/tmp/" + oldName); });
    for (const auto &squatter : squatters)
        QVERIFY(squatter->state() == QProcess::Running);

    PrivilegedProcess process;
    QVERIFY(process.listen());
    auto peer = connectPeer(process);
    QVERIFY(peer);
    // Two ok lines: the first acknowledges the command, the second is the answer, read as true.
    peer->write("ok\nok\n");
    QVERIFY(peer->waitForBytesWritten(1000));
    QCOMPARE(process.isSblUartReady(), std::optional<bool>(true));
}

void TstPrivilegedProcess::waitsTenSecondsForConnection()
{
    PrivilegedProcess process;
    QVERIFY(process.listen());
    QElapsedTimer timer;
    timer.start();
    // With no peer the wait must run to its end rather than return early. The 9500 ms bound leaves
    // slack for timer granularity.
    QVERIFY(!process.waitForConnection(PrivilegedProcess::connectionTimeoutMs));
    QVERIFY(timer.elapsed() >= 9500);
}

void TstPrivilegedProcess::exchangesLinesWithPeer_data()
{
    // Each row gives what the scripted peer writes in advance, the command line the process must
    // send, a call turning the typed result into a QVariant, and the expected value.
    QTest::addColumn<QByteArray>("peerSends");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<Exchange>("exchange");
    QTest::addColumn<QVariant>("result"); // invalid: no answer

    // Each lambda turns an empty optional into an invalid QVariant. That way "no answer" and real
    // values share one column and compare with QCOMPARE.
    const Exchange progress = [](PrivilegedProcess &p) {
        const auto value = p.imageProgress();
        return value ? QVariant(*value) : QVariant();
    };
    const Exchange sblReady = [](PrivilegedProcess &p) {
        const auto value = p.isSblUartReady();
        return value ? QVariant(*value) : QVariant();
    };
    // The name of a file that did not reach the board; empty when none.
    const Exchange transferOk = [](PrivilegedProcess &p) {
        const auto value = p.failedTransfer();
        return value ? QVariant(QString::fromLatin1(*value)) : QVariant();
    };
    const Exchange linkSpeed = [](PrivilegedProcess &p) {
        const auto value = p.setLinkSpeed(PrivilegedProcess::LinkSpeed::Mbit1000, 500);
        return value ? QVariant(int(*value)) : QVariant();
    };
    const Exchange boardAsked = [](PrivilegedProcess &p) {
        const auto value = p.hasBoardAsked();
        return value ? QVariant(*value) : QVariant();
    };
    // The first line the peer sends acknowledges the command; the second carries the answer.
    QTest::newRow("value after acknowledgement")
        << QByteArray("ok\n0.250000\n") << QByteArray("getFileSendProgress") << progress
        << QVariant(0.25);
    // A second line that is no number reads as 0.0, not as a missing answer.
    QTest::newRow("no number counts as nothing done")
        << QByteArray("ok\nabc\n") << QByteArray("getFileSendProgress") << progress
        << QVariant(0.0);
    // nok as the second line is a false answer, whereas a missing second line (next row) is no
    // answer at all.
    QTest::newRow("refusal") << QByteArray("ok\nnok\n") << QByteArray("isSblUartReady")
                             << sblReady << QVariant(false);
    QTest::newRow("no second line")
        << QByteArray("ok\n") << QByteArray("isSblUartReady") << sblReady << QVariant();
    // Without ok as the first line, nothing after it is used, and the call gives no answer.
    QTest::newRow("no acknowledgement")
        << QByteArray("nok\n") << QByteArray("isFileTransferOk") << transferOk << QVariant();
    // A bare file name ahead of the acknowledgement is taken as a transfer notice and skipped
    // while looking for the answer.
    QTest::newRow("late file notice before the acknowledgement")
        << QByteArray("tiboot3.bin\nok\n0.500000\n") << QByteArray("getFileSendProgress")
        << progress << QVariant(0.5);
    // Spaces, tabs and carriage returns around both lines are trimmed. An ok answer to
    // isFileTransferOk gives an empty name, meaning nothing failed.
    QTest::newRow("white space trimmed")
        << QByteArray("ok \r\n  ok\t\n") << QByteArray("isFileTransferOk") << transferOk
        << QVariant(QString());
    QTest::newRow("failed transfer named")
        << QByteArray("ok\nnok uniflash3\n") << QByteArray("isFileTransferOk") << transferOk
        << QVariant(QStringLiteral("uniflash3"));
    // The escape byte in a reported name comes back as the text \x1b, not as the raw control byte.
    QTest::newRow("failed transfer's name escaped")
        << QByteArray("ok\nnok a\x1b[31m\n") << QByteArray("isFileTransferOk") << transferOk
        << QVariant(QStringLiteral("a\\x1b[31m"));
    // LinkSpeed::Mbit1000 is sent as the command 1000MB. The answers ok, nok and linkDown map to
    // Changed, KeptAsItWas and Down.
    QTest::newRow("link raised") << QByteArray("ok\nok\n") << QByteArray("1000MB") << linkSpeed
                                 << QVariant(int(PrivilegedProcess::LinkChange::Changed));
    QTest::newRow("link kept as it was")
        << QByteArray("ok\nnok\n") << QByteArray("1000MB") << linkSpeed
        << QVariant(int(PrivilegedProcess::LinkChange::KeptAsItWas));
    QTest::newRow("link down") << QByteArray("ok\nlinkDown\n") << QByteArray("1000MB") << linkSpeed
                               << QVariant(int(PrivilegedProcess::LinkChange::Down));
    QTest::newRow("board asked") << QByteArray("ok\nok\n") << QByteArray("hasBoardAsked")
                                 << boardAsked << QVariant(true);
}

void TstPrivilegedProcess::exchangesLinesWithPeer()
{
    QFETCH(QByteArray, peerSends);
    QFETCH(QByteArray, command);
    QFETCH(Exchange, exchange);
    QFETCH(QVariant, result);
    PrivilegedProcess process;
    QVERIFY(process.listen());
    auto peer = connectPeer(process);
    QVERIFY(peer);
    // The peer writes its whole reply before the command goes out, so the process must find the
    // answer already waiting.
    peer->write(peerSends);
    QVERIFY(peer->waitForBytesWritten(1000));

    // The call returns first, and only then is the line it sent checked. Exactly one
    // newline-terminated command must have arrived.
    QCOMPARE(exchange(process), result);
    QVERIFY(peer->waitForReadyRead(1000));
    QCOMPARE(peer->readAll(), command + '\n');
}

// Warnings come unsolicited, between other lines: they are kept apart and never taken for an
// answer.
void TstPrivilegedProcess::collectsWarnings()
{
    PrivilegedProcess process;
    QVERIFY(process.listen());
    auto peer = connectPeer(process);
    QVERIFY(peer);
    // The lines are: a warning, ok, a warning, nok, and a warning of an unknown kind carrying an
    // OSC escape. The answer is still false, with the warnings around it skipped.
    peer->write("warning defaultRoute eth0\nok\nwarning otherDhcpServer 10.42.0.1\nnok\n"
                "warning nonsense \x1b]0;x\n");
    QVERIFY(peer->waitForBytesWritten(1000));
    QCOMPARE(process.isSblUartReady(), std::optional<bool>(false));
    // The last warning comes after the answer; the short wait gives it time to be read before the
    // warnings are taken.
    QTest::qWait(100);
    const QList<PrivilegedProcess::Warning> warnings = process.takeWarnings();
    // Only two remain, in order of arrival; the unknown kind is not kept.
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings[0].kind, PrivilegedProcess::WarningKind::DefaultRoute);
    QCOMPARE(warnings[0].detail, QString("eth0"));
    QCOMPARE(warnings[1].kind, PrivilegedProcess::WarningKind::OtherDhcpServer);
    QCOMPARE(warnings[1].detail, QString("10.42.0.1"));
    // takeWarnings hands over the list and leaves it empty.
    QVERIFY(process.takeWarnings().isEmpty());
}

void TstPrivilegedProcess::talksToRealNetfeeder()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("tftp");
    QTemporaryDir served;
    QFile boot(served.filePath("tiboot3.bin"));
    QVERIFY(boot.open(QIODevice::WriteOnly));
    boot.write(QByteArray(2000, 't'));
    boot.close();
    NetnsPair::Options addresses;
    addresses.serverAddress.clear();
    addresses.boardAddress = "10.42.0.12/24";
    NetnsPair pair(addresses);
    QVERIFY2(pair.isValid(), qPrintable(pair.error()));
    q5test::PkexecStandIn::Options standInOptions;
    standInOptions.netns = pair.serverNs();
    q5test::PkexecStandIn pkexec(standInOptions);
    QVERIFY(pkexec.isValid());

    PrivilegedProcess process;
    QVERIFY(process.listen());
    process.start(NETFEEDER_PATH, pair.serverIf(), served.path());
    QVERIFY(process.waitForConnection(PrivilegedProcess::connectionTimeoutMs));
    // The first logged call shows the argument list start() builds: the interface, a single run
    // for tiboot3.bin, the served directory and the socket path.
    QCOMPARE(pkexec.loggedCalls().value(0),
             QStringList({NETFEEDER_PATH, "--interface", pair.serverIf(), "--single-run",
                          "tiboot3.bin", "--target-directory", served.path(), "--control-socket",
                          process.socketPath()})
                 .join(' '));

    // Before any transfer, progress is zero and the loader is not reported ready.
    QCOMPARE(process.imageProgress(), std::optional<double>(0.0));
    QCOMPARE(process.isSblUartReady(), std::optional<bool>(false));
    QVERIFY(process.notifyFileSend());
    QVERIFY(pair.runInBoard("tftp", {"-m", "binary", "10.42.0.11", "-c", "get", "tiboot3.bin",
                                     served.filePath("got")})
                .ok());
    // The notice names the fetched file. Readiness then reads true once and false on the next
    // query, so reading it consumes it.
    QCOMPARE(process.waitForFileNotice(10000), QByteArray("tiboot3.bin"));
    QCOMPARE(process.isSblUartReady(), std::optional<bool>(true));
    QCOMPARE(process.isSblUartReady(), std::optional<bool>(false));
    // An empty name means no transfer failed.
    QCOMPARE(process.failedTransfer(), std::optional<QByteArray>(QByteArray()));
    QCOMPARE(process.hasBoardAsked(), std::optional<bool>(false));
    QVERIFY(process.allowLargerTftpBlocks());

    // stop must end netfeeder with exit code 0.
    process.stop();
    QVERIFY(!process.isRunning());
    QCOMPARE(process.exitCode(), 0);
}

void TstPrivilegedProcess::destructionKillsChild()
{
    q5test::ShimDir shims;
    // The shim pkexec logs its own pid and then execs sleep. The logged pid is therefore the pid
    // of the child the process holds.
    shims.add("pkexec", "echo $$ > '" + shims.logPath().toLocal8Bit() + "'\nexec sleep 30\n");
    qint64 pid = 0;
    {
        PrivilegedProcess process;
        QVERIFY(process.listen());
        process.start("netfeeder", "eth0", _root.path());
        // QTRY waits until the shim has written its pid.
        QTRY_VERIFY(!shims.loggedCalls().isEmpty());
        pid = shims.loggedCalls().first().toLongLong();
        QVERIFY(pid > 0);
        QVERIFY(process.isRunning());
    }
    // kill with signal 0 only tests whether the pid exists. It also succeeds on a zombie, so
    // failing here means the destructor ended the child and reaped it.
    QVERIFY(::kill(pid_t(pid), 0) != 0);
}

QTEST_GUILESS_MAIN(TstPrivilegedProcess)
#include "tst_privilegedprocess.moc"
