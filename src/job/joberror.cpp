/*
 * cancelled() builds a Cancelled error, with an empty message by default.
 */
#include "joberror.h"

JobError::JobError(Kind kind, const QString &message) : _kind(kind), _message(message) {}

JobError JobError::cancelled(const QString &message)
{
    return JobError(Kind::Cancelled, message);
}
