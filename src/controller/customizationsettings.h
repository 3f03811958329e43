#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the customization window starts from and keeps: its saved choices, the password forms
// the written image expects, the user's SSH key, and the computer's defaults (user, Wi-Fi
// network, time zone) with the lists its fields offer.
class CustomizationSettings : public QObject
{
    Q_OBJECT
    // The saved choices, one key per option; booleans come back as "true" and "false".
    Q_PROPERTY(QVariantMap saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(bool hasSaved READ hasSaved NOTIFY savedChanged)
    Q_PROPERTY(QString defaultPublicKey READ defaultPublicKey NOTIFY publicKeyChanged)
    Q_PROPERTY(bool hasPublicKey READ hasPublicKey NOTIFY publicKeyChanged)
    Q_PROPERTY(bool canGenerateKey READ canGenerateKey CONSTANT)
    Q_PROPERTY(QString currentUser READ currentUser CONSTANT)
    // The wireless network the computer is connected to and its key; empty when unknown.
    Q_PROPERTY(QString wifiSsid READ wifiSsid)
    Q_PROPERTY(QString wifiPsk READ wifiPsk)
    Q_PROPERTY(QString timezone READ timezone)
    Q_PROPERTY(QStringList timezones READ timezones CONSTANT)
    Q_PROPERTY(QStringList countries READ countries CONSTANT)
    Q_PROPERTY(QStringList keymapLayouts READ keymapLayouts CONSTANT)
public:
    explicit CustomizationSettings(QObject *parent = nullptr);

    // Replaces the saved choices by `choices`.
    Q_INVOKABLE void save(const QVariantMap &choices);
    Q_INVOKABLE void clearSaved();
    QVariantMap saved();
    // Another instance may have saved or cleared the choices meanwhile.
    bool hasSaved();

    // The forms in which the image receives passwords and keys.
    Q_INVOKABLE QString crypt(const QByteArray &password) const;
    Q_INVOKABLE QString crypt6(const QByteArray &password) const;
    Q_INVOKABLE QString pbkdf2(const QByteArray &psk, const QByteArray &ssid) const;
    Q_INVOKABLE QString encrypt_vnc_password(const QString &password) const;

    // Runs ssh-keygen for ~/.ssh/id_rsa unless either key file exists.
    Q_INVOKABLE void generatePublicKey();
    QString defaultPublicKey() const;
    bool hasPublicKey() const;
    bool canGenerateKey() const { return _canGenerateKey; }

    QString currentUser() const;
    QString wifiSsid() const;
    QString wifiPsk() const;
    QString timezone() const;
    QStringList timezones() const;
    QStringList countries() const;
    QStringList keymapLayouts() const;

signals:
    void savedChanged();
    void publicKeyChanged();

private:
    QString _sshDir() const;

    QSettings _settings;
    bool _canGenerateKey;
};
