#pragma once

#include "joberror.h"

#include <QString>
#include <QtGlobal>

// Where a job's image comes from. open() gets the first bytes in hand (or the reason there are
// none) before anything is done to the destination; read() then hands the input out piece by
// piece, in order. A source watches its job's cancel flag: a read that waits ends within a second
// of a cancel, with -1.
class Source
{
public:
    virtual ~Source() = default;

    virtual JobError open() = 0;
    // The next piece of input, valid until the next call: its length, 0 at the end, -1 on failure
    // (error() says why).
    virtual qint64 read(const void **data) = 0;
    virtual JobError error() const = 0;
    // The path or URL the user knows the source by, for messages.
    virtual QString name() const { return QString(); }

    // A source that can go back (a local file) lets the archive reader seek, and a plain image be
    // read straight into the write block.
    virtual bool canSeek() const { return false; }
    virtual qint64 seek(qint64 offset, int whence);
    virtual qint64 readInto(char *buffer, qint64 length);
    // The input is piped in (standard input) rather than a file or a download.
    virtual bool isPiped() const { return false; }
    // The input's length where it is known beforehand (a local file), else -1.
    virtual qint64 size() const { return -1; }

    // The input arrived whole and is the expected image: keep the copy made on the way (the
    // download cache). False when there is none.
    virtual bool keepCopy() { return false; }
    // The input is not the image, or the job failed: the copy goes.
    virtual void dropCopy() {}
};
