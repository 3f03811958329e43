/*
 * Scans, searches and extends the root directory one 32-byte entry at a time through the
 * partition's single position. _open() puts that position on the first entry and, on FAT32, resets
 * the current cluster and the set of visited clusters. Each _read() or _writeAtCurrentPos() then
 * moves on one entry and steps into the next cluster of the chain when a FAT32 cluster is used up.
 * Every public method calls _open() before it scans, but any FatTable call in between moves the
 * same position. Long names are gathered from the long-name entries that come before each 8.3
 * entry, and a new file gets a short name made unique with a numeric tail.
 */
#include "fatrootdirectory.h"

#include "devicewrapperpartition.h"
#include "fattable.h"

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QtEndian>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace
{

// A first name byte of this value marks a deleted entry. A real first byte of 0xE5 is stored as
// 0x05 instead.
constexpr uchar DeletedMarker = 0xE5;
// Set in the sequence number of the long-name entry that holds the end of the name; that entry
// comes first on disk.
constexpr uchar LastLongEntryFlag = 0x40;
constexpr int LongNameCharsPerEntry = 13;
constexpr int MaxLongNameLength = 255;
// The FAT standard's limit for one directory; more means a corrupt or hostile chain.
constexpr quint64 MaxDirectoryBytes = 65536 * 32;
// 20 long-name entries carry the longest name (255 characters and its NUL).
constexpr int MaxLongNameBuffer = 20 * LongNameCharsPerEntry;

const char *const Fat16RootDirFull = "FAT16: ran out of root directory entry space";

bool isLongNameEntry(const dir_entry &entry)
{
    // The top two attribute bits are masked off. A long-name entry has all four low bits set:
    // read-only, hidden, system and volume.
    return (entry.attributes & 0x3F) == fatattr::ReadOnlyHiddenSystemVolume;
}

bool isDeleted(const dir_entry &entry)
{
    return entry.name[0] == DeletedMarker;
}

bool isVolumeLabel(const dir_entry &entry)
{
    // Long-name entries also carry the volume bit, so they are ruled out first.
    return !isLongNameEntry(entry) && (entry.attributes & fatattr::VolumeLabel);
}

// Byte offsets of the three runs of UTF-16 characters in a long-name entry, and their lengths.
// They sit at odd offsets of the packed entry: they are read and written byte-wise, never through
// a reference to a misaligned character array.
constexpr struct {
    int offset;
    int count;
} LongNameRuns[] = {{offsetof(longfn_entry, name1), 5},
                    {offsetof(longfn_entry, name2), 6},
                    {offsetof(longfn_entry, name3), 2}};

QString longNameChars(const longfn_entry &lfn)
{
    // Each UTF-16 unit is read little-endian from the raw bytes. The three runs give 5 + 6 + 2 =
    // 13 characters in on-disk order.
    const auto *raw = reinterpret_cast<const uchar *>(&lfn);
    QString chars;
    for (const auto &run : LongNameRuns) {
        for (int i = 0; i < run.count; i++)
            chars += QChar(qFromLittleEndian<quint16>(raw + run.offset + 2 * i));
    }
    return chars;
}

// Puts the 13 characters into the entry's three runs.
void setLongNameChars(longfn_entry &lfn, const char16_t *chars)
{
    // Writes in the same order that longNameChars() reads and takes exactly 13 units from chars,
    // so the caller must supply that many.
    auto *raw = reinterpret_cast<uchar *>(&lfn);
    for (const auto &run : LongNameRuns) {
        for (int i = 0; i < run.count; i++)
            qToLittleEndian<quint16>(*chars++, raw + run.offset + 2 * i);
    }
}

// The lower-case "name.ext" form of an 8.3 entry, as it is compared with wanted names.
QString shortNameAsText(const dir_entry &entry)
{
    QByteArray raw(reinterpret_cast<const char *>(entry.name), 11);
    if (uchar(raw[0]) == 0x05) // stands for a real first byte of 0xE5
        raw[0] = char(DeletedMarker);
    // Name and extension are space-padded on disk. Trimming and lower-casing turn "README  TXT"
    // into "readme.txt", and a blank extension gives the name alone.
    QString text = QString::fromLatin1(raw.left(8)).trimmed().toLower();
    const QString ext = QString::fromLatin1(raw.mid(8, 3)).trimmed().toLower();
    if (!ext.isEmpty())
        text += QLatin1Char('.') + ext;
    return text;
}

// Characters a short name may not hold are replaced, so that the real tools accept the entry.
QByteArray sanitizedShortName(QByteArray name)
{
    static const QByteArray forbidden = QByteArrayLiteral("\"*+,./:;<=>?[\\]|");
    for (char &c : name) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7F || forbidden.contains(c))
            c = '_';
    }
    // name is always 11 bytes here. A leading space would read as padding and a leading 0xE5 as a
    // deleted entry.
    if (name[0] == ' ')
        name[0] = '_';
    else if (uchar(name[0]) == DeletedMarker)
        name[0] = 0x05;
    return name;
}

QByteArray basicShortName(const QString &longFilename)
{
    QByteArray name;
    // Only a name with exactly one dot is split: "notes.txt" becomes "NOTES   TXT", and ".bashrc"
    // becomes "_       BAS". Any other name is cut to 11 characters without upper-casing, with its
    // dots sanitized: "a.b.c" becomes "a_b_c      ". Characters that toLatin1() cannot map come
    // out as '?', which then becomes '_'.
    if (longFilename.count(QLatin1Char('.')) == 1) {
        const QByteArray upper = longFilename.toLatin1().toUpper();
        const int dot = upper.indexOf('.');
        name = upper.left(dot).left(8).leftJustified(8, ' ') +
               upper.mid(dot + 1).left(3).leftJustified(3, ' ');
    } else {
        name = longFilename.toLatin1().left(11).leftJustified(11, ' ');
    }
    return sanitizedShortName(name);
}

quint8 shortNameChecksum(const QByteArray &shortName)
{
    // Rotate-right-and-add over the 11 short-name bytes. Every long-name entry stores this value
    // to tie itself to its 8.3 entry.
    quint8 sum = 0;
    for (char c : shortName)
        sum = quint8(((sum & 1) << 7) + (sum >> 1) + uchar(c));
    return sum;
}

} // namespace

// The FAT32 cursor starts at the root cluster, and _open() resets it again before every scan.
FatRootDirectory::FatRootDirectory(DeviceWrapperPartition &io, const FatLayout &layout,
                                   FatTable &table)
    : _io(io), _layout(layout), _table(table),
      _fat32_currentCluster(layout.fat32_firstRootClusterNr)
{
}

void FatRootDirectory::_open()
{
    // FAT16 needs no cluster tracking because its root directory is one contiguous region.
    if (_layout.type == FAT16) {
        _io.seek(_layout.fat16RootDirStart());
        return;
    }
    _fat32_currentCluster = _layout.fat32_firstRootClusterNr;
    // The visited set restarts with the root cluster, so a chain that loops back to the start is
    // caught.
    _fat32_visitedClusters = {_layout.fat32_firstRootClusterNr};
    _table.seekCluster(_layout.fat32_firstRootClusterNr);
}

bool FatRootDirectory::_atEndOfCurrentCluster() const
{
    // True only on FAT32, and only once the position has just passed the last byte of the current
    // cluster.
    return _layout.type == FAT32 &&
           _io.pos() == _layout.clusterOffset(_fat32_currentCluster) + _layout.bytesPerCluster;
}

void FatRootDirectory::_enterNextCluster(bool zeroExistingCluster)
{
    // Counts the cluster about to be entered. With 4096-byte clusters the 2 MiB limit allows 512
    // clusters, so entering a 513th fails.
    if (quint64(_fat32_visitedClusters.size() + 1) * _layout.bytesPerCluster > MaxDirectoryBytes)
        throw std::runtime_error("Corrupt file system. Root directory has more than 65536 entries");

    quint32 next = _table.getFAT(_fat32_currentCluster);
    bool allocated = false;
    // At the end of the chain the directory grows by a new cluster linked after the current one.
    // When reading, this means no end marker was found; when writing, it is how the directory
    // grows.
    if (_table.isEndOfChain(next)) {
        if (!zeroExistingCluster)
            qDebug() << "Reached end of FAT32 root directory, but no end-of-directory marker "
                        "found. Adding one in new cluster.";
        next = _table.allocateCluster(_fat32_currentCluster);
        allocated = true;
    } else if (_fat32_visitedClusters.contains(next)) {
        throw std::runtime_error("Circular cluster references in FAT32 directory detected");
    }

    _layout.checkCluster(next);
    _fat32_visitedClusters.insert(next);
    _fat32_currentCluster = next;
    // A freshly allocated cluster is always zeroed. During writes an existing next cluster is
    // zeroed too, so it reads as empty after a new end marker.
    if (allocated || zeroExistingCluster)
        _table.zeroCluster(next);
    _table.seekCluster(next);
}

bool FatRootDirectory::_read(dir_entry *result)
{
    // The FAT16 region has a fixed end. Reaching it without a zero-name entry means the directory
    // has no end marker.
    if (_layout.type == FAT16 && _io.pos() + sizeof(dir_entry) > _layout.fat16RootDirEnd())
        throw std::runtime_error(
            "Reached end of FAT16 root directory section, but no end-of-directory marker found");

    _io.read(reinterpret_cast<char *>(result), sizeof(dir_entry));
    // A first byte of 0 ends the directory. Stepping back onto this entry leaves _seekToEnd()
    // exactly where the next entry must be written.
    if (result->name[0] == 0) {
        _io.seek(_io.pos() - sizeof(dir_entry));
        return false;
    }
    // The next cluster is entered only after a whole entry is consumed, so the position always
    // sits at the start of an entry.
    if (_atEndOfCurrentCluster())
        _enterNextCluster(false);
    return true;
}

void FatRootDirectory::_writeAtCurrentPos(const dir_entry &dirEntry)
{
    // Refused before any byte is written, so the fixed FAT16 region is never overrun.
    if (_layout.type == FAT16 && _io.pos() + sizeof(dir_entry) > _layout.fat16RootDirEnd())
        throw std::runtime_error(Fat16RootDirFull);

    _io.write(reinterpret_cast<const char *>(&dirEntry), sizeof(dir_entry));
    // Passing true makes the next cluster, whether existing or new, start out zeroed.
    if (_atEndOfCurrentCluster())
        _enterNextCluster(true);
}

bool FatRootDirectory::_shortNameExists(const QByteArray &shortName)
{
    dir_entry entry;
    _open();
    // Raw 11-byte comparison. Volume labels are not skipped, so a label with the same bytes also
    // counts as a taken name.
    while (_read(&entry)) {
        if (isDeleted(entry) || isLongNameEntry(entry))
            continue;
        if (!std::memcmp(entry.name, shortName.constData(), sizeof(entry.name)))
            return true;
    }
    return false;
}

void FatRootDirectory::update(const dir_entry &dirEntry)
{
    dir_entry entry;
    _open();
    for (;;) {
        // Written in place: the cluster-following of _writeAtCurrentPos() would zero the next
        // directory cluster when the entry is the last of its cluster.
        const quint64 entryPos = _io.pos();
        // Reaching the end marker means no 8.3 entry with this short name exists.
        if (!_read(&entry))
            throw std::runtime_error("Error locating existing directory entry");
        if (isDeleted(entry) || isLongNameEntry(entry) || isVolumeLabel(entry))
            continue;
        // The match is on the raw 11-byte short name, which create() made unique when it wrote the
        // entry.
        if (!std::memcmp(entry.name, dirEntry.name, sizeof(entry.name))) {
            // Returns to the entry's start, which was taken before _read() moved past it and
            // possibly into the next cluster.
            _io.seek(entryPos);
            _io.write(reinterpret_cast<const char *>(&dirEntry), sizeof(dir_entry));
            return;
        }
    }
}

bool FatRootDirectory::find(const QString &longFilename, dir_entry *entry)
{
    if (longFilename.isEmpty())
        throw std::runtime_error("Filename cannot not be empty");

    // Used only for the 8.3 comparison, because shortNameAsText() produces lower case.
    const QString wanted = longFilename.toLower();
    QString longName;
    dir_entry candidate;
    _open();
    while (_read(&candidate)) {
        // A deleted entry ends any long name being gathered, so that name cannot attach to a later
        // file.
        if (isDeleted(candidate)) {
            longName.clear();
        } else if (isLongNameEntry(candidate)) {
            longfn_entry lfn;
            std::memcpy(&lfn, &candidate, sizeof(lfn));
            // The entry flagged as last comes first on disk and starts a new name.
            if ((lfn.sequence & LastLongEntryFlag) || longName.size() >= MaxLongNameBuffer)
                longName.clear();
            // Entries arrive last part first, so each one is prepended. A 20-character name has
            // its characters 14 to 20 on disk before characters 1 to 13. Clearing the buffer at
            // 260 units keeps a run of corrupt entries from growing it without bound.
            longName.prepend(longNameChars(lfn));
        } else if (isVolumeLabel(candidate)) {
            longName.clear();
        } else {
            // The name ends at its NUL, and the 0xFFFF padding after it is cut along with it.
            const int nul = longName.indexOf(QChar(0));
            if (nul >= 0)
                longName.truncate(nul);
            // An 8.3 entry without a long name is matched by its short form. Otherwise only the
            // long name is compared.
            const bool match = longName.isEmpty()
                                   ? shortNameAsText(candidate) == wanted
                                   : longName.compare(longFilename, Qt::CaseInsensitive) == 0;
            if (match) {
                *entry = candidate;
                return true;
            }
            // The gathered name belongs to this entry only.
            longName.clear();
        }
    }
    return false;
}

QByteArray FatRootDirectory::_uniqueShortName(const QString &longFilename)
{
    const QByteArray shortName = basicShortName(longFilename);
    if (!_shortNameExists(shortName))
        return shortName;

    // The tails 0 through 99 replace the end of the base name: "LONGNAMETXT" becomes "LONGNAM7TXT"
    // for n = 7 and "LONGNA12TXT" for n = 12. Each try rescans the whole directory.
    for (int n = 0; n <= 99; n++) {
        const QByteArray digits = QByteArray::number(n);
        const QByteArray numbered = shortName.left(8 - digits.size()) + digits + shortName.right(3);
        if (!_shortNameExists(numbered))
            return numbered;
    }
    throw std::runtime_error("Error finding available short filename");
}

void FatRootDirectory::_seekToEnd()
{
    // Leaves the position on the zero-name entry, because _read() steps back onto it.
    dir_entry entry;
    _open();
    while (_read(&entry)) {
    }
}

dir_entry FatRootDirectory::create(const QString &longFilename)
{
    // Counted in UTF-16 units, the same units the long-name entries store.
    if (longFilename.size() > MaxLongNameLength)
        throw std::runtime_error("Filename too long");

    const QByteArray shortName = _uniqueShortName(longFilename);
    const quint8 checksum = shortNameChecksum(shortName);

    QList<char16_t> units;
    for (QChar c : longFilename)
        units.append(c.unicode());
    // A NUL ends the name, and 0xFFFF fills the rest of the last entry. A 20-character name takes
    // 21 units, so runs = 2 and 5 padding units bring it to 26.
    units.append(0);
    const int runs = (units.size() + LongNameCharsPerEntry - 1) / LongNameCharsPerEntry;
    while (units.size() < runs * LongNameCharsPerEntry)
        units.append(0xFFFF);

    _seekToEnd();
    // Checked up front so that a full root directory is left exactly as it was.
    const quint64 entriesNeeded = runs + 2;
    // The count covers the long-name entries, the 8.3 entry and the new end marker. The first
    // long-name entry overwrites the old end marker.
    if (_layout.type == FAT16 &&
        _io.pos() + entriesNeeded * sizeof(dir_entry) > _layout.fat16RootDirEnd())
        throw std::runtime_error(Fat16RootDirFull);

    // The highest sequence number is written first, as it comes first on disk, and only that entry
    // carries the last-entry flag.
    for (int k = runs; k >= 1; k--) {
        longfn_entry lfn;
        std::memset(&lfn, 0, sizeof(lfn));
        lfn.sequence = quint8(k | (k == runs ? LastLongEntryFlag : 0));
        lfn.attributes = fatattr::ReadOnlyHiddenSystemVolume;
        lfn.checksum = checksum;
        setLongNameChars(lfn, units.constData() + (k - 1) * LongNameCharsPerEntry);
        // Copied into a dir_entry so that it goes through the same write path and cluster stepping
        // as every other entry.
        dir_entry raw;
        std::memcpy(&raw, &lfn, sizeof(raw));
        _writeAtCurrentPos(raw);
    }

    const QDateTime now = QDateTime::currentDateTime();
    dir_entry shortEntry;
    std::memset(&shortEntry, 0, sizeof(shortEntry));
    std::memcpy(shortEntry.name, shortName.constData(), sizeof(shortEntry.name));
    // Starts with cluster 0 and size 0. writeFile() fills these in later through update().
    shortEntry.attributes = fatattr::Archive;
    shortEntry.createTime = QTimeToFATtime(now.time());
    shortEntry.createDate = QDateToFATdate(now.date());
    _writeAtCurrentPos(shortEntry);

    dir_entry endMarker;
    std::memset(&endMarker, 0, sizeof(endMarker));
    _writeAtCurrentPos(endMarker);

    // Only the entry is returned, not its position, so later changes find it again by short name
    // through update().
    return shortEntry;
}
