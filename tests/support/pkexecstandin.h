#pragma once
// pkexec as the tests need it: first on PATH, it runs the program as root with the environment
// cleared as pkexec clears it and PKEXEC_UID set to the caller's uid (pkexecstandin.c). It is
// installed setuid root in a directory of its own, so a caller running as another user (through
// setpriv) gets root as through pkexec. Each call's arguments are logged; the program can be run
// inside a network namespace, and the stand-in can refuse as a user refusing the prompt. The
// stand-in is built with netfeeder's tests (tests/netfeeder), which every full build includes.

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

namespace q5test
{

class PkexecStandIn
{
public:
    struct Options {
        QString netns;
        bool refuse = false;
    };

    PkexecStandIn() : PkexecStandIn(Options()) {}
    explicit PkexecStandIn(const Options &options) : _oldPath(qgetenv("PATH"))
    {
        _valid = install(options);
        qputenv("PATH", _dir.path().toLocal8Bit() + ':' + _oldPath);
    }
    ~PkexecStandIn() { qputenv("PATH", _oldPath); }
    PkexecStandIn(const PkexecStandIn &) = delete;
    PkexecStandIn &operator=(const PkexecStandIn &) = delete;

    bool isValid() const { return _valid; }
    QString program() const { return _dir.filePath(QStringLiteral("pkexec")); }
    QString directory() const { return _dir.path(); }
    QString logPath() const { return _dir.filePath(QStringLiteral("calls.log")); }
    QStringList loggedCalls() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void clearLog() const { QFile::remove(logPath()); }

    // Arguments that run `program` through the stand-in as `uid` (and its group of the same
    // number), as a user of that uid would call pkexec.
    QStringList asUser(uint uid, const QStringList &programAndArguments) const
    {
        return QStringList{QStringLiteral("--reuid=%1").arg(uid),
                           QStringLiteral("--regid=%1").arg(uid), QStringLiteral("--clear-groups"),
                           program()} +
               programAndArguments;
    }

private:
    bool install(const Options &options)
    {
        if (!_dir.isValid() || ::chmod(QFile::encodeName(_dir.path()).constData(), 0755) != 0)
            return false;
        const QByteArray target = QFile::encodeName(program());
        if (!QFile::copy(QStringLiteral(Q5_BINARY_DIR "/tests/netfeeder/q5_pkexec_standin"), program()) ||
            ::chown(target.constData(), 0, 0) != 0 || ::chmod(target.constData(), 04755) != 0)
            return false;
        QFile conf(_dir.filePath(QStringLiteral("pkexec.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        conf.write("log=" + QFile::encodeName(logPath()) + '\n');
        conf.write("path=" + QFile::encodeName(_dir.path()) + ":/usr/sbin:/usr/bin:/sbin:/bin\n");
        if (!options.netns.isEmpty())
            conf.write("netns=" + options.netns.toLocal8Bit() + '\n');
        if (options.refuse)
            conf.write("refuse=1\n");
        return true;
    }

    QTemporaryDir _dir;
    QByteArray _oldPath;
    bool _valid = false;
};

} // namespace q5test
