#include "language.h"

#include "boardenvironment.h"
#include "boardprobes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <memory>

Language::Language(QObject *parent) : QObject(parent)
{
    _scanTranslations();
    if (BoardEnvironment::runsOnBoardDisplay()) {
        changeKeyboard(detectKeyboardLayout());
        if (_keyboardLayout.isEmpty())
            _keyboardLayout = QStringLiteral("us");
    }
}

Language::~Language()
{
    _removeTranslator();
}

void Language::_scanTranslations()
{
    const QString prefix = QStringLiteral("q5-orl-imager_");
    const QString systemLanguage = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - 3);
        const QString name = code == QLatin1String("en") ? QStringLiteral("English")
                                                         : QLocale(code).nativeLanguageName();
        _translations.insert(name, code);
        if (code == systemLanguage) {
            _currentLanguage = name;
            _currentCode = code;
        }
    }
}

QStringList Language::languages() const
{
    QStringList names = _translations.keys();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void Language::changeLanguage(const QString &name)
{
    if (name.isEmpty() || name == _currentLanguage || !_translations.contains(name))
        return;

    const QString code = _translations.value(name);
    qDebug() << "Changing language to" << code;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/q5-orl-imager_") + code + QStringLiteral(".qm"))) {
        qDebug() << "Failed to load translation file";
        return;
    }
    replaceTranslator(translator.release());
    _currentLanguage = name;
    _currentCode = code;
    emit currentLanguageChanged();
}

void Language::changeKeyboard(const QString &layout)
{
    if (layout.isEmpty() || layout == _keyboardLayout)
        return;
    _keyboardLayout = layout;
    emit keyboardLayoutChanged();
}

void Language::replaceTranslator(QTranslator *translator)
{
    _removeTranslator();
    _translator = translator;
    QCoreApplication::installTranslator(_translator);
    if (_engine)
        _engine->retranslate();
    emit translationChanged();
}

void Language::_removeTranslator()
{
    if (!_translator)
        return;
    QCoreApplication::removeTranslator(_translator);
    delete _translator;
    _translator = nullptr;
}

QString Language::detectKeyboardLayout(const QString &rootPrefix)
{
    return board_keyboard_layout(rootPrefix);
}
