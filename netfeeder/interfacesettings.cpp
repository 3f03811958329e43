#include "interfacesettings.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace
{

constexpr int toolTimeoutMs = 30000;
// Auto-negotiation takes a few seconds; a gigabit link up to about five.
constexpr int carrierWaitMs = 15000;
constexpr int carrierPollMs = 100;
constexpr int renegotiationStartMs = 500;

// A tool run through pkexec. One that overruns its time limit is killed when the object goes,
// and counts neither as success nor as a crash.
class PrivilegedCommand
{
public:
    explicit PrivilegedCommand(const QStringList &arguments)
    {
        _process.start(QStringLiteral("pkexec"), arguments);
    }
    ~PrivilegedCommand()
    {
        if (_process.state() != QProcess::NotRunning) {
            qWarning().noquote() << "killing" << _process.arguments().join(' ')
                                 << "after its time limit";
            _process.kill();
            _process.waitForFinished(1000);
        }
    }
    PrivilegedCommand(const PrivilegedCommand &) = delete;
    PrivilegedCommand &operator=(const PrivilegedCommand &) = delete;

    void wait() { _finished = _process.waitForFinished(toolTimeoutMs); }
    bool crashed() const { return _finished && _process.exitStatus() == QProcess::CrashExit; }
    bool exitedNormally() const
    {
        return _finished && _process.exitStatus() == QProcess::NormalExit;
    }
    QByteArray output() { return _process.readAllStandardOutput(); }
    QByteArray errorOutput() { return _process.readAllStandardError(); }

private:
    QProcess _process;
    bool _finished = false;
};

void runAndWait(const QStringList &arguments)
{
    PrivilegedCommand command(arguments);
    command.wait();
}

QString addressWithPrefix(const QString &serverIp)
{
    return serverIp + QStringLiteral("/24");
}

} // namespace

bool setInterfaceSettings(const QString &interface, const QString &serverIp, const QString &speed,
                          const QString &duplex)
{
    runAndWait({"ip", "link", "set", interface, "down"});

    const QStringList ethtoolArguments = {"ethtool", "-s",   interface, "speed", speed,
                                          "duplex",  duplex, "autoneg", "off"};
    const QStringList addressArguments = {"ip",  "addr",   "add", addressWithPrefix(serverIp),
                                          "dev", interface};
    qDebug() << ethtoolArguments << addressArguments;

    runAndWait(ethtoolArguments);
    PrivilegedCommand address(addressArguments);
    address.wait();
    PrivilegedCommand linkUp({"ip", "link", "set", interface, "up"});
    linkUp.wait();

    if (linkUp.crashed() || address.crashed()) {
        qDebug().noquote() << "Command crashed.";
        return false;
    }
    qDebug().noquote() << "Command output:" << linkUp.output();
    qDebug().noquote() << "Command error:" << linkUp.errorOutput();
    return true;
}

namespace
{

// The modes up to 1000 Mbit/s that the interface supports, as ethtool's advertising mask; all of
// them when ethtool does not say (the driver then takes what it has).
QString advertisedModes(const QString &interface)
{
    static const std::pair<const char *, int> modes[] = {
        {"10baseT/Half", 0x001},  {"10baseT/Full", 0x002},   {"100baseT/Half", 0x004},
        {"100baseT/Full", 0x008}, {"1000baseT/Half", 0x010}, {"1000baseT/Full", 0x020}};
    PrivilegedCommand query({"ethtool", interface});
    query.wait();
    const QString report = QString::fromLocal8Bit(query.output());
    // "Supported link modes:" and its continuation lines, up to the next "Name:" line.
    const int start = report.indexOf(QStringLiteral("Supported link modes:"));
    int mask = 0;
    if (start >= 0) {
        const QStringList lines = report.mid(start).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines.at(i);
            if (i == 0)
                line = line.section(':', 1);
            else if (line.contains(':'))
                break;
            for (const QString &word : line.split(' ', Qt::SkipEmptyParts)) {
                for (const auto &[name, bit] : modes) {
                    if (word == QLatin1String(name))
                        mask |= bit;
                }
            }
        }
    }
    if (mask == 0)
        mask = 0x03f;
    return QStringLiteral("0x%1").arg(mask, 3, 16, QLatin1Char('0'));
}

bool hasCarrier(const QString &interface)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    const QByteArray name = interface.toLocal8Bit();
    std::memcpy(request.ifr_name, name.constData(),
                std::min(size_t(name.size()), sizeof request.ifr_name - 1));
    const bool running =
        ioctl(fd, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_RUNNING);
    ::close(fd);
    return running;
}

bool waitForCarrier(const QString &interface, int timeoutMs)
{
    // A link that is not there (an adapter pulled out, a mistyped name) never comes up.
    if (if_nametoindex(interface.toLocal8Bit().constData()) == 0)
        return false;
    // The link goes down while it renegotiates: it counts only once it has been seen down or
    // the first moment of the renegotiation has passed.
    QThread::msleep(renegotiationStartMs);
    const QDeadlineTimer deadline(timeoutMs);
    while (!hasCarrier(interface)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(carrierPollMs);
    }
    return true;
}

} // namespace

// Offers the other end every mode of the interface up to 1000 Mbit/s, so that the fastest one
// both ends have is taken: a 100 Mbit/s switch, adapter or two-pair cable still gets a link.
// When none comes up, the link goes back to how the set-up made it.
LinkChange raiseLinkSpeed(const QString &interface, const QString &serverIp)
{
    const QStringList arguments = {
        "ethtool", "-s", interface, "autoneg", "on", "advertise", advertisedModes(interface)};
    qDebug() << arguments;
    PrivilegedCommand command(arguments);
    command.wait();
    if (waitForCarrier(interface, carrierWaitMs))
        return LinkChange::Raised;
    qWarning().noquote() << "[netfeeder] no link on"
                         << interface << "after auto-negotiation, going back to 100 Mbit/s";
    if (setInterfaceSettings(interface, serverIp, QStringLiteral("100"), QStringLiteral("full")) &&
        waitForCarrier(interface, carrierWaitMs))
        return LinkChange::FellBack;
    qWarning().noquote() << "[netfeeder] no link on" << interface;
    return LinkChange::Down;
}

void revertInterfaceSettings(const QString &interface, const QString &serverIp)
{
    const QStringList autonegArguments = {"ethtool", "-s", interface, "autoneg", "on"};
    const QStringList addressArguments = {"ip",  "addr",   "del", addressWithPrefix(serverIp),
                                          "dev", interface};
    qDebug() << autonegArguments << addressArguments;
    PrivilegedCommand autoneg(autonegArguments);
    PrivilegedCommand address(addressArguments);
    autoneg.wait();
    address.wait();
}
