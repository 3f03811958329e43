// Start-up of the real program: the windowed run's arguments, messages and exit codes, the
// choice of the kind of run, the udev rule installer, the main window and its position.

#include "shimdir.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// helpText() appends a line naming the log directory. The whole help text goes to standard output.
const QByteArray kUsage =
    "q5-orl-imager [--debug] [--version] [--repo <repository URL>] [--repository-server <base "
    "URL>] [--qm <custom qm translation file>] [--disable-telemetry] [<image file to write>]\n"
    "-OR- q5-orl-imager --cli [--disable-verify] [--sha256 <expected hash>] [--debug] [--quiet] "
    "<image file to write> <destination drive device>\n"
    "-OR- q5-orl-imager --cli [options] <image> dfu (an AM62x board on USB)\n"
    "-OR- q5-orl-imager --cli --serial <port> --ethernet <interface> [options] <image> uniflash "
    "(an AM67 board)\n"
    "-OR- q5-orl-imager --install-dfu-udev-rules (as root: lets users reach the board on USB)\n"
    "\n"
    "  -h, --help              show this help and exit\n"
    "  -V, --version           show the version and exit\n"
    "  --repo <url or file>    the repository list to offer images from\n"
    "  --repository-server <base URL>\n"
    "                          where the repository list and the boot files come from\n"
    "  --qm <file>             a translation file to use\n"
    "  --debug                 write debug messages to the run log and the console\n"
    "  --disable-telemetry, --enable-telemetry\n"
    "                          switch the download statistics off, or back to the default\n"
    "  --cli                   the command-line writer; 'q5-orl-imager --cli --help' lists its\n"
    "                          options (--sha256, --force-raw, --enable-writing-system-drives, "
    "...)\n\n";
// The version answer is compared exactly and goes to standard output. Warnings printed before it
// go to standard error.
const QByteArray kVersion = "q5-orl-imager version 1.2.0\n"
                            "Repository: https://imager.orlith.com/images/list.json\n";
// The rule installer must write exactly these bytes, and installDfuUdevRules compares the
// installed file byte for byte.
const QByteArray kRulesText =
    "# Q5 Orlith Imager: TI AM62x DFU device (VID:0451 PID:6165)\n"
    "# MODE 0666 is the fallback for systems without logind or a plugdev group\n"
    "SUBSYSTEM==\"usb\", ATTR{idVendor}==\"0451\", ATTR{idProduct}==\"6165\", TAG+=\"uaccess\", "
    "MODE=\"0666\"\n";
// The functions start-up connects signals to; the window follows the job controller through its
// properties.
const char *const kRootFunctions[] = {
    "onFileSelected(QVariant)",
    "fetchOSlist()",
    "onOsListPrepared()",
};
// This is runProgram's default limit. A run that reaches it is killed and reported with exit code
// -1.
constexpr int kWindowRunTimeoutMs = 30000;
} // namespace

// Each test starts the built program as a child process. The home directory it runs with is
// replaced by init() before every test function and every data row.
class tst_Main : public QObject
{
    Q_OBJECT

private:
    // exitCode stays -1 for a run that timed out or did not exit normally. A timed-out run also
    // leaves err and out empty.
    struct Run {
        int exitCode = -1;
        QByteArray err;
        QByteArray out;
    };

    // This is held through a pointer so init() can replace it. Destroying the old one removes the
    // previous run's home.
    std::unique_ptr<QTemporaryDir> _home;

    // These paths must match where the program puts its logs and settings under the XDG_DATA_HOME
    // and XDG_CONFIG_HOME set in environment().
    QString logDir() const { return _home->filePath("data/Orlith/Q5 Orlith Imager/logs"); }
    QString settingsFile() const { return _home->filePath("config/Orlith/Q5 Orlith Imager.conf"); }
    // A file that does not exist reads as empty. The failure tests rely on this when no rule file
    // is left.
    QByteArray homeFile(const char *name) const
    {
        QFile f(_home->filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Points every per-user location into the temporary home and uses the offscreen platform. The
    // system bus address is a path that does not exist, so runs cannot touch the real settings,
    // logs or bus.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", _home->path());
        env.insert("XDG_CONFIG_HOME", _home->filePath("config"));
        env.insert("XDG_DATA_HOME", _home->filePath("data"));
        env.insert("XDG_CACHE_HOME", _home->filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", _home->filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        return env;
    }

    // Removes every way to reach a window system, as over ssh without X11 or Wayland.
    QProcessEnvironment environmentWithoutDisplay() const
    {
        QProcessEnvironment env = environment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        return env;
    }

    Run runProgram(const QStringList &args, const QProcessEnvironment &env,
                   int timeoutMs = kWindowRunTimeoutMs)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(Q5_IMAGER_PATH, args);
        Run r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        // A crash counts as -1, the same as a timeout, so no crash can pass for an expected exit
        // code.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = p.readAllStandardError();
        r.out = p.readAllStandardOutput();
        return r;
    }

    Run runProgram(const QStringList &args) { return runProgram(args, environment()); }

    QStringList logFiles() const
    {
        // Sorted by name. windowPosition takes the first entry, and onlyLog the single one.
        return QDir(logDir()).entryList({"q5-orl-imager-*.log"}, QDir::Files, QDir::Name);
    }

    QByteArray onlyLog() const
    {
        // Returns an empty array unless exactly one log exists, so a second session's log makes
        // log checks fail.
        const QStringList logs = logFiles();
        if (logs.size() != 1)
            return QByteArray();
        QFile f(QDir(logDir()).filePath(logs.first()));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Help and version, which end the output, are on standard output; everything else on
    // standard error.
    void checkAnswer(const Run &r, const QByteArray &expected) const
    {
        QByteArray answer;
        // The expected text is split into the standard-error part and a trailing answer. For
        // example, the "image not a file" row expects the warning line on standard error and
        // exactly kVersion on standard output. When the expected text ends with neither, standard
        // output must be empty.
        if (expected.endsWith(kVersion))
            answer = kVersion;
        else if (expected.endsWith(helpText()))
            answer = helpText();
        QCOMPARE(r.out, answer);
        QCOMPARE(r.err, expected.left(expected.size() - answer.size()));
    }

    QByteArray helpText() const
    {
        // The log directory depends on _home, which changes for each row, so the text is built on
        // every call.
        return kUsage + "Log files are written to " + logDir().toUtf8() + "\n";
    }

    // Runs the program as the window probe's user: the report and the run log of that run.
    struct WindowRun {
        // The program's own exit code and output are kept alongside what the probe reports.
        Run run;
        QMap<QByteArray, QByteArray> values;
        // "method" and "color" lines may repeat, so they are collected in order. Every other key
        // keeps one value.
        QList<QByteArray> methods;
        QList<QByteArray> colours;
        QByteArray log;
    };

    // Writes an offscreen configuration with a single screen of the given size at the origin. It
    // preloads the window probe, which writes key=value lines to probe.txt. The move text is
    // passed to the probe unchanged, and an empty string is what every row but the moved one
    // passes.
    WindowRun runWindow(const QSize &screen, const QString &move,
                        const QStringList &args = QStringList())
    {
        const QString config = _home->filePath("screens.json");
        QFile f(config);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"S1\", "
                               "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2}]}")
                    .arg(screen.width())
                    .arg(screen.height())
                    .toUtf8());
        f.close();

        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("LD_PRELOAD", Q5_WINDOW_PROBE_PATH);
        // The preloaded probe comes before the sanitizer runtime in the library order. This option
        // stops AddressSanitizer from refusing to start when the program is built with it. Any
        // options already set are kept in front.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        env.insert("Q5_PROBE_REPORT", _home->filePath("probe.txt"));
        env.insert("Q5_PROBE_MOVE", move);

        // The repository list comes from a local file: the windowed run fetches it at start.
        const QString repo = _home->filePath("list.json");
        QFile list(repo);
        list.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // An empty list lets the windowed start-up fetch finish without any network.
        list.write("{\"os_list\": []}\n");
        list.close();

        WindowRun w;
        w.run = runProgram(QStringList{"--repo", repo} + args, env);
        QFile report(_home->filePath("probe.txt"));
        report.open(QIODevice::ReadOnly);
        for (const QByteArray &line : report.readAll().split('\n')) {
            // The eq > 0 test below drops lines with no key, such as the empty piece after the
            // final newline.
            const int eq = line.indexOf('=');
            const QByteArray key = line.left(eq), value = line.mid(eq + 1);
            if (key == "method")
                w.methods << value;
            else if (key == "color")
                w.colours << value;
            else if (eq > 0)
                w.values.insert(key, value);
        }
        w.log = onlyLog();
        return w;
    }

    void storePosition(int x, int y)
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        // These are the same keys in the same INI file that windowPosition reads back after the
        // run.
        settings.setValue("x", x);
        settings.setValue("y", y);
    }

    // Runs a shell script in a mount namespace of its own with /etc overlaid by a tmpfs, so the
    // rule installer writes into a throw-away /etc/udev/rules.d.
    CommandResult runInEtcOverlay(const QString &script)
    {
        // T is the temporary home, which sits outside the overlay. Results the script writes under
        // $T therefore survive the namespace and can be read with homeFile. The overlay's upper
        // layer lives on its own tmpfs, so every change to /etc is thrown away when the namespace
        // ends.
        const QString prelude =
            QStringLiteral("set -e\n"
                           "T='%1'\n"
                           "mkdir -p \"$T/ovl\"\n"
                           "mount -t tmpfs tmpfs \"$T/ovl\"\n"
                           "mkdir \"$T/ovl/up\" \"$T/ovl/work\"\n"
                           "mount -t overlay overlay -o lowerdir=/etc,upperdir=$T/ovl/"
                           "up,workdir=$T/ovl/work /etc\n"
                           "mkdir -p /etc/udev/rules.d\n")
                .arg(_home->path());
        // Private propagation keeps the tmpfs and overlay mounts from reaching the host's mount
        // table.
        return run("unshare",
                   {"--mount", "--propagation", "private", "/bin/sh", "-c", prelude + script});
    }

private slots:
    void init()
    {
        // Runs before each test function and each row. Every program run therefore starts with no
        // settings, no logs and no cache from an earlier run.
        _home = std::make_unique<QTemporaryDir>("/tmp/q5-tst-main-XXXXXX");
        QDir(_home->path()).mkpath("runtime");
        // Qt expects XDG_RUNTIME_DIR to be owner-only and warns on other permissions. Such a
        // warning would spoil the exact standard-error comparisons.
        QFile::setPermissions(_home->filePath("runtime"), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::addColumn<int>("expectedExitCode");

        // This source file is a regular file that is sure to exist, and its directory is a path
        // that exists but is not a regular file.
        const QString file = QStringLiteral(Q5_SOURCE_DIR "/tests/app/tst_main.cpp");
        const QString dir = QFileInfo(file).absolutePath();
        // "HELP" is a placeholder. helpText() reads _home, which init() only sets up for the test
        // function itself, so the real text is put in when the row runs.
        QTest::newRow("help") << QStringList{"--help"} << QByteArray("HELP") << 0;
        QTest::newRow("version") << QStringList{"--version"} << kVersion << 0;
        QTest::newRow("debug accepted") << QStringList{"--debug", "--version"} << kVersion << 0;
        QTest::newRow("repo without value")
            << QStringList{"--repo"} << QByteArray("Missing URL after --repo\n") << 1;
        // "--qm" is not accepted as the value of --repo. The error is the same as for a missing
        // value.
        QTest::newRow("repo followed by option")
            << QStringList{"--repo", "--qm", file} << QByteArray("Missing URL after --repo\n") << 1;
        QTest::newRow("repository server without value")
            << QStringList{"--repository-server"}
            << QByteArray("Missing URL after --repository-server\n") << 1;
        QTest::newRow("repository server accepted")
            << QStringList{"--repository-server", "http://127.0.0.1:9", "--version"} << kVersion
            << 0;
        QTest::newRow("repo file missing")
            << QStringList{"--repo", "/nonexistent/list.json"}
            << QByteArray("Custom repository file does not exist or is not a regular file: "
                          "/nonexistent/list.json\n")
            << 1;
        QTest::newRow("repo directory")
            << QStringList{"--repo", dir}
            << "Custom repository file does not exist or is not a regular file: " + dir.toUtf8() +
                   "\n"
            << 1;
        // Only lower-case http and https count as URLs for --repo. Anything else must be an
        // existing file.
        QTest::newRow("repo scheme in capitals is a file name")
            << QStringList{"--repo", "HTTPS://example.com/list.json"}
            << QByteArray("Custom repository file does not exist or is not a regular file: "
                          "HTTPS://example.com/list.json\n")
            << 1;
        QTest::newRow("qm without value")
            << QStringList{"--qm"} << QByteArray("Missing QM file after --qm\n") << 1;
        QTest::newRow("qm file missing")
            << QStringList{"--qm", "/nonexistent/x.qm"}
            << QByteArray("Custom QM file does not exist or is not a regular file: "
                          "/nonexistent/x.qm\n")
            << 1;
        QTest::newRow("qm directory")
            << QStringList{"--qm", dir}
            << "Custom QM file does not exist or is not a regular file: " + dir.toUtf8() + "\n"
            << 1;
        QTest::newRow("image not a file")
            << QStringList{"missing.img", "--version"}
            << "Argument ignored because it is not a regular file: missing.img\n" + kVersion << 0;
        // Only one image argument is taken, so a later one is reported and ignored while the run
        // goes on.
        QTest::newRow("second image argument")
            << QStringList{file, "second.img", "--version"}
            << "Ignoring unknown argument: second.img\n" + kVersion << 0;
        // A URL spelled in capitals is accepted as the image without a file check, so b.img is the
        // one ignored.
        QTest::newRow("url in capitals is an image")
            << QStringList{"HTTPS://example.com/a.img", "b.img", "--version"}
            << "Ignoring unknown argument: b.img\n" + kVersion << 0;
        // An image that is ignored does not use up the single slot, so the next argument that is a
        // real file takes it.
        QTest::newRow("ignored image leaves room for the next")
            << QStringList{"missing.img", file, "c.img", "--version"}
            << "Argument ignored because it is not a regular file: missing.img\n"
               "Ignoring unknown argument: c.img\n" +
                   kVersion
            << 0;
        QTest::newRow("short help") << QStringList{"-h"} << QByteArray("HELP") << 0;
        QTest::newRow("short version") << QStringList{"-V"} << kVersion << 0;
        // The unknown option is reported before --help is reached. The run exits with 2 and prints
        // no help.
        QTest::newRow("unknown option")
            << QStringList{"--bogus", "--help"}
            << QByteArray("q5-orl-imager: unknown option '--bogus'\nTry 'q5-orl-imager --help' "
                          "for more information.\n")
            << 2;
        QTest::newRow("unknown short option")
            << QStringList{"-x"}
            << QByteArray("q5-orl-imager: unknown option '-x'\nTry 'q5-orl-imager --help' for "
                          "more information.\n")
            << 2;
        // The program leaves Qt's own options for Qt instead of rejecting them as unknown.
        QTest::newRow("Qt's own options are not ours to refuse")
            << QStringList{"-platform", "offscreen", "-reverse", "--style=Fusion", "--version"}
            << kVersion << 0;
        // --version answers and ends the run, so the unknown option after it is never looked at.
        QTest::newRow("parsing stops at the first end")
            << QStringList{"--version", "--bogus"} << kVersion << 0;
    }

    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedExitCode);

        const Run r = runProgram(args);
        // The placeholder is replaced on a copy, because the fetched row data is const.
        checkAnswer(r, QByteArray(expectedErr).replace("HELP", helpText()));
        QCOMPARE(r.exitCode, expectedExitCode);
        // A run that only answers is no session: no run log that reads like a crash.
        QCOMPARE(logFiles(), QStringList());
    }

    // The same arguments over ssh without any window system: no platform chosen, no X11, no
    // Wayland. Printing and argument errors behave as with a display.
    void argumentsWithoutDisplay_data() { arguments_data(); }

    void argumentsWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedExitCode);

        const Run r = runProgram(args, environmentWithoutDisplay());
        checkAnswer(r, QByteArray(expectedErr).replace("HELP", helpText()));
        QCOMPARE(r.exitCode, expectedExitCode);
    }

    void windowedRunWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no arguments") << QStringList() << QByteArray();
        QTest::newRow("repository and telemetry")
            << QStringList{"--repo", "https://example.com/l.json", "--enable-telemetry"}
            << QByteArray("Using default telemetry setting\n");
    }

    void windowedRunWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, before);
        // "before" is text expected ahead of the failure, such as the telemetry note. After it
        // comes exactly one line, which must mention both the missing display and --cli.
        const Run r = runProgram(args, environmentWithoutDisplay());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(before), r.err.constData());
        const QByteArray message = r.err.mid(before.size());
        QVERIFY2(message.endsWith('\n') && message.count('\n') == 1, r.err.constData());
        QVERIFY2(message.contains("no display") && message.contains("--cli"), r.err.constData());
    }

    void repositoryValueAccepted_data()
    {
        QTest::addColumn<QString>("repo");
        QTest::newRow("https url") << "https://example.com/l.json";
        QTest::newRow("http url") << "http://example.com/l.json";
        QTest::newRow("regular file") << Q5_SOURCE_DIR "/tests/app/tst_main.cpp";
    }

    void repositoryValueAccepted()
    {
        QFETCH(QString, repo);
        const Run r = runProgram({"--repo", repo, "--version"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, kVersion);
        // An accepted value prints nothing but the version on standard output.
        QVERIFY(!r.err.contains("Custom repository file"));
    }

    void telemetrySetting()
    {
        Run r = runProgram({"--disable-telemetry", "--version"});
        // The telemetry note goes to standard error and the version to standard output, so the two
        // are joined to check their order.
        QCOMPARE(r.err + r.out, "Disabled telemetry\n" + kVersion);
        {
            // The scope closes this QSettings before the second run, so the object below reads the
            // file as that run left it.
            QSettings settings(settingsFile(), QSettings::IniFormat);
            QCOMPARE(settings.value("telemetry").toString(), QString("false"));
        }
        r = runProgram({"--enable-telemetry", "--version"});
        QCOMPARE(r.err + r.out, "Using default telemetry setting\n" + kVersion);
        QSettings settings(settingsFile(), QSettings::IniFormat);
        // Enabling telemetry removes the key rather than storing true.
        QVERIFY(!settings.contains("telemetry"));
    }

    void cliAnywhereTakesTheCommandLinePath_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("cliMessage");
        QTest::newRow("first") << QStringList{"--cli"} << QByteArray("Usage: --cli ");
        // With --cli present, the whole list goes to the command-line writer. Here it rejects
        // "repo" as an unknown option; the windowed parser never runs, so its "Missing URL" error
        // never appears.
        QTest::newRow("after options")
            << QStringList{"--repo", "--debug", "--cli"} << QByteArray("Unknown option 'repo'");
        QTest::newRow("before the rule installer")
            << QStringList{"--cli", "--install-dfu-udev-rules"}
            << QByteArray("Unknown option 'install-dfu-udev-rules'");
    }

    void cliAnywhereTakesTheCommandLinePath()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, cliMessage);
        const Run r = runProgram(args);
        // The writer rejects the arguments with exit code 2 in every row.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(cliMessage), r.err.constData());
        QVERIFY(!r.err.contains("Missing URL after --repo"));
        QVERIFY2(logFiles().isEmpty(), "the command-line writer keeps no run log");
    }

    void installDfuUdevRules_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("alone") << QStringList{"--install-dfu-udev-rules"};
        QTest::newRow("before --cli")
            << QStringList{"--debug", "--install-dfu-udev-rules", "--cli", "x", "y"};
    }

    void installDfuUdevRules()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("unshare");
        QFETCH(QStringList, args);
        ShimDir shims;
        // The shim appends the arguments of each udevadm call as one line to the shim log, which
        // loggedCalls() reads back.
        shims.add("udevadm", "printf '%s\\n' \"$*\" >> '" + shims.logPath().toLocal8Bit() + "'\n");

        QString quotedArgs;
        // Every argument is wrapped in single quotes for the script. None of these arguments
        // contains a quote.
        for (const QString &a : args)
            quotedArgs += " '" + a + "'";
        // The script seeds two old rule names, an unrelated rule and a stale copy of the new rule.
        // After the run, only the unrelated rule and the new one may be listed. Results are copied
        // to $T because /etc vanishes with the namespace.
        const CommandResult r =
            runInEtcOverlay(QStringLiteral("R=/etc/udev/rules.d\n"
                                           "printf old > $R/99-orl-imager-dfu.rules\n"
                                           "printf old > $R/60-orl-imager-dfu.rules\n"
                                           "printf keep > $R/50-other.rules\n"
                                           "printf stale > $R/60-q5-orl-imager-dfu.rules\n"
                                           "set +e\n"
                                           "'%1'%2 2> \"$T/err\"; echo $? > \"$T/rc\"\n"
                                           "ls $R > \"$T/listing\"\n"
                                           "cp $R/60-q5-orl-imager-dfu.rules \"$T/rules\"\n")
                                .arg(Q5_IMAGER_PATH, quotedArgs));
        QVERIFY2(r.ok(), r.err.constData());

        QCOMPARE(homeFile("rc"), QByteArray("0\n"));
        QCOMPARE(homeFile("err"), QByteArray());
        QCOMPARE(homeFile("rules"), kRulesText);
        // The two old names are gone, 50-other.rules is kept, and the stale file is replaced by
        // kRulesText.
        QCOMPARE(homeFile("listing"), QByteArray("50-other.rules\n60-q5-orl-imager-dfu.rules\n"));
        QCOMPARE(shims.loggedCalls(),
                 QStringList({"control --reload-rules", "trigger --subsystem-match=usb"}));
        // The real /etc never sees the rule, because the overlay lived only in the private
        // namespace.
        QVERIFY(!QFile::exists("/etc/udev/rules.d/60-q5-orl-imager-dfu.rules"));
    }

    void installDfuUdevRulesFails_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("runAs");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("keptRule");
        QTest::newRow("without permission")
            << QString() << "setpriv --reuid=65534 --regid=65534 --clear-groups "
            << QByteArray("Permission denied") << QByteArray();
        QTest::newRow("on a full disk")
            << "mount -t tmpfs -o size=8k tmpfs $R\n"
               "dd if=/dev/zero of=$R/fill bs=4096 2>/dev/null || true\n"
            << QString() << QByteArray("No space left on device") << QByteArray();
        QTest::newRow("on a full disk, over a working rule")
            << "mount -t tmpfs -o size=8k tmpfs $R\n"
               "printf 'previous rule\\n' > $R/60-q5-orl-imager-dfu.rules\n"
               "dd if=/dev/zero of=$R/fill bs=4096 2>/dev/null || true\n"
            << QString() << QByteArray("No space left on device") << QByteArray("previous rule\n");
    }

    // Nothing half-written is left, a rule installed before stays whole, and udev is not asked
    // to reload.
    void installDfuUdevRulesFails()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("unshare");
        Q5_REQUIRE_TOOL("setpriv");
        QFETCH(QString, prepare);
        QFETCH(QString, runAs);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, keptRule);
        ShimDir shims;
        shims.add("udevadm", "printf '%s\\n' \"$*\" >> '" + shims.logPath().toLocal8Bit() + "'\n");
        // The listing hides dd's filler file. The final "true" makes the script succeed even when
        // cat finds no rule file, so r.ok() reflects only the setup steps.
        const CommandResult r = runInEtcOverlay(
            "R=/etc/udev/rules.d\n" + prepare +
            QStringLiteral("set +e\n"
                           "%1'%2' --install-dfu-udev-rules 2> \"$T/err\"; echo $? > \"$T/rc\"\n"
                           "ls -A $R | grep -v '^fill$' > \"$T/listing\"\n"
                           "cat $R/60-q5-orl-imager-dfu.rules > \"$T/rules\" 2>/dev/null\n"
                           "true\n")
                .arg(runAs, Q5_IMAGER_PATH));
        QVERIFY2(r.ok(), r.err.constData());
        QCOMPARE(homeFile("err"), "q5-orl-imager: cannot write udev rules: " + reason + "\n");
        QCOMPARE(homeFile("rc"), QByteArray("1\n"));
        // With no earlier rule, the directory must end up empty, with no temporary file left. With
        // an earlier rule, only that rule may remain, holding its previous text.
        QCOMPARE(homeFile("listing"),
                 keptRule.isEmpty() ? QByteArray() : QByteArray("60-q5-orl-imager-dfu.rules\n"));
        QCOMPARE(homeFile("rules"), keptRule);
        QVERIFY(shims.loggedCalls().isEmpty());
    }

    void mainWindowFrame()
    {
        // A 1920 by 1080 screen with no move. Every check below comes from the probe's report or
        // the run's single log.
        const WindowRun w = runWindow(QSize(1920, 1080), QString());
        QCOMPARE(w.run.exitCode, 0);
        QCOMPARE(w.values.value("title"), QByteArray("Q5 Orlith Image Writer 1.2.0"));
        QCOMPARE(w.values.value("width"), QByteArray("800"));
        QCOMPARE(w.values.value("height"), QByteArray("600"));
        QCOMPARE(w.values.value("minimumWidth"), QByteArray("800"));
        QCOMPARE(w.values.value("minimumHeight"), QByteArray("600"));
        QCOMPARE(w.values.value("icon"), QByteArray("set"));
        QVERIFY(w.colours.contains("#18224f"));
        for (const char *function : kRootFunctions)
            QVERIFY2(w.methods.contains(function), function);
        QVERIFY2(!w.log.contains("No such slot"), w.log.constData());
        QVERIFY2(!w.log.contains("No such signal"), w.log.constData());
        // Every binding of the window resolves.
        QVERIFY2(!w.log.contains("ReferenceError"), w.log.constData());
        QVERIFY2(!w.log.contains("TypeError"), w.log.constData());
        QVERIFY2(!w.log.contains("Unable to assign"), w.log.constData());
        // The session must have closed normally, with a log ending in the closing line for exit
        // code 0.
        QVERIFY2(w.log.endsWith("=== Session ended normally (exit code 0)\n"), w.log.constData());
    }

    void customTranslationFile()
    {
        const QString lrelease = "/usr/lib/qt6/bin/lrelease";
        if (!QFile::exists(lrelease))
            QSKIP("needs lrelease from qt6-l10n-tools");
        const QString ts = _home->filePath("custom.ts"), qm = _home->filePath("custom.qm");
        QFile f(ts);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A single-message translation in context "main" whose source text matches the window
        // title's format, so only the title changes.
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                "<TS version=\"2.1\" language=\"de_DE\"><context><name>main</name><message>"
                "<source>Q5 Orlith Image Writer %1</source>"
                "<translation>Q5 Orlith Abbildschreiber %1</translation>"
                "</message></context></TS>\n");
        f.close();
        QVERIFY(run(lrelease, {ts, "-qm", qm}).ok());

        const WindowRun w = runWindow(QSize(1920, 1080), QString(), {"--qm", qm});
        QCOMPARE(w.run.exitCode, 0);
        QCOMPARE(w.values.value("title"), QByteArray("Q5 Orlith Abbildschreiber 1.2.0"));
    }

    void windowPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("outsideLogged");
        QTest::addColumn<QPoint>("storedAfterExit");

        const QSize wide(1920, 1080);
        // "none" (-1, -1) means nothing is stored. "centred" is ((1920 - 800) / 2, (1080 - 600) /
        // 2), which is (560, 240) for the 800 by 600 window.
        const QPoint none(-1, -1), centred(560, 240);
        QTest::newRow("nothing saved: centred") << wide << none << "" << centred << false << none;
        QTest::newRow("saved on screen: restored")
            << wide << QPoint(100, 50) << "" << QPoint(100, 50) << false << QPoint(100, 50);
        QTest::newRow("saved right of the screen: centred")
            << wide << QPoint(3000, 100) << "" << centred << true << QPoint(3000, 100);
        // At x = 1500, the 800-wide window would reach 2300, past the 1920-wide screen. It is
        // centred instead and the refusal is logged.
        QTest::newRow("far corner off the screen: centred")
            << wide << QPoint(1500, 100) << "" << centred << true << QPoint(1500, 100);
        // With only 2 pixels of room across, the expected position is (1, 1) and nothing is
        // logged.
        QTest::newRow("screen no larger than the window")
            << QSize(802, 600) << none << "" << QPoint(1, 1) << false << none;
        // Moving to (300, 200) during the run is what ends up stored. A saved position that was
        // refused stays stored unchanged.
        QTest::newRow("moved: stored on exit")
            << wide << none << "300,200" << centred << false << QPoint(300, 200);
    }

    void windowPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, saved);
        QFETCH(QString, move);
        QFETCH(QPoint, expected);
        QFETCH(bool, outsideLogged);
        QFETCH(QPoint, storedAfterExit);

        // Only rows with a saved position write one, so "none" rows start with no settings file.
        if (saved != QPoint(-1, -1))
            storePosition(saved.x(), saved.y());
        const WindowRun w = runWindow(screen, move);
        QCOMPARE(w.run.exitCode, 0);
        QCOMPARE(QPoint(w.values.value("x").toInt(), w.values.value("y").toInt()), expected);

        // Matches the debug line as the log writes it: a time with milliseconds, level D, and a
        // number in brackets. The number is captured.
        const QRegularExpression line(
            "\\n\\d\\d:\\d\\d:\\d\\d\\.\\d{3} D \\[(\\d+)\\] Not restoring saved window position "
            "as it falls outside any currently attached screen\\n");
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(w.log));
        QCOMPARE(m.hasMatch(), outsideLogged);
        if (outsideLogged)
            QVERIFY2(logFiles().first().endsWith("-" + m.captured(1) + ".log"),
                     "the start-up thread is the main thread");

        // Read after the program has exited, so what is found is what it stored on exit.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(QPoint(settings.value("x", -1).toInt(), settings.value("y", -1).toInt()),
                 storedAfterExit);
    }
};

QTEST_GUILESS_MAIN(tst_Main)
#include "tst_main.moc"
