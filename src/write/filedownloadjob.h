#pragma once

#include "job.h"

#include <QByteArray>
#include <QString>

// Downloads a small file (a board's boot file) as it is into a plain file, checked against its
// SHA-256 when one is given; a copy made on the way is kept only when the hash was right.
class FileDownloadJob : public Job
{
    Q_OBJECT
public:
    // Boot files are a few megabytes; a server sending more is not sending a boot file.
    static constexpr qint64 MAX_SIZE = 1024ll * 1024 * 1024;

    FileDownloadJob(const QByteArray &url, const QString &path, const QByteArray &expectedHash,
                    const QByteArray &userAgent, const QString &verifiedCopy = QString(),
                    QObject *parent = nullptr);
    ~FileDownloadJob() override;

protected:
    JobResult execute() override;

private:
    const QByteArray _url;
    const QString _path;
    const QByteArray _expectedHash;
    const QByteArray _userAgent;
    const QString _verifiedCopy;
};
