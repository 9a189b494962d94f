#pragma once

#include "SimulatorArea.h"
#include "contact.pb.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace pbxsim {

// The contact list of the signed-in user (favourites, role folders, group folders and plain
// folders), the details of every contact, and a subscription set per connection: changes are
// pushed only to the connections that subscribed to the contact. Favourite requests move the
// contact in or out of the favourites folder and push the list event; detail requests push the
// details as a change event; door openings and doorbell updates are recorded.
class ContactArea : public SimulatorArea
{
public:
    using Contact = qv::proto::contact::Contact;

    // A request the area recorded: its case, the connection and the names it carried.
    struct Request
    {
        ClientMessage::MsgCase msgCase;
        int connection;
        QStringList names;
        qint64 receivedMs;
    };

    QString name() const override { return QStringLiteral("contacts"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override
    {
        m_requests.clear();
        m_avatars.clear();
    }

    void setContactList(const qv::proto::contact::GetContactListResponse& response)
    {
        m_contactList = response;
    }
    qv::proto::contact::ContactList contactList() const { return m_contactList.contactlist(); }
    // Stores the details of a contact (by its contact name, "contacts/user-5").
    void setContact(const Contact& contact)
    {
        m_contacts.insert(QString::fromStdString(contact.name()), contact);
    }
    Contact contact(const QString& contactName) const { return m_contacts.value(contactName); }

    // Changes a contact and pushes the change to every connection that subscribed to it.
    // Returns the number of connections it was pushed to.
    int changeContact(const Contact& contact, bool newlyOnline = false);
    // A user's telephone changes its state ("contacts/user-13" goes on the phone or hangs up),
    // pushed like any change.
    int setPhoneState(const QString& contactName, qv::proto::contact::PhoneState state);
    // Adds the contact to a folder (created when missing) and pushes the list event to all.
    void addToFolder(const QString& folder, const QString& contactName);
    void removeFromFolder(const QString& folder, const QString& contactName);
    // Replaces a folder's members and pushes the folder-changed event to all.
    void changeFolder(const QString& folder, const QStringList& contactNames);
    // Adds a folder (a group's: "groups/group-5") or takes it out of the list, without pushing;
    // listChangedEvent() tells the clients.
    void addFolder(const QString& folder);
    void removeFolder(const QString& folder);
    // The whole contact list as a list-changed event, and the details of contacts as a change event.
    ServerMessage listChangedEvent() const;
    ServerMessage contactsChangedEvent(const QList<Contact>& contacts) const
    {
        return changedEvent(contacts, {});
    }

    // A door that does not open: open-door requests are answered with a failure (and recorded).
    void setRefuseOpenDoor(bool refuse) { m_refuseOpenDoor = refuse; }

    QSet<QString> subscriptions(int connection) const { return m_subscriptions.value(connection); }
    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(ClientMessage::MsgCase msgCase) const;
    // The avatars the user uploaded for the own contact, in order, and the contact name of the last.
    QList<QByteArray> avatars() const { return m_avatars; }
    QString avatarContactName() const { return m_avatarContactName; }

private:
    qv::proto::contact::ContactFolder* folder(const QString& name, bool create);
    void pushListEvent(const qv::proto::contact::ContactListEvent& event);
    ServerMessage changedEvent(const QList<Contact>& contacts, const QStringList& newlyOnline) const;

    qv::proto::contact::GetContactListResponse m_contactList;
    QHash<QString, Contact> m_contacts;
    QHash<int, QSet<QString>> m_subscriptions;
    QList<Request> m_requests;
    QList<QByteArray> m_avatars;
    QString m_avatarContactName;
    bool m_refuseOpenDoor = false;
};

} // namespace pbxsim
