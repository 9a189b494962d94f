#include "service/connection/StoredCredentials.h"

#include "data/account/Environment.h"
#include "service/connection/CloudService.h"
#include "service/connection/Credentials.h"
#include "service/secrets/SecretStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/crypto/LegacyPasswordCipher.h"
#include "util/token/ApiToken.h"

namespace service {

namespace {

QString readString(SettingsStore* settings, const QString& key, const QString& defaultValue)
{
    if (!settings)
        return defaultValue;
    return settings->getValue(QString(), key, QString(), defaultValue).toString();
}

QString readSecret(SettingsStore* settings, SecretStore* secrets, const QString& key)
{
    if (secrets && secrets->isLoaded())
        return secrets->value(key);
    const QString stored = readString(settings, key, QString());
    if (key == QLatin1String(keys::connectionApitoken))
        return stored;
    return SecretStore::legacyCipher(settings).decrypt(stored);
}

} // namespace

bool loadStoredCredentials(
    SettingsStore* settings, SecretStore* secrets, data::Environment& environment, const QDateTime& now)
{
    const QString legacyServer
        = readString(settings, keys::loginDetailsServer, QString::fromLatin1(CloudLoginHost));
    environment.setLoginDetailsServer(readString(settings, keys::connectionServer, legacyServer));

    const QString storedToken = readSecret(settings, secrets, keys::connectionApitoken);
    const util::token::ApiToken token
        = storedToken.isEmpty() ? util::token::ApiToken() : util::token::ApiToken::fromJwt(storedToken);
    const QString instanceName = readString(settings, keys::connectionInstanceName, token.instanceName());
    if (token.isValid(now)) {
        environment.setApiToken(token);
        environment.setLoginDetailsInstanceName(instanceName);
        return true;
    }

    const QString login = readString(settings, keys::loginDetailsUsername, QString());
    const QString password = readSecret(settings, secrets, keys::loginDetailsPassword);
    const QString deviceId = readString(settings, keys::loginDetailsDeviceId, QString());
    const qsizetype at = login.lastIndexOf(QLatin1Char('@'));
    const QString userName = at < 0 ? login : login.left(at);
    const QString loginInstance = at < 0 ? QString() : login.mid(at + 1);
    environment.setLoginDetailsUsername(userName);
    if (!loginInstance.isEmpty())
        environment.setLoginDetailsInstanceName(loginInstance);
    environment.setLoginDetailsPassword(password);
    environment.setLoginDetailsDeviceId(deviceId);
    return hasLoginDetails(environment);
}

} // namespace service
