#pragma once
// The 32-byte entries of a FAT directory as they lie on disk: the 8.3 entry of a file and the
// entries that carry its long name, with the attribute bits and the date and time fields.

#include <QDate>
#include <QTime>
#include <QtGlobal>
#include <algorithm>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "on-disk FAT structures are read in place");

struct __attribute__((packed)) dir_entry {
    unsigned char name[11];
    quint8 attributes;
    quint8 reserved;
    quint8 createTimeTenths;
    quint16 createTime;
    quint16 createDate;
    quint16 lastAccessDate;
    quint16 firstClusterHigh;
    quint16 writeTime;
    quint16 writeDate;
    quint16 firstClusterLow;
    quint32 fileSize;
};
static_assert(sizeof(dir_entry) == 32, "a directory entry is 32 bytes");

struct __attribute__((packed)) longfn_entry {
    quint8 sequence;
    char16_t name1[5];
    quint8 attributes;
    quint8 type;
    quint8 checksum;
    char16_t name2[6];
    quint16 firstClusterLow;
    char16_t name3[2];
};
static_assert(sizeof(longfn_entry) == 32, "a long-name entry is 32 bytes");

namespace fatattr
{
constexpr quint8 ReadOnlyHiddenSystemVolume = 0x0F;
constexpr quint8 VolumeLabel = 0x08;
constexpr quint8 Directory = 0x10;
constexpr quint8 Archive = 0x20;
} // namespace fatattr

inline quint16 QTimeToFATtime(const QTime &time)
{
    return quint16(time.hour() * 2048 + time.minute() * 32 + time.second() / 2);
}

inline quint16 QDateToFATdate(const QDate &date)
{
    return quint16(std::max(0, date.year() - 1980) * 512 + date.month() * 32 + date.day());
}
