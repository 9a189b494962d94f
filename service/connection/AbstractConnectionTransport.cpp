#include "service/connection/AbstractConnectionTransport.h"

#include "data/account/Account.h"
#include "service/store/registry/Registry.h"

namespace service {

AbstractConnectionTransport::AbstractConnectionTransport(Registry* registry)
    : m_registry(registry)
{ }

AbstractConnectionTransport::~AbstractConnectionTransport() = default;

Registry* AbstractConnectionTransport::getRegistry() const
{
    return m_registry;
}

data::Account* AbstractConnectionTransport::account() const
{
    return m_registry ? m_registry->accountShared().data() : nullptr;
}

bool AbstractConnectionTransport::shouldLogClientMessage(const ClientMessage& msg) const
{
    switch (msg.msg_case()) {
    case ClientMessage::kTypingEvent:
    case ClientMessage::kUpdateUserContactRequest:
        return false;
    default:
        return true;
    }
}

bool AbstractConnectionTransport::shouldLogServerMessage(const ServerMessage& msg) const
{
    switch (int(msg.msg_case())) {
    case 8: // mediaConnectedEvent
    case 10: // mediaDisconnectedEvent
    case 29: // typingEvent
    case 31: // eventsEvent
    case 41: // contact_contactsChangedEvent
        return false;
    default:
        return true;
    }
}

void AbstractConnectionTransport::init() { }

void AbstractConnectionTransport::deinit() { }

} // namespace service
