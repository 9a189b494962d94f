#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace qv {

// Checks an update image against its detached signature: an Ed25519 signature of the whole image,
// made with the release key whose public half the program carries.
class UpdateSignature
{
public:
    // With the public key in PEM form; the one built into the program by default.
    explicit UpdateSignature(const QByteArray& publicKeyPem = builtInKey());
    ~UpdateSignature();

    UpdateSignature(const UpdateSignature&) = delete;
    UpdateSignature& operator=(const UpdateSignature&) = delete;

    static QByteArray builtInKey();

    // Whether the key could be read and is an Ed25519 key.
    bool hasKey() const;
    // Whether the signature is a valid signature of data by the key.
    bool verify(QByteArrayView data, const QByteArray& signature) const;

private:
    struct Key;
    std::unique_ptr<Key> m_key;
};

} // namespace qv
