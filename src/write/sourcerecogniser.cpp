/*
 * Recognises a source's format from its first bytes. The decoders' own magic checks come first,
 * then a table of archive signatures, and last a web-text test, with Raw for anything else.
 * namedFormat() reads the format that a name's last suffix claims, leaving out a URL's query and
 * fragment. check() combines the two: empty input always fails, acceptAnyBytes skips every other
 * test, a named format the bytes do not match fails, and web text fails whatever the name.
 */
#include "sourcerecogniser.h"

#include "gzipimagedecoder.h"
#include "xzimagedecoder.h"
#include "zstdimagedecoder.h"

#include <QUrl>

namespace
{
struct Signature {
    SourceRecogniser::Format format;
    QByteArray magic;
};

// The formats the archive library reads (those decoded on their own tell their magic).
const Signature ARCHIVE_SIGNATURES[] = {
    {SourceRecogniser::Format::Bzip2, QByteArray("BZh")},
    {SourceRecogniser::Format::Zip, QByteArray("PK\x03\x04", 4)},
    {SourceRecogniser::Format::Zip, QByteArray("PK\x05\x06", 4)},
    {SourceRecogniser::Format::SevenZip, QByteArray("7z\xBC\xAF\x27\x1C", 6)},
};

// How web pages, XML error documents and raw HTTP replies begin (compared in lower case, after
// a byte-order mark and white space).
const char *const WEB_STARTS[] = {"<!doctype", "<html", "<head",   "<body", "<title",
                                  "<?xml",     "<!--",  "http/1.", "http/2"};

// Each format appears once here, so _suffixText() finds a single suffix for it.
const struct {
    const char *suffix;
    SourceRecogniser::Format format;
} NAMED_FORMATS[] = {
    {"xz", SourceRecogniser::Format::Xz},     {"gz", SourceRecogniser::Format::Gzip},
    {"bz2", SourceRecogniser::Format::Bzip2}, {"zst", SourceRecogniser::Format::Zstd},
    {"zip", SourceRecogniser::Format::Zip},   {"7z", SourceRecogniser::Format::SevenZip},
};

QByteArray withoutLeadingSpace(const QByteArray &bytes)
{
    // Only one leading byte-order mark is dropped, and only space, tab, CR and LF count as white
    // space after it.
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    return text.mid(i);
}

bool looksLikeWebText(const QByteArray &firstBytes)
{
    // Sixteen bytes are enough for the longest start ("<!doctype" has nine), and lower-casing lets
    // "<HTML" or "HTTP/1.1" match.
    const QByteArray start = withoutLeadingSpace(firstBytes).left(16).toLower();
    for (const char *web : WEB_STARTS)
        if (start.startsWith(web))
            return true;
    return false;
}
} // namespace

SourceRecogniser::Format SourceRecogniser::recognise(const QByteArray &firstBytes)
{
    const char *data = firstBytes.constData();
    const size_t length = size_t(firstBytes.size());
    // Compressed formats are tried before the archive table and the web-text test, so bytes that
    // match a magic are never called web text.
    if (XzImageDecoder::hasMagic(data, length))
        return Format::Xz;
    if (ZstdImageDecoder::hasMagic(data, length))
        return Format::Zstd;
    if (GzipImageDecoder::hasMagic(data, length))
        return Format::Gzip;
    for (const Signature &s : ARCHIVE_SIGNATURES)
        if (firstBytes.startsWith(s.magic))
            return s.format;
    return looksLikeWebText(firstBytes) ? Format::WebText : Format::Raw;
}

SourceRecogniser::Format SourceRecogniser::namedFormat(const QString &name)
{
    // A URL's query and fragment are not part of its file name.
    const QUrl url(name);
    const QString path =
        url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1 ? url.path() : name;
    // section(-1) is the text after the last dot; when the only dot is in a directory, as in
    // "dir.d/image", the suffix "d/image" holds a '/' and the name counts as Raw.
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (!path.contains(QLatin1Char('.')) || suffix.contains(QLatin1Char('/')))
        return Format::Raw;
    for (const auto &named : NAMED_FORMATS)
        if (suffix == QLatin1String(named.suffix))
            return named.format;
    return Format::Raw;
}

JobError SourceRecogniser::check(const QString &name, const QByteArray &firstBytes,
                                 bool acceptAnyBytes)
{
    // Empty input is refused before acceptAnyBytes is looked at, so even an explicit choice cannot
    // write nothing.
    if (firstBytes.isEmpty())
        return JobError(JobError::Kind::Source, tr("The image '%1' is empty.").arg(name));
    if (acceptAnyBytes)
        return JobError();
    const Format found = recognise(firstBytes);
    const Format named = namedFormat(name);
    // A name without a known suffix is never compared with the bytes; a name with one must match
    // exactly, so an "image.gz" whose bytes are xz fails here.
    if (named != Format::Raw && found != named) {
        const QString text = tr("'%1' is not an %2 file (it starts with %3)")
                                 .arg(name, _suffixText(named), _preview(firstBytes, found));
        return JobError(JobError::Kind::Source,
                        found == Format::WebText
                            ? tr("%1: the download may have been replaced by a web page.").arg(text)
                            : text + QLatin1Char('.'));
    }
    // Reached when the name says nothing or matches, so web text under a name like "image.img" is
    // still refused.
    if (found == Format::WebText)
        return JobError(JobError::Kind::Source,
                        tr("'%1' is not a disk image but a web page or a server's reply (it "
                           "starts with %2).")
                            .arg(name, _preview(firstBytes, found)));
    return JobError();
}

QString SourceRecogniser::_suffixText(Format format)
{
    for (const auto &named : NAMED_FORMATS)
        if (named.format == format)
            return QLatin1Char('.') + QLatin1String(named.suffix);
    return QString();
}

// Text is quoted up to its first line end; other bytes are shown in hex.
QString SourceRecogniser::_preview(const QByteArray &firstBytes, Format format)
{
    if (format == Format::WebText) {
        const QByteArray text = withoutLeadingSpace(firstBytes);
        qsizetype end = 0;
        // Stops at the first control or non-ASCII byte, or after 40 bytes, so only the start of
        // the first line is quoted.
        while (end < text.size() && end < 40 && text[end] >= ' ' && text[end] < 0x7F)
            ++end;
        return QLatin1Char('\'') + QString::fromLatin1(text.left(end)) + QLatin1Char('\'');
    }
    // Non-text formats show at most eight bytes as space-separated hex.
    return tr("the bytes %1").arg(QString::fromLatin1(firstBytes.left(8).toHex(' ')));
}
