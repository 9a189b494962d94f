#pragma once

namespace service {

class Registry;

// Creates and registers the services that keep the connection to the PBX: the WebSocket transport
// with the connection service, the transport state machine, the secret store, the proxy service
// they use, and the stand-ins of later areas that bring a connection online (identity, events,
// chat, contacts). The platform service, whose sleep and wake-up notices the state machine
// follows, is registered by the application before the shared services.
void registerConnectionServices(Registry* registry);

} // namespace service
