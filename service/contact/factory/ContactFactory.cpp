/*
 * Passes each call to the first factory that claims it. Empty objects are chosen by the form of
 * the name, updates by which item the message carries, so the name plays no part in choosing the
 * factory for an update. Callers must be ready for null when no factory claims the input.
 */
#include "service/contact/factory/ContactFactory.h"

#include "service/contact/factory/AiAgentFactory.h"
#include "service/contact/factory/DoorbellFactory.h"
#include "service/contact/factory/ExtensionSwitchFactory.h"
#include "service/contact/factory/GroupFactory.h"
#include "service/contact/factory/GuestFactory.h"
#include "service/contact/factory/PhonebookFactory.h"
#include "service/contact/factory/TeamFactory.h"
#include "service/contact/factory/UserFactory.h"

namespace service::factory {

// A new kind of contact needs its factory in this list, or both methods pass it over. The list
// owns the factories.
ContactFactory::ContactFactory(QSharedPointer<data::Account> account)
    : m_factories { new UserFactory(account), new GroupFactory(account), new TeamFactory(account),
        new PhonebookFactory(account), new GuestFactory(account), new ExtensionSwitchFactory(account),
        new DoorbellFactory(account), new AiAgentFactory(account) }
{ }

ContactFactory::~ContactFactory()
{
    // The list holds bare pointers, so they are deleted here; a copied ContactFactory would delete
    // them twice.
    qDeleteAll(m_factories);
    m_factories.clear();
}

QSharedPointer<data::Contact> ContactFactory::createEmptyContact(const QString& name) const
{
    for (const AbstractContactFactory* factory : m_factories) {
        if (factory->canHandle(name))
            return factory->createEmptyContact(name);
    }
    return {};
}

QSharedPointer<data::Contact> ContactFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::ItemCase itemCase = contact.item_case();
    for (const AbstractContactFactory* factory : m_factories) {
        if (factory->canHandle(itemCase))
            return factory->updateContact(contact);
    }
    return {};
}

} // namespace service::factory
