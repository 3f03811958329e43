/*
 * Hashes through GnuTLS: the constructor maps the Qt algorithm to a GnuTLS digest and opens a
 * context, addData feeds it, and result finalises a copy so that hashing can go on.
 */
#include "acceleratedcryptographichash.h"

#include <gnutls/crypto.h>
#include <stdexcept>

AcceleratedCryptographicHash::AcceleratedCryptographicHash(QCryptographicHash::Algorithm method)
{
    // Any other algorithm throws, as does a failed context set-up.
    if (method != QCryptographicHash::Sha256 && method != QCryptographicHash::Sha1)
        throw std::runtime_error("Only sha256 implemented");
    _algorithm = method == QCryptographicHash::Sha1 ? GNUTLS_DIG_SHA1 : GNUTLS_DIG_SHA256;
    if (gnutls_hash_init(&_context, gnutls_digest_algorithm_t(_algorithm)) != 0)
        throw std::runtime_error("Error initializing digest");
}

AcceleratedCryptographicHash::~AcceleratedCryptographicHash()
{
    gnutls_hash_deinit(_context, nullptr);
}

void AcceleratedCryptographicHash::addData(const char *data, int length)
{
    // Empty and negative lengths are ignored.
    if (length > 0)
        gnutls_hash(_context, data, static_cast<size_t>(length));
}

void AcceleratedCryptographicHash::addData(const QByteArray &data)
{
    addData(data.constData(), data.size());
}

QByteArray AcceleratedCryptographicHash::result()
{
    // Sized by GnuTLS for the chosen digest: 20 bytes for SHA-1, 32 for SHA-256.
    QByteArray digest(gnutls_hash_get_len(gnutls_digest_algorithm_t(_algorithm)), '\0');
    // Finalising a copy keeps the running context usable for more data.
    gnutls_hash_hd_t copy = gnutls_hash_copy(_context);
    if (!copy)
        throw std::runtime_error("Error copying digest");
    gnutls_hash_deinit(copy, digest.data());
    return digest;
}
