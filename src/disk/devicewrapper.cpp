/*
 * Gives byte-level reads and writes on a device file through a cache of whole blocks, and finds
 * partitions 1 to 4 from a GPT or an MBR. pread and pwrite split a byte range into pieces within
 * blocks and get each block through _cachedBlock. Writes only mark cached blocks dirty, and sync,
 * also run by the destructor, puts them on the device. When the cache is full, clean blocks are
 * evicted and dirty ones stay, so too many unsynced changes throw. Every failure is thrown as
 * std::runtime_error.
 */
#include "devicewrapper.h"

#include "devicewrapperblockcacheentry.h"
#include "devicewrapperfatpartition.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

constexpr quint64 SectorSize = 512;
// This is the largest sector number whose byte offset still fits in quint64. The GPT checks use it
// so that sector * SectorSize cannot overflow.
constexpr quint64 MaxSectorNumber = std::numeric_limits<quint64>::max() / SectorSize;

std::string deviceErrorText(const QFile *file)
{
    // A short read without an error from the device means the device ended early.
    if (file->error() == QFileDevice::NoError)
        return "unexpected end of device";
    return file->errorString().toStdString();
}

} // namespace

DeviceWrapper::DeviceWrapper(QFile *file, QObject *parent) : QObject(parent), _file(file) {}

DeviceWrapper::~DeviceWrapper()
{
    try {
        // A destructor must not throw, so a failed final write is only logged, and those changes
        // do not reach the device.
        sync();
    } catch (const std::runtime_error &e) {
        qWarning() << "Error writing the last changes to the device:" << e.what();
    }
}

void DeviceWrapper::_seekToBlock(quint64 blockNr)
{
    // Block numbers whose byte offset would overflow qint64 are rejected before the
    // multiplication.
    if (blockNr > quint64(std::numeric_limits<qint64>::max()) / BlockSize ||
        !_file->seek(qint64(blockNr * BlockSize)))
        throw std::runtime_error("Error seeking device");
}

void DeviceWrapper::_makeRoomInCache()
{
    if (_blockcache.size() < MaxCachedBlocks)
        return;
    // A full cache drops every clean entry at once, not just one.
    for (auto it = _blockcache.begin(); it != _blockcache.end();)
        it = it->second->dirty ? std::next(it) : _blockcache.erase(it);
    // Only dirty blocks are left at this point. The caller must sync or discard before writing
    // more.
    if (_blockcache.size() >= MaxCachedBlocks)
        throw std::runtime_error("Too many changes to hold before writing them to the device");
}

// The cached entry of a block; a block not cached yet is read from the device, or, when it is
// about to be overwritten whole, created without reading.
DeviceWrapperBlockCacheEntry *DeviceWrapper::_cachedBlock(quint64 blockNr, bool readFromDevice)
{
    const auto found = _blockcache.find(blockNr);
    if (found != _blockcache.end())
        return found->second.get();

    _makeRoomInCache();
    auto entry = std::make_unique<DeviceWrapperBlockCacheEntry>(nullptr, BlockSize);
    if (readFromDevice) {
        _seekToBlock(blockNr);
        // A short read throws before the entry is stored, so a failed read leaves the cache
        // unchanged.
        if (_file->read(entry->block, BlockSize) != qint64(BlockSize))
            throw std::runtime_error("Error reading from device: " + deviceErrorText(_file));
    }
    return (_blockcache[blockNr] = std::move(entry)).get();
}

void DeviceWrapper::_readIntoBlockCacheIfNeeded(quint64 offset, quint64 size)
{
    if (!size)
        return;

    const quint64 firstBlock = offset / BlockSize;
    // lastBlock comes from the last byte of the range, so a range ending exactly on a block
    // boundary does not load the following block.
    const quint64 lastBlock = (offset + size - 1) / BlockSize;
    for (quint64 blockNr = firstBlock; blockNr <= lastBlock; blockNr++)
        _cachedBlock(blockNr, true);
}

void DeviceWrapper::pread(char *buf, quint64 size, quint64 offset)
{
    if (!size)
        return;
    // This checks that offset + size - 1 does not overflow, without computing the sum. The early
    // return for size 0 keeps size - 1 from wrapping.
    if (size - 1 > std::numeric_limits<quint64>::max() - offset)
        throw std::runtime_error("Error seeking device");

    // Block by block, so that a range larger than the cache still reads through it.
    quint64 blockNr = offset / BlockSize;
    quint64 inBlock = offset % BlockSize;
    while (size) {
        // Only the first piece can start inside a block; every later piece starts at byte 0.
        const quint64 chunk = std::min(size, BlockSize - inBlock);
        std::memcpy(buf, _cachedBlock(blockNr, true)->block + inBlock, chunk);
        buf += chunk;
        size -= chunk;
        inBlock = 0;
        blockNr++;
    }
}

void DeviceWrapper::pwrite(const char *buf, quint64 size, quint64 offset)
{
    if (!size)
        return;
    if (size - 1 > std::numeric_limits<quint64>::max() - offset)
        throw std::runtime_error("Error seeking device");

    quint64 blockNr = offset / BlockSize;
    quint64 inBlock = offset % BlockSize;
    while (size) {
        const quint64 chunk = std::min(size, BlockSize - inBlock);
        // A partly written block keeps the device's content in its untouched bytes.
        DeviceWrapperBlockCacheEntry *entry = _cachedBlock(blockNr, chunk != BlockSize);
        entry->dirty = true;
        _dirty = true;
        std::memcpy(entry->block + inBlock, buf, chunk);
        buf += chunk;
        size -= chunk;
        inBlock = 0;
        blockNr++;
    }
}

void DeviceWrapper::discardChanges()
{
    for (auto it = _blockcache.begin(); it != _blockcache.end();)
        it = it->second->dirty ? _blockcache.erase(it) : std::next(it);
    _dirty = false;
}

void DeviceWrapper::_writeBlock(quint64 blockNr, DeviceWrapperBlockCacheEntry *entry,
                                const char *errorPrefix)
{
    _seekToBlock(blockNr);
    // The flush after each block makes a write error surface for the block that caused it.
    if (_file->write(entry->block, BlockSize) != qint64(BlockSize) || !_file->flush())
        throw std::runtime_error(errorPrefix + _file->errorString().toStdString());
    entry->dirty = false;
}

void DeviceWrapper::sync()
{
    if (!_dirty)
        return;

    // If a write throws here, _dirty stays true. Blocks written before the failure are already
    // marked clean.
    for (const auto &[blockNr, entry] : _blockcache) {
        if (blockNr != 0 && entry->dirty)
            _writeBlock(blockNr, entry.get(), "Error writing to device: ");
    }
    // Block 0 holds the MBR and is written after every other dirty block.
    const auto block0 = _blockcache.find(0);
    if (block0 != _blockcache.end() && block0->second->dirty)
        _writeBlock(0, block0->second.get(), "Error writing MBR to device: ");

    _dirty = false;
}

void DeviceWrapper::_findGptPartition(const char *gptHeader, int nr, quint64 &start, quint64 &len)
{
    const auto *hdr = reinterpret_cast<const uchar *>(gptHeader);
    // These are standard GPT header fields: byte 72 holds the first sector of the entry array,
    // byte 80 the number of entries and byte 84 the size of each entry. nr counts from 1.
    const quint32 numEntries = qFromLittleEndian<quint32>(hdr + 80);
    if (quint32(nr) > numEntries)
        throw std::runtime_error("Partition does not exist");

    const quint64 entriesSector = qFromLittleEndian<quint64>(hdr + 72);
    const quint32 entrySize = qFromLittleEndian<quint32>(hdr + 84);
    // The MaxSectorNumber / 2 bound keeps entriesSector * SectorSize plus the entry offset within
    // quint64.
    if (entrySize < 128 || entriesSector > MaxSectorNumber / 2)
        throw std::runtime_error("Corrupt GPT partition table");

    // Only the first 128 bytes of an entry are read. The fields at bytes 32 and 40 are its first
    // and last sectors, both inclusive.
    uchar entry[128];
    pread(reinterpret_cast<char *>(entry), sizeof(entry),
          entriesSector * SectorSize + quint64(nr - 1) * entrySize);

    // An unused slot has an all-zero type GUID.
    static const uchar unusedType[16] = {};
    const quint64 firstSector = qFromLittleEndian<quint64>(entry + 32);
    const quint64 lastSector = qFromLittleEndian<quint64>(entry + 40);
    if (!std::memcmp(entry, unusedType, sizeof(unusedType)) || firstSector == 0 ||
        lastSector < firstSector)
        throw std::runtime_error("Partition does not exist");
    // This keeps (lastSector + 1) * SectorSize within quint64.
    if (lastSector >= MaxSectorNumber)
        throw std::runtime_error("Corrupt GPT partition table");

    start = firstSector * SectorSize;
    // For example, first sector 2048 and last sector 4095 give start 1048576 and len 2048 * 512 =
    // 1048576.
    len = (lastSector - firstSector + 1) * SectorSize;
}

void DeviceWrapper::_findMbrPartition(int nr, quint64 &start, quint64 &len)
{
    uchar mbr[SectorSize];
    pread(reinterpret_cast<char *>(mbr), sizeof(mbr), 0);
    // Bytes 510 and 511 must hold the 0x55 0xAA boot signature.
    if (mbr[510] != 0x55 || mbr[511] != 0xAA)
        throw std::runtime_error("MBR does not have valid signature");

    // Four 16-byte records start at byte 446, and fatPartition has already limited nr to 1 to 4.
    // Within a record, byte 8 holds the start sector and byte 12 the sector count.
    const uchar *record = mbr + 446 + (nr - 1) * 16;
    const quint32 startSector = qFromLittleEndian<quint32>(record + 8);
    const quint32 sectorCount = qFromLittleEndian<quint32>(record + 12);
    if (!startSector || !sectorCount)
        throw std::runtime_error("Partition does not exist");

    start = quint64(startSector) * SectorSize;
    len = quint64(sectorCount) * SectorSize;
}

DeviceWrapperFatPartition *DeviceWrapper::fatPartition(int nr)
{
    if (nr < 1 || nr > 4)
        throw std::runtime_error("Only basic partitions 1-4 supported");

    char gptHeader[SectorSize];
    // The GPT header is read from sector 1.
    pread(gptHeader, sizeof(gptHeader), SectorSize);

    quint64 start = 0;
    quint64 len = 0;
    const auto *hdr = reinterpret_cast<const uchar *>(gptHeader);
    // The "EFI PART" signature together with the header's own sector number, at byte 24, equal to
    // 1 selects GPT. Anything else is read as an MBR.
    if (!std::memcmp(gptHeader, "EFI PART", 8) && qFromLittleEndian<quint64>(hdr + 24) == 1) {
        qDebug() << "Using GPT partition table";
        _findGptPartition(gptHeader, nr, start, len);
    } else {
        _findMbrPartition(nr, start, len);
    }

    return new DeviceWrapperFatPartition(this, start, len, this);
}
