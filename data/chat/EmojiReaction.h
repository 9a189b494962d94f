#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace data {

class Contact;

// One reaction of one person to a chat message: the reaction text (normally one emoji) and who gave
// it (null when the reacting person is not known here).
class EmojiReaction
{
    Q_GADGET
    Q_MOC_INCLUDE("data/roster/Contact.h")
    Q_PROPERTY(data::Contact* sender READ senderPointer CONSTANT)
    Q_PROPERTY(QString reaction READ reaction CONSTANT)

public:
    EmojiReaction() = default;
    EmojiReaction(const QSharedPointer<Contact>& sender, const QString& reaction);

    QSharedPointer<Contact> sender() const { return m_sender; }
    Contact* senderPointer() const { return m_sender.data(); }
    QString reaction() const { return m_reaction; }

private:
    QString m_reaction;
    QSharedPointer<Contact> m_sender;
};

} // namespace data

Q_DECLARE_METATYPE(data::EmojiReaction)
