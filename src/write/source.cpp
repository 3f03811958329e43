/*
 * Sources that cannot go back refuse seeking and direct reads with -1.
 */
#include "source.h"

qint64 Source::seek(qint64, int)
{
    return -1;
}

qint64 Source::readInto(char *, qint64)
{
    return -1;
}
