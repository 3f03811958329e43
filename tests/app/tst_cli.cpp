// The head-less writer, run as the real program: options, messages, exit codes, progress lines
// and the bytes that land on a loop device.

#include "fakecard.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "loopdevice.h"
#include "shimdir.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
const QByteArray kSystemDrivesWarning = "WARNING: writing to system drives is enabled.\n";
} // namespace

class tst_Cli : public QObject
{
    Q_OBJECT

private:
    using Run = ImagerCli::Result;

    ImagerCli _cli;

    // timeoutMs defaults to 120000 ms, two minutes, shared by every call that does not pass its
    // own.
    Run runCli(const QStringList &args, int timeoutMs = 120000)
    {
        // The Result carries exitCode, out and err, which the tests compare; how a timeout shows
        // in it is left to ImagerCli.
        return _cli.run(args, timeoutMs);
    }

    // The program with standard error on a terminal (a pseudo-terminal of script(1)); what it
    // printed comes back with the terminal's line ends turned back into "\n".
    Run runCliOnTerminal(const QStringList &args)
    {
        // Each argument is wrapped in single quotes so a path with spaces reaches the program as
        // one argument; an argument holding a single quote itself would break this quoting.
        QString command = QString("'%1' --cli").arg(Q5_IMAGER_PATH);
        for (const QString &arg : args)
            command += " '" + arg + "'";
        QProcess p;
        p.setProcessEnvironment(_cli.environment());
        // -q drops script's own start and end notes, -e passes the child's exit code on, -f
        // flushes after each write and -c runs the command; the typescript goes to /dev/null, so
        // what reached the terminal is read from script's standard output.
        p.start("script", {"-qefc", command, "/dev/null"});
        Run r;
        // On timeout the child is killed and reaped, and the default Result comes back, whose exit
        // code no caller expects.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // A crash or signal gives -1, so such a run fails every exit code comparison.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // The pseudo-terminal turns each "\n" into "\r\n"; undoing that leaves only the program's
        // own "\r" overwrites, which progressLinesAreExact counts. Output and error both reach the
        // terminal, so everything lands in err.
        r.err = p.readAllStandardOutput().replace("\r\n", "\n");
        return r;
    }

    // The program's INI settings file under the configuration home that ImagerCli sets up;
    // disableEjectIsNotStored reads it after a run.
    QString settingsFile() const { return _cli.configHome() + "/Orlith/Q5 Orlith Imager.conf"; }

    // The image as the program sees it, written to the loop device, read back.
    QByteArray writeAndReadBack(LoopDevice &loop, const QString &src, qint64 imageSize,
                                const QStringList &extra = {})
    {
        // extra goes first so that an option and its value, such as --sha256 and a hash, stay next
        // to each other; the source and device stay the last two positional arguments.
        Run r = runCli(extra + QStringList{"--enable-writing-system-drives", src, loop.device()});
        // The error text is only logged; the empty array returned below is what makes the caller's
        // comparison fail.
        if (r.exitCode != 0)
            qWarning() << r.err;
        // Only imageSize bytes are read back, so whatever the program writes past the image's end
        // is not part of the comparison.
        return r.exitCode == 0 ? loop.read(0, imageSize) : QByteArray();
    }

private slots:
    void usageForWrongArgumentCount_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("none") << QStringList{};
        // One positional argument names no destination; the next row gives three positionals even
        // though the last is "dfu".
        QTest::newRow("one") << QStringList{"image.img"};
        // Several destinations are drives; a board is the only one.
        QTest::newRow("three, a board among them") << QStringList{"a", "b", "dfu"};
    }
    void usageForWrongArgumentCount()
    {
        QFETCH(QStringList, args);
        // A wrong argument count is refused before any image or device is needed, so no files are
        // made here.
        Run r = runCli(args);
        // Exit code 2 marks a usage error, as against 1 for a failed check or write.
        QCOMPARE(r.exitCode, 2);
        // The whole usage text is compared byte for byte, so any change to an option's spelling or
        // order in the program's usage must be copied here.
        QCOMPARE(
            r.err,
            QByteArray("Usage: --cli [--disable-verify] [--disable-eject] [--sha256 <expected "
                       "hash> [--cache-file <cache file>]] [--bmap <block map>] "
                       "[--first-run-script <script>] "
                       "[--debug] [--quiet] [--force-raw] [--tiboot3-sha256 <hash> --tispl-sha256 "
                       "<hash> --uboot-sha256 <hash>] [--repository-server <base URL>] "
                       "<image file to write> <destination drive device | dfu>\n"
                       "   or: --cli --serial <port> --ethernet <interface> [--board <name>] "
                       "[--repository-server <base URL>] [--debug] [--quiet] <image file or "
                       "URL> uniflash\n"));
    }

    // Usage errors end with 2 before anything is touched: the card keeps every byte.
    void usageErrorsLeaveTheCardAlone_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"}
            << QByteArray("q5-orl-imager: Unknown option 'frobnicate'.\nTry 'q5-orl-imager --cli "
                          "--help' for more information.\n");
        QTest::newRow("missing value")
            << QStringList{"--sha256"}
            << QByteArray("q5-orl-imager: Missing value after '--sha256'.\nTry 'q5-orl-imager "
                          "--cli --help' for more information.\n");
        // "xyz" is not hexadecimal; the full message, including what the hash is taken over, is
        // expected.
        QTest::newRow("hash not hex") << QStringList{"--sha256", "xyz"}
                                      << QByteArray("Error: --sha256 takes the 64 hexadecimal "
                                                    "digits of a SHA-256 (of the image as "
                                                    "written: the extracted image when the file "
                                                    "is compressed), not 'xyz'\n");
        // 63 digits is one short of the 64 needed; only the opening words of the message are
        // checked for this row.
        QTest::newRow("hash one digit short")
            << QStringList{"--sha256", QString(63, 'a')} << QByteArray("Error: --sha256 takes ");
    }
    void usageErrorsLeaveTheCardAlone()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        // The source is a mebibyte of seeded random bytes, the same on every run.
        QVERIFY(writeFile(dir.filePath("x.img"), randomBytes(MiB, 5)));
        // The card is a plain 2 MiB file of other random bytes, so any write to it would change
        // what is read back at the end.
        const QByteArray card = randomBytes(2 * MiB, 6);
        QVERIFY(writeFile(dir.filePath("card.bin"), card));
        // The bad options come after the positional arguments, so they are still parsed when
        // placed last.
        Run r = runCli(QStringList{"--enable-writing-system-drives", dir.filePath("x.img"),
                                   dir.filePath("card.bin")} +
                       args);
        QCOMPARE(r.exitCode, 2);
        // startsWith lets the short expected text of the last row match the beginning of the full
        // message.
        QVERIFY2(r.err.startsWith(message), r.err.constData());
        // The card must read back byte for byte as it was made.
        QCOMPARE(readFile(dir.filePath("card.bin")), card);
    }

    // Help and version are what was asked for: on standard output, exit 0.
    void helpAndVersionOnStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("shown");
        // Strings the help text must contain somewhere on standard output, checked as they stand.
        const QStringList help{"--sha256",
                               "--force-raw",
                               "--enable-writing-system-drives",
                               "dfu",
                               "uniflash",
                               "--install-dfu-udev-rules",
                               "extracted image",
                               "130"};
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h") << QStringList{"-h"} << help;
        // --help still wins when other options and two positional arguments come with it: exit 0
        // and no write.
        QTest::newRow("--help among others") << QStringList{"--quiet", "--help", "a", "b"} << help;
        // Only the prefix of the version line is checked, so the version number itself may change.
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{"q5-orl-imager version "};
        QTest::newRow("-V") << QStringList{"-V"} << QStringList{"q5-orl-imager version "};
    }
    void helpAndVersionOnStandardOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, shown);
        Run r = runCli(args);
        QCOMPARE(r.exitCode, 0);
        // Nothing goes to standard error for help or version.
        QCOMPARE(r.err, QByteArray());
        for (const QString &text : shown)
            QVERIFY2(r.out.contains(text.toUtf8()), qPrintable(text));
    }

    // The drives a write may go to, for people and for scripts.
    void listDrives_data()
    {
        QTest::addColumn<bool>("json");
        QTest::newRow("plain") << false;
        QTest::newRow("json") << true;
    }
    void listDrives()
    {
        QFETCH(bool, json);
        // The shim directory holds scripts that stand in front of the real tools for the run; here
        // lsblk is replaced by one that prints the fixture.
        ShimDir shims;
        const QString listing = shims.path() + "/lsblk.json";
        QVERIFY(QFile::copy(Q5_TEST_FIXTURES_DIR "/lsblk-cli-usbstick.json", listing));
        // The fixture path is single-quoted inside the shim's script so a path with spaces still
        // works.
        shims.add("lsblk", "cat '" + listing.toLocal8Bit() + "'\n");
        Run r =
            runCli(json ? QStringList{"--list-drives", "--json"} : QStringList{"--list-drives"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        if (!json) {
            // The plain listing is one line per drive: device, size in decimal gigabytes, bus and
            // description, separated by two spaces.
            QCOMPARE(r.out,
                     QByteArray("/dev/sdz  16.0 GB  usb  Kingston DataTraveler 3.0 (STICK)\n"));
            return;
        }
        const QJsonArray drives = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(drives.size(), 1);
        const QJsonObject drive = drives.first().toObject();
        QCOMPARE(drive.value("device").toString(), QString("/dev/sdz"));
        // The JSON size is in bytes: 16008609792 bytes is about 16.01 × 10^9, which the plain
        // listing shows as 16.0 GB.
        QCOMPARE(drive.value("size").toDouble(), 16008609792.0);
        QCOMPARE(drive.value("description").toString(),
                 QString("Kingston DataTraveler 3.0 (STICK)"));
        QCOMPARE(drive.value("bus").toString(), QString("usb"));
        QCOMPARE(drive.value("readOnly").toBool(), false);
        QCOMPARE(drive.value("mountpoints").toArray(), QJsonArray());
    }

    // One JSON object per line on standard output: the phases in order, never going back, byte
    // counts within their totals, and the outcome last.
    void jsonProgress_data()
    {
        QTest::addColumn<bool>("hashMatches");
        QTest::newRow("success") << true;
        QTest::newRow("hash mismatch") << false;
    }
    void jsonProgress()
    {
        QFETCH(bool, hashMatches);
        QTemporaryDir dir;
        // Eight mebibytes of seeded random bytes, written uncompressed.
        const QByteArray image = randomBytes(8 * MiB, 12);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        // For the mismatch row the hash of an unrelated string is passed, so it cannot equal the
        // image's hash.
        const QByteArray hash = hashMatches ? sha256Hex(image) : sha256Hex("another image");
        // The destination is a plain file in the temporary directory, accepted only because of
        // --enable-writing-system-drives.
        Run r = runCli({"--json", "--enable-writing-system-drives", "--sha256", hash,
                        dir.filePath("disk.img"), dir.filePath("t.img")});
        // A mismatch exits 1, yet the JSON lines must still be well formed and end with an
        // outcome.
        QCOMPARE(r.exitCode, hashMatches ? 0 : 1);
        QList<QJsonObject> lines;
        // Empty pieces, such as the one after the final "\n", are skipped; every other line must
        // parse as a whole JSON object.
        for (const QByteArray &line : r.out.split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
            lines << doc.object();
        }
        // At least one progress line and the outcome line.
        QVERIFY(lines.size() >= 2);
        const QStringList order{"preparing", "writing", "verifying", "finishing"};
        // -1 means no phase seen yet, so a first phase line at index 0 passes the strict "index >
        // phase" test.
        int phase = -1;
        // Every line but the last is a progress line; the last one is the outcome, checked after
        // the loop.
        for (const QJsonObject &line : lines.mid(0, lines.size() - 1)) {
            // A phase missing from the list gives -1, which fails "index >= phase" once any phase
            // has been seen.
            const int index = order.indexOf(line.value("phase").toString());
            QVERIFY2(index >= phase, qPrintable(line.value("phase").toString()));
            // A line without "bytes" announces a phase and must move strictly forward: preparing
            // (0) then writing (1) passes, writing announced twice fails.
            if (!line.contains("bytes")) {
                QVERIFY(index > phase);
                phase = index;
                continue;
            }
            // A line with a byte count belongs to the phase announced last.
            QCOMPARE(index, phase);
            QVERIFY(line.value("bytes").toDouble() <= line.value("total").toDouble());
            QVERIFY(line.contains("rate") && line.contains("eta"));
        }
        // The first line must be the preparing phase.
        QCOMPARE(order.at(0), lines.first().value("phase").toString());
        const QJsonObject last = lines.last();
        QVERIFY(last.value("durations").toObject().contains("total"));
        if (hashMatches) {
            QCOMPARE(last.value("outcome").toString(), QString("success"));
            // The hash reported is compared with the lower-case hex string that was passed in.
            QCOMPARE(last.value("sha256").toString(), QString(hash));
            QVERIFY(last.value("durations").toObject().contains("verifying"));
        } else {
            QCOMPARE(last.value("outcome").toString(), QString("failed"));
            // Only part of the failure message is checked.
            QVERIFY(last.value("message").toString().contains("Hash does not match"));
        }
    }

    void sourceChecks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/image.img")
                                 << QByteArray("Error: source file does not exist\n");
        // /tmp exists on the test machine as a directory, not a regular file.
        QTest::newRow("directory")
            << QStringLiteral("/tmp") << QByteArray("Error: source is not a regular file\n");
    }
    void sourceChecks()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, message);
        // Without the system drives option, the source check comes first: the message is the whole
        // error output.
        Run r = runCli({source, "/dev/null"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, message);
    }

    void destinationMustBeListed_data()
    {
        QTest::addColumn<QByteArray>("lsblkJson");
        QTest::addColumn<QByteArray>("listing");
        // An lsblk with no block devices leaves nothing between the head and the tail of the
        // message.
        QTest::newRow("empty list") << QByteArray("{\"blockdevices\": []}") << QByteArray();
        QFile fixture(QStringLiteral(Q5_TEST_FIXTURES_DIR "/lsblk-cli-usbstick.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The fixture's stick must appear as the one line, starting with its device and the
        // opening of its description.
        QTest::newRow("usb stick")
            << fixture.readAll() << QByteArray("/dev/sdz (Kingston DataTraveler 3.0");
        // The stick holding the running system ("/" among its mount points) is not offered.
        QFile mountedTwice(QStringLiteral(Q5_TEST_FIXTURES_DIR "/lsblk-mountpoints.json"));
        QVERIFY(mountedTwice.open(QIODevice::ReadOnly));
        // With this fixture only /dev/sdx may be offered.
        QTest::newRow("root also mounted elsewhere")
            << mountedTwice.readAll() << QByteArray("/dev/sdx (Kingston DataTraveler 3.0");
    }
    void destinationMustBeListed()
    {
        QFETCH(QByteArray, lsblkJson);
        QFETCH(QByteArray, listing);
        ShimDir shims;
        const QString json = shims.path() + "/lsblk.json";
        QVERIFY(writeFile(json, lsblkJson));
        // The shim stays in place for both runs below.
        shims.add("lsblk", "cat '" + json.toLocal8Bit() + "'\n");

        QTemporaryDir dir;
        const QString img = dir.filePath("x.img");
        QVERIFY(writeFile(img, QByteArray(4096, 'x')));
        const QString target = dir.filePath("target.img");
        // A plain file is not among the listed drives, so without the override the run is refused
        // with exit 1.
        Run r = runCli({img, target});
        QCOMPARE(r.exitCode, 1);
        const QByteArray head = "Destination drive is not in list of removable volumes. Choose "
                                "one of the following:\n\n";
        const QByteArray tail = "\nOr use --enable-writing-system-drives to overrule.\n";
        QVERIFY2(r.err.startsWith(head), r.err.constData());
        QVERIFY2(r.err.endsWith(tail), r.err.constData());
        // middle is what lies between head and tail: the list of offered drives, empty or one
        // line.
        const QByteArray middle = r.err.mid(head.size(), r.err.size() - head.size() - tail.size());
        if (listing.isEmpty()) {
            QCOMPARE(middle, QByteArray());
        } else {
            QVERIFY2(middle.startsWith(listing), middle.constData());
            QVERIFY(middle.endsWith(")\n"));
            // Exactly one line, so exactly one drive is offered.
            QCOMPARE(middle.count('\n'), 1);
        }
        // The refusal comes before the destination is opened: the file is never created.
        QVERIFY(!QFile::exists(target));

        // The same destination is taken once system drives are allowed.
        r = runCli({"--enable-writing-system-drives", img, target});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.startsWith(kSystemDrivesWarning));
        // Only the image's 4096 bytes are compared.
        QCOMPARE(readFile(target, 0, 4096), QByteArray(4096, 'x'));
    }

    void customizationFileChecks_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("user-data missing") << QStringList{"--cloudinit-userdata", "/nonexistent/ud"}
                                           << QByteArray("Error: user-data file does not exist\n");
        // Either file may come alone (tst_clidownload writes each); one named must be there.
        QTest::newRow("network-config alone, missing")
            << QStringList{"--cloudinit-networkconfig", "/nonexistent/nc"}
            << QByteArray("Error: network-config file does not exist\n");
        // With user-data present, a missing network-config is still reported on its own.
        QTest::newRow("network-config missing")
            << QStringList{"--cloudinit-userdata", "@EXISTING@", "--cloudinit-networkconfig",
                           "/nonexistent/nc"}
            << QByteArray("Error: network-config file does not exist\n");
        QTest::newRow("firstrun missing") << QStringList{"--first-run-script", "/nonexistent/fr"}
                                          << QByteArray("Error: firstrun script does not exist\n");
        // A directory exists but cannot be opened as a script file, which gives a different
        // message from a missing one.
        QTest::newRow("firstrun unreadable") << QStringList{"--first-run-script", "@DIRECTORY@"}
                                             << QByteArray("Error: opening firstrun script\n");
    }
    void customizationFileChecks()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const QString existing = dir.filePath("existing");
        QVERIFY(writeFile(existing, "#cloud-config\n"));
        // The placeholders are filled in here because the temporary directory's path is known only
        // once the test runs.
        options.replaceInStrings("@EXISTING@", existing);
        options.replaceInStrings("@DIRECTORY@", dir.path());
        const QString img = dir.filePath("x.img");
        QVERIFY(writeFile(img, QByteArray(512, 'x')));
        const QString target = dir.filePath("target.img");
        Run r = runCli(options + QStringList{"--enable-writing-system-drives", img, target});
        QCOMPARE(r.exitCode, 1);
        // The error output is exactly the warning followed by the message, so the check fails
        // before anything else is printed.
        QCOMPARE(r.err, kSystemDrivesWarning + message);
        // Customization files are checked before the destination is created.
        QVERIFY(!QFile::exists(target));
    }

    void writesEveryFormatByteExact_data()
    {
        QTest::addColumn<QString>("format");
        // packImage builds each format from the same raw image; "img" is the raw image as is.
        for (const char *f : {"img", "xz", "gz", "bz2", "zst", "zip", "7z"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void writesEveryFormatByteExact()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        // 5 MiB plus 512 bytes is a whole number of 512-byte sectors but not of mebibytes, so the
        // image ends inside a mebibyte.
        const QByteArray image = randomBytes(5 * MiB + 512, 7);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString src = packImage(dir.path(), "disk.img", format);
        QVERIFY(!src.isEmpty());
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray()));
        // An empty file grown to 32 MiB reads back as zeros wherever nothing was written.
        QVERIFY(QFile::resize(backing, 32 * MiB));
        // The test is skipped where no loop device can be set up; loop is the device bound to the
        // backing file.
        Q5_LOOP_OR_SKIP(loop, backing);

        // The hash is always that of the raw image, so compressed formats are checked after
        // extraction.
        QCOMPARE(writeAndReadBack(loop, src, image.size(), {"--sha256", sha256Hex(image)}), image);
        // The last mebibyte was zeroed, the rest beyond the image left alone.
        QCOMPARE(loop.read(32 * MiB - MiB, MiB), QByteArray(MiB, '\0'));
    }

    void writesToPlainFile()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(3 * MiB, 3);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        // An xz-compressed source, written to a regular file rather than a device.
        const QString src = packImage(dir.path(), "disk.img", "xz");
        const QString target = dir.filePath("out.img");
        Run r = runCli({"--enable-writing-system-drives", src, target});
        QCOMPARE(r.exitCode, 0);
        // Only the last line of the error output is checked.
        QVERIFY(r.err.endsWith("Write successful.\n"));
        // The whole target is compared, so a plain file ends exactly at the image's length, with
        // nothing zeroed past it.
        QCOMPARE(readFile(target), image);
    }

    void progressLinesAreExact_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("on a terminal") << true;
        QTest::newRow("into a pipe") << false;
    }
    void progressLinesAreExact()
    {
        QFETCH(bool, terminal);
        // Skipped without script(1); both rows need it, though only the terminal row runs it.
        Q5_REQUIRE_TOOL("script");
        QTemporaryDir dir;
        // 24 MiB of random bytes in a 32 MiB backing file.
        const QByteArray image = randomBytes(24 * MiB, 11);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString backing = dir.filePath("drive.bin");
        QVERIFY(writeFile(backing, QByteArray()));
        QVERIFY(QFile::resize(backing, 32 * MiB));
        Q5_LOOP_OR_SKIP(loop, backing);

        const QStringList args{"--enable-writing-system-drives", dir.filePath("disk.img"),
                               loop.device()};
        Run r = terminal ? runCliOnTerminal(args) : runCli(args);
        QCOMPARE(r.exitCode, 0);
        // On a terminal lines are written over each other; into a pipe every one is whole.
        const char end = terminal ? '\r' : '\n';
        QCOMPARE(r.err.contains('\r'), terminal);
        // Splitting on the mode's own line end yields whole progress lines in both modes.
        const QList<QByteArray> pieces = r.err.split(end);
        // For each phase name, the 10 % steps already seen.
        QMap<QString, QSet<int>> steps;
        // A progress line is two spaces, the phase, a bar of dashes ending in ">", padding and the
        // percentage.
        static const QRegularExpression progress(
            QStringLiteral("^  (Writing|Verifying): \\[-*> *\\] (\\d+) %$"));
        int progressLines = 0;
        bool sawVerify = false;
        for (const QByteArray &piece : pieces) {
            const QRegularExpressionMatch m = progress.match(QString::fromLatin1(piece));
            if (!m.hasMatch())
                continue;
            ++progressLines;
            const int p = m.captured(2).toInt();
            QVERIFY(p >= 0 && p <= 100);
            // The bar is 21 characters: p / 5 dashes, ">" and 20 - p / 5 spaces; 45 % gives 9
            // dashes, ">" and 11 spaces, and 100 % gives 20 dashes and no space; qMax keeps the
            // count from going below zero.
            const QByteArray expected =
                "  " + m.captured(1).toLatin1() + ": [" + QByteArray(p / 5, '-') + ">" +
                QByteArray(qMax(0, 20 - p / 5), ' ') + "] " + QByteArray::number(p) + " %";
            QCOMPARE(piece, expected);
            // Progress never goes back a phase.
            QVERIFY2(!sawVerify || m.captured(1) == QLatin1String("Verifying"), piece.constData());
            sawVerify = sawVerify || m.captured(1) == QLatin1String("Verifying");
            // Into a pipe, one line per 10 % step.
            QVERIFY2(terminal || !steps[m.captured(1)].contains(p / 10), piece.constData());
            steps[m.captured(1)].insert(p / 10);
        }
        QVERIFY(progressLines > 0);
        QVERIFY(sawVerify);
        // The verify bar must reach 100 %, ended by the mode's line end.
        QVERIFY(r.err.contains("  Verifying: [-------------------->] 100 %" + QByteArray(1, end)));
        if (terminal) {
            // Each status line is written over the previous one: cleared with 42 spaces first.
            QVERIFY(r.err.contains(QByteArray(42, ' ') + "\r  opening drive\r"));
            QVERIFY(r.err.endsWith(QByteArray(42, ' ') + "\rWrite successful.\n"));
        } else {
            QVERIFY(r.err.contains("\n  opening drive\n"));
            // Into a pipe the last progress line is followed straight by the success line.
            QVERIFY(r.err.endsWith(" %\nWrite successful.\n"));
        }
    }

    void quietPrintsOnlyErrors()
    {
        QTemporaryDir dir;
        const QString img = dir.filePath("x.img");
        QVERIFY(writeFile(img, randomBytes(MiB, 5)));
        const QString target = dir.filePath("t.img");
        Run r = runCli({"--quiet", "--enable-writing-system-drives", img, target});
        QCOMPARE(r.exitCode, 0);
        // With --quiet a successful run prints nothing, on either stream.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, QByteArray());

        // 64 'a' digits make a well-formed hash that does not match the image.
        r = runCli({"--quiet", "--enable-writing-system-drives", "--sha256", QString(64, 'a'), img,
                    target});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error: Image file corrupt. Hash does not match: expected " +
                                  QByteArray(64, 'a')),
                 r.err.constData());
        // The error is a single line.
        QCOMPARE(r.err.count('\n'), 1);
    }

    void wrongHashNeverWritesFirstBlock()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(4 * MiB, 9);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString backing = dir.filePath("drive.bin");
        // The backing is filled with 0xAA so that bytes left alone are told apart from zeroed
        // ones.
        QVERIFY(writeFile(backing, QByteArray(16 * MiB, '\xAA')));
        Q5_LOOP_OR_SKIP(loop, backing);

        Run r = runCli({"--enable-writing-system-drives", "--sha256",
                        QString::fromLatin1(sha256Hex("another image")), dir.filePath("disk.img"),
                        loop.device()});
        QCOMPARE(r.exitCode, 1);
        // For a raw image the message says the hash was computed over the image file.
        QVERIFY2(r.err.endsWith(" over the image file.\n"), r.err.constData());
        // The first mebibyte reads back as zeros while the image's remaining 3 MiB are on the
        // drive: a mismatched image leaves no image data at the start.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
        QCOMPARE(loop.read(MiB, 3 * MiB), image.mid(MiB));
    }

    // The image's hash in capitals is the image's hash; the compressed file's own hash (what
    // many sites publish) is refused with what was computed over what.
    void hashIsOfTheExtractedImage()
    {
        QTemporaryDir dir;
        const QByteArray image = randomBytes(2 * MiB, 10);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        const QString xz = packImage(dir.path(), "disk.img", "xz");
        QVERIFY(!xz.isEmpty());
        const QString target = dir.filePath("t.img");
        Run r = runCli({"--enable-writing-system-drives", "--sha256",
                        QString::fromLatin1(sha256Hex(image)).toUpper(), xz, target});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(readFile(target, 0, image.size()), image);

        // The hash of the compressed file's own bytes, which must not be taken as the image's.
        const QByteArray fileHash = sha256Hex(readFile(xz));
        r = runCli({"--enable-writing-system-drives", "--sha256", QString::fromLatin1(fileHash), xz,
                    target});
        QCOMPARE(r.exitCode, 1);
        // The message gives both hashes and names what was hashed.
        QVERIFY2(r.err.endsWith("Error: Image file corrupt. Hash does not match: expected " +
                                fileHash + ", computed " + sha256Hex(image) +
                                " over the extracted image.\n"),
                 r.err.constData());
    }

    void badImagesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not a multiple of 512")
            << "odd"
            << QByteArray("Error: Input file is not a valid disk image.\nFile size "
                          "1000 bytes is not a multiple of 512 bytes.\n");
        QTest::newRow("larger than the drive")
            << "large"
            << QByteArray("Error: Storage capacity is not large enough.\nNeeds to "
                          "be at least 9.4 MB.\n");
        QTest::newRow("truncated xz") << "truncated"
                                      << QByteArray("Error extracting archive: the .xz file ends "
                                                    "early (incomplete download?)\n");
        QTest::newRow("corrupt xz") << "corrupt" << QByteArray("Error extracting archive: ");
    }
    void badImagesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        QString src;
        if (kind == "odd") {
            src = dir.filePath("odd.img");
            QVERIFY(writeFile(src, QByteArray(1000, 'o')));
        } else if (kind == "large") {
            src = dir.filePath("large.img");
            QVERIFY(writeFile(src, randomBytes(9 * MiB, 2)));
        } else {
            // Compressible data, so that damage hits the compressed stream's structure.
            QByteArray text;
            for (int i = 0; text.size() < 3 * MiB; ++i)
                text += "line " + QByteArray::number(i * 7919 % 100003) + " of the image\n";
            // Lines are added until the text reaches 3 MiB, then it is cut to exactly 3 MiB.
            text.truncate(3 * MiB);
            QVERIFY(writeFile(dir.filePath("disk.img"), text));
            src = packImage(dir.path(), "disk.img", "xz");
            QByteArray packed = readFile(src);
            // The truncated row keeps the first half of the compressed file; the corrupt row
            // overwrites 64 bytes in its middle with 0x55.
            if (kind == "truncated")
                packed.truncate(packed.size() / 2);
            else
                packed.replace(packed.size() / 2, 64, QByteArray(64, '\x55'));
            QVERIFY(writeFile(src, packed));
        }
        const QString backing = dir.filePath("drive.bin");
        // An 8 MiB drive filled with 0xAA.
        QVERIFY(writeFile(backing, QByteArray(8 * MiB, '\xAA')));
        Q5_LOOP_OR_SKIP(loop, backing);

        Run r = runCli({"--enable-writing-system-drives", src, loop.device()});
        QCOMPARE(r.exitCode, 1);
        // The message must start a line of the error output.
        QVERIFY2(r.err.contains('\n' + message), r.err.constData());
        // Never a partition table from a failed image.
        const QByteArray head = loop.read(0, MiB);
        // The first mebibyte is either zeroed or untouched.
        QVERIFY(head == QByteArray(MiB, '\0') || head == QByteArray(MiB, '\xAA'));
    }

    void counterfeitCapacityFailsBeforeImageData()
    {
        // Skipped without root, which mounting and loop setup need.
        Q5_REQUIRE_ROOT();
        QTemporaryDir dir;
        const QString mnt = dir.filePath("small");
        QVERIFY(QDir().mkpath(mnt));
        // The tmpfs may hold only 1536 KiB, 1.5 MiB.
        QVERIFY(run("mount", {"-t", "tmpfs", "-o", "size=1536k", "tmpfs", mnt}).ok());
        // The destructor unmounts the tmpfs on every exit from the test, also when a check returns
        // early.
        struct Unmount {
            QString dir;
            ~Unmount() { run("umount", {dir}); }
        } unmount{mnt};
        const QString card = mnt + "/card.img";
        QVERIFY(writeFile(card, QByteArray()));
        // The card file claims 64 MiB while its file system can store only 1.5 MiB, so a write
        // near the end fails.
        QVERIFY(QFile::resize(card, 64 * MiB));

        const QByteArray image = randomBytes(4 * MiB, 13);
        QVERIFY(writeFile(dir.filePath("disk.img"), image));
        Run r;
        {
            Q5_LOOP_OR_SKIP(loop, card);
            r = runCli({"--enable-writing-system-drives", dir.filePath("disk.img"), loop.device()});
        }
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.endsWith("Error: Write error while trying to zero out last part of "
                                "card.\nCard could be advertising wrong capacity (possible "
                                "counterfeit).\n"),
                 r.err.constData());
        // The first 5 MiB hold no image bytes: the failure came before image data was written.
        QCOMPARE(readFile(card, 0, 5 * MiB), QByteArray(5 * MiB, '\0'));
    }

    void badCardsFailVerification_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("wrapping card")
            << int(FakeCard::Wrap)
            << QByteArray("Error: Verifying write failed. Contents of SD card is different from "
                          "what was written to it.\n");
        QTest::newRow("vanishing end")
            << int(FakeCard::Short)
            << QByteArray("Error reading from storage.\nSD card may be broken.\n");
    }
    void badCardsFailVerification()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, message);
        Q5_REQUIRE_ROOT();
        // The row's mode picks how the card misbehaves; each mode expects its own closing message.
        FakeCard card(64 * MiB, FakeCard::Mode(mode), 4 * MiB);
        QVERIFY(card.isValid());
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("disk.img"), randomBytes(6 * MiB, 21)));
        // The card's path is given as the destination device.
        Run r = runCli({"--enable-writing-system-drives", dir.filePath("disk.img"), card.path()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.endsWith(message), r.err.constData());
    }

    // The options of a run are not settings: they do not outlive it (that a later run ejects
    // again is seen by tst_writeauthopen, through the storage service's Eject calls).
    void disableEjectIsNotStored()
    {
        QTemporaryDir dir;
        const QString img = dir.filePath("x.img");
        QVERIFY(writeFile(img, QByteArray(512, 'e')));
        QCOMPARE(runCli({"--disable-eject", "--disable-verify", "--quiet",
                         "--enable-writing-system-drives", img, dir.filePath("t1")})
                     .exitCode,
                 0);
        // The settings file is read after the run has ended.
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        // Neither option left a key behind.
        QVERIFY(!settings.contains("eject"));
        QVERIFY(!settings.contains("verify"));
    }

    void debugShowsLogOnlyWhenAsked()
    {
        QTemporaryDir dir;
        const QString img = dir.filePath("x.img");
        QVERIFY(writeFile(img, QByteArray(4096, 'd')));
        // Two runs of the same image to different targets, differing only in --debug.
        Run quiet = runCli({"--enable-writing-system-drives", img, dir.filePath("a")});
        Run debug = runCli({"--debug", "--enable-writing-system-drives", img, dir.filePath("b")});
        QCOMPARE(quiet.exitCode, 0);
        QCOMPARE(debug.exitCode, 0);
        QVERIFY(!quiet.err.contains("Hash of uncompressed image:"));
        QVERIFY(debug.err.contains("Hash of uncompressed image:"));
        // The debug log carries the lower-case hex SHA-256 of the 4096-byte image.
        QVERIFY(debug.err.contains(sha256Hex(QByteArray(4096, 'd'))));
    }
};

// The tests run with a console application object, no GUI.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
