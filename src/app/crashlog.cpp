/*
 * Keeps one log file per windowed run and adds a last record when the run dies. install() picks a
 * directory and checks the newest earlier log for the end marker. It then prunes old logs, creates
 * the new file, writes a header, and hooks fatal signals, std::terminate, atexit and Qt's message
 * handler. Ordinary messages reach the file through _writeLocked() under one mutex. The crash
 * paths write straight to the shared descriptor through fixed buffers composed by CrashLine.
 * markCleanExit() writes the end marker, and _exitHook() writes it on any other exit, so only a
 * run that is killed or crashes leaves a log without one.
 */
#include "crashlog.h"

#include "config.h"
#include "secretmasking.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Only this many bytes at the end of the newest earlier log are searched for the end marker.
constexpr qint64 kTailBytesToCheck = 4096;
// Logs at this index and later in the newest-first list are deleted, so nine old logs survive and,
// with the new one, ten remain.
constexpr int kLogsKeptBeforeNewOne = 9;
// Capacity of one composed crash line; CrashLine stops appending once it is full.
constexpr size_t kCrashBufferSize = 1024;
// Size of the stack the signal handler runs on (SA_ONSTACK), so it still has room when the fault
// came from exhausting the normal stack.
constexpr size_t kAltStackSize = 65536;
// Most frames a backtrace records; deeper frames are left out of the crash record.
constexpr int kMaxStackFrames = 64;
// Both end lines begin with this text; _findUncleanPreviousLog() treats a log that contains it as
// a finished session.
const char kSessionEndedMarker[] = "=== Session ended";
// Log names start with this prefix; the lookup and the pruning match only "<prefix>*.log".
const char kLogFilePrefix[] = "q5-orl-imager-";

// Set by _openLogDirectory(), to the data directory or a private temporary one.
QString g_logDirectory;
// Stays empty until the log file exists; install() uses it to run only once.
QString g_logPath;
// -1 until the log file is open; _writeLocked() drops every write while it is -1.
int g_logFd = -1;
// Serialises _writeLocked() only; the crash handlers do not take it.
std::mutex g_writeMutex;
// Set by markCleanExit(); it tells _exitHook() that the end marker is already written.
bool g_cleanExit = false;
// The first fatal signal sets it, and a later one then skips the record.
std::atomic<bool> g_crashing{false};
bool g_consoleEcho = false;
// Qt's handler from before install(); messages are passed to it when console echo is off.
QtMessageHandler g_previousHandler = nullptr;

// Everything the crash paths touch exists before they run: they may not allocate.
char g_crashBuffer[kCrashBufferSize];
// Kept apart from g_crashBuffer because the std::abort() that ends _terminateHandler() raises
// SIGABRT, and the signal handler composes its own line there.
char g_terminateBuffer[kCrashBufferSize];
// Also filled by the early warm-up call in _installFatalHandlers().
void *g_stackFrames[kMaxStackFrames];
// The alignment keeps the alternate signal stack on a 16-byte boundary.
alignas(16) char g_altStack[kAltStackSize];

// Fixed-size text composition for the crash paths; text past the end is cut.
class CrashLine
{
public:
    // The buffer must hold kCrashBufferSize bytes; the text is not NUL-terminated, so data() and
    // length() are read together.
    explicit CrashLine(char *buffer) : _buffer(buffer) {}

    // Copies up to the NUL or until the buffer is full; a cut string is not marked as cut.
    CrashLine &text(const char *s)
    {
        while (*s && _length < kCrashBufferSize)
            _buffer[_length++] = *s++;
        return *this;
    }

    // Digits are produced least significant first and then reversed. The "0ULL -" form yields the
    // magnitude even for the most negative value. For example, -305 gives '5','0','3','-' and is
    // appended as "-305". Twenty-four chars cover 20 digits and a sign.
    CrashLine &decimal(long long value)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest);
        if (negative)
            digits[count++] = '-';
        return reversed(digits, count);
    }

    // Lowercase hexadecimal without leading zeros or a prefix; two digits per byte is the most a
    // uintptr_t needs. For example, 0x1f0 collects '0','f','1' and appends "1f0".
    CrashLine &hex(uintptr_t value)
    {
        char digits[2 * sizeof(value)];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value);
        return reversed(digits, count);
    }

    const char *data() const { return _buffer; }
    size_t length() const { return _length; }

private:
    // Appends the collected digits from last to first; if the buffer fills, the leading digits are
    // kept and the rest is cut.
    CrashLine &reversed(const char *digits, int count)
    {
        while (count > 0 && _length < kCrashBufferSize)
            _buffer[_length++] = digits[--count];
        return *this;
    }

    char *_buffer;
    // Never exceeds kCrashBufferSize, which every append loop checks.
    size_t _length = 0;
};

// Plain write(2) loop: retried after partial writes and interruptions, ends at 0 or an error.
void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        // A write interrupted by a signal before any byte went out is simply tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A zero or failed write ends the attempt with nothing reported, since the crash paths
        // have nowhere else to report it.
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

// Names for the signals _installFatalHandlers() hooks; any other number is written as "signal"
// followed by its number.
const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "signal";
    }
}

// One letter per message level in each log line; '?' covers a value outside the enum.
char levelLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 'D';
    case QtWarningMsg:
        return 'W';
    case QtCriticalMsg:
        return 'C';
    case QtFatalMsg:
        return 'F';
    case QtInfoMsg:
        return 'I';
    }
    return '?';
}

QString currentLocalTime(const QString &format)
{
    return QDateTime::currentDateTime().toString(format);
}

// The directory opened when it is one (not a link to one), of this user, and closed to others.
int openPrivateDirectory(const QByteArray &path)
{
    // O_DIRECTORY fails on anything but a directory, and O_NOFOLLOW fails when the last component
    // is a symbolic link.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {
    };
    // The directory is accepted only when it belongs to the effective user and grants no group or
    // other permission bits (mask 077).
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A directory of this user's own below the temporary directory, opened. Every account may create
// files, links and directories under any name there, so the directory "q5-orl-imager-logs-<uid>"
// is used only when it passes openPrivateDirectory(); when another account holds that name, a new
// directory with a random name is made.
int openPrivateTemporaryDirectory(QString *path)
{
    // One fixed name per effective user id, so this user's runs share the directory across runs.
    const QByteArray fixed = QFile::encodeName(QDir::tempPath()) + "/q5-orl-imager-logs-" +
                             QByteArray::number(static_cast<qulonglong>(::geteuid()));
    ::mkdir(fixed.constData(), 0700);
    // The mkdir result is ignored; whether the directory was just made or was already there,
    // openPrivateDirectory() decides if it can be used.
    int fd = openPrivateDirectory(fixed);
    QByteArray chosen = fixed;
    if (fd < 0) {
        // mkdtemp() replaces the six X's with random characters and creates the directory with
        // mode 0700.
        chosen += "-XXXXXX";
        if (!::mkdtemp(chosen.data()))
            return -1;
        fd = openPrivateDirectory(chosen);
    }
    // The path is updated only on success, so a failure leaves *path unchanged.
    if (fd >= 0)
        *path = QFile::decodeName(chosen);
    return fd;
}
} // namespace

// Every failure returns early with no log file and no handlers, and messages keep their previous
// handler. The old logs are listed before the new file exists, so the new file is neither pruned
// nor judged unclean.
void CrashLog::install(int argc, char *argv[])
{
    if (!g_logPath.isEmpty())
        return;
    const int directory = _openLogDirectory();
    if (directory < 0)
        return;

    QDir dir(g_logDirectory);
    // Names differ only by their time stamp and pid after the prefix, so reverse name order puts
    // the newest first.
    const QStringList logs = dir.entryList({QLatin1String(kLogFilePrefix) + QLatin1String("*.log")},
                                           QDir::Files, QDir::Name | QDir::Reversed);
    // Read before pruning, though pruning never touches the first entry.
    const QString uncleanPreviousLog = _findUncleanPreviousLog(logs);
    _pruneOldLogs(logs);

    // The directory descriptor is only needed for openat(), so it is closed whether or not that
    // succeeded.
    const bool opened = _openLogFile(directory);
    ::close(directory);
    if (!opened)
        return;
    _writeHeader(argc, argv, uncleanPreviousLog);
    // The handlers come last, after the descriptor they write to is open.
    _installFatalHandlers();
}

// Prefers the per-user application data directory plus "/logs"; if it cannot be made or opened, a
// private directory under the temporary directory is used.
int CrashLog::_openLogDirectory()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                            QStringLiteral("/logs");
    if (QDir().mkpath(dataDir)) {
        const int fd =
            ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            g_logDirectory = dataDir;
            return fd;
        }
    }
    return openPrivateTemporaryDirectory(&g_logDirectory);
}

// Returns the path of the newest log whose tail lacks the end marker. It returns empty when there
// is no earlier log, when that log cannot be read, or when the marker is found.
QString CrashLog::_findUncleanPreviousLog(const QStringList &logsNewestFirst)
{
    if (logsNewestFirst.isEmpty())
        return QString();
    const QString path = QDir(g_logDirectory).filePath(logsNewestFirst.first());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // For a file longer than the tail, reading starts kTailBytesToCheck bytes before the end.
    if (f.size() > kTailBytesToCheck)
        f.seek(f.size() - kTailBytesToCheck);
    if (f.read(kTailBytesToCheck).contains(kSessionEndedMarker))
        return QString();
    return path;
}

void CrashLog::_pruneOldLogs(const QStringList &logsNewestFirst)
{
    const QDir dir(g_logDirectory);
    for (int i = kLogsKeptBeforeNewOne; i < logsNewestFirst.size(); ++i) {
        const QString log = logsNewestFirst.at(i);
        QFile::remove(dir.filePath(log));
        // A ".dmp" file with the same base goes too; completeBaseName() drops only the last
        // suffix, so "x-1.log" pairs with "x-1.dmp".
        QFile::remove(dir.filePath(QFileInfo(log).completeBaseName() + QStringLiteral(".dmp")));
    }
}

bool CrashLog::_openLogFile(int directory)
{
    // Prefix, local time to the second and pid; the pid keeps two runs started in the same second
    // apart.
    const QString name =
        QStringLiteral("%1%2-%3.log")
            .arg(QLatin1String(kLogFilePrefix), currentLocalTime(QStringLiteral("yyyyMMdd-HHmmss")))
            .arg(static_cast<qlonglong>(getpid()));
    // A new file of our own: never one that is there already, never through a link.
    g_logFd = ::openat(directory, QFile::encodeName(name).constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600);
    // If a file of that name already exists, O_EXCL makes the open fail, and the run has no log.
    if (g_logFd < 0)
        return false;
    g_logPath = QDir(g_logDirectory).filePath(name);
    return true;
}

// Writes the start line with an ISO time stamp, the OS and Qt versions, the command line, the
// log's own path and, when given, the unclean earlier log. All of it goes out as one UTF-8 write.
void CrashLog::_writeHeader(int argc, char *argv[], const QString &uncleanPreviousLog)
{
    QString header;
    header += QStringLiteral("=== Q5 Orlith Imager " Q5_VERSION_STR " session started %1\n")
                  .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    header += QStringLiteral("OS: %1 (%2 %3, %4)\n")
                  .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                       QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    header += QStringLiteral("Qt: %1 (built against " QT_VERSION_STR ")\n")
                  .arg(QLatin1String(qVersion()));
    header += QStringLiteral("Command line:");
    // Arguments are decoded with the local 8-bit codec and joined by single spaces, so quoting is
    // not kept.
    for (int i = 0; i < argc; ++i)
        header += QLatin1Char(' ') + QString::fromLocal8Bit(argv[i]);
    header += QLatin1Char('\n');
    header += QStringLiteral("Log: %1\n").arg(QDir::toNativeSeparators(g_logPath));
    if (!uncleanPreviousLog.isEmpty())
        header += QStringLiteral("Previous session did not end normally (crashed, was killed or "
                                 "is still running): %1\n")
                      .arg(QDir::toNativeSeparators(uncleanPreviousLog));
    _writeLocked(header.toUtf8());
}

void CrashLog::_installFatalHandlers()
{
    // The first backtrace() loads the unwinder; do it now, not inside a signal handler.
    backtrace(g_stackFrames, kMaxStackFrames);

    // sigaltstack() sets the alternate stack for the calling thread.
    stack_t altStack{};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    sigaltstack(&altStack, nullptr);

    struct sigaction action {
    };
    action.sa_sigaction = &CrashLog::_signalHandler;
    // SA_RESETHAND restores the default action on entry, so the raise() at the end of the handler
    // ends the process as the signal normally would; SA_SIGINFO supplies the siginfo_t.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // The signals that end a run from outside are recorded too, so that the log of a run
    // stopped in the middle of a write says why it ended there.
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);

    // Uncaught exceptions reach _terminateHandler() instead of the runtime's default.
    std::set_terminate(&CrashLog::_terminateHandler);
    std::atexit(&CrashLog::_exitHook);
    // The earlier handler is kept so that _messageHandler() can pass messages on to it.
    g_previousHandler = qInstallMessageHandler(&CrashLog::_messageHandler);
}

// Sets g_cleanExit first, so the _exitHook() that runs during exit() adds no second end line.
void CrashLog::markCleanExit(int exitCode)
{
    g_cleanExit = true;
    _writeLocked(QByteArray(kSessionEndedMarker) + " normally (exit code " +
                 QByteArray::number(exitCode) + ")\n");
}

QString CrashLog::logDirectory()
{
    return g_logDirectory;
}

QString CrashLog::logFilePath()
{
    return g_logPath;
}

void CrashLog::setConsoleEcho(bool enabled)
{
    g_consoleEcho = enabled;
}

QString CrashLog::maskSecrets(const QString &text)
{
    return maskLogSecrets(text);
}

// Drops the bytes when no log file is open or the array is empty; the write happens under the
// mutex, so lines from several threads do not interleave.
void CrashLog::_writeLocked(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(g_writeMutex);
    if (g_logFd < 0 || bytes.isEmpty())
        return;
    writeAll(g_logFd, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Produces "HH:mm:ss.zzz L [tid] category: text", for example "12:03:04.567 W [4242] net:
// timeout", leaving out the "default" category. Masking comes first, so the file, the console and
// the previous handler all receive the masked text.
void CrashLog::_messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    const QString masked = maskSecrets(message);

    QByteArray line = currentLocalTime(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
    line += ' ';
    line += levelLetter(type);
    line += " [" + QByteArray::number(static_cast<qlonglong>(gettid())) + "] ";
    if (context.category && std::strcmp(context.category, "default") != 0)
        line += QByteArray(context.category) + ": ";
    line += masked.toUtf8() + '\n';
    _writeLocked(line);

    // Echo to standard error replaces the previous handler rather than adding to it.
    if (g_consoleEcho) {
        std::fprintf(stderr, "%s\n", masked.toLocal8Bit().constData());
        std::fflush(stderr);
    } else if (g_previousHandler) {
        g_previousHandler(type, context, masked);
    }
}

void CrashLog::_signalHandler(int signal, siginfo_t *info, void *)
{
    // Only the first fatal signal writes a record; any later one, from another thread or from
    // inside this handler, is raised again at once.
    if (g_crashing.exchange(true)) {
        raise(signal);
        return;
    }

    CrashLine line(g_crashBuffer);
    line.text("\n=== FATAL ").text(signalName(signal)).text(" (").decimal(signal).text(")");
    // An si_code above zero marks a signal from the kernel, whose si_addr is the faulting address.
    // Zero or below marks one sent by a process (kill, raise, abort), whose sender is si_pid.
    // SIGABRT never gets an address.
    if (info && info->si_code > 0 && signal != SIGABRT)
        line.text(" at address 0x").hex(reinterpret_cast<uintptr_t>(info->si_addr));
    else if (info && info->si_code <= 0)
        line.text(" sent by process ").decimal(info->si_pid);
    // Written without g_writeMutex, because the signal may have interrupted the thread holding it.
    writeAll(g_logFd, line.data(), line.length());
    writeAll(g_logFd, "\n", 1);

    writeAll(g_logFd, "Stack:\n", 7);
    const int frames = backtrace(g_stackFrames, kMaxStackFrames);
    // backtrace_symbols_fd() writes the symbolised frames straight to the descriptor instead of
    // building strings.
    backtrace_symbols_fd(g_stackFrames, frames, g_logFd);

    // With the default action restored by SA_RESETHAND, this ends the process with the original
    // signal.
    raise(signal);
}

// Rethrowing the current exception is the only way to learn its type; with no active exception,
// the line just says terminate was called.
void CrashLog::_terminateHandler()
{
    CrashLine line(g_terminateBuffer);
    line.text("\n=== FATAL std::terminate called");
    if (std::current_exception()) {
        try {
            throw;
        } catch (const std::exception &e) {
            line.text(" after an uncaught exception: ").text(e.what());
        } catch (...) {
            line.text(" after an uncaught non-standard exception");
        }
    }
    writeAll(g_logFd, line.data(), line.length());
    writeAll(g_logFd, "\n", 1);
    // abort() raises SIGABRT, so _signalHandler() follows this line with a "FATAL SIGABRT" record
    // and a stack.
    std::abort();
}

// Runs for any exit() or return from main that did not pass through markCleanExit(); its marker
// line keeps the next run from reporting this log as unclean.
void CrashLog::_exitHook()
{
    if (!g_cleanExit)
        _writeLocked(QByteArray(kSessionEndedMarker) +
                     " before reaching the normal shutdown path\n");
}
