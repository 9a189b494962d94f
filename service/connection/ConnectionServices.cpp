#include "service/connection/ConnectionServices.h"

#include "service/chat/ChatService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/TransportStateMachine.h"
#include "service/connection/WebSocketConnectionTransport.h"
#include "service/contact/ContactService.h"
#include "service/contact/DoorbellService.h"
#include "service/group/GroupService.h"
#include "service/location/LocationsService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/platform/ProxyService.h"
#include "service/registry/Registry.h"
#include "service/secrets/SecretStore.h"
#include "service/session/EventService.h"
#include "service/session/IdentityService.h"

namespace service {

namespace {

template<typename T>
T* add(Registry* registry, int priority)
{
    auto* service = new T();
    service->setPriority(priority);
    registry->add<T>(service);
    return service;
}

} // namespace

void registerConnectionServices(Registry* registry)
{
    add<SecretStore>(registry, 16);
    add<ProxyService>(registry, 30);
    // The transport lives as long as the registry; the connection service only points at it.
    auto* transport = new WebSocketConnectionTransport(registry);
    transport->setParent(registry);
    ConnectionService::createAndRegister(registry, transport);
    add<PrivatePhonebookService>(registry, 80);
    add<GlobalPhonebookService>(registry, 80);
    add<TransportStateMachine>(registry, 85);
    add<IdentityService>(registry, 100);
    add<EventService>(registry, 100);
    add<ChatService>(registry, 100);
    add<ContactService>(registry, 100);
    add<DoorbellService>(registry, 100);
    add<GroupService>(registry, 100);
    add<LocationsService>(registry, 100);
}

} // namespace service
