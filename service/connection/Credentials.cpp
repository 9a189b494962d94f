#include "service/connection/Credentials.h"

#include "data/Environment.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"

namespace service {

namespace {
const QString useProxyKey = QStringLiteral("connection~useProxy");
}

bool hasToken(const data::Environment& environment)
{
    return !environment.apiToken().isEmpty() || !environment.accessToken().isEmpty();
}

bool hasLoginDetails(const data::Environment& environment)
{
    return !environment.loginDetailsUsername().isEmpty() && !environment.loginDetailsInstanceName().isEmpty()
        && !environment.loginDetailsServer().isEmpty() && !environment.loginDetailsPassword().isEmpty();
}

bool readUseProxy(Registry* registry)
{
    if (!registry || !registry->has<SettingsStore>())
        return false;
    return registry->get<SettingsStore>()->getValueAsBool(useProxyKey, false);
}

void writeUseProxy(Registry* registry, bool useProxy)
{
    if (!registry || !registry->has<SettingsStore>())
        return;
    registry->get<SettingsStore>()->setBool(useProxyKey, useProxy);
}

} // namespace service
