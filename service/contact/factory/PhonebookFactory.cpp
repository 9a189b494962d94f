/*
 * Maps phone book contacts to data::PhonebookEntry objects. A name is recognised by its
 * "phonebook-" prefix, a message by its item case, and an update reuses the entry that
 * findExisting returns before it copies the phone numbers and the e-mail address.
 */
#include "service/contact/factory/PhonebookFactory.h"

#include "data/phonebook/PhonebookEntry.h"
#include "data/roster/NameUtils.h"

namespace service::factory {

bool PhonebookFactory::canHandle(const QString& name) const
{
    return data::NameUtils::lastNamePart(name).startsWith(QLatin1String("phonebook-"));
}

bool PhonebookFactory::canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const
{
    return itemCase == qv::proto::contact::Contact::kPhonebookContact;
}

QSharedPointer<data::Contact> PhonebookFactory::createEmptyContact(const QString& name) const
{
    return data::PhonebookEntry::newShared(name, true, QString());
}

QSharedPointer<data::Contact> PhonebookFactory::updateContact(
    const qv::proto::contact::Contact& contact) const
{
    const qv::proto::contact::Contact::PhonebookContact& proto = contact.phonebookcontact();
    QSharedPointer<data::PhonebookEntry> entry = findExisting<data::PhonebookEntry>(contact);
    // A new entry is built from idFromName of the message's name, not from resourceName as guests
    // and teams are.
    if (!entry)
        entry = data::PhonebookEntry::newShared(
            data::NameUtils::idFromName(QString::fromStdString(contact.name())), true, QString());
    fillContact(entry, contact);
    // An absent field leaves the entry's value alone, so a partial message does not wipe numbers.
    // A field that is present but empty does overwrite the value with an empty string.
    if (proto.has_phone())
        entry->setPhoneNumber(QString::fromStdString(proto.phone().value()));
    if (proto.has_mobile())
        entry->setMobileNumber(QString::fromStdString(proto.mobile().value()));
    if (proto.has_homephone())
        entry->setHomeNumber(QString::fromStdString(proto.homephone().value()));
    if (proto.has_fax())
        entry->setFaxNumber(QString::fromStdString(proto.fax().value()));
    if (proto.has_email())
        entry->setEmail(QString::fromStdString(proto.email().value()));
    return entry;
}

} // namespace service::factory
