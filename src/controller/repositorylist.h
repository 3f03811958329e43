#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The repository list: fetches the top-level document and the sub-lists it references, merges
// them into one document and hands out the part that fits the chosen board. Every request is
// bounded in time and size, and a sub-list URL is requested at most once, so a list that names
// itself (directly or through others) ends.
class RepositoryList : public QObject
{
    Q_OBJECT
public:
    explicit RepositoryList(QObject *parent = nullptr);

    void fetch(const QUrl &url);
    void setHardwareFilter(const QByteArray &json, bool inclusive);
    // The filtered document with the "Erase" and "Use custom" entries, as indented JSON text.
    QByteArray filteredList() const;
    // The board names chosen and the whole merged document, unfiltered.
    QJsonArray hardwareFilter() const { return _deviceFilter; }
    QJsonDocument completeList() const { return _complete; }

    // Each request ends when no data came for `stallMs`, after `deadlineMs` in all, or when the
    // body grows past `maxBytes`.
    struct Limits {
        int stallMs = 30000;
        int deadlineMs = 120000;
        qint64 maxBytes = 8 * 1024 * 1024;
    };
    void setLimits(const Limits &limits) { _limits = limits; }

    static constexpr int MAX_SUBITEMS_DEPTH = 16;
    static constexpr int MAX_SUBLIST_REQUESTS = 256;
    // Entries the top-level list and the merged document may hold in all (the top-level list
    // keeps its first ones; a merge past it is not made). Sub-lists inserted wherever they are
    // named would otherwise multiply: a few small lists, each naming the next many times, would
    // make a document of billions of entries.
    static constexpr qsizetype MAX_LIST_ENTRIES = 10000;

signals:
    void listPrepared();

private:
    void _request(const QUrl &url);
    void _requestSubList(const QUrl &url);
    void _limitReply(QNetworkReply *reply);
    static void _rejectOversized(QNetworkReply *reply, qint64 maxBytes);
    void _onReplyFinished(QNetworkReply *reply);
    void _mergeReply(const QJsonObject &document, const QString &requestUrl, qint64 bodyBytes);
    void _queueSubitemFetches(const QJsonArray &list, int depth);
    static QJsonArray _insertSubitems(const QJsonArray &list, const QJsonArray &incoming,
                                      qsizetype incomingEntries, const QString &url, int depth,
                                      qsizetype &budget, qsizetype &insertions);
    static qsizetype _countEntries(const QJsonArray &list, int depth);
    static QJsonObject _capped(const QJsonObject &document, const QString &url);
    static QJsonArray _firstEntries(const QJsonArray &list, int depth, qsizetype &budget);
    QJsonArray _filterByHardware(const QJsonArray &list, int depth) const;

    QNetworkAccessManager *_manager;
    Limits _limits;
    QJsonDocument _complete;
    qint64 _completeBytes = 0; // the bodies merged into it, each as often as it was inserted
    QJsonArray _deviceFilter;
    bool _deviceFilterIsInclusive = false;
    QSet<QUrl> _requestedSubLists;
    QHash<QUrl, int> _repeats; // repeated requests per URL after an unfollowed redirect
};
