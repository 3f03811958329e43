/*
 * A thread that sends one form-encoded POST of download statistics with libcurl. The constructor
 * builds the body; run() sends it, but only when the "telemetry" setting is true. setEndpoint()
 * and setSystemRoot() change process-wide values that the constructor and _boardRevisionField()
 * read, so they take effect only for objects built afterwards. The destructor sets _abort and
 * waits, and the progress callback turns that flag into an aborted transfer.
 */
#include "downloadstatstelemetry.h"

#include "config.h"
#include "joboptions.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <curl/curl.h>

namespace
{
constexpr long CONNECT_TIMEOUT_S = 10;
// Together with LOW_SPEED_TIME_S: a transfer slower than 10 bytes per second for 10 seconds is
// abandoned.
constexpr long LOW_SPEED_LIMIT = 10;
constexpr long LOW_SPEED_TIME_S = 10;
// libcurl reports progress at least once a second, so an abort lands well within this.
constexpr unsigned long ABORT_WAIT_MS = 5000;

// Empty means the built-in Q5_TELEMETRY_ENDPOINT is used.
QByteArray &endpointOverride()
{
    static QByteArray endpoint;
    return endpoint;
}

// Prepended to "/proc/cpuinfo"; when empty, the real file is read.
QString &systemRoot()
{
    static QString root;
    return root;
}

// Letters, digits and "-._~" stay; every other byte of the UTF-8 form becomes %XX.
QByteArray encode(const QByteArray &utf8)
{
    return utf8.toPercentEncoding();
}

QByteArray encode(const QString &text)
{
    return encode(text.toUtf8());
}
} // namespace

void DownloadStatsTelemetry::setEndpoint(const QByteArray &endpoint)
{
    endpointOverride() = endpoint;
}

void DownloadStatsTelemetry::setSystemRoot(const QString &rootPrefix)
{
    systemRoot() = rootPrefix;
}

// The endpoint is fixed here, so a later setEndpoint() does not affect this object.
DownloadStatsTelemetry::DownloadStatsTelemetry(const QByteArray &url,
                                               const QByteArray &parentcategory,
                                               const QByteArray &osname, bool embedded,
                                               const QString &currentLanguage, QObject *parent)
    : QThread(parent),
      _url(endpointOverride().isEmpty() ? QByteArray(Q5_TELEMETRY_ENDPOINT) : endpointOverride()),
      _useragent(JobOptions::defaultUserAgent())
{
    // An embedded run reports the application's current language; otherwise it reports the system
    // locale name.
    const QByteArray locale = encode(embedded ? currentLanguage : QLocale::system().name());
    const QByteArray osType = embedded ? QByteArray("embedded") : encode(QSysInfo::productType());

    // Every variable value is percent-encoded; the version macro is inserted as it is.
    _postfields = "url=" + encode(QString::fromUtf8(url)) +
                  "&os=" + encode(QString::fromUtf8(parentcategory)) +
                  "&image=" + encode(QString::fromUtf8(osname)) +
                  "&imagerVersion=" Q5_VERSION_STR "&imagerOsType=" + osType +
                  "&imagerOsVersion=" + encode(QSysInfo::productVersion()) +
                  "&imagerOsArch=" + encode(QSysInfo::currentCpuArchitecture()) +
                  "&imagerLocale=" + locale + _boardRevisionField();
}

DownloadStatsTelemetry::~DownloadStatsTelemetry()
{
    _abort = true;
    // Returns after at most ABORT_WAIT_MS, whether or not run() has finished by then.
    wait(ABORT_WAIT_MS);
}

QByteArray DownloadStatsTelemetry::_boardRevisionField()
{
    QFile cpuinfo(systemRoot() + QStringLiteral("/proc/cpuinfo"));
    const QByteArray text = cpuinfo.open(QIODevice::ReadOnly) ? cpuinfo.readAll() : QByteArray();
    // With no marker word in the file, or no readable file, no revision field is added.
    if (!text.contains("Pomelo"))
        return {};
    // Compiled once; it captures lowercase hexadecimal digits, so "Revision\t: c03111" yields
    // "&imagerPmlRevision=c03111".
    static const QRegularExpression revision(QStringLiteral("Revision[ \\t]*: ([0-9a-f]+)"));
    const QRegularExpressionMatch match = revision.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return {};
    return "&imagerPmlRevision=" + encode(match.captured(1));
}

void DownloadStatsTelemetry::run()
{
    QSettings settings;
    // The setting defaults to false, so nothing is sent until it has been set to true.
    if (!settings.value(QStringLiteral("telemetry"), false).toBool())
        return;

    CURL *c = curl_easy_init();
    if (!c)
        return;
    // Keeps libcurl from using signals, which a transfer in a worker thread would otherwise risk.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Both callbacks discard the reply; they return the full byte count, since a shorter count
    // makes libcurl fail the transfer.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DownloadStatsTelemetry::_curlWriteCallback);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &DownloadStatsTelemetry::_curlHeaderCallback);
    curl_easy_setopt(c, CURLOPT_URL, _url.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(_postfields.size()));
    // libcurl reads the body from _postfields without copying it, so the member must outlive
    // curl_easy_perform().
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, _postfields.constData());
    curl_easy_setopt(c, CURLOPT_USERAGENT, _useragent.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, LOW_SPEED_LIMIT);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, LOW_SPEED_TIME_S);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &DownloadStatsTelemetry::_curlProgressCallback);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    // The transfer-info callback is called only when progress reporting is switched on.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(c);
    curl_easy_cleanup(c);
    qDebug() << "Telemetry done. cURL status code =" << static_cast<int>(result)
             << "info sent =" << _postfields;
}

size_t DownloadStatsTelemetry::_curlWriteCallback(char *, size_t size, size_t nmemb, void *)
{
    return size * nmemb;
}

size_t DownloadStatsTelemetry::_curlHeaderCallback(char *, size_t size, size_t nmemb, void *)
{
    return size * nmemb;
}

int DownloadStatsTelemetry::_curlProgressCallback(void *clientp, qint64, qint64, qint64, qint64)
{
    // A nonzero return makes libcurl abort the transfer.
    return static_cast<DownloadStatsTelemetry *>(clientp)->_abort ? 1 : 0;
}
