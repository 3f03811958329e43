/*
 * Gives the window one object for the repository list. It keeps the list URL and passes fetching
 * and board filtering to a RepositoryList it owns. That list's listPrepared is re-emitted as both
 * filteredListChanged and osListPrepared. The server base is one value shared by the whole process
 * and read by defaultUrl, so the URL set in the constructor depends on whether setServer ran
 * first. The board lookup for network boot reads either the chosen filter or the merged,
 * unfiltered list.
 */
#include "repository.h"

#include "boardprobes.h"
#include "config.h"
#include "repositorylist.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QVersionNumber>

namespace
{
// A function-local static, so every Repository object shares the override and it is created on
// first use; empty means no override.
QString &serverOverride()
{
    static QString server;
    return server;
}

// The first image entry of the list whose "url" is the source and that names its boards.
QByteArray boardOfListedImage(const QJsonArray &osList, const QString &source)
{
    for (const QJsonValue &value : osList) {
        const QJsonObject entry = value.toObject();
        // A top-level entry with subitems is searched only through them, and one without is
        // checked itself, so entries nested two levels deep are not searched.
        const QJsonArray candidates = entry.contains(QStringLiteral("subitems"))
                                          ? entry.value(QStringLiteral("subitems")).toArray()
                                          : QJsonArray{entry};
        for (const QJsonValue &candidateValue : candidates) {
            const QJsonObject candidate = candidateValue.toObject();
            const QJsonValue devices = candidate.value(QStringLiteral("devices"));
            if (candidate.value(QStringLiteral("url")).toString() == source && devices.isArray())
                return devices.toArray().first().toString().toUtf8();
        }
    }
    return QByteArray();
}
} // namespace

Repository::Repository(QObject *parent)
    : QObject(parent), _list(new RepositoryList(this)), _url(defaultUrl())
{
    connect(_list, &RepositoryList::listPrepared, this, &Repository::filteredListChanged);
    connect(_list, &RepositoryList::listPrepared, this, &Repository::osListPrepared);
}

void Repository::setUrl(const QUrl &url)
{
    if (url == _url)
        return;
    _url = url;
    emit urlChanged();
}

bool Repository::isCustom() const
{
    // Compared as text with the current server's default, so after setServer a URL built from the
    // earlier server counts as custom.
    return _url.toString() != defaultUrl().toString();
}

QString Repository::filteredList() const
{
    return QString::fromUtf8(_list->filteredList());
}

void Repository::fetch()
{
    _list->fetch(_url);
}

void Repository::setBoardFilter(const QByteArray &tagsJson, bool inclusive)
{
    _list->setHardwareFilter(tagsJson, inclusive);
    emit filteredListChanged();
}

bool Repository::checksForUpdates() const
{
    return QSettings().value(QStringLiteral("check_version"), true).toBool();
}

bool Repository::isVersionNewer(const QString &version) const
{
    return QVersionNumber::fromString(version) >
           QVersionNumber::fromString(QStringLiteral(Q5_VERSION_STR));
}

bool Repository::mountUsbSourceMedia()
{
    return board_mount_usb_source_media();
}

QString Repository::usbSourceOsList() const
{
    return QString::fromUtf8(board_usb_source_os_list());
}

QByteArray Repository::boardOfImage(const QString &imageUrl) const
{
    const QJsonArray filter = _list->hardwareFilter();
    if (!filter.isEmpty()) {
        // The first chosen tag wins; an empty or non-string first tag gives an empty string here
        // and falls through to the list lookup.
        const QByteArray filtered = filter.first().toString().toUtf8();
        if (!filtered.isEmpty())
            return filtered;
    }
    return boardOfListedImage(
        _list->completeList().object().value(QStringLiteral("os_list")).toArray(), imageUrl);
}

QString Repository::server()
{
    const QString &server = serverOverride();
    return server.isEmpty() ? QStringLiteral(Q5_REPOSITORY_SERVER) : server;
}

void Repository::setServer(const QString &baseUrl)
{
    serverOverride() = baseUrl;
}

QUrl Repository::defaultUrl()
{
    return QUrl(server() + QStringLiteral("/images/list.json"));
}

void Repository::retranslate()
{
    emit filteredListChanged();
    emit osListPrepared();
}
