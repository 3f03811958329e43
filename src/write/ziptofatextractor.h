#pragma once

#include "acceleratedcryptographichash.h"
#include "jobcontext.h"
#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <archive.h>

class Source;

// Extracts the files of a zip archive onto the FAT file system of a freshly formatted drive: the
// one the desktop mounted, or one mounted for the job. The expected hash is that of the archive
// itself, taken over every byte as it arrives; a failure removes what was extracted. The drive
// is unmounted (when the job mounted it) and ejected at the end.
class ZipToFatExtractor
{
    Q_DECLARE_TR_FUNCTIONS(DownloadExtractThread)
public:
    ZipToFatExtractor(Source &source, const QString &device, const QByteArray &expectedHash,
                      JobContext &context);

    // The source must be open.
    JobError run();

private:
    QString _findMountedFileSystem();
    bool _mountPartition(QString &mountDir);
    static bool _isMountPoint(const QString &dir);
    JobError _extractInto(const QString &mountDir);
    void _extractFiles(struct archive *a, struct archive *disk, QStringList &files,
                       QStringList &dirs);
    void _drain();
    void _checkHash();
    void _deleteExtractedFiles(QStringList files, QStringList dirs);
    void _unmountJobMount(const QString &mountDir);
    static ssize_t _archiveRead(struct archive *, void *self, const void **buffer);

    Source &_source;
    const QString _device;
    const QByteArray _expectedHash;
    JobContext &_context;
    AcceleratedCryptographicHash _digest;
    bool _inputEnded = false;
};
