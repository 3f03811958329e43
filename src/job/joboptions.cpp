/*
 * Supplies the build's defaults for a job's User-Agent and repository server, both taken from
 * config.h.
 */
#include "joboptions.h"

#include "config.h"

QByteArray JobOptions::defaultUserAgent()
{
    return QByteArrayLiteral("Mozilla/5.0 q5-orl-imager/" Q5_VERSION_STR);
}

QString JobOptions::defaultRepositoryServer()
{
    return QStringLiteral(Q5_REPOSITORY_SERVER);
}
