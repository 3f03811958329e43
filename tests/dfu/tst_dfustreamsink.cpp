// The board's "rawemmc" as a sink of the write pipeline, fed from memory, against a simulated
// U-Boot: the stream declared at the image's size in whole sectors and ended only after the
// image's hash was found right; the head held back, customised and sent first.

#include "activedfudevice.h"
#include "dfustreamsink.h"
#include "dfutestbed.h"
#include "dfuthread.h"
#include "fatimage.h"
#include "imagefiles.h"
#include "jobrecorder.h"
#include "pipelinejob.h"

#include <QTemporaryDir>
#include <QTest>

using namespace simusb;
using namespace q5test;

namespace
{
constexpr qint64 MiB = 1048576;

class StreamJob : public PipelineJob
{
public:
    StreamJob(const QByteArray &image, const DfuStreamSink::Setup &setup, const QByteArray &hash)
        : PipelineJob([image](JobContext &c) { return std::make_unique<MemorySource>(image, c); },
                      [this, setup](JobContext &c) {
                          return std::make_unique<DfuStreamSink>(_device, setup, c);
                      },
                      hash)
    {
        setHashScope(ImagePipeline::HashScope::ImageBytes);
    }
    ~StreamJob() override { stopAndWait(); }
    void cancel() override
    {
        PipelineJob::cancel();
        _device.cancel();
    }

private:
    ActiveDfuDevice _device{_cancelled};
};

QByteArray received(const DevicePtr &dev)
{
    const std::vector<uint8_t> bytes = dev->received("rawemmc");
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}
} // namespace

class TestDfuStreamSink : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<dfutest::SimBus> _bus;

    DfuStreamSink::Setup setup(qint64 imageSize, const Customization &customization = {})
    {
        DfuStreamSink::Setup s;
        s.imageSize = imageSize;
        s.customization = customization;
        s.holdHead = customization.writesToImage();
        s.workDirectory = _dir.path();
        s.progress = [](qint64, qint64) {};
        return s;
    }

    static DevicePtr uboot()
    {
        DeviceSpec spec;
        spec.alts = {"rawemmc"};
        spec.transferSize = 4096;
        return attach(spec);
    }

private slots:
    void initTestCase()
    {
        DfuThread::Timings &t = DfuThread::timings();
        t.searchPauseMs = 20;
    }
    void init() { _bus = std::make_unique<dfutest::SimBus>(); }
    void cleanup()
    {
        _bus.reset();
        QCOMPARE(simusb::openHandles(), 0);
    }

    void streamsTheImageInWholeSectors_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("whole sectors") << 3 * MiB;
        QTest::newRow("ends within a sector") << 2 * MiB + 100;
    }
    void streamsTheImageInWholeSectors()
    {
        QFETCH(qint64, size);
        DevicePtr dev = uboot();
        const QByteArray image = randomBytes(size, 1);
        const QByteArray padded = image + QByteArray((512 - size % 512) % 512, '\0');
        StreamJob job(image, setup(size), sha256Hex(image));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        QCOMPARE(received(dev), padded);
        QCOMPARE(dev->zeroLengthDnloads(), 1); // the end of the stream
        QCOMPARE(dev->protocolErrors(), std::vector<std::string>());
    }

    // A download that is not the image it should be is never ended on the board: U-Boot keeps
    // no end marker of a partial image.
    void wrongHashLeavesTheStreamOpen()
    {
        DevicePtr dev = uboot();
        const QByteArray image = randomBytes(2 * MiB, 2);
        StreamJob job(image, setup(image.size()), sha256Hex("another image"));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(),
                 QStringList{"Download corrupt. Hash does not match.<br>The data already sent to "
                             "the board is incomplete: write the image again before booting it."});
        QCOMPARE(rec.error().kind(), JobError::Kind::HashMismatch);
        QCOMPARE(dev->zeroLengthDnloads(), 0);
    }

    // The head (partition table and first partition) goes out customised, the rest as it came.
    void sendsTheCustomisedHeadFirst()
    {
        Q5_REQUIRE_TOOL("mtype");
        FatImage fat(FatImage::Options{16, 1, 2, FatImage::Table::Mbr, 0, 0, {}});
        QVERIFY2(fat.ok(), qPrintable(fat.error()));
        QVERIFY(fat.mcopy("cmdline.txt", "console=ttyS2\n"));
        const qint64 partEnd = qint64(fat.partitionOffset() + fat.partitionSize());
        QVERIFY(fat.writeBytes(quint64(partEnd), randomBytes(2 * MiB, 3)));
        const QByteArray image = fat.readAll();
        DevicePtr dev = uboot();
        Customization c;
        c.cmdline = " quiet";
        StreamJob job(image, setup(image.size(), c), sha256Hex(image));
        JobRecorder rec(job);
        QVERIFY(rec.run());
        QCOMPARE(rec.errors(), QStringList());
        const QByteArray written = received(dev);
        QCOMPARE(written.size(), image.size());
        QCOMPARE(written.mid(partEnd), image.mid(partEnd));
        QVERIFY(fat.writeBytes(0, written));
        QCOMPARE(fat.mtype("cmdline.txt").out, QByteArray("console=ttyS2 quiet"));
        QVERIFY(QDir(_dir.path()).entryList(QDir::Files).isEmpty()); // the head's file is gone
    }
};

QTEST_GUILESS_MAIN(TestDfuStreamSink)
#include "tst_dfustreamsink.moc"
