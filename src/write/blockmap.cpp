/*
 * Parses and checks a bmap XML block map, version 1.4 or 2.x, into sorted byte ranges of the image
 * with optional per-range digests. _parse reads the header elements and raw block ranges in one
 * pass, then checks the file's own checksum, and only then the sizes, counts and order of the
 * ranges before turning blocks into byte offsets. parse returns a default BlockMap on any failure,
 * so a half-filled map never reaches callers. firstRangeEndingAfter relies on the ranges being
 * sorted and disjoint.
 */
#include "blockmap.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>

namespace
{
constexpr quint64 MIN_BLOCK_SIZE = 512;
constexpr quint64 MAX_BLOCK_SIZE = 64 * 1024 * 1024;
// Far beyond any drive, and small enough that no block number times the block size overflows.
constexpr quint64 MAX_IMAGE_SIZE = quint64(1) << 52;

// Decimal only: empty text, other characters and values beyond 64 bits fail, and a leading '+',
// which toULongLong would take, is refused.
bool parseNumber(QStringView text, quint64 *value)
{
    bool ok = false;
    *value = text.trimmed().toULongLong(&ok, 10);
    return ok && !text.trimmed().startsWith(QLatin1Char('+'));
}

// A digest of up to 32 bytes in hexadecimal; its length in bytes, or -1 when it is none.
int parseHex(QStringView text, BlockMap::Digest *digest)
{
    const QByteArray hex = text.trimmed().toLatin1();
    if (hex.isEmpty() || hex.size() % 2 != 0 || size_t(hex.size()) > 2 * digest->size())
        return -1;
    // fromHex skips characters that are not hex digits, so they are rejected here rather than
    // silently shortening the digest.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return -1;
    }
    const QByteArray raw = QByteArray::fromHex(hex);
    // Fills only the first bytes; the rest of *digest keeps what it held.
    std::copy(raw.begin(), raw.end(), digest->begin());
    return int(raw.size());
}

// True only for a digest of exactly length bytes.
bool parseHex(QStringView text, size_t length, BlockMap::Digest *digest)
{
    return parseHex(text, digest) == int(length);
}

struct Header {
    int major = 0;
    int minor = 0;
    quint64 imageSize = 0;
    quint64 blockSize = 0;
    quint64 blocksCount = 0;
    quint64 mappedCount = 0;
    QString checksumType;
    QString fileChecksum;
    // Bits of the Seen enum in _parse, one for each required element met.
    int seen = 0;
};
} // namespace

BlockMap BlockMap::parse(const QByteArray &xml, QString *error)
{
    BlockMap map;
    if (!map._parse(xml, error))
        return BlockMap();
    return map;
}

// Index of the first range whose end lies beyond offset, or the range count when none does. With
// ranges [0,4096) and [8192,12288), offset 100 gives 0, 4096 gives 1 and 12288 gives 2.
size_t BlockMap::firstRangeEndingAfter(quint64 offset) const
{
    const auto it = std::upper_bound(_ranges.begin(), _ranges.end(), offset,
                                     [](quint64 o, const Range &r) { return o < r.end; });
    return size_t(it - _ranges.begin());
}

bool BlockMap::_parse(const QByteArray &xml, QString *error)
{
    const auto fail = [error](const QString &why) {
        *error = why;
        return false;
    };
    if (xml.size() > MAX_FILE_SIZE)
        return fail(tr("the file is larger than %1 MiB").arg(MAX_FILE_SIZE / (1024 * 1024)));

    QXmlStreamReader reader(xml);
    // Skips the prolog up to the root element.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        // Entities declared in a DTD could blow the text up: a map has no use for one.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return fail(tr("it declares a document type"));
    }
    if (reader.tokenType() != QXmlStreamReader::StartElement || reader.name() != u"bmap")
        return fail(tr("it is not a block map"));

    Header h;
    // "2.0" gives two numbers; "2" or "1.4.1" split into other counts, leave both flags false and
    // are refused, as is "1.3".
    const QStringList version =
        reader.attributes().value(QLatin1String("version")).toString().split('.');
    bool majorOk = false, minorOk = false;
    if (version.size() == 2) {
        h.major = version[0].toInt(&majorOk);
        h.minor = version[1].toInt(&minorOk);
    }
    const bool legacy = majorOk && minorOk && h.major == 1 && h.minor >= 4;
    if (!legacy && !(majorOk && minorOk && h.major == 2))
        return fail(tr("format version \"%1\" is not supported (1.4 and 2.x are)")
                        .arg(version.join('.').left(16)));
    // Version 1.4 names the range attribute and the file checksum after SHA-1; 2.x uses generic
    // names and gives the type in ChecksumType.
    const QString rangeChecksumName = legacy ? QStringLiteral("sha1") : QStringLiteral("chksum");
    const QString fileChecksumName =
        legacy ? QStringLiteral("BmapFileSHA1") : QStringLiteral("BmapFileChecksum");

    enum Seen { ImageSize = 1, BlockSize = 2, BlocksCount = 4, Mapped = 8, File = 16, Map = 32 };
    std::vector<std::pair<quint64, quint64>> blockRanges;
    // Each range's digest as it stands (its length checked once the checksum type is known):
    // 0 bytes when it has none, -1 when it is no digest.
    std::vector<std::pair<BlockMap::Digest, int>> rangeDigests;
    // Reads the root's children until its end tag or an XML error; the elements may come in any
    // order.
    while (reader.readNextStartElement()) {
        // A copy: reading the element's text moves the reader past its name.
        const QString name = reader.name().toString();
        quint64 *number = name == u"ImageSize"           ? &h.imageSize
                          : name == u"BlockSize"         ? &h.blockSize
                          : name == u"BlocksCount"       ? &h.blocksCount
                          : name == u"MappedBlocksCount" ? &h.mappedCount
                                                         : nullptr;
        if (number) {
            if (!parseNumber(reader.readElementText(), number))
                return fail(tr("<%1> is not a number").arg(name));
            h.seen |= name == u"ImageSize"     ? ImageSize
                      : name == u"BlockSize"   ? BlockSize
                      : name == u"BlocksCount" ? BlocksCount
                                               : Mapped;
        } else if (name == u"ChecksumType") {
            h.checksumType = reader.readElementText().trimmed();
        } else if (name == fileChecksumName) {
            h.fileChecksum = reader.readElementText().trimmed();
            h.seen |= File;
        } else if (name == u"BlockMap") {
            h.seen |= Map;
            while (reader.readNextStartElement()) {
                if (reader.name() != u"Range")
                    return fail(tr("<BlockMap> holds <%1>").arg(reader.name().toString()));
                // The cap is checked before storing, so an oversized map fails before the vectors
                // grow further.
                if (blockRanges.size() >= MAX_RANGES)
                    return fail(tr("it lists more than %1 ranges").arg(MAX_RANGES));
                const QStringView digestText = reader.attributes().value(rangeChecksumName);
                BlockMap::Digest digest{};
                // 0 means no digest, and parseHex gives -1 for text that is no digest.
                const int length = digestText.isEmpty() ? 0 : parseHex(digestText, &digest);
                rangeDigests.emplace_back(digest, length);
                const QString text = reader.readElementText();
                const qsizetype dash = text.indexOf(QLatin1Char('-'));
                quint64 first = 0, last = 0;
                // "10-12" gives 10 and 12, and "7" gives 7 and 7; "-5" or "5-" fail because one
                // side is empty.
                const bool ok = dash < 0 ? parseNumber(text, &first) && (last = first, true)
                                         : parseNumber(QStringView(text).left(dash), &first) &&
                                               parseNumber(QStringView(text).mid(dash + 1), &last);
                if (!ok || last < first)
                    return fail(tr("the range \"%1\" is not a range of blocks")
                                    .arg(text.trimmed().left(40)));
                blockRanges.emplace_back(first, last);
            }
        } else {
            // Unknown elements are skipped with everything they contain.
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        return fail(tr("it is not well-formed XML (%1)").arg(reader.errorString()));
    // ChecksumType is not required here: a 2.x map without it fails below as an unsupported type.
    if ((h.seen & (ImageSize | BlockSize | BlocksCount | Mapped | File | Map)) !=
        (ImageSize | BlockSize | BlocksCount | Mapped | File | Map))
        return fail(tr("it lacks the image size, block size, counts, its own checksum or the "
                       "ranges"));

    // Legacy maps are always SHA-1, whatever ChecksumType says.
    if (legacy || h.checksumType == u"sha1")
        _checksum = Checksum::Sha1;
    else if (h.checksumType == u"sha256")
        _checksum = Checksum::Sha256;
    else
        return fail(tr("checksum type \"%1\" is not supported").arg(h.checksumType.left(16)));
    // A damaged or edited file is told as such, before what the damage made of its contents.
    if (!_checkFileChecksum(xml, fileChecksumName.toLatin1(), h.fileChecksum.toLatin1(), error))
        return false;

    if (h.imageSize == 0 || h.imageSize > MAX_IMAGE_SIZE)
        return fail(tr("the image size %1 is out of bounds").arg(h.imageSize));
    if (h.blockSize < MIN_BLOCK_SIZE || h.blockSize > MAX_BLOCK_SIZE ||
        h.blockSize % MIN_BLOCK_SIZE != 0)
        return fail(tr("the block size %1 is not a multiple of 512 up to 64 MiB").arg(h.blockSize));
    // The block count must be the image size over the block size, rounded up: 10000 bytes in
    // 4096-byte blocks need 3.
    if (h.blocksCount != (h.imageSize + h.blockSize - 1) / h.blockSize)
        return fail(tr("%1 blocks of %2 bytes do not make an image of %3 bytes")
                        .arg(h.blocksCount)
                        .arg(h.blockSize)
                        .arg(h.imageSize));

    quint64 mapped = 0;
    _ranges.reserve(blockRanges.size());
    for (size_t i = 0; i < blockRanges.size(); ++i) {
        const auto [first, last] = blockRanges[i];
        if (last >= h.blocksCount)
            return fail(tr("the range %1-%2 lies beyond the image's %3 blocks")
                            .arg(first)
                            .arg(last)
                            .arg(h.blocksCount));
        // Each range must start after the previous one ends, which keeps _ranges sorted and
        // disjoint.
        if (i > 0 && first <= blockRanges[i - 1].second)
            return fail(
                tr("the range %1-%2 overlaps or precedes the one before it").arg(first).arg(last));
        mapped += last - first + 1;
        Range range;
        range.start = first * h.blockSize;
        // The last block may be partial: block 2 of a 10000-byte image with 4096-byte blocks ends
        // at 10000, not 12288.
        range.end = std::min((last + 1) * h.blockSize, h.imageSize);
        if (rangeDigests[i].second != 0) {
            range.digest = rangeDigests[i].first;
            // The length is checked only now, because the checksum type is known only after every
            // element is read.
            if (rangeDigests[i].second != int(digestLength(_checksum)))
                return fail(tr("the checksum of the range %1-%2 is not a %3 digest")
                                .arg(first)
                                .arg(last)
                                .arg(_checksum == Checksum::Sha1 ? "SHA-1" : "SHA-256"));
            range.hasDigest = true;
        }
        _mappedBytes += range.end - range.start;
        _ranges.push_back(range);
    }
    if (mapped != h.mappedCount)
        return fail(tr("it maps %1 blocks but says %2").arg(mapped).arg(h.mappedCount));
    _imageSize = h.imageSize;
    _blockSize = h.blockSize;
    return true;
}

// The map's checksum is over the file with the checksum itself written as zeros.
bool BlockMap::_checkFileChecksum(const QByteArray &xml, const QByteArray &element,
                                  const QByteArray &stated, QString *error) const
{
    BlockMap::Digest unused;
    // The stated checksum must be hex of exactly the digest length of the chosen type.
    if (!parseHex(QString::fromLatin1(stated), digestLength(_checksum), &unused)) {
        *error = tr("its own checksum is not a digest of its checksum type");
        return false;
    }
    // The search starts at the checksum element's tag, so an equal string earlier in the file is
    // not the one replaced.
    const qsizetype at = xml.indexOf(stated, xml.indexOf("<" + element));
    QByteArray zeroed = xml;
    // Each character of the checksum becomes '0', so the file keeps its length.
    zeroed.replace(at, stated.size(), QByteArray(stated.size(), '0'));
    const QByteArray computed = QCryptographicHash::hash(zeroed, hashAlgorithm()).toHex();
    // toHex gives lowercase digits, so an uppercase stated checksum still matches.
    if (computed != stated.toLower()) {
        *error = tr("its own checksum does not match: the file is damaged or was edited");
        return false;
    }
    return true;
}
