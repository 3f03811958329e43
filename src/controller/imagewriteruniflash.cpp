// The controller's network-boot side: the job for the pseudo-destination "uniflash".

#include "imagewriter.h"
#include "repository.h"
#include "writeinplacethread.h"

#include <QDebug>

namespace
{

constexpr quint32 serialBaudRate = 921600;

} // namespace

bool ImageWriter::_isNetworkBootDestination() const
{
    return _dst == QLatin1String("uniflash");
}

QByteArray ImageWriter::_networkBootBoardName(const QByteArray &source) const
{
    return _repository ? _repository->boardOfImage(QString::fromUtf8(source)) : QByteArray();
}

DownloadThread *ImageWriter::_createNetworkBootJob(const QByteArray &source)
{
    // The board is named by the image's own list entry, not by a cached copy's path.
    const QByteArray board = _networkBootBoardName(_src.toString(QUrl::FullyEncoded).toUtf8());
    qDebug() << "board: " << board;
    auto *job = new WriteInPlaceThread(source, _dst.toLatin1(), _expectedHash, board, this);
    job->setPortNames(_serialPort, _ethPort);
    job->setSerPortbaudRate(serialBaudRate);
    job->setBootFileServer(Repository::server());
    connect(job, &DownloadThread::updateNumProgress, this, &ImageWriter::sendProgress);
    return job;
}

void ImageWriter::_removeLeftoverNetworkBootFiles()
{
    WriteInPlaceThread::removeLeftoverBootDirectories();
}
