#include "tftpservedfile.h"

#include "netfeederprotocol.h"
#include "tftplog.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using TftpLog::plain;
using TftpLog::printable;
using TftpLog::tagged;

namespace
{

constexpr int partCount = NetfeederProtocol::imagePartCount;
constexpr qint64 sectorSize = NetfeederProtocol::sectorSize;
const QByteArray imageFileName = NetfeederProtocol::imageFile;

// The decimal number that follows the first "uniflash"; -1 unless it names one of the ten parts
// (anything else would be served from past the end of the image).
int partIndexOf(const QByteArray &requested)
{
    const QByteArray rest = requested.mid(requested.indexOf(imageFileName) + imageFileName.size());
    int digits = 0;
    while (digits < rest.size() && rest.at(digits) >= '0' && rest.at(digits) <= '9')
        ++digits;
    bool ok = false;
    const int index = digits > 0 && digits <= 9 ? rest.left(digits).toInt(&ok) : -1;
    return ok && index < partCount ? index : -1;
}

} // namespace

TftpServedFile::TftpServedFile(const QString &directory) : _directory(directory) {}

TftpServedFile::~TftpServedFile()
{
    if (_directoryFd >= 0)
        ::close(_directoryFd);
}

bool TftpServedFile::openDirectory(QString *reason)
{
    if (_directoryFd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(_directory.absolutePath());
    _directoryFd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (_directoryFd < 0) {
        *reason = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

int TftpServedFile::directoryDescriptor() const
{
    return _directoryFd;
}

QString TftpServedFile::directoryPath() const
{
    return _directory.absolutePath();
}

void TftpServedFile::setFileOwner(uid_t uid, gid_t gid)
{
    _fileOwner = std::make_pair(uid, gid);
}

bool TftpServedFile::open(const QByteArray &requested)
{
    _file.close();
    _imagePart = false;
    _openedPath = _directory.absoluteFilePath(QString::fromLocal8Bit(requested));
    if (requested.contains(imageFileName))
        return openPart(requested);
    return openPlainFile(requested);
}

void TftpServedFile::close()
{
    _file.close();
}

qint64 TftpServedFile::read(char *data, qint64 size, qint64 offset)
{
    if (_imagePart)
        size = std::min<qint64>(size, std::max<qint64>(_partSize - offset, 0));
    if (size == 0)
        return 0;
    return std::max<qint64>(_file.read(data, size), 0);
}

qint64 TftpServedFile::transferSize() const
{
    return _imagePart ? _partSize : _file.size();
}

qint64 TftpServedFile::fileSize() const
{
    return _file.size();
}

bool TftpServedFile::isImagePart() const
{
    return _imagePart;
}

int TftpServedFile::partIndex() const
{
    return _partIndex;
}

qint64 TftpServedFile::partSize() const
{
    return _partSize;
}

QByteArray TftpServedFile::servedName() const
{
    if (!_imagePart)
        return QFile::encodeName(QFileInfo(_openedPath).fileName());
    const QByteArray name = imageFileName + QByteArray::number(_partIndex);
    plain("_lastFileName: " + printable(name));
    return name;
}

// Opens `name` beneath the directory opened at start, whatever its path leads to now: nothing
// that leads out of it (.., absolute paths), no symbolic or magic link anywhere on the way, and
// only a regular file with a single link (a hard link to a file elsewhere has two). The files
// belong to the user, so they are opened with the user's file-system identity: a file only the
// administrator may read stays closed whatever the name.
int TftpServedFile::openInDirectory(const QByteArray &name)
{
    if (_directoryFd < 0) {
        errno = EBADF;
        return -1;
    }
    const int fd = openAsFileOwner(name);
    if (fd < 0)
        return -1;
    struct stat status {
    };
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

int TftpServedFile::openAsFileOwner(const QByteArray &name)
{
    open_how how{};
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    // setfsuid() changes only the calling thread, and only for this one call.
    const bool asOwner = _fileOwner && geteuid() == 0;
    if (asOwner) {
        setfsgid(_fileOwner->second);
        setfsuid(_fileOwner->first);
    }
    const int fd = int(syscall(SYS_openat2, _directoryFd, name.constData(), &how, sizeof how));
    const int openError = errno;
    if (asOwner) {
        setfsuid(0);
        setfsgid(0);
    }
    errno = openError;
    return fd;
}

// Hands the descriptor to the file; false (the descriptor closed) when there is none to take.
bool TftpServedFile::adopt(int fd)
{
    if (fd >= 0 && _file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    const int openError = errno;
    if (fd >= 0)
        ::close(fd);
    errno = openError;
    return false;
}

bool TftpServedFile::openPlainFile(const QByteArray &requested)
{
    if (!adopt(openInDirectory(requested))) {
        qWarning().noquote() << "[feedertftp] refusing" << printable(requested) << ":"
                             << strerror(errno);
        return false;
    }
    tagged("current file is now: " + printable(requested));
    return true;
}

bool TftpServedFile::openPart(const QByteArray &requested)
{
    plain(QStringLiteral("[feedertftp] file mode is uniflash!"));
    const int partIndex = partIndexOf(requested);
    if (partIndex < 0) {
        qWarning().noquote() << "[feedertftp] no part number 0 to 9 in" << printable(requested);
        return false;
    }
    _partIndex = partIndex;
    _openedPath = _directory.absoluteFilePath(QString::fromLatin1(imageFileName));
    plain("opening: " + _openedPath);
    if (!adopt(openInDirectory(imageFileName))) {
        tagged("file open failed: " + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const qint64 fileSize = _file.size();
    _partSize = fileSize / partCount;
    tagged(QStringLiteral("current file is now: %1 with offset: %2 filesize: %3 partsize: %4")
               .arg(printable(requested))
               .arg(_partIndex)
               .arg(fileSize)
               .arg(_partSize));
    if (_partSize % sectorSize != 0) {
        plain(QStringLiteral("image part size not multiples of 512 this cannot write to mmc"));
        _file.close();
        return false;
    }
    if (_partSize > NetfeederProtocol::maxImagePartSize) {
        qWarning().noquote() << "[feedertftp] image of" << fileSize
                             << "bytes is too large for the board, which takes at most"
                             << NetfeederProtocol::maxImageSize << "bytes";
        _file.close();
        return false;
    }
    if (_partSize == 0) {
        qWarning().noquote() << "[feedertftp] image too small to be split into ten parts";
        _file.close();
        return false;
    }
    if (!_file.seek(_partSize * _partIndex))
        plain(QStringLiteral("set file offset failed!"));
    _imagePart = true;
    return true;
}
