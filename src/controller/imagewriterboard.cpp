// The controller in embedded mode, running on a board's own display: waiting for the network,
// setting the clock from the repository server, the repository URL from the board's EEPROM and
// USB sticks as an image source.

#include "boardprobes.h"
#include "imagewriter.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace
{
constexpr int TIME_SYNC_RETRY_MS = 3000;
constexpr int TIME_SYNC_TIMEOUT_MS = 10000;
} // namespace

void ImageWriter::setSystemRoot(const QString &rootPrefix)
{
    board_set_system_root(rootPrefix);
}

void ImageWriter::setClockSetter(std::function<bool(qint64)> setter)
{
    board_set_clock_setter(std::move(setter));
}

QString ImageWriter::repositoryUrlFromEeprom()
{
    return board_repository_url_from_eeprom();
}

bool ImageWriter::mountUsbSourceMedia()
{
    return board_mount_usb_source_media();
}

QByteArray ImageWriter::getUsbSourceOSlist()
{
    return board_usb_source_os_list();
}

void ImageWriter::pollNetwork()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (!address.isLoopback() && address.scopeId().isEmpty()) {
            emit networkInfo(tr("IP: %1").arg(address.toString()));
            _online = true;
            break;
        }
    }
    if (_online) {
        _networkchecktimer.stop();
        QTimer::singleShot(100, this, &ImageWriter::syncTime);
    }
}

void ImageWriter::syncTime()
{
    qDebug() << "Network online. Synchronizing time.";
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &ImageWriter::onTimeSyncReply);
    QNetworkRequest request(
        QUrl(repositoryServer() + QStringLiteral("/images/list.json?time_synchronization")));
    request.setTransferTimeout(TIME_SYNC_TIMEOUT_MS);
    QNetworkReply *reply = manager->head(request);
    // A server that keeps the answer coming without end is no answer either: retried below.
    QTimer::singleShot(TIME_SYNC_TIMEOUT_MS, reply, &QNetworkReply::abort);
}

void ImageWriter::onTimeSyncReply(QNetworkReply *reply)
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
        emit networkInfo(tr("Error synchronizing time. Trying again in 3 seconds"));
        QTimer::singleShot(TIME_SYNC_RETRY_MS, this, &ImageWriter::syncTime);
        return;
    }
    qDebug() << "Received current time from server:" << date;
    if (!board_set_clock(date.toSecsSinceEpoch()))
        qDebug() << "Setting the system clock failed:" << strerror(errno);
    beginOSListFetch();
    emit networkOnline();
}
