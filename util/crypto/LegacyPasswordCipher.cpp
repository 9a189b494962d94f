#include "util/crypto/LegacyPasswordCipher.h"

#include "util/Aes128.h"

#include <QCryptographicHash>
#include <QMutex>

namespace util {

namespace {
// The AES routines keep state between calls.
QMutex aesMutex;
} // namespace

LegacyPasswordCipher::LegacyPasswordCipher(const QString& passphrase, const QByteArray& iv)
    : m_key(QCryptographicHash::hash(passphrase.toUtf8(), QCryptographicHash::Md5))
    , m_iv(iv.leftJustified(16, '\0', true))
{ }

QString LegacyPasswordCipher::encrypt(const QString& password) const
{
    if (password.isEmpty())
        return {};
    QByteArray plain;
    for (const QChar unit : password) {
        plain.append(char(unit.unicode() & 0xff));
        plain.append(char(unit.unicode() >> 8));
    }
    plain.append(2, '\0');
    plain.append((16 - plain.size() % 16) % 16, '\0');
    QByteArray cipher(plain.size(), '\0');
    {
        QMutexLocker lock(&aesMutex);
        AES128_CBC_encrypt_buffer(reinterpret_cast<std::uint8_t*>(cipher.data()),
            reinterpret_cast<const std::uint8_t*>(plain.constData()), std::uint32_t(plain.size()),
            reinterpret_cast<const std::uint8_t*>(m_key.constData()),
            reinterpret_cast<const std::uint8_t*>(m_iv.constData()));
    }
    return QString::fromLatin1(cipher.toHex());
}

QString LegacyPasswordCipher::decrypt(const QString& hexText) const
{
    if (hexText.isEmpty())
        return {};
    QByteArray cipher = QByteArray::fromHex(hexText.toLatin1());
    cipher.truncate(cipher.size() - cipher.size() % 16);
    if (cipher.isEmpty())
        return {};
    QByteArray plain(cipher.size(), '\0');
    {
        QMutexLocker lock(&aesMutex);
        AES128_CBC_decrypt_buffer(reinterpret_cast<std::uint8_t*>(plain.data()),
            reinterpret_cast<const std::uint8_t*>(cipher.constData()), std::uint32_t(cipher.size()),
            reinterpret_cast<const std::uint8_t*>(m_key.constData()),
            reinterpret_cast<const std::uint8_t*>(m_iv.constData()));
    }
    QString password;
    for (qsizetype i = 0; i + 1 < plain.size(); i += 2) {
        const char16_t unit = char16_t(quint8(plain.at(i)) | (quint8(plain.at(i + 1)) << 8));
        if (unit == 0)
            break;
        password.append(QChar(unit));
    }
    return password;
}

} // namespace util
