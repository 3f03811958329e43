// Boot-partition customization: images with a mkfs.fat boot partition are written through the
// real card-write job and through the real program; the result is checked with fsck.fat and
// mtools.

#include "bootpartitioncustomizer.h"
#include "fatimage.h"
#include "imagefiles.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace q5test;

namespace
{
constexpr qint64 MiB = 1024 * 1024;
// The systemd method appends these options to cmdline.txt, and the leading space separates them
// from the existing line. The expected files show the line's final line feed dropped: cmdline plus
// a line feed becomes cmdline followed directly by these options.
const QByteArray kSystemdOptions = " systemd.run=/boot/firstrun.sh "
                                   "systemd.run_success_action=reboot "
                                   "systemd.unit=kernel-command-line.target";

// Besides the counts, it keeps every status line and job phase, so tests can check what happened
// and in which order.
struct JobOutcome {
    QStringList errors;
    QStringList statusLines;
    QList<JobPhase> phases;
    int successes = 0;
    bool finished = false;
};

Customization::InitFormat format(const QByteArray &name)
{
    // The names come from the test rows: auto, systemd, cloudinit, orlinit, or empty for none.
    return Customization::initFormatFromName(name);
}

// Writes the image onto a destination file through the real job (with verification) and
// returns what the job reported; the destination's bytes land in `written`.
JobOutcome writeCustomized(const QString &image, const Customization &c, QByteArray &written)
{
    // The destination is a zero-filled file of the image's size, so bytes the job leaves unwritten
    // read back as zeros. If it cannot be made, the outcome stays unfinished with no counts.
    QTemporaryDir dir;
    const QString dst = dir.filePath("dst.bin");
    JobOutcome outcome;
    if (!writeFile(dst, QByteArray()) || !QFile::resize(dst, QFileInfo(image).size()))
        return outcome;

    JobRequest request = driveRequest(image, dst);
    request.options.verify = true;
    request.customization = c;
    ImageWriteJob job(request);
    JobRecorder rec(job);
    outcome.finished = rec.run();
    outcome.successes = rec.successes();
    outcome.errors = rec.errors();
    outcome.statusLines = rec.statuses();
    outcome.phases = rec.phases();
    // Read even when the job failed, since the failure tests check what reached the destination.
    written = readFile(dst);
    return outcome;
}

// Files as mtools reads them; an invalid variant stands for "must not exist".
void compareFiles(const FatImage &img, const QVariantMap &expected)
{
    // A QVERIFY or QCOMPARE failure inside this helper returns only from the helper, but QtTest
    // still marks the calling test as failed.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const CommandResult r = img.mtype(it.key());
        if (!it.value().isValid()) {
            QVERIFY2(!r.ok(), qPrintable(it.key() + " exists but should not"));
            continue;
        }
        QVERIFY2(r.ok(), qPrintable(it.key() + ": " + QString::fromLocal8Bit(r.err)));
        // Bytes are compared exactly, so a missing or extra line feed fails the check.
        QCOMPARE(r.out, it.value().toByteArray());
    }
}

void verifyFsckClean(const FatImage &img)
{
    const CommandResult fsck = img.fsck();
    // fsck's output and error text become the failure message.
    QVERIFY2(fsck.ok(), fsck.out + fsck.err);
}
} // namespace

class tst_Customization : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;

    // An image with a boot partition holding the given files, written and customized; the
    // written destination is copied back over the image for inspection with the real tools.
    bool customize(FatImage &img, const QVariantMap &files, const Customization &c,
                   JobOutcome &outcome)
    {
        // The files are put on the image with mtools before the write, and any failure to copy
        // aborts.
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!img.mcopy(it.key(), it.value().toByteArray()))
                return false;
        }
        QByteArray written;
        // The job writes to its own destination, not to the image. Copying its bytes back over the
        // image at offset 0 lets fsck and mtools inspect the result. The return value only says
        // the run finished and the copy worked; the caller checks errors.
        outcome = writeCustomized(img.path(), c, written);
        return outcome.finished && img.writeBytes(0, written);
    }

private slots:
    void initTestCase()
    {
        // Every test here needs these tools.
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("fsck.fat");
        Q5_REQUIRE_TOOL("mtype");
        Q5_REQUIRE_TOOL("sfdisk");
    }

    // Worked cases: a commented #dtoverlay=vc4 is uncommented in place. Both #x=1 lines are
    // uncommented, even though the payload has no line feed. A setting already there is left
    // alone. A missing final line feed is added before appending. With no config.txt, the
    // payload's empty line is dropped and the new file starts with a line feed.
    void configTxtMerging_data()
    {
        QTest::addColumn<QVariant>("existing"); // invalid: no config.txt on the image
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("commented out")
            << QVariant(QByteArray("dtparam=audio=on\n#dtoverlay=vc4\n"))
            << QByteArray("dtoverlay=vc4\n") << QByteArray("dtparam=audio=on\ndtoverlay=vc4\n");
        QTest::newRow("every commented occurrence")
            << QVariant(QByteArray("#x=1\n[all]\n#x=1\n")) << QByteArray("x=1")
            << QByteArray("x=1\n[all]\nx=1\n");
        QTest::newRow("already present") << QVariant(QByteArray("a=1\nb=2\n"))
                                         << QByteArray("b=2\n") << QByteArray("a=1\nb=2\n");
        QTest::newRow("no final line feed")
            << QVariant(QByteArray("a=1")) << QByteArray("c=3") << QByteArray("a=1\nc=3\n");
        QTest::newRow("final line feed")
            << QVariant(QByteArray("a=1\n")) << QByteArray("c=3") << QByteArray("a=1\nc=3\n");
        QTest::newRow("missing file, empty lines dropped")
            << QVariant() << QByteArray("c=3\n\nd=4\n") << QByteArray("\nc=3\nd=4\n");
    }

    void configTxtMerging()
    {
        QFETCH(QVariant, existing);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);

        // The first option is the FAT width, as methodFiles shows.
        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QVariantMap files;
        if (existing.isValid())
            files.insert("config.txt", existing);
        Customization c;
        c.config = payload;
        JobOutcome outcome;
        QVERIFY(customize(img, files, c, outcome));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, 1);
        verifyFsckClean(img);
        compareFiles(img, {{"config.txt", expected}});
    }

    void methodFiles_data()
    {
        // Each row gives the FAT width, the partition table, the init method's name, the files
        // already on the boot partition and the files expected afterwards. An invalid value means
        // the file must be absent.
        QTest::addColumn<int>("fatBits");
        QTest::addColumn<bool>("gpt");
        QTest::addColumn<QByteArray>("initFormat");
        QTest::addColumn<QVariantMap>("files");
        QTest::addColumn<QVariantMap>("expected");

        const QByteArray firstrun = "#!/bin/bash\necho first boot\n";
        const QByteArray userData = "hostname: board\n";
        const QByteArray network = "version: 2\n";
        const QByteArray orlinit = "firstboot=1\nhostname=board\n";
        const QByteArray cmdline = "console=ttyS2,115200n8 root=/dev/mmcblk1p2 rootwait";
        const QVariantMap cmdlineFile = {{"cmdline.txt", cmdline + "\n"}};
        const QVariant absent;

        // With auto, an existing user-data chooses cloud-init even though issue.txt is present.
        // user-data is replaced by the #cloud-config header plus the payload, neither firstrun.sh
        // nor config.ini is written, and cmdline.txt stays as it was.
        QTest::newRow("auto with user-data: cloud-init wins over firstrun")
            << 32 << false << QByteArray("auto")
            << QVariantMap{{"user-data", "old\n"},
                           {"issue.txt", "pml-gen 2024\n"},
                           {"cmdline.txt", cmdline + "\n"}}
            << QVariantMap{{"user-data", "#cloud-config\n" + userData},
                           {"network-config", network},
                           {"firstrun.sh", absent},
                           {"config.ini", absent},
                           {"cmdline.txt", cmdline + "\n"}};
        // Without user-data, this row's issue.txt makes auto pick the systemd method: firstrun.sh
        // is written and cmdline.txt gets the options.
        QTest::newRow("auto with pml-gen issue: systemd")
            << 16 << true << QByteArray("auto")
            << QVariantMap{{"issue.txt", "Built by pml-gen\n"}, {"cmdline.txt", cmdline + "\n"}}
            << QVariantMap{{"firstrun.sh", firstrun},
                           {"user-data", absent},
                           {"cmdline.txt", cmdline + kSystemdOptions}};
        // With neither hint, auto falls back to cloud-init.
        QTest::newRow("auto without hints: cloud-init")
            << 16 << false << QByteArray("auto") << cmdlineFile
            << QVariantMap{{"user-data", "#cloud-config\n" + userData},
                           {"network-config", network},
                           {"firstrun.sh", absent}};
        // The existing line, with spaces around it and a carriage return and two line feeds after
        // it, is trimmed before the systemd options are appended. The method's own cmdline payload
        // is empty here.
        QTest::newRow("systemd with empty cmdline payload")
            << 32 << true << QByteArray("systemd")
            << QVariantMap{{"cmdline.txt", "  " + cmdline + " \r\n\n"}}
            << QVariantMap{{"firstrun.sh", firstrun},
                           {"user-data", absent},
                           {"cmdline.txt", cmdline + kSystemdOptions}};
        QTest::newRow("cloudinit") << 16 << false << QByteArray("cloudinit") << cmdlineFile
                                   << QVariantMap{{"user-data", "#cloud-config\n" + userData},
                                                  {"network-config", network},
                                                  {"firstrun.sh", absent},
                                                  {"config.ini", absent}};
        QTest::newRow("orlinit") << 16 << false << QByteArray("orlinit") << cmdlineFile
                                 << QVariantMap{{"config.ini", orlinit},
                                                {"user-data", absent},
                                                {"firstrun.sh", absent},
                                                {"network-config", absent}};
        // An empty name writes none of the method files and leaves cmdline.txt as it was.
        QTest::newRow("unknown method writes no method file")
            << 16 << false << QByteArray() << cmdlineFile
            << QVariantMap{{"config.ini", absent},
                           {"user-data", absent},
                           {"firstrun.sh", absent},
                           {"network-config", absent},
                           {"cmdline.txt", cmdline + "\n"}};
    }

    void methodFiles()
    {
        QFETCH(int, fatBits);
        QFETCH(bool, gpt);
        QFETCH(QByteArray, initFormat);
        QFETCH(QVariantMap, files);
        QFETCH(QVariantMap, expected);

        FatImage img(FatImage::Options{
            fatBits, 1, 2, gpt ? FatImage::Table::Gpt : FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        Customization c;
        // Every payload is set, and only the chosen method decides which of them reach the image.
        c.firstrun = "#!/bin/bash\necho first boot\n";
        c.cloudinit = "hostname: board\n";
        c.cloudinitNetwork = "version: 2\n";
        c.orlinit = "firstboot=1\nhostname=board\n";
        c.initFormat = format(initFormat);
        JobOutcome outcome;
        QVERIFY(customize(img, files, c, outcome));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, 1);
        // An image without a method takes none of these payloads: there is nothing to change.
        QCOMPARE(outcome.statusLines.contains("Customizing image"), !initFormat.isEmpty());
        // The data is on the medium (and read back) before the customization begins.
        QCOMPARE(outcome.phases, (QList<JobPhase>{JobPhase::Preparing, JobPhase::Writing,
                                                  JobPhase::Verifying, JobPhase::Finishing}));
        verifyFsckClean(img);
        compareFiles(img, expected);
    }

    void cmdlinePayloadIsAppendedToTrimmedFile()
    {
        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        Customization c;
        // Worked case: the file, a line feed and spaces around "console=ttyS2 rootwait", is
        // trimmed to that text. This payload is then appended with its own leading space, followed
        // by the systemd options. A first-run script is set so the systemd method has something to
        // write.
        c.cmdline = " cfg80211.ieee80211_regdom=TR";
        c.firstrun = "#!/bin/sh\n";
        c.initFormat = Customization::InitFormat::Systemd;
        JobOutcome outcome;
        QVERIFY(customize(img, {{"cmdline.txt", "\n console=ttyS2 rootwait \n"}}, c, outcome));
        QCOMPARE(outcome.errors, QStringList());
        verifyFsckClean(img);
        compareFiles(img, {{"cmdline.txt", "console=ttyS2 rootwait cfg80211.ieee80211_regdom=TR" +
                                               kSystemdOptions}});
    }

    // A board that boots from its eMMC (network boot) finds uEnv.txt pointed there, also
    // without any other payload.
    void emmcTargetBootsFromEmmc()
    {
        FatImage img(FatImage::Options{32, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // uEnv.txt names the second MMC device. PointAtEmmc must change 1:1 to 0:1 and mmcblk1 to
        // mmcblk0 in all three lines, as the expected file shows.
        QVERIFY(img.mcopy("uEnv.txt", "bootpart=1:1\nroot=/dev/mmcblk1p2\nmmcdev=/dev/mmcblk1\n"));
        QVERIFY(img.mcopy("cmdline.txt", "quiet\n"));
        QFile file(img.path());
        // The customizer works directly on the open image file, without a job.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QStringList statuses;
        BootPartitionCustomizer customizer(Customization(),
                                           BootPartitionCustomizer::UEnv::PointAtEmmc,
                                           [&](const QString &s) { statuses << s; });
        // needed() must be true from the uEnv mode alone, since the Customization is empty.
        QVERIFY(customizer.needed());
        QCOMPARE(customizer.apply(file).message(), QString());
        file.close();
        QCOMPARE(statuses, QStringList{"Customizing image"});
        verifyFsckClean(img);
        compareFiles(img, {{"uEnv.txt", "bootpart=0:1\nroot=/dev/mmcblk0p2\nmmcdev=/dev/mmcblk0\n"},
                           {"cmdline.txt", "quiet\n"}});
    }

    // Payloads the init format does not take leave the image as it was, not a byte changed.
    void imageIsUntouchedWithoutPayloadsItTakes_data()
    {
        QTest::addColumn<QByteArray>("initFormat");
        QTest::addColumn<QByteArray>("firstrun");
        QTest::addColumn<QByteArray>("cloudinit");
        // Each row sets only payloads the chosen method ignores: cloud-init user data for systemd,
        // a first-run script for cloud-init, and nothing when there is no method.
        QTest::newRow("cloud-init files, systemd image")
            << QByteArray("systemd") << QByteArray() << QByteArray("hostname: board\n");
        QTest::newRow("first-run script, cloud-init image")
            << QByteArray("cloudinit") << QByteArray("#!/bin/sh\n") << QByteArray();
        QTest::newRow("nothing at all") << QByteArray() << QByteArray() << QByteArray();
    }
    void imageIsUntouchedWithoutPayloadsItTakes()
    {
        QFETCH(QByteArray, initFormat);
        QFETCH(QByteArray, firstrun);
        QFETCH(QByteArray, cloudinit);
        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QVERIFY(img.mcopy("cmdline.txt", "quiet\n"));
        // Taken before the job, so the written destination can be compared with the whole image,
        // byte for byte.
        const QByteArray before = img.readAll();
        Customization c;
        c.firstrun = firstrun;
        c.cloudinit = cloudinit;
        c.initFormat = format(initFormat);
        QByteArray written;
        const JobOutcome outcome = writeCustomized(img.path(), c, written);
        QCOMPARE(outcome.errors, QStringList());
        QVERIFY(!outcome.statusLines.contains("Customizing image"));
        // Equal in full, including the first mebibyte: the image is written as it was and only the
        // customization step is skipped.
        QCOMPARE(written, before);
    }

    // The network configuration alone is a customization of a cloud-init image.
    void networkConfigAloneIsWritten()
    {
        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        Customization c;
        c.cloudinitNetwork = "version: 2\n";
        c.initFormat = Customization::InitFormat::CloudInit;
        JobOutcome outcome;
        QVERIFY(customize(img, {{"cmdline.txt", "quiet\n"}}, c, outcome));
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, 1);
        verifyFsckClean(img);
        // No user-data file is created when only the network payload is set.
        compareFiles(img, {{"network-config", "version: 2\n"}, {"user-data", QVariant()}});
    }

    // "not FAT" overwrites the partition's first 4096 bytes. "out of space" uses a script of 8 MiB
    // of random data. The last row puts a 2 MiB config.txt on the image, above the 1048576-byte
    // limit named in its message.
    void failuresLeaveTheMediumWithoutPartitionTable_data()
    {
        QTest::addColumn<bool>("breakFileSystem");
        QTest::addColumn<QByteArray>("firstrun");
        QTest::addColumn<QByteArray>("configTxt"); // on the image; empty: none
        QTest::addColumn<QString>("message");
        QTest::newRow("not FAT") << true << QByteArray("#!/bin/sh\n") << QByteArray()
                                 << "Partition does not have a FAT file system";
        QTest::newRow("out of space") << false << randomBytes(8 * MiB, 3) << QByteArray()
                                      << "Out of disk space on FAT partition";
        // A hostile image's config.txt is refused, not read whole.
        QTest::newRow("config.txt too large")
            << false << QByteArray("#!/bin/sh\n") << QByteArray(2 * MiB, '\0')
            << "File config.txt is larger than 1048576 bytes";
    }

    void failuresLeaveTheMediumWithoutPartitionTable()
    {
        QFETCH(bool, breakFileSystem);
        QFETCH(QByteArray, firstrun);
        QFETCH(QByteArray, configTxt);
        QFETCH(QString, message);

        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        if (breakFileSystem)
            QVERIFY(img.writeBytes(img.partitionOffset(), QByteArray(4096, '\x5a')));
        if (!configTxt.isEmpty())
            QVERIFY(img.mcopy("config.txt", configTxt));
        const QByteArray image = img.readAll();
        Customization c;
        c.firstrun = firstrun;
        c.initFormat = Customization::InitFormat::Systemd;
        // A config payload is set as well, so the config.txt step runs in the row with the
        // oversized file.
        c.config = "dtoverlay=q5\n";
        QByteArray written;
        const JobOutcome outcome = writeCustomized(img.path(), c, written);
        QCOMPARE(outcome.errors, QStringList{message});
        QCOMPARE(outcome.successes, 0);
        // Nothing of the failed customization reached the medium, and the held-back first
        // block (with the partition table) was never written.
        QCOMPARE(written.size(), image.size());
        QCOMPARE(written.left(MiB), QByteArray(MiB, '\0'));
        // Beyond the first mebibyte, every byte equals the unmodified image.
        QCOMPARE(written.mid(MiB), image.mid(MiB));
    }

    void firstRunScriptThroughTheProgram()
    {
        Q5_REQUIRE_ROOT();
        FatImage img(FatImage::Options{32, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QVERIFY(img.mcopy("cmdline.txt", "console=ttyS2 rootwait\n"));
        QTemporaryDir dir;
        const QByteArray script = "#!/bin/bash\nset +e\necho hello\n";
        QVERIFY(writeFile(dir.filePath("firstrun.sh"), script));

        QByteArray written;
        // The script path is passed as an option. On success, the loop device's bytes come back in
        // written.
        QVERIFY(
            writeThroughProgram(img, {"--first-run-script", dir.filePath("firstrun.sh")}, written));
        QVERIFY(img.writeBytes(0, written));
        verifyFsckClean(img);
        // The program appends the systemd options with the line feed dropped, as the job does, and
        // writes no cloud-init files.
        compareFiles(img, {{"firstrun.sh", script},
                           {"cmdline.txt", "console=ttyS2 rootwait" + kSystemdOptions},
                           {"user-data", QVariant()}});
    }

    void cloudInitThroughTheProgram()
    {
        Q5_REQUIRE_ROOT();
        // A GPT image with option values unlike the other tests.
        FatImage img(FatImage::Options{16, 4, 1, FatImage::Table::Gpt, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QTemporaryDir dir;
        const QByteArray userData = "hostname: board\nusers:\n- name: pml\n";
        const QByteArray network = "version: 2\nethernets:\n  eth0:\n    dhcp4: true\n";
        QVERIFY(writeFile(dir.filePath("user-data.yaml"), userData));
        QVERIFY(writeFile(dir.filePath("network.yaml"), network));

        QByteArray written;
        QVERIFY(writeThroughProgram(img,
                                    {"--cloudinit-userdata", dir.filePath("user-data.yaml"),
                                     "--cloudinit-networkconfig", dir.filePath("network.yaml")},
                                    written));
        QVERIFY(img.writeBytes(0, written));
        verifyFsckClean(img);
        // No cmdline.txt appears, since none was put on this image.
        compareFiles(img, {{"user-data", "#cloud-config\n" + userData},
                           {"network-config", network},
                           {"firstrun.sh", QVariant()},
                           {"cmdline.txt", QVariant()}});
    }

    void notFatThroughTheProgram()
    {
        Q5_REQUIRE_ROOT();
        FatImage img(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(img.ok(), qPrintable(img.error()));
        // Zeroing the first 512 bytes of the partition makes it unreadable as FAT.
        QVERIFY(img.writeBytes(img.partitionOffset(), QByteArray(512, '\0')));
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("firstrun.sh"), "#!/bin/sh\n"));

        const ProgramRun run = runProgram(img, {"--first-run-script", dir.filePath("firstrun.sh")});
        // The program must exit with code 1 and end stderr with the error. As with the job, the
        // first mebibyte stays zero.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("Error: Partition does not have a FAT file system\n"), run.err);
        QCOMPARE(run.written.left(MiB), QByteArray(MiB, '\0'));
    }

private:
    // exitCode stays -1 when the program could not be started, timed out or did not exit normally.
    struct ProgramRun {
        int exitCode = -1;
        QByteArray err;
        QByteArray written; // the loop device's bytes afterwards
    };

    // Runs `q5-orl-imager --cli` onto a loop device over a file of the image's size.
    ProgramRun runProgram(const FatImage &img, const QStringList &options)
    {
        ProgramRun run;
        QTemporaryDir dir;
        const QString backing = dir.filePath("card.bin");
        const qint64 size = QFileInfo(img.path()).size();
        if (!writeFile(backing, QByteArray()) || !QFile::resize(backing, size))
            return run;
        // The loop device sits over a zero-filled file the size of the image.
        LoopDevice loop(backing);
        if (!loop.isValid())
            return run;

        QProcess p;
        // HOME and the XDG config and cache directories point into _home, so the program reads and
        // writes no real user settings. The system bus address names a socket path that does not
        // exist.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", _home.path());
        env.insert("XDG_CONFIG_HOME", _home.filePath("cli-config"));
        env.insert("XDG_CACHE_HOME", _home.filePath("cli-cache"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        p.setProcessEnvironment(env);
        // The arguments, in order: command-line mode, no eject, system drives allowed, the test's
        // options, then the image and the target device.
        p.start(Q5_IMAGER_PATH,
                QStringList{"--cli", "--disable-eject", "--enable-writing-system-drives"} +
                    options + QStringList{img.path(), loop.device()});
        // After two minutes the process is killed and the run is reported with exit code -1.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished(5000);
            return run;
        }
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        run.err = p.readAllStandardError();
        // The device is read back even after a failing exit, for tests that check its first
        // mebibyte.
        run.written = loop.read(0, size);
        return run;
    }

    bool writeThroughProgram(const FatImage &img, const QStringList &options, QByteArray &written)
    {
        const ProgramRun run = runProgram(img, options);
        // A failure logs the program's stderr before returning false.
        if (run.exitCode != 0) {
            qWarning() << "q5-orl-imager failed:" << run.err;
            return false;
        }
        written = run.written;
        return true;
    }
};

QTEST_GUILESS_MAIN(tst_Customization)
#include "tst_customization.moc"
