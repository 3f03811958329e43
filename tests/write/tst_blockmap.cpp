// Block maps: the parser against maps made by bmaptool and against damaged ones, and writes by a
// map onto loop devices (raw and .xz, beside the image, named on the command line, at the
// image's URL), with the failures that must stop a write before the drive is touched.

#include "blockmap.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "imagercli.h"
#include "imagewritejob.h"
#include "jobrecorder.h"
#include "loopdevice.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Tests block-map parsing and map-guided writes against a real ext4 image. initTestCase builds the
// shared fixtures once: a sparse ext4 image, the map that bmaptool makes for it and an .xz copy,
// kept in the class's fields and as files in _dir. The parser tests feed BlockMap::parse that map,
// variants derived by resign and asVersion14, and hand-damaged copies. The write tests each make a
// fresh sparse drive file, attach it as a loop device with Q5_LOOP_OR_SKIP, write through
// ImagerCli or ImageWriteJob, and then compare the loop device's bytes. Several tests expect
// os.img.bmap beside the image, so writesOnlyTheMappedRanges puts it back after moving it.
constexpr qint64 MiB = 1024 * 1024;
// 64 MiB is 67108864 bytes, which is 16384 blocks of the 4096 bytes that mkfs.ext4 is told to use;
// so block 16384 is the first block past the image's end.
constexpr qint64 IMAGE_SIZE = 64 * MiB;

// Writes the map's own checksum anew after an edit, so that the edit itself is what the parser
// meets.
QByteArray resign(QByteArray xml)
{
    // Format 1.4 maps name the file checksum element BmapFileSHA1; 2.0 maps name it
    // BmapFileChecksum.
    const bool legacy = xml.contains("<BmapFileSHA1>");
    const QByteArray tag = legacy ? "BmapFileSHA1" : "BmapFileChecksum";
    // The + 2 skips the '<' and '>' around the tag; for "BmapFileChecksum" (16 characters) open
    // lands 18 bytes after the tag's start.
    const qsizetype open = xml.indexOf("<" + tag + ">") + tag.size() + 2;
    const qsizetype close = xml.indexOf("</" + tag + ">", open);
    // The stated sum is trimmed of its surrounding spaces and then found again, so that only the
    // hex digits are replaced and the spacing of the element stays as it was.
    const QByteArray stated = xml.mid(open, close - open).trimmed();
    const qsizetype at = xml.indexOf(stated, open);
    // The map's checksum is taken over the text with its own field filled with '0's of the same
    // length; the field is blanked before hashing.
    xml.replace(at, stated.size(), QByteArray(stated.size(), '0'));
    // SHA-1 is used for legacy maps or when ChecksumType says sha1, with or without a space after
    // the tag.
    const bool sha1 =
        legacy || xml.contains("<ChecksumType> sha1") || xml.contains("<ChecksumType>sha1");
    const QByteArray sum =
        QCryptographicHash::hash(xml, sha1 ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256)
            .toHex();
    // The fresh digest replaces the zeros; its length must match the old field's length, which is
    // why asVersion14 plants 40 zeros, the length of a SHA-1 hex digest.
    xml.replace(at, stated.size(), sum);
    return xml;
}

// The same map in format 1.4: SHA-1 checksums of each range and of the file.
QByteArray asVersion14(const QByteArray &map20, const QByteArray &image, quint64 blockSize)
{
    QByteArray xml = map20;
    // 1.4 has no ChecksumType element: the + 15 is the length of "</ChecksumType>", so the whole
    // element is removed.
    xml.replace("version=\"2.0\"", "version=\"1.4\"");
    const qsizetype typeStart = xml.indexOf("<ChecksumType>");
    xml.remove(typeStart, xml.indexOf("</ChecksumType>") + 15 - typeStart);
    xml.replace("BmapFileChecksum", "BmapFileSHA1");
    // 14 is the length of "<BmapFileSHA1>"; the old SHA-256 field is replaced by 40 zeros so that
    // resign can write a SHA-1 digest there.
    const qsizetype sumStart = xml.indexOf("<BmapFileSHA1>") + 14;
    xml.replace(sumStart, xml.indexOf("</BmapFileSHA1>") - sumStart, QByteArray(40, '0'));
    // Captures a range's first block and, for "a-b" ranges, its last block; a single number is a
    // one-block range.
    static const QRegularExpression range(QStringLiteral("<Range chksum=\"[0-9a-f]+\">\\s*(\\d+)"
                                                         "(?:-(\\d+))?\\s*</Range>"));
    QString text = QString::fromLatin1(xml);
    QString out;
    qsizetype last = 0;
    for (auto it = range.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const quint64 first = m.captured(1).toULongLong();
        // end is exclusive: "5-7" gives first 5 and end 8, "5" gives end 6.
        const quint64 end = (m.captured(2).isEmpty() ? first : m.captured(2).toULongLong()) + 1;
        // The range's bytes are clipped at the image's end, because the last block may be partial;
        // with 4096-byte blocks, "5-7" reads 12288 bytes from offset 20480.
        const QByteArray bytes =
            image.mid(qsizetype(first * blockSize),
                      qsizetype(std::min<quint64>(end * blockSize, quint64(image.size())) -
                                first * blockSize));
        // The text between matches is copied unchanged, and each range is rewritten with a SHA-1
        // attribute and its original block numbers, taken from between the first '>' and the next
        // '<' of the match.
        out += text.mid(last, m.capturedStart() - last);
        out += QStringLiteral("<Range sha1=\"%1\"> %2 </Range>")
                   .arg(QString::fromLatin1(
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()),
                        m.captured(0).section('>', 1).section('<', 0, 0).trimmed());
        last = m.capturedEnd();
    }
    out += text.mid(last);
    // The file checksum is recomputed last, over the rewritten ranges.
    return resign(out.toLatin1());
}

QByteArray fillPattern(qint64 size)
{
    // A non-zero fill, so that a first mebibyte left untouched can be told apart from one that a
    // write has zeroed.
    return QByteArray(size, '\x5a');
}
} // namespace

// QtTest runs initTestCase before the other slots; every test that uses _bytes, _map or _xz relies
// on it.
class tst_BlockMap : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _image; // a sparse ext4 file system with a few MiB of files
    QByteArray _bytes;
    QByteArray _map; // made by bmaptool for it
    // Path of the .xz copy of os.img made by packImage.
    QString _xz;

    QString _path(const QString &name) const { return _dir.filePath(name); }

    // A fresh, sparse drive a little larger than the image.
    QString _drive(const QString &name, const QByteArray &head = QByteArray())
    {
        const QString path = _path(name);
        QFile::remove(path);
        if (!writeFile(path, head) || !QFile::resize(path, IMAGE_SIZE + 16 * MiB))
            return QString();
        return path;
    }

    // Every write passes these two flags first, the caller's arguments next and the device last.
    ImagerCli::Result _write(const QStringList &args, const QString &device)
    {
        return ImagerCli().run(QStringList{"--disable-eject", "--enable-writing-system-drives"}
                               << args << device);
    }

private slots:
    void initTestCase()
    {
        Q5_REQUIRE_ROOT();
        Q5_REQUIRE_TOOL("bmaptool");
        Q5_REQUIRE_TOOL("mkfs.ext4");
        // Points the system bus address at a socket path that does not exist, so any attempt to
        // reach the system bus fails.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        _image = _path("os.img");
        const QString mnt = _path("mnt");
        QVERIFY(QDir().mkpath(mnt));
        QVERIFY(writeFile(_path("a.bin"), randomBytes(3 * MiB, 7)));
        QVERIFY(writeFile(_path("b.bin"), randomBytes(MiB + 12345, 8)));
        // set -e ends the script at the first failing step, and the trap unmounts the image on any
        // exit, so a failed copy leaves nothing mounted. b.bin is stored twice, once in a
        // subdirectory.
        const CommandResult made = sh(
            QStringLiteral("set -e; cd '%1'; truncate -s %2 os.img; mkfs.ext4 -q -F -b 4096 os.img;"
                           "mount -o loop os.img mnt; trap 'umount mnt' EXIT;"
                           "cp a.bin b.bin mnt/; mkdir mnt/d; cp b.bin mnt/d/c.bin; sync")
                .arg(_dir.path())
                .arg(IMAGE_SIZE));
        QVERIFY2(made.ok(), made.err.constData());
        const CommandResult mapped =
            sh(QStringLiteral("cd '%1' && bmaptool create -o os.img.bmap os.img").arg(_dir.path()));
        QVERIFY2(mapped.ok(), mapped.err.constData());
        _bytes = readFile(_image);
        _map = readFile(_path("os.img.bmap"));
        _xz = packImage(_dir.path(), "os.img", "xz");
        QVERIFY(!_xz.isEmpty());
    }

    void parsesMapsOfBothVersions_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("2.0, SHA-256") << false;
        QTest::newRow("1.4, SHA-1") << true;
    }
    // The 2.0 map is parsed first even for the legacy row, because asVersion14 needs its block
    // size to hash each range.
    void parsesMapsOfBothVersions()
    {
        QFETCH(bool, legacy);
        QString why;
        const BlockMap v20 = BlockMap::parse(_map, &why);
        QVERIFY2(v20.isValid(), qPrintable(why));
        const QByteArray xml = legacy ? asVersion14(_map, _bytes, v20.blockSize()) : _map;
        const BlockMap map = BlockMap::parse(xml, &why);
        QVERIFY2(map.isValid(), qPrintable(why));
        QCOMPARE(map.imageSize(), quint64(IMAGE_SIZE));
        QCOMPARE(map.checksum(), legacy ? BlockMap::Checksum::Sha1 : BlockMap::Checksum::Sha256);
        QVERIFY(map.ranges().size() > 1);
        // The files are about 5 MiB plus file-system metadata in a 64 MiB image, so the mapped
        // part must stay well under a quarter of it.
        QVERIFY(map.mappedBytes() < quint64(IMAGE_SIZE) / 4);
        // Every range's checksum is that of the image's bytes there.
        for (const BlockMap::Range &r : map.ranges()) {
            const QByteArray bytes = _bytes.mid(qsizetype(r.start), qsizetype(r.end - r.start));
            const QByteArray sum = QCryptographicHash::hash(
                bytes, legacy ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256);
            // Only the first sum.size() bytes of digest are compared: 20 for SHA-1, 32 for
            // SHA-256.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.digest.data()), sum.size()), sum);
        }
    }

    void refusesDamagedMaps_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        // Not re-signed: prepending a 1 to the size is meant to be caught by the map's own
        // checksum.
        QByteArray edited = _map;
        edited.replace("<ImageSize> ", "<ImageSize> 1");
        QTest::newRow("edited, own checksum stale") << edited << "own checksum does not match";
        QTest::newRow("truncated") << _map.left(_map.size() / 2) << "not well-formed";
        QTest::newRow("not a map") << QByteArray("<html/>") << "not a block map";
        QByteArray dtd = _map;
        dtd.replace("<bmap", "<!DOCTYPE bmap [<!ENTITY a \"aaaa\">]><bmap");
        QTest::newRow("document type") << dtd << "document type";
        QByteArray v3 = _map;
        v3.replace("version=\"2.0\"", "version=\"3.0\"");
        // Re-signed, so that the unsupported version is the only fault the parser meets.
        QTest::newRow("version 3.0") << resign(v3) << "not supported";
        QByteArray beyond = _map;
        beyond.replace("</BlockMap>",
                       "<Range chksum=\"" + QByteArray(64, 'a') + "\"> 16384 </Range></BlockMap>");
        // Block 16384 lies just past the 16384 blocks of the image.
        QTest::newRow("range beyond the image") << resign(beyond) << "beyond";
        QByteArray overlap = _map;
        overlap.replace("</BlockMap>",
                        "<Range chksum=\"" + QByteArray(64, 'a') + "\"> 0-1 </Range></BlockMap>");
        // Blocks 0-1 are expected to be mapped already, so appending them gives an overlap.
        QTest::newRow("overlapping range") << resign(overlap) << "overlaps";
        QByteArray count = _map;
        count.replace("<MappedBlocksCount> ", "<MappedBlocksCount> 1");
        QTest::newRow("mapped count wrong") << resign(count) << "but says";
        QByteArray badSum = _map;
        // replace() changes every chksum attribute, so every range digest starts with a non-hex
        // 'x'.
        badSum.replace("chksum=\"", "chksum=\"x");
        QTest::newRow("range checksum not hex") << resign(badSum) << "not a SHA-256 digest";
        QByteArray huge = _map;
        // Appending MAX_FILE_SIZE spaces puts the map over the cap by its own length, whatever
        // that is.
        huge.append(QByteArray(BlockMap::MAX_FILE_SIZE, ' '));
        QTest::newRow("larger than the cap") << huge << "larger than";
    }
    void refusesDamagedMaps()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        QString why;
        const BlockMap map = BlockMap::parse(xml, &why);
        QVERIFY(!map.isValid());
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // The mapped ranges reach the drive, nothing else of the image does, and each range is read
    // back against the map.
    void writesOnlyTheMappedRanges_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("mapPlace"); // "beside", "option"
        QTest::newRow("raw, map beside") << "img"
                                         << "beside";
        QTest::newRow("raw, --bmap") << "img"
                                     << "option";
        QTest::newRow("xz, map beside without the suffix") << "xz"
                                                           << "beside";
        QTest::newRow("xz, --bmap") << "xz"
                                    << "option";
    }
    void writesOnlyTheMappedRanges()
    {
        QFETCH(QString, format);
        QFETCH(QString, mapPlace);
        const QString image = format == "img" ? _image : _xz;
        QStringList args;
        QString moved;
        if (mapPlace == "option") {
            // The map named on the command line, none beside the image.
            moved = _path("elsewhere.bmap");
            QVERIFY(QFile::rename(_path("os.img.bmap"), moved));
            args << "--bmap" << moved;
        }
        // Puts the map back beside the image on every exit from the test, including failed checks,
        // because later tests look for os.img.bmap there.
        const auto restore = qScopeGuard([&] {
            if (!moved.isEmpty())
                QFile::rename(moved, _path("os.img.bmap"));
        });
        const QString drive = _drive("drive.bin");
        Q5_LOOP_OR_SKIP(loop, drive);
        // Taken before the write, so that only the sectors this write adds are counted.
        const qint64 sectorsBefore = loop.sectorsWritten();

        const ImagerCli::Result r = _write(args << image, loop.device());
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("using the block map: writing"), r.err.constData());
        static const QRegularExpression verified(
            QStringLiteral("verified \\d+ ranges, [0-9.]+ MiB"));
        QVERIFY2(verified.match(QString::fromUtf8(r.err)).hasMatch(), r.err.constData());
        QString why;
        const BlockMap map = BlockMap::parse(_map, &why);
        // The image's unmapped blocks are zeros, as is the fresh drive there.
        QCOMPARE(sha256Hex(loop.read(0, IMAGE_SIZE)), sha256Hex(_bytes));
        // Written: the mapped ranges, the first block once more and the zeroed first and last
        // mebibyte; not the whole image.
        const qint64 written = (loop.sectorsWritten() - sectorsBefore) * 512;
        // Allows 4 MiB over the mapped bytes for the first block written again and the zeroed
        // first and last mebibyte.
        QVERIFY2(written <= qint64(map.mappedBytes()) + 4 * MiB,
                 qPrintable(QString::number(written)));
    }

    void mapAtTheImagesUrl()
    {
        // Serves the .xz image and a map whose name is the image's with .xz replaced by .bmap.
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img.xz", readFile(_xz));
        server.addFile("os.img.bmap", _map);
        const QString drive = _drive("drive.bin");
        Q5_LOOP_OR_SKIP(loop, drive);
        // Two jobs in a row: the second finds its map anew.
        for (int round = 0; round < 2; ++round) {
            JobRequest request = driveRequest(server.url("/os.img.xz"), loop.device());
            request.options.verify = true;
            ImageWriteJob job(request);
            JobRecorder rec(job);
            QVERIFY(rec.run(120000));
            QVERIFY2(rec.successes() == 1, qPrintable(rec.errors().join('\n')));
            QVERIFY(rec.statuses().join('\n').contains("using the block map"));
            QVERIFY(rec.statuses().join('\n').contains("verified"));
            QCOMPARE(sha256Hex(loop.read(0, IMAGE_SIZE)), sha256Hex(_bytes));
        }
        // No map at the URL is no error.
        JobRequest request =
            driveRequest(server.url("/os.img.xz").replace("os.img", "os2.img"), loop.device());
        server.addFile("os2.img.xz", readFile(_xz));
        ImageWriteJob job(request);
        JobRecorder rec(job);
        QVERIFY(rec.run(120000));
        QVERIFY2(rec.successes() == 1, qPrintable(rec.errors().join('\n')));
        QVERIFY(!rec.statuses().join('\n').contains("using the block map"));
    }

    // A cancel while the mapped ranges are written ends the job at once, without a partition
    // table on the drive and with the drive closed.
    void cancelInTheMiddle()
    {
        HttpServer server;
        QVERIFY(server.isValid());
        server.addFile("os.img.xz", readFile(_xz));
        const QString drive = _drive("drive.bin");
        Q5_LOOP_OR_SKIP(loop, drive);
        JobRequest request = driveRequest(server.url("/os.img.xz?rate=2000000"), loop.device());
        request.source.blockMapFile = _path("os.img.bmap");
        ImageWriteJob job(request);
        JobRecorder rec(job);
        job.start();
        // The cancel comes only after more than 1 MiB has arrived, so it falls during the write
        // rather than before it.
        QTRY_VERIFY_WITH_TIMEOUT(job.downloadedBytes() > MiB, 20000);
        job.cancel();
        QVERIFY(job.wait(10000));
        QVERIFY(rec.cancelled());
        // The drive was fresh, so a zero first mebibyte shows that the partition table was not
        // written.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
        int open = 0;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        // Counts this process's descriptors that lead to the loop device, as openDescriptorsOf
        // does; a count of zero means the job closed the drive.
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
            open += QFileInfo(fds.filePath(fd)).symLinkTarget() == loop.device() ? 1 : 0;
        QCOMPARE(open, 0);
    }

    // Refused before the drive is touched: its first mebibyte keeps what was there.
    void refusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("mapKind");
        QTest::addColumn<QString>("message");
        // An .xz tells its size only at its end: there a map for another image fails in the
        // stream (below).
        QTest::newRow("img, map for another image") << "img"
                                                    << "other"
                                                    << "The block map is for an image of";
        // Each of the two formats adds two rows, for five rows in all.
        for (const char *format : {"img", "xz"}) {
            QTest::addRow("%s, unparseable map", format) << format << "damaged"
                                                         << "cannot be used";
            QTest::addRow("%s, map file missing", format) << format << "missing"
                                                          << "Cannot read the block map";
        }
    }
    void refusedBeforeWriting()
    {
        QFETCH(QString, format);
        QFETCH(QString, mapKind);
        QFETCH(QString, message);
        const QString map = _path("given.bmap");
        QFile::remove(map);
        if (mapKind == "other") {
            const QString other = _path("other.img");
            // A 48 MiB image, so its map states a size other than the 64 MiB image being written.
            QVERIFY(sh(QStringLiteral("truncate -s 48M '%1' && mkfs.ext4 -q -F '%1' && "
                                      "bmaptool create -o '%2' '%1'")
                           .arg(other, map))
                        .ok());
        } else if (mapKind == "damaged") {
            // Dropping the last 100 bytes cuts off the closing tags, so the map cannot be parsed.
            QVERIFY(writeFile(map, _map.left(_map.size() - 100)));
        }
        const QString image = format == "img" ? _image : _xz;
        // The drive starts with a mebibyte of the fill pattern, which must survive the refusal
        // unchanged.
        const QString drive = _drive("drive.bin", fillPattern(MiB));
        Q5_LOOP_OR_SKIP(loop, drive);
        const ImagerCli::Result r = _write({"--bmap", map, image}, loop.device());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QCOMPARE(loop.read(0, MiB), fillPattern(MiB));
    }

    // Where the stream holds what the map does not say, the write fails and the drive carries
    // no partition table.
    void streamThatDiffersFromTheMapFails_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        for (const char *format : {"img", "xz"}) {
            QTest::addRow("%s, a mapped byte changed", format) << format << "byte"
                                                               << "does not match its block map";
        }
        QTest::addRow("xz, image longer than the map says") << "xz"
                                                            << "longer"
                                                            << "The block map is for an image of";
        // A .gz does not tell its size beforehand: the stream runs past the map's end.
        QTest::addRow("gz, image longer than the map says")
            << "gz"
            << "longer"
            << "The block map is for an image of " + QString::number(IMAGE_SIZE) +
                   " bytes, but the image has more.";
        QTest::addRow("xz, image shorter than the map says") << "xz"
                                                             << "shorter"
                                                             << "The block map is for an image of";
    }
    void streamThatDiffersFromTheMapFails()
    {
        QFETCH(QString, format);
        QFETCH(QString, change);
        QFETCH(QString, message);
        QString why;
        const BlockMap map = BlockMap::parse(_map, &why);
        QByteArray bytes = _bytes;
        if (change == "byte") {
            // In the last mapped range, far from the first block.
            const BlockMap::Range &last = map.ranges().back();
            // The change is placed more than 2 MiB in, so it is not met until well after the write
            // has started.
            QVERIFY(last.start > quint64(2 * MiB));
            // Flips the lowest bit of one byte 100 bytes into the last mapped range.
            bytes[qsizetype(last.start + 100)] = char(bytes[qsizetype(last.start + 100)] ^ 1);
        } else if (change == "longer") {
            // 1 MiB of zeros past the end the map states; the "shorter" case removes the last 1
            // MiB instead.
            bytes.append(QByteArray(MiB, '\0'));
        } else {
            bytes.chop(MiB);
        }
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("changed.img"), bytes));
        const QString image = packImage(dir.path(), "changed.img", format);
        QVERIFY(writeFile(dir.filePath("given.bmap"), _map));
        const QString drive = _drive("drive.bin");
        Q5_LOOP_OR_SKIP(loop, drive);
        const ImagerCli::Result r =
            _write({"--debug", "--bmap", dir.filePath("given.bmap"), image}, loop.device());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QVERIFY(!r.err.contains("Write successful."));
        // Output containing "QString::arg" would be Qt's warning about a message whose
        // placeholders and arguments do not match.
        QVERIFY2(!r.err.contains("QString::arg"), r.err.constData());
        // A fresh drive read as zeros, so a zero first mebibyte means no partition table was
        // written.
        QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
    }

    // The map and the image's SHA-256 are both checked.
    void mapAndSha256BothChecked_data()
    {
        QTest::addColumn<bool>("rightHash");
        QTest::newRow("right hash") << true;
        QTest::newRow("wrong hash") << false;
    }
    void mapAndSha256BothChecked()
    {
        QFETCH(bool, rightHash);
        const QString drive = _drive("drive.bin");
        Q5_LOOP_OR_SKIP(loop, drive);
        // The wrong hash is the SHA-256 of a different byte string, so it can never match the
        // image.
        const QByteArray hash = rightHash ? sha256Hex(_bytes) : sha256Hex("another image");
        const ImagerCli::Result r = _write({"--sha256", hash, _xz}, loop.device());
        QVERIFY2(r.err.contains("using the block map"), r.err.constData());
        if (rightHash) {
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QVERIFY(r.err.contains("verified"));
        } else {
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains("Hash does not match"), r.err.constData());
            // A hash mismatch must also leave the partition table off the drive.
            QCOMPARE(loop.read(0, MiB), QByteArray(MiB, '\0'));
        }
    }
};

QTEST_GUILESS_MAIN(tst_BlockMap)
#include "tst_blockmap.moc"
