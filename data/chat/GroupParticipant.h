#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

class Contact;

// One member of a group conversation: a roster entry (or the account) under its participant name.
// Minimal until the chat subsystem lands: the fields the roster store keeps.
class GroupParticipant : public QObject
{
    Q_OBJECT

public:
    GroupParticipant(const QSharedPointer<Contact>& contact, const QString& participantName,
        const QString& groupName, QObject* parent = nullptr);
    ~GroupParticipant() override;

    QSharedPointer<Contact> contact() const { return m_contact; }
    QString participantName() const { return m_participantName; }
    QString groupName() const { return m_groupName; }

    QString pin() const { return m_pin; }
    void setPin(const QString& pin) { m_pin = pin; }

    // A participant that joined without an entry of the roster (for instance through a public link).
    bool isAnonymous() const { return m_anonymous; }
    void setAnonymous(bool anonymous) { m_anonymous = anonymous; }

private:
    QSharedPointer<Contact> m_contact;
    QString m_participantName;
    QString m_groupName;
    QString m_pin;
    bool m_anonymous = false;
};

} // namespace data
