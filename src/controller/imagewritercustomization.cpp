// The controller's customization settings: the saved choices of the customization dialog, the
// password forms, the user's SSH key, the computer's defaults, language and keyboard.

#include "boardprobes.h"
#include "imagewriter.h"
#include "passwordforms.h"
#include "wlancredentials.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTimeZone>
#include <QTranslator>
#include <memory>

namespace
{
// All customization choices live under this one settings group, so saving, reading and clearing
// touch only its keys and leave the rest of the settings file alone.
const QString CUSTOMIZATION_GROUP = QStringLiteral("imagecustomization");
// ssh-keygen gets 30 seconds; past that it is killed.
constexpr int SSH_KEYGEN_TIMEOUT_MS = 30000;

// Reads a Qt resource text file as lines: carriage returns are stripped so CRLF files split the
// same as LF ones, and an unopenable file gives an empty list. A trailing newline leaves one empty
// last entry, e.g. "a\nb\n" gives "a", "b", "".
QStringList resourceLines(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}
} // namespace

void ImageWriter::setSavedCustomizationSettings(const QVariantMap &map)
{
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    // Replaces rather than merges: remove(QString()) inside the group deletes every key under it
    // first, so a key missing from the map does not survive from an earlier save.
    _settings.remove(QString());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        _settings.setValue(it.key(), it.value());
    _settings.endGroup();
    // Written to disk at once, so another instance that syncs before reading sees the new choices.
    _settings.sync();
}

QVariantMap ImageWriter::getSavedCustomizationSettings()
{
    QVariantMap map;
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    // Only the group's direct keys are read; nested groups are not included in the map.
    const QStringList keys = _settings.childKeys();
    for (const QString &key : keys)
        map.insert(key, _settings.value(key));
    _settings.endGroup();
    return map;
}

void ImageWriter::clearSavedCustomizationSettings()
{
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    _settings.remove(QString());
    _settings.endGroup();
    _settings.sync();
}

bool ImageWriter::hasSavedCustomizationSettings()
{
    // Another instance may have saved or cleared them meanwhile.
    _settings.sync();
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    // Any one stored key, whatever its value, counts as saved settings.
    const bool any = !_settings.childKeys().isEmpty();
    _settings.endGroup();
    return any;
}

QString ImageWriter::crypt(const QByteArray &password)
{
    return password_crypt_sha256(password);
}

QString ImageWriter::crypt6(const QByteArray &password)
{
    return password_crypt_sha512(password);
}

QString ImageWriter::pbkdf2(const QByteArray &psk, const QByteArray &ssid)
{
    return wpa_psk_from_passphrase(psk, ssid);
}

QString ImageWriter::encrypt_vnc_password(const QString &password)
{
    return vnc_password_hex(password);
}

QString ImageWriter::_sshDir() const
{
    // The SSH directory follows the home directory of the account running the program.
    return QDir::homePath() + QStringLiteral("/.ssh");
}

bool ImageWriter::hasPubKey()
{
    // Only the RSA public key file is looked for; keys of other types are not counted.
    return QFile::exists(_sshDir() + QStringLiteral("/id_rsa.pub"));
}

bool ImageWriter::hasSshKeyGen()
{
    // Key generation is offered in every mode but the board-display one; whether ssh-keygen is
    // installed is not checked here.
    return !_embeddedMode;
}

QString ImageWriter::getDefaultPubKey()
{
    QFile pubKey(_sshDir() + QStringLiteral("/id_rsa.pub"));
    // A missing or unreadable key file gives an empty string.
    if (!pubKey.open(QIODevice::ReadOnly))
        return QString();
    // A public key is a line of a few kilobytes at most.
    return QString::fromUtf8(pubKey.read(65536).trimmed());
}

void ImageWriter::generatePubKey()
{
    const QString dir = _sshDir();
    const QString privateKey = dir + QStringLiteral("/id_rsa");
    // If either half of the key pair exists nothing is done, so an existing private key is never
    // overwritten and ssh-keygen is never asked about overwriting.
    if (QFile::exists(privateKey + QStringLiteral(".pub")) || QFile::exists(privateKey))
        return;

    if (!QDir(dir).exists()) {
        qDebug() << "Creating" << dir;
        QDir().mkpath(dir);
        // Owner-only permissions are set only on a directory made here; an existing directory
        // keeps its permissions.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QString program = QStringLiteral("ssh-keygen");
    // -N with an empty argument gives a key without a passphrase, so ssh-keygen asks nothing
    // interactively; -f puts both halves in the SSH directory.
    const QStringList args = QStringList() << QStringLiteral("-t") << QStringLiteral("rsa")
                                           << QStringLiteral("-f") << privateKey
                                           << QStringLiteral("-N") << QString();
    qDebug() << "Executing:" << program << args;
    QProcess keygen;
    // Merged channels let the single readAll at the end log output and errors together.
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(program, args);
    if (!keygen.waitForFinished(SSH_KEYGEN_TIMEOUT_MS)) {
        qDebug() << "ssh-keygen did not finish:" << keygen.errorString();
        // On timeout the process is killed and given a second to exit before the QProcess goes out
        // of scope.
        keygen.kill();
        keygen.waitForFinished(1000);
    }
    qDebug() << keygen.readAll();
}

QString ImageWriter::getCurrentUser()
{
    // USER is the Unix variable, USERNAME the Windows one; the second is only read when the first
    // is empty.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    // Lower-cased and cut at the first space, e.g. "Admin User" becomes "admin"; an empty result
    // or root falls back to "pml".
    user = user.toLower().section(QLatin1Char(' '), 0, 0);
    if (user.isEmpty() || user == QLatin1String("root"))
        return QStringLiteral("pml");
    return user;
}

QString ImageWriter::getSSID()
{
    // The credentials come from the shared WlanCredentials instance as bytes and are read as
    // UTF-8.
    return QString::fromUtf8(WlanCredentials::instance()->getSSID());
}

QString ImageWriter::getPSK()
{
    return QString::fromUtf8(WlanCredentials::instance()->getPSK());
}

QString ImageWriter::getTimezone()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QStringList ImageWriter::getTimezoneList()
{
    return resourceLines(QStringLiteral(":/timezones.txt"));
}

QStringList ImageWriter::getCountryList()
{
    return resourceLines(QStringLiteral(":/countries.txt"));
}

QStringList ImageWriter::getKeymapLayoutList()
{
    return resourceLines(QStringLiteral(":/keymap-layouts.txt"));
}

QString ImageWriter::detectKeyboardLayout(const QString &rootPrefix)
{
    return board_keyboard_layout(rootPrefix);
}

void ImageWriter::changeKeyboard(const QString &newKeymapLayout)
{
    // Empty and unchanged layouts are ignored; the layout is only stored here, not applied to the
    // system.
    if (!newKeymapLayout.isEmpty() && newKeymapLayout != _currentKeyboard)
        _currentKeyboard = newKeymapLayout;
}

QString ImageWriter::getCurrentKeyboard()
{
    return _currentKeyboard;
}

void ImageWriter::_scanTranslations()
{
    const QString prefix = QStringLiteral("q5-orl-imager_");
    // Only the language part of the system locale is kept, e.g. "de_AT" gives "de", so a regional
    // locale matches a language-only file.
    const QString systemLanguage = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // The code is what lies between the prefix and the three characters of ".qm", e.g.
        // "q5-orl-imager_de.qm" gives "de".
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - 3);
        const QString name = code == QLatin1String("en") ? QStringLiteral("English")
                                                         : QLocale(code).nativeLanguageName();
        // Keyed by display name so the UI's choice maps back to a code; if two codes had the same
        // native name the later file would win.
        _translations.insert(name, code);
        // No matching file leaves the current language as it was.
        if (code == systemLanguage) {
            _currentLang = name;
            _currentLangcode = code;
        }
    }
}

QStringList ImageWriter::getTranslations()
{
    QStringList names = _translations.keys();
    // Case-insensitive so names starting with lower-case or accented letters are not pushed after
    // all upper-case ones.
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString ImageWriter::getCurrentLanguage()
{
    return _currentLang;
}

void ImageWriter::changeLanguage(const QString &newLanguageName)
{
    // Empty, unchanged and unknown names are ignored.
    if (newLanguageName.isEmpty() || newLanguageName == _currentLang ||
        !_translations.contains(newLanguageName))
        return;

    const QString code = _translations.value(newLanguageName);
    qDebug() << "Changing language to" << code;
    // Held in a unique_ptr so a translator whose file fails to load is freed on the early return;
    // ownership passes to replaceTranslator only after a successful load.
    auto trans = std::make_unique<QTranslator>();
    if (!trans->load(QStringLiteral(":/i18n/q5-orl-imager_") + code + QStringLiteral(".qm"))) {
        qDebug() << "Failed to load translation file";
        return;
    }
    replaceTranslator(trans.release());
    _currentLang = newLanguageName;
    _currentLangcode = code;
}

void ImageWriter::replaceTranslator(QTranslator *trans)
{
    // The old translator is removed and deleted before the new one is installed, so only one
    // translator from this class is active at a time.
    _removeTranslator();
    _trans = trans;
    QCoreApplication::installTranslator(_trans);
    // When an engine is set, its bound texts are re-evaluated in the new language.
    if (_engine)
        _engine->retranslate();
    // The list's own entries ("Erase", "Use custom") are rebuilt in the new language.
    emit osListPrepared();
}

void ImageWriter::_removeTranslator()
{
    // Does nothing without an installed translator; clearing the pointer after delete keeps a
    // second call from deleting it again.
    if (!_trans)
        return;
    QCoreApplication::removeTranslator(_trans);
    delete _trans;
    _trans = nullptr;
}
