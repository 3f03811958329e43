// The block cache, partition-table lookup and partition view, on image files. The device is a
// QFile that records the offsets of the reads and writes that reach it.

#include "devicewrapper.h"
#include "devicewrapperfatpartition.h"
#include "devicewrapperpartition.h"
#include "fatimage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <memory>
#include <stdexcept>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Builds with AddressSanitizer or ThreadSanitizer ask the sanitizer runtime for its count of
// allocated bytes. Other builds use glibc's mallinfo2 below.
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#else
#include <malloc.h>
#endif

namespace
{

// This is the cache block size the tests expect from DeviceWrapper. Every device offset they check
// is a multiple of it: a 200-byte read at 4000 ends at 4199, so it touches the blocks at 0 and
// 4096.
constexpr qint64 Block = 4096;

// Notes the file position at the start of each low-level transfer. The device is opened Unbuffered
// in the tests, so the lists show the offsets of the reads and writes DeviceWrapper actually
// issues, in call order.
class RecordingFile : public QFile
{
public:
    using QFile::QFile;
    // Tests compare whole lists, so a block fetched twice would show up as a repeated offset.
    QList<qint64> reads;
    QList<qint64> writes;

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        // pos() is taken before forwarding, so it is the start offset of the transfer, not its
        // end.
        reads << pos();
        return QFile::readData(data, maxlen);
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        writes << pos();
        return QFile::writeData(data, len);
    }
};

// Block n filled with the byte 'a' + n, so every block's origin is visible.
QByteArray patternedDevice(int blocks)
{
    QByteArray bytes;
    // char('a' + n) is a distinct letter for each block the tests build (at most 6), so a wrong
    // block is visible in any comparison.
    for (int n = 0; n < blocks; n++)
        bytes += QByteArray(Block, char('a' + n));
    return bytes;
}

// Returns the what() text of a std::runtime_error thrown by the operation, or an empty string if
// it returns normally. Other exception types are not caught and leave the test function.
QString errorOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// Bytes currently allocated on the heap by this process.
qint64 liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use from the arena and hblkhd the bytes in mmap'ed blocks. Large
    // buffers may land in either, so both are summed.
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace

// Each slot writes a small image file, wraps it in DeviceWrapper and checks two things: which
// offsets reach the file, and which bytes end up on disk.
class TestDeviceWrapper : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object. deviceFile rewrites the same device.img here for each
    // test, so every test starts from fresh content.
    QTemporaryDir _dir;

    // Truncates and rewrites device.img. If the content cannot be written in full, qFatal stops
    // the whole run, since no test can go on without its image.
    QString deviceFile(const QByteArray &content)
    {
        const QString path = _dir.filePath(QStringLiteral("device.img"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(content) != content.size())
            qFatal("cannot write the device file");
        return path;
    }

    // Reads through a separate QFile, bypassing DeviceWrapper's cache, so it shows only what has
    // reached the file. Returns an empty array if the open fails.
    QByteArray fileContent(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Each row is a byte range plus the block offsets expected to be read. For example, offset
    // 4097 with size 8192 ends at byte 12288, so it touches the blocks at 4096, 8192 and 12288.
    void preadLoadsOnlyTheTouchedBlocks_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<qint64>>("expectedReads");
        QTest::newRow("512 bytes at 0") << qint64(0) << qint64(512) << QList<qint64>{0};
        QTest::newRow("across a block boundary")
            << qint64(4000) << qint64(200) << QList<qint64>{0, Block};
        QTest::newRow("one whole block") << 2 * Block << Block << QList<qint64>{2 * Block};
        QTest::newRow("three blocks from inside one")
            << Block + 1 << 2 * Block << QList<qint64>{Block, 2 * Block, 3 * Block};
        // A zero-length read is expected to read no block at all.
        QTest::newRow("nothing") << qint64(100) << qint64(0) << QList<qint64>{};
    }

    void preadLoadsOnlyTheTouchedBlocks()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(QList<qint64>, expectedReads);
        const QByteArray content = patternedDevice(6);
        RecordingFile file(deviceFile(content));
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);

        QByteArray buf(size, '\0');
        dw.pread(buf.data(), quint64(size), quint64(offset));
        // Each block holds its own letter, so equal bytes prove the data came from the right
        // blocks.
        QCOMPARE(buf, content.mid(offset, size));
        QCOMPARE(file.reads, expectedReads);

        // Cached blocks are served from memory.
        dw.pread(buf.data(), quint64(size), quint64(offset));
        // The list is unchanged after the second pread: no block was fetched from the device
        // again.
        QCOMPARE(file.reads, expectedReads);
    }

    // Three bytes at 5000 fall in block 1 (4096..8191). The file must keep its old content until
    // sync, while pread must already return the new bytes from memory.
    void pwriteReachesTheDeviceOnlyOnSync()
    {
        const QString path = deviceFile(patternedDevice(3));
        {
            RecordingFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            DeviceWrapper dw(&file);
            dw.pwrite("XYZ", 3, 5000);
            QCOMPARE(fileContent(path), patternedDevice(3));

            QByteArray back(3, '\0');
            dw.pread(back.data(), 3, 5000);
            QCOMPARE(back, QByteArray("XYZ"));

            dw.sync();
            // A single write at 4096: sync writes back the whole dirty block, not just the three
            // changed bytes.
            QCOMPARE(file.writes, QList<qint64>{Block});
            dw.sync(); // nothing dirty any more
            QCOMPARE(file.writes, QList<qint64>{Block});
        }
        // Checked after the inner scope has closed the wrapper and the file, so this is the
        // on-disk result.
        QByteArray expected = patternedDevice(3);
        expected.replace(5000, 3, "XYZ");
        QCOMPARE(fileContent(path), expected);
    }

    void wholeBlockWriteIsNotReadFirst()
    {
        // The device ends before block 2: reading it would fail.
        const QString path = deviceFile(patternedDevice(2));
        RecordingFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        const QByteArray block(Block, 'Q');
        dw.pwrite(block.constData(), Block, 2 * Block);
        // The write covers block 2 entirely, so the test expects the block not to be loaded first.
        // No read of any kind may reach the device.
        QVERIFY(file.reads.isEmpty());
        dw.sync();
        QCOMPARE(file.writes, QList<qint64>{2 * Block});
        // The sync grows the file from 8192 to 12288 bytes.
        QCOMPARE(fileContent(path), patternedDevice(2) + block);
    }

    void partialBlockWriteKeepsTheRestOfTheBlock()
    {
        const QString path = deviceFile(patternedDevice(4));
        RecordingFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        const QByteArray hundred(100, 'Q');
        dw.pwrite(hundred.constData(), 100, 2 * Block);
        // 100 bytes at 8192 cover only part of block 2, so the block is read once first. The other
        // 3996 bytes must be written back unchanged.
        QCOMPARE(file.reads, QList<qint64>{2 * Block});
        dw.sync();
        QByteArray expected = patternedDevice(4);
        expected.replace(2 * Block, 100, hundred);
        QCOMPARE(fileContent(path), expected);
    }

    void syncWritesBlockZeroLast()
    {
        const QString path = deviceFile(patternedDevice(6));
        RecordingFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        dw.pwrite("0", 1, 0);
        // 5 * Block + 7 is inside block 5, so that block is written at 20480.
        dw.pwrite("5", 1, 5 * Block + 7);
        dw.pwrite("2", 1, 2 * Block);
        dw.sync();
        // Block 5 was dirtied before block 2 but is written after it, so the other blocks go out
        // in ascending offset. Block 0 comes last.
        QCOMPARE(file.writes, (QList<qint64>{2 * Block, 5 * Block, 0}));
    }

    // Reading far more than the cache holds keeps memory bounded, and changes made before stay
    // until they are written.
    void cacheStaysBoundedWhileReading()
    {
        // resize extends the new file with zeros, so every byte reads back as zero except the four
        // written below.
        constexpr qint64 deviceSize = 256 * 1024 * 1024;
        const QString path = _dir.filePath(QStringLiteral("big.img"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(deviceSize));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        // The heap is measured from here, after the QFile exists, so only what the wrapper adds
        // counts toward the peak.
        const qint64 heapBefore = liveHeapBytes();
        {
            DeviceWrapper dw(&file);
            // Block 3 stays dirty for the whole scan. Whatever the cache drops to stay small, this
            // change must still reach the file when dw is destroyed.
            dw.pwrite("kept", 4, 3 * Block + 10);
            QByteArray chunk(1024 * 1024, 'x');
            qint64 peak = 0;
            for (qint64 offset = 0; offset < deviceSize; offset += chunk.size()) {
                dw.pread(chunk.data(), quint64(chunk.size()), quint64(offset));
                // Only the first 1 MiB chunk may be non-zero: it holds "kept" at 12298, which must
                // be served from the dirty block.
                QVERIFY(chunk.count('\0') == chunk.size() || offset == 0);
                peak = qMax(peak, liveHeapBytes() - heapBefore);
            }
            // 100 MiB is well under the 256 MiB read, so a cache that kept every block would fail
            // this bound.
            QVERIFY2(peak < 100 * 1024 * 1024, qPrintable(QString::number(peak)));
        }
        file.close();
        // dw's destructor ran at the end of the inner scope, and that is what wrote the pending
        // block.
        QCOMPARE(fileContent(path).mid(3 * Block + 10, 4), QByteArray("kept"));
    }

    void discardedChangesNeverReachTheDevice()
    {
        const QString path = deviceFile(patternedDevice(3));
        {
            RecordingFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            DeviceWrapper dw(&file);
            dw.pwrite("0", 1, 0);
            dw.pwrite("2", 1, 2 * Block);
            dw.discardChanges();
            QByteArray back(1, '\0');
            dw.pread(back.data(), 1, 2 * Block);
            // 'c' is the original byte of block 2, so the dirty cached copy was dropped rather
            // than served.
            QCOMPARE(back, QByteArray("c"));
            dw.sync();
            // Neither this sync nor the destructor at the end of the scope may write anything.
            QVERIFY(file.writes.isEmpty());
        }
        QCOMPARE(fileContent(path), patternedDevice(3));
    }

    void destructorWritesPendingChanges()
    {
        const QString path = deviceFile(patternedDevice(2));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            DeviceWrapper dw(&file);
            // There is no sync call. dw going out of scope at the next brace is expected to write
            // these four bytes at offset 10.
            dw.pwrite("late", 4, 10);
        }
        QCOMPARE(fileContent(path).mid(10, 4), QByteArray("late"));
    }

    void failedWritesRaiseTheirMessage_data()
    {
        QTest::addColumn<bool>("touchOtherBlock");
        QTest::addColumn<QString>("expectedPrefix");
        // With block 2 also dirty, the general message is expected. Block 2 is written before
        // block 0, so its write fails first.
        QTest::newRow("data block") << true << QStringLiteral("Error writing to device: ");
        QTest::newRow("block 0 only") << false << QStringLiteral("Error writing MBR to device: ");
    }

    void failedWritesRaiseTheirMessage()
    {
        QFETCH(bool, touchOtherBlock);
        QFETCH(QString, expectedPrefix);
        const QString path = deviceFile(patternedDevice(3));
        QFile file(path);
        // Opened ReadOnly, so every write attempt fails. QIODevice warns "ReadOnly device" for
        // each attempt, and each warning must be announced with ignoreMessage first.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // The unique_ptr lets the destructor run at a chosen point via reset, after the warnings
        // it causes have been announced.
        auto dw = std::make_unique<DeviceWrapper>(&file);
        dw->pwrite("0", 1, 0);
        if (touchOtherBlock)
            dw->pwrite("2", 1, 2 * Block);

        const QRegularExpression readOnly(QStringLiteral("ReadOnly device"));
        QTest::ignoreMessage(QtWarningMsg, readOnly);
        const QString error = errorOf([&] { dw->sync(); });
        QVERIFY2(error.startsWith(expectedPrefix), qPrintable(error));
        // The message must carry detail after the prefix, not only the prefix itself.
        QVERIFY(error.size() > expectedPrefix.size());

        // The blocks stay dirty; the destructor tries again and only logs.
        QTest::ignoreMessage(QtWarningMsg, readOnly);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Error writing the last changes to the device:"));
        // The destructor must not throw. Its failure appears only as a logged warning, and the
        // file keeps the original pattern.
        dw.reset();
        QCOMPARE(fileContent(path), patternedDevice(3));
    }

    void readingPastTheEndOfTheDeviceFails()
    {
        // The file is two blocks plus 5 bytes. An 8-byte read at 8192 needs bytes up to 8199, but
        // the file ends at 8197, so the short read is reported as an end-of-device error.
        QFile file(deviceFile(patternedDevice(2) + "short"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        char buf[8];
        QCOMPARE(errorOf([&] { dw.pread(buf, sizeof(buf), 2 * Block); }),
                 QStringLiteral("Error reading from device: unexpected end of device"));
    }

    void partitionViewKeepsItsBounds()
    {
        QFile file(deviceFile(patternedDevice(3)));
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        // A 5000-byte view starting at device offset 1000, with positions relative to that start.
        // Position 4095 is therefore device offset 5095, inside block 1, which is all 'b'.
        DeviceWrapperPartition part(&dw, 1000, 5000);

        char buf[4];
        part.seek(4095);
        part.read(buf, 2);
        QCOMPARE(QByteArray(buf, 2), QByteArray("bb"));
        QCOMPARE(part.pos(), quint64(4097));

        // Seeking exactly to the end, 5000, is allowed. Reading or writing from there, or seeking
        // one byte past it, throws.
        part.seek(5000);
        QCOMPARE(part.pos(), quint64(5000));
        QCOMPARE(errorOf([&] { part.read(buf, 1); }),
                 QStringLiteral("Error: trying to read beyond partition"));
        QCOMPARE(errorOf([&] { part.write(buf, 1); }),
                 QStringLiteral("Error: trying to write beyond partition"));
        QCOMPARE(errorOf([&] { part.seek(5001); }),
                 QStringLiteral("Error: trying to seek beyond partition"));
        // At 4999, a read of 2^64-1 bytes must still be rejected, even though position plus size
        // overflows 64 bits.
        part.seek(4999);
        QCOMPARE(errorOf([&] { part.read(buf, quint64(-1)); }),
                 QStringLiteral("Error: trying to read beyond partition"));
    }

    void fatPartitionFindsThePartition_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("MBR") << int(q5test::FatImage::Table::Mbr);
        QTest::newRow("GPT") << int(q5test::FatImage::Table::Gpt);
    }

    // The table type arrives as an int column and is converted back to FatImage::Table. The test
    // needs the sfdisk, mkfs.fat and mcopy tools.
    void fatPartitionFindsThePartition()
    {
        QFETCH(int, table);
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("mkfs.fat");
        Q5_REQUIRE_TOOL("mcopy");
        q5test::FatImage::Options options;
        options.fatBits = 16;
        options.table = q5test::FatImage::Table(table);
        q5test::FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));
        QVERIFY(img.mcopy(QStringLiteral("hello.txt"), "found it\n"));

        QFile file(img.path());
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        if (options.table == q5test::FatImage::Table::Gpt)
            QTest::ignoreMessage(QtDebugMsg, "Using GPT partition table");
        DeviceWrapperFatPartition *fat = dw.fatPartition(1);
        // The test never deletes fat itself; it expects dw to be its parent.
        QCOMPARE(fat->parent(), &dw);
        QCOMPARE(fat->readFile(QStringLiteral("hello.txt")), QByteArray("found it\n"));
    }

    void partitionTableErrors_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("patchOffset");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        const int mbr = int(q5test::FatImage::Table::Mbr);
        const int gpt = int(q5test::FatImage::Table::Gpt);
        const QString noPartition = QStringLiteral("Partition does not exist");
        // A patchOffset of -1 leaves the image as built. Numbers outside 1-4 are rejected before
        // any table is read.
        QTest::newRow("number 0") << mbr << -1 << QByteArray() << 0
                                  << QStringLiteral("Only basic partitions 1-4 supported");
        QTest::newRow("number 5") << mbr << -1 << QByteArray() << 5
                                  << QStringLiteral("Only basic partitions 1-4 supported");
        QTest::newRow("empty MBR record") << mbr << -1 << QByteArray() << 2 << noPartition;
        QTest::newRow("no MBR signature") << mbr << 510 << QByteArray(2, '\0') << 1
                                          << QStringLiteral("MBR does not have valid signature");
        // Offset 446 + 8 is the start-sector field of the first MBR entry. It is set to 0x10000000
        // sectors, far past the small image.
        QTest::newRow("MBR start past the device")
            << mbr << 446 + 8 << QByteArray("\x00\x00\x00\x10", 4) << 1
            << QStringLiteral("Error reading from device: unexpected end of device");
        QTest::newRow("unused GPT entry") << gpt << -1 << QByteArray() << 2 << noPartition;
        // Offsets are in the GPT header at sector 1. The field at 80 counts the entries and the
        // one at 84 gives their size. With one entry, partition 2 is absent; a 16-byte entry size
        // is rejected as corrupt.
        QTest::newRow("GPT with one entry")
            << gpt << 512 + 80 << QByteArray("\x01\0\0\0", 4) << 2 << noPartition;
        QTest::newRow("GPT entry size too small")
            << gpt << 512 + 84 << QByteArray("\x10\0\0\0", 4) << 1
            << QStringLiteral("Corrupt GPT partition table");
        // With the header's own-sector field not 1 the protective MBR is used, whose
        // partition starts at the GPT header: not a FAT boot sector.
        QTest::newRow("GPT header not at sector 1")
            << gpt << 512 + 24 << QByteArray("\x02", 1) << 1
            << QStringLiteral("Partition does not have a FAT file system");
    }

    void partitionTableErrors()
    {
        QFETCH(int, table);
        QFETCH(int, patchOffset);
        QFETCH(QByteArray, patch);
        QFETCH(int, number);
        QFETCH(QString, expected);
        Q5_REQUIRE_TOOL("sfdisk");
        Q5_REQUIRE_TOOL("mkfs.fat");
        q5test::FatImage::Options options;
        options.fatBits = 16;
        options.table = q5test::FatImage::Table(table);
        q5test::FatImage img(options);
        QVERIFY2(img.ok(), qPrintable(img.error()));
        if (patchOffset >= 0)
            QVERIFY(img.writeBytes(quint64(patchOffset), patch));

        QFile file(img.path());
        // ReadOnly is enough, since only the partition lookup runs. The whole error text is
        // compared, and an empty string would mean no error.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        DeviceWrapper dw(&file);
        QCOMPARE(errorOf([&] { dw.fatPartition(number); }), expected);
    }
};

QTEST_GUILESS_MAIN(TestDeviceWrapper)
#include "tst_devicewrapper.moc"
