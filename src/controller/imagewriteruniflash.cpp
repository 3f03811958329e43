// The controller's network-boot side: the job for the pseudo-destination "uniflash" and, in
// embedded mode, the spanning-tree notice for the Ethernet link the board boots over.

#include "imagewriter.h"
#include "repository.h"
#include "repositorylist.h"
#include "stpanalyzer.h"
#include "writeinplacethread.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace
{

constexpr quint32 serialBaudRate = 921600;
constexpr int spanningTreeDelayThreshold = 5;

// The first image entry of the list whose "url" is the source and that names its boards.
QByteArray boardOfListedImage(const QJsonArray &osList, const QString &source)
{
    for (const QJsonValue &value : osList) {
        const QJsonObject entry = value.toObject();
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

bool ImageWriter::_isNetworkBootDestination() const
{
    return _dst == QLatin1String("uniflash");
}

QByteArray ImageWriter::_networkBootBoardName(const QByteArray &source) const
{
    if (_repository)
        return _repository->boardOfImage(QString::fromUtf8(source));
    const QJsonArray filter = _repositoryList->hardwareFilter();
    if (!filter.isEmpty()) {
        const QByteArray filtered = filter.first().toString().toUtf8();
        if (!filtered.isEmpty())
            return filtered;
    }
    return boardOfListedImage(
        _repositoryList->completeList().object().value(QStringLiteral("os_list")).toArray(),
        QString::fromUtf8(source));
}

DownloadThread *ImageWriter::_createNetworkBootJob(const QByteArray &source)
{
    // The board is named by the image's own list entry, not by a cached copy's path.
    const QByteArray board = _networkBootBoardName(_src.toString(QUrl::FullyEncoded).toUtf8());
    qDebug() << "board: " << board;
    auto *job = new WriteInPlaceThread(source, _dst.toLatin1(), _expectedHash, board, this);
    job->setPortNames(_serialPort, _ethPort);
    job->setSerPortbaudRate(serialBaudRate);
    job->setBootFileServer(repositoryServer());
    connect(job, &DownloadThread::updateNumProgress, this, &ImageWriter::sendProgress);
    return job;
}

void ImageWriter::_startSpanningTreeDetector()
{
    auto *detector = new StpAnalyzer(spanningTreeDelayThreshold, this);
    connect(detector, &StpAnalyzer::detected, this, &ImageWriter::onSTPdetected);
    detector->startListening(QByteArrayLiteral("eth0"));
}

void ImageWriter::onSTPdetected()
{
    emit networkInfo(tr("STP is enabled on your Ethernet switch. Getting IP will take long time."));
}

void ImageWriter::_removeLeftoverNetworkBootFiles()
{
    WriteInPlaceThread::removeLeftoverBootDirectories();
}
