// The main window as assistive technology and the language switch see it: the real controller
// and window from the program's resources, read through Qt's accessibility interface; a file
// dropped on the window; the translations compiled into the resources.

#include "imagewriter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
struct Node {
    QAccessible::Role role;
    QString name;
    QAccessibleInterface *iface;
};

void collect(QAccessibleInterface *iface, QList<Node> &out, int depth = 0)
{
    if (!iface || depth > 64)
        return;
    out << Node{iface->role(), iface->text(QAccessible::Name), iface};
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

QList<Node> tree(QQuickWindow *window)
{
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

const Node *find(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
{
    for (const Node &n : nodes) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}
} // namespace

class tst_WindowAccessibility : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _home;
    std::unique_ptr<ImageWriter> _imageWriter;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QQuickWindow *_window = nullptr;

    void press(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
    {
        const Node *node = find(nodes, role, name);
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
        _imageWriter = std::make_unique<ImageWriter>();
        _engine = std::make_unique<QQmlApplicationEngine>();
        _imageWriter->setEngine(_engine.get());
        _engine->rootContext()->setContextProperty("imageWriter", _imageWriter.get());
        _engine->rootContext()->setContextProperty("driveListModel", _imageWriter->getDriveList());
        _engine->load(QUrl("qrc:/main.qml"));
        QVERIFY(!_engine->rootObjects().isEmpty());
        _window = qobject_cast<QQuickWindow *>(_engine->rootObjects().constFirst());
        QVERIFY(_window);
        QVERIFY(QTest::qWaitForWindowExposed(_window));
    }

    void cleanupTestCase()
    {
        _engine.reset();
        _imageWriter.reset();
    }

    void choicesAreNamedButtons()
    {
        const QList<Node> nodes = tree(_window);
        for (const char *name : {"CHOOSE DEVICE", "CHOOSE OS", "CHOOSE STORAGE", "Next"})
            QVERIFY2(find(nodes, QAccessible::Button, name), name);
        QVERIFY(find(nodes, QAccessible::Graphic, "Q5 Orlith Imager"));
    }

    void popupsAndListEntriesAreNamed()
    {
        press(tree(_window), QAccessible::Button, "CHOOSE OS");
        QTRY_VERIFY(find(tree(_window), QAccessible::ListItem, "Erase. Format card as FAT32"));
        const QList<Node> nodes = tree(_window);
        QVERIFY(find(nodes, QAccessible::Dialog, "Operating System"));
        QVERIFY(find(nodes, QAccessible::List, "Operating System"));
        QVERIFY(find(nodes, QAccessible::ListItem,
                     "Use custom. Select a custom .img from your computer"));
        QVERIFY(find(nodes, QAccessible::Button, "Close"));
        press(nodes, QAccessible::Button, "Close");
        QTRY_VERIFY(!find(tree(_window), QAccessible::Dialog, "Operating System"));
    }

    void messageTextIsReadWithoutMarkup()
    {
        QMetaObject::invokeMethod(_window, "onError",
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
        const QPointF at(400, 300);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(_window, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(_window, &drop);
        QCOMPARE(_imageWriter->srcFileName(), QStringLiteral("dropped image.img"));
        QVERIFY(find(tree(_window), QAccessible::Button, "dropped image.img"));
    }

    void everyLanguageIsOffered()
    {
        const QStringList names = _imageWriter->getTranslations();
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
        _imageWriter->changeLanguage(language);
        QCOMPARE(_imageWriter->getCurrentLanguage(), language);
        QTRY_VERIFY(find(tree(_window), QAccessible::Button, boardButton));
        QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Orlith");
    QCoreApplication::setApplicationName("Q5 Orlith Imager test");
    tst_WindowAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowaccessibility.moc"
