// Where the three boot files come from: a local directory, the image's own boot partition, or
// the repository server (checked against the boot list's hashes, cached once verified).

#include "dfuthread.h"

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "filedownloadjob.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace
{

// Names the board's folder on the repository server and in the local bootloader cache.
const char *const BOARD_ID = "q5-orl-o1";
// The order matches _bootFiles, _bootSources, _bootHashes and BootStage::file: 0 tiboot3.bin, 1
// tispl.bin, 2 u-boot.img.
const char *const BOOT_FILE_NAMES[3] = {"tiboot3.bin", "tispl.bin", "u-boot.img"};
constexpr qint64 MiB = 1048576;
// A first partition ending past 512 MiB is not extracted, which caps how much of a compressed
// image is decompressed.
constexpr qint64 MAX_HEAD_END = 512 * MiB;
// The first 64 KiB of decompressed data are kept to find the partition table; a GPT's entries must
// lie within it.
constexpr qint64 TABLE_PROBE_SIZE = 65536;
constexpr qint64 MAX_BOOT_LIST_SIZE = 1 * MiB;
// 43200 seconds is 12 hours; only files older than that are taken for leftovers of a job that
// ended.
constexpr int LEFTOVER_AGE_SECONDS = 43200;
// How often waits on the network or a download look at the cancel flag.
constexpr int CANCEL_POLL_MS = 100;

QString cacheLocation()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(dir);
    return dir;
}

QStringList bootFileNames()
{
    return {BOOT_FILE_NAMES[0], BOOT_FILE_NAMES[1], BOOT_FILE_NAMES[2]};
}

void removeOldFiles(const QString &dir, const QStringList &patterns, const QDateTime &cutoff)
{
    // Hidden files are included; every file modified at or before the cutoff is removed and
    // logged.
    QDirIterator it(dir, patterns, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.lastModified() > cutoff)
            continue;
        const qint64 size = info.size();
        if (QFile::remove(path))
            qDebug() << "Removed leftover temporary file" << path << size << "bytes";
        else
            qDebug() << "Could not remove leftover temporary file" << path;
    }
}

} // namespace

QString DfuThread::bootloaderTempDir()
{
    // One subdirectory per board, holding the dfu_XXXXXX copies sent to the board and the verified
    // cached copies, named after the boot files.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                        QStringLiteral("/bootloaders/") + QLatin1String(BOARD_ID);
    QDir().mkpath(dir);
    return dir;
}

void DfuThread::removeLeftoverTempFiles()
{
    const QDateTime cutoff = QDateTime::currentDateTime().addSecs(-LEFTOVER_AGE_SECONDS);
    const QStringList imagePatterns{QStringLiteral("dfu_image_??????"),
                                    QStringLiteral("dfu_head_??????")};
    removeOldFiles(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), imagePatterns,
                   cutoff);
    removeOldFiles(QDir::tempPath(), imagePatterns, cutoff);
    removeOldFiles(bootloaderTempDir(), {QStringLiteral("dfu_??????")}, cutoff);
}

qint64 DfuThread::firstPartitionEnd(const char *data, qint64 length)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    // GPT: the header at byte 512 gives the entry array's LBA at offset 72, and the first entry's
    // last LBA at offset 40. Both must lie inside the data given, or -1 is returned.
    if (length >= 1024 && std::memcmp(data + 512, "EFI PART", 8) == 0) {
        const quint64 entriesLba = qFromLittleEndian<quint64>(bytes + 512 + 72);
        if (entriesLba < 2 || entriesLba > quint64(length) / 512 ||
            entriesLba * 512 + 128 > quint64(length))
            return -1;
        const quint64 lastLba = qFromLittleEndian<quint64>(bytes + entriesLba * 512 + 40);
        // The upper bound keeps (lastLba + 1) * 512 from overflowing a qint64.
        if (lastLba < 1 || lastLba >= quint64(INT64_MAX / 512))
            return -1;
        return static_cast<qint64>((lastLba + 1) * 512);
    }
    // MBR: the first partition entry's start LBA is at byte 454 and its sector count at 458; for
    // example, 2048 and 1048576 give (2048 + 1048576) · 512 = 537919488.
    if (length >= 512 && bytes[510] == 0x55 && bytes[511] == 0xAA) {
        const quint64 start = qFromLittleEndian<quint32>(bytes + 454);
        const quint64 count = qFromLittleEndian<quint32>(bytes + 458);
        if (start && count)
            return static_cast<qint64>((start + count) * 512);
    }
    return -1;
}

QList<QByteArray> DfuThread::readBootBinaries(const QString &imagePath, const QStringList &names)
{
    QFile image(imagePath);
    if (!image.open(QIODevice::ReadOnly))
        throw std::runtime_error(image.errorString().toStdString());
    DeviceWrapper dw(&image);
    // The boot files are read from partition 1's FAT file system.
    DeviceWrapperFatPartition *fat = dw.fatPartition(1);
    QList<QByteArray> files;
    for (const QString &name : names) {
        if (!fat->fileExists(name))
            throw std::runtime_error(name.toStdString() + " is not on the boot partition");
        // Read in the order of names, so the list lines up with BOOT_FILE_NAMES.
        files << fat->readFile(name);
        if (files.last().isEmpty())
            throw std::runtime_error(name.toStdString() + " is empty");
    }
    return files;
}

bool DfuThread::fetchBootloaderFiles()
{
    // The environment variable, when set, replaces the image and the server; a failure to copy
    // from it ends the job instead of falling back.
    const QByteArray dir = qgetenv("ORL_IMAGER_BOOTLOADER_DIR");
    if (!dir.isEmpty())
        return _takeBootloaderFromDirectory(QFile::decodeName(dir));
    // The image's own files take priority over the server's; any failure there is logged, and the
    // server is used instead.
    if (takeBootloaderFromImage())
        return true;
    return _fetchBootloaderFromServer();
}

bool DfuThread::_takeBootloaderFromDirectory(const QString &dir)
{
    for (int i = 0; i < 3; i++) {
        const QString name = QLatin1String(BOOT_FILE_NAMES[i]);
        QTemporaryFile temp(bootloaderTempDir() + QStringLiteral("/dfu_XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            return _fail(tr("Failed to create temp file for %1").arg(name), JobError::Kind::Source);
        }
        QFile source(dir + QLatin1Char('/') + name);
        const bool opened = source.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? source.readAll() : QByteArray();
        // An empty boot file would be sent as nothing at all.
        if (!opened || bytes.isEmpty() || bytes.size() != source.size() ||
            temp.write(bytes) != bytes.size() || !temp.flush()) {
            qDebug() << "Copying" << source.fileName() << "failed:" << source.errorString()
                     << temp.errorString();
            temp.remove();
            return _fail(tr("Failed to download bootloader file: %1").arg(name),
                         JobError::Kind::Source);
        }
        _bootFiles[i] = temp.fileName();
        _bootSources[i] = source.fileName();
        qDebug() << "Ready" << name << "from local directory" << dir;
    }
    return true;
}

bool DfuThread::takeBootloaderFromImage()
{
    const QUrl &url = _request.source.url;
    // Only a local image can be opened as a file; a download goes straight to the server's
    // bootloader.
    if (!url.isLocalFile())
        return false;
    const QString imagePath = url.toLocalFile();
    QList<QByteArray> files;
    try {
        files = readBootBinaries(imagePath, bootFileNames());
    } catch (const std::exception &raw) {
        // The raw read failed, so the image may be compressed: only its head is decompressed into
        // a temporary file. Left to auto-remove, it goes when head leaves this scope.
        QTemporaryFile head(cacheLocation() + QStringLiteral("/dfu_head_XXXXXX"));
        if (!head.open()) {
            qDebug() << "No bootloader taken from the image:" << raw.what()
                     << "and no temporary file to decompress it into:" << head.errorString();
            return false;
        }
        head.close();
        QElapsedTimer timer;
        timer.start();
        if (!extractImageHead(imagePath, head.fileName())) {
            qDebug() << "No bootloader taken from the image:" << raw.what()
                     << "and it is not a compressed disk image either";
            return false;
        }
        try {
            files = readBootBinaries(head.fileName(), bootFileNames());
        } catch (const std::exception &compressed) {
            qDebug() << "No bootloader taken from the compressed image:" << compressed.what();
            return false;
        }
        qDebug() << "Read the boot partition from the compressed image in" << timer.elapsed()
                 << "ms";
    }
    // A U-Boot without "bootcmd_dfu" could not take the image over DFU, so the server's set is
    // used instead.
    if (!files.at(2).contains("bootcmd_dfu")) {
        qDebug() << "The image's U-Boot has no DFU boot flow; using the server's bootloader";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        const QString name = QLatin1String(BOOT_FILE_NAMES[i]);
        QTemporaryFile temp(bootloaderTempDir() + QStringLiteral("/dfu_XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open() || temp.write(files.at(i)) != files.at(i).size() || !temp.flush()) {
            qDebug() << "Could not write" << name
                     << "from the image; using the server's bootloader";
            temp.remove();
            // Copies already written for earlier indices are removed, so the server's set does not
            // mix with them.
            _forgetBootFiles();
            return false;
        }
        _bootFiles[i] = temp.fileName();
        _bootSources[i] = tr("the boot partition of the image %1").arg(imagePath);
        qDebug() << "Ready" << name << "from the image's boot partition";
    }
    return true;
}

bool DfuThread::extractImageHead(const QString &imagePath, const QString &outPath)
{
    std::unique_ptr<archive, decltype(&archive_read_free)> a(archive_read_new(),
                                                             &archive_read_free);
    // All compression filters and the zip, 7z and raw formats, so a plain compressed stream also
    // reads as one entry.
    archive_read_support_filter_all(a.get());
    archive_read_support_format_zip(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_format_raw(a.get());
    archive_entry *entry = nullptr;
    if (archive_read_open_filename(a.get(), QFile::encodeName(imagePath).constData(), MiB) !=
            ARCHIVE_OK ||
        archive_read_next_header(a.get(), &entry) < ARCHIVE_WARN)
        return false;
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray start;
    QByteArray buf(MiB, Qt::Uninitialized);
    qint64 written = 0;
    qint64 target = -1;
    while (!_cancelled) {
        const la_ssize_t n = archive_read_data(a.get(), buf.data(), size_t(buf.size()));
        // An image that ends, fails or cannot be written before the target yields no head.
        if (n <= 0 || out.write(buf.constData(), n) != n)
            return false;
        written += n;
        if (start.size() < TABLE_PROBE_SIZE)
            start.append(buf.constData(), int(qMin<qint64>(n, TABLE_PROBE_SIZE - start.size())));
        if (target < 0 && start.size() >= TABLE_PROBE_SIZE) {
            const qint64 end = firstPartitionEnd(start.constData(), start.size());
            if (end < 0 || end > MAX_HEAD_END)
                return false;
            // The end is rounded up to 4 KiB and one more 4 KiB block is added: an end of 1050000
            // gives 1052672 + 4096 = 1056768.
            target = (end + 4095) / 4096 * 4096 + 4096;
        }
        if (target >= 0 && written >= target)
            return out.flush();
    }
    return false;
}

bool DfuThread::_fetchBootloaderFromServer()
{
    if (!_fetchBootList())
        return false;
    // A boot file from the server is sent, and kept as a verified copy, only once it was checked.
    for (int i = 0; i < 3; i++) {
        // All three hashes are needed before anything is downloaded, so no file is sent or cached
        // unchecked.
        if (_bootHashes[i].isEmpty())
            return _fail(tr("The bootloader list gives no SHA-256 for %1 and no fallback hash is "
                            "available, so the file cannot be checked.")
                             .arg(QLatin1String(BOOT_FILE_NAMES[i])),
                         JobError::Kind::Source);
    }
    const QString dir = bootloaderTempDir();
    for (int i = 0; i < 3; i++) {
        if (_cancelled)
            return false;
        const QString name = QLatin1String(BOOT_FILE_NAMES[i]);
        QTemporaryFile temp(dir + QStringLiteral("/dfu_XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            return _fail(tr("Failed to create temp file for %1").arg(name), JobError::Kind::Source);
        }
        const QString out = temp.fileName();
        temp.close();
        // Recorded before the download, so removeTempFiles removes the file even when the download
        // fails.
        _bootFiles[i] = out;
        const QString cached = dir + QLatin1Char('/') + name;
        const QString url = _request.options.repositoryServer +
                            QStringLiteral("/images/boot/%1/%2").arg(QLatin1String(BOARD_ID), name);
        // A cached copy is used only when its SHA-256 still matches the current hash.
        if (_takeCachedCopy(cached, _bootHashes[i], out)) {
            qDebug() << "Ready" << name << "from the verified copy" << cached;
            _bootSources[i] = tr("%1 (the verified copy of %2)").arg(cached, url);
            continue;
        }
        if (!_downloadBootFile(url, out, _bootHashes[i], cached)) {
            // A copy that failed to download is removed so it cannot be taken as cached on the
            // next run.
            QFile::remove(cached);
            if (_cancelled)
                return false;
            return _fail(tr("Failed to download bootloader file: %1").arg(name),
                         JobError::Kind::Source);
        }
        qDebug() << "Ready" << name << "from" << url;
        _bootSources[i] = url;
    }
    return true;
}

// Takes the boot list's hashes; without the list the fallback hashes must all be known.
bool DfuThread::_fetchBootList()
{
    const QUrl url(_request.options.repositoryServer +
                   QStringLiteral("/images/boot/%1/list.json").arg(QLatin1String(BOARD_ID)));
    _reportProgress(40, tr("Fetching bootloader list..."));
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Redirects are followed, except from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timings().listTimeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborts a reply larger than 1 MiB instead of reading it all.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MAX_BOOT_LIST_SIZE)
            reply->abort();
    });
    QTimer cancelCheck;
    // The local event loop would not see a cancel otherwise; the timer aborts the reply within 100
    // ms of one.
    connect(&cancelCheck, &QTimer::timeout, reply, [this, reply]() {
        if (_cancelled)
            reply->abort();
    });
    cancelCheck.start(CANCEL_POLL_MS);
    if (!reply->isFinished())
        loop.exec();
    cancelCheck.stop();
    const QByteArray body =
        reply->error() == QNetworkReply::NoError ? reply->read(MAX_BOOT_LIST_SIZE) : QByteArray();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString errorText = reply->errorString();
    delete reply;
    if (_cancelled)
        return _failCancelled();
    // The list is parsed into a copy, and _bootHashes change only when it parsed.
    QByteArray hashes[3] = {_bootHashes[0], _bootHashes[1], _bootHashes[2]};
    if (!failed && takeBootListHashes(body, hashes)) {
        std::copy(std::begin(hashes), std::end(hashes), std::begin(_bootHashes));
        qDebug() << "Updated bootloader hashes from list.json successfully.";
        return true;
    }
    // A page that is not a boot list (a proxy's error page, say) is no better than none.
    qDebug() << "Failed to fetch list.json from" << url.toString() << ". Error:"
             << (failed ? errorText : QStringLiteral("not a JSON document with a \"files\" array"));
    // Without a list, the job goes on only if all three fallback hashes are known.
    if (_bootHashes[0].isEmpty() || _bootHashes[1].isEmpty() || _bootHashes[2].isEmpty())
        return _fail(tr("Failed to fetch bootloader list and no fallback hashes available. "
                        "Check your network connection and try again."),
                     JobError::Kind::Source);
    return true;
}

bool DfuThread::takeBootListHashes(const QByteArray &list, QByteArray (&hashes)[3])
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(list, &error);
    const QJsonValue files = document.object().value(QLatin1String("files"));
    // Any parse error, a non-object or a missing "files" array returns false before any hash
    // changes.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !files.isArray())
        return false;
    for (const QJsonValue &entry : files.toArray()) {
        // Entries are matched by name; unknown names are skipped, and a later entry for the same
        // name overwrites an earlier one.
        const int index =
            bootFileNames().indexOf(entry.toObject().value(QLatin1String("name")).toString());
        const QString hash = entry.toObject().value(QLatin1String("sha256")).toString();
        // An entry without a hash leaves the one the image's entry gave.
        if (index >= 0 && !hash.isEmpty())
            hashes[index] = hash.toLatin1();
    }
    return true;
}

bool DfuThread::_takeCachedCopy(const QString &cached, const QByteArray &hash, const QString &out)
{
    QFile copy(cached);
    // A missing file also has size 0, so one check covers both.
    if (copy.size() == 0 || !copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = copy.readAll();
    if (bytes.size() != copy.size())
        return false;
    // Compared as hex text, the form the boot list and fallback hashes are stored in.
    const QByteArray got = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (got != hash) {
        qDebug() << "Cache hash mismatch for" << QFileInfo(cached).fileName() << "expected:" << hash
                 << "got:" << got;
        return false;
    }
    QFile target(out);
    return target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           target.write(bytes) == bytes.size() && target.flush();
}

bool DfuThread::_downloadBootFile(const QString &url, const QString &out, const QByteArray &hash,
                                  const QString &cached)
{
    // Only an HTTP(S) download is given the cache path; any other URL leaves no cached copy.
    const bool remote =
        url.startsWith(QLatin1String("http:")) || url.startsWith(QLatin1String("https:"));
    FileDownloadJob download(url.toUtf8(), out, hash, _request.options.userAgent,
                             remote ? cached : QString());
    std::atomic<bool> succeeded{false};
    // DirectConnection stores the result in the thread that ends the download, so it is set before
    // wait() returns.
    connect(
        &download, &Job::ended, &download,
        [&succeeded](const JobResult &result) {
            if (!result.succeeded())
                qDebug() << "Boot file download failed:" << result.error().message();
            succeeded = result.succeeded();
        },
        Qt::DirectConnection);
    download.start();
    // Waits in 100 ms slices, passing a cancel to the download, until it has ended.
    while (!download.wait(CANCEL_POLL_MS)) {
        if (_cancelled)
            download.cancel();
    }
    if (_cancelled)
        return false;
    return succeeded;
}

void DfuThread::_forgetBootFiles()
{
    // Removes each file written so far and clears names and sources, so a later source starts from
    // an empty set.
    for (int i = 0; i < 3; i++) {
        if (!_bootFiles[i].isEmpty())
            QFile::remove(_bootFiles[i]);
        _bootFiles[i].clear();
        _bootSources[i].clear();
    }
}
