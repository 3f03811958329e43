#include "passwordforms.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QPasswordDigestor>
#include <crypt.h>
#include <gnutls/crypto.h>
#include <memory>
#include <random>

namespace
{
const char SALT_ALPHABET[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Salt characters from a generator seeded with the clock, so that two calls within the same
// millisecond draw the same sequence.
QByteArray cryptSalt(int length)
{
    std::mt19937 gen(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    std::uniform_int_distribution<int> pick(0, int(sizeof(SALT_ALPHABET)) - 2);
    QByteArray salt;
    for (int i = 0; i < length; ++i)
        salt += SALT_ALPHABET[pick(gen)];
    return salt;
}

QString cryptWithSetting(const QByteArray &password, const QByteArray &setting)
{
    auto data = std::make_unique<crypt_data>();
    const char *result = crypt_r(password.constData(), setting.constData(), data.get());
    // libcrypt marks failure with a string starting with '*' (or, in old versions, null).
    if (!result || result[0] == '*') {
        qDebug() << "crypt_r failed for setting" << setting.left(3);
        return QString();
    }
    return QString::fromLatin1(result);
}

quint8 reverseBits(quint8 b)
{
    quint8 r = 0;
    for (int i = 0; i < 8; ++i) {
        if (b & (1 << i))
            r |= quint8(1 << (7 - i));
    }
    return r;
}
} // namespace

QString password_crypt_sha256(const QByteArray &password)
{
    return cryptWithSetting(password, "$5$" + cryptSalt(10));
}

QString password_crypt_sha512(const QByteArray &password)
{
    return cryptWithSetting(password, "$6$" + cryptSalt(16));
}

QString wpa_psk_from_passphrase(const QByteArray &passphrase, const QByteArray &ssid)
{
    return QString::fromLatin1(
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, passphrase, ssid, 4096, 32)
            .toHex());
}

QString vnc_password_hex(const QString &password)
{
    // The fixed key of the VNC password file; DES takes each key byte with its bits reversed.
    static const quint8 vncKey[8] = {23, 82, 107, 6, 35, 78, 88, 7};
    quint8 key[8];
    for (int i = 0; i < 8; ++i)
        key[i] = reverseBits(vncKey[i]);

    QByteArray block = password.toUtf8().left(8);
    block.append(8 - block.size(), '\0');

    // One block with a zero IV: CBC is ECB here.
    quint8 iv[8] = {};
    gnutls_datum_t keyDatum = {key, sizeof(key)};
    gnutls_datum_t ivDatum = {iv, sizeof(iv)};
    gnutls_cipher_hd_t cipher;
    if (gnutls_cipher_init(&cipher, GNUTLS_CIPHER_DES_CBC, &keyDatum, &ivDatum) < 0) {
        qDebug() << "DES not available for the VNC password";
        return QString();
    }
    const int rc = gnutls_cipher_encrypt(cipher, block.data(), size_t(block.size()));
    gnutls_cipher_deinit(cipher);
    if (rc < 0) {
        qDebug() << "DES encryption of the VNC password failed:" << gnutls_strerror(rc);
        return QString();
    }
    return QString::fromLatin1(block.toHex());
}
