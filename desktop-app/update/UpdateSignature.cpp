/*
 * Reads a PEM public key once through OpenSSL and checks detached signatures with it. The
 * constructor reports no error: a key that is unreadable or of another type leaves a null pointer,
 * which hasKey() reveals and which makes verify() return false.
 */
#include "desktop-app/update/UpdateSignature.h"

#include "QvUpdate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace qv {

// Owns the OpenSSL key; EVP_PKEY_free accepts null, so an unset key needs no special case.
struct UpdateSignature::Key
{
    EVP_PKEY* key = nullptr;
    ~Key() { EVP_PKEY_free(key); }
};

UpdateSignature::UpdateSignature(const QByteArray& publicKeyPem)
    : m_key(std::make_unique<Key>())
{
    // The BIO reads the caller's bytes without copying them, so it is freed before the constructor
    // returns.
    BIO* bio = BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size()));
    if (!bio)
        return;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (key && EVP_PKEY_get_base_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    m_key->key = key;
}

UpdateSignature::~UpdateSignature() = default;

QByteArray UpdateSignature::builtInKey()
{
    return QByteArrayLiteral(QV_UPDATE_PUBLIC_KEY);
}

bool UpdateSignature::hasKey() const
{
    return m_key->key != nullptr;
}

bool UpdateSignature::verify(QByteArrayView data, const QByteArray& signature) const
{
    // A missing key, an empty signature and a failed check all give the same false.
    if (!hasKey() || signature.isEmpty())
        return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context)
        return false;
    // Ed25519 signs the message itself, in one pass: no digest of its own.
    bool valid = EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, m_key->key) == 1
        && EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.constData()),
               size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.data()),
               size_t(data.size()))
            == 1;
    EVP_MD_CTX_free(context);
    return valid;
}

} // namespace qv
