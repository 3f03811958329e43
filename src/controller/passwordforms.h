#pragma once

#include <QByteArray>
#include <QString>

// The forms in which the customization stores passwords and keys on the card: crypt(3) hashes,
// the WPA pre-shared key and the VNC password file's obfuscated bytes. Empty on failure.
QString password_crypt_sha256(const QByteArray &password);
QString password_crypt_sha512(const QByteArray &password);
QString wpa_psk_from_passphrase(const QByteArray &passphrase, const QByteArray &ssid);
QString vnc_password_hex(const QString &password);
