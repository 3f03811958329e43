#pragma once
// A throw-away root directory in which a first-boot script runs as it would on the board, but
// harmlessly: bash and a few core tools copied from this machine with their libraries, a user
// with uid 1000, and the writable places the script touches. It runs through chroot in a mount
// namespace of its own (with /proc, for bash's process substitution), so nothing outside the
// directory is reachable. Optionally the maker's helper programs are stubs that record their
// arguments. Root only.

#include "imagefiles.h"
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace q5test
{

class FirstBootRoot
{
public:
    // The helper programs the script prefers when they are installed.
    static QString imagerCustom()
    {
        return QStringLiteral("/usr/lib/pomelo-sys-mods/imager_custom");
    }
    static QString userconf() { return QStringLiteral("/usr/lib/userconf-pml/userconf"); }

    explicit FirstBootRoot(bool withHelpers) { _ok = _dir.isValid() && build(withHelpers); }

    bool ok() const { return _ok; }
    QString error() const { return _error; }
    QString path(const QString &inside = QString()) const { return _dir.path() + inside; }

    // Runs `script` as /boot/firstrun.sh, as systemd would on the first boot.
    CommandResult runFirstBootScript(const QByteArray &script, int timeoutMs = 30000) const
    {
        if (!writeFile(path("/boot/firstrun.sh"), script))
            return CommandResult();
        return run(QStringLiteral("unshare"),
                   {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount -t proc proc \"$0/proc\" && exec chroot \"$0\" "
                                   "/bin/bash /boot/firstrun.sh"),
                    path()},
                   timeoutMs);
    }

    QByteArray read(const QString &inside) const
    {
        QFile f(path(inside));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool exists(const QString &inside) const { return QFile::exists(path(inside)); }

    // The calls the helper stubs recorded, in order: program name, then its arguments.
    QList<QStringList> helperCalls() const
    {
        QList<QStringList> calls;
        for (int n = 0; QFile::exists(path("/calls/") + QString::number(n)); ++n) {
            const QList<QByteArray> words = read("/calls/" + QString::number(n)).split('\0');
            QStringList call;
            for (int i = 0; i + 1 < words.size(); ++i)
                call << QString::fromUtf8(words.at(i));
            calls << call;
        }
        return calls;
    }

    // Files under the root that were not there before the script ran, nor written by it in the
    // places it is meant to write: what an injected command would leave.
    QStringList filesOutside(const QStringList &expectedPrefixes) const
    {
        QStringList found;
        QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next().mid(path().size());
            if (_initialFiles.contains(file))
                continue;
            bool expected = false;
            for (const QString &prefix : expectedPrefixes)
                expected = expected || file.startsWith(prefix);
            if (!expected)
                found << file;
        }
        return found;
    }

private:
    QTemporaryDir _dir;
    QString _error;
    QSet<QString> _initialFiles;
    bool _ok = false;

    bool fail(const QString &what)
    {
        _error = what;
        return false;
    }

    bool copyWithLibraries(const QString &program)
    {
        const CommandResult which = sh(QStringLiteral("command -v %1").arg(program));
        if (!which.ok())
            return fail(QStringLiteral("'%1' is not installed").arg(program));
        const QString binary = QString::fromLocal8Bit(which.out).trimmed();
        QStringList files{binary};
        const CommandResult ldd = run(QStringLiteral("ldd"), {binary});
        for (const QByteArray &line : ldd.out.split('\n')) {
            for (const QByteArray &word : line.simplified().split(' ')) {
                if (word.startsWith('/'))
                    files << QString::fromLocal8Bit(word);
            }
        }
        for (const QString &file : files) {
            if (!QDir().mkpath(path(QFileInfo(file).path())))
                return fail(QStringLiteral("cannot create ") + file);
            QFile::remove(path(file));
            if (!run(QStringLiteral("cp"), {QStringLiteral("-L"), file, path(file)}).ok())
                return fail(QStringLiteral("cannot copy ") + file);
        }
        // The script calls some tools by their /bin name, some by their /usr/bin name.
        const QString name = QFileInfo(binary).fileName();
        for (const QString &dir : {QStringLiteral("/bin/"), QStringLiteral("/usr/bin/")}) {
            if (!QFile::exists(path(dir + name)))
                QFile::link(binary, path(dir + name)); // resolved inside the root
        }
        return true;
    }

    bool addScript(const QString &inside, const QByteArray &text)
    {
        QDir().mkpath(path(QFileInfo(inside).path()));
        return writeFile(path(inside), text) &&
               QFile::setPermissions(path(inside), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
    }

    bool build(bool withHelpers)
    {
        for (const char *dir : {"/bin", "/usr/bin", "/boot", "/proc", "/dev", "/tmp", "/calls",
                                "/home/pml", "/etc/ssh", "/etc/default", "/etc/wpa_supplicant",
                                "/etc/lightdm", "/var/lib/systemd/rfkill", "/var/run"}) {
            if (!QDir().mkpath(path(QString::fromLatin1(dir))))
                return fail(QStringLiteral("cannot create ") + dir);
        }
        for (const char *tool : {"bash", "cat", "tr", "sed", "rm", "chmod", "cut", "grep", "touch",
                                 "install", "mkdir", "chown"}) {
            if (!copyWithLibraries(QString::fromLatin1(tool)))
                return false;
        }
        QFile::link(QStringLiteral("/proc/self/fd"), path("/dev/fd"));
        if (!run(QStringLiteral("mknod"),
                 {path("/dev/null"), QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("3")})
                 .ok())
            return fail(QStringLiteral("cannot create /dev/null"));
        QFile::setPermissions(path("/dev/null"),
                              QFileDevice::ReadUser | QFileDevice::WriteUser |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther);
        bool ok = writeFile(path("/etc/passwd"), "root:x:0:0:root:/root:/bin/bash\n"
                                                 "pml:x:1000:1000::/home/pml:/bin/bash\n") &&
                  writeFile(path("/etc/group"), "root:x:0:\npml:x:1000:\n") &&
                  writeFile(path("/etc/nsswitch.conf"), "passwd: files\ngroup: files\n") &&
                  writeFile(path("/etc/hostname"), "orlith\n") &&
                  writeFile(path("/etc/hosts"), "127.0.0.1\tlocalhost\n127.0.1.1\torlith\n") &&
                  writeFile(path("/etc/ssh/sshd_config"), "") &&
                  writeFile(path("/etc/lightdm/lightdm.conf"), "[Seat:*]\n") &&
                  writeFile(path("/boot/cmdline.txt"),
                            "console=serial0 rootwait systemd.run=/boot/firstrun.sh") &&
                  addScript("/usr/bin/getent", "#!/bin/bash\n"
                                               "[ \"$1 $2\" = \"passwd 1000\" ] && "
                                               "echo pml:x:1000:1000::/home/pml:/bin/bash\n");
        if (ok && withHelpers) {
            const QByteArray stub = "#!/bin/bash\n"
                                    "n=0\n"
                                    "while [ -e /calls/$n ]; do n=$((n+1)); done\n"
                                    "printf '%s\\0' \"$0\" \"$@\" >/calls/$n\n";
            ok = addScript(imagerCustom(), stub) && addScript(userconf(), stub);
        }
        if (!ok)
            return fail(QStringLiteral("cannot write the root's files"));
        QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            _initialFiles.insert(it.next().mid(path().size()));
        return true;
    }
};

} // namespace q5test
