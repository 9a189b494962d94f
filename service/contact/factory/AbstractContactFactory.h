#pragma once

#include "contact.pb.h"

#include <QSharedPointer>
#include <QStringList>

namespace data {
class Account;
class ClientState;
class Contact;
class PhoneState;
} // namespace data

namespace service::factory {

// Turns the server's description of one kind of contact into its roster object: updates in place
// the object the roster holds under the entity's name, or makes a new, detached one. Never adds to
// or removes from the roster.
class AbstractContactFactory
{
public:
    explicit AbstractContactFactory(QSharedPointer<data::Account> account);
    virtual ~AbstractContactFactory();

    virtual bool canHandle(const QString& name) const = 0;
    virtual bool canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const = 0;
    virtual QSharedPointer<data::Contact> createEmptyContact(const QString& name) const = 0;
    virtual QSharedPointer<data::Contact> updateContact(const qv::proto::contact::Contact& contact) const = 0;

    // Copies the fields every kind shares: display name, avatar, name and update time.
    void fillContact(QSharedPointer<data::Contact> contact, const qv::proto::contact::Contact& proto) const;

    // A URL the server sent, when its scheme is one of the given ones; else empty. Keeps links the
    // views open or load (doorbell pictures, group links) to the schemes they are meant for.
    static QString acceptedUrl(const std::string& text, const QStringList& schemes);
    static QString resourceName(const qv::proto::contact::Contact& contact);
    // The client and phone state of a contact as new objects; null for the UNKNOWN values.
    static QSharedPointer<data::ClientState> clientState(qv::proto::contact::ClientState state);
    static QSharedPointer<data::PhoneState> phoneState(qv::proto::contact::PhoneState state);

protected:
    // The roster's entry under the contact's name when it is of class T, else null.
    template<typename T>
    QSharedPointer<T> findExisting(const qv::proto::contact::Contact& contact) const
    {
        return findItem(resourceName(contact)).template objectCast<T>();
    }
    QSharedPointer<data::Contact> findItem(const QString& name) const;

    QSharedPointer<data::Account> m_account;
};

} // namespace service::factory
