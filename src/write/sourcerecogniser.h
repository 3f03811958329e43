#pragma once

#include "joberror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Tells what a source's first bytes are, compares that with what its name says, and refuses
// what must not reach a drive: an empty source, a name that says a compressed or archive format
// over bytes that are not that format (a web page saved under the image's name), and bytes that
// read as a web page or an HTTP reply whatever the name (what a captive portal hands out).
// Writing such bytes anyway is the user's explicit choice (`acceptAnyBytes`).
class SourceRecogniser
{
    Q_DECLARE_TR_FUNCTIONS(SourceRecogniser)
public:
    enum class Format { Raw, Xz, Gzip, Bzip2, Zstd, Zip, SevenZip, WebText };

    // How many first bytes recognition looks at (fewer when the source is shorter).
    static constexpr int SIGNATURE_LENGTH = 512;
    // How many first bytes tell a compressed or archive format.
    static constexpr size_t MAGIC_LENGTH = 6;

    static Format recognise(const QByteArray &firstBytes);
    // The format a file or URL name says by its last suffix; Raw for every other name.
    static Format namedFormat(const QString &name);

    // `name` is the path or URL the user gave, shown in the message.
    static JobError check(const QString &name, const QByteArray &firstBytes, bool acceptAnyBytes);

private:
    static QString _suffixText(Format format);
    static QString _preview(const QByteArray &firstBytes, Format format);
};
