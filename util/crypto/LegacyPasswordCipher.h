#pragma once

#include <QByteArray>
#include <QString>

namespace util {

// The protected form in which earlier versions stored passwords in the settings table: the
// password as little-endian UTF-16 with a terminating zero unit, zero-padded to whole 16-byte
// blocks, AES-128-CBC under the MD5 digest of a passphrase with a fixed IV, written as hexadecimal.
class LegacyPasswordCipher
{
public:
    // The key material is deployment configuration; iv must hold 16 bytes.
    LegacyPasswordCipher(const QString& passphrase, const QByteArray& iv);

    // Lower-case hexadecimal; an empty password gives an empty text.
    QString encrypt(const QString& password) const;
    // Up to the first zero unit; an empty text gives an empty password. Text that is no
    // ciphertext gives whatever the decryption yields.
    QString decrypt(const QString& hexText) const;

private:
    QByteArray m_key;
    QByteArray m_iv;
};

} // namespace util
