/*
 * Recognises guests by the "guest-" prefix on the last part of the name or by the guest case of
 * the message, and creates or refreshes the matching data::Guest.
 */
#include "service/contact/factory/GuestFactory.h"

#include "data/roster/ClientState.h"
#include "data/roster/Guest.h"
#include "data/roster/NameUtils.h"

namespace service::factory {

bool GuestFactory::canHandle(const QString& name) const
{
    return data::NameUtils::lastNamePart(name).startsWith(QLatin1String("guest-"));
}

bool GuestFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kGuestContact;
}

QSharedPointer<data::Contact> GuestFactory::createEmptyContact(const QString& name) const
{
    return data::Guest::newShared(name);
}

QSharedPointer<data::Contact> GuestFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    QSharedPointer<data::Guest> guest = findExisting<data::Guest>(contact);
    if (!guest)
        guest = data::Guest::newShared(resourceName(contact));
    fillContact(guest, contact);
    // A null state skips the setter, so a message without a usable client state does not reset the
    // guest's state at this step.
    if (const QSharedPointer<data::ClientState> state = clientState(contact.guestcontact().client_state()))
        guest->setClientState(state);
    return guest;
}

} // namespace service::factory
