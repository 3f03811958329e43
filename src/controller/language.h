#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QTranslator;

// The window's language and, on a board's own display, its keyboard layout. The translations are
// the ones compiled into ":/i18n"; the language at start is the system's, when one of them.
class Language : public QObject
{
    Q_OBJECT
    // The native names of the languages, sorted without regard to case.
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QString keyboardLayout READ keyboardLayout NOTIFY keyboardLayoutChanged)
    // Empty, or a note in English that no installed font shows the current language's script.
    Q_PROPERTY(QString missingFontNote READ missingFontNote NOTIFY currentLanguageChanged)
public:
    explicit Language(QObject *parent = nullptr);
    ~Language() override;

    QStringList languages() const;
    QString currentLanguage() const { return _currentLanguage; }
    // The current language's code ("de", "zh-TW"), empty when the system's is not translated.
    QString languageCode() const { return _currentCode; }
    QString keyboardLayout() const { return _keyboardLayout; }
    QString missingFontNote() const { return missingFontNote(_currentCode); }
    static QString missingFontNote(const QString &code);

    // Nothing happens for an empty, unknown or the current name, or a translation that does not
    // load.
    Q_INVOKABLE void changeLanguage(const QString &name);
    Q_INVOKABLE void changeKeyboard(const QString &layout);

    // Loads the translation of the language chosen at start; false when none loads.
    bool loadStartLanguage();
    // The translation (one of `codes`) to start in for the system's locale: its language and
    // territory ("zh_TW"), else the nearest of the same script (Traditional Chinese for
    // "zh_HK"), else its language ("pt" for "pt_BR"), else English. `fallback` tells why when
    // the code is not the locale's own.
    static QString startCode(const QLocale &system, const QStringList &codes,
                             QString *fallback = nullptr);

    // Installs the translator instead of the current one and takes it over; the engine, when
    // set, translates the window anew.
    void replaceTranslator(QTranslator *translator);
    void setEngine(QQmlEngine *engine) { _engine = engine; }

    // The layout a board announces through its device tree or its keyboard's name; rootPrefix
    // stands in for "/" when reading /proc and /dev.
    static QString detectKeyboardLayout(const QString &rootPrefix = QString());

signals:
    void currentLanguageChanged();
    void keyboardLayoutChanged();
    // Another translator is installed: texts made earlier are to be made again.
    void translationChanged();

private:
    void _scanTranslations();
    void _removeTranslator();

    QMap<QString, QString> _translations; // native language name -> language code
    QString _currentLanguage;
    QString _currentCode;
    QString _startFallback; // logged when the window starts
    QString _keyboardLayout;
    QTranslator *_translator = nullptr;
    QQmlEngine *_engine = nullptr;
};
