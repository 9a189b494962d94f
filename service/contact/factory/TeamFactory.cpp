/*
 * Maps the queue contacts of the protocol to data::TeamEntry objects, reusing the team that
 * findExisting returns and creating one when it returns null.
 */
#include "service/contact/factory/TeamFactory.h"

#include "data/queue/TeamEntry.h"
#include "data/roster/NameUtils.h"

namespace service::factory {

bool TeamFactory::canHandle(const QString& name) const
{
    return data::NameUtils::isTeamName(name);
}

bool TeamFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kQueueContact;
}

QSharedPointer<data::Contact> TeamFactory::createEmptyContact(const QString& name) const
{
    return data::TeamEntry::newShared(name);
}

QSharedPointer<data::Contact> TeamFactory::updateContact(const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::QueueContact& proto = contact.queuecontact();
    QSharedPointer<data::TeamEntry> team = findExisting<data::TeamEntry>(contact);
    if (!team)
        team = data::TeamEntry::newShared(resourceName(contact));
    // The message field itself is called has_waba, so protobuf names its presence check
    // has_has_waba(), while has_waba() returns the wrapper whose value() is the flag. An absent
    // wrapper leaves the team's flag as it was.
    if (proto.has_has_waba())
        team->setHasWaba(proto.has_waba().value());
    if (proto.has_extension())
        team->setPhoneNumber(QString::fromStdString(proto.extension().value()));
    fillContact(team, contact);
    return team;
}

} // namespace service::factory
