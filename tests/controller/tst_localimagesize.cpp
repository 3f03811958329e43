// The sizes a local compressed image will unpack to, read from its own bookkeeping: an .xz
// file's index and a zip's entries, made with the real tools, and hostile files whose numbers
// must not decide what the program allocates.

#include "imagefiles.h"
#include "localimagesize.h"
#include "testenv.h"

#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

class tst_LocalImageSize : public QObject
{
    Q_OBJECT

private slots:
    void realArchives_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("xzSize");
        QTest::addColumn<qint64>("zipSize");
        QTest::addColumn<int>("zipFiles");
        const qint64 size = 3 * 1024 * 1024 + 512;
        QTest::newRow("xz") << "xz" << size << qint64(0) << 0;
        QTest::newRow("zip") << "zip" << qint64(0) << size << 1;
    }
    void realArchives()
    {
        QFETCH(QString, format);
        QFETCH(qint64, xzSize);
        QFETCH(qint64, zipSize);
        QFETCH(int, zipFiles);
        Q5_REQUIRE_TOOL("xz");
        Q5_REQUIRE_TOOL("zip");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("disk.img"), randomBytes(3 * 1024 * 1024 + 512, 7)));
        const QString packed = packImage(dir.path(), "disk.img", format);
        QVERIFY(!packed.isEmpty());
        QCOMPARE(qint64(local_xz_size(packed)), xzSize);
        const LocalImageSize zip = local_zip_size(packed);
        QCOMPARE(qint64(zip.extractedBytes), zipSize);
        QCOMPARE(zip.fileCount, zipFiles);
    }

    // A footer pointing at an index that claims about 2^59 records: nothing is allocated for
    // them (the address sanitizer stops the test on such an allocation), and the size is unknown.
    void indexRecordCountIsNotTrusted()
    {
        const QByteArray hostile =
            QByteArray::fromHex("fd377a42150000000000008affffffffffff5fff7342b719f469182a71ae"
                                "66cb8a8a129338d0a786f660060000000004595a");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("hostile.img.xz"), hostile));
        QCOMPARE(local_xz_size(dir.filePath("hostile.img.xz")), quint64(0));
    }
};

QTEST_GUILESS_MAIN(tst_LocalImageSize)
#include "tst_localimagesize.moc"
