// Block maps (.bmap) of arbitrary bytes through the parser, as they are and with their own
// checksum made right (so that the fuzzer reaches past it), then the map's ranges walked as a
// write by the map walks them. A map that parses must hold what the writer relies on.

#include "blockmap.h"
#include "blockmapfeed.h"
#include "fuzzinput.h"

#include <QCryptographicHash>

namespace
{
// The input with the digest inside its checksum element replaced by the right one.
QByteArray resigned(QByteArray xml, const QByteArray &tag, QCryptographicHash::Algorithm method)
{
    const qsizetype open = xml.indexOf("<" + tag + ">");
    if (open < 0)
        return QByteArray();
    const qsizetype from = open + tag.size() + 2;
    const qsizetype close = xml.indexOf("</" + tag + ">", from);
    if (close < 0)
        return QByteArray();
    const QByteArray stated = xml.mid(from, close - from).trimmed();
    if (stated.isEmpty())
        return QByteArray();
    const qsizetype at = xml.indexOf(stated, from);
    xml.replace(at, stated.size(), QByteArray(stated.size(), '0'));
    xml.replace(at, stated.size(), QCryptographicHash::hash(xml, method).toHex());
    return xml;
}

void check(const QByteArray &xml)
{
    QString why;
    const BlockMap map = BlockMap::parse(xml, &why);
    if (!map.isValid()) {
        if (why.isEmpty() || !map.ranges().empty())
            std::abort();
        return;
    }
    quint64 mapped = 0, previousEnd = 0;
    for (const BlockMap::Range &r : map.ranges()) {
        if (r.start >= r.end || r.end > map.imageSize() || (mapped && r.start < previousEnd))
            std::abort();
        mapped += r.end - r.start;
        previousEnd = r.end;
    }
    if (mapped != map.mappedBytes())
        std::abort();
    // What a write by the map reads: always forward, never past the image, ending at its end.
    const BlockMapFeed feed(map);
    quint64 position = 0;
    for (size_t steps = 0; position < map.imageSize(); ++steps) {
        const quint64 start = feed.nextReadStart(position);
        if (start < position || start > map.imageSize() || steps > 2 * map.ranges().size() + 2)
            std::abort();
        const quint64 length = feed.readLength(start, 4 * 1024 * 1024);
        if (start + length > map.imageSize())
            std::abort();
        position = length ? start + length : map.imageSize();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    check(xml);
    check(resigned(xml, "BmapFileChecksum", QCryptographicHash::Sha256));
    check(resigned(xml, "BmapFileChecksum", QCryptographicHash::Sha1));
    check(resigned(xml, "BmapFileSHA1", QCryptographicHash::Sha1));
    return 0;
}
