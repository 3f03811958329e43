#pragma once
// Who started netfeeder: the user pkexec names in PKEXEC_UID, or, started without pkexec, the
// real user of the process. netfeeder serves that user's files and talks only to that user.

#include <QString>
#include <optional>
#include <sys/types.h>

struct Invoker {
    uid_t uid = 0;
    gid_t gid = 0;
};

// Nothing when PKEXEC_UID is set but is no plain decimal user id.
std::optional<Invoker> findInvoker();

// Checks that `directory` (opened O_PATH) belongs to the invoker and that nobody else may write
// in it; the reason otherwise.
bool isInvokersPrivateDirectory(int directory, const Invoker &invoker, bool ownerOnly,
                                QString *reason);
