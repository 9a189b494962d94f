#pragma once

namespace service {
class Registry;
}

namespace ui {

// Creates every service shared by all builds of the client, gives it its start priority and adds it
// to the registry.
void registerSharedServices(service::Registry* registry);

} // namespace ui
