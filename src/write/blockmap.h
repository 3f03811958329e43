#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// A block map (".bmap", format versions 1.4 and 2.x): the image's size, its block size and the
// ranges of blocks that hold data, each with a SHA-1 or SHA-256 of its bytes. Only the mapped
// ranges need to reach a drive. The map comes from outside: parsing bounds its size and range
// count, checks the map's own checksum, and accepts only ascending ranges inside the image that
// add up to the mapped count it states.
class BlockMap
{
    Q_DECLARE_TR_FUNCTIONS(BlockMap)
public:
    enum class Checksum { Sha1, Sha256 };
    using Digest = std::array<uint8_t, 32>;

    struct Range {
        quint64 start = 0; // bytes, in the image
        quint64 end = 0;   // one past the last byte (the image's end for its last block)
        Digest digest{};   // of the range's bytes, as long as the checksum type's digest
        bool hasDigest = false;
    };

    static constexpr qint64 MAX_FILE_SIZE = 32 * 1024 * 1024;
    static constexpr size_t MAX_RANGES = 1u << 19;

    // Parses a map; on failure `error` says why (in the user's language) and the map is empty.
    static BlockMap parse(const QByteArray &xml, QString *error);

    bool isValid() const { return _imageSize > 0; }
    quint64 imageSize() const { return _imageSize; }
    quint64 blockSize() const { return _blockSize; }
    Checksum checksum() const { return _checksum; }
    QCryptographicHash::Algorithm hashAlgorithm() const
    {
        return _checksum == Checksum::Sha1 ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256;
    }
    static size_t digestLength(Checksum checksum) { return checksum == Checksum::Sha1 ? 20 : 32; }
    const std::vector<Range> &ranges() const { return _ranges; }
    quint64 mappedBytes() const { return _mappedBytes; }
    // The index of the first range that ends after `offset` (ranges().size() when none does).
    size_t firstRangeEndingAfter(quint64 offset) const;

private:
    bool _parse(const QByteArray &xml, QString *error);
    bool _checkFileChecksum(const QByteArray &xml, const QByteArray &element,
                            const QByteArray &stated, QString *error) const;

    quint64 _imageSize = 0;
    quint64 _blockSize = 0;
    Checksum _checksum = Checksum::Sha256;
    std::vector<Range> _ranges;
    quint64 _mappedBytes = 0;
};
