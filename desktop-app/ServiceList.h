#pragma once

namespace service {
class Registry;
}

// The one list of the client's services, stores, engine parts and controllers, in start order:
// the registry starts them by their priority, and those of equal priority in the order they are
// added here (stops run backwards). A service takes what it needs from the registry when it
// starts, so everything it reads comes earlier in this list.
class ServiceList
{
public:
    static void registerAll(service::Registry* registry);
};
