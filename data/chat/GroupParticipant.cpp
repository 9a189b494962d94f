#include "data/chat/GroupParticipant.h"

#include "data/roster/Contact.h"

namespace data {

GroupParticipant::GroupParticipant(const QSharedPointer<Contact>& contact, const QString& participantName,
    const QString& groupName, QObject* parent)
    : QObject(parent)
    , m_contact(contact)
    , m_participantName(participantName)
    , m_groupName(groupName)
{ }

GroupParticipant::~GroupParticipant() = default;

} // namespace data
