// The main window as assistive technology and the language switch see it: the real controller
// objects and window from the program's resources, read through Qt's accessibility interface; a
// file dropped on the window; the translations compiled into the resources, for the window's own
// texts and for the messages of the controller and its job threads; a real job's read-back cut
// short from the window.

#include "controllers.h"
#include "fakecard.h"
#include "imagefiles.h"
#include "jobcontrollerwatch.h"
#include "testenv.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace
{
// One element of an accessibility snapshot. Role and name are frozen when collected. The live
// interface is kept for later state, rect and action calls.
struct Node {
    QAccessible::Role role;
    QString name;
    QAccessibleInterface *iface;
};

// Walks the tree depth first, parent before children, so find() returns the first match in that
// order. Null children are skipped, and a depth over 64 stops the recursion.
void collect(QAccessibleInterface *iface, QList<Node> &out, int depth = 0)
{
    if (!iface || depth > 64)
        return;
    out << Node{iface->role(), iface->text(QAccessible::Name), iface};
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

// Each call takes a fresh snapshot. Names and roles don't follow later changes, so the tests call
// tree() again after every action.
QList<Node> tree(QQuickWindow *window)
{
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// Searches the visual item tree depth first for the first Text item whose text matches exactly.
// inherits() also lets types derived from QQuickText match.
QQuickItem *textItem(QQuickItem *item, const QString &text)
{
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = textItem(child, text))
            return found;
    }
    return nullptr;
}

enum class Visibility { Any, Shown };

// Hidden items stay in the tree, marked invisible: Visibility::Shown passes them by.
const Node *find(const QList<Node> &nodes, QAccessible::Role role, const QString &name,
                 Visibility visibility = Visibility::Any)
{
    // Returns the first node in tree order with that exact role and name. With Visibility::Any,
    // hidden nodes count too, which suits existence checks.
    for (const Node &n : nodes) {
        if (n.role == role && n.name == name &&
            (visibility == Visibility::Any || !n.iface->state().invisible))
            return &n;
    }
    return nullptr;
}

const Node *findShown(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
{
    return find(nodes, role, name, Visibility::Shown);
}
} // namespace

class tst_WindowAccessibility : public QObject
{
    Q_OBJECT

private:
    // A temporary home. initTestCase points HOME and the XDG settings and cache paths into it.
    QTemporaryDir _home;
    std::unique_ptr<Controllers> _controllers;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // The window is owned by the engine, so this pointer is only valid until cleanupTestCase
    // resets _engine.
    QQuickWindow *_window = nullptr;

    // Only a shown node is pressed, so a hidden element with the same name is never used. A
    // failing QVERIFY2 here returns from press only; the calling test is still marked failed.
    void press(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
    {
        const Node *node = findShown(nodes, role, name);
        QVERIFY2(node, qPrintable(name));
        QAccessibleActionInterface *actions = node->iface->actionInterface();
        QVERIFY2(actions, qPrintable(name));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", _home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", _home.filePath("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", _home.filePath("cache").toLocal8Bit());
        _controllers = std::make_unique<Controllers>();
        _engine = std::make_unique<QQmlApplicationEngine>();
        // The controllers are published before load, so main.qml can refer to them while it is
        // created.
        _controllers->publishTo(*_engine);
        _engine->load(QUrl("qrc:/main.qml"));
        QVERIFY(!_engine->rootObjects().isEmpty());
        // The first root object must be a QQuickWindow, or the next QVERIFY fails.
        _window = qobject_cast<QQuickWindow *>(_engine->rootObjects().constFirst());
        QVERIFY(_window);
        // As the program connects them: the controllers' answers reach the window.
        _controllers->connectToWindow(_window);
        // The accessibility queries below need an exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(_window));
    }

    void cleanupTestCase()
    {
        // The engine goes first, so the window built from main.qml is gone before the controllers
        // published to it.
        _engine.reset();
        _controllers.reset();
    }

    void choicesAreNamedButtons()
    {
        const QList<Node> nodes = tree(_window);
        // Plain find() is used here, so each button only has to exist in the tree.
        for (const char *name : {"CHOOSE DEVICE", "CHOOSE OS", "CHOOSE STORAGE", "Next"})
            QVERIFY2(find(nodes, QAccessible::Button, name), name);
        QVERIFY(find(nodes, QAccessible::Graphic, "Q5 Orlith Imager"));
    }

    void popupsAndListEntriesAreNamed()
    {
        // The popup's list is filled after events run, hence QTRY while waiting for an entry.
        press(tree(_window), QAccessible::Button, "CHOOSE OS");
        QTRY_VERIFY(find(tree(_window), QAccessible::ListItem, "Erase. Format card as FAT32"));
        const QList<Node> nodes = tree(_window);
        // The dialog and its list share the name "Operating System".
        QVERIFY(find(nodes, QAccessible::Dialog, "Operating System"));
        QVERIFY(find(nodes, QAccessible::List, "Operating System"));
        QVERIFY(find(nodes, QAccessible::ListItem,
                     "Use custom. Select a custom .img from your computer"));
        QVERIFY(find(nodes, QAccessible::Button, "Close"));
        press(nodes, QAccessible::Button, "Close");
        // Plain find() sees hidden nodes too, so this passes only once the dialog has left the
        // tree entirely.
        QTRY_VERIFY(!find(tree(_window), QAccessible::Dialog, "Operating System"));
    }

    void messageTextIsReadWithoutMarkup()
    {
        // showError takes a QVariant. The markup must be read out as plain text, with <br> as a
        // space and the <b> tags dropped.
        QMetaObject::invokeMethod(_window, "showError",
                                  Q_ARG(QVariant, QStringLiteral("First line<br><b>bold</b> end")));
        QTRY_VERIFY(find(tree(_window), QAccessible::Dialog, "Error"));
        QVERIFY(find(tree(_window), QAccessible::StaticText, "First line bold end"));
        press(tree(_window), QAccessible::Button, "CONTINUE");
        QTRY_VERIFY(!find(tree(_window), QAccessible::Dialog, "Error"));
    }

    void droppedFileBecomesTheImage()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("dropped image.img");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(512, 'x'));
        f.close();

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        // The drag enter is sent before the drop, as in a real drag, at a point within the window.
        const QPointF at(400, 300);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(_window, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(_window, &drop);
        // The controller keeps only the file name, not the full path.
        QCOMPARE(_controllers->jobController().imageFileName(),
                 QStringLiteral("dropped image.img"));
        QVERIFY(find(tree(_window), QAccessible::Button, "dropped image.img"));
    }

    void everyLanguageIsOffered()
    {
        const QStringList names = _controllers->language().languages();
        // Comparing the list size with the size of its set shows there are 19 languages and no
        // duplicates.
        QCOMPARE(names.size(), 19);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 19);
        for (const char *name : {"English", "Deutsch", "עברית", "日本語"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    }

    void switchingLanguageTranslatesTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("boardButton");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // English comes last, so the window is in English again for the tests that follow.
        QTest::newRow("German") << "Deutsch"
                                << "PLATINE WÄHLEN" << Qt::LeftToRight;
        QTest::newRow("Hebrew") << "עברית"
                                << "בחירת לוח" << Qt::RightToLeft;
        QTest::newRow("English") << "English"
                                 << "CHOOSE DEVICE" << Qt::LeftToRight;
    }

    void switchingLanguageTranslatesTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, boardButton);
        QFETCH(Qt::LayoutDirection, direction);
        // currentLanguage changes at once, but the window's texts and the layout direction update
        // only after events run, hence QTRY.
        _controllers->language().changeLanguage(language);
        QCOMPARE(_controllers->language().currentLanguage(), language);
        QTRY_VERIFY(find(tree(_window), QAccessible::Button, boardButton));
        QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
    }

    // The objects' own texts are translated in their own names.
    void messagesOfTheBoardEnvironmentAndTheFileDialogAreTranslated()
    {
        _controllers->language().changeLanguage(QStringLiteral("Deutsch"));
        // The guard restores English even when a QCOMPARE returns early.
        auto backToEnglish = qScopeGuard(
            [this] { _controllers->language().changeLanguage(QStringLiteral("English")); });
        // tr() uses each class's own translation context, so this checks the compiled translations
        // directly rather than through the window.
        QCOMPARE(BoardEnvironment::tr("Error synchronizing time. Trying again in 3 seconds"),
                 QStringLiteral("Fehler beim Abgleich der Uhrzeit. Neuer Versuch in 3 Sekunden"));
        QCOMPARE(ImageFileDialog::tr("Select image"), QStringLiteral("Abbild wählen"));
    }

    // CANCEL VERIFY's notice stays while the read-back goes on, also once the language has
    // changed meanwhile (it is then in the new language); the job ends without comparing.
    void finalizingNoticeOutlastsALanguageSwitch()
    {
        // The slow fake card needs fusermount; without it the test is skipped.
        if (!q5test::haveTool(QStringLiteral("fusermount")))
            QSKIP("needs fusermount (fuse) for the slow card");
        QTemporaryDir dir;
        const QString image = dir.filePath("image.img");
        QVERIFY(q5test::writeFile(image, q5test::randomBytes(4 * 1024 * 1024, 7)));
        // Every read of the card takes 40 ms: the read-back lasts over a second.
        q5test::FakeCard card(8 * 1024 * 1024, q5test::FakeCard::Slow, 40);
        QVERIFY(card.isValid());
        // The progress text is looked up by objectName so its text property can be read directly.
        QObject *progressText = _window->findChild<QObject *>(QStringLiteral("progressText"));
        QVERIFY(progressText);

        JobController &job = _controllers->jobController();
        q5test::JobControllerWatch watch(job);
        job.chooseImage(QUrl::fromLocalFile(image));
        job.chooseDrive(card.path());
        job.start();
        // The cancel is pressed only once the controller is verifying. The write phase can take up
        // to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(job.state(), JobController::State::Verifying, 20000);
        QTRY_VERIFY(find(tree(_window), QAccessible::Button, QStringLiteral("CANCEL VERIFY")));
        // While verifying, only the verify cancel may be shown.
        QVERIFY(!findShown(tree(_window), QAccessible::Button, QStringLiteral("CANCEL WRITE")));
        press(tree(_window), QAccessible::Button, QStringLiteral("CANCEL VERIFY"));
        // QCOMPARE rather than QTRY: the notice must be set during the press itself.
        QCOMPARE(progressText->property("text").toString(), QStringLiteral("Finalizing..."));

        _controllers->language().changeLanguage(QStringLiteral("Deutsch"));
        auto backToEnglish = qScopeGuard(
            [this] { _controllers->language().changeLanguage(QStringLiteral("English")); });
        // The expected German text comes from the same context. Requiring it to differ from the
        // English shows that a translation was actually applied.
        const QString german = QCoreApplication::translate("ProgressDisplay", "Finalizing...");
        QVERIFY(german != QStringLiteral("Finalizing..."));
        QTRY_COMPARE(progressText->property("text").toString(), german);
        // Cutting the read-back short must still end in success.
        QVERIFY(watch.waitForEnd(30000));
        QVERIFY(watch.succeeded());
        // The success box is closed as a person would.
        QObject *box = _window->findChild<QObject *>(QStringLiteral("msgpopup"));
        QVERIFY(box);
        QTRY_VERIFY(box->property("opened").toBool());
        // The language is still German, so the box's button is "WEITER".
        press(tree(_window), QAccessible::Button, QStringLiteral("WEITER"));
        QTRY_VERIFY(!box->property("visible").toBool());
    }

    // After a switch to a right-to-left language the page is mirrored (the board's button on
    // the right) and the rows of the choosers are aligned to the right.
    void layoutFollowsTheLanguagesDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("boardButton");
        QTest::addColumn<QString>("storageButton");
        QTest::addColumn<QString>("closeMark");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Hebrew") << "עברית"
                                << "בחירת לוח"
                                << "בחירת אחסון"
                                << "סגירה" << true;
        QTest::newRow("English") << "English"
                                 << "CHOOSE DEVICE"
                                 << "CHOOSE STORAGE"
                                 << "Close" << false;
    }

    void layoutFollowsTheLanguagesDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, boardButton);
        QFETCH(QString, storageButton);
        QFETCH(QString, closeMark);
        QFETCH(bool, rightToLeft);
        _controllers->language().changeLanguage(language);
        auto backToEnglish = qScopeGuard(
            [this] { _controllers->language().changeLanguage(QStringLiteral("English")); });
        QTRY_VERIFY(find(tree(_window), QAccessible::Button, boardButton));
        // The board button's x is compared with the storage button's x. In a mirrored page the
        // board button lies further right.
        auto boardRightOfStorage = [&] {
            const QList<Node> nodes = tree(_window);
            return find(nodes, QAccessible::Button, boardButton)->iface->rect().x() >
                   find(nodes, QAccessible::Button, storageButton)->iface->rect().x();
        };
        // Mirroring takes effect after events run, so the comparison is retried.
        QTRY_COMPARE(boardRightOfStorage(), rightToLeft);

        // The board chooser is opened. Its "[ All ]" entry is the same text in both rows.
        press(tree(_window), QAccessible::Button, boardButton);
        const QString all = QStringLiteral("[ All ]");
        QTRY_VERIFY(find(tree(_window), QAccessible::ListItem, all));
        QQuickItem *name = textItem(_window->contentItem(), all);
        QVERIFY(name);
        // effectiveHorizontalAlignment includes any mirroring. It is read as an int and compared
        // as a Qt::Alignment.
        QCOMPARE(Qt::Alignment(name->property("effectiveHorizontalAlignment").toInt()),
                 Qt::Alignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        // The close button's name depends on the language, so each row gives it.
        press(tree(_window), QAccessible::Button, closeMark);
        // findShown passes as soon as the entry is hidden or gone.
        QTRY_VERIFY(!findShown(tree(_window), QAccessible::ListItem, all));
    }

    // A drive smaller than the chosen image, refused by the window when it is chosen: the
    // controller's message, in the chosen language.
    void tooSmallDriveIsRefusedInTheChosenLanguage()
    {
        _controllers->language().changeLanguage(QStringLiteral("Deutsch"));
        // The guard also resets osExtractSize, so later tests don't inherit a 4 GB image.
        auto backToEnglish = qScopeGuard([this] {
            _controllers->language().changeLanguage(QStringLiteral("English"));
            _window->setProperty("osExtractSize", 0);
        });
        const QString english =
            QStringLiteral("Storage capacity is not large enough.<br>Needs to be at least %1.");
        // Only the part before "<br>" is compared. The rest holds the %1 placeholder, which is
        // shown filled in.
        const QString german = QCoreApplication::translate("JobPreparation", qPrintable(english));
        QVERIFY(german != english);
        // 4,000,000,000 bytes is more than the 3,965,190,144 bytes the card offers, so the choice
        // must be refused.
        _window->setProperty("osExtractSize", 4000000000.0);
        QMetaObject::invokeMethod(_window, "selectDstItem", Q_ARG(QVariant, "/dev/sdx"),
                                  Q_ARG(QVariant, "Small Card"), Q_ARG(QVariant, 3965190144.0),
                                  Q_ARG(QVariant, false));
        const QString shown = german.left(german.indexOf("<br>"));
        auto messageShown = [&] {
            const QList<Node> nodes = tree(_window);
            return std::any_of(nodes.cbegin(), nodes.cend(), [&](const Node &n) {
                return n.role == QAccessible::StaticText && n.name.startsWith(shown);
            });
        };
        QTRY_VERIFY(messageShown());
        // Once refused, the drive is not taken as the destination.
        QVERIFY(_controllers->jobController().destinationKind() !=
                JobController::DestinationKind::Drive);
        press(tree(_window), QAccessible::Button, QStringLiteral("WEITER"));
        QTRY_VERIFY(!find(tree(_window), QAccessible::Dialog, QStringLiteral("Fehler")));
    }

    // A failure found by the controller and one found by the job thread, after a switch to
    // German: the error box shows both in German.
    void errorsShowInTheChosenLanguage_data()
    {
        // 1000 bytes is refused by the controller with the row's message. 1024 bytes gets past it,
        // and the job thread then fails to open a card inside a directory that doesn't exist.
        QTest::addColumn<int>("imageBytes");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("controller") << 1000 << "card.img"
                                    << "Die Eingabedatei ist kein gültiges Datenträgerabbild.";
        QTest::newRow("job thread") << 1024 << "missing/card.img"
                                    << "Speichergerät „%1“ kann nicht geöffnet werden.";
    }

    void errorsShowInTheChosenLanguage()
    {
        QFETCH(int, imageBytes);
        QFETCH(QString, destination);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString image = dir.filePath("image.img");
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(imageBytes, '\0'));
        f.close();
        const QString card = dir.filePath(destination);
        // For "missing/card.img" this open fails because the directory doesn't exist, so the job
        // thread's own open of the card fails later.
        QFile(card).open(QIODevice::WriteOnly);

        _controllers->language().changeLanguage(QStringLiteral("Deutsch"));
        auto backToEnglish = qScopeGuard(
            [this] { _controllers->language().changeLanguage(QStringLiteral("English")); });
        JobController &jobController = _controllers->jobController();
        jobController.chooseImage(QUrl::fromLocalFile(image));
        jobController.chooseDrive(card, 64 * 1024 * 1024);
        jobController.start();

        // The job thread's message names the card path, so the placeholder is filled in before
        // matching.
        const QString expected = message.contains("%1") ? message.arg(card) : message;
        auto shown = [&] {
            for (const Node &n : tree(_window)) {
                if (n.role == QAccessible::StaticText && n.name.startsWith(expected))
                    return true;
            }
            return false;
        };
        // The job thread message can take longer, so the wait is 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 20000);
        QVERIFY(find(tree(_window), QAccessible::Dialog, QStringLiteral("Fehler")));
        press(tree(_window), QAccessible::Button, QStringLiteral("WEITER"));
        QTRY_VERIFY(!find(tree(_window), QAccessible::Dialog, QStringLiteral("Fehler")));
    }
};

int main(int argc, char *argv[])
{
    // The platform must be chosen before QGuiApplication is built. Offscreen lets the window be
    // exposed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    // No storage service to ask for a device the program cannot open itself.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/q5-test-bus");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Orlith");
    QCoreApplication::setApplicationName("Q5 Orlith Imager test");
    tst_WindowAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowaccessibility.moc"
