#include "boardenvironment.h"

#include "boardprobes.h"
#include "repository.h"
#include "stpanalyzer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <cerrno>
#include <cstring>

namespace
{
constexpr int NETWORK_CHECK_INTERVAL_MS = 100;
constexpr int TIME_SYNC_DELAY_MS = 100;
constexpr int TIME_SYNC_RETRY_MS = 3000;
constexpr int TIME_SYNC_TIMEOUT_MS = 10000;
constexpr int SPANNING_TREE_DELAY_THRESHOLD = 5;

QString portLabel(const QString &name, const QString &description, const QString &manufacturer,
                  const QString &byIdPath)
{
    QStringList parts{name};
    QString what = description;
    if (!manufacturer.isEmpty() && !description.contains(manufacturer))
        what += QStringLiteral(" (%1)").arg(manufacturer);
    if (!what.trimmed().isEmpty())
        parts << what.trimmed();
    if (!byIdPath.isEmpty())
        parts << byIdPath;
    return parts.join(QStringLiteral(" \u2014 "));
}

// Ports this machine does not list (a pseudo-terminal as the serial line, an interface in another
// network namespace), named in an environment variable and separated by ":". Named on purpose,
// they come first, where the window's lists preselect.
QStringList extraPorts(const char *variable)
{
    return qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString platformName()
{
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return gui ? QGuiApplication::platformName() : QStringLiteral("cli");
}
} // namespace

BoardEnvironment::BoardEnvironment(Repository &repository, QObject *parent)
    : QObject(parent), _repository(repository), _embeddedMode(runsOnBoardDisplay())
{
    if (!_embeddedMode)
        return;
    connect(&_networkCheckTimer, &QTimer::timeout, this, &BoardEnvironment::pollNetwork);
    _networkCheckTimer.start(NETWORK_CHECK_INTERVAL_MS);
    const QString eepromRepository = repositoryUrlFromEeprom();
    if (!eepromRepository.isEmpty())
        _repository.setUrl(QUrl(eepromRepository));
    _startSpanningTreeDetector();
}

bool BoardEnvironment::hasMouse() const
{
    return !_embeddedMode || QFile::exists(QStringLiteral("/dev/input/mouse0"));
}

// Every USB serial adapter (many name no serial number, and some no maker), then the other
// ports the system lists. Each entry starts with the port's name, which is what the job takes
// from it; its description and its stable name under /dev/serial/by-id follow.
QStringList BoardEnvironment::serialPortNames() const
{
    const QString root = board_system_root();
    QMap<QString, QString> byId; // port name -> its /dev/serial/by-id path
    const QDir byIdDir(root + QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link : byIdDir.entryInfoList(QDir::System | QDir::Files)) {
        if (link.isSymLink())
            byId.insert(QFileInfo(link.symLinkTarget()).fileName(),
                        QStringLiteral("/dev/serial/by-id/") + link.fileName());
    }
    QStringList ports;
    QStringList names;
    const QDir ttys(root + QStringLiteral("/sys/class/tty"));
    for (const QString &name :
         ttys.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString device =
            QFileInfo(ttys.filePath(name + QStringLiteral("/device"))).canonicalFilePath();
        if (!device.contains(QLatin1String("/usb")))
            continue;
        // The USB device lies one (an ACM interface) or two (a USB serial converter's port)
        // levels above the tty's device.
        QDir usb(device);
        for (int up = 0; up < 3 && !usb.exists(QStringLiteral("idVendor")); ++up)
            usb.cdUp();
        const auto attribute = [&usb](const char *file) {
            QFile f(usb.filePath(QString::fromLatin1(file)));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed()
                                               : QString();
        };
        names << name;
        ports << portLabel(name, attribute("product"), attribute("manufacturer"), byId.value(name));
    }
    if (!root.isEmpty())
        return ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        if (!names.contains(info.portName()))
            ports << portLabel(info.portName(), info.description(), info.manufacturer(),
                               byId.value(info.portName()));
    }
    return extraPorts("ORL_IMAGER_EXTRA_SERIAL_PORTS") + ports;
}

QStringList BoardEnvironment::ethernetPortNames() const
{
    QStringList ports;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.type() == QNetworkInterface::Ethernet &&
            !(iface.flags() & QNetworkInterface::IsLoopBack))
            ports.append(iface.humanReadableName());
    }
    return extraPorts("ORL_IMAGER_EXTRA_ETHERNET_PORTS") + ports;
}

bool BoardEnvironment::runsOnBoardDisplay()
{
    const QString platform = platformName();
    if (platform == QLatin1String("eglfs") || platform == QLatin1String("linuxfb"))
        return true;
    const QString standIn = qEnvironmentVariable("Q5_ORL_IMAGER_TEST_EMBEDDED_PLATFORM");
    return !standIn.isEmpty() && platform == standIn;
}

void BoardEnvironment::setSystemRoot(const QString &rootPrefix)
{
    board_set_system_root(rootPrefix);
}

void BoardEnvironment::setClockSetter(std::function<bool(qint64)> setter)
{
    board_set_clock_setter(std::move(setter));
}

QString BoardEnvironment::repositoryUrlFromEeprom()
{
    return board_repository_url_from_eeprom();
}

void BoardEnvironment::pollNetwork()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (!address.isLoopback() && address.scopeId().isEmpty()) {
            _setNetworkStatus(tr("IP: %1").arg(address.toString()));
            _online = true;
            emit onlineChanged();
            break;
        }
    }
    if (_online) {
        _networkCheckTimer.stop();
        QTimer::singleShot(TIME_SYNC_DELAY_MS, this, &BoardEnvironment::syncTime);
    }
}

void BoardEnvironment::syncTime()
{
    qDebug() << "Network online. Synchronizing time.";
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &BoardEnvironment::onTimeSyncReply);
    QNetworkRequest request(
        QUrl(Repository::server() + QStringLiteral("/images/list.json?time_synchronization")));
    request.setTransferTimeout(TIME_SYNC_TIMEOUT_MS);
    QNetworkReply *reply = manager->head(request);
    // A server that keeps the answer coming without end is no answer either: retried below.
    QTimer::singleShot(TIME_SYNC_TIMEOUT_MS, reply, &QNetworkReply::abort);
}

void BoardEnvironment::onTimeSyncReply(QNetworkReply *reply)
{
    reply->deleteLater();
    // One manager per attempt: let it go with its reply rather than pile up on retries.
    reply->manager()->deleteLater();
    // HTTP names the zone "GMT", which the RFC 2822 reader only takes as a numeric offset.
    // An unreadable date would set the clock to the epoch; it counts as no answer.
    static const QRegularExpression gmt(QStringLiteral(" (GMT|UTC|UT)$"));
    const QString dateText = QString::fromLatin1(reply->rawHeader("Date"))
                                 .trimmed()
                                 .replace(gmt, QStringLiteral(" +0000"));
    const QDateTime date = QDateTime::fromString(dateText, Qt::RFC2822Date);
    if (!reply->hasRawHeader("Date") || !date.isValid()) {
        if (reply->error() != QNetworkReply::NoError)
            qDebug() << "Time request failed:" << reply->errorString();
        _setNetworkStatus(tr("Error synchronizing time. Trying again in 3 seconds"));
        QTimer::singleShot(TIME_SYNC_RETRY_MS, this, &BoardEnvironment::syncTime);
        return;
    }
    qDebug() << "Received current time from server:" << date;
    if (!board_set_clock(date.toSecsSinceEpoch()))
        qDebug() << "Setting the system clock failed:" << strerror(errno);
    _repository.fetch();
    emit networkOnline();
}

void BoardEnvironment::_startSpanningTreeDetector()
{
    auto *detector = new StpAnalyzer(SPANNING_TREE_DELAY_THRESHOLD, this);
    connect(detector, &StpAnalyzer::detected, this, &BoardEnvironment::onSpanningTreeDetected);
    detector->startListening(QByteArrayLiteral("eth0"));
}

void BoardEnvironment::onSpanningTreeDetected()
{
    _setNetworkStatus(
        tr("STP is enabled on your Ethernet switch. Getting IP will take long time."));
}

void BoardEnvironment::_setNetworkStatus(const QString &status)
{
    _networkStatus = status;
    emit networkStatusChanged(status);
}
