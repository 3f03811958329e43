// netfeeder runs as root for a user: started through the pkexec stand-in (environment cleared as
// pkexec clears it) by uid 1000, while uid 1001 is another account on the machine. It talks only
// to the user's own listener in the user's private directory, serves only the user's directory
// as it was when opened, and ends promptly, restoring the interface, when the program dies.

#include "netfeederrun.h"
#include "netnspair.h"
#include "pkexecstandin.h"
#include "testenv.h"
#include "tftpprobe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using q5test::NetfeederRun;
using q5test::NetnsPair;
using q5test::TftpProbe;

namespace
{

constexpr uint user = 1000;
constexpr uint otherUser = 1001;

bool makeDirectory(const QString &path, uint owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    // mkpath also succeeds on an existing directory, so a second call only changes owner and mode;
    // talksOnlyToTheUsersListener relies on this. The group gets the same number as the owner, and
    // the first failing step makes the result false.
    return QDir().mkpath(path) && ::chown(name.constData(), owner, owner) == 0 &&
           ::chmod(name.constData(), mode) == 0;
}

// A listener as the given user, standing in for the program: it echoes what netfeeder sends and
// sends what the test writes.
class Listener
{
public:
    Listener(uint uid, const QString &path)
    {
        // setpriv sets the real uid and gid to uid and drops all groups, then runs socat, which
        // listens on path and copies between the socket and the process's stdin and stdout.
        _process.start("setpriv", {QStringLiteral("--reuid=%1").arg(uid),
                                   QStringLiteral("--regid=%1").arg(uid), "--clear-groups",
                                   "socat", "UNIX-LISTEN:" + path, "STDIO"});
        // Neither wait reports a failure; callers check afterwards that the socket file exists.
        _process.waitForStarted(5000);
        QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(path) && !deadline.hasExpired())
            QTest::qWait(20);
    }
    ~Listener()
    {
        _process.kill();
        _process.waitForFinished(5000);
    }
    QByteArray exchange(const QByteArray &command, int lines)
    {
        // Returns whatever arrived within 5 s, even if that is fewer than lines lines, so a short
        // answer shows up as a failed compare rather than a hang.
        _process.write(command + '\n');
        QByteArray received;
        QDeadlineTimer deadline(5000);
        while (received.count('\n') < lines && !deadline.hasExpired()) {
            _process.waitForReadyRead(100);
            received += _process.readAllStandardOutput();
        }
        return received;
    }
    // Sends SIGKILL straight to the process without going through QProcess, so socat has no chance
    // to shut the connection down itself.
    void kill() { ::kill(pid_t(_process.processId()), SIGKILL); }

private:
    QProcess _process;
};

} // namespace

class TstNetfeederSecurity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void talksOnlyToTheUsersListener_data();
    void talksOnlyToTheUsersListener();
    void endsWhenTheProgramIsKilled();
    void servesOnlyTheDirectoryItOpened();
    void refusesADirectoryNotTheUsers_data();
    void refusesADirectoryNotTheUsers();

private:
    std::unique_ptr<NetfeederRun> startAsUser(const QString &served, const QString &socketPath);
    void expectRestored(NetfeederRun &feeder, int exitCode);

    // Made 0755 in initTestCase so that uid 1000 can reach _served inside it.
    QTemporaryDir _root;
    QString _served;
    std::unique_ptr<NetnsPair> _pair;
    std::unique_ptr<q5test::PkexecStandIn> _pkexec;
};

void TstNetfeederSecurity::initTestCase()
{
    Q5_REQUIRE_ROOT();
    Q5_REQUIRE_TOOL("setpriv");
    Q5_REQUIRE_TOOL("socat");
    // QTemporaryDir creates its directory for its owner only, and that owner here is root.
    QVERIFY(::chmod(QFile::encodeName(_root.path()).constData(), 0755) == 0);
    _served = _root.filePath("boot");
    // Owned by user with mode 0700, a directory only the user may enter, which netfeeder accepts
    // to serve.
    QVERIFY(makeDirectory(_served, user, 0700));
    QFile boot(QDir(_served).filePath("tiboot3.bin"));
    QVERIFY(boot.open(QIODevice::WriteOnly));
    boot.write(QByteArray(1500, 'b'));
    boot.close();
    // The file is owned by user as well, as it would be in the user's own directory.
    QCOMPARE(::chown(QFile::encodeName(boot.fileName()).constData(), user, user), 0);
}

void TstNetfeederSecurity::init()
{
    NetnsPair::Options addresses;
    addresses.serverAddress.clear();
    addresses.boardAddress = "10.42.0.12/24";
    _pair = std::make_unique<NetnsPair>(addresses);
    QVERIFY2(_pair->isValid(), qPrintable(_pair->error()));
    q5test::PkexecStandIn::Options options;
    options.netns = _pair->serverNs();
    _pkexec = std::make_unique<q5test::PkexecStandIn>(options);
    QVERIFY(_pkexec->isValid());
}

void TstNetfeederSecurity::cleanup()
{
    _pkexec.reset();
    _pair.reset();
}

std::unique_ptr<NetfeederRun> TstNetfeederSecurity::startAsUser(const QString &served,
                                                                const QString &socketPath)
{
    return std::make_unique<NetfeederRun>(
        QStringList{"setpriv"} +
        _pkexec->asUser(user, {NETFEEDER_PATH, "--interface", _pair->serverIf(),
                               "--target-directory", served, "--control-socket", socketPath}));
}

void TstNetfeederSecurity::expectRestored(NetfeederRun &feeder, int exitCode)
{
    QVERIFY2(feeder.waitForExit(10000), feeder.log().constData());
    QCOMPARE(feeder.exitCode(), exitCode);
    QVERIFY(_pkexec->loggedCalls().contains("ip addr del 10.42.0.11/24 dev " + _pair->serverIf()));
    const q5test::CommandResult pids = q5test::run("ip", {"netns", "pids", _pair->serverNs()});
    // No process may be left in the server's namespace.
    QCOMPARE(pids.out.trimmed(), QByteArray());
    QVERIFY(!_pair->runInServer("ip", {"-4", "addr", "show", "dev", _pair->serverIf()})
                 .out.contains("10.42.0.11"));
}

void TstNetfeederSecurity::talksOnlyToTheUsersListener_data()
{
    QTest::addColumn<uint>("directoryOwner");
    QTest::addColumn<int>("directoryMode");
    QTest::addColumn<uint>("listener");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QByteArray>("refusal"); // empty: accepted
    QTest::newRow("the user's listener in the user's private directory")
        << user << 0700 << user << false << QByteArray();
    // Another account's listener that got into the user's directory (chown'd after listening).
    QTest::newRow("another account's listener")
        << user << 0700 << otherUser << false << QByteArray("the listener is uid 1001");
    // Both the directory and the listener belong to uid 1001.
    QTest::newRow("another account's directory")
        << otherUser << 0700 << otherUser << false << QByteArray("owned by uid 1001");
    // Mode 0711 lets other accounts traverse the directory.
    QTest::newRow("a directory others may enter")
        << user << 0711 << user << false << QByteArray("lets others in");
    // The socket is named through base/link, a symbolic link to the directory.
    QTest::newRow("a symbolic link to the directory")
        << user << 0700 << user << true << QByteArray("its directory:");
}

void TstNetfeederSecurity::talksOnlyToTheUsersListener()
{
    QFETCH(uint, directoryOwner);
    QFETCH(int, directoryMode);
    QFETCH(uint, listener);
    QFETCH(bool, throughLink);
    QFETCH(QByteArray, refusal);
    QTemporaryDir base;
    // Lets the listener's uid reach the channel directory inside base.
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString directory = base.filePath("channel");
    // Created for the listener's uid first, so socat, running as that uid, can create the socket
    // in it.
    QVERIFY(makeDirectory(directory, listener, 0700));
    const QString socketPath = directory + "/control";
    Listener program(listener, socketPath);
    QVERIFY(QFileInfo::exists(socketPath));
    // Then the row's owner and mode are applied, with the socket already in place.
    QVERIFY(makeDirectory(directory, directoryOwner, mode_t(directoryMode)));
    QString given = socketPath;
    if (throughLink) {
        QVERIFY(QFile::link(directory, base.filePath("link")));
        given = base.filePath("link/control");
    }

    auto feeder = startAsUser(_served, given);
    if (refusal.isEmpty()) {
        QVERIFY2(feeder->waitForServing(), feeder->log().constData());
        // isSblUartReady must bring back two lines; the listener's stdout carries what netfeeder
        // sent.
        QCOMPARE(program.exchange("isSblUartReady", 2), QByteArray("ok\nnok\n"));
        QCOMPARE(program.exchange("quit", 1), QByteArray("ok\n"));
        expectRestored(*feeder, 0);
        return;
    }
    // A refused channel ends netfeeder with exit code 9 and a log that names the reason.
    QVERIFY2(feeder->waitForLog("Connection to the main proc failed!"), feeder->log().constData());
    QVERIFY2(feeder->log().contains(refusal), feeder->log().constData());
    expectRestored(*feeder, 9);
}

// The user's process cannot signal root: a program killed outright ends netfeeder through the
// closed channel, within seconds, and the interface is restored.
void TstNetfeederSecurity::endsWhenTheProgramIsKilled()
{
    QTemporaryDir base;
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString directory = base.filePath("channel");
    QVERIFY(makeDirectory(directory, user, 0700));
    Listener program(user, directory + "/control");
    auto feeder = startAsUser(_served, directory + "/control");
    QVERIFY2(feeder->waitForServing(), feeder->log().constData());
    // One exchange first shows that the channel is live before the listener is killed.
    QCOMPARE(program.exchange("isFileTransferOk", 2), QByteArray("ok\nok\n"));
    program.kill();
    // netfeeder must exit within 5 s of the listener's death.
    QVERIFY2(feeder->waitForExit(5000), feeder->log().constData());
    QVERIFY(feeder->log().contains("[netfeeder] server closed exiting..."));
    expectRestored(*feeder, 0);
}

// The directory is opened once: swapping it for a link to /etc afterwards (the user's cache is
// the user's to rename) changes nothing of what is served.
void TstNetfeederSecurity::servesOnlyTheDirectoryItOpened()
{
    QTemporaryDir base; // the user's cache
    // Owned by user with mode 0755, so the user may rename what is inside.
    QVERIFY(makeDirectory(base.path(), user, 0755));
    const QString served = base.filePath("boot");
    QVERIFY(makeDirectory(served, user, 0700));
    QVERIFY(QFile::copy(QDir(_served).filePath("tiboot3.bin"), served + "/tiboot3.bin"));
    QCOMPARE(::chown(QFile::encodeName(served + "/tiboot3.bin").constData(), user, user), 0);
    const QString directory = base.filePath("channel");
    QVERIFY(makeDirectory(directory, user, 0700));
    Listener program(user, directory + "/control");
    auto feeder = startAsUser(served, directory + "/control");
    QVERIFY2(feeder->waitForServing(), feeder->log().constData());

    // Run as uid 1000, which may move boot aside and put a link to /etc in its place.
    const q5test::CommandResult swap = q5test::run(
        "setpriv", {"--reuid=1000", "--regid=1000", "--clear-groups", "sh", "-c",
                    "mv '" + served + "' '" + served + ".real' && ln -s /etc '" + served + "'"});
    QVERIFY2(swap.ok(), swap.err.constData());
    for (const QByteArray &name : {QByteArray("shadow"), QByteArray("passwd")}) {
        TftpProbe client(NetnsPair::socketIn(_pair->boardNs(), SOCK_DGRAM));
        client.setServer("10.42.0.11", 69);
        QVERIFY(client.readRequest(name));
        const q5test::TftpPacket reply = client.receive();
        // Opcode 5 is a TFTP error; neither file exists in the directory netfeeder opened.
        QCOMPARE(reply.opcode, quint16(5));
        QCOMPARE(reply.payload, QByteArray("cannot open file"));
    }
    TftpProbe client(NetnsPair::socketIn(_pair->boardNs(), SOCK_DGRAM));
    client.setServer("10.42.0.11", 69);
    // The real file still comes through, from the directory netfeeder opened, which is now named
    // boot.real.
    QCOMPARE(client.fetch("tiboot3.bin"), QByteArray(1500, 'b'));
    QCOMPARE(program.exchange("quit", 1), QByteArray("ok\n"));
    expectRestored(*feeder, 0);
}

void TstNetfeederSecurity::refusesADirectoryNotTheUsers_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("the root directory") << "/";
    QTest::newRow("the system's configuration") << "/etc";
    // A placeholder, replaced in the test by a directory owned by user with mode 0777.
    QTest::newRow("a directory others may write") << "shared";
}

// Before anything is configured: exit code 10, the interface untouched.
void TstNetfeederSecurity::refusesADirectoryNotTheUsers()
{
    QFETCH(QString, directory);
    QTemporaryDir base;
    if (directory == "shared") {
        directory = base.filePath("shared");
        QVERIFY(makeDirectory(directory, user, 0777));
    }
    NetfeederRun feeder(QStringList{"setpriv"} +
                        _pkexec->asUser(user, {NETFEEDER_PATH, "--interface", _pair->serverIf(),
                                               "--target-directory", directory}));
    QVERIFY2(feeder.waitForExit(10000), feeder.log().constData());
    QCOMPARE(feeder.exitCode(), 10);
    QVERIFY2(feeder.log().contains("refusing to serve"), feeder.log().constData());
    QCOMPARE(_pkexec->loggedCalls().size(), 1); // only netfeeder itself, no interface change
}

QTEST_GUILESS_MAIN(TstNetfeederSecurity)
#include "tst_netfeedersecurity.moc"
