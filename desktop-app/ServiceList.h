#pragma once

namespace service {
class Registry;
}

// The one list of the client's services, stores, engine parts and controllers, in start order:
// all of them have the same priority, so the registry starts them in the order they are added
// here (stops run backwards). A service takes what it needs from the registry when it starts, so
// everything it reads comes earlier in this list; service.serviceregistry at debug level logs the
// order and the reads, and warns of a read of a service that starts later.
class ServiceList
{
public:
    static void registerAll(service::Registry* registry);
};
