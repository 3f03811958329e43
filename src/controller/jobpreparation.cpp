/*
 * Turns a chosen job request into one that is ready to start, then emits ready or failed, either
 * at once or after steps that wait. prepare first releases any earlier hold, then branches on the
 * destination kind. An erase is ready at once. A drive or network board goes through
 * _prepareImageWrite. A USB board first needs access, may then ask the server for the image's
 * size, and finishes in _prepareDfu. Along the way the request copied into _request is edited in
 * place: the URL may become a cached file, lengths get filled in, and cache and work-directory
 * options are set. The cache check-out and copy taken here stay held until release runs.
 */
#include "jobpreparation.h"

#include "dfuworkdirectory.h"
#include "downloadcache.h"
#include "localimagesize.h"
#include "remoteimagesize.h"

#include <QDebug>
#include <QLocale>

JobPreparation::JobPreparation(DownloadCache &cache, QObject *parent)
    : QObject(parent), _cache(cache)
{
    // Once access is granted, the USB path resumes with sizing. A refusal or cancel ends the
    // preparation with an Authorisation error.
    connect(&_usbBoardAccess, &UsbBoardAccess::finished, this, [this](bool granted) {
        if (granted) {
            _sizeUsbBoardImage();
            return;
        }
        emit failed(JobError(JobError::Kind::Authorisation,
                             tr("Authentication failed or was cancelled.<br>DFU operation requires "
                                "elevated privileges to access the USB device.")));
    });
}

void JobPreparation::prepare(const JobRequest &request, quint64 capacity)
{
    // Drops the hold and any pending wait of a previous preparation first, so a repeated prepare
    // leaves no stale check-out, copy or size query behind.
    release();
    _request = request;
    switch (request.destination.kind()) {
    case Destination::Kind::Erase:
        // Erasing keeps no byte counts to poll.
        emit ready(_request, false);
        break;
    case Destination::Kind::UsbBoard:
        _prepareUsbBoard();
        break;
    case Destination::Kind::Drive:
    case Destination::Kind::NetworkBoard:
        _prepareImageWrite(capacity);
        break;
    }
}

void JobPreparation::_prepareImageWrite(quint64 capacity)
{
    ImageSource &source = _request.source;
    // A local image of unknown size is measured. A zip with more than one file sets
    // multipleFilesInZip, which later exempts it from the 512-byte check.
    if (!source.extractedLength && source.isLocalFile()) {
        const LocalImageSize local = local_image_size(source.url, source.downloadLength);
        source.extractedLength = local.extractedBytes;
        source.multipleFilesInZip = source.multipleFilesInZip || local.fileCount > 1;
    }
    if (const JobError error = _fitError(capacity)) {
        emit failed(error);
        return;
    }
    if (!source.standardInput)
        _useCachedDownload();
    // Standard input and local files are read directly, so only a remote URL counts as a network
    // download. A cache hit has already turned the URL into a local file, so it no longer counts.
    _networkDownload = !source.standardInput && !source.isLocalFile();
    // Only a drive's download passes through the cache copy.
    if (_networkDownload && _request.destination.kind() == Destination::Kind::Drive)
        _prepareCacheCopy();
    emit ready(_request, true);
}

JobError JobPreparation::_fitError(quint64 capacity) const
{
    const quint64 extracted = _request.source.extractedLength;
    // A capacity of 0 means unknown and skips this check. For example, a 4,000,000,000-byte image
    // for a 3,900,000,000-byte drive fails with Device.
    if (capacity && extracted > capacity)
        return JobError(
            JobError::Kind::Device,
            tr("Storage capacity is not large enough.<br>Needs to be at least %1.")
                .arg(QLocale().formattedDataSize(qint64(extracted), 1, QLocale::DataSizeSIFormat)));
    // An unknown size (0) and multi-file zips skip this check. For example, 1,000,000 bytes fails
    // because 1,000,000 % 512 = 64.
    if (extracted && !_request.source.multipleFilesInZip && extracted % 512 != 0)
        return JobError(JobError::Kind::Source,
                        tr("Input file is not a valid disk image.<br>File size %1 bytes is not a "
                           "multiple of 512 bytes.")
                            .arg(extracted));
    return JobError();
}

void JobPreparation::_prepareUsbBoard()
{
    // When access is already held, sizing starts at once. Otherwise listeners are told that a
    // password prompt is coming, and the constructor's handler continues once the request
    // finishes.
    if (UsbBoardAccess::granted()) {
        _sizeUsbBoardImage();
        return;
    }
    emit awaitingAuthorisation();
    _usbBoardAccess.request();
}

// An image whose size is known is streamed to the board as it downloads; a downloadable one
// whose size nobody gave is sized by its server first, so that the computer need not hold it.
void JobPreparation::_sizeUsbBoardImage()
{
    ImageSource &source = _request.source;
    if (!source.extractedLength && source.isLocalFile())
        source.extractedLength = local_image_size(source.url, source.downloadLength).extractedBytes;
    // The server is not asked when the size is known, the image is local, the cache holds it (it
    // is checked out in _prepareDfu), or the server cannot tell the size.
    if (source.extractedLength || source.isLocalFile() || _cache.holds(source.expectedHash) ||
        !RemoteImageSize::canTell(source.url)) {
        _prepareDfu();
        return;
    }
    _remoteImageSize = new RemoteImageSize(source.url, _request.options.userAgent, this);
    connect(_remoteImageSize, &RemoteImageSize::finished, this,
            [this](quint64 downloadLength, quint64 extractedLength) {
                _remoteImageSize->deleteLater();
                _remoteImageSize = nullptr;
                ImageSource &source = _request.source;
                // A download length given by the chooser wins. The server's length is taken only
                // when the server also gave an extracted length. An extracted length of 0 leaves
                // the size unknown.
                if (extractedLength && !source.downloadLength)
                    source.downloadLength = downloadLength;
                source.extractedLength = extractedLength;
                _prepareDfu();
            });
    _remoteImageSize->start();
}

void JobPreparation::_prepareDfu()
{
    ImageSource &source = _request.source;
    // This is read from the URL before _useCachedDownload can replace it with the cache file's
    // path.
    const bool listedXz = source.url.path().toLower().endsWith(QLatin1String(".xz"));
    _useCachedDownload();
    // The cached download of an .xz image tells its size as the server's copy would.
    if (_usingCache && !source.extractedLength && listedXz)
        source.extractedLength = local_xz_size(source.url.toLocalFile());
    source.multipleFilesInZip = false;
    _networkDownload = !source.isLocalFile();

    // The download length affects the work-directory choice only when the download will also be
    // copied into the cache; otherwise 0 is passed.
    const bool caching = _networkDownload && _cache.isEnabled();
    const DfuWorkDirectory::Choice work =
        DfuWorkDirectory::choose(source.extractedLength, _request.customization.writesToImage(),
                                 caching ? source.downloadLength : 0);
    if (work.error) {
        emit failed(work.error);
        return;
    }
    // When the choice drops caching, the cache is disabled before the cache copy is prepared
    // below.
    if (work.dropCaching)
        _cache.disable();
    _request.options.workDirectory = work.directory;
    if (source.extractedLength)
        qDebug() << "Streaming" << source.extractedLength << "bytes to DFU"
                 << (work.customize ? "customizing the boot partition on the way"
                                    : "without a temporary copy");
    if (_networkDownload)
        _prepareCacheCopy();
    emit ready(_request, true);
}

// The job reads the cached download when the cache holds the image.
void JobPreparation::_useCachedDownload()
{
    // An empty path means a miss and leaves the request untouched. A hit stays checked out until
    // release.
    const QString cached = _cache.checkOut(_request.source.expectedHash);
    if (cached.isEmpty())
        return;
    _usingCache = true;
    _request.source.url = QUrl::fromLocalFile(cached);
    emit statusReported(tr("Image found in cache, skipping download"));
}

void JobPreparation::_prepareCacheCopy()
{
    const ImageSource &source = _request.source;
    _cacheCopy = _cache.prepareCopy(source.expectedHash, source.downloadLength);
    _request.options.cacheFile = _cacheCopy;
    // If the cache gave no copy path, nothing is reserved. Otherwise the whole download length is
    // reserved.
    _request.options.cacheReserve = _cacheCopy.isEmpty() ? 0 : source.downloadLength;
}

void JobPreparation::commitCacheCopy(const QByteArray &sha256)
{
    _cache.commitCopy(_cacheCopy, sha256);
    // Clearing the path keeps release from discarding the copy that was just committed.
    _cacheCopy.clear();
}

void JobPreparation::onJobFailed(const JobError &error)
{
    // The cache is blamed only when the job read from it and failed with a hash mismatch or a
    // source error. A write or device failure leaves the entry in place.
    if (_usingCache &&
        (error.kind() == JobError::Kind::HashMismatch || error.kind() == JobError::Kind::Source))
        _cache.invalidate(_request.source.expectedHash);
}

void JobPreparation::release()
{
    _usbBoardAccess.abandon();
    if (_remoteImageSize) {
        // Disconnecting before deletion stops the query's finished signal from resuming a
        // preparation that has been abandoned.
        _remoteImageSize->disconnect(this);
        _remoteImageSize->deleteLater();
        _remoteImageSize = nullptr;
    }
    // Returns the check-out and discards any uncommitted copy. The flags reset, so networkDownload
    // reads false until the next preparation.
    _cache.checkIn();
    _cache.discardCopy(_cacheCopy);
    _cacheCopy.clear();
    _usingCache = false;
    _networkDownload = false;
}
