/*
 * Two helpers for the QSettings file, working through POSIX calls. One makes the file readable and
 * writable only by its owner. The other replaces a file the user cannot write with a new copy of
 * the same bytes.
 */
#include "settingsfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void settings_keep_private(const QSettings &settings)
{
    const QString name = settings.fileName();
    if (name.isEmpty())
        return;
    QDir().mkpath(QFileInfo(name).absolutePath());
    // With O_CREAT and mode 0600, a new file is private from the start. fchmod then narrows an
    // existing file, whose mode open leaves unchanged.
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        qDebug() << "Cannot make the settings file private:" << strerror(errno);
    if (fd >= 0)
        ::close(fd);
}

void settings_recreate_unwritable()
{
    QSettings settings;
    if (settings.isWritable() || settings.fileName().isEmpty())
        return;
    const QString name = settings.fileName();
    qDebug() << "Settings file" << name << "not writable. Recreating it";
    QFile f(name);
    QByteArray contents;
    if (f.open(QIODevice::ReadOnly)) {
        contents = f.readAll();
        f.close();
    }
    // Removing the file and writing it again makes the current user its owner, which needs write
    // access to the directory.
    f.remove();
    if (f.open(QIODevice::WriteOnly)) {
        f.write(contents);
        f.close();
        // sync lets QSettings write its pending values to the new file.
        settings.sync();
    } else {
        qDebug() << "Error deleting and recreating settings file. Please remove manually.";
    }
}
