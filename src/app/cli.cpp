#include "cli.h"

#include "config.h"
#include "customization.h"
#include "dfu_util.h"
#include "drivelistmodel.h"
#include "imagewriter.h"
#include "joboptions.h"
#include "linuxdrivelist.h"
#include "repository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

void discardMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

void printLine(const QByteArray &text)
{
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

// Capacity of a block device, 0 for anything else or when it cannot be opened. Knowing it
// lets the controller refuse an image that cannot fit before the drive is touched.
quint64 blockDeviceCapacity(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    quint64 size = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode) || ::ioctl(fd, BLKGETSIZE64, &size) != 0)
        size = 0;
    ::close(fd);
    return size;
}

// Reads a customization file; prints the matching error text and returns false on failure.
bool readCustomizationFile(const QString &name, const char *missingText, const char *openText,
                           QByteArray &contents)
{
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

void printUsage()
{
    printLine("Usage: --cli [--disable-verify] [--disable-eject] [--sha256 <expected hash> "
              "[--cache-file <cache file>]] [--bmap <block map>] [--first-run-script <script>] "
              "[--debug] "
              "[--quiet] [--tiboot3-sha256 <hash> --tispl-sha256 <hash> --uboot-sha256 "
              "<hash>] [--repository-server <base URL>] <image file to write> "
              "<destination drive device | dfu>\n"
              "   or: --cli --serial <port> --ethernet <interface> [--board <name>] "
              "[--repository-server <base URL>] [--debug] [--quiet] <image file or URL> "
              "uniflash");
}

// Waiting for the repository list, which names the board of a listed image: sub-lists may
// follow the first answer, so the job starts once the answers have stopped for a moment.
constexpr int repositoryListSettleMs = 2000;
constexpr int repositoryListWaitMs = 20000;

} // namespace

Cli::Cli(int &argc, char *argv[]) : QObject(nullptr)
{
    _app = new QCoreApplication(argc, argv);
    _app->setOrganizationName(QStringLiteral(Q5_ORGANISATION_NAME));
    _app->setOrganizationDomain(QStringLiteral(Q5_ORGANISATION_DOMAIN));
    _app->setApplicationName(QStringLiteral(Q5_APPLICATION_NAME));
    _repository = new Repository();
    _imageWriter = new ImageWriter();
    _imageWriter->setRepository(_repository);
    connect(_imageWriter, &ImageWriter::success, this, &Cli::onSuccess);
    connect(_imageWriter, &ImageWriter::error, this, &Cli::onError);
    connect(_imageWriter, &ImageWriter::preparationStatusUpdate, this,
            &Cli::onPreparationStatusUpdate);
    connect(_imageWriter, &ImageWriter::downloadProgress, this, &Cli::onDownloadProgress);
    connect(_imageWriter, &ImageWriter::sendProgress, this, &Cli::onSendingProgress);
    connect(_imageWriter, &ImageWriter::verifyProgress, this, &Cli::onVerifyProgress);
}

Cli::~Cli()
{
    delete _imageWriter;
    delete _repository;
    delete _app;
}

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
    };
    parser.addOptions(options);
    parser.addPositionalArgument("src", "Image file/URL");
    parser.addPositionalArgument("dst", "Destination device, dfu (board on USB) or uniflash (board on Ethernet)");
    parser.process(*_app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        printUsage();
        return 1;
    }

    if (!parser.isSet("debug")) {
        qInstallMessageHandler(discardMessages);
        // The DFU protocol core's transfer lines: the writer reports the board's progress itself.
        dfu_set_console(false);
    }
    _quiet = parser.isSet("quiet");

    const QString src = args.at(0);
    const QByteArray sha256 = parser.value("sha256").toLatin1();
    if (src.startsWith("http:") || src.startsWith("https:")) {
        _imageWriter->setSrc(QUrl(src), 0, 0, sha256);
        const QString cacheFile = parser.value("cache-file");
        if (!cacheFile.isEmpty())
            _imageWriter->setCustomCacheFile(cacheFile, sha256);
    } else {
        QFileInfo fi(src);
        if (fi.isFile()) {
            _imageWriter->setSrc(QUrl::fromLocalFile(fi.absoluteFilePath()),
                                 static_cast<quint64>(fi.size()), 0, sha256);
        } else if (fi.exists()) {
            printLine("Error: source is not a regular file");
            return 1;
        } else {
            printLine("Error: source file does not exists");
            return 1;
        }
    }
    _imageWriter->setBlockMapFile(parser.value("bmap"));

    const QString dst = args.at(1);
    const bool networkBoot = dst == QLatin1String("uniflash");
    const bool usbBoard = dst == QLatin1String("dfu");
    const QString repositoryServer = parser.value("repository-server");
    if (!repositoryServer.isEmpty()) {
        Repository::setServer(repositoryServer);
        _repository->setUrl(QUrl(repositoryServer + "/images/list.json"));
    }
    if (usbBoard) {
        _imageWriter->setBootloaderHashes(parser.value("tiboot3-sha256").toLatin1(),
                                          parser.value("tispl-sha256").toLatin1(),
                                          parser.value("uboot-sha256").toLatin1());
        // The board's percentages stand for the byte counts of a card write.
        disconnect(_imageWriter, &ImageWriter::downloadProgress, this, &Cli::onDownloadProgress);
        disconnect(_imageWriter, &ImageWriter::verifyProgress, this, &Cli::onVerifyProgress);
        connect(_imageWriter, &ImageWriter::dfuProgress, this, &Cli::onDfuProgress);
    } else if (networkBoot) {
        if (parser.value("serial").isEmpty() || parser.value("ethernet").isEmpty()) {
            printLine("Error: uniflash needs --serial <port> and --ethernet <interface>");
            return 1;
        }
        _imageWriter->setSerialPort(parser.value("serial"));
        _imageWriter->setEthPort(parser.value("ethernet"));
        if (parser.isSet("board"))
            _repository->setBoardFilter(
                QJsonDocument(QJsonArray{parser.value("board")}).toJson(), true);
    } else if (parser.isSet("enable-writing-system-drives")) {
        printLine("WARNING: writing to system drives is enabled.");
    } else {
        DriveListModel model;
        model.processDriveList(Drivelist::ListStorageDevices());
        bool found = false;
        for (int row = 0; row < model.rowCount() && !found; ++row)
            found = model.data(model.index(row), 257).toString() == dst;
        if (!found) {
            printLine("Destination drive is not in list of removable volumes. Choose one of the "
                      "following:\n");
            for (int row = 0; row < model.rowCount(); ++row) {
                const QModelIndex i = model.index(row);
                printLine(
                    (model.data(i, 257).toString() + " (" + model.data(i, 258).toString() + ")")
                        .toUtf8());
            }
            printLine("\nOr use --enable-writing-system-drives to overrule.");
            return 1;
        }
    }

    // Either cloud-init file goes to the image on its own, the other one being optional.
    const QString userData = parser.value("cloudinit-userdata");
    const QString networkConfig = parser.value("cloudinit-networkconfig");
    Customization customization;
    if (!userData.isEmpty() || !networkConfig.isEmpty()) {
        customization.initFormat = Customization::InitFormat::CloudInit;
        if (!userData.isEmpty() &&
            !readCustomizationFile(userData, "Error: user-data file does not exists",
                                   "Error: opening user-data file", customization.cloudinit))
            return 1;
        if (!networkConfig.isEmpty() &&
            !readCustomizationFile(networkConfig, "Error: network-config file does not exists",
                                   "Error: opening network-config file",
                                   customization.cloudinitNetwork))
            return 1;
    } else if (!parser.value("first-run-script").isEmpty()) {
        customization.initFormat = Customization::InitFormat::Systemd;
        if (!readCustomizationFile(parser.value("first-run-script"),
                                   "Error: firstrun script does not exists",
                                   "Error: opening firstrun script", customization.firstrun))
            return 1;
    }
    _imageWriter->setCustomization(customization);

    _imageWriter->setDst(dst, networkBoot || usbBoard ? 0 : blockDeviceCapacity(dst));
    // The options hold for this run alone.
    JobOptions jobOptions;
    jobOptions.verify = !parser.isSet("disable-verify");
    jobOptions.eject = !parser.isSet("disable-eject");
    _imageWriter->setJobOptions(jobOptions);

    const bool listedImage = src.startsWith("http:") || src.startsWith("https:");
    if (usbBoard)
        QTimer::singleShot(1, _imageWriter, &ImageWriter::startDfu);
    else if (networkBoot && !parser.isSet("board") && listedImage)
        _startAfterRepositoryList();
    else
        QTimer::singleShot(1, _imageWriter, &ImageWriter::startWrite);
    return _app->exec();
}

void Cli::_startAfterRepositoryList()
{
    auto *settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(repositoryListSettleMs);
    auto *limit = new QTimer(this);
    limit->setSingleShot(true);
    const auto start = [this, settle, limit] {
        settle->stop();
        limit->stop();
        disconnect(_repository, &Repository::osListPrepared, settle, nullptr);
        _imageWriter->startWrite();
    };
    connect(settle, &QTimer::timeout, this, start);
    connect(limit, &QTimer::timeout, this, start);
    connect(_repository, &Repository::osListPrepared, settle, qOverload<>(&QTimer::start));
    limit->start(repositoryListWaitMs);
    _repository->fetch();
}

void Cli::_clearLine()
{
    std::fprintf(stderr, "%42s\r", "");
}

void Cli::onSuccess()
{
    if (!_quiet) {
        _clearLine();
        std::fprintf(stderr, "Write successful.\n");
        std::fflush(stderr);
    }
    _app->exit(0);
}

void Cli::onError(QVariant msg)
{
    if (!_quiet)
        _clearLine();
    std::fprintf(stderr, "Error: %s\n", msg.toString().toUtf8().constData());
    std::fflush(stderr);
    _app->exit(1);
}

void Cli::onPreparationStatusUpdate(QVariant msg)
{
    if (_quiet)
        return;
    _clearLine();
    std::fprintf(stderr, "  %s\r", msg.toString().toUtf8().constData());
    std::fflush(stderr);
}

void Cli::onDownloadProgress(QVariant dlnow, QVariant dltotal)
{
    _printProgress("Writing", dlnow, dltotal);
}

void Cli::onVerifyProgress(QVariant now, QVariant total)
{
    _printProgress("Verifying", now, total);
}

// The network-boot job reports a fraction of the image sent.
void Cli::onSendingProgress(QVariant pos) { _printProgress("Sending", pos, 1); }

// One line per change of the board's progress: its percentage as a bar, and its status.
void Cli::onDfuProgress(QVariant percentage, QVariant statusMsg)
{
    if (_quiet)
        return;
    const int percent = qBound(0, percentage.toInt(), 100);
    const QByteArray text = statusMsg.toString().toUtf8();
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

void Cli::_printProgress(const QByteArray &label, QVariant now, QVariant total)
{
    if (_quiet)
        return;
    const float current = now.toFloat();
    const float all = total.toFloat();
    if (all == 0) {
        if (label != _lastMsg) {
            std::fprintf(stderr, "%s\r", label.constData());
            std::fflush(stderr);
            _lastMsg = label;
        }
        return;
    }
    const int percent = static_cast<int>(current / all * 100);
    if (percent == _lastPercent && label == _lastMsg)
        return;
    const int bars = percent / 5;
    const QByteArray line = "  " + label + ": [" + QByteArray(bars, '-') + ">" +
                            QByteArray(qMax(0, 20 - bars), ' ') + "] " +
                            QByteArray::number(percent) + " %\r";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    _lastPercent = percent;
    _lastMsg = label;
}
