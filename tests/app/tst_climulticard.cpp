// The head-less writer with several cards at once, run as the real program on loop devices:
// every card byte-exact, a card too small failing alone, one progress and outcome per card (as
// JSON checked by a parser), and the destinations checked before any of them is touched.

#include "httpserver.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "loopdevice.h"
#include "shimdir.h"
#include "testenv.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <vector>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 IMAGE_SIZE = 10 * MiB;
// 4 KiB of 0xA5, the pattern every card file is filled with. A card still reading as this pattern
// was never written.
const QByteArray FILL(4096, char(0xA5));

// Loop devices over files of the test's own, filled with a pattern so that an untouched one
// shows; detached by their destructors on every path.
struct Cards {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<LoopDevice>> loops;
    QStringList devices;
    bool add(qint64 size)
    {
        // Files are named card0.bin, card1.bin and so on by the count so far, so each card gets
        // its own file.
        const QString file = dir.filePath(QStringLiteral("card%1.bin").arg(loops.size()));
        QByteArray content;
        // Only whole 4096-byte blocks are written, so a size that is not a multiple of 4096 is
        // rounded down. Every size used here is whole MiB.
        for (qint64 i = 0; i < size / FILL.size(); ++i)
            content += FILL;
        if (!writeFile(file, content))
            return false;
        // The loop device and its path are kept even when the device is not valid, and add then
        // returns false.
        loops.push_back(std::make_unique<LoopDevice>(file));
        devices << loops.back()->device();
        return loops.back()->isValid();
    }
    // Checks only the first MiB, which is 256 FILL blocks.
    bool untouched(int card) const { return loops[size_t(card)]->read(0, MiB) == fill(MiB); }
    // Appends whole blocks until at least size bytes are held. For a multiple of 4096 that is
    // exactly size.
    static QByteArray fill(qint64 size)
    {
        QByteArray out;
        while (out.size() < size)
            out += FILL;
        return out;
    }
};
} // namespace

class tst_CliMultiCard : public QObject
{
    Q_OBJECT

private:
    ImagerCli _cli;

private slots:
    // everyCardAccountedFor packs its image with xz, and the whole case requires the tool here.
    void initTestCase() { Q5_REQUIRE_TOOL("xz"); }

    // Exit code 0 only when every card was written; the outcome of each card, with its hash.
    void everyCardAccountedFor_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("oneTooSmall");
        QTest::newRow("lines, all written") << false << false;
        QTest::newRow("lines, one too small") << false << true;
        QTest::newRow("json, all written") << true << false;
        QTest::newRow("json, one too small") << true << true;
    }
    void everyCardAccountedFor()
    {
        QFETCH(bool, json);
        QFETCH(bool, oneTooSmall);
        Q5_REQUIRE_ROOT();
        Cards cards;
        QVERIFY(cards.add(12 * MiB));
        // With oneTooSmall the middle card is 4 MiB, smaller than the 10 MiB image.
        QVERIFY(cards.add(oneTooSmall ? 4 * MiB : 12 * MiB));
        QVERIFY(cards.add(12 * MiB));
        // A 256 KiB random block repeated 10 MiB / 256 KiB = 40 times.
        const QByteArray image = randomBytes(256 * 1024, 41).repeated(IMAGE_SIZE / (256 * 1024));
        QVERIFY(writeFile(cards.dir.filePath("os.img"), image));
        const QString packed = packImage(cards.dir.path(), "os.img", "xz");
        QVERIFY(!packed.isEmpty());
        const QString hash = QString::fromLatin1(sha256Hex(image));

        QStringList args{"--disable-eject", "--enable-writing-system-drives", packed};
        if (json)
            args.prepend("--json");
        // All three devices follow the image, so one run writes every card.
        const ImagerCli::Result r = _cli.run(args + cards.devices);
        // A single failed card makes the whole run exit with 1.
        QCOMPARE(r.exitCode, oneTooSmall ? 1 : 0);
        for (int i = 0; i < 3; ++i) {
            if (oneTooSmall && i == 1)
                QVERIFY(cards.untouched(i) || cards.loops[1]->read(0, MiB) == QByteArray(MiB, 0));
            else
                QVERIFY2(cards.loops[size_t(i)]->read(0, IMAGE_SIZE) == image,
                         qPrintable(cards.devices.at(i)));
        }
        const QString small = cards.devices.at(1);
        if (!json) {
            for (int i = 0; i < 3; ++i) {
                const QByteArray device = cards.devices.at(i).toUtf8();
                // For the failed card only the start of the message is matched, because the needed
                // size follows it.
                const QByteArray outcome =
                    oneTooSmall && i == 1
                        ? device + ": Error: Storage capacity is not large enough. Needs to be "
                                   "at least "
                        : device + ": Write successful. SHA-256 " + hash.toLatin1() + "\n";
                QVERIFY2(r.err.contains(outcome), r.err.constData());
            }
            // The summary counts written cards and must be the last thing on standard error.
            QVERIFY2(
                r.err.endsWith(oneTooSmall ? "2 of 3 cards written.\n" : "3 of 3 cards written.\n"),
                r.err.constData());
            return;
        }

        // Every line an object naming its card; per card the phases in order, the outcome last.
        const QStringList order{"preparing", "writing", "verifying", "finishing"};
        // The highest phase index seen per device, -1 before any line. Each new phase must be at
        // least that, so phases may repeat but never go back.
        QMap<QString, int> phase;
        QMap<QString, QJsonObject> outcome;
        for (const QByteArray &line : r.out.split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
            const QJsonObject object = doc.object();
            const QString device = object.value("device").toString();
            QVERIFY2(cards.devices.contains(device), line.constData());
            // No line for a card may follow its outcome.
            QVERIFY2(!outcome.contains(device), line.constData());
            if (object.contains("outcome")) {
                outcome.insert(device, object);
                continue;
            }
            // A phase not in the list gives -1. That passes only while the device has no phase
            // yet, because every other index is at least 0.
            const int index = order.indexOf(object.value("phase").toString());
            QVERIFY2(index >= phase.value(device, -1), line.constData());
            if (object.contains("bytes"))
                QVERIFY(object.value("bytes").toDouble() <= object.value("total").toDouble());
            phase[device] = index;
        }
        // Exactly one outcome per card.
        QCOMPARE(outcome.size(), 3);
        for (const QString &device : cards.devices) {
            const QJsonObject o = outcome.value(device);
            if (oneTooSmall && device == small) {
                QCOMPARE(o.value("outcome").toString(), QString("failed"));
                QVERIFY(o.value("message").toString().startsWith("Storage capacity"));
                QVERIFY(!o.contains("sha256"));
                continue;
            }
            QCOMPARE(o.value("outcome").toString(), QString("success"));
            QCOMPARE(o.value("sha256").toString(), hash);
            // A written card's last phase must be finishing.
            QCOMPARE(phase.value(device), order.indexOf("finishing"));
        }
    }

    // On a terminal one line shows every card, written over; the outcomes come last.
    void terminalShowsEveryCardOnOneLine()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("script");
        Cards cards;
        QVERIFY(cards.add(12 * MiB));
        QVERIFY(cards.add(12 * MiB));
        const QByteArray image = randomBytes(IMAGE_SIZE, 53);
        QVERIFY(writeFile(cards.dir.filePath("os.img"), image));
        // The paths are single-quoted because script hands the whole command to a shell.
        QString command = QString("'%1' --cli --disable-eject --enable-writing-system-drives '%2'")
                              .arg(Q5_IMAGER_PATH, cards.dir.filePath("os.img"));
        for (const QString &device : cards.devices)
            command += " '" + device + "'";
        QProcess p;
        p.setProcessEnvironment(_cli.environment());
        // -q keeps script quiet, -e returns the child's exit code, -f flushes output and -c runs
        // the command. The typescript goes to /dev/null, and the terminal output arrives on
        // script's standard output.
        p.start("script", {"-qefc", command, "/dev/null"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        // The terminal turns each \n into \r\n. Undoing that lets the end of the output be matched
        // with plain newlines.
        const QByteArray err = p.readAllStandardOutput().replace("\r\n", "\n");
        // Two spaces, the first card's device name, text without | or line breaks, " | ", then the
        // second card's name: both cards on one progress line.
        const QRegularExpression oneLine(QString("  %1 [^|\\r\\n]+ \\| %2 ")
                                             .arg(QFileInfo(cards.devices.at(0)).fileName(),
                                                  QFileInfo(cards.devices.at(1)).fileName()));
        QVERIFY2(oneLine.match(QString::fromUtf8(err)).hasMatch(), err.constData());
        // The second card's outcome comes last, followed directly by the summary.
        QVERIFY2(err.endsWith(cards.devices.at(1).toUtf8() + ": Write successful. SHA-256 " +
                              sha256Hex(image) + "\n2 of 2 cards written.\n"),
                 err.constData());
    }

    // Ctrl+C in the middle cancels every card: each ends as interrupted, none with its first
    // block, and the run ends with 130.
    void interruptEndsEveryCard()
    {
        Q5_REQUIRE_ROOT();
        Cards cards;
        QVERIFY(cards.add(12 * MiB));
        QVERIFY(cards.add(12 * MiB));
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img", randomBytes(IMAGE_SIZE, 47));
        QProcess p;
        const QStringList args{"--json", "--disable-eject", "--enable-writing-system-drives",
                               server.url(QStringLiteral("/os.img?stall=%1").arg(9 * MiB))};
        _cli.start(p, args + cards.devices);
        QVERIFY(p.waitForStarted());
        // Both cards are written to; the download then stalls.
        QByteArray out;
        // Collects JSON output for up to 30 seconds until two writing-phase lines appear or the
        // program ends.
        QDeadlineTimer deadline(30000);
        while (out.count("\"phase\":\"writing\"") < 2 && !deadline.hasExpired() &&
               p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        QVERIFY(out.count("\"phase\":\"writing\"") >= 2);
        ::kill(pid_t(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(10000));
        // 130 is 128 plus SIGINT's number 2, the usual exit status for a run ended by Ctrl+C.
        QCOMPARE(p.exitCode(), 130);
        out += p.readAllStandardOutput();
        int interrupted = 0;
        for (const QByteArray &line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            QVERIFY2(cards.devices.contains(o.value("device").toString()), line.constData());
            // Only lines with the outcome "interrupted" are counted. Both cards must have one.
            interrupted += o.value("outcome").toString() == "interrupted" ? 1 : 0;
        }
        QVERIFY2(interrupted == 2, out.constData());
        for (const auto &loop : cards.loops)
            QCOMPARE(loop->read(0, MiB), QByteArray(MiB, 0));
    }

    // One destination that may not be written, or one given twice, refuses the whole run
    // before any card is touched.
    void destinationsCheckedBeforeAnyIsTouched_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("one not removable")
            << "unlisted" << 1 << QByteArray("Or use --enable-writing-system-drives to overrule.");
        QTest::newRow("the same twice") << "twice" << 1 << QByteArray("is given twice");
        QTest::newRow("the same through a link") << "link" << 1 << QByteArray("is given twice");
        // A board destination among cards is a usage error, which exits with 2 rather than 1.
        QTest::newRow("a board among them") << "dfu" << 2 << QByteArray("Usage: --cli ");
    }
    void destinationsCheckedBeforeAnyIsTouched()
    {
        QFETCH(QString, problem);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        Q5_REQUIRE_ROOT();
        Cards cards;
        QVERIFY(cards.add(4 * MiB));
        QVERIFY(cards.add(4 * MiB));
        QVERIFY(writeFile(cards.dir.filePath("os.img"), randomBytes(MiB, 43)));
        ShimDir shims;
        // The lsblk shim prints the fixture listing copied here instead of querying the system.
        const QString listing = shims.path() + "/lsblk.json";
        QVERIFY(QFile::copy(Q5_TEST_FIXTURES_DIR "/lsblk-cli-usbstick.json", listing));
        shims.add("lsblk", "cat '" + listing.toLocal8Bit() + "'\n");

        QStringList args{"--disable-eject", cards.dir.filePath("os.img")};
        QStringList destinations = cards.devices;
        // Only the "unlisted" row leaves out --enable-writing-system-drives, so its loop devices
        // must pass the program's drive check against that listing.
        if (problem != "unlisted")
            args.prepend("--enable-writing-system-drives");
        if (problem == "twice")
            destinations << cards.devices.first();
        // A symbolic link reaches the first card under another name and must still be caught as
        // given twice.
        if (problem == "link") {
            const QString link = cards.dir.filePath("card");
            QVERIFY(QFile::link(cards.devices.first(), link));
            destinations << link;
        }
        if (problem == "dfu")
            destinations << "dfu";
        const ImagerCli::Result r = _cli.run(args + destinations);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), r.err.constData());
        // Both cards still hold the fill pattern in every row, whatever the exit code.
        QVERIFY(cards.untouched(0));
        QVERIFY(cards.untouched(1));
    }
};

QTEST_GUILESS_MAIN(tst_CliMultiCard)
#include "tst_climulticard.moc"
