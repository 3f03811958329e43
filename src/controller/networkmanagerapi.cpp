#include "networkmanagerapi.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDebug>
#include <QMap>
#include <QNetworkInterface>
#include <QVariantMap>
#include <cstring>
#include <linux/wireless.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

using ConnectionSettings = QMap<QString, QVariantMap>;
Q_DECLARE_METATYPE(ConnectionSettings)

namespace
{
const QString NM_SERVICE = QStringLiteral("org.freedesktop.NetworkManager");
const QString WIRELESS_SECURITY = QStringLiteral("802-11-wireless-security");

// Read through the properties interface, so that an object's introspection data need not
// declare the property.
QVariant propertyOf(const QString &path, const QString &interface, const QString &name)
{
    QDBusInterface properties(NM_SERVICE, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QDBusConnection::systemBus());
    if (!properties.isValid())
        return {};
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

QList<QDBusObjectPath> activeConnections()
{
    const QVariant value = propertyOf(QStringLiteral("/org/freedesktop/NetworkManager"), NM_SERVICE,
                                      QStringLiteral("ActiveConnections"));
    QList<QDBusObjectPath> paths;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> paths;
    return paths;
}

// The key of one connection's secrets, or empty when the connection has none (or refuses).
QByteArray pskOfConnection(const QString &connectionPath)
{
    QDBusInterface connection(NM_SERVICE, connectionPath,
                              QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
                              QDBusConnection::systemBus());
    if (!connection.isValid())
        return {};
    const QDBusReply<ConnectionSettings> secrets =
        connection.call(QStringLiteral("GetSecrets"), WIRELESS_SECURITY);
    if (!secrets.isValid())
        return {};
    const QVariantMap security = secrets.value().value(WIRELESS_SECURITY);
    const auto psk = security.constFind(QStringLiteral("psk"));
    return psk == security.constEnd() ? QByteArray() : psk.value().toString().toUtf8();
}
} // namespace

NetworkManagerApi::NetworkManagerApi()
{
    qDBusRegisterMetaType<ConnectionSettings>();
}

QByteArray NetworkManagerApi::getSSID()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.type() != QNetworkInterface::Wifi)
            continue;
        const QByteArray ssid = _getSSIDofInterface(iface.name().toLatin1());
        if (!ssid.isEmpty())
            return ssid;
    }
    return {};
}

QByteArray NetworkManagerApi::_getSSIDofInterface(const QByteArray &iface)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    char essid[IW_ESSID_MAX_SIZE + 1] = {};
    struct iwreq request;
    std::memset(&request, 0, sizeof(request));
    std::strncpy(request.ifr_name, iface.constData(), IFNAMSIZ - 1);
    request.u.essid.pointer = essid;
    request.u.essid.length = IW_ESSID_MAX_SIZE;
    const int rc = ::ioctl(fd, SIOCGIWESSID, &request);
    ::close(fd);
    if (rc < 0)
        return {};
    return QByteArray(essid, int(strnlen(essid, IW_ESSID_MAX_SIZE)));
}

QByteArray NetworkManagerApi::getPSK()
{
    QDBusInterface manager(NM_SERVICE, QStringLiteral("/org/freedesktop/NetworkManager"),
                           NM_SERVICE, QDBusConnection::systemBus());
    if (!manager.isValid()) {
        qDebug() << "NetworkManager not available";
        return {};
    }
    const QList<QDBusObjectPath> active = activeConnections();
    for (const QDBusObjectPath &activePath : active) {
        if (activePath.path().isEmpty())
            continue;
        const QDBusObjectPath connection = qvariant_cast<QDBusObjectPath>(propertyOf(
            activePath.path(), QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
            QStringLiteral("Connection")));
        if (connection.path().isEmpty())
            continue;
        const QByteArray psk = pskOfConnection(connection.path());
        if (!psk.isEmpty())
            return psk;
    }
    return {};
}
