#pragma once

namespace data {
class Environment;
}

namespace service {

class Registry;

// Whether the environment holds a token: the API token, or else the access token. Validity is not
// looked at.
bool hasToken(const data::Environment& environment);
// Whether user name, instance name, server and password of the login details are all set.
bool hasLoginDetails(const data::Environment& environment);
// The remembered network route, "connection~useProxy"; false without a settings store.
bool readUseProxy(Registry* registry);
void writeUseProxy(Registry* registry, bool useProxy);

} // namespace service
