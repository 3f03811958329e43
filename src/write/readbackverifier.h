#pragma once

#include "jobcontext.h"
#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>

class QFile;

// Reads what was written back from the medium, past the page cache, and compares it with the
// digest of what was written. A first block still held back is not on the medium yet: its copy
// stands for it. Switching verification off meanwhile ends the read-back and counts as a pass; a
// cancel ends the job.
class ReadbackVerifier
{
    Q_DECLARE_TR_FUNCTIONS(DownloadThread)
public:
    static JobError verify(QFile &file, qint64 writtenLength, const QByteArray &writtenDigest,
                           JobContext &context, const char *head = nullptr, size_t headLength = 0);
};
