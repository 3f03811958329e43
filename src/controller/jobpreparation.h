#pragma once

#include "joberror.h"
#include "jobrequest.h"
#include "usbboardaccess.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class DownloadCache;
class RemoteImageSize;

// Makes a job's request ready to run: the image measured and checked against the destination,
// the cached download read instead of the image when the cache holds it, a private cache copy
// for a new download; for a board on USB also access to the board, the size of a downloadable
// image asked of its server when nobody gave it, and a directory for the image's customised head.
// Holds the job's part of the cache (its check-out, its copy) until released.
class JobPreparation : public QObject
{
    Q_OBJECT
public:
    explicit JobPreparation(DownloadCache &cache, QObject *parent = nullptr);

    // `request`: the image as chosen, the destination, the options and the customization;
    // `capacity`: the largest image the destination takes, 0 when unknown. `ready` or `failed`
    // follows, at once or once access and sizes are known.
    void prepare(const JobRequest &request, quint64 capacity);
    // The job's download is the image with this hash: its copy becomes the cache.
    void commitCacheCopy(const QByteArray &sha256);
    // A cached download that is not the image it was kept as, or no image at all, would fail the
    // same way again: the cache forgets it and the next job downloads the image anew.
    void onJobFailed(const JobError &error);
    // Ends the job's hold on the cache and any wait; no signal follows.
    void release();

    // The job reads the image from the network (not from a file or the cache).
    bool networkDownload() const { return _networkDownload; }

signals:
    void ready(const JobRequest &request, bool polled);
    void failed(const JobError &error);
    // The administrator's password is asked for, to reach the board on USB.
    void awaitingAuthorisation();
    void statusReported(const QString &text);

private:
    void _prepareImageWrite(quint64 capacity);
    JobError _fitError(quint64 capacity) const;
    void _prepareUsbBoard();
    void _sizeUsbBoardImage();
    void _prepareDfu();
    void _useCachedDownload();
    void _prepareCacheCopy();

    DownloadCache &_cache;
    JobRequest _request;
    bool _networkDownload = false;
    bool _usingCache = false;
    QString _cacheCopy;
    UsbBoardAccess _usbBoardAccess;
    RemoteImageSize *_remoteImageSize = nullptr;
};
