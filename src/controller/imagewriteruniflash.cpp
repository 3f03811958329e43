// The controller's network-boot side: the board the network-boot job flashes.

#include "imagewriter.h"
#include "repository.h"
#include "writeinplacethread.h"

#include <QDebug>

namespace
{

constexpr quint32 serialBaudRate = 921600;

} // namespace

QByteArray ImageWriter::_networkBootBoardName(const QByteArray &source) const
{
    return _repository ? _repository->boardOfImage(QString::fromUtf8(source)) : QByteArray();
}

Destination ImageWriter::_networkBoard() const
{
    // The board is named by the image's own list entry, not by a cached copy's path.
    const QByteArray board = _networkBootBoardName(_src.toString(QUrl::FullyEncoded).toUtf8());
    qDebug() << "board: " << board;
    return Destination::networkBoard(_serialPort, _ethPort, board, serialBaudRate);
}

void ImageWriter::_removeLeftoverNetworkBootFiles()
{
    WriteInPlaceThread::removeLeftoverBootDirectories();
}
