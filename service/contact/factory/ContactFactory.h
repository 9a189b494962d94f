#pragma once

#include "contact.pb.h"

#include <QList>
#include <QSharedPointer>

namespace data {
class Account;
class Contact;
} // namespace data

namespace service::factory {

class AbstractContactFactory;

// The factories of every kind of contact, asked in a fixed order: users, groups, teams, phonebook
// entries, guests, extension switches, doorbells, AI agents.
class ContactFactory
{
public:
    explicit ContactFactory(QSharedPointer<data::Account> account);
    ~ContactFactory();
    ContactFactory(const ContactFactory&) = delete;
    ContactFactory& operator=(const ContactFactory&) = delete;

    // An empty object of the kind the name says; null for names of no known kind.
    QSharedPointer<data::Contact> createEmptyContact(const QString& name) const;
    // The roster's object updated in place, or a new detached one; null for unknown kinds.
    QSharedPointer<data::Contact> updateContact(const qv::proto::contact::Contact& contact) const;

private:
    QList<AbstractContactFactory*> m_factories;
};

} // namespace service::factory
