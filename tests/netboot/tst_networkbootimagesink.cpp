// The image file a network-boot server serves, as a sink of the write pipeline fed from memory:
// the image customised for a board that boots from its eMMC (uEnv.txt), the first-boot file,
// zeros up to ten parts of whole sectors, and the read-back of the file when asked.

#include "fatimage.h"
#include "imagefiles.h"
#include "jobrecorder.h"
#include "networkbootimagesink.h"
#include "pipelinejob.h"

#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

class TestNetworkBootImageSink : public QObject
{
    Q_OBJECT

private slots:
    void servedImageIsCustomisedAndPadded_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::newRow("read back") << true;
        QTest::newRow("not read back") << false;
    }
    void servedImageIsCustomisedAndPadded()
    {
        QFETCH(bool, verify);
        Q5_REQUIRE_TOOL("mtype");
        FatImage fat(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy("uEnv.txt", "bootdev=mmcblk1p2\nbootpart=1:1\n"));
        const quint64 partEnd = fat.partitionOffset() + fat.partitionSize();
        QVERIFY(fat.writeBytes(partEnd, randomBytes(700 * 1024 + 512, 1)));
        const QByteArray image = fat.readAll();
        QVERIFY(image.size() % 5120 != 0);
        QTemporaryDir dir;
        const QString served = dir.filePath("uniflash");
        Customization c;
        c.orlinit = "hostname=board\n";
        c.initFormat = Customization::InitFormat::OrlInit;

        PipelineJob job(
            [image](JobContext &ctx) { return std::make_unique<MemorySource>(image, ctx); },
            [served, c](JobContext &ctx) {
                return std::make_unique<NetworkBootImageSink>(served, c, ctx);
            },
            sha256Hex(image));
        job.setVerifyEnabled(verify);
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(job.verifiedBytes(), verify ? quint64(image.size()) : quint64(0));

        const QByteArray written = readFile(served);
        const qint64 padded = (image.size() + 5119) / 5120 * 5120;
        QCOMPARE(written.size(), padded);
        QCOMPARE(written.mid(image.size()), QByteArray(padded - image.size(), '\0'));
        QCOMPARE(written.mid(qint64(partEnd), image.size() - qint64(partEnd)),
                 image.mid(qint64(partEnd)));
        QVERIFY(fat.writeBytes(0, written.left(image.size())));
        QCOMPARE(fat.mtype("uEnv.txt").out, QByteArray("bootdev=mmcblk0p2\nbootpart=0:1\n"));
        QCOMPARE(fat.mtype("config.ini").out, c.orlinit);
        QVERIFY2(fat.fsck().ok(), fat.fsck().out.constData());
    }

    // Something that is no disk image cannot be pointed at the eMMC: the board could not boot it.
    void noDiskImageIsRefused()
    {
        QTemporaryDir dir;
        const QString served = dir.filePath("uniflash");
        const QByteArray bytes = randomBytes(5120 * 4, 2);
        PipelineJob job(
            [bytes](JobContext &ctx) { return std::make_unique<MemorySource>(bytes, ctx); },
            [served](JobContext &ctx) {
                return std::make_unique<NetworkBootImageSink>(served, Customization(), ctx);
            });
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList{"MBR does not have valid signature"});
        QCOMPARE(rec.error().kind(), JobError::Kind::Customization);
    }
};

QTEST_GUILESS_MAIN(TestNetworkBootImageSink)
#include "tst_networkbootimagesink.moc"
