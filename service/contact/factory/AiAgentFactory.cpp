/*
 * Makes and updates the roster objects of AI agents, which take no fields of their own from the
 * message, so an update is just the lookup and the shared fillContact.
 */
#include "service/contact/factory/AiAgentFactory.h"

#include "data/roster/AiAgent.h"
#include "data/roster/NameUtils.h"

namespace service::factory {

bool AiAgentFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isAiAgentName(name);
}

bool AiAgentFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kAiAgentContact;
}

QSharedPointer<data::Contact> AiAgentFactory::createEmptyContact(const QString& name) const
{
    return data::AiAgent::newShared(name);
}

QSharedPointer<data::Contact> AiAgentFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    QSharedPointer<data::AiAgent> agent = findExisting<data::AiAgent>(contact);
    // Also reached when the name belongs to an entry of another class.
    if (!agent)
        agent = data::AiAgent::newShared(resourceName(contact));
    fillContact(agent, contact);
    return agent;
}

} // namespace service::factory
