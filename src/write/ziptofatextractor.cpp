/*
 * Puts a zip archive's files onto a card's FAT32 first partition instead of writing an image.
 * run() uses the partition where the system already mounted it, or mounts it itself, confirms the
 * directory is a mount point, extracts into it, then unmounts only its own mount and ejects the
 * device. Extraction streams the source through libarchive once, feeding every byte into a SHA-256
 * digest, drains the rest after the last entry so the digest covers all input, and compares the
 * result with the expected hash. On any failure the created entries are deleted and the source's
 * copy is dropped.
 */
#include "ziptofatextractor.h"

#include "linuxdrivelist.h"
#include "mountutils.h"
#include "source.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace
{
// Rounds of one-second waits for the system to show the partition mounted.
constexpr int MOUNT_SEARCH_ROUNDS = 3;
constexpr int MOUNT_CHECKS = 3;
// Limit for each mount or umount run, and again for the wait after a kill.
constexpr int MOUNT_TOOL_TIMEOUT_MS = 60000;
// Restore times, never overwrite, refuse symbolic links, ".." and absolute paths in entry names.
constexpr int EXTRACT_FLAGS = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_NO_OVERWRITE |
                              ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                              ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

// Warnings are only logged; results below ARCHIVE_WARN throw with the library's text, or with the
// fallback when it gives none.
void throwIfFatal(int result, struct archive *a, const char *fallback)
{
    if (result >= ARCHIVE_OK)
        return;
    const char *text = archive_error_string(a);
    qDebug() << (text ? text : fallback);
    if (result < ARCHIVE_WARN)
        throw std::runtime_error(text ? text : fallback);
}
} // namespace

ZipToFatExtractor::ZipToFatExtractor(Source &source, const QString &device,
                                     const QByteArray &expectedHash, JobContext &context)
    : _source(source), _device(device), _expectedHash(expectedHash), _context(context),
      _digest(QCryptographicHash::Sha256)
{
}

JobError ZipToFatExtractor::run()
{
    // A mount the system made is used as it is and left mounted; only a mount this job made is
    // unmounted and its directory removed.
    QString mountDir = _findMountedFileSystem();
    bool mountedByJob = false;
    if (mountDir.isEmpty()) {
        if (!_mountPartition(mountDir))
            return JobError(JobError::Kind::Device, tr("Error mounting FAT32 partition"));
        mountedByJob = true;
    }
    bool mounted = false;
    // Up to three checks a second apart, since a new mount may not show at once.
    for (int check = 0; check < MOUNT_CHECKS && !mounted; ++check) {
        mounted = _isMountPoint(mountDir);
        if (!mounted)
            QThread::sleep(1);
    }
    if (!mounted) {
        // A directory found among the system's mounts is never removed here.
        if (mountedByJob)
            QDir().rmdir(mountDir);
        return JobError(JobError::Kind::Device,
                        tr("Operating system did not mount FAT32 partition"));
    }
    const JobError error = _extractInto(mountDir);
    if (mountedByJob)
        _unmountJobMount(mountDir);
    // The device is ejected whether extraction failed or not.
    eject_disk(QFile::encodeName(_device).constData());
    // Reported only now: until the file system is unmounted the card must not be taken out.
    return error;
}

JobError ZipToFatExtractor::_extractInto(const QString &mountDir)
{
    // The disk writer places entries at their relative paths, so the mount point becomes the
    // current directory; every path below puts the previous one back.
    const QString previousDir = QDir::currentPath();
    if (!QDir::setCurrent(mountDir))
        return JobError(JobError::Kind::Device,
                        tr("Error changing to directory '%1'").arg(mountDir));

    struct archive *a = archive_read_new();
    struct archive *disk = archive_write_disk_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    // Owners from the archive are restored only when running as root.
    archive_write_disk_set_options(disk,
                                   EXTRACT_FLAGS | (::geteuid() == 0 ? ARCHIVE_EXTRACT_OWNER : 0));
    // Every byte must pass the digest once, in order: the archive is read without seeking.
    archive_read_open(a, this, nullptr, &ZipToFatExtractor::_archiveRead, nullptr);

    QStringList files, dirs;
    JobError error;
    try {
        _extractFiles(a, disk, files, dirs);
        _drain();
        _checkHash();
    } catch (const std::exception &e) {
        _source.dropCopy();
        _deleteExtractedFiles(files, dirs);
        const QString text = QString::fromUtf8(e.what());
        // A cancel outranks any message; the text thrown by _checkHash() marks a hash mismatch,
        // and every other failure is a source error.
        error = _context.cancelled ? JobError::cancelled()
                                   : JobError(text.startsWith(QLatin1String("Download corrupt"))
                                                  ? JobError::Kind::HashMismatch
                                                  : JobError::Kind::Source,
                                              tr("Error extracting archive: %1").arg(text));
    }
    archive_read_free(a);
    archive_write_free(disk);
    QDir::setCurrent(previousDir);
    return error;
}

QString ZipToFatExtractor::_findMountedFileSystem()
{
    // Devices are compared case-insensitively, and one with no mount point or with several counts
    // as not found.
    const std::string device = _device.toLower().toStdString();
    QString found;
    // Each round waits a second and lists all devices again; a later match replaces an earlier
    // one, and a cancel ends the search with whatever was found so far.
    for (int round = 0; round < MOUNT_SEARCH_ROUNDS && !_context.cancelled; ++round) {
        QThread::sleep(1);
        for (const Drivelist::DeviceDescriptor &d : Drivelist::ListStorageDevices()) {
            std::string name = d.device;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (name == device && d.mountpoints.size() == 1)
                found = QString::fromStdString(d.mountpoints.front());
        }
    }
    return found;
}

bool ZipToFatExtractor::_mountPartition(QString &mountDir)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/q5-orl-imager-mount-XXXXXX"));
    if (!dir.isValid())
        return false;
    // The directory must outlive the QTemporaryDir to be mounted on; the failing paths below
    // remove it themselves.
    dir.setAutoRemove(false);
    mountDir = dir.path();

    // A device name ending in a digit takes "p" before the partition number: "/dev/mmcblk0" gives
    // "/dev/mmcblk0p1", while "/dev/sdb" gives "/dev/sdb1".
    const bool endsInDigit = !_device.isEmpty() && _device.back().isDigit();
    const QString partition = _device + QLatin1String(endsInDigit ? "p1" : "1");
    QProcess mount;
    mount.setProcessChannelMode(QProcess::MergedChannels);
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("vfat"), partition, mountDir});
    const bool finished = mount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    // A run that passes the time limit is killed and waited for, and then counts as a failure
    // below.
    if (!finished && mount.state() != QProcess::NotRunning) {
        mount.kill();
        mount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    }
    if (!finished || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        qDebug() << "mount" << partition << "failed:" << mount.readAll();
        QDir().rmdir(mountDir);
        return false;
    }
    return true;
}

bool ZipToFatExtractor::_isMountPoint(const QString &dir)
{
    struct stat self, parent;
    const QByteArray path = QFile::encodeName(dir);
    // A mount point lies on a different device from its parent directory, while an unmounted
    // directory shares its parent's.
    return ::stat(path.constData(), &self) == 0 &&
           ::stat((path + "/..").constData(), &parent) == 0 && self.st_dev != parent.st_dev;
}

void ZipToFatExtractor::_unmountJobMount(const QString &mountDir)
{
    QProcess umount;
    umount.setProcessChannelMode(QProcess::MergedChannels);
    umount.start(QStringLiteral("umount"), {mountDir});
    if (!umount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS) && umount.state() != QProcess::NotRunning) {
        umount.kill();
        umount.waitForFinished(MOUNT_TOOL_TIMEOUT_MS);
    }
    // A failed unmount is only logged; the job's result stays the extraction's.
    if (umount.exitStatus() != QProcess::NormalExit || umount.exitCode() != 0)
        qDebug() << "umount" << mountDir << "failed:" << umount.readAll();
    // Never recursive: should the unmount have failed, the card's files must stay.
    QDir().rmdir(mountDir);
}

void ZipToFatExtractor::_extractFiles(struct archive *a, struct archive *disk, QStringList &files,
                                      QStringList &dirs)
{
    for (;;) {
        struct archive_entry *entry;
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return;
        throwIfFatal(r, a, "archive header error");

        // An entry the disk writer refuses, for example an existing file or a path the secure
        // flags reject, is logged and skipped; the next header read passes over its data and the
        // job goes on.
        if (archive_write_header(disk, entry) < ARCHIVE_OK) {
            const char *text = archive_error_string(disk);
            qDebug() << "Not extracted:" << archive_entry_pathname(entry) << ":"
                     << (text ? text : "");
        } else {
            // Every entry that was created is recorded, empty ones too, so that a failed job
            // leaves nothing of the archive behind.
            const QString path = QString::fromUtf8(archive_entry_pathname(entry));
            (archive_entry_filetype(entry) == AE_IFDIR ? dirs : files).append(path);
            // Each block is written at the offset the reader gives, within the entry's file.
            if (archive_entry_size(entry) > 0) {
                const void *buff;
                size_t size;
                la_int64_t offset;
                int result;
                while ((result = archive_read_data_block(a, &buff, &size, &offset)) !=
                       ARCHIVE_EOF) {
                    throwIfFatal(result, a, "archive data error");
                    throwIfFatal(int(archive_write_data_block(disk, buff, size, offset)), disk,
                                 "write error");
                    // Progress counts extracted bytes, not archive bytes.
                    _context.progress.written += size;
                }
            }
        }
        // Finishing is checked for refused entries as well as written ones, and a fatal result
        // ends the extraction.
        throwIfFatal(archive_write_finish_entry(disk), disk, "write error");
    }
}

// The archive reader stops short of the end (a zip's central directory is never read when
// streaming): the rest still goes through the digest.
void ZipToFatExtractor::_drain()
{
    const void *buffer = nullptr;
    while (!_inputEnded && _archiveRead(nullptr, this, &buffer) > 0) {
    }
}

void ZipToFatExtractor::_checkHash()
{
    // Compared as bytes with the lower-case hex that toHex() gives; an empty expected hash skips
    // the comparison.
    const QByteArray computed = _digest.result().toHex();
    qDebug() << "Hash of compressed multi-file zip:" << computed;
    if (!_expectedHash.isEmpty() && _expectedHash != computed) {
        qDebug() << "Mismatch with expected hash:" << _expectedHash;
        throw std::runtime_error("Download corrupt. SHA256 does not match");
    }
    // The copy is kept only when there was a hash to check it against, and the cache is then told
    // that hash.
    if (!_expectedHash.isEmpty() && _source.keepCopy())
        _context.cacheCompleted(computed);
}

// Takes copies because parents are added while walking. Files go first, then directories in
// reverse order of recording; rmdir leaves any directory that is not empty.
void ZipToFatExtractor::_deleteExtractedFiles(QStringList files, QStringList dirs)
{
    qDebug() << "Deleting extracted files";
    for (const QString &file : files) {
        QFile::remove(file);
        const QString parent = QFileInfo(file).path();
        // Parents of files are added since an archive need not list them as entries; "." is the
        // mount point itself and is never removed.
        if (parent != QLatin1String(".") && !dirs.contains(parent))
            dirs.append(parent);
    }
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it)
        QDir().rmdir(*it);
    qDebug() << "Files:" << files;
    qDebug() << "Directories:" << dirs;
}

ssize_t ZipToFatExtractor::_archiveRead(struct archive *, void *self, const void **buffer)
{
    auto *extractor = static_cast<ZipToFatExtractor *>(self);
    // Once the end was seen, no further read reaches the source, as both _drain() and libarchive
    // may ask again.
    if (extractor->_inputEnded) {
        *buffer = nullptr;
        return 0;
    }
    const qint64 got = extractor->_source.read(buffer);
    // Only bytes handed on to the reader enter the digest, in order, so it is the digest of the
    // archive exactly as read.
    if (got > 0)
        extractor->_digest.addData(static_cast<const char *>(*buffer), int(got));
    // A failed read's -1 is passed on, which libarchive takes as an error; only 0 marks the end.
    extractor->_inputEnded = got == 0;
    return ssize_t(got);
}
