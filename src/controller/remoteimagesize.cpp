#include "remoteimagesize.h"

#include "localimagesize.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace
{

// Names of disk images stored as they are; anything else may be packed in some way, and its
// length then says nothing about the image's size.
const char *const RAW_SUFFIXES[] = {".img", ".raw", ".iso", ".bin"};

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

RemoteImageSize::RemoteImageSize(const QUrl &url, const QByteArray &userAgent, QObject *parent)
    : QObject(parent), _url(url), _userAgent(userAgent), _manager(new QNetworkAccessManager(this))
{
    _xz = url.path().toLower().endsWith(QLatin1String(".xz"));
}

bool RemoteImageSize::canTell(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString path = url.path().toLower();
    if (path.endsWith(QLatin1String(".xz")))
        return true;
    for (const char *suffix : RAW_SUFFIXES)
        if (path.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

void RemoteImageSize::start()
{
    if (!canTell(_url)) {
        QTimer::singleShot(0, this, [this]() { _finish(0); });
        return;
    }
    qDebug() << "Asking the server for the size of" << _url.toString(QUrl::RemoveUserInfo);
    QNetworkReply *reply = _send("HEAD");
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { _onHead(reply); });
}

QNetworkReply *RemoteImageSize::_send(const QByteArray &verb, qint64 from, qint64 length)
{
    QNetworkRequest request(_url);
    request.setRawHeader("User-Agent", _userAgent);
    // The length asked for is the file's own, not that of a compressed transfer of it.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(REQUEST_LIMIT_MS);
    if (from >= 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(from) + '-' +
                                          QByteArray::number(from + length - 1));
    QNetworkReply *reply = verb == "HEAD" ? _manager->head(request) : _manager->get(request);
    // A server that trickles its answer without end gets no more time than a silent one.
    QTimer::singleShot(REQUEST_LIMIT_MS, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, length](qint64 received) {
        if (received > length)
            reply->abort();
    });
    return reply;
}

void RemoteImageSize::_onHead(QNetworkReply *reply)
{
    reply->deleteLater();
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (reply->error() != QNetworkReply::NoError || statusOf(reply) != 200 || length <= 0) {
        qDebug() << "The server did not tell the image's length:" << statusOf(reply)
                 << reply->errorString();
        _finish(0);
        return;
    }
    _length = length;
    if (!_xz) {
        _finish(static_cast<quint64>(length));
        return;
    }
    if (length <= XZ_FOOTER_BYTES) {
        _finish(0);
        return;
    }
    _fetchRange(length - XZ_FOOTER_BYTES, XZ_FOOTER_BYTES,
                [this](const QByteArray &footer) { _onFooter(footer); });
}

void RemoteImageSize::_fetchRange(qint64 from, qint64 length, const BodyHandler &handler)
{
    QNetworkReply *reply = _send("GET", from, length);
    connect(reply, &QNetworkReply::finished, this, [this, reply, from, length, handler]() {
        reply->deleteLater();
        const QByteArray expectedRange = "bytes " + QByteArray::number(from) + '-' +
                                         QByteArray::number(from + length - 1) + '/' +
                                         QByteArray::number(_length);
        const QByteArray body = reply->read(length + 1);
        if (reply->error() != QNetworkReply::NoError || statusOf(reply) != 206 ||
            reply->rawHeader("Content-Range") != expectedRange || body.size() != length) {
            qDebug() << "The server did not give the byte range" << from << "+" << length << ":"
                     << statusOf(reply) << reply->rawHeader("Content-Range")
                     << reply->errorString();
            _finish(0);
            return;
        }
        handler(body);
    });
}

void RemoteImageSize::_onFooter(const QByteArray &footer)
{
    const qint64 tailLength = xz_index_tail_length(footer, _length);
    if (tailLength < 0) {
        _finish(0);
        return;
    }
    _fetchRange(_length - tailLength, tailLength,
                [this](const QByteArray &tail) { _onIndex(tail); });
}

void RemoteImageSize::_onIndex(const QByteArray &tail)
{
    _finish(xz_uncompressed_size(tail));
}

void RemoteImageSize::_finish(quint64 extractedLength)
{
    if (_done)
        return;
    _done = true;
    emit finished(static_cast<quint64>(_length), extractedLength);
}
