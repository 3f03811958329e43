/*
 * Downloads the repository list and the sub-lists its entries name through subitems_url, and
 * merges each sub-list's os_list into every entry that named it. One QNetworkAccessManager serves
 * all requests, and its finished signal drives _onReplyFinished. That handler checks status and
 * size, caps the first document, merges later ones and queues any new subitems_url, so sub-lists
 * are merged in whatever order they arrive. _requestedSubLists bounds the distinct URLs asked for,
 * and _completeBytes tracks the size the merged document stands for. filteredList builds its
 * result on demand from the merged document.
 */
#include "repositorylist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace
{
constexpr int MAX_LIST_REPEATS = 3;

// Name and description are translated on each call, so retranslate only needs filteredList to be
// read again.
QJsonObject extraListEntry(const char *name, const char *description, const char *icon,
                           const QString &url)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("name"), QCoreApplication::translate("main", name));
    entry.insert(QStringLiteral("description"), QCoreApplication::translate("main", description));
    entry.insert(QStringLiteral("icon"), QLatin1String(icon));
    entry.insert(QStringLiteral("url"), url);
    return entry;
}
} // namespace

RepositoryList::RepositoryList(QObject *parent)
    : QObject(parent), _manager(new QNetworkAccessManager(this))
{
    connect(_manager, &QNetworkAccessManager::finished, this, &RepositoryList::_onReplyFinished);
}

void RepositoryList::fetch(const QUrl &url)
{
    // The top-level URL is marked as requested and counts toward MAX_SUBLIST_REQUESTS, so a
    // sub-list naming it is not fetched.
    _requestedSubLists.insert(url);
    _request(url);
}

void RepositoryList::setHardwareFilter(const QByteArray &json, bool inclusive)
{
    // Invalid JSON or a non-array gives an empty array, which filteredList treats as no filter.
    _deviceFilter = QJsonDocument::fromJson(json).array();
    _deviceFilterIsInclusive = inclusive;
}

void RepositoryList::_request(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects from HTTPS to HTTP are not followed; they come back as 3xx replies and are handled
    // in _onReplyFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    _limitReply(_manager->get(request));
}

void RepositoryList::_requestSubList(const QUrl &url)
{
    if (_requestedSubLists.contains(url)) {
        qDebug() << "Sub-list" << url.toString() << "already requested; not fetching it again";
        return;
    }
    if (_requestedSubLists.size() >= MAX_SUBLIST_REQUESTS) {
        qDebug() << "Not fetching sub-list" << url.toString() << "- the list references more than"
                 << MAX_SUBLIST_REQUESTS << "sub-lists";
        return;
    }
    _requestedSubLists.insert(url);
    _request(url);
}

// A stalled server is cut off when nothing arrives for a while; one that trickles or streams
// without end by the overall deadline and the size cap.
void RepositoryList::_limitReply(QNetworkReply *reply)
{
    // Copied so the lambdas below enforce the limits in force when the request was sent, even if
    // setLimits changes them later.
    const Limits limits = _limits;
    auto *stall = new QTimer(reply);
    stall->setSingleShot(true);
    connect(stall, &QTimer::timeout, reply, [reply, limits] {
        if (reply->isFinished())
            return;
        qDebug() << "Repository list request" << reply->url().toString() << "received nothing for"
                 << limits.stallMs << "ms; aborted";
        reply->abort();
    });
    stall->start(limits.stallMs);
    QTimer::singleShot(limits.deadlineMs, reply, [reply, limits] {
        if (reply->isFinished())
            return;
        qDebug() << "Repository list request" << reply->url().toString() << "took longer than"
                 << limits.deadlineMs << "ms; aborted";
        reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, limits, stall](qint64 received, qint64 total) {
                // Any progress restarts the stall timer. Both the bytes seen and the announced
                // total are checked, so a large Content-Length is refused before the body arrives;
                // an unknown total is -1 and never exceeds the cap.
                stall->start(limits.stallMs);
                if (reply->isRunning() && (received > limits.maxBytes || total > limits.maxBytes))
                    _rejectOversized(reply, limits.maxBytes);
            });
}

void RepositoryList::_rejectOversized(QNetworkReply *reply, qint64 maxBytes)
{
    qDebug() << "Repository list" << reply->url().toString() << "is larger than" << maxBytes
             << "bytes; not used";
    reply->abort();
}

void RepositoryList::_onReplyFinished(QNetworkReply *data)
{
    // Deferred deletion, because the reply is still read below.
    data->deleteLater();
    const int status = data->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The network layer reports HTTP errors as errors too; those are told by their status.
    const bool httpAnswer = status >= 300 && status < 600;
    if (data->error() != QNetworkReply::NoError && !httpAnswer) {
        qDebug() << "Unrecognised QT error: " << data->error()
                 << ", explainer: " << data->errorString();
        return;
    }

    const QString url = data->url().toString();
    if (status >= 300 && status < 400) {
        // A redirect the network layer would not follow; asking again is bounded so that a
        // server answering so for ever does not keep us busy.
        int &repeats = _repeats[data->url()];
        // Post-increment: with a count starting at 0, the first three 3xx answers for a URL are
        // retried and the fourth is not. Counts are kept per URL for the object's life.
        if (repeats++ < MAX_LIST_REPEATS)
            _request(data->url());
        else
            qDebug() << "Giving up on URL [" << url << "] after" << MAX_LIST_REPEATS
                     << "repeated requests, got: " << status;
        return;
    }
    if (status >= 400 && status < 600) {
        qDebug() << "Failed to fetch URL [" << url << "], got: " << status;
        return;
    }
    // Status 0 passes, because file: URLs carry no HTTP status.
    if (status != 0 && (status < 200 || status > 299)) {
        qDebug() << "Failed to fetch URL [" << url << "], got unknown response code: " << status;
        return;
    }

    // The body may have arrived whole before its size was seen on the way.
    if (data->bytesAvailable() > _limits.maxBytes) {
        _rejectOversized(data, _limits.maxBytes);
        return;
    }
    const QByteArray body = data->readAll();
    // A body that is not a JSON object yields an empty object and fails the os_list check.
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply.contains(QStringLiteral("os_list"))) {
        qDebug() << "Incorrectly formatted OS list at: " << url;
        return;
    }
    // Only the first accepted document is trimmed; later ones are bounded by the budget in
    // _mergeReply.
    if (_complete.isEmpty())
        reply = _capped(reply, url);
    // The originally requested URL is used, not the one reached after redirects, because it is the
    // string the parent's subitems_url held.
    _mergeReply(reply, data->request().url().toString(), body.size());
    // Only the new document's entries are scanned; URLs already requested are skipped in
    // _requestSubList.
    _queueSubitemFetches(reply.value(QStringLiteral("os_list")).toArray(), 0);
    emit listPrepared();
}

// The merged document is held to the entry cap and, counting a sub-list's body once for every
// place it is inserted, to the size cap of one reply: a list that names a large sub-list in many
// places, or many large sub-lists, is no larger than the largest list the program takes at once.
void RepositoryList::_mergeReply(const QJsonObject &document, const QString &requestUrl,
                                 qint64 bodyBytes)
{
    // The first document becomes the base unchanged, and its body size starts the byte count.
    if (_complete.isEmpty()) {
        _complete = QJsonDocument(document);
        _completeBytes = bodyBytes;
        return;
    }
    const QJsonObject complete = _complete.object();
    const QJsonArray incoming = document.value(QStringLiteral("os_list")).toArray();
    // The budget covers the whole result: the existing entries plus every copy of the incoming
    // ones.
    qsizetype budget = MAX_LIST_ENTRIES;
    qsizetype insertions = 0;
    const QJsonArray list =
        _insertSubitems(complete.value(QStringLiteral("os_list")).toArray(), incoming,
                        _countEntries(incoming, 0), requestUrl, 0, budget, insertions);
    // A rejected merge leaves _complete untouched, so entries naming this URL keep their
    // subitems_url and no subitems.
    if (budget < 0) {
        qDebug() << "Not merging sub-list" << requestUrl << "- the list would hold more than"
                 << MAX_LIST_ENTRIES << "entries";
        return;
    }
    // Example: a 1 MB document and a 100 KB sub-list named in 30 places give 1 MB + 3 MB, under
    // the default 8 MB cap; named in 80 places the total is 9 MB and the merge is rejected.
    const qint64 mergedBytes = _completeBytes + bodyBytes * insertions;
    if (mergedBytes > _limits.maxBytes) {
        qDebug() << "Not merging sub-list" << requestUrl << "- the list would be larger than"
                 << _limits.maxBytes << "bytes";
        return;
    }
    _completeBytes = mergedBytes;
    QJsonObject merged;
    // Only imager and os_list are carried over, so any other top-level keys are dropped at the
    // first merge.
    merged.insert(QStringLiteral("imager"), complete.value(QStringLiteral("imager")));
    merged.insert(QStringLiteral("os_list"), list);
    _complete = QJsonDocument(merged);
}

// The top-level list keeps its first entries up to the cap that the merged document has too.
QJsonObject RepositoryList::_capped(const QJsonObject &document, const QString &url)
{
    const QJsonArray list = document.value(QStringLiteral("os_list")).toArray();
    const qsizetype entries = _countEntries(list, 0);
    if (entries <= MAX_LIST_ENTRIES)
        return document;
    qDebug() << "Repository list" << url << "holds" << entries << "entries; only the first"
             << MAX_LIST_ENTRIES << "are used";
    qsizetype budget = MAX_LIST_ENTRIES;
    QJsonObject capped = document;
    capped.insert(QStringLiteral("os_list"), _firstEntries(list, 0, budget));
    return capped;
}

QJsonArray RepositoryList::_firstEntries(const QJsonArray &list, int depth, qsizetype &budget)
{
    QJsonArray out;
    for (const QJsonValue &value : list) {
        // Post-decrement in walk order, parents before children, with one budget shared by every
        // level. Example: budget 2 and [A{subitems:[B,C]}, D]: A takes 1, B takes 0, C stops its
        // level, D stops the outer one, giving [A{B}].
        if (budget-- <= 0)
            break;
        QJsonObject entry = value.toObject();
        const QJsonArray subitems = entry.value(QStringLiteral("subitems")).toArray();
        // Subitems below the depth limit are kept whole and do not take from the budget.
        if (!subitems.isEmpty() && depth < MAX_SUBITEMS_DEPTH)
            entry.insert(QStringLiteral("subitems"), _firstEntries(subitems, depth + 1, budget));
        out.append(entry);
    }
    return out;
}

// Every entry costs one from the budget, and the incoming entries their count wherever they are
// inserted; once the budget is spent the result is incomplete and not to be used.
QJsonArray RepositoryList::_insertSubitems(const QJsonArray &list, const QJsonArray &incoming,
                                           qsizetype incomingEntries, const QString &url, int depth,
                                           qsizetype &budget, qsizetype &insertions)
{
    // Past the depth limit the nested array becomes empty.
    if (depth > MAX_SUBITEMS_DEPTH) {
        qDebug() << "Aborting insertion of subitems, exceeded maximum configured limit of "
                 << MAX_SUBITEMS_DEPTH << " levels.";
        return {};
    }
    QJsonArray out;
    for (const QJsonValue &value : list) {
        // Once the budget is spent, an empty array returns early; the caller sees budget < 0 and
        // drops the whole result.
        if (--budget < 0)
            return {};
        QJsonObject entry = value.toObject();
        // An entry that already has subitems is only searched inside and never receives the
        // incoming list.
        if (entry.contains(QStringLiteral("subitems"))) {
            entry.insert(QStringLiteral("subitems"),
                         _insertSubitems(entry.value(QStringLiteral("subitems")).toArray(),
                                         incoming, incomingEntries, url, depth + 1, budget,
                                         insertions));
        } else if (entry.value(QStringLiteral("subitems_url")).toString() == url) {
            // Example: an incoming list of 5 entries in all, named by two entries, costs 2 for
            // those entries and 10 for the copies, and insertions ends at 2.
            budget -= incomingEntries;
            ++insertions;
            entry.insert(QStringLiteral("subitems"), incoming);
            // Removing subitems_url makes the entry take the subitems branch in later merges and
            // fetch scans.
            entry.remove(QStringLiteral("subitems_url"));
        }
        out.append(entry);
    }
    return out;
}

qsizetype RepositoryList::_countEntries(const QJsonArray &list, int depth)
{
    // A missing or non-array subitems adds zero.
    qsizetype count = list.size();
    if (depth < MAX_SUBITEMS_DEPTH) {
        for (const QJsonValue &value : list)
            count += _countEntries(value.toObject().value(QStringLiteral("subitems")).toArray(),
                                   depth + 1);
    }
    return count;
}

void RepositoryList::_queueSubitemFetches(const QJsonArray &list, int depth)
{
    if (depth > MAX_SUBITEMS_DEPTH) {
        qDebug() << "Aborting fetch of subitems JSON, exceeded maximum configured limit of "
                 << MAX_SUBITEMS_DEPTH << " levels.";
        return;
    }
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        // Only an entry without subitems that has a subitems_url causes a request.
        if (entry.contains(QStringLiteral("subitems")))
            _queueSubitemFetches(entry.value(QStringLiteral("subitems")).toArray(), depth + 1);
        else if (entry.contains(QStringLiteral("subitems_url")))
            _requestSubList(QUrl(entry.value(QStringLiteral("subitems_url")).toString()));
    }
}

QJsonArray RepositoryList::_filterByHardware(const QJsonArray &list, int depth) const
{
    if (depth > MAX_SUBITEMS_DEPTH) {
        qDebug() << "Aborting insertion of subitems, exceeded maximum configured limit of "
                 << MAX_SUBITEMS_DEPTH << " levels.";
        return {};
    }
    QJsonArray out;
    for (const QJsonValue &value : list) {
        QJsonObject entry = value.toObject();
        if (entry.contains(QStringLiteral("subitems"))) {
            // A group is kept only when something below it passes, so empty categories disappear.
            const QJsonArray kept =
                _filterByHardware(entry.value(QStringLiteral("subitems")).toArray(), depth + 1);
            if (!kept.isEmpty()) {
                entry.insert(QStringLiteral("subitems"), kept);
                out.append(entry);
            }
        } else if (entry.contains(QStringLiteral("devices"))) {
            const QJsonArray devices = entry.value(QStringLiteral("devices")).toArray();
            for (const QJsonValue &device : devices) {
                // An entry with devices is kept when any of its string devices is a chosen tag;
                // the inclusive setting does not affect it.
                if (device.isString() && _deviceFilter.contains(device)) {
                    out.append(entry);
                    break;
                }
            }
        } else if (_deviceFilterIsInclusive) {
            out.append(entry);
        }
    }
    return out;
}

QByteArray RepositoryList::filteredList() const
{
    QJsonArray list;
    QJsonObject imager;
    // Before any list arrives, the result holds only the two fixed entries and an empty imager
    // object.
    if (!_complete.isEmpty()) {
        const QJsonObject complete = _complete.object();
        list = complete.value(QStringLiteral("os_list")).toArray();
        if (!_deviceFilter.isEmpty())
            list = _filterByHardware(list, 0);
        imager = complete.value(QStringLiteral("imager")).toObject();
    }
    list.append(extraListEntry(QT_TRANSLATE_NOOP("main", "Erase"),
                               QT_TRANSLATE_NOOP("main", "Format card as FAT32"), "icons/erase.png",
                               QStringLiteral("internal://format")));
    list.append(extraListEntry(QT_TRANSLATE_NOOP("main", "Use custom"),
                               QT_TRANSLATE_NOOP("main", "Select a custom .img from your computer"),
                               "icons/use_custom.png", QString()));
    QJsonObject doc;
    doc.insert(QStringLiteral("imager"), imager);
    doc.insert(QStringLiteral("os_list"), list);
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}
