#pragma once
// The file a TFTP transfer sends, looked up beneath the served directory. The directory is opened
// once: every file is looked up beneath that descriptor (no "..", no symbolic link, no magic
// link), must be a regular file with one link, and is opened with the file-system identity of the
// user the files belong to. A request for "uniflash<N>" serves part N of ten of the file
// "uniflash" (the image), each part a whole number of sectors.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <optional>
#include <sys/types.h>
#include <utility>

class TftpServedFile
{
public:
    explicit TftpServedFile(const QString &directory);
    ~TftpServedFile();
    TftpServedFile(const TftpServedFile &) = delete;
    TftpServedFile &operator=(const TftpServedFile &) = delete;

    // Opens the served directory; false with the reason.
    bool openDirectory(QString *reason);
    // The served directory, opened O_PATH; -1 before openDirectory().
    int directoryDescriptor() const;
    QString directoryPath() const;
    // Files are opened with this user's and group's file-system identity (when running as root).
    void setFileOwner(uid_t uid, gid_t gid);

    // Opens what a read request names; false when it is refused.
    bool open(const QByteArray &requested);
    void close();
    // Reads at most `size` bytes of the transfer, `offset` bytes into it; 0 at its end.
    qint64 read(char *data, qint64 size, qint64 offset);

    // What a transfer of the open file sends: the part, or the whole file.
    qint64 transferSize() const;
    // Of the whole file, parts and all.
    qint64 fileSize() const;
    bool isImagePart() const;
    int partIndex() const;
    // The size of each of the image's ten parts, as of the last part opened.
    qint64 partSize() const;
    // The name a finished transfer is known by: the file's own name, "uniflash<N>" for a part.
    QByteArray servedName() const;

private:
    bool openPart(const QByteArray &requested);
    bool openPlainFile(const QByteArray &requested);
    int openInDirectory(const QByteArray &name);
    int openAsFileOwner(const QByteArray &name);
    bool adopt(int fd);

    QDir _directory;
    int _directoryFd = -1;
    std::optional<std::pair<uid_t, gid_t>> _fileOwner;
    QFile _file;
    QString _openedPath;
    bool _imagePart = false;
    int _partIndex = 0;
    qint64 _partSize = 0;
};
