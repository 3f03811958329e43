/*
 * Parses the head-less writer's command line, hands the image, destination or destinations,
 * customization and options to a JobController, then runs the event loop until a handler calls
 * exit. run() does every check and setting before the loop starts; the job itself starts from a
 * one-millisecond timer, or once the repository list has settled. The controller's state, progress
 * and status signals become progress lines on standard error, JSON events, or, for several drives,
 * calls into a CardSetReport. SIGINT and SIGTERM reach the loop through a pipe, so their handling
 * runs as an ordinary slot. _lastPercent and _lastMsg are shared by both progress printers to hold
 * back repeated lines, and _interruptCode, once set, decides the exit code.
 */
#include "cli.h"

#include "cardsetreport.h"

#include "config.h"
#include "customization.h"
#include "destinationcheck.h"
#include "dfu_util.h"
#include "drivelisting.h"
#include "job.h"
#include "jobcontroller.h"
#include "joboptions.h"
#include "jsonprogress.h"
#include "repository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Installed when --debug is absent, so Qt's log messages are dropped instead of mixing with the
// progress lines on standard error.
void discardMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// Flushes after every line so its order against the fprintf and fwrite calls elsewhere in this
// file is kept.
void printLine(const QByteArray &text)
{
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

// What was asked for (help, version) goes to standard output, as other tools do.
void printOut(const QByteArray &text)
{
    std::fprintf(stdout, "%s\n", text.constData());
    std::fflush(stdout);
}

// An interrupted run exits with 128 + the signal's number instead, taken from _interruptCode.
enum ExitCode { ExitSuccess = 0, ExitFailed = 1, ExitUsage = 2 };

// Appended to the help text QCommandLineParser builds; the adjacent literals join into one array.
const char HELP_TAIL[] =
    "\n"
    "Destinations:\n"
    "  <device>   a removable drive, e.g. /dev/sdb (others need "
    "--enable-writing-system-drives)\n"
    "  <device> <device>...  several drives at once, from one read of the image; each is\n"
    "             checked first, written, verified and reported on its own\n"
    "  dfu        an AM62x board on USB in DFU mode (its eMMC)\n"
    "  uniflash   an AM67 board on --serial and --ethernet (its eMMC)\n"
    "\n"
    "--sha256 is the SHA-256 of the image as written: for a compressed file or an archive, of the\n"
    "extracted image, not of the file. Upper or lower case.\n"
    "\n"
    "The image - is read from standard input, to a drive only: a compressed image is recognised\n"
    "by its first bytes, and one longer than the drive is refused once it reaches the drive's "
    "end.\n"
    "\n"
    "Exit codes: 0 success, 1 the write failed, 2 usage error, 130 interrupted (SIGINT),\n"
    "143 terminated (SIGTERM). With several drives, 0 only when every one was written.\n"
    "\n"
    "The windowed program: q5-orl-imager [--repo <url or file>] [--qm <file>] [<image>];\n"
    "q5-orl-imager --install-dfu-udev-rules installs the USB rule for dfu (as root).";

// A terminal shows no markup: line breaks of the window's texts become line ends, and a message
// that already says "Error" gets no second one.
QByteArray plainErrorText(QString message)
{
    // For example "Write failed<br>disk full" gets a line end in place of the tag and becomes
    // "Error: Write failed\ndisk full", while "Error reading image" is left without a second
    // prefix.
    message.replace(QLatin1String("<br>"), QLatin1String("\n"));
    if (!message.startsWith(QLatin1String("Error")))
        message.prepend(QLatin1String("Error: "));
    return message.toUtf8();
}

// Exactly 64 hexadecimal digits in either case: 63 or 65 characters, or a single 'g', make it
// false. The cast to unsigned char keeps std::isxdigit away from negative char values, which it is
// not defined for.
bool isSha256(const QByteArray &hex)
{
    if (hex.size() != 64)
        return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Read and write ends of the pipe that carries signals into the event loop; both stay -1 until
// _catchInterrupts opens it.
int interruptPipe[2] = {-1, -1};

// Runs as the signal handler and so only calls write(), which may be used there. The signal number
// is sent as one byte, which holds SIGINT and SIGTERM. A write that fails, such as on a full
// non-blocking pipe, is ignored.
void onInterrupt(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(interruptPipe[1], &number, 1);
}

// Reads a customization file; prints the matching error text and returns false on failure.
bool readCustomizationFile(const QString &name, const char *missingText, const char *openText,
                           QByteArray &contents)
{
    // Existence is tested before opening so that a missing file and an unreadable one get
    // different messages; contents is assigned only when both succeed.
    QFile f(name);
    if (!f.exists()) {
        printLine(missingText);
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        printLine(openText);
        return false;
    }
    contents = f.readAll();
    return true;
}

// Printed on standard error, unlike --help, because it answers a wrong call.
void printUsage()
{
    printLine(
        "Usage: --cli [--disable-verify] [--disable-eject] [--sha256 <expected hash> "
        "[--cache-file <cache file>]] [--bmap <block map>] [--first-run-script <script>] [--debug] "
        "[--quiet] [--force-raw] [--tiboot3-sha256 <hash> --tispl-sha256 <hash> --uboot-sha256 "
        "<hash>] [--repository-server <base URL>] <image file to write> "
        "<destination drive device | dfu>\n"
        "   or: --cli --serial <port> --ethernet <interface> [--board <name>] "
        "[--repository-server <base URL>] [--debug] [--quiet] <image file or URL> "
        "uniflash");
}

// Waiting for the repository list, which names the board of a listed image: sub-lists may
// follow the first answer, so the job starts once the answers have stopped for a moment.
constexpr int repositoryListSettleMs = 2000;
// Upper bound on the wait: the job starts after 20 s even when no list has arrived or sub-lists
// keep coming.
constexpr int repositoryListWaitMs = 20000;

} // namespace

// The QCoreApplication is created first, so the organisation and application names are set before
// the repository and controller exist. The three connections are the only way the job's progress
// reaches this object.
Cli::Cli(int &argc, char *argv[]) : QObject(nullptr)
{
    _app = new QCoreApplication(argc, argv);
    _app->setOrganizationName(QStringLiteral(Q5_ORGANISATION_NAME));
    _app->setOrganizationDomain(QStringLiteral(Q5_ORGANISATION_DOMAIN));
    _app->setApplicationName(QStringLiteral(Q5_APPLICATION_NAME));
    _repository = new Repository();
    _jobController = new JobController();
    _jobController->setRepository(_repository);
    connect(_jobController, &JobController::stateChanged, this, &Cli::_onStateChanged);
    connect(_jobController, &JobController::progressChanged, this, &Cli::_onProgressChanged);
    connect(_jobController, &JobController::statusReported, this, &Cli::_onStatus);
}

// Deleted in reverse order of creation: the controller before the repository it was given, and the
// application last.
Cli::~Cli()
{
    delete _jobController;
    delete _repository;
    delete _app;
}

// Returns early with 0, 1 or 2 for help, version, listing and bad input; otherwise the code comes
// from _app->exec(), which ends when a handler calls exit().
int Cli::run()
{
    QCommandLineParser parser;
    const QList<QCommandLineOption> options{
        {"cli", ""},
        {"disable-verify", "Disable verification"},
        {"enable-writing-system-drives", "Only use this if you know what you are doing"},
        {"sha256", "Expected hash", "sha256"},
        {"cache-file", "Custom cache file (requires setting sha256 as well)", "cache-file"},
        {"bmap", "Block map of the image: write and verify only its mapped ranges", "bmap"},
        {"first-run-script", "Add firstrun.sh to image", "first-run-script"},
        {"cloudinit-userdata", "Add cloud-init user-data file to image", "cloudinit-userdata"},
        {"cloudinit-networkconfig", "Add cloud-init network-config file to image",
         "cloudinit-networkconfig"},
        {"disable-eject", "Disable automatic ejection of storage media after verification"},
        {"debug", "Output debug messages to console"},
        {"quiet", "Only write to console on error"},
        {"serial", "Board's serial console port (destination uniflash)", "serial"},
        {"ethernet", "Ethernet interface towards the board (destination uniflash)", "ethernet"},
        {"board", "Board name as the repository knows it (destination uniflash)", "board"},
        {"tiboot3-sha256", "Expected hash of the board's tiboot3.bin (destination dfu)", "sha256"},
        {"tispl-sha256", "Expected hash of the board's tispl.bin (destination dfu)", "sha256"},
        {"uboot-sha256", "Expected hash of the board's u-boot.img (destination dfu)", "sha256"},
        {"repository-server", "Repository server base URL for lists and boot files",
         "repository-server"},
        {"force-raw", "Write the image even when its first bytes read as a web page or are not "
                      "the format its name says"},
        {"json", "Progress and outcome as JSON lines on standard output (with --list-drives: the "
                 "list as JSON)"},
        {"list-drives", "List the drives a write may go to, and exit"},
        {{"h", "help"}, "Show this help and exit"},
        {{"V", "version"}, "Show the version and exit"},
    };
    parser.addOptions(options);
    parser.addPositionalArgument("src",
                                 "Image file/URL, or - to read the image from standard input");
    parser.addPositionalArgument(
        "dst", "Destination device, dfu (board on USB) or uniflash (board on Ethernet)");
    // An unknown option or an option missing its value ends the run with the usage code 2.
    if (!parser.parse(_app->arguments())) {
        printLine("q5-orl-imager: " + parser.errorText().toUtf8() +
                  "\nTry 'q5-orl-imager --cli --help' for more information.");
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        printOut(parser.helpText().toUtf8() + HELP_TAIL);
        return ExitSuccess;
    }
    if (parser.isSet("version")) {
        printOut("q5-orl-imager version " Q5_VERSION_STR);
        return ExitSuccess;
    }

    // Tested before the positional arguments, so listing drives needs no image or destination.
    if (parser.isSet("list-drives")) {
        const QByteArray listing = driveListing(parser.isSet("json"));
        std::fwrite(listing.constData(), 1, size_t(listing.size()), stdout);
        std::fflush(stdout);
        return ExitSuccess;
    }

    const QStringList args = parser.positionalArguments();
    // Fewer than two means no destination. Any argument after the second is a further drive.
    if (args.size() < 2) {
        printUsage();
        return ExitUsage;
    }

    if (!parser.isSet("debug")) {
        qInstallMessageHandler(discardMessages);
        // The DFU protocol core's transfer lines: the writer reports the board's progress itself.
        dfu_set_console(false);
    }
    _quiet = parser.isSet("quiet");
    // Chooses between writing over one line with '\r' and a line per update with '\n'.
    _terminal = ::isatty(STDERR_FILENO) == 1;
    if (parser.isSet("json"))
        _json = std::make_unique<JsonProgress>();

    const QString src = args.at(0);
    // Lower-cased so either case is accepted and compared alike. Without --sha256 the value is
    // empty and isSha256 is not consulted.
    const QByteArray sha256 = parser.value("sha256").toLatin1().toLower();
    if (parser.isSet("sha256") && !isSha256(sha256)) {
        printLine("Error: --sha256 takes the 64 hexadecimal digits of a SHA-256 (of the image as "
                  "written: the extracted image when the file is compressed), not '" +
                  parser.value("sha256").toUtf8() + "'");
        return ExitUsage;
    }
    _expectedHash = sha256;
    const QString dst = args.at(1);
    // Every positional argument after the source. For "img /dev/sdb /dev/sdc", dst is /dev/sdb and
    // drives is [/dev/sdb, /dev/sdc].
    const QStringList drives = args.mid(1);
    if (drives.size() > 1) {
        // A board is the one destination of its run.
        if (drives.contains(QLatin1String("dfu")) || drives.contains(QLatin1String("uniflash"))) {
            printUsage();
            return ExitUsage;
        }
        // A repeated drive ends the run with exit code 1, not the usage code.
        if (const QString twice = driveGivenTwice(drives); !twice.isEmpty()) {
            printLine("Error: the destination '" + twice.toUtf8() + "' is given twice");
            return ExitFailed;
        }
    }
    // Standard input is refused for the board destinations before anything is chosen.
    if (src == QLatin1String("-")) {
        if (dst == QLatin1String("dfu") || dst == QLatin1String("uniflash")) {
            printLine("Error: an image on standard input can only be written to a drive");
            return ExitUsage;
        }
        _jobController->chooseStandardInput(sha256);
    } else if (src.startsWith("http:") || src.startsWith("https:")) {
        // A download's size is not known here and is passed as 0. A cache file is taken only for a
        // URL source.
        _jobController->chooseImage(QUrl(src), 0, 0, sha256);
        const QString cacheFile = parser.value("cache-file");
        if (!cacheFile.isEmpty())
            _jobController->setCustomCacheFile(cacheFile, sha256);
    } else {
        QFileInfo fi(src);
        // A directory or another non-regular path gives a different message from a missing one;
        // both end the run with 1.
        if (fi.isFile()) {
            _jobController->chooseImage(QUrl::fromLocalFile(fi.absoluteFilePath()),
                                        static_cast<quint64>(fi.size()), 0, sha256);
        } else if (fi.exists()) {
            printLine("Error: source is not a regular file");
            return 1;
        } else {
            printLine("Error: source file does not exist");
            return 1;
        }
    }
    // Called on every run; without --bmap the value passed is empty.
    _jobController->setBlockMapFile(parser.value("bmap"));

    _networkBoard = dst == QLatin1String("uniflash");
    _usbBoard = dst == QLatin1String("dfu");
    const QString repositoryServer = parser.value("repository-server");
    // The image list is looked for at the given server followed by "/images/list.json".
    if (!repositoryServer.isEmpty()) {
        Repository::setServer(repositoryServer);
        _repository->setUrl(QUrl(repositoryServer + "/images/list.json"));
    }
    if (_usbBoard) {
        // Unlike --sha256, these three hashes are passed on as given, without lower-casing or a
        // format check here.
        _jobController->setBootloaderHashes(parser.value("tiboot3-sha256").toLatin1(),
                                            parser.value("tispl-sha256").toLatin1(),
                                            parser.value("uboot-sha256").toLatin1());
        _jobController->chooseUsbBoard();
    } else if (_networkBoard) {
        // Both options are needed for uniflash; a missing one ends the run with 1, not the usage
        // code.
        if (parser.value("serial").isEmpty() || parser.value("ethernet").isEmpty()) {
            printLine("Error: uniflash needs --serial <port> and --ethernet <interface>");
            return 1;
        }
        _jobController->setSerialPort(parser.value("serial"));
        _jobController->setEthPort(parser.value("ethernet"));
        _jobController->chooseNetworkBoard();
        if (parser.isSet("board"))
            _repository->setBoardFilter(QJsonDocument(QJsonArray{parser.value("board")}).toJson(),
                                        true);
    } else if (parser.isSet("enable-writing-system-drives")) {
        if (!_quiet)
            printLine("WARNING: writing to system drives is enabled.");
    } else {
        // One drive that is not removable refuses the whole run, before any is touched.
        if (!allDrivesListed(drives))
            return 1;
    }

    // Either cloud-init file goes to the image on its own, the other one being optional.
    const QString userData = parser.value("cloudinit-userdata");
    const QString networkConfig = parser.value("cloudinit-networkconfig");
    Customization customization;
    // When either cloud-init file is given, --first-run-script is ignored. A file that is missing
    // or unreadable ends the run with 1.
    if (!userData.isEmpty() || !networkConfig.isEmpty()) {
        customization.initFormat = Customization::InitFormat::CloudInit;
        if (!userData.isEmpty() &&
            !readCustomizationFile(userData, "Error: user-data file does not exist",
                                   "Error: opening user-data file", customization.cloudinit))
            return 1;
        if (!networkConfig.isEmpty() &&
            !readCustomizationFile(networkConfig, "Error: network-config file does not exist",
                                   "Error: opening network-config file",
                                   customization.cloudinitNetwork))
            return 1;
    } else if (!parser.value("first-run-script").isEmpty()) {
        customization.initFormat = Customization::InitFormat::Systemd;
        if (!readCustomizationFile(parser.value("first-run-script"),
                                   "Error: firstrun script does not exist",
                                   "Error: opening firstrun script", customization.firstrun))
            return 1;
    }
    _jobController->setCustomization(customization);

    // Several drives: the first goes through chooseDrive with a capacity of 0 and the rest through
    // setFurtherDrives. The report is created before the job starts, so its jobStarted connection
    // is in place in time.
    if (drives.size() > 1) {
        // Each card is measured when it is opened and fails alone when it is too small.
        _jobController->chooseDrive(dst, 0);
        _jobController->setFurtherDrives(drives.mid(1));
        _followCards(drives);
    } else if (!_usbBoard && !_networkBoard) {
        // A single drive is measured here. The board destinations choose no drive at all.
        _jobController->chooseDrive(dst, blockDeviceCapacity(dst));
    }
    // The options hold for this run alone.
    JobOptions jobOptions;
    jobOptions.verify = !parser.isSet("disable-verify");
    jobOptions.eject = !parser.isSet("disable-eject");
    jobOptions.acceptAnyBytes = parser.isSet("force-raw");
    _jobController->setJobOptions(jobOptions);

    // A uniflash run with a downloaded image and no --board waits for the repository list. Every
    // other run starts one millisecond after exec() begins.
    const bool listedImage = src.startsWith("http:") || src.startsWith("https:");
    if (_networkBoard && !parser.isSet("board") && listedImage)
        _startAfterRepositoryList();
    else
        QTimer::singleShot(1, _jobController, &JobController::start);
    // Handlers go in just before the loop, so a signal that arrives earlier still takes its
    // default action.
    _catchInterrupts();
    return _app->exec();
}

// SIGINT and SIGTERM cancel the job (which releases the drive) and end the run with 128 + the
// signal's number, as shells expect; a second one ends it at once.
void Cli::_catchInterrupts()
{
    // Non-blocking, so the handler's write can never block. If the pipe cannot be made, no handler
    // is installed and the signals keep their default action.
    if (::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Each activation reads one byte, which is one signal, and handles it in the event loop.
    auto *notifier = new QSocketNotifier(interruptPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        if (::read(interruptPipe[0], &number, 1) != 1)
            return;
        _onInterrupt(number);
    });
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

void Cli::_onInterrupt(int signal)
{
    // For example, a first SIGINT sets 130 and cancels a busy job. A second one, or a first one
    // while no job is busy, exits at once with 130, or 143 for SIGTERM.
    const bool again = _interruptCode != 0;
    _interruptCode = 128 + signal;
    if (_cards)
        _cards->setInterrupted();
    // The progress line ends with a carriage return: the shell's prompt goes on a line of its own.
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    if (_jobController->isBusy() && !again)
        _jobController->cancel();
    else
        _app->exit(_interruptCode);
}

void Cli::_startAfterRepositoryList()
{
    // Each osListPrepared restarts the two-second settle timer, while the limit runs once for 20
    // s. Whichever fires first stops both and disconnects the list signal, so a late sub-list
    // cannot start the job a second time.
    auto *settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(repositoryListSettleMs);
    auto *limit = new QTimer(this);
    limit->setSingleShot(true);
    const auto start = [this, settle, limit] {
        settle->stop();
        limit->stop();
        disconnect(_repository, &Repository::osListPrepared, settle, nullptr);
        _jobController->start();
    };
    connect(settle, &QTimer::timeout, this, start);
    connect(limit, &QTimer::timeout, this, start);
    connect(_repository, &Repository::osListPrepared, settle, qOverload<>(&QTimer::start));
    limit->start(repositoryListWaitMs);
    _repository->fetch();
}

// After an interrupt the progress line is finished: nothing more goes after it.
bool Cli::_showsProgress() const
{
    // False with --quiet, with --json, and after an interrupt.
    return !_quiet && !_interruptCode && !_json;
}

// On a terminal each status and progress line is written over the last one; into a pipe or a log
// every one is a line of its own.
void Cli::_clearLine()
{
    // Pads 42 columns, the width of the longest bar line: "  Verifying: [" is 14, bar and '>' 21,
    // "] " 2 and "100 %" 5, adding up to 42.
    if (_terminal)
        std::fprintf(stderr, "%42s\r", "");
}

char Cli::_lineEnd() const
{
    return _terminal ? '\r' : '\n';
}

void Cli::_onStateChanged()
{
    // With several drives the report handles every state, and the rest of this method is skipped.
    if (_cards) {
        _onCardSetStateChanged();
        return;
    }
    // The JSON event goes out first, then the text outcome, which --json does not silence.
    if (_json)
        _reportStateAsJson();
    switch (_jobController->state()) {
    case JobController::State::Done:
        if (!_quiet) {
            _clearLine();
            std::fprintf(stderr, "Write successful.\n");
            std::fflush(stderr);
        }
        // Exits with 0 even when a signal arrived earlier, because the job reached Done.
        _app->exit(0);
        break;
    case JobController::State::Failed:
        if (!_quiet)
            _clearLine();
        // The error is printed even with --quiet.
        std::fprintf(stderr, "%s\n", plainErrorText(_jobController->errorMessage()).constData());
        std::fflush(stderr);
        _app->exit(_interruptCode ? _interruptCode : int(ExitFailed));
        break;
    case JobController::State::Cancelled:
        // Nothing is printed for a cancel; exit 1 unless a signal caused it.
        _app->exit(_interruptCode ? _interruptCode : int(ExitFailed));
        break;
    default:
        break;
    }
}

void Cli::_followCards(const QStringList &drives)
{
    // Precedence: JSON, then quiet, then terminal, then lines.
    const CardSetReport::Output output = _json       ? CardSetReport::Output::Json
                                         : _quiet    ? CardSetReport::Output::Quiet
                                         : _terminal ? CardSetReport::Output::Terminal
                                                     : CardSetReport::Output::Lines;
    _cards = new CardSetReport(drives, output, this);
    connect(_jobController, &JobController::jobStarted, _cards, &CardSetReport::follow);
}

// Exit code 0 only when every card was written.
void Cli::_onCardSetStateChanged()
{
    using State = JobController::State;
    const State state = _jobController->state();
    // Recorded while Writing and kept, so the report can still measure against it after the state
    // moves on, for example into verifying.
    if (state == State::Writing)
        _writeTotal = _jobController->bytesTotal();
    if (state != State::Done && state != State::Failed && state != State::Cancelled)
        return;
    // Only a Failed run passes its message on; the report ends cards that have not ended with it.
    // An interrupt's code outranks the cards' result.
    const bool all =
        _cards->finish(state == State::Failed ? _jobController->errorMessage() : QString(),
                       state == State::Cancelled);
    _app->exit(_interruptCode ? _interruptCode : all ? int(ExitSuccess) : int(ExitFailed));
}

void Cli::_reportStateAsJson()
{
    using State = JobController::State;
    switch (_jobController->state()) {
    case State::Idle:
        break;
    case State::Preparing:
        _json->phase(QStringLiteral("preparing"));
        break;
    case State::Writing:
        _json->phase(QStringLiteral("writing"));
        break;
    case State::Verifying:
        _json->phase(QStringLiteral("verifying"));
        break;
    case State::Finishing:
        _json->phase(QStringLiteral("finishing"));
        break;
    case State::Done:
        // An expected hash was checked against the image: it is the image's.
        _json->finish(QStringLiteral("success"), QString(), _expectedHash);
        break;
    case State::Failed:
        _json->finish(QStringLiteral("failed"), _jobController->errorMessage(), QByteArray());
        break;
    case State::Cancelled:
        // A cancel caused by a signal is reported as interrupted; any other cancel as cancelled.
        _json->finish(_interruptCode ? QStringLiteral("interrupted") : QStringLiteral("cancelled"),
                      QString(), QByteArray());
        break;
    }
}

// A short status stays on the progress line; a longer one (a warning, the board's last word)
// would be cut by the next line, so it keeps a line of its own.
void Cli::_onStatus(const QString &msg)
{
    if (!_showsProgress())
        return;
    _clearLine();
    const QByteArray text = msg.toUtf8();
    // A status of up to 40 bytes plus its 2-space indent fits the 42 columns that _clearLine pads,
    // so it can be written over. A 41-byte status gets a line of its own.
    std::fprintf(stderr, "  %s%c", text.constData(), text.size() > 40 ? '\n' : _lineEnd());
    std::fflush(stderr);
}

// A board's percentages stand for the byte counts of a card write; a board on the network
// reports the share of the image it has taken.
void Cli::_onProgressChanged()
{
    // With several drives, progress goes only to the report, and stops after an interrupt.
    if (_cards) {
        if (_jobController->state() == JobController::State::Writing)
            _writeTotal = _jobController->bytesTotal();
        if (!_interruptCode)
            _cards->showProgress(_writeTotal);
        return;
    }
    const int board = _jobController->boardPercentage();
    // Only non-negative board percentages are shown. A USB board's line holds back its own
    // repeats; a network board's percentage is held back here, and 37 becomes the fraction 0.37 of
    // 1, which prints as 37 %.
    if (board >= 0 && _usbBoard) {
        _printBoardProgress(board, _jobController->boardStatus());
    } else if (board >= 0 && board != _lastBoardPercentage) {
        _lastBoardPercentage = board;
        _printProgress("Sending", board / 100.0, 1);
    }
    const quint64 bytes = _jobController->bytesDone();
    // JSON gets every byte update except for a USB board.
    if (_json && !_usbBoard)
        _json->progress(bytes, _jobController->bytesTotal());
    // A USB board prints no byte bar, and an unchanged byte count prints nothing.
    if (_usbBoard || bytes == _lastBytes)
        return;
    _lastBytes = bytes;
    const bool verifying = _jobController->state() == JobController::State::Verifying;
    _printProgress(verifying ? "Verifying" : "Writing", bytes, _jobController->bytesTotal());
}

// One line per change of the board's progress: its percentage as a bar, and its status.
void Cli::_printBoardProgress(int percentage, const QString &statusMsg)
{
    if (!_showsProgress())
        return;
    // qBound keeps the bar within 20 marks. At 45 % the bar is 9 dashes, a '>' and 11 spaces.
    const int percent = qBound(0, percentage, 100);
    const QByteArray text = statusMsg.toUtf8();
    // Shares _lastPercent and _lastMsg with _printProgress, so a change of label between the two
    // also prints.
    if (percent == _lastPercent && text == _lastMsg)
        return;
    _lastPercent = percent;
    _lastMsg = text;
    const int bars = percent / 5;
    _clearLine();
    const QByteArray line = "  Flashing: [" + QByteArray(bars, '-') + ">" +
                            QByteArray(qMax(0, 20 - bars), ' ') + "] " +
                            QByteArray::number(percent) + " % " + text + "\n";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void Cli::_printProgress(const QByteArray &label, double now, double total)
{
    if (!_showsProgress())
        return;
    // With a total of 0 no percentage can be formed: the label alone is printed, and only once.
    if (total == 0) {
        if (label != _lastMsg) {
            std::fprintf(stderr, "%s%c", label.constData(), _lineEnd());
            std::fflush(stderr);
            _lastMsg = label;
        }
        return;
    }
    // Truncated: 1.5 of 4 GB gives 37.
    const int percent = static_cast<int>(now / total * 100);
    // Into a log, one line per 10 % step.
    const bool sameStep = _terminal ? percent == _lastPercent : percent / 10 == _lastPercent / 10;
    if (sameStep && label == _lastMsg)
        return;
    // At 100 % the bar is 20 dashes, a '>' and no spaces; qMax keeps the space count from going
    // negative above 100 %.
    const int bars = percent / 5;
    const QByteArray line = "  " + label + ": [" + QByteArray(bars, '-') + ">" +
                            QByteArray(qMax(0, 20 - bars), ' ') + "] " +
                            QByteArray::number(percent) + " %" + _lineEnd();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Updated only after a line is written, so lines that were held back never move the step.
    _lastPercent = percent;
    _lastMsg = label;
}
