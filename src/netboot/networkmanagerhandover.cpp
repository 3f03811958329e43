/*
 * Talks to NetworkManager over the system D-Bus to take one interface out of its management and
 * give it back later. release() connects under a connection name of this object's own and finds
 * the device by its interface name. It refuses a Shared connection, and only when the device is
 * managed does it set Managed to false and remember the device's path. restore() sets Managed back
 * to true once and forgets the path; the destructor calls it and then closes the named bus
 * connection.
 */
#include "networkmanagerhandover.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDebug>
#include <QVariantMap>

namespace
{

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString settingsInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// Every call is answered by a local service; one that does not answer in time is a no.
constexpr int callTimeoutMs = 5000;

using Settings = QMap<QString, QVariantMap>;

// Reads one property through Properties.Get. Any error, a timeout included, yields an invalid
// QVariant, which the callers read as false or as an empty path.
QVariant property(const QDBusConnection &bus, const QString &path, const QString &interface,
                  const QString &name)
{
    QDBusInterface properties(service, path, propertiesInterface, bus);
    properties.setTimeout(callTimeoutMs);
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    if (!reply.isValid()) {
        qDebug() << "NetworkManager:" << path << name << reply.error().message();
        return QVariant();
    }
    return reply.value().variant();
}

// Writes Managed through Properties.Set. The bool is wrapped in QDBusVariant so that it goes out
// as the D-Bus variant that Set expects.
bool setManaged(const QDBusConnection &bus, const QString &devicePath, bool managed)
{
    QDBusInterface properties(service, devicePath, propertiesInterface, bus);
    properties.setTimeout(callTimeoutMs);
    const QDBusMessage reply =
        properties.call(QStringLiteral("Set"), deviceInterface, QStringLiteral("Managed"),
                        QVariant::fromValue(QDBusVariant(managed)));
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qWarning() << "NetworkManager refused to set" << devicePath << "managed" << managed << ":"
                   << reply.errorMessage();
        return false;
    }
    return true;
}

// Whether the device's active connection shares this computer's network ("Shared" mode).
bool isShared(const QDBusConnection &bus, const QString &devicePath)
{
    const auto active =
        property(bus, devicePath, deviceInterface, QStringLiteral("ActiveConnection"))
            .value<QDBusObjectPath>();
    // "/" is how NetworkManager names no object; that, an unreadable property and an empty path
    // all count as not shared.
    if (active.path().isEmpty() || active.path() == QLatin1String("/"))
        return false;
    const auto settingsPath =
        property(bus, active.path(), activeInterface, QStringLiteral("Connection"))
            .value<QDBusObjectPath>();
    if (settingsPath.path().isEmpty() || settingsPath.path() == QLatin1String("/"))
        return false;
    // Registers the a{sa{sv}} settings type so that QDBusReply can demarshal the GetSettings
    // answer.
    qDBusRegisterMetaType<Settings>();
    QDBusInterface connection(service, settingsPath.path(), settingsInterface, bus);
    connection.setTimeout(callTimeoutMs);
    const QDBusReply<Settings> settings = connection.call(QStringLiteral("GetSettings"));
    if (!settings.isValid()) {
        qDebug() << "NetworkManager:" << settingsPath.path() << settings.error().message();
        return false;
    }
    // A missing ipv4 section or method gives an empty value, so only an explicit "shared" counts.
    return settings.value().value(QStringLiteral("ipv4")).value(QStringLiteral("method")) ==
           QLatin1String("shared");
}

} // namespace

// A connection of the job's own, made and closed with it: the job runs on a thread of its own,
// and the system bus is looked up afresh for every job.
NetworkManagerHandover::NetworkManagerHandover()
    : _connectionName(QStringLiteral("q5-netboot-%1").arg(quintptr(this), 0, 16))
{
}

// restore() runs before disconnectFromBus because it finds the connection by its name.
NetworkManagerHandover::~NetworkManagerHandover()
{
    // This hands back a device released by this object; it does nothing otherwise.
    restore();
    QDBusConnection::disconnectFromBus(_connectionName);
}

NetworkManagerHandover::Outcome NetworkManagerHandover::release(const QString &interface)
{
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SystemBus, _connectionName);
    // No bus, no bus interface, or NetworkManager not registered on the bus all mean there is
    // nothing to release.
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(service).value())
        return Outcome::NotManaged;
    QDBusInterface manager(service, managerPath, service, bus);
    manager.setTimeout(callTimeoutMs);
    const QDBusReply<QDBusObjectPath> device =
        manager.call(QStringLiteral("GetDeviceByIpIface"), interface);
    if (!device.isValid()) {
        qDebug() << "NetworkManager knows no device" << interface << device.error().message();
        return Outcome::NotManaged;
    }
    const QString path = device.value().path();
    // Shared is checked before Managed, so a shared connection is refused even though its device
    // is managed.
    if (isShared(bus, path))
        return Outcome::Shared;
    // An unreadable Managed property reads as false and so as NotManaged; nothing is changed and
    // nothing is restored later.
    if (!property(bus, path, deviceInterface, QStringLiteral("Managed")).toBool())
        return Outcome::NotManaged;
    if (!setManaged(bus, path, false))
        return Outcome::Refused;
    qDebug() << "NetworkManager leaves" << interface << "alone until the job ends";
    // Only a successful release records the path, so restore() touches only a device that this
    // object made unmanaged.
    _devicePath = path;
    return Outcome::Released;
}

void NetworkManagerHandover::restore()
{
    if (_devicePath.isEmpty())
        return;
    // QDBusConnection(name) looks up the connection that release() opened. A refusal to set
    // Managed back is logged by setManaged and otherwise ignored.
    setManaged(QDBusConnection(_connectionName), _devicePath, true);
    // Clearing the path makes a later restore(), such as the one in the destructor, do nothing.
    _devicePath.clear();
}
