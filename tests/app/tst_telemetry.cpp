// The download-statistics record as the telemetry server receives it: form encoding, the
// embedded-mode fields, the board revision from /proc/cpuinfo, silence when telemetry is off,
// and the controller starting it only for downloads from the built-in repository.

#include "boardenvironment.h"
#include "downloadstatstelemetry.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "jobcontroller.h"
#include "jobcontrollerwatch.h"
#include "logcapture.h"
#include "repository.h"
#include "testenv.h"

#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Form encoding as the server side expects it: unreserved bytes as they are, all others %XX.
QByteArray formEncode(const QByteArray &utf8)
{
    QByteArray out;
    for (unsigned char c : utf8) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        // Each byte is checked as an unsigned char, so bytes above 0x7F stay positive. A space
        // (0x20) becomes "%20". A byte such as 0x0A prints as "a", which rightJustified pads to
        // "0a" and toUpper turns into "%0A". Letters, digits and - . _ ~ are copied as they are.
        if (unreserved)
            out += char(c);
        else
            out += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

// Builds the exact body expected from one send, with the fields in a fixed order and the imager
// version fixed at 1.2.0. In embedded mode the OS type is the literal "embedded" and the locale is
// the given language, which may be empty. Otherwise both come from QSysInfo and QLocale::system()
// on the host. No board revision field is added here; boardRevision appends it.
QByteArray expectedRecord(const QByteArray &url, const QByteArray &os, const QByteArray &image,
                          bool embedded, const QString &language)
{
    return "url=" + formEncode(url) + "&os=" + formEncode(os) + "&image=" + formEncode(image) +
           "&imagerVersion=1.2.0&imagerOsType=" +
           (embedded ? QByteArray("embedded") : formEncode(QSysInfo::productType().toUtf8())) +
           "&imagerOsVersion=" + formEncode(QSysInfo::productVersion().toUtf8()) +
           "&imagerOsArch=" + formEncode(QSysInfo::currentCpuArchitecture().toUtf8()) +
           "&imagerLocale=" +
           formEncode(embedded ? language.toUtf8() : QLocale::system().name().toUtf8());
}

// Keeps only the POST requests, in the order the server recorded them, so a count taken before a
// send can be used to slice off the new ones.
QList<QJsonObject> posts(const HttpServer &server)
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : server.requests())
        if (r.value("method").toString() == "POST")
            out << r;
    return out;
}

// Polls the condition every 20 ms and processes events in between through qWait. The condition is
// checked before the deadline, so a condition that already holds returns true even with a zero
// timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}
} // namespace

class tst_Telemetry : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    // A fake system root. Its proc/cpuinfo is read instead of the host's, and init deletes that
    // file before every test.
    QTemporaryDir _board;
    // One local server for the whole test case. It records requests and counts connections, so
    // send() can tell "nothing at all" from "connected but never posted".
    std::unique_ptr<HttpServer> _server;

    // Sends one record and returns the POST bodies the server saw for it.
    QList<QByteArray> send(const QByteArray &url, const QByteArray &os, const QByteArray &image,
                           bool embedded, const QString &language)
    {
        // Both counts are taken before the telemetry object exists, so everything after them
        // belongs to this one send.
        const int before = posts(*_server).size();
        const int connectsBefore = _server->connections();
        DownloadStatsTelemetry telemetry(url, os, image, embedded, language);
        telemetry.start();
        // If the thread is still running after 20 s, the result is a one-element marker list, so
        // the caller's QCOMPARE shows a readable mismatch instead of an empty list.
        if (!telemetry.wait(20000))
            return {QByteArray("telemetry thread did not end")};
        QList<QByteArray> bodies;
        for (const QJsonObject &p : posts(*_server).mid(before))
            bodies << p.value("body").toString().toUtf8();
        // A new connection with no POST is reported as a marker body. A silent failure to post
        // then cannot pass as "nothing sent".
        if (bodies.isEmpty() && _server->connections() != connectsBefore)
            bodies << QByteArray("a connection without a POST");
        return bodies;
    }

private slots:
    void initTestCase()
    {
        // Settings and cache go under the temporary home, so the "telemetry" and "eject" values
        // written by the tests stay out of the user's configuration.
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        // The system bus address points at a socket path that does not exist, so no system bus
        // connection can be made.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        // Every Qt message is captured, so takeLog can check the "Telemetry done" line.
        qInstallMessageHandler(captureMessage);
        _server = std::make_unique<HttpServer>();
        QVERIFY(_server->isValid());
        // The endpoint is the local server's base URL, which is why recordIsFormEncoded expects
        // the path "/".
        DownloadStatsTelemetry::setEndpoint(_server->baseUrl().toLatin1());
        // A host without the board's word in its cpuinfo, unless a test writes one.
        DownloadStatsTelemetry::setSystemRoot(_board.path());
        // The clock setter is replaced by one that does nothing and reports success.
        BoardEnvironment::setClockSetter([](qint64) { return true; });
    }

    void cleanupTestCase()
    {
        // These overrides are process-wide, so they are undone at the end.
        qInstallMessageHandler(nullptr);
        DownloadStatsTelemetry::setSystemRoot(QString());
        DownloadStatsTelemetry::setEndpoint(QByteArray());
        Repository::setServer(QString());
    }

    void init()
    {
        // Each test starts with telemetry switched on, because silentWhenSwitchedOff changes the
        // setting. Cpuinfo is removed so that only boardRevision ever sees one.
        QSettings().setValue("telemetry", true);
        QFile::remove(_board.filePath("proc/cpuinfo"));
        takeLog();
    }

    void recordIsFormEncoded_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("os");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("language");
        QTest::newRow("plain") << QByteArray("https://dl.example/img/os-1.2.img.xz")
                               << QByteArray("Orlith OS") << QByteArray("Orlith OS Lite") << false
                               << "de";
        // Space, & and = must be escaped, and ~ _ - . must stay literal. The UTF-8 bytes must come
        // out as one %XX per byte.
        QTest::newRow("spaces, & and = and non-ASCII")
            << QByteArray("https://dl.example/a b&c=d.img") << QByteArray("Kat & Co=1")
            << QByteArray("Bild \xc3\xbc ~x_y-z.") << false << "";
        QTest::newRow("embedded") << QByteArray("https://dl.example/e.img")
                                  << QByteArray("Embedded") << QByteArray("Img") << true << "pt_BR";
        // Embedded mode with an empty language leaves imagerLocale empty.
        QTest::newRow("embedded, no language") << QByteArray("https://dl.example/e.img")
                                               << QByteArray("E") << QByteArray("I") << true << "";
    }
    void recordIsFormEncoded()
    {
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, os);
        QFETCH(QByteArray, image);
        QFETCH(bool, embedded);
        QFETCH(QString, language);
        const QByteArray expected = expectedRecord(url, os, image, embedded, language);
        // Comparing whole lists requires exactly one POST whose body equals the expected record.
        QCOMPARE(send(url, os, image, embedded, language), QList<QByteArray>{expected});

        // The last POST is the one just sent, because send() waited for the thread to end.
        const QJsonObject headers = posts(*_server).last().value("headers").toObject();
        QCOMPARE(headers.value("User-Agent").toString(),
                 QString("Mozilla/5.0 q5-orl-imager/1.2.0"));
        QCOMPARE(headers.value("Content-Type").toString(),
                 QString("application/x-www-form-urlencoded"));
        QCOMPARE(posts(*_server).last().value("path").toString(), QString("/"));
        const QStringList log = takeLog();
        QVERIFY2(log.contains("Telemetry done. cURL status code = 0 info sent = \"" +
                              QString::fromUtf8(expected) + "\""),
                 qPrintable(log.join('\n')));
        // This spot-checks formEncode itself against fixed text. Without it, an encoder that
        // matched a faulty sender would pass.
        if (url.contains(' '))
            QVERIFY(expected.contains("a%20b%26c%3Dd.img") && expected.contains("%C3%BC"));
    }

    void boardRevision_data()
    {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<QByteArray>("field");
        // Each row pairs a cpuinfo text with the field expected at the end of the record. An empty
        // field means no revision is sent.
        QTest::newRow("no board word")
            << QByteArray("model name\t: x\nRevision\t: 00a1\n") << QByteArray();
        QTest::newRow("board, no revision") << QByteArray("Model\t: Pomelo Q5\n") << QByteArray();
        QTest::newRow("board, tab") << QByteArray("Revision\t: 00a1f\nModel\t: Pomelo Q5\n")
                                    << QByteArray("&imagerPmlRevision=00a1f");
        // Blanks before the colon are accepted. The value stops at the first character outside
        // lowercase hex, so "1aBc" gives "1a".
        QTest::newRow("blanks and upper case end it")
            << QByteArray("Model : Pomelo\nRevision  : 1aBc\n")
            << QByteArray("&imagerPmlRevision=1a");
        // A value whose first character is not a hex digit yields no field, and neither does a
        // lowercase board word.
        QTest::newRow("value starting wrong")
            << QByteArray("Model : Pomelo\nRevision: Xab\n") << QByteArray();
        QTest::newRow("board word is case-sensitive")
            << QByteArray("Model : pomelo\nRevision : ab\n") << QByteArray();
    }
    void boardRevision()
    {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(QByteArray, field);
        // The proc directory is created each time; init deletes only the file.
        QVERIFY(QDir().mkpath(_board.filePath("proc")));
        QVERIFY(writeFile(_board.filePath("proc/cpuinfo"), cpuinfo));
        // The revision field comes last, after imagerLocale.
        const QByteArray expected =
            expectedRecord("https://x/y.img", "c", "n", false, QString()) + field;
        QCOMPARE(send("https://x/y.img", "c", "n", false, QString()), QList<QByteArray>{expected});
    }

    void silentWhenSwitchedOff_data()
    {
        // A missing key and an explicit false must both count as off.
        QTest::addColumn<bool>("absent");
        QTest::newRow("absent") << true;
        QTest::newRow("false") << false;
    }
    void silentWhenSwitchedOff()
    {
        QFETCH(bool, absent);
        if (absent)
            QSettings().remove("telemetry");
        else
            QSettings().setValue("telemetry", false);
        // An unchanged connection count shows that no connection was opened at all, not just that
        // no POST arrived.
        const int connections = _server->connections();
        QCOMPARE(send("https://x/y.img", "c", "n", false, QString()), QList<QByteArray>());
        QCOMPARE(_server->connections(), connections);
        for (const QString &line : takeLog())
            QVERIFY2(!line.startsWith("Telemetry done"), qPrintable(line));
    }

    void controllerSendsOnlyForTheBuiltInRepository_data()
    {
        QTest::addColumn<bool>("customRepository");
        QTest::newRow("built-in repository") << false;
        QTest::newRow("custom repository") << true;
    }
    void controllerSendsOnlyForTheBuiltInRepository()
    {
        QFETCH(bool, customRepository);
        QSettings().setValue("eject", false);
        QTemporaryDir work;
        // A 1 MiB image is written, then served compressed as zst. Its sha256 is taken over the
        // raw bytes, so the write is checked against the uncompressed content.
        const QByteArray raw = randomBytes(1024 * 1024, 9);
        QVERIFY(writeFile(work.filePath("os.img"), raw));
        _server->addFile("os.img.zst", readFile(packImage(work.path(), "os.img", "zst")));
        const QString source = _server->url("/os.img.zst");
        const int before = posts(*_server).size();

        // The built-in repository lives on the same local server. The custom row then points the
        // repository at another path on that server, so only the URL differs between the two rows,
        // not the host.
        Repository::setServer(_server->baseUrl());
        Repository repository;
        JobController w;
        w.setRepository(&repository);
        if (customRepository)
            repository.setUrl(QUrl(_server->url("/mine/list.json")));
        JobControllerWatch watch(w);
        // The last two arguments are the names that must appear as os and image in the record.
        w.chooseImage(QUrl(source), 0, 0, sha256Hex(raw), false, "Orlith OS", "Orlith OS Lite");
        w.chooseDrive(work.filePath("target.bin"));
        w.start();
        QVERIFY(watch.waitForEnd());
        QCOMPARE(watch.errors, QStringList());
        // The target holds the raw image in its first raw.size() bytes.
        QCOMPARE(readFile(work.filePath("target.bin"), 0, raw.size()), raw);

        if (customRepository) {
            // An absence cannot be awaited, so the custom row waits a fixed 500 ms to give a stray
            // send time to arrive.
            QTest::qWait(500);
            QCOMPARE(posts(*_server).size(), before);
        } else {
            // The record may arrive after the job ends, so the test polls for exactly one new
            // POST.
            QVERIFY(waitFor([&] { return posts(*_server).size() == before + 1; }));
            QCOMPARE(
                posts(*_server).last().value("body").toString().toUtf8(),
                expectedRecord(source.toLatin1(), "Orlith OS", "Orlith OS Lite", false, QString()));
        }
        // Cleared here as well, because the server setting is process-wide.
        Repository::setServer(QString());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Telemetry)
#include "tst_telemetry.moc"
