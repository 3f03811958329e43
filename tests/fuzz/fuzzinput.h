#pragma once
// What the fuzz targets share: a Qt application object for the code that needs an event loop, a
// quiet message log, and the fuzz input as a file in memory (memfd) for the code that reads files
// by path or through a QFile. Nothing touches the disk.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace q5fuzz
{

inline void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// Once per process, from LLVMFuzzerInitialize. Log lines cost time and say nothing here unless
// Q5_FUZZ_LOG is set.
inline void initialize(int *argc, char ***argv)
{
    if (!qEnvironmentVariableIsSet("Q5_FUZZ_LOG"))
        qInstallMessageHandler(quietMessages);
    static QCoreApplication app(*argc, *argv);
}

// The bytes as a file in memory, readable by path while the object lives. With a virtual size
// larger than the data the rest reads as zeros, without taking memory.
class MemoryFile
{
public:
    MemoryFile(const uint8_t *data, size_t size, quint64 virtualSize = 0)
    {
        _fd = memfd_create("q5fuzz", MFD_CLOEXEC);
        if (_fd < 0)
            std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(_fd, data + done, size - done);
            if (n <= 0)
                std::abort();
            done += size_t(n);
        }
        if (virtualSize > size && ftruncate(_fd, off_t(virtualSize)) != 0)
            std::abort();
        ::lseek(_fd, 0, SEEK_SET);
    }
    ~MemoryFile() { ::close(_fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(_fd); }
    int fd() const { return _fd; }

private:
    int _fd = -1;
};

// Splits the input at a separator line, for targets that take several documents at once.
inline QList<QByteArray> splitDocuments(const uint8_t *data, size_t size, int parts)
{
    QList<QByteArray> documents =
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\x1e');
    while (documents.size() < parts)
        documents.append(QByteArray());
    return documents.mid(0, parts);
}

} // namespace q5fuzz
