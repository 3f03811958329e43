// The head-less writer's destination "dfu", end to end: the real program (built with the
// simulated bus) flashes a simulated AM62x board, takes the boot files from a local directory,
// the image's own boot partition or a repository server given on the command line, and asks for
// USB access through pkexec when it runs as an ordinary user.

#include "fatimage.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "shimdir.h"
#include "tmpfsmount.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

namespace
{

// Sizes are built from this: image parts, the 32 MiB eMMC backing file and the 1 MiB cache volume
// of the streamed server test.
constexpr qint64 MiB = 1048576;
// Order matters: index i names the file in _boot[i], hashOf(i) and the server paths.
const char *const BOOT_NAMES[3] = {"tiboot3.bin", "tispl.bin", "u-boot.img"};
// Expected last progress line of every successful flash; the two leading spaces match the cut that
// flashingLines makes.
const QByteArray SUCCESS_LINE = "  Flashing: [-------------------->] 100 % Image written to eMMC "
                                "successfully! Power off the board and switch the boot mode to "
                                "eMMC.";

// The lines as a terminal shows them: what a carriage return overwrote is gone.
QStringList lines(const QByteArray &err)
{
    // Splits on newlines, dropping empty parts, then keeps only what follows the last carriage
    // return of each line. For example "  Flashing: 5 %\r  Flashing: 10 %\n" yields "  Flashing:
    // 10 %". A line without '\r' is kept whole, since lastIndexOf gives -1 and mid(0) is the line.
    QStringList out;
    for (const QString &line : QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << line.mid(line.lastIndexOf(QLatin1Char('\r')) + 1);
    return out;
}

QStringList flashingLines(const QByteArray &err)
{
    // Keeps the terminal lines that carry a progress bar and drops anything printed before the
    // bar's "  Flashing: [" on the same line, so they compare equal to strings like SUCCESS_LINE.
    QStringList out;
    for (const QString &line : lines(err))
        if (line.contains(QLatin1String("Flashing: [")))
            out << line.mid(line.indexOf(QLatin1String("  Flashing: [")));
    return out;
}

} // namespace

// Runs the real program against the simulated board, one backing eMMC file per test and one set of
// boot files for the whole case.
class TestCliDfu : public QObject
{
    Q_OBJECT

private:
    // All files of the case live here, including the eMMC file and the local boot directory.
    QTemporaryDir _dir;
    // Path of the backing eMMC file; init() recreates it zeroed before each test.
    QString _emmc;
    QString _bootDir;
    // Contents of the three boot files, indexed as BOOT_NAMES; written in initTestCase and served
    // or compared by the tests.
    QByteArray _boot[3];

    // Lower-case hex SHA-256 of boot file i, as the boot list and the --*-sha256 options carry it.
    QString hashOf(int i) const { return QString::fromLatin1(sha256Hex(_boot[i])); }

    // Points the simulated board at the eMMC file. With localBootFiles the boot files come from
    // _bootDir; with false they must come from the image or a repository server given in args. The
    // run is given a limit of 120000.
    ImagerCli::Result flash(ImagerCli &cli, const QStringList &args, bool localBootFiles = true)
    {
        cli.setEnv(QStringLiteral("Q5_SIMBOARD_EMMC"), _emmc);
        if (localBootFiles)
            cli.setEnv(QStringLiteral("ORL_IMAGER_BOOTLOADER_DIR"), _bootDir);
        return cli.run(args, 120000);
    }

    QString serveBootFiles(HttpServer &server, bool withList = true)
    {
        for (int i = 0; i < 3; i++)
            server.addFile(QStringLiteral("images/boot/q5-orl-o1/") + BOOT_NAMES[i], _boot[i]);
        if (withList)
            server.addFile(QStringLiteral("images/boot/q5-orl-o1/list.json"),
                           QStringLiteral("{\"files\": [{\"name\": \"tiboot3.bin\", \"sha256\": "
                                          "\"%1\"}, {\"name\": \"tispl.bin\", \"sha256\": \"%2\"}, "
                                          "{\"name\": \"u-boot.img\", \"sha256\": \"%3\"}]}")
                               .arg(hashOf(0), hashOf(1), hashOf(2))
                               .toUtf8());
        return server.baseUrl();
    }

    // First length bytes of the eMMC file; a run that failed must leave them zero.
    QByteArray emmc(qint64 length) const { return readFile(_emmc, 0, length); }

    // Counts every request under /images/boot/, the list and each file alike, so repeated fetches
    // add up.
    int bootFileRequests(const HttpServer &server) const
    {
        int n = 0;
        for (const QJsonObject &r : server.requests())
            if (r.value(QStringLiteral("path"))
                    .toString()
                    .startsWith(QLatin1String("/images/boot/")))
                n++;
        return n;
    }

private slots:
    // The case directory is opened for reading and traversal by others, so the program can work
    // there when run as another user.
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        // The program may run as an ordinary user: let it read the images and write the eMMC.
        QFile::setPermissions(_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        _bootDir = _dir.filePath(QStringLiteral("boot"));
        QDir().mkpath(_bootDir);
        for (int i = 0; i < 3; i++) {
            // Boot files of 4000, 6000 and 8000 random bytes, each ending in "bootcmd_dfu".
            // bootFilesFromTheImage shows that an image's own files are used only when they carry
            // this marker.
            _boot[i] = randomBytes(4000 + 2000 * i, 40 + i) + "bootcmd_dfu";
            QVERIFY(writeFile(_bootDir + QLatin1Char('/') + BOOT_NAMES[i], _boot[i]));
        }
    }

    // Each test starts from a new 32 MiB eMMC file that reads as zeros, which the failure checks
    // compare against. Anyone may write it, so an unprivileged run can flash it.
    void init()
    {
        _emmc = _dir.filePath(QStringLiteral("emmc.bin"));
        QFile::remove(_emmc);
        QVERIFY(QFile(_emmc).open(QIODevice::WriteOnly));
        QVERIFY(QFile::resize(_emmc, 32 * MiB));
        QFile::setPermissions(_emmc, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther);
    }

    // raw and xz stream straight to the board; gz goes through a temporary file first, which shows
    // in the progress lines.
    void flashesLocalImage_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("streamed");
        QTest::newRow("raw, streamed") << "img" << true;
        QTest::newRow("xz, streamed (size from its index)") << "xz" << true;
        QTest::newRow("gz, through a temporary file") << "gz" << false;
    }

    void flashesLocalImage()
    {
        QFETCH(QString, format);
        QFETCH(bool, streamed);
        // 3 MiB: random, zeros, random, so the eMMC comparison also proves the zero MiB lands in
        // place.
        const QByteArray image =
            randomBytes(MiB, 30) + QByteArray(MiB, '\0') + randomBytes(MiB, 31);
        QTemporaryDir work;
        QVERIFY(writeFile(work.filePath(QStringLiteral("os.img")), image));
        const QString packed = packImage(work.path(), QStringLiteral("os.img"), format);
        ImagerCli cli;
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--sha256"), QString::fromLatin1(sha256Hex(image)), packed,
                        QStringLiteral("dfu")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(lines(r.err).last(), QStringLiteral("Write successful."));
        const QStringList progress = flashingLines(r.err);
        QCOMPARE(progress.last(), QString::fromLatin1(SUCCESS_LINE));
        // No progress line is printed twice in a row.
        for (int i = 1; i < progress.size(); i++)
            QVERIFY2(progress.at(i) != progress.at(i - 1), qPrintable(progress.at(i)));
        // The "Reading image from cache/local file" step appears only on the path through a
        // temporary file.
        QCOMPARE(progress.contains(QStringLiteral(
                     "  Flashing: [->                   ] 5 % Reading image from cache/local file "
                     "(no download needed)...")),
                 !streamed);
        // A 3 MiB image reports its first MiB as "1 / 3 MB (33%)".
        QVERIFY(progress.contains(QStringLiteral(
            "  Flashing: [----------------->   ] 85 % Sending image: 1 / 3 MB (33%)")));
        // Everything the program prints goes to stderr.
        QVERIFY(r.out.isEmpty());
    }

    // The raw image's size comes from the server's length and xz's from its index; gz is
    // downloaded to a temporary file first.
    void flashesImageFromTheServer_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("streamed");
        QTest::newRow("xz, streamed (size from its index)") << "xz" << true;
        QTest::newRow("raw, streamed (size from its length)") << "img" << true;
        QTest::newRow("gz, through a temporary file") << "gz" << false;
    }

    // An image on a server whose size the server can tell goes to the board as it downloads: the
    // computer keeps no copy of it, so a cache volume far smaller than the image does not matter.
    void flashesImageFromTheServer()
    {
        QFETCH(QString, format);
        QFETCH(bool, streamed);
        // 8 MiB image, eight times the 1 MiB tmpfs that serves as cache and TMPDIR in the streamed
        // rows. A copy of it on disk could not fit there.
        const QByteArray image =
            randomBytes(MiB, 60) + QByteArray(6 * MiB, '\0') + randomBytes(MiB, 61);
        QTemporaryDir work;
        QVERIFY(writeFile(work.filePath(QStringLiteral("os.img")), image));
        const QString packed = packImage(work.path(), QStringLiteral("os.img"), format);
        HttpServer server;
        QVERIFY(server.isValid());
        const QString name = QStringLiteral("images/os.") + format;
        server.addFile(name, readFile(packed));
        ImagerCli cli;
        std::unique_ptr<TmpfsMount> smallCache;
        // Mounting the tmpfs needs root, so the streamed rows are skipped without it.
        if (streamed) {
            Q5_REQUIRE_ROOT();
            smallCache = std::make_unique<TmpfsMount>(MiB);
            QVERIFY(smallCache->isValid());
            cli.setEnv(QStringLiteral("XDG_CACHE_HOME"), smallCache->path());
            cli.setEnv(QStringLiteral("TMPDIR"), smallCache->path());
        }
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--sha256"), QString::fromLatin1(sha256Hex(image)),
                        server.url(QLatin1Char('/') + name), QStringLiteral("dfu")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(emmc(image.size()), image);
        const QStringList progress = flashingLines(r.err);
        QCOMPARE(progress.last(), QString::fromLatin1(SUCCESS_LINE));
        // The "Downloading image..." step appears only when the image is not streamed.
        QCOMPARE(progress.contains(QStringLiteral(
                     "  Flashing: [->                   ] 5 % Downloading image...")),
                 !streamed);
        QVERIFY(progress.contains(QStringLiteral(
            "  Flashing: [---------------->    ] 80 % Sending image to device (this may take "
            "several minutes)...")));
        // Neither dfu_* temporaries nor *.cache files are left in the small cache.
        if (smallCache)
            QCOMPARE(
                QDir(smallCache->path() + QStringLiteral("/Orlith/Q5 Orlith Imager"))
                    .entryList({QStringLiteral("dfu_*"), QStringLiteral("*.cache")}, QDir::Files),
                QStringList());
    }

    // Quiet as for a card: nothing on success, the error alone on failure.
    void quietPrintsOnlyTheEnd()
    {
        // A 1 MiB random image; the test writes no --sha256 for it.
        const QString image = _dir.filePath(QStringLiteral("quiet.img"));
        QVERIFY(writeFile(image, randomBytes(MiB, 32)));
        ImagerCli cli;
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--quiet"), image, QStringLiteral("dfu")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QVERIFY(r.out.isEmpty());
        // With Q5_SIMBOARD_STAYS set, the same run fails with the still-writing error: the success
        // path prints nothing, the failure path prints only the error.
        cli.setEnv(QStringLiteral("Q5_SIMBOARD_STAYS"), QStringLiteral("1"));
        const ImagerCli::Result failed =
            flash(cli, {QStringLiteral("--quiet"), image, QStringLiteral("dfu")});
        QCOMPARE(failed.exitCode, 1);
        // The message's two sentences, on two lines: a terminal shows no markup.
        QCOMPARE(lines(failed.err).size(), 2);
        QVERIFY(failed.err.startsWith("Error: The device is still writing to eMMC"));
    }

    void failureExitsWithTheJobsMessage()
    {
        const QString image = _dir.filePath(QStringLiteral("stays.img"));
        QVERIFY(writeFile(image, randomBytes(MiB, 33)));
        ImagerCli cli;
        cli.setEnv(QStringLiteral("Q5_SIMBOARD_STAYS"), QStringLiteral("1"));
        const ImagerCli::Result r = flash(cli, {image, QStringLiteral("dfu")});
        QCOMPARE(r.exitCode, 1);
        // The last two stderr lines are the whole message, "0 minutes" included.
        QCOMPARE(lines(r.err).mid(lines(r.err).size() - 2).join('\n'),
                 QStringLiteral("Error: The device is still writing to eMMC 0 minutes after the "
                                "transfer finished.\nDo NOT power off the board yet: check the "
                                "serial console and wait until write activity stops."));
    }

    // An empty error means the run must succeed. In the stall rows the value names the alternate
    // setting and the block, counted from 0, that stalls once. The ROM row's value is passed as it
    // stands, and its %1 is filled with the local boot directory.
    void boardsAsTheyBehave_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("loader stalls tispl.bin once on its first block")
            << "Q5_SIMBOARD_STALL"
            << "tispl.bin:0" << QString();
        QTest::newRow("U-Boot stalls the image's stream once") << "Q5_SIMBOARD_STALL"
                                                               << "rawemmc:300" << QString();
        QTest::newRow("U-Boot resets to the boot ROM after the image") << "Q5_SIMBOARD_UBOOT_RESETS"
                                                                       << "1" << QString();
        QTest::newRow("boot ROM refuses tiboot3.bin")
            << "Q5_SIMBOARD_ROM_REJECTS"
            << "10"
            << "Error: The board's boot ROM did not accept tiboot3.bin (3 attempts): the file does "
               "not match the board's security type (GP, HS-FS or HS-SE).<br>The file came from "
               "%1/tiboot3.bin.<br><br>Use the tiboot3.bin made for this board's security type, "
               "then power off the board, set the boot switches to DFU mode again, restore power "
               "and retry.";
    }

    // Boards as they are: a stage stalled once is sent again, a U-Boot that resets after the
    // image has finished, and a boot ROM that refuses tiboot3.bin gets a message that says why.
    void boardsAsTheyBehave()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, error);
        // A 2 MiB image, so a stall at block 300 of the "rawemmc" stream falls inside the image's
        // stream.
        const QByteArray image = randomBytes(2 * MiB, 39);
        const QString path = _dir.filePath(QStringLiteral("behave.img"));
        QVERIFY(writeFile(path, image));
        ImagerCli cli;
        cli.setEnv(variable, value);
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--sha256"), QString::fromLatin1(sha256Hex(image)), path,
                        QStringLiteral("dfu")});
        if (!error.isEmpty()) {
            QCOMPARE(r.exitCode, 1);
            // A terminal shows the message's line breaks as lines.
            const QString expected = error.arg(_bootDir).replace(QLatin1String("<br>"), "\n");
            QVERIFY2(QString::fromUtf8(r.err).trimmed().endsWith(expected), r.err.constData());
            // A refused tiboot3.bin must never reach the point of writing the eMMC.
            QCOMPARE(emmc(MiB), QByteArray(MiB, '\0'));
            return;
        }
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(emmc(image.size()), image);
        QCOMPARE(flashingLines(r.err).last(), QString::fromLatin1(SUCCESS_LINE));
    }

    // The boot list gives the hashes; verified copies are kept and used on the next run, and a
    // copy that no longer matches is replaced, never sent.
    void bootFilesFromTheRepositoryServer()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        const QString base = serveBootFiles(server);
        const QString image = _dir.filePath(QStringLiteral("server.img"));
        QVERIFY(writeFile(image, randomBytes(MiB, 34)));
        ImagerCli cli;
        const QStringList args{QStringLiteral("--repository-server"), base, image,
                               QStringLiteral("dfu")};
        ImagerCli::Result r = flash(cli, args, false);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // First run: the list and all three files.
        QCOMPARE(bootFileRequests(server), 4);

        r = flash(cli, args, false);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Second run: the cached copies match the list, so only the list is fetched again.
        QCOMPARE(bootFileRequests(server), 5); // the list only

        const QString cached =
            cli.cacheHome() + QStringLiteral("/Orlith/Q5 Orlith Imager/bootloaders/q5-orl-o1/");
        QCOMPARE(readFile(cached + QStringLiteral("tispl.bin")), _boot[1]);
        // Overwriting the cached tispl.bin makes it fail the list's hash, so the next run must
        // fetch it again: 5 + list + tispl.bin = 7.
        QVERIFY(writeFile(cached + QStringLiteral("tispl.bin"), "damaged copy"));
        r = flash(cli, args, false);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(bootFileRequests(server), 7); // the list and the damaged file
        QCOMPARE(readFile(cached + QStringLiteral("tispl.bin")), _boot[1]);

        // The server's tispl.bin now differs from the hash in the list. With no cached copy to
        // fall back on, the run fails with the download error.
        server.addFile(QStringLiteral("images/boot/q5-orl-o1/tispl.bin"), "tampered");
        QVERIFY(QFile::remove(cached + QStringLiteral("tispl.bin")));
        r = flash(cli, args, false);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(lines(r.err).last(),
                 QStringLiteral("Error: Failed to download bootloader file: tispl.bin"));
    }

    void bootListThatIsNotABootList_data()
    {
        // "missing" and "partial" are markers the test turns into no list.json and a list lacking
        // tispl.bin's hash. genuineFiles false serves HTML in place of the files, fallbackHashes
        // adds the three --*-sha256 options, and an empty error means success.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("genuineFiles");
        QTest::addColumn<bool>("fallbackHashes");
        QTest::addColumn<QString>("error");
        const QByteArray html = "<html><body>502 Bad Gateway</body></html>";
        const QString noList = QStringLiteral("Failed to fetch bootloader list and no fallback "
                                              "hashes available. Check your network connection "
                                              "and try again.");
        QTest::newRow("no list, the command line's hashes")
            << QByteArray("missing") << true << true << QString();
        QTest::newRow("no list, no hashes") << QByteArray("missing") << true << false << noList;
        QTest::newRow("HTML list and files, no hashes") << html << false << false << noList;
        QTest::newRow("JSON without files, no hashes")
            << QByteArray("{\"boot\": []}") << true << false << noList;
        QTest::newRow("HTML list, the command line's hashes") << html << true << true << QString();
        QTest::newRow("HTML list and files, the command line's hashes")
            << html << false << true
            << QStringLiteral("Failed to download bootloader file: tiboot3.bin");
        // {"name": "tispl.bin"} without "sha256": the command line's hash still holds.
        QTest::newRow("entry without hash, tampered file, the command line's hashes")
            << QByteArray("partial") << false << true
            << QStringLiteral("Failed to download bootloader file: tispl.bin");
        QTest::newRow("entry without hash, no hashes")
            << QByteArray("partial") << true << false
            << QStringLiteral("The bootloader list gives no SHA-256 for tispl.bin and no fallback "
                              "hash is available, so the file cannot be checked.");
    }

    // A boot list that is missing or cannot be read is no list: the boot files are sent, and
    // kept as verified copies, only when a hash from the list or the command line was checked.
    void bootListThatIsNotABootList()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, genuineFiles);
        QFETCH(bool, fallbackHashes);
        QFETCH(QString, error);
        HttpServer server;
        QVERIFY(server.isValid());
        const QString dir = QStringLiteral("images/boot/q5-orl-o1/");
        // In the partial rows only tispl.bin can be tampered; otherwise genuineFiles decides for
        // all three files together.
        const bool partial = list == "partial";
        for (int i = 0; i < 3; i++) {
            // Example: "entry without hash, tampered file, the command line's hashes" tampers only
            // i == 1. Its --tispl-sha256 then rejects the file with the tispl.bin error.
            const bool tampered = partial ? i == 1 && !genuineFiles : !genuineFiles;
            server.addFile(dir + BOOT_NAMES[i],
                           tampered ? QByteArray("<html>not a boot file</html>") : _boot[i]);
        }
        // The partial list gives hashes for tiboot3.bin and u-boot.img only.
        if (partial)
            list = QStringLiteral("{\"files\": [{\"name\": \"tiboot3.bin\", \"sha256\": \"%1\"}, "
                                  "{\"name\": \"tispl.bin\"}, {\"name\": \"u-boot.img\", "
                                  "\"sha256\": \"%2\"}]}")
                       .arg(hashOf(0), hashOf(2))
                       .toUtf8();
        // For "missing", list.json is not served, so its fetch fails.
        if (list != "missing")
            server.addFile(dir + QStringLiteral("list.json"), list);
        const QString image = _dir.filePath(QStringLiteral("notalist.img"));
        QVERIFY(writeFile(image, randomBytes(MiB, 38)));
        QStringList args{QStringLiteral("--repository-server"), server.baseUrl()};
        if (fallbackHashes)
            args << QStringLiteral("--tiboot3-sha256") << hashOf(0)
                 << QStringLiteral("--tispl-sha256") << hashOf(1)
                 << QStringLiteral("--uboot-sha256") << hashOf(2);
        args << image << QStringLiteral("dfu");
        ImagerCli cli;
        const ImagerCli::Result r = flash(cli, args, false);
        const QString cached =
            cli.cacheHome() + QStringLiteral("/Orlith/Q5 Orlith Imager/bootloaders/q5-orl-o1/");
        // On success the eMMC holds the image and every cached copy equals the genuine file.
        if (error.isEmpty()) {
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QCOMPARE(emmc(MiB), readFile(image));
            for (int i = 0; i < 3; i++)
                QCOMPARE(readFile(cached + BOOT_NAMES[i]), _boot[i]);
            return;
        }
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(lines(r.err).last(), QStringLiteral("Error: ") + error);
        // Any failure leaves the eMMC untouched.
        QCOMPARE(emmc(MiB), QByteArray(MiB, '\0'));
        // Nothing unchecked is kept as a verified copy.
        for (int i = 0; i < 3; i++) {
            const QByteArray copy = readFile(cached + BOOT_NAMES[i]);
            QVERIFY2(copy.isEmpty() || copy == _boot[i], BOOT_NAMES[i]);
        }
    }

    // The third row stores boot files without the "bootcmd_dfu" marker, so the program must take
    // the server's files.
    void bootFilesFromTheImage_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("dfuBootFlow");
        QTest::newRow("raw image") << "img" << true;
        QTest::newRow("compressed image") << "xz" << true;
        QTest::newRow("U-Boot without DFU boot flow") << "img" << false;
    }

    // An image whose U-Boot can boot for DFU flashing brings its own boot files: no server.
    void bootFilesFromTheImage()
    {
        QFETCH(QString, format);
        QFETCH(bool, dfuBootFlow);
        FatImage::Options options;
        // A FAT16 volume whose own boot files, 3000 to 3002 bytes, differ from the server's.
        options.fatBits = 16;
        FatImage fat(options);
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QByteArray own[3];
        for (int i = 0; i < 3; i++) {
            own[i] = randomBytes(3000 + i, 50 + i) + (dfuBootFlow ? "bootcmd_dfu" : "");
            QVERIFY(fat.mcopy(QLatin1String(BOOT_NAMES[i]), own[i]));
        }
        const QString packed =
            packImage(QFileInfo(fat.path()).path(), QStringLiteral("disk.img"), format);
        // The volume's directory is opened to others for reading and traversal, as initTestCase
        // does for the case directory.
        QFile::setPermissions(QFileInfo(fat.path()).path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
        HttpServer server;
        QVERIFY(server.isValid());
        const QString base = serveBootFiles(server);
        ImagerCli cli;
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--repository-server"), base, packed, QStringLiteral("dfu")},
                  false);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The whole FAT volume, boot files included, is written to the eMMC.
        QCOMPARE(emmc(fat.readAll().size()), fat.readAll());
        // With the marker no boot request at all; without it the full four.
        QCOMPARE(bootFileRequests(server), dfuBootFlow ? 0 : 4);
    }

    // Only the start of a compressed image is decompressed to find its boot files, up to 512
    // MiB: an image whose first partition ends further out takes the server's files.
    void compressedImageWithAFarFirstPartition()
    {
        // A hand-made MBR: bytes 510 and 511 are the boot signature, and the first partition entry
        // starts at 446. Its start LBA at 454 and sector count at 458 are written little-endian
        // byte by byte.
        QByteArray image = randomBytes(MiB, 37);
        image[510] = char(0x55);
        image[511] = char(0xaa);
        // The partition spans sectors 2048 to 2048 + 1226752 = 1228800, which is 600 MiB of
        // 512-byte sectors. It ends past the 512 MiB that is decompressed.
        const quint32 start = 2048, sectors = 600 * 2048 - 2048;
        for (int i = 0; i < 4; i++) {
            image[454 + i] = char(start >> (8 * i));
            image[458 + i] = char(sectors >> (8 * i));
        }
        QTemporaryDir work;
        QVERIFY(writeFile(work.filePath(QStringLiteral("far.img")), image));
        const QString packed =
            packImage(work.path(), QStringLiteral("far.img"), QStringLiteral("xz"));
        QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        HttpServer server;
        QVERIFY(server.isValid());
        const QString base = serveBootFiles(server);
        ImagerCli cli;
        const ImagerCli::Result r =
            flash(cli, {QStringLiteral("--repository-server"), base, packed, QStringLiteral("dfu")},
                  false);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The boot files come from the server, yet the image itself is still flashed whole.
        QCOMPARE(bootFileRequests(server), 4);
        QCOMPARE(emmc(image.size()), image);
    }

    // pkexec's exit status: 0 accepts, 126 stands for a cancelled authentication.
    void pkexecRoute_data()
    {
        QTest::addColumn<int>("pkexecExit");
        QTest::newRow("authorised") << 0;
        QTest::newRow("authentication cancelled") << 126;
    }

    // An ordinary user without the udev rule is asked for the rule's installation first.
    void pkexecRoute()
    {
        QFETCH(int, pkexecExit);
        // An installed rule would change the route under test, so the test is skipped.
        for (const char *rule : {"/usr/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                 "/lib/udev/rules.d/60-q5-orl-imager-dfu.rules",
                                 "/etc/udev/rules.d/60-q5-orl-imager-dfu.rules"})
            if (QFile::exists(QLatin1String(rule)))
                QSKIP("the DFU udev rule is installed on this machine");
        // Starting the program as another user needs root.
        if (::geteuid() != 0)
            QSKIP("running the program as another user needs root");
        ShimDir shims;
        // The pkexec shim appends its arguments to the log and exits with pkexecExit.
        shims.add(QStringLiteral("pkexec"), "printf '%s\\n' \"$*\" >> '" +
                                                shims.logPath().toLocal8Bit() + "'\nexit " +
                                                QByteArray::number(pkexecExit) + "\n");
        // The shim's directory and log are opened to others, so the unprivileged program can run
        // the shim and append to the log.
        QFile::setPermissions(shims.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        QFile::setPermissions(shims.logPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther);
        writeFile(shims.logPath(), QByteArray());
        // The permissions are set again after writeFile, so the emptied log stays writable by
        // others.
        QFile::setPermissions(shims.logPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther);
        const QString image = _dir.filePath(QStringLiteral("user.img"));
        QVERIFY(writeFile(image, randomBytes(MiB, 36)));
        // The image and the boot files are only readable, not writable, by others.
        QFile::setPermissions(image, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        QFile::setPermissions(_bootDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
        for (const char *name : BOOT_NAMES)
            QFile::setPermissions(_bootDir + QLatin1Char('/') + name,
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther);
        // The program runs as that ordinary user, not root, so it lacks USB access and must ask
        // pkexec.
        ImagerCli cli(65534, 65534);
        const ImagerCli::Result r = flash(cli, {image, QStringLiteral("dfu")});
        // Exactly one pkexec call, to install the udev rules, whatever the outcome.
        QCOMPARE(shims.loggedCalls(),
                 QStringList{QStringLiteral(Q5_IMAGER_PATH " --install-dfu-udev-rules")});
        if (pkexecExit == 0) {
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QCOMPARE(emmc(MiB), readFile(image));
        } else {
            // A cancelled authentication ends with the two-line message and an untouched eMMC.
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(lines(r.err).mid(lines(r.err).size() - 2).join('\n'),
                     QStringLiteral("Error: Authentication failed or was cancelled.\nDFU "
                                    "operation requires elevated privileges to access the USB "
                                    "device."));
            QCOMPARE(emmc(MiB), QByteArray(MiB, '\0'));
        }
    }
};

// A test main without a GUI application; the moc include provides the Q_OBJECT code of this class,
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCliDfu)
#include "tst_clidfu.moc"
