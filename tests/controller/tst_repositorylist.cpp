// The repository list against a local HTTP server and local files: sub-lists
// fetched and merged, depth limits, hardware filtering, reply status handling, the UI's
// caching network managers, and the embedded-mode steps (address polling, clock from the
// server's "Date", repository URL from the board's EEPROM, USB sticks as image source) run
// against a stand-in board tree.

#include "boardeeprom.h"
#include "boardenvironment.h"
#include "httpserver.h"
#include "imagefiles.h"
#include "logcapture.h"
#include "networkaccessmanagerfactory.h"
#include "repository.h"
#include "repositorylist.h"
#include "shimdir.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace q5test;

namespace
{
// Keeps the captured messages that begin with prefix, in the order they were logged; tests find
// log lines by their opening words.
QStringList linesStartingWith(const QStringList &log, const QString &prefix)
{
    QStringList out;
    for (const QString &line : log)
        if (line.startsWith(prefix))
            out << line;
    return out;
}

// QJsonDocument::toJson writes indented text, which the server and the local files serve as list
// documents.
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// extra is copied first and the name inserted last, so a name given in extra is overwritten.
QJsonObject entry(const QString &name, const QJsonObject &extra = {})
{
    QJsonObject e = extra;
    e.insert("name", name);
    return e;
}

// Text that is not a JSON object gives an empty object, so the comparisons that follow fail rather
// than crash.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// An entry without a name gives an empty string, which keeps exactly one name per entry, in list
// order.
QStringList names(const QJsonArray &list)
{
    QStringList out;
    for (const QJsonValue &v : list)
        out << v.toObject().value("name").toString();
    return out;
}

// Parses the repository's filtered list text and takes os_list, which includes the two entries
// filteredList appends.
QJsonArray osList(const Repository &r)
{
    return parse(r.filteredList().toUtf8()).value("os_list").toArray();
}

// Returning an empty object on no match lets lookups be chained: a missing entry then yields an
// empty subitems array.
QJsonObject findEntry(const QJsonArray &list, const QString &name)
{
    for (const QJsonValue &v : list)
        if (v.toObject().value("name").toString() == name)
            return v.toObject();
    return {};
}

// QTest::qWait runs the event loop, so replies and signals arrive while polling every 10 ms. The
// condition is checked before the deadline, so a condition that holds at the deadline still
// counts.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
}

// The two entries the filtered list ends with, after the repository's own;
// filteredListBeforeAnyReply expects exactly these before anything is fetched.
const QJsonArray extraEntries{
    QJsonObject{{"name", "Erase"},
                {"description", "Format card as FAT32"},
                {"icon", "icons/erase.png"},
                {"url", "internal://format"}},
    QJsonObject{{"name", "Use custom"},
                {"description", "Select a custom .img from your computer"},
                {"icon", "icons/use_custom.png"},
                {"url", ""}}};
} // namespace

class tst_RepositoryList : public QObject
{
    Q_OBJECT

    QTemporaryDir _home;
    // One server serves every test, so each test adds its files under its own path to keep them
    // from clashing.
    std::unique_ptr<HttpServer> _server;

    // Fetches the list at `url` on a fresh repository and waits for `replies` accepted replies.
    void fetch(Repository &w, const QUrl &url, int replies)
    {
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        w.setUrl(url);
        w.fetch();
        QVERIFY2(waitFor([&] { return prepared.count() >= replies; }),
                 qPrintable(QString("%1 of %2 replies").arg(prepared.count()).arg(replies)));
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        // The system bus address points at a path that does not exist, so nothing here reaches the
        // machine's D-Bus system bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
        QCoreApplication::setOrganizationName("Orlith");
        QCoreApplication::setApplicationName("Q5 Orlith Imager");
        // Nothing here may touch this machine's clock.
        BoardEnvironment::setClockSetter([](qint64) { return true; });
        // Messages are captured for the whole run, and init empties them before each test.
        qInstallMessageHandler(captureMessage);
        _server = std::make_unique<HttpServer>();
        QVERIFY(_server->isValid());
    }

    // Clears the system root and the server that tests set, so neither outlives the test object.
    void cleanupTestCase()
    {
        _server.reset();
        qInstallMessageHandler(nullptr);
        BoardEnvironment::setSystemRoot(QString());
        Repository::setServer(QString());
    }

    // Drops earlier tests' messages, so each test's log checks see only its own lines.
    void init() { takeLog(); }

    void filteredListBeforeAnyReply()
    {
        Repository w;
        // With no reply yet, imager is an empty object and os_list holds only the two appended
        // entries.
        QJsonObject expected{{"imager", QJsonObject()}, {"os_list", extraEntries}};
        QCOMPARE(parse(w.filteredList().toUtf8()), expected);
        QVERIFY(w.filteredList().toUtf8().contains("\n    ")); // indented text
    }

    void repositoryUrlDefaultsAndCustom()
    {
        Repository w;
        // The default address uses https and the path /images/list.json; its host is not checked.
        QCOMPARE(w.url().path(), QString("/images/list.json"));
        QCOMPARE(w.url().scheme(), QString("https"));
        QVERIFY(!w.isCustom());
        const QUrl custom = QUrl::fromLocalFile("/srv/lists/list.json");
        // Any URL set by hand, here a local file, makes the repository custom.
        w.setUrl(custom);
        QCOMPARE(w.url(), custom);
        QVERIFY(w.isCustom());
    }

    // list.json names a.json from A and, inside outer's subitems, b.json from B; b.json's entry bc
    // names c.json. Four replies therefore come: the list, then a, b and c.
    void subListsAreFetchedAndMerged()
    {
        const QString base = _server->baseUrl();
        _server->addFile("m/a.json", json({{"os_list", QJsonArray{entry("a1"), entry("a2")}}}));
        _server->addFile(
            "m/b.json",
            json({{"os_list",
                   QJsonArray{entry("b1"), entry("bc", {{"subitems_url", base + "/m/c.json"}})}}}));
        _server->addFile("m/c.json", json({{"os_list", QJsonArray{entry("c1")}}}));
        const QJsonObject imager{{"latest_version", "9.9"}, {"devices", QJsonArray{}}};
        _server->addFile(
            "m/list.json",
            json({{"imager", imager},
                  {"extra_key", "dropped after merging"},
                  {"os_list",
                   QJsonArray{
                       entry("A", {{"subitems_url", base + "/m/a.json"}}),
                       entry("plain", {{"url", "http://x/y.img"}}),
                       entry("outer",
                             {{"subitems", QJsonArray{entry("B", {{"subitems_url",
                                                                   base + "/m/b.json"}})}}})}}}));
        Repository w;
        // Waits for four emissions: the top-level list plus the three sub-lists.
        fetch(w, QUrl(base + "/m/list.json"), 4);

        const QJsonObject doc = parse(w.filteredList().toUtf8());
        // imager passes through unchanged while extra_key is dropped, so only imager and os_list
        // remain.
        QCOMPARE(doc.value("imager").toObject(), imager);
        QCOMPARE(doc.keys(), QStringList({"imager", "os_list"}));
        const QJsonArray list = doc.value("os_list").toArray();
        // Merging keeps each entry in its place, and the two appended entries follow.
        QCOMPARE(names(list), QStringList({"A", "plain", "outer", "Erase", "Use custom"}));
        const QJsonObject a = findEntry(list, "A");
        QCOMPARE(names(a.value("subitems").toArray()), QStringList({"a1", "a2"}));
        // Once merged, an entry holds subitems and no longer carries its subitems_url.
        QVERIFY(!a.contains("subitems_url"));
        const QJsonObject b = findEntry(findEntry(list, "outer").value("subitems").toArray(), "B");
        QCOMPARE(names(b.value("subitems").toArray()), QStringList({"b1", "bc"}));
        const QJsonObject bc = findEntry(b.value("subitems").toArray(), "bc");
        // c.json is merged two levels down, into bc inside B inside outer.
        QCOMPARE(names(bc.value("subitems").toArray()), QStringList({"c1"}));
        QVERIFY(!bc.contains("subitems_url"));
    }

    void unmatchedSubListReplyLeavesTheList()
    {
        _server->addFile("u/list.json",
                         json({{"imager", QJsonObject{{"k", 1}}},
                               {"extra_key", true},
                               {"os_list", QJsonArray{entry("one"), entry("two")}}}));
        Repository w;
        fetch(w, QUrl(_server->url("/u/list.json")), 1);
        // The text before the second fetch, compared below as parsed JSON so that formatting does
        // not matter.
        const QByteArray before = w.filteredList().toUtf8();
        // The same list again arrives as a sub-list no entry asked for.
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        w.fetch();
        QVERIFY(prepared.wait(10000));
        // After the second reply the list must be exactly as before, with nothing merged or lost.
        QCOMPARE(parse(w.filteredList().toUtf8()), parse(before));
    }

    // A list that names itself is fetched once, and two lists naming each other are fetched once
    // each.
    void listsThatReferenceThemselvesEnd_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a list naming itself") << "self.json" << "self.json";
        QTest::newRow("two lists naming each other") << "ping.json" << "pong.json";
    }
    void listsThatReferenceThemselvesEnd()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString base = _server->url("/loop/");
        _server->addFile("loop/" + first,
                         json({{"os_list", QJsonArray{entry("to-second",
                                                            {{"subitems_url", base + second}})}}}));
        if (second != first)
            _server->addFile("loop/" + second,
                             json({{"os_list", QJsonArray{entry(
                                                   "to-first", {{"subitems_url", base + first}})}}}));
        // Requests are counted from here on, since the shared server keeps those of earlier tests.
        const int before = _server->requests().size();
        Repository w;
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        w.setUrl(QUrl(base + first));
        w.fetch();
        // Waits for one reply per distinct list: one for a list naming itself, two for a pair.
        QVERIFY(waitFor([&] { return prepared.count() >= (first == second ? 1 : 2); }));
        // A further second lets any repeated request show up before the requests are counted.
        QTest::qWait(1000);
        QCOMPARE(_server->requests().size() - before, first == second ? 1 : 2);
        // No more than two emissions, so a list already fetched is not merged over and over.
        QVERIFY(prepared.count() <= 2);
        // The top-level list keeps its own first entry.
        QCOMPARE(names(osList(w)).first(), QString("to-second"));
    }

    void subListRequestsAreCapped()
    {
        QJsonArray many;
        // Each entry's URL differs in its n query, so each would be a separate request; there are
        // 20 more entries than the cap.
        for (int i = 0; i < RepositoryList::MAX_SUBLIST_REQUESTS + 20; ++i)
            many.append(entry(QString("s%1").arg(i),
                              {{"subitems_url", _server->url(QString("/many/sub.json?n=%1").arg(i))}}));
        _server->addFile("many/sub.json", json({{"os_list", QJsonArray{entry("leaf")}}}));
        _server->addFile("many/list.json", json({{"os_list", many}}));
        // Counted from here, since the shared server keeps the requests of earlier tests.
        const int before = _server->requests().size();
        Repository w;
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        w.setUrl(QUrl(_server->url("/many/list.json")));
        w.fetch();
        // The top-level list and the sub-lists up to the cap.
        QVERIFY(waitFor(
            [&] { return prepared.count() >= RepositoryList::MAX_SUBLIST_REQUESTS; }, 90000));
        QTest::qWait(1000);
        // The request count equals the cap with the top-level list included. That leaves room for
        // cap minus one sub-lists, and the rest are logged as not fetched.
        QCOMPARE(_server->requests().size() - before, RepositoryList::MAX_SUBLIST_REQUESTS);
        QVERIFY(!linesStartingWith(takeLog(), "Not fetching sub-list").isEmpty());
    }

    // Three small lists, each naming the next forty times, would multiply into 64,000 entries
    // (and a few more lists into billions): the merge that would pass the cap is not made.
    void fannedOutSubListsAreNotMultiplied()
    {
        // With next empty the list holds 40 leaves; otherwise it holds 40 entries that all name
        // the same next list.
        const auto fanOut = [this](const QString &next) {
            QJsonArray list;
            for (int i = 0; i < 40; ++i)
                list.append(next.isEmpty() ? entry(QString("leaf%1").arg(i))
                                           : entry(QString("to %1 %2").arg(next).arg(i),
                                                   {{"subitems_url", _server->url("/fan/" + next)}}));
            return json({{"os_list", list}});
        };
        _server->addFile("fan/list.json", fanOut("a.json"));
        _server->addFile("fan/a.json", fanOut("b.json"));
        _server->addFile("fan/b.json", fanOut(QString()));
        Repository w;
        // Three replies are awaited: list.json, a.json and b.json.
        fetch(w, QUrl(_server->url("/fan/list.json")), 3);

        // Counts entries at every depth: each entry plus everything below it.
        const std::function<qsizetype(const QJsonArray &)> count = [&](const QJsonArray &list) {
            qsizetype n = list.size();
            for (const QJsonValue &v : list)
                n += count(v.toObject().value("subitems").toArray());
            return n;
        };
        const QJsonArray list = osList(w);
        QVERIFY2(count(list) <= RepositoryList::MAX_LIST_ENTRIES,
                 qPrintable(QString::number(count(list))));
        // Exactly 40 below the first entry: a.json's entries were merged there with no b.json
        // entries under them.
        QCOMPARE(count(findEntry(list, "to a.json 0").value("subitems").toArray()), 40);
        QVERIFY(!linesStartingWith(takeLog(), "Not merging sub-list").isEmpty());
    }

    // A sub-list counts against the size cap once for every place it is inserted: a large one
    // named in many places would otherwise make a document of the size cap times the places.
    void mergedListIsHeldToTheSizeCap_data()
    {
        // places is how many top-level entries name the same large sub-list.
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("merged");
        QTest::newRow("600 KiB named once") << 1 << true;
        QTest::newRow("600 KiB named twice") << 2 << false;
    }
    void mergedListIsHeldToTheSizeCap()
    {
        QFETCH(int, places);
        QFETCH(bool, merged);
        // Each row has its own top-level path, so the two rows do not serve each other's list.
        const QString path = QString("/sized/list%1.json").arg(places);
        const QString subUrl = _server->url("/sized/large.json");
        QJsonArray top;
        for (int i = 0; i < places; ++i)
            top.append(entry(QString("to large %1").arg(i), {{"subitems_url", subUrl}}));
        _server->addFile(path.mid(1), json({{"os_list", top}}));
        // 600 << 10 gives a 614400-character description: named once it stays under the 1 MiB cap
        // set below, and named twice (1228800) it goes over.
        _server->addFile("sized/large.json",
                         json({{"os_list", QJsonArray{entry("large", {{"description",
                                                                       QString(600 << 10, 'd')}})}}}));
        RepositoryList list;
        // In the order shown by stalledAndEndlessRepliesAreCut, these are 30000 ms of silence,
        // 120000 ms in all and a 1 MiB size cap; only the size cap matters here.
        list.setLimits({30000, 120000, 1 << 20});
        QSignalSpy prepared(&list, &RepositoryList::listPrepared);
        takeLog();
        list.fetch(QUrl(_server->url(path)));
        // Waits for the top-level list and the reply for large.json.
        QVERIFY(waitFor([&] { return prepared.count() >= 2; }));

        const QJsonArray entries = list.completeList().object().value("os_list").toArray();
        // The entries stay in both rows; only their subitems depend on whether the merge fit.
        QCOMPARE(entries.size(), places);
        for (const QJsonValue &v : entries)
            QCOMPARE(v.toObject().contains("subitems"), merged);
        QCOMPARE(linesStartingWith(takeLog(), "Not merging sub-list").isEmpty(), merged);
    }

    // The top-level list is held to the same cap: its first entries are kept.
    void largeTopLevelListIsCapped_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("categoryItems");
        QTest::addColumn<int>("keptImages");
        QTest::addColumn<int>("keptCategoryItems");
        QTest::addColumn<bool>("logged");
        // cap counts entries at every depth, category entries included.
        const int cap = int(RepositoryList::MAX_LIST_ENTRIES);
        // cap - 1 images plus the category make exactly cap entries, so nothing is dropped or
        // logged.
        QTest::newRow("at the cap") << cap - 1 << 0 << cap - 1 << 0 << false;
        // cap images plus the category make cap + 1, and the category, which comes last, is
        // dropped.
        QTest::newRow("one past") << cap << 0 << cap << 0 << true;
        QTest::newRow("far past") << 3 * cap << 0 << cap << 0 << true;
        // 10 images, the category itself and cap - 11 of its items add up to exactly cap entries.
        QTest::newRow("past in a category") << 10 << cap << 10 << cap - 11 << true;
    }
    void largeTopLevelListIsCapped()
    {
        QFETCH(int, images);
        QFETCH(int, categoryItems);
        QFETCH(int, keptImages);
        QFETCH(int, keptCategoryItems);
        QFETCH(bool, logged);
        QJsonArray list;
        for (int i = 0; i < images; ++i)
            list.append(entry(QString("image%1").arg(i)));
        QJsonArray items;
        for (int i = 0; i < categoryItems; ++i)
            items.append(entry(QString("item%1").arg(i)));
        // The category always comes last, after the images.
        list.append(entry("category", {{"subitems", items}}));
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("list.json"), json({{"os_list", list}})));
        Repository w;
        // A local file gives one reply, with no sub-lists to wait for.
        fetch(w, QUrl::fromLocalFile(dir.filePath("list.json")), 1);

        const QJsonArray shown = osList(w);
        const QStringList shownNames = names(shown);
        // The category survives only when the images leave room for at least the category entry
        // itself.
        const bool categoryShown = images < RepositoryList::MAX_LIST_ENTRIES;
        // Plus two for the appended entries.
        QCOMPARE(shownNames.size(), keptImages + (categoryShown ? 1 : 0) + 2);
        QCOMPARE(shownNames.first(), QString("image0"));
        QCOMPARE(shownNames.at(keptImages - 1), QString("image%1").arg(keptImages - 1));
        if (categoryShown)
            QCOMPARE(findEntry(shown, "category").value("subitems").toArray().size(),
                     keptCategoryItems);
        // One summary line is logged when entries were dropped, and none otherwise.
        const QStringList log = linesStartingWith(takeLog(), "Repository list");
        QCOMPARE(log.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY2(
                log.first().contains(
                    QString("only the first %1 are used").arg(RepositoryList::MAX_LIST_ENTRIES)),
                qPrintable(log.first()));
    }

    void stalledAndEndlessRepliesAreCut_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logLine");
        // Each row breaks one of the limits set below: 500 ms of silence, 2000 ms in all, or
        // 1048576 bytes.
        QTest::newRow("stalled") << "/cut/list.json?stall=10" << "received nothing for 500 ms";
        QTest::newRow("too large") << "/cut/big.json" << "is larger than 1048576 bytes";
        QTest::newRow("trickling")
            << "/cut/slow.json?rate=20000" << "took longer than 2000 ms";
    }
    void stalledAndEndlessRepliesAreCut()
    {
        QFETCH(QString, path);
        QFETCH(QString, logLine);
        _server->addFile("cut/list.json", json({{"os_list", QJsonArray{entry("x")}}}));
        // big.json's 3 MiB of spaces is over the 1 MiB cap, while slow.json's 512 KiB is under it,
        // so only time can cut slow.json.
        _server->addFile("cut/big.json", QByteArray(3 << 20, ' '));
        _server->addFile("cut/slow.json", QByteArray(512 << 10, ' '));
        RepositoryList list;
        // Limits in the order silence, total time and size, as the expected messages show: 500 ms,
        // 2000 ms and 1 MiB.
        list.setLimits({500, 2000, 1 << 20});
        QSignalSpy prepared(&list, &RepositoryList::listPrepared);
        takeLog();
        list.fetch(QUrl(_server->url(path)));
        QStringList log;
        // takeLog empties the captured messages, so each poll's lines are added to log rather than
        // lost.
        QVERIFY(waitFor(
            [&] {
                log += takeLog();
                return !linesStartingWith(log, "Repository list").isEmpty();
            },
            10000));
        QVERIFY2(log.join('\n').contains(logLine), qPrintable(log.join('\n')));
        // A reply that was cut is never taken as a list.
        QCOMPARE(prepared.count(), 0);
    }

    void localFileListIsAccepted()
    {
        QTemporaryDir dir;
        QVERIFY(
            writeFile(dir.filePath("list.json"), json({{"os_list", QJsonArray{entry("local")}}})));
        Repository w;
        fetch(w, QUrl::fromLocalFile(dir.filePath("list.json")), 1);
        // A file URL is read like a server reply, with the appended entries after it.
        QCOMPARE(names(osList(w)), QStringList({"local", "Erase", "Use custom"}));
    }

    void nestingBeyondSixteenLevelsIsCut()
    {
        // 18 levels of categories below the top, and a sub-list to merge into them.
        QJsonObject innermost = entry("level18", {{"subitems", QJsonArray{entry("leaf")}}});
        // Wraps the level18 entry in level17 down to level1, inner levels first.
        for (int level = 17; level >= 1; --level)
            innermost = entry(QString("level%1").arg(level), {{"subitems", QJsonArray{innermost}}});
        _server->addFile("d/sub.json", json({{"os_list", QJsonArray{entry("merged")}}}));
        _server->addFile(
            "d/list.json",
            json({{"os_list",
                   QJsonArray{innermost,
                              entry("S", {{"subitems_url", _server->url("/d/sub.json")}})}}}));
        Repository w;
        // Two replies: the top-level list and d/sub.json, which is still merged although the deep
        // category is cut.
        fetch(w, QUrl(_server->url("/d/list.json")), 2);
        const QStringList log = takeLog();
        // Each abort message must appear exactly once, with the two spaces around 16 as logged.
        QCOMPARE(linesStartingWith(log, "Aborting fetch of subitems JSON, exceeded maximum "
                                        "configured limit of  16  levels.")
                     .size(),
                 1);
        QCOMPARE(linesStartingWith(log, "Aborting insertion of subitems, exceeded maximum "
                                        "configured limit of  16  levels.")
                     .size(),
                 1);

        // Walking down from level1, each of levels 2 to 17 must still have exactly one subitem.
        QJsonObject level = findEntry(osList(w), "level1");
        for (int depth = 2; depth <= 17; ++depth) {
            const QJsonArray sub = level.value("subitems").toArray();
            QVERIFY2(sub.size() == 1, qPrintable(QString("level %1").arg(depth)));
            level = sub.first().toObject();
        }
        QCOMPARE(level.value("name").toString(), QString("level17"));
        // level17 ends with no subitems, so level18 and the leaf below it are gone.
        QCOMPARE(level.value("subitems").toArray(), QJsonArray());
        QCOMPARE(names(findEntry(osList(w), "S").value("subitems").toArray()),
                 QStringList{"merged"});
    }

    void hardwareFilter_data()
    {
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("inCategory");
        // Exclusive keeps entries naming b1. The category stays for cb1 even though it names only
        // b2, and gone, whose one item names b3, is dropped.
        QTest::newRow("exclusive") << QByteArray(R"(["b1"])") << false
                                   << QStringList{"both", "category"} << QStringList{"cb1"};
        // Inclusive also keeps entries with no devices key, but not emptydevices, whose devices
        // array is empty.
        QTest::newRow("inclusive")
            << QByteArray(R"(["b1"])") << true << QStringList{"both", "untagged", "category"}
            << QStringList{"cb1", "cuntagged"};
        // B1 matches nothing, so even the category goes.
        QTest::newRow("case matters")
            << QByteArray(R"(["B1"])") << false << QStringList{} << QStringList{};
        // A filter that is not JSON filters nothing: every entry stays, in order.
        QTest::newRow("unparsable filter shows all")
            << QByteArray("not json") << false
            << QStringList{"both", "other", "untagged", "emptydevices", "category", "gone"}
            << QStringList{"cb1", "cb2", "cuntagged"};
    }
    void hardwareFilter()
    {
        QFETCH(QByteArray, filter);
        QFETCH(bool, inclusive);
        QFETCH(QStringList, top);
        QFETCH(QStringList, inCategory);
        QTemporaryDir dir;
        const QJsonObject doc{
            {"os_list",
             QJsonArray{
                 entry("both", {{"devices", QJsonArray{"b1", "b2"}}}),
                 entry("other", {{"devices", QJsonArray{"b2"}}}), entry("untagged"),
                 entry("emptydevices", {{"devices", QJsonArray{}}}),
                 entry("category",
                       {{"devices", QJsonArray{"b2"}},
                        {"subitems", QJsonArray{entry("cb1", {{"devices", QJsonArray{"b1"}}}),
                                                entry("cb2", {{"devices", QJsonArray{"b2"}}}),
                                                entry("cuntagged")}}}),
                 entry("gone",
                       {{"subitems", QJsonArray{entry("g", {{"devices", QJsonArray{"b3"}}})}}})}}};
        QVERIFY(writeFile(dir.filePath("list.json"), json(doc)));
        Repository w;
        fetch(w, QUrl::fromLocalFile(dir.filePath("list.json")), 1);
        // The filter is set after the fetch and still applies to the list already held.
        w.setBoardFilter(filter, inclusive);
        const QJsonArray list = osList(w);
        QCOMPARE(names(list), top + QStringList({"Erase", "Use custom"}));
        QCOMPARE(names(findEntry(list, "category").value("subitems").toArray()), inCategory);
    }

    void replyStatusHandling_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logPrefix");
        QTest::addColumn<int>("requests");
        // requests is how many times the server is asked before the logged failure.
        QTest::newRow("404") << "/s/missing.json"
                             << "Failed to fetch URL [" << 1;
        QTest::newRow("503") << "/status/503"
                             << "Failed to fetch URL [" << 1;
        QTest::newRow("no os_list") << "/s/bad.json"
                                    << "Incorrectly formatted OS list at: " << 1;
        // Four requests: the unfollowed redirect is asked for again three times before the fetch
        // gives up.
        QTest::newRow("unfollowed redirect, for ever") << "/flaky/300/1000/s/good.json"
                                                       << "Giving up on URL [" << 4;
    }
    void replyStatusHandling()
    {
        QFETCH(QString, path);
        QFETCH(QString, logPrefix);
        QFETCH(int, requests);
        _server->addFile("s/bad.json", json({{"something", "else"}}));
        _server->addFile("s/good.json", json({{"os_list", QJsonArray{entry("good")}}}));
        Repository w;
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        // Counted from here, since the shared server keeps earlier tests' requests.
        const int before = _server->requests().size();
        w.setUrl(QUrl(_server->url(path)));
        w.fetch();
        // takeLog in the condition empties the log on each poll; only a line with the expected
        // prefix matters.
        QVERIFY(waitFor([&] { return !linesStartingWith(takeLog(), logPrefix).isEmpty(); }));
        // A short wait lets any late emission or request show before counting.
        QTest::qWait(200);
        QCOMPARE(prepared.count(), 0);
        QCOMPARE(_server->requests().size() - before, requests);
        // After a failure, only the appended entries are shown.
        QCOMPARE(names(osList(w)), QStringList({"Erase", "Use custom"}));
    }

    void unfollowedRedirectIsAskedAgain()
    {
        _server->addFile("r/good.json", json({{"os_list", QJsonArray{entry("second try")}}}));
        Repository w;
        // One reply is awaited, and its list comes from a request made again after the redirect.
        fetch(w, QUrl(_server->url("/flaky/300/2/r/good.json")), 1);
        QCOMPARE(names(osList(w)), QStringList({"second try", "Erase", "Use custom"}));
    }

    void networkErrorIsLogged()
    {
        // Binding a listener and then closing it gives a local port where nothing listens, so the
        // fetch cannot connect.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const int port = probe.serverPort();
        probe.close();
        Repository w;
        QSignalSpy prepared(&w, &Repository::osListPrepared);
        w.setUrl(QUrl(QString("http://127.0.0.1:%1/list.json").arg(port)));
        w.fetch();
        QVERIFY(waitFor(
            [&] { return !linesStartingWith(takeLog(), "Unrecognised QT error: ").isEmpty(); }));
        // The connection failure is logged under that prefix, and no list is prepared.
        QCOMPARE(prepared.count(), 0);
    }

    void uiManagersGetNumberedClearedCaches()
    {
        // This lies under the XDG_CACHE_HOME set in initTestCase, so the real cache is untouched.
        const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // An entry left in cache 0 beforehand, which creating the first manager must remove.
        QVERIFY(QDir().mkpath(cacheDir + "/oslistcache0/data8"));
        QVERIFY(writeFile(cacheDir + "/oslistcache0/data8/0123456789abcdef.d", "old entry"));
        NetworkAccessManagerFactory factory;
        QObject owner;
        // Each create numbers its cache: the first manager gets oslistcache0 and the second
        // oslistcache1.
        QNetworkAccessManager *first = factory.create(&owner);
        QNetworkAccessManager *second = factory.create(&owner);
        QCOMPARE(first->parent(), &owner);
        auto *cache0 = qobject_cast<QNetworkDiskCache *>(first->cache());
        auto *cache1 = qobject_cast<QNetworkDiskCache *>(second->cache());
        QVERIFY(cache0 && cache1);
        QCOMPARE(cache0->cacheDirectory(), cacheDir + "/oslistcache0/");
        QCOMPARE(cache1->cacheDirectory(), cacheDir + "/oslistcache1/");
        // The old entry is gone once the managers exist.
        QVERIFY(!QFile::exists(cacheDir + "/oslistcache0/data8/0123456789abcdef.d"));

        // What the manager fetches ends up in its cache.
        _server->addFile("icons/icon.png", randomBytes(3000, 2));
        QNetworkReply *reply = first->get(QNetworkRequest(QUrl(_server->url("/icons/icon.png"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->readAll(), randomBytes(3000, 2));
        // The fetched reply is stored, so the cache is no longer empty.
        QVERIFY(cache0->cacheSize() > 0);
    }

    void embeddedAddressPolling()
    {
        // Being online schedules the time request: keep it on the test server.
        Repository::setServer(_server->baseUrl());
        Repository repository;
        BoardEnvironment w(repository);
        QSignalSpy info(&w, &BoardEnvironment::networkStatusChanged);
        // invokeMethod runs pollNetwork by name and returns false if no such invokable exists.
        QVERIFY(QMetaObject::invokeMethod(&w, "pollNetwork"));
        // The machine's own addresses decide what the poll should report.
        const CommandResult addresses = run("ip", {"-o", "addr", "show"});
        bool haveGlobal = false;
        // A global address is an inet line on an interface other than lo without link scope;
        // "inet" also matches inet6 lines.
        for (const QByteArray &line : addresses.out.split('\n'))
            haveGlobal = haveGlobal || (line.contains("inet") && !line.contains(" lo ") &&
                                        !line.contains("scope link"));
        // Without a global address, no status is emitted and the environment is not both online
        // and in embedded mode.
        if (!haveGlobal) {
            QCOMPARE(info.count(), 0);
            QVERIFY(!w.isOnline() || !w.isEmbeddedMode());
            return;
        }
        // With one, exactly one status of the form "IP: <address>" is emitted.
        QCOMPARE(info.count(), 1);
        const QString text = info.first().first().toString();
        QCOMPARE(w.networkStatus(), text);
        QVERIFY(w.isOnline());
        QVERIFY(text.startsWith("IP: "));
        const QString address = text.mid(4);
        // The reported address is neither loopback nor link-local.
        QVERIFY(address != "127.0.0.1" && address != "::1" && !address.startsWith("fe80"));
        // ip prints each address followed by a slash and its prefix length, so " address/" finds
        // it in the output.
        QVERIFY2(addresses.out.contains(" " + address.toLatin1() + "/"), qPrintable(address));
        Repository::setServer(QString());
    }

    void embeddedClockFromServerDate()
    {
        // Records the seconds each time the environment sets the clock.
        QList<qint64> clock;
        BoardEnvironment::setClockSetter([&clock](qint64 s) {
            clock << s;
            return true;
        });
        HttpServer::Options options;
        options.date = "Tue, 15 Nov 1994 08:12:31 GMT";
        // The first answer goes out without a Date, as the retry below expects.
        options.omitDate = 1;
        HttpServer timeServer(options);
        QVERIFY(timeServer.isValid());
        // Both the time request and the list go to this server.
        Repository::setServer(timeServer.baseUrl());
        timeServer.addFile("images/list.json",
                           json({{"os_list", QJsonArray{entry("from server")}}}));
        {
            // Inside a block, so the environment and repository are gone before the globals are
            // reset and the requests are read.
            Repository repository;
            BoardEnvironment w(repository);
            QSignalSpy info(&w, &BoardEnvironment::networkStatusChanged);
            QSignalSpy online(&w, &BoardEnvironment::networkOnline);
            QSignalSpy prepared(&repository, &Repository::osListPrepared);
            QVERIFY(QMetaObject::invokeMethod(&w, "syncTime"));
            // The first answer lacks a "Date": one retry three seconds later.
            QVERIFY(info.wait(10000));
            QCOMPARE(info.first().first().toString(),
                     QString("Error synchronizing time. Trying again in 3 seconds"));
            // After the retry, the environment goes online and the default list is fetched from
            // the same server.
            QVERIFY(online.wait(10000));
            QVERIFY(waitFor([&] { return prepared.count() == 1; }));
            // The clock is set once, to the Unix seconds of the Date given in options.
            QCOMPARE(clock, QList<qint64>{784887151});
            QCOMPARE(names(osList(repository)),
                     QStringList({"from server", "Erase", "Use custom"}));
        }
        Repository::setServer(QString());
        // Restoring the no-op setter keeps later calls from reaching the machine's clock or the
        // clock list captured by reference, which ends with this function.
        BoardEnvironment::setClockSetter([](qint64) { return true; });

        const QList<QJsonObject> requests = timeServer.requests();
        // Two HEAD requests for the time, the first answered without a Date, then one GET for the
        // list.
        QCOMPARE(requests.size(), 3);
        for (int i = 0; i < 2; ++i) {
            // Time requests use HEAD with a time_synchronization query on the list's path.
            QCOMPARE(requests.at(i).value("method").toString(), QString("HEAD"));
            QCOMPARE(requests.at(i).value("path").toString(),
                     QString("/images/list.json?time_synchronization"));
        }
        QCOMPARE(requests.at(2).value("method").toString(), QString("GET"));
        QCOMPARE(requests.at(2).value("path").toString(), QString("/images/list.json"));
    }

    void stalledTimeRequestIsRetried()
    {
        // A server that takes the connection and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Accepted sockets are counted here and are never read or answered.
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this,
                [&] { held << silent.nextPendingConnection(); });
        // The time request goes to the silent server.
        Repository::setServer(QString("http://127.0.0.1:%1").arg(silent.serverPort()));
        {
            Repository repository;
            BoardEnvironment w(repository);
            QSignalSpy info(&w, &BoardEnvironment::networkStatusChanged);
            QVERIFY(QMetaObject::invokeMethod(&w, "syncTime"));
            // The retry message only comes once the time request times out on its own, hence the
            // longer wait.
            QVERIFY(waitFor([&] { return !info.isEmpty(); }, 20000));
            QCOMPARE(info.first().first().toString(),
                     QString("Error synchronizing time. Trying again in 3 seconds"));
            // A second connection shows that the request was made again.
            QVERIFY(waitFor([&] { return held.size() >= 2; }, 10000));
        }
        Repository::setServer(QString());
    }

    void eepromRepository_data()
    {
        QTest::addColumn<QByteArray>("nvmem");
        QTest::addColumn<QString>("url");
        // Spaces around the value are trimmed.
        QTest::newRow("one line")
            << QByteArray("SERIAL=1234\nIMAGER_REPO_URL= https://r.example/l.json \n")
            << "https://r.example/l.json";
        // Two lines set the value with non-text bytes between them, and the later line's value is
        // used.
        QTest::newRow("later line wins")
            << QByteArray("IMAGER_REPO_URL=https://a/1.json\n\x01\x02junk\nIMAGER_REPO_URL=https://"
                          "b/2.json\n")
            << "https://b/2.json";
        // Without the key, the result is empty.
        QTest::newRow("none") << QByteArray("SERIAL=1\n") << QString();
    }
    void eepromRepository()
    {
        QFETCH(QByteArray, nvmem);
        QFETCH(QString, url);
        QTemporaryDir board;
        const QString root = board.path();
        // makeBoardEeprom places nvmem in the board tree under root.
        QVERIFY(makeBoardEeprom(root, nvmem));

        // The system root is reset right after reading, so later tests read from the real root.
        BoardEnvironment::setSystemRoot(root);
        const QString found = BoardEnvironment::repositoryUrlFromEeprom();
        BoardEnvironment::setSystemRoot(QString());
        QCOMPARE(found, url);
        // A URL that is found is also logged, in quotes.
        if (!url.isEmpty())
            QVERIFY(takeLog().contains("Repository from EEPROM: \"" + url + "\""));
    }

    void eepromMissingLeavesNothing()
    {
        QTemporaryDir board;
        // An empty tree has no EEPROM, and the result is empty.
        BoardEnvironment::setSystemRoot(board.path());
        QCOMPARE(BoardEnvironment::repositoryUrlFromEeprom(), QString());
        BoardEnvironment::setSystemRoot(QString());
    }

    void usbSticksAreMountedAndListed()
    {
        QTemporaryDir board;
        const QString root = board.path();
        // loop0 lives under devices/virtual and the others under devices/platform/usb;
        // sys/class/block links to each of them.
        QVERIFY(QDir().mkpath(root + "/sys/devices/virtual/block/loop0"));
        for (const QString dev : {"sda", "sda1", "sdb", "sdc", "mmcblk0p1"})
            QVERIFY(QDir().mkpath(root + "/sys/devices/platform/usb/" + dev));
        QVERIFY(QDir().mkpath(root + "/sys/class/block"));
        for (const QString dev : {"sda", "sda1", "sdb", "sdc", "mmcblk0p1"})
            QVERIFY(
                QFile::link("../../devices/platform/usb/" + dev, root + "/sys/class/block/" + dev));
        QVERIFY(QFile::link("../../devices/virtual/block/loop0", root + "/sys/class/block/loop0"));
        // sdc already has a mount directory, so it gets no mount call, yet its files are still
        // listed.
        QVERIFY(QDir().mkpath(root + "/media/sdc")); // mounted before

        ShimDir shims;
        // The mount script records its arguments and exits with 32 for /dev/sdb, which is the
        // third argument after -o ro.
        shims.add("mount", "printf '%s\\n' \"$*\" >> '" + shims.logPath().toLocal8Bit() +
                               "'\ncase \"$3\" in /dev/sdb) exit 32;; esac\nexit 0\n");
        BoardEnvironment::setSystemRoot(root);
        Repository w;
        QVERIFY(w.mountUsbSourceMedia());
        // Read-only mounts are made for sda, sda1 and sdb only: sdc already has its directory, and
        // mmcblk0p1 and loop0 get no call.
        QCOMPARE(shims.loggedCalls(), QStringList({"-o ro /dev/sda " + root + "/media/sda",
                                                   "-o ro /dev/sda1 " + root + "/media/sda1",
                                                   "-o ro /dev/sdb " + root + "/media/sdb"}));
        QVERIFY(QDir(root + "/media/sda").exists());
        // The directory made for sdb is removed once its mount fails.
        QVERIFY(!QDir(root + "/media/sdb").exists());

        QVERIFY(writeFile(root + "/media/sda1/b.img", QByteArray(1024, 'b')));
        QVERIFY(writeFile(root + "/media/sda1/a.zst", QByteArray(10, 'a')));
        QVERIFY(writeFile(root + "/media/sda1/notes.txt", "x"));
        QVERIFY(writeFile(root + "/media/sdc/c.xz", QByteArray(3, 'c')));
        // The image files are listed and notes.txt is not.
        const QJsonArray list = QJsonDocument::fromJson(w.usbSourceOsList().toUtf8()).array();
        BoardEnvironment::setSystemRoot(QString());
        // The order is a.zst, b.img, c.xz. Each entry gives the stick and file as its description,
        // the file size as image_download_size and an empty release date.
        const QJsonArray expected{
            QJsonObject{{"name", "a.zst"},
                        {"description", "sda1/a.zst"},
                        {"url", QUrl::fromLocalFile(root + "/media/sda1/a.zst").toString()},
                        {"release_date", ""},
                        {"image_download_size", 10}},
            QJsonObject{{"name", "b.img"},
                        {"description", "sda1/b.img"},
                        {"url", QUrl::fromLocalFile(root + "/media/sda1/b.img").toString()},
                        {"release_date", ""},
                        {"image_download_size", 1024}},
            QJsonObject{{"name", "c.xz"},
                        {"description", "sdc/c.xz"},
                        {"url", QUrl::fromLocalFile(root + "/media/sdc/c.xz").toString()},
                        {"release_date", ""},
                        {"image_download_size", 3}}};
        QCOMPARE(list, expected);
    }

    void noUsbStickMeansFalse()
    {
        QTemporaryDir board;
        QVERIFY(QDir().mkpath(board.path() + "/sys/class/block"));
        BoardEnvironment::setSystemRoot(board.path());
        Repository w;
        // With no block device the result is false, yet /media is still created and the list is an
        // empty array.
        QVERIFY(!w.mountUsbSourceMedia());
        QVERIFY(QDir(board.path() + "/media").exists());
        QCOMPARE(QJsonDocument::fromJson(w.usbSourceOsList().toUtf8()).array(), QJsonArray());
        BoardEnvironment::setSystemRoot(QString());
    }
};

QTEST_GUILESS_MAIN(tst_RepositoryList)
#include "tst_repositorylist.moc"
