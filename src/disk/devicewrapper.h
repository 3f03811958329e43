#pragma once
// Byte-addressed access to a raw device or image through a write-back cache of 4096-byte
// blocks. Nothing reaches the device before sync(), and block 0 (the partition table) is
// always written last. Failures are raised as std::runtime_error carrying the message text.
// The cache is bounded: unchanged blocks are dropped (and read again when needed) once it holds
// MaxCachedBlocks, and more changed blocks than that are refused.

#include <QObject>
#include <map>
#include <memory>

class QFile;
class DeviceWrapperBlockCacheEntry;
class DeviceWrapperFatPartition;

class DeviceWrapper : public QObject
{
    Q_OBJECT
public:
    static constexpr quint64 BlockSize = 4096;
    static constexpr size_t MaxCachedBlocks = 16384; // 64 MiB

    explicit DeviceWrapper(QFile *file, QObject *parent = nullptr);
    ~DeviceWrapper() override;

    void pread(char *buf, quint64 size, quint64 offset);
    void pwrite(const char *buf, quint64 size, quint64 offset);
    void sync();
    // Forgets every change not yet written, so that a failed edit leaves the device untouched.
    void discardChanges();
    DeviceWrapperFatPartition *fatPartition(int nr);

protected:
    bool _dirty = false;
    std::map<quint64, std::unique_ptr<DeviceWrapperBlockCacheEntry>> _blockcache;
    QFile *_file;

    void _seekToBlock(quint64 blockNr);
    void _readIntoBlockCacheIfNeeded(quint64 offset, quint64 size);

private:
    DeviceWrapperBlockCacheEntry *_cachedBlock(quint64 blockNr, bool readFromDevice);
    void _makeRoomInCache();
    void _writeBlock(quint64 blockNr, DeviceWrapperBlockCacheEntry *entry, const char *errorPrefix);
    void _findGptPartition(const char *gptHeader, int nr, quint64 &start, quint64 &len);
    void _findMbrPartition(int nr, quint64 &start, quint64 &len);
};
