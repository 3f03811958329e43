/*
 * Keeps the application's translation. It finds the translations built into the resources, picks
 * the start language from the system locale, and installs one QTranslator at a time, retranslating
 * the QML engine when one is set. The constructor scans the translations and, on a board's own
 * display, also takes the detected keyboard layout. loadStartLanguage must be called to install
 * the start choice, and changeLanguage switches later by display name. Display names map to codes
 * in _translations, and _currentLanguage and _currentCode change together.
 */
#include "language.h"

#include "boardenvironment.h"
#include "boardprobes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <memory>

Language::Language(QObject *parent) : QObject(parent)
{
    _scanTranslations();
    if (BoardEnvironment::runsOnBoardDisplay()) {
        changeKeyboard(detectKeyboardLayout());
        // Detection that finds nothing leaves the layout empty, so us is used.
        if (_keyboardLayout.isEmpty())
            _keyboardLayout = QStringLiteral("us");
    }
}

Language::~Language()
{
    // Uninstalls and deletes the owned translator, so the application keeps no pointer to a
    // deleted object.
    _removeTranslator();
}

void Language::_scanTranslations()
{
    const QString prefix = QStringLiteral("q5-orl-imager_");
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // The code is the text between the prefix and the three-character ".qm" suffix. For
        // example, q5-orl-imager_de.qm gives de.
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - 3);
        const QString name = code == QLatin1String("en") ? QStringLiteral("English")
                                                         : QLocale(code).nativeLanguageName();
        _translations.insert(name, code);
    }
    // With no translations the current code stays empty, and loadStartLanguage then returns false.
    if (_translations.isEmpty())
        return;
    _currentCode = startCode(QLocale::system(), _translations.values(), &_startFallback);
    _currentLanguage = _translations.key(_currentCode);
}

QString Language::startCode(const QLocale &system, const QStringList &codes, QString *fallback)
{
    const auto because = [fallback](const QString &reason) {
        if (fallback)
            *fallback = reason;
    };
    const QString english = QStringLiteral("en");
    if (system.language() == QLocale::C) {
        because(QStringLiteral("The system's locale names no language; starting in English"));
        return english;
    }
    const QString traditionalChinese = QStringLiteral("zh_TW");
    // Each preferred UI language is tried in order, then the locale's own name. For each, the
    // exact name is tried first, then zh_TW for a traditional-script Chinese locale, then the bare
    // language. For example, with codes {de, zh_TW}, de_AT gives de and zh_Hant_HK gives zh_TW.
    QStringList uiLanguages = system.uiLanguages();
    uiLanguages.append(system.name());
    for (const QString &uiLanguage : uiLanguages) {
        const QLocale locale(uiLanguage);
        if (codes.contains(locale.name()))
            return locale.name();
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 locale.script() == QLocale::TraditionalHanScript;
        if (locale.language() == QLocale::Chinese && traditional &&
            codes.contains(traditionalChinese)) {
            because(QStringLiteral("Starting in %1 for %2").arg(traditionalChinese, uiLanguage));
            return traditionalChinese;
        }
        const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
        if (codes.contains(language)) {
            // A traditional-script locale that gets this far had no zh_TW, so the fallback is
            // recorded.
            if (traditional)
                because(QStringLiteral("No translation in Traditional Chinese; starting in %1 "
                                       "for %2")
                            .arg(language, uiLanguage));
            return language;
        }
    }
    // No preferred language matched, so English is used and the system locale is named in the
    // note.
    because(QStringLiteral("No translation for %1; starting in English").arg(system.name()));
    return english;
}

// Chinese, Japanese and Korean are the scripts the window's own font does not have.
QString Language::missingFontNote(const QString &code)
{
    static const QMap<QString, QFontDatabase::WritingSystem> scripts{
        {QStringLiteral("ja"), QFontDatabase::Japanese},
        {QStringLiteral("ko"), QFontDatabase::Korean},
        {QStringLiteral("zh"), QFontDatabase::SimplifiedChinese},
        {QStringLiteral("zh_TW"), QFontDatabase::TraditionalChinese}};
    // No note is given for a code without a CJK script, without a GUI application, or when a font
    // family for the script is installed.
    if (!scripts.contains(code) || !qobject_cast<QGuiApplication *>(qApp) ||
        !QFontDatabase::families(scripts.value(code)).isEmpty())
        return QString();
    // In English: without the font the translated text could not be read.
    return QStringLiteral("No font for %1 is installed: install the package fonts-noto-cjk to "
                          "read the window in this language, or choose another language "
                          "(Shift+Ctrl+L).")
        .arg(QLocale::languageToString(QLocale(code).language()));
}

bool Language::loadStartLanguage()
{
    // The reason recorded by startCode is logged only when the start language is loaded.
    if (!_startFallback.isEmpty())
        qDebug().noquote() << _startFallback;
    auto translator = std::make_unique<QTranslator>();
    // An empty code or a failed load returns false and installs nothing; the unique_ptr then
    // deletes the unused translator.
    if (_currentCode.isEmpty() || !translator->load(QStringLiteral(":/i18n/q5-orl-imager_") +
                                                    _currentCode + QStringLiteral(".qm")))
        return false;
    replaceTranslator(translator.release());
    if (const QString note = missingFontNote(); !note.isEmpty())
        qDebug() << note;
    return true;
}

QStringList Language::languages() const
{
    QStringList names = _translations.keys();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void Language::changeLanguage(const QString &name)
{
    // Empty, unchanged or unknown names do nothing. A failed load keeps the current translator and
    // language.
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
    // The old translator is removed and deleted first, so this object has at most one installed.
    // The QML engine is then retranslated so its bound texts update, and listeners are told last.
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
    // An empty result from here is ignored by changeKeyboard, which leaves the layout as it was.
    return board_keyboard_layout(rootPrefix);
}
