#pragma once
// The size a downloadable image unpacks to, asked of its server without downloading the image:
// the length of a raw image, or the index at the end of an .xz file (read with two byte-range
// requests). Zero where it cannot be told, so the caller falls back to what works without a
// size. Every request has a time limit and a cap on what it may receive.

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class RemoteImageSize : public QObject
{
    Q_OBJECT
public:
    RemoteImageSize(const QUrl &url, const QByteArray &userAgent, QObject *parent = nullptr);

    // Asks the server; `finished` follows once, also when nothing could be learnt.
    void start();
    // Whether the URL names an image whose size the server can be asked for.
    static bool canTell(const QUrl &url);

    static constexpr int REQUEST_LIMIT_MS = 10000;

signals:
    void finished(quint64 downloadLength, quint64 extractedLength);

private:
    using BodyHandler = std::function<void(const QByteArray &)>;

    void _onHead(QNetworkReply *reply);
    void _fetchRange(qint64 from, qint64 length, const BodyHandler &handler);
    void _onFooter(const QByteArray &footer);
    void _onIndex(const QByteArray &tail);
    QNetworkReply *_send(const QByteArray &verb, qint64 from = -1, qint64 length = 0);
    void _finish(quint64 extractedLength);

    QUrl _url;
    QByteArray _userAgent;
    QNetworkAccessManager *_manager;
    qint64 _length = 0;
    bool _xz = false;
    bool _done = false;
};
