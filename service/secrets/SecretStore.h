#pragma once

#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace QKeychain {
class Job;
}

namespace util {
class LegacyPasswordCipher;
}

namespace service {

class SettingsStore;

// The client's secrets: the API token ("connection~apitoken"), the stored login password
// ("loginDetails~password") and the proxy password ("proxyDetails~password"). They live in the
// operating system's credential store through QtKeychain. Where no credential store answers (a
// headless machine), they fall back to the settings table in the form earlier versions stored
// them (the token as it is, the passwords protected), announced by one warning line. A secret
// found in the settings table while a credential store works moves into the store.
//
// The secrets are read once, when the local store is ready (loaded()); later reads come from
// memory, writes go out at once. It also keeps the stored API token in step with the
// environment's.
class SecretStore : public AbstractService
{
    Q_OBJECT

public:
    SecretStore();
    ~SecretStore() override;

    static QStringList secretKeys();

    void init() override;

    bool isLoaded() const { return m_loaded; }
    bool usesFallback() const { return m_fallback; }
    // Only after loaded(); empty when not stored.
    QString value(const QString& key) const { return m_values.value(key); }
    // An empty value removes the secret.
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key) { setValue(key, QString()); }

    // Reads every secret (again); emits loaded() when done.
    void load();

    // The protection of stored passwords in the settings table; its key material is the settings
    // "security~legacyPassphrase" and "security~legacyIv" (hexadecimal), with built-in defaults.
    static util::LegacyPasswordCipher legacyCipher(SettingsStore* settings);
    // The protection of the stored proxy password, with key material of its own: the settings
    // "security~proxyPasswordPassphrase" and "security~proxyPasswordIv" (hexadecimal).
    static util::LegacyPasswordCipher proxyCipher(SettingsStore* settings);
    // The protection of one protected secret in the settings table.
    static util::LegacyPasswordCipher cipherFor(const QString& key, SettingsStore* settings);

    // Tests: treat the credential store as absent.
    void setCredentialStoreDisabled(bool disabled) { m_disabled = disabled; }

Q_SIGNALS:
    void loaded();
    // A write to the credential store or the settings table has finished.
    void written(const QString& key, bool ok);

private:
    void readNext();
    void onReadFinished(const QString& key, QKeychain::Job* job);
    void switchToFallback(const QString& reason);
    QString readFallback(const QString& key);
    bool writeFallback(const QString& key, const QString& value);
    void writeKeychain(const QString& key, const QString& value);
    QString keychainKey(const QString& key) const;

    QSharedPointer<SettingsStore> m_settings;
    QHash<QString, QString> m_values;
    QStringList m_pending;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_fallback = false;
    bool m_disabled = false;
};

} // namespace service
