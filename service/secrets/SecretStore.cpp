#include "service/secrets/SecretStore.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/crypto/LegacyPasswordCipher.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

#include <atomic>

namespace service {

Q_LOGGING_CATEGORY(lcSecrets, "service.SecretStore")

namespace {

const QString keychainService = QStringLiteral("quvera-client");
const QString passphraseKey = QStringLiteral("security~legacyPassphrase");
const QString ivKey = QStringLiteral("security~legacyIv");
// The key material with which stored passwords are protected unless configured otherwise.
const QString defaultPassphrase = QStringLiteral("QuveraSchlüsselä");
const QByteArray defaultIv = QByteArrayLiteral("5176e96572612d4976212d3230323421");
const QString proxyPassphraseKey = QStringLiteral("security~proxyPasswordPassphrase");
const QString proxyIvKey = QStringLiteral("security~proxyPasswordIv");
const QString defaultProxyPassphrase = QStringLiteral("k9#Tq\u00a7r2!Wm@x7\u00a7b");
const QByteArray defaultProxyIv = QByteArrayLiteral("3b8e05f1a6c2d9470e5f8e4b6c3d2e90");

util::LegacyPasswordCipher configuredCipher(SettingsStore* settings, const QString& passphraseSetting,
    const QString& ivSetting, const QString& defaultPassphraseText, const QByteArray& defaultIvHex)
{
    QString passphrase = defaultPassphraseText;
    QByteArray iv = QByteArray::fromHex(defaultIvHex);
    if (settings) {
        passphrase = settings->getValueAsString(passphraseSetting, defaultPassphraseText);
        const QByteArray configuredIv = QByteArray::fromHex(settings->getValueAsString(ivSetting).toLatin1());
        if (configuredIv.size() == 16)
            iv = configuredIv;
    }
    return util::LegacyPasswordCipher(passphrase, iv);
}

bool isProtected(const QString& key)
{
    return key != QLatin1String(keys::connectionApitoken);
}

// The credential stores of the desktop answer on the session bus. Without its address and without
// the bus at its usual place, every job would start a bus of its own (D-Bus autolaunch) only to
// find no store on it.
bool hasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

} // namespace

SecretStore::SecretStore() = default;

SecretStore::~SecretStore() = default;

QStringList SecretStore::secretKeys()
{
    return { QString(keys::connectionApitoken), QString(keys::loginDetailsPassword),
        QString(keys::proxyDetailsPassword) };
}

util::LegacyPasswordCipher SecretStore::legacyCipher(SettingsStore* settings)
{
    return configuredCipher(settings, passphraseKey, ivKey, defaultPassphrase, defaultIv);
}

util::LegacyPasswordCipher SecretStore::proxyCipher(SettingsStore* settings)
{
    return configuredCipher(settings, proxyPassphraseKey, proxyIvKey, defaultProxyPassphrase, defaultProxyIv);
}

util::LegacyPasswordCipher SecretStore::cipherFor(const QString& key, SettingsStore* settings)
{
    return key == QLatin1String(keys::proxyDetailsPassword) ? proxyCipher(settings) : legacyCipher(settings);
}

void SecretStore::init()
{
    AbstractService::init();
    m_settings = getRegistry()->get<SettingsStore>();
    if (!m_disabled && !hasSessionBus())
        switchToFallback(QStringLiteral("no session bus"));
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() == data::Account::StoreReady && !m_loaded && !m_loading)
            load();
    });
    // The stored token follows the environment's: a new token is kept, a cleared one forgotten.
    data::Environment* environment = account()->environment();
    connect(environment, &data::Environment::apiTokenChanged, this, [this, environment] {
        if (m_loaded)
            setValue(keys::connectionApitoken, environment->apiToken().jwt());
    });
    if (account()->storeState() == data::Account::StoreReady)
        load();
}

void SecretStore::load()
{
    m_loading = true;
    m_loaded = false;
    m_pending = secretKeys();
    readNext();
}

void SecretStore::readNext()
{
    if (m_pending.isEmpty()) {
        m_loading = false;
        m_loaded = true;
        qCDebug(lcSecrets) << "Secrets loaded" << (m_fallback ? "from the settings table" : "");
        emit loaded();
        return;
    }
    const QString key = m_pending.takeFirst();
    if (m_disabled && !m_fallback)
        switchToFallback(QStringLiteral("disabled"));
    if (m_fallback) {
        m_values.insert(key, readFallback(key));
        readNext();
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(keychainService, this);
    job->setKey(keychainKey(key));
    job->setAutoDelete(true);
    connect(job, &QKeychain::Job::finished, this,
        [this, key](QKeychain::Job* done) { onReadFinished(key, done); });
    job->start();
}

void SecretStore::onReadFinished(const QString& key, QKeychain::Job* job)
{
    auto* read = static_cast<QKeychain::ReadPasswordJob*>(job);
    switch (job->error()) {
    case QKeychain::NoError:
        m_values.insert(key, read->textData());
        // A copy left in the settings table from a time without a credential store goes.
        if (m_settings && m_settings->keyExists(key))
            m_settings->deleteAny(key);
        break;
    case QKeychain::EntryNotFound: {
        const QString stored = readFallback(key);
        m_values.insert(key, stored);
        if (!stored.isEmpty()) {
            qCInfo(lcSecrets).noquote()
                << "Moving" << key << "from the settings table into the credential store";
            writeKeychain(key, stored);
        }
        break;
    }
    default:
        switchToFallback(job->errorString());
        m_values.insert(key, readFallback(key));
        break;
    }
    readNext();
}

void SecretStore::switchToFallback(const QString& reason)
{
    if (m_fallback)
        return;
    m_fallback = true;
    // One line for the whole run, however often the store is asked.
    static std::atomic<bool> warned { false };
    if (warned.exchange(true))
        return;
    qCWarning(lcSecrets).noquote() << "No credential store available (" + reason
            + "), secrets are kept in the settings table";
}

QString SecretStore::readFallback(const QString& key)
{
    if (!m_settings)
        return {};
    const QString stored = m_settings->getValueAsString(key);
    return isProtected(key) ? cipherFor(key, m_settings.data()).decrypt(stored) : stored;
}

bool SecretStore::writeFallback(const QString& key, const QString& value)
{
    if (!m_settings)
        return false;
    if (value.isEmpty())
        return m_settings->deleteAny(key);
    return m_settings->setString(
        key, isProtected(key) ? cipherFor(key, m_settings.data()).encrypt(value) : value);
}

QString SecretStore::keychainKey(const QString& key) const
{
    // One entry per user directory, so that two profiles on one machine keep their own.
    const QString userDir = m_settings ? m_settings->userDir().absolutePath() : QString();
    return key + QLatin1Char(' ') + userDir;
}

void SecretStore::writeKeychain(const QString& key, const QString& value)
{
    QKeychain::Job* job = nullptr;
    if (value.isEmpty()) {
        auto* remove = new QKeychain::DeletePasswordJob(keychainService, this);
        job = remove;
    } else {
        auto* write = new QKeychain::WritePasswordJob(keychainService, this);
        write->setTextData(value);
        job = write;
    }
    job->setKey(keychainKey(key));
    job->setAutoDelete(true);
    connect(job, &QKeychain::Job::finished, this, [this, key, value](QKeychain::Job* done) {
        const bool ok = done->error() == QKeychain::NoError
            || (value.isEmpty() && done->error() == QKeychain::EntryNotFound);
        if (ok) {
            if (m_settings && m_settings->keyExists(key))
                m_settings->deleteAny(key);
            emit written(key, true);
            return;
        }
        switchToFallback(done->errorString());
        // Only when the value is still the current one: a later write has overtaken this one.
        if (m_values.value(key) == value)
            emit written(key, writeFallback(key, value));
    });
    job->start();
}

void SecretStore::setValue(const QString& key, const QString& value)
{
    if (m_values.value(key) == value && m_loaded)
        return;
    m_values.insert(key, value);
    if (m_disabled && !m_fallback)
        switchToFallback(QStringLiteral("disabled"));
    if (m_fallback) {
        emit written(key, writeFallback(key, value));
        return;
    }
    writeKeychain(key, value);
}

} // namespace service
