/*
 * Finds and parses a block map for an image source. A map file the source names is read and must
 * parse. Otherwise up to two candidate names are derived from the image's path or URL and tried in
 * order: read from disk for a local image, fetched over HTTP(S) with curl for a remote one. The
 * first candidate that exists (and, for a remote one, looks like a map) decides the result, and
 * absent ones are skipped silently. Reads are capped at BlockMap::MAX_FILE_SIZE, and the cancel
 * flag is checked before each candidate and during a download.
 */
#include "blockmaplocator.h"

#include "imagesource.h"
#include "joboptions.h"

#include <QDebug>
#include <QFile>
#include <curl/curl.h>

namespace
{
// State shared with curl's callbacks through their user pointer: the collected body, whether the
// cap was hit, and the job's cancel flag.
struct Fetch {
    QByteArray body;
    bool tooLarge = false;
    const std::atomic<bool> *cancelled = nullptr;
};

size_t collect(char *data, size_t size, size_t count, void *user)
{
    auto *fetch = static_cast<Fetch *>(user);
    const size_t length = size * count;
    // Returning fewer bytes than were given makes curl abort with a write error, so a body larger
    // than the cap is never kept; tooLarge tells _fetch that this was the reason.
    if (quint64(fetch->body.size()) + length > quint64(BlockMap::MAX_FILE_SIZE)) {
        fetch->tooLarge = true;
        return 0;
    }
    fetch->body.append(data, qsizetype(length));
    return length;
}

int stopWhenCancelled(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes curl abort the transfer, so a cancel ends a fetch without waiting
    // for the timeout.
    return *static_cast<Fetch *>(user)->cancelled ? 1 : 0;
}

// Reads at most the map's size cap and one byte more, so that a larger file is recognised.
bool readCapped(const QString &name, QByteArray *xml)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *xml = file.read(BlockMap::MAX_FILE_SIZE + 1);
    // A file larger than the cap comes back with MAX_FILE_SIZE + 1 bytes and is left for
    // BlockMap::parse to refuse; only an I/O error fails here.
    return file.error() == QFileDevice::NoError;
}
} // namespace

JobError BlockMapLocator::locate(const ImageSource &source, const JobOptions &options,
                                 const std::atomic<bool> &cancelled, std::optional<BlockMap> *map)
{
    // The result starts empty, so every early return leaves no map.
    map->reset();
    if (!source.blockMapFile.isEmpty()) {
        QByteArray xml;
        if (!readCapped(source.blockMapFile, &xml))
            return JobError(JobError::Kind::Source,
                            tr("Cannot read the block map '%1'.").arg(source.blockMapFile));
        // A named map decides the result on its own: no candidates are tried after it.
        return _parse(xml, source.blockMapFile, map);
    }
    // Neither several files in a zip nor standard input has a single image name to put a map
    // beside, so no map is looked for.
    if (source.multipleFilesInZip || source.standardInput)
        return JobError();
    const bool local = source.isLocalFile();
    // A URL with a query (a signed or generated link) names no file a map could sit beside.
    if (!local && (source.url.hasQuery() || source.url.hasFragment()))
        return JobError();
    const QString image = local ? source.url.toLocalFile() : source.url.toString();
    for (const QString &name : _candidateNames(image)) {
        if (cancelled)
            return JobError::cancelled();
        QByteArray xml;
        if (local) {
            // A missing local candidate is skipped, but one that exists and cannot be read fails
            // the job.
            if (!QFile::exists(name))
                continue;
            if (!readCapped(name, &xml))
                return JobError(JobError::Kind::Source,
                                tr("Cannot read the block map '%1'.").arg(name));
        } else {
            xml = _fetch(name.toUtf8(), options, cancelled);
            // An empty body covers not found, too large, a failed network and an empty file alike;
            // each moves on to the next name.
            if (xml.isEmpty())
                continue;
            // What a captive portal or a catch-all server answers for any name is no map: the
            // image's own check tells the user what happened.
            if (!xml.contains("<bmap")) {
                qDebug() << "No block map at" << name << "(the answer is not one)";
                continue;
            }
        }
        // The first candidate found ends the search whether or not it parses: a refused map is
        // reported and later names are not tried.
        return _parse(xml, name, map);
    }
    // A cancel during the last fetch makes it return empty, so the flag is checked once more to
    // report the cancel instead of "no map".
    return cancelled ? JobError::cancelled() : JobError();
}

QStringList BlockMapLocator::_candidateNames(const QString &image)
{
    // Example: "img.raw.xz" gives "img.raw.xz.bmap", then "img.raw.bmap". Only the first matching
    // suffix is dropped, and a name with none of the suffixes gives one candidate.
    QStringList names{image + QStringLiteral(".bmap")};
    for (const char *suffix : {".xz", ".zst", ".gz", ".bz2"}) {
        if (image.endsWith(QLatin1String(suffix))) {
            names.append(image.left(image.size() - qsizetype(qstrlen(suffix))) +
                         QStringLiteral(".bmap"));
            break;
        }
    }
    return names;
}

JobError BlockMapLocator::_parse(const QByteArray &xml, const QString &name,
                                 std::optional<BlockMap> *map)
{
    QString why;
    BlockMap parsed = BlockMap::parse(xml, &why);
    // BlockMap::parse leaves the map empty on failure, so isValid (a non-zero image size) tells
    // success apart.
    if (!parsed.isValid()) {
        qDebug() << "Block map" << name << "refused:" << why;
        return JobError(JobError::Kind::Source,
                        tr("The block map '%1' cannot be used: %2.").arg(name, why));
    }
    qDebug() << "Block map:" << name;
    *map = std::move(parsed);
    return JobError();
}

QByteArray BlockMapLocator::_fetch(const QByteArray &url, const JobOptions &options,
                                   const std::atomic<bool> &cancelled)
{
    CURL *c = curl_easy_init();
    if (!c)
        return QByteArray();
    Fetch fetch;
    fetch.cancelled = &cancelled;
    // Keeps curl from using signals for its timeouts, which matters off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // A map requested over HTTPS may only be redirected to HTTPS, so following a redirect never
    // drops to plain HTTP; an HTTP URL may go either way.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.startsWith("https:") ? "https" : "http,https");
    // HTTP statuses of 400 and above fail the transfer, so an error page is never taken as a body.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, FETCH_TIMEOUT_SECONDS);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, FETCH_TIMEOUT_SECONDS);
    // Refuses early when the server states a larger size; collect enforces the same cap when it
    // does not.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(BlockMap::MAX_FILE_SIZE));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &fetch);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &stopWhenCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &fetch);
    // Progress callbacks, and with them stopWhenCancelled, only run while NOPROGRESS is off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (!options.userAgent.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.constData());
    const CURLcode result = curl_easy_perform(c);
    long status = 0;
    // The status is read before cleanup and is used only in the log line below.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    if (result != CURLE_OK || fetch.tooLarge) {
        qDebug() << "No block map at" << url << "(" << curl_easy_strerror(result) << ", HTTP"
                 << status << ")";
        return QByteArray();
    }
    return fetch.body;
}
