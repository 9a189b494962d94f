#pragma once

#include <QDateTime>

namespace data {
class Environment;
}

namespace service {

class SecretStore;
class SettingsStore;

// Copies what the client needs to reconnect without asking the user into the environment: the
// login server, and either a still valid API token with its instance name or the legacy login
// (user name "@" instance, password, device id). True when that is enough to connect. Reads only.
// The secrets come from the secret store when there is one, else from the settings table.
bool loadStoredCredentials(
    SettingsStore* settings, SecretStore* secrets, data::Environment& environment, const QDateTime& now);

} // namespace service
