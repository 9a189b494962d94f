#pragma once

namespace service {

class Registry;

// Creates and registers the services that keep the connection to the PBX: the WebSocket transport
// with the connection service, the transport state machine, the secret store, the proxy and
// platform services they use, and the stand-ins of later areas that bring a connection online
// (identity, events, chat, contacts).
void registerConnectionServices(Registry* registry);

} // namespace service
