/*
 * Backs the customization window. Its saved choices live in one QSettings group that save replaces
 * wholesale. The password and key forms are passed through to helper functions. The defaults come
 * from the environment, ~/.ssh, the Wi-Fi credentials and the resource lists. Key generation is
 * offered only when the program is not on a board's display.
 */
#include "customizationsettings.h"

#include "boardenvironment.h"
#include "passwordforms.h"
#include "settingsfile.h"
#include "wlancredentials.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimeZone>

namespace
{
const QString CUSTOMIZATION_GROUP = QStringLiteral("imagecustomization");
constexpr int SSH_KEYGEN_TIMEOUT_MS = 30000;

// Carriage returns are dropped so that CRLF files split the same way. A trailing newline leaves an
// empty last entry, and a missing resource gives an empty list.
QStringList resourceLines(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}
} // namespace

CustomizationSettings::CustomizationSettings(QObject *parent)
    : QObject(parent), _canGenerateKey(!BoardEnvironment::runsOnBoardDisplay())
{
    // The lists live in this static library; without a reference the linker drops them.
    Q_INIT_RESOURCE(customization);
    // The saved choices hold password hashes and Wi-Fi keys.
    settings_keep_private(_settings);
}

void CustomizationSettings::save(const QVariantMap &choices)
{
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    // Removing the empty key inside the group clears the whole group, so options left out of
    // `choices` do not survive from an earlier save.
    _settings.remove(QString());
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        _settings.setValue(it.key(), it.value());
    _settings.endGroup();
    // sync writes to disk at once, so another instance's hasSaved sees the change.
    _settings.sync();
    emit savedChanged();
}

void CustomizationSettings::clearSaved()
{
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    _settings.remove(QString());
    _settings.endGroup();
    _settings.sync();
    emit savedChanged();
}

QVariantMap CustomizationSettings::saved()
{
    // There is no sync here, so the result reflects what this object last read or wrote.
    QVariantMap map;
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    const QStringList keys = _settings.childKeys();
    for (const QString &key : keys)
        map.insert(key, _settings.value(key));
    _settings.endGroup();
    return map;
}

bool CustomizationSettings::hasSaved()
{
    // sync also rereads the stored file, which picks up changes made by another process.
    _settings.sync();
    _settings.beginGroup(CUSTOMIZATION_GROUP);
    const bool any = !_settings.childKeys().isEmpty();
    _settings.endGroup();
    return any;
}

QString CustomizationSettings::crypt(const QByteArray &password) const
{
    return password_crypt_sha256(password);
}

QString CustomizationSettings::crypt6(const QByteArray &password) const
{
    return password_crypt_sha512(password);
}

QString CustomizationSettings::pbkdf2(const QByteArray &psk, const QByteArray &ssid) const
{
    return wpa_psk_from_passphrase(psk, ssid);
}

QString CustomizationSettings::encrypt_vnc_password(const QString &password) const
{
    return vnc_password_hex(password);
}

QString CustomizationSettings::_sshDir() const
{
    return QDir::homePath() + QStringLiteral("/.ssh");
}

bool CustomizationSettings::hasPublicKey() const
{
    return QFile::exists(_sshDir() + QStringLiteral("/id_rsa.pub"));
}

QString CustomizationSettings::defaultPublicKey() const
{
    QFile publicKey(_sshDir() + QStringLiteral("/id_rsa.pub"));
    if (!publicKey.open(QIODevice::ReadOnly))
        return QString();
    // A public key is a line of a few kilobytes at most.
    return QString::fromUtf8(publicKey.read(65536).trimmed());
}

void CustomizationSettings::generatePublicKey()
{
    const QString dir = _sshDir();
    const QString privateKey = dir + QStringLiteral("/id_rsa");
    // Either file being present stops the run, so an existing key pair, even a half of one, is
    // never overwritten.
    if (QFile::exists(privateKey + QStringLiteral(".pub")) || QFile::exists(privateKey))
        return;

    if (!QDir(dir).exists()) {
        qDebug() << "Creating" << dir;
        QDir().mkpath(dir);
        // The directory is made owner-only, as ssh expects for ~/.ssh.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QString program = QStringLiteral("ssh-keygen");
    // -N with an empty argument gives the key no passphrase, so ssh-keygen has nothing to ask for.
    const QStringList args = QStringList() << QStringLiteral("-t") << QStringLiteral("rsa")
                                           << QStringLiteral("-f") << privateKey
                                           << QStringLiteral("-N") << QString();
    qDebug() << "Executing:" << program << args;
    QProcess keygen;
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(program, args);
    // On timeout the process is killed. publicKeyChanged is emitted either way, and QML learns
    // whether a key now exists by reading hasPublicKey again.
    if (!keygen.waitForFinished(SSH_KEYGEN_TIMEOUT_MS)) {
        qDebug() << "ssh-keygen did not finish:" << keygen.errorString();
        keygen.kill();
        keygen.waitForFinished(1000);
    }
    qDebug() << keygen.readAll();
    emit publicKeyChanged();
}

QString CustomizationSettings::currentUser() const
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    // Takes the first space-separated word, lowercased: "Admin User" becomes "admin". Empty or
    // "root" falls back to a fixed default name.
    user = user.toLower().section(QLatin1Char(' '), 0, 0);
    if (user.isEmpty() || user == QLatin1String("root"))
        return QStringLiteral("pml");
    return user;
}

QString CustomizationSettings::wifiSsid() const
{
    return QString::fromUtf8(WlanCredentials::instance()->getSSID());
}

QString CustomizationSettings::wifiPsk() const
{
    return QString::fromUtf8(WlanCredentials::instance()->getPSK());
}

QString CustomizationSettings::timezone() const
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QStringList CustomizationSettings::timezones() const
{
    return resourceLines(QStringLiteral(":/timezones.txt"));
}

QStringList CustomizationSettings::countries() const
{
    return resourceLines(QStringLiteral(":/countries.txt"));
}

QStringList CustomizationSettings::keymapLayouts() const
{
    return resourceLines(QStringLiteral(":/keymap-layouts.txt"));
}
