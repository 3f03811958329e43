/*
 * The entry point picks one of three runs from the arguments: the command-line writer, installing
 * the udev rule, or the windowed application. The windowed run sets the application identity and
 * parses arguments before any log or application object exists, stepping over Qt's own options. It
 * then checks for a window system and starts the crash log, the Qt application, the controllers
 * and the QML engine. Finally it restores the window position, runs the event loop, stores any
 * move and marks a clean exit.
 */
#include "cli.h"
#include "config.h"
#include "controllers.h"
#include "crashlog.h"
#include "networkaccessmanagerfactory.h"
#include "repository.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kRulesPath[] = "/etc/udev/rules.d/60-q5-orl-imager-dfu.rules";
// Does not end in ".rules", so udev never reads a half-written copy.
const char kRulesTemporaryTemplate[] = "/etc/udev/rules.d/.60-q5-orl-imager-dfu.rules.XXXXXX";
// Removed once the new rule is in place, so the device does not end up matched by several rule
// files.
const char *const kOlderRulesPaths[] = {"/etc/udev/rules.d/99-orl-imager-dfu.rules",
                                        "/etc/udev/rules.d/60-orl-imager-dfu.rules"};
const char kRulesText[] =
    "# Q5 Orlith Imager: TI AM62x DFU device (VID:0451 PID:6165)\n"
    "# MODE 0666 is the fallback for systems without logind or a plugdev group\n"
    "SUBSYSTEM==\"usb\", ATTR{idVendor}==\"0451\", ATTR{idProduct}==\"6165\", "
    "TAG+=\"uaccess\", MODE=\"0666\"\n";
const char kRulesErrorPrefix[] = "q5-orl-imager: cannot write udev rules";
const char kBuiltInRepositoryUrl[] = Q5_REPOSITORY_SERVER "/images/list.json";

enum class RunKind { Graphical, CommandLine, InstallUdevRules };

// Whichever of the two switches comes first decides; anything else means the windowed run.
RunKind runKindOf(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cli") == 0)
            return RunKind::CommandLine;
        if (std::strcmp(argv[i], "--install-dfu-udev-rules") == 0)
            return RunKind::InstallUdevRules;
    }
    return RunKind::Graphical;
}

int runCommandLine(int argc, char *argv[])
{
    // The command-line writer receives the raw arguments and does its own parsing.
    Cli cli(argc, argv);
    return cli.run();
}

// Writes the whole text, retrying interrupted and partial writes. A zero-length write is reported
// as ENOSPC, so perror() prints a meaningful error. fsync() makes sure the bytes are on disk
// before the rename publishes them.
bool writeWholeFile(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        text += n;
        left -= size_t(n);
    }
    return ::fsync(fd) == 0;
}

// The rule replaces the one installed before only once it is whole on disk: a full disk leaves
// the working rule in place, not an empty file.
int installDfuUdevRules()
{
    // The temporary file sits in the same directory as the rule, so rename() replaces the rule in
    // one step.
    std::string temporary = kRulesTemporaryTemplate;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        std::perror(kRulesErrorPrefix);
        return 1;
    }
    // mkstemp() creates the file readable by its owner only; 0644 gives the installed rule the
    // usual mode.
    bool installed = ::fchmod(fd, 0644) == 0 && writeWholeFile(fd, kRulesText);
    // Saved before close() can overwrite errno.
    int error = errno;
    // A close failure counts only when every earlier step succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && installed) {
        installed = false;
        error = errno;
    }
    if (installed && ::rename(temporary.c_str(), kRulesPath) != 0) {
        installed = false;
        error = errno;
    }
    // On any failure, the temporary file is removed and the saved error is printed.
    if (!installed) {
        ::unlink(temporary.c_str());
        errno = error;
        std::perror(kRulesErrorPrefix);
        return 1;
    }
    // Errors are ignored, since these older files are normally absent.
    for (const char *older : kOlderRulesPaths)
        std::remove(older);
    // The rule is in place whatever udev says; a board plugged in now or later meets it.
    if (std::system("udevadm control --reload-rules") != 0 ||
        std::system("udevadm trigger --subsystem-match=usb") != 0)
        std::fprintf(stderr, "Note: udev did not reload its rules; replug the board.\n");
    // The result is 0 even when udev did not reload, because the rule file itself is installed.
    return 0;
}

// Text is converted to the local 8-bit encoding for the terminal.
void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// What was asked for (help, version) goes to standard output, as other tools do.
void printOut(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

void printUsage()
{
    printOut(QStringLiteral("q5-orl-imager [--debug] [--version] [--repo <repository URL>] "
                            "[--repository-server <base URL>] [--qm <custom qm translation file>] "
                            "[--disable-telemetry] [<image file to write>]"));
    printOut(QStringLiteral("-OR- q5-orl-imager --cli [--disable-verify] [--sha256 <expected "
                            "hash>] [--debug] [--quiet] <image file to write> <destination "
                            "drive device>"));
    printOut(QStringLiteral(
        "-OR- q5-orl-imager --cli [options] <image> dfu (an AM62x board on USB)\n"
        "-OR- q5-orl-imager --cli --serial <port> --ethernet <interface> [options] <image> "
        "uniflash (an AM67 board)\n"
        "-OR- q5-orl-imager --install-dfu-udev-rules (as root: lets users reach the board on "
        "USB)\n"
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
        "  --cli                   the command-line writer; 'q5-orl-imager --cli --help' lists "
        "its\n"
        "                          options (--sha256, --force-raw, "
        "--enable-writing-system-drives, ...)\n"));
    // Where the run log of a windowed run goes (help itself keeps none).
    printOut(QStringLiteral("Log files are written to ") +
             QDir::toNativeSeparators(
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                 QStringLiteral("/logs")));
}

void printUnknownOption(const QString &option)
{
    // The caller returns 2 for this case.
    printError(QStringLiteral("q5-orl-imager: unknown option '%1'\nTry 'q5-orl-imager --help' "
                              "for more information.")
                   .arg(option));
}

// Qt's own options, which the application object takes; those in the first list take a value
// (as the next argument or after "=").
const char *const kQtOptionsWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-qmljsdebugger"};
const char *const kQtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// 0: not one of Qt's options; else how many arguments it takes up.
int qtOptionLength(const QString &arg)
{
    const QString name =
        (arg.startsWith(QLatin1String("--")) ? arg.mid(1) : arg).section('=', 0, 0);
    for (const char *option : kQtFlags)
        if (name == QLatin1String(option))
            return 1;
    for (const char *option : kQtOptionsWithValue)
        if (name == QLatin1String(option))
            return arg.contains(QLatin1Char('=')) ? 1 : 2;
    return 0;
}

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QUrl localFileUrl(const QString &path)
{
    // A relative path is made absolute against the current directory.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// An empty URL or string means the option was not given.
struct StartOptions {
    QUrl image;
    QUrl repository;
    QString qmFile;
};

// Walks the arguments in order; returns the exit code when an argument ends the run (help,
// version, a usage error). This happens before the run log and the application exist: a run
// that only answers is no session.
std::optional<int> parseArguments(const QStringList &args, QSettings &settings,
                                  StartOptions &options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Qt's options are stepped over together with their separate value, if any, and left for
        // the application object.
        if (const int taken = qtOptionLength(arg)) {
            i += taken - 1;
        } else if (!arg.startsWith(QLatin1Char('-')) && options.image.isEmpty()) {
            if (arg.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
                arg.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
                options.image = QUrl(arg);
            else if (isRegularFile(arg))
                options.image = localFileUrl(arg);
            else
                printError(QStringLiteral("Argument ignored because it is not a regular file: ") +
                           arg);
        } else if (arg == QLatin1String("--repo")) {
            // A next argument that starts with '-' counts as a missing value.
            if (i + 1 >= args.size() || args.at(i + 1).startsWith(QLatin1Char('-'))) {
                printError(QStringLiteral("Missing URL after --repo"));
                return 1;
            }
            const QString repo = args.at(++i);
            QUrl url;
            if (repo.startsWith(QLatin1String("http://")) ||
                repo.startsWith(QLatin1String("https://"))) {
                url = QUrl(repo);
            } else if (isRegularFile(repo)) {
                url = localFileUrl(repo);
            } else {
                printError(
                    QStringLiteral("Custom repository file does not exist or is not a regular "
                                   "file: ") +
                    repo);
                return 1;
            }
            options.repository = url;
        } else if (arg == QLatin1String("--repository-server")) {
            if (i + 1 >= args.size() || args.at(i + 1).startsWith(QLatin1Char('-'))) {
                printError(QStringLiteral("Missing URL after --repository-server"));
                return 1;
            }
            // The boot files and, unless --repo names another, the list come from there.
            Repository::setServer(args.at(++i));
        } else if (arg == QLatin1String("--qm")) {
            // Unlike --repo, any next argument is taken as the file, even one starting with '-'.
            if (i + 1 >= args.size()) {
                printError(QStringLiteral("Missing QM file after --qm"));
                return 1;
            }
            options.qmFile = args.at(++i);
            if (!isRegularFile(options.qmFile)) {
                printError(
                    QStringLiteral("Custom QM file does not exist or is not a regular file: ") +
                    options.qmFile);
                return 1;
            }
        } else if (arg == QLatin1String("--debug")) {
            // Accepted and passed over here.
            continue;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            printUsage();
            return 0;
        } else if (arg == QLatin1String("--version") || arg == QLatin1String("-V")) {
            // The version comes from setIdentity(), which main() calls before parsing.
            printOut(QStringLiteral("q5-orl-imager version ") +
                     QCoreApplication::applicationVersion());
            printOut(QStringLiteral("Repository: ") + QLatin1String(kBuiltInRepositoryUrl));
            return 0;
        } else if (arg == QLatin1String("--disable-telemetry")) {
            printError(QStringLiteral("Disabled telemetry"));
            // Stored in the settings file at once, so the choice persists across runs.
            settings.setValue(QStringLiteral("telemetry"), false);
            settings.sync();
        } else if (arg == QLatin1String("--enable-telemetry")) {
            printError(QStringLiteral("Using default telemetry setting"));
            settings.remove(QStringLiteral("telemetry"));
            settings.sync();
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            printUnknownOption(arg);
            return 2;
        } else {
            printError(QStringLiteral("Ignoring unknown argument: ") + arg);
        }
    }
    return std::nullopt;
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Qt lays the window out right to left when the loaded translation turns this into "RTL".
[[maybe_unused]] const char *const kLayoutDirectionText =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Without a file, the start language is loaded. A file that fails to load leaves the translations
// as they were, and the unique_ptr frees the unused translator.
void loadTranslations(Language &language, const QString &qmFile)
{
    if (qmFile.isEmpty()) {
        language.loadStartLanguage();
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(qmFile))
        language.replaceTranslator(translator.release());
}

bool fitsOnScreens(const QPoint &topLeft, const QPoint &bottomRight)
{
    // Each corner only needs to lie on some screen, not necessarily the same one.
    return QGuiApplication::screenAt(topLeft) && QGuiApplication::screenAt(bottomRight);
}

int centredCoordinate(int screenExtent, int windowExtent)
{
    // A window that leaves three pixels of margin or fewer goes to coordinate 1. For example,
    // screen 1920 and window 800 give 560; window 1918 gives margin 2 and therefore 1.
    const int margin = screenExtent - windowExtent;
    return margin > 3 ? margin / 2 : 1;
}

// Puts the window where it was last time when that is still on a screen, else centres it.
QPoint placeWindow(QObject *window, QSettings &settings)
{
    const int x = settings.value(QStringLiteral("x"), -1).toInt();
    const int y = settings.value(QStringLiteral("y"), -1).toInt();
    const int width = window->property("width").toInt();
    const int height = window->property("height").toInt();
    // -1 is the default, so a stored coordinate of -1 also counts as none stored.
    const bool stored = x != -1 && y != -1;

    QPoint position(x, y);
    if (!stored || !fitsOnScreens(position, QPoint(x + width, y + height))) {
        if (stored)
            qDebug() << "Not restoring saved window position as it falls outside any currently "
                        "attached screen";
        // A window is always centred on the primary screen, whichever screen it was on before.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        position = QPoint(centredCoordinate(screen.width(), width),
                          centredCoordinate(screen.height(), height));
    }
    window->setProperty("x", position.x());
    window->setProperty("y", position.y());
    return position;
}

void storeWindowPositionIfMoved(QObject *window, const QPoint &placed, QSettings &settings)
{
    const int x = window->property("x").toInt();
    const int y = window->property("y").toInt();
    // The comparison is with the position placed at start, so a window the user did not move
    // stores nothing, even when it was centred.
    if (x == placed.x() && y == placed.y())
        return;
    settings.setValue(QStringLiteral("x"), x);
    settings.setValue(QStringLiteral("y"), y);
    settings.sync();
}

void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral(Q5_ORGANISATION_NAME));
    QCoreApplication::setOrganizationDomain(QStringLiteral(Q5_ORGANISATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral(Q5_APPLICATION_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(Q5_VERSION_STR));
}

// Without a platform chosen, Qt opens the window on X11 or Wayland; with neither at hand it
// aborts before a single argument is read.
bool windowSystemAvailable(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        // An explicit platform option is trusted to provide a window system without further
        // checks.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The windowed run without a window system: the arguments were taken, the window cannot open.
int runWithoutWindowSystem(int argc, char *argv[])
{
    // The failure of this run is recorded in its own log; QCoreApplication is enough to translate
    // the message.
    CrashLog::install(argc, argv);
    QCoreApplication app(argc, argv);
    printError(QCoreApplication::translate(
        "main", "q5-orl-imager: no display to open the window on (neither DISPLAY nor "
                "WAYLAND_DISPLAY is set); use --cli to write an image from the command line"));
    return 1;
}

int runGraphical(int argc, char *argv[], const StartOptions &options)
{
    CrashLog::install(argc, argv);

    // Both variables must be set before the QApplication is constructed.
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/q5-orl-imager.ico")));
    QGuiApplication::setDesktopFileName(QStringLiteral(Q5_DESKTOP_FILE_NAME));

    // Locals are destroyed in reverse order, so the engine goes before the factory and the
    // controllers it uses.
    Controllers controllers;
    NetworkAccessManagerFactory namFactory;
    QQmlApplicationEngine engine;
    QSettings settings;

    if (!options.repository.isEmpty())
        controllers.repository().setUrl(options.repository);
    loadTranslations(controllers.language(), options.qmFile);
    if (!options.image.isEmpty())
        controllers.jobController().chooseImage(options.image);

    engine.setNetworkAccessManagerFactory(&namFactory);
    controllers.publishTo(engine);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    // Marked clean so that the next run does not report this log as unclean.
    if (engine.rootObjects().isEmpty()) {
        qCritical() << "Failed to load the main QML window";
        CrashLog::markCleanExit(-1);
        return -1;
    }

    QObject *window = engine.rootObjects().constFirst();
    controllers.connectToWindow(window);
    // The placed position is kept so that storeWindowPositionIfMoved() can tell whether the window
    // moved.
    const QPoint placed = placeWindow(window, settings);
    // The repository list is fetched only when the board environment reports being online.
    if (controllers.boardEnvironment().isOnline())
        controllers.repository().fetch();

    const int exitCode = app.exec();

    storeWindowPositionIfMoved(window, placed, settings);
    CrashLog::markCleanExit(exitCode);
    return exitCode;
}
} // namespace

int main(int argc, char *argv[])
{
    switch (runKindOf(argc, argv)) {
    case RunKind::CommandLine:
        return runCommandLine(argc, argv);
    case RunKind::InstallUdevRules:
        return installDfuUdevRules();
    case RunKind::Graphical:
        break;
    }
    // The identity must be set before any QSettings is made, since it determines where the
    // settings are stored.
    setIdentity();
    StartOptions options;
    {
        // This QSettings exists only while the arguments are parsed.
        QSettings settings;
        if (const auto exitCode = parseArguments(argumentList(argc, argv), settings, options))
            return *exitCode;
    }
    // Checked after parsing, so help, version and usage errors still work without a display.
    if (!windowSystemAvailable(argc, argv))
        return runWithoutWindowSystem(argc, argv);
    return runGraphical(argc, argv, options);
}
