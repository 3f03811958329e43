/*
 * Resolves the invoking user from PKEXEC_UID, or from the process's real ids when it is unset, and
 * checks a directory descriptor with fstat against that user's uid and a mode mask. Any rejection
 * writes its reason through the caller's pointer.
 */
#include "invoker.h"

#include <QByteArray>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<Invoker> findInvoker()
{
    Invoker invoker;
    const QByteArray pkexecUid = qgetenv("PKEXEC_UID");
    if (pkexecUid.isNull()) {
        invoker.uid = getuid();
        invoker.gid = getgid();
        return invoker;
    }
    bool ok = false;
    const uint uid = pkexecUid.toUInt(&ok, 10);
    // Beyond toUInt's own check, the first character must be a decimal digit.
    if (!ok || pkexecUid.isEmpty() || pkexecUid.at(0) < '0' || pkexecUid.at(0) > '9')
        return std::nullopt;
    invoker.uid = uid_t(uid);
    // An account without an entry gets no group of root's.
    const passwd *entry = getpwuid(invoker.uid);
    invoker.gid = entry ? entry->pw_gid : gid_t(65534);
    return invoker;
}

bool isInvokersPrivateDirectory(int directory, const Invoker &invoker, bool ownerOnly,
                                QString *reason)
{
    struct stat status {
    };
    if (fstat(directory, &status) != 0 || !S_ISDIR(status.st_mode)) {
        *reason = QStringLiteral("not a directory");
        return false;
    }
    if (status.st_uid != invoker.uid) {
        *reason = QStringLiteral("owned by uid %1, not by uid %2").arg(status.st_uid).arg(invoker.uid);
        return false;
    }
    // ownerOnly forbids any group or other access; otherwise only group and other write bits are
    // refused, so 0755 passes and 0775 fails.
    const mode_t forbidden = ownerOnly ? mode_t(S_IRWXG | S_IRWXO) : mode_t(S_IWGRP | S_IWOTH);
    if ((status.st_mode & forbidden) != 0) {
        *reason = QStringLiteral("mode %1 lets others in").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
        return false;
    }
    return true;
}
