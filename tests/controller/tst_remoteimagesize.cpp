// Asking a server for the size of a downloadable image: the length of a raw image, the index at
// the end of an .xz file read with byte ranges, nothing for images whose size cannot be told that
// way, and nothing (rather than a wrong size) when the server does not help.

#include "httpserver.h"
#include "imagefiles.h"
#include "remoteimagesize.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace q5test;

class TestRemoteImageSize : public QObject
{
    Q_OBJECT

private slots:
    // requests counts the HTTP requests the server sees: one for a raw image's length, three for
    // an .xz index, none for .gz, and two before an .xz-named file that is not xz is given up.
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("served");
        QTest::addColumn<bool>("sized");
        QTest::addColumn<int>("requests");
        QTest::newRow("raw image: its length") << "os.img" << "img" << true << true << 1;
        QTest::newRow(".xz: its index") << "os.img.xz" << "xz" << true << true << 3;
        QTest::newRow(".gz: not asked") << "os.img.gz" << "gz" << true << false << 0;
        QTest::newRow("missing raw image") << "gone.img" << "img" << false << false << 1;
        QTest::newRow("not an .xz file at all") << "fake.img.xz" << "fake" << true << false << 2;
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(bool, served);
        QFETCH(bool, sized);
        QFETCH(int, requests);
        // 1 MiB of random bytes, 3 MiB of zeros and "end" make 1048576 + 3145728 + 3 = 4194307
        // bytes. This is the extracted length expected whenever a size is found.
        const QByteArray image = randomBytes(1048576, 70) + QByteArray(3 * 1048576, '\0') + "end";
        QTemporaryDir work;
        QVERIFY(writeFile(work.filePath(QStringLiteral("os.img")), image));
        // The "fake" row serves 50000 random bytes under an .xz name; the other rows serve os.img
        // as packImage makes it for the row's format.
        QByteArray servedBytes = format == QLatin1String("fake")
                                      ? randomBytes(50000, 71)
                                      : readFile(packImage(work.path(), QStringLiteral("os.img"),
                                                           format));
        HttpServer server;
        QVERIFY(server.isValid());
        if (served)
            server.addFile(name, servedBytes);

        // Every request must carry "q5-test" as its User-Agent, which the loop below checks.
        RemoteImageSize size(QUrl(server.url(QLatin1Char('/') + name)), "q5-test");
        QSignalSpy finished(&size, &RemoteImageSize::finished);
        size.start();
        // finished must come exactly once within 15 seconds, even when no size is found.
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.size(), 1);
        // The first argument is the length to download and the second the length once extracted;
        // the extracted length is 0 when no size could be told.
        const quint64 downloadLength = finished.first().at(0).toULongLong();
        const quint64 extractedLength = finished.first().at(1).toULongLong();
        QCOMPARE(extractedLength, sized ? quint64(image.size()) : quint64(0));
        // The download length is checked only for rows where a size was found.
        if (sized)
            QCOMPARE(downloadLength, quint64(servedBytes.size()));
        QCOMPARE(server.requests().size(), requests);
        for (const QJsonObject &request : server.requests()) {
            const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
            QCOMPARE(headers.value(QStringLiteral("User-Agent")).toString(),
                     QStringLiteral("q5-test"));
        }
    }
};

QTEST_GUILESS_MAIN(TestRemoteImageSize)
#include "tst_remoteimagesize.moc"
