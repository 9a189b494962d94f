#include "data/chat/Conversation.h"

#include "data/Account.h"
#include "data/roster/RosterItem.h"

namespace data {

Conversation::Conversation(data::Account* parent)
    : QObject(parent)
{ }

Conversation::~Conversation() = default;

RosterItem* Conversation::activeParticipant() const
{
    return m_activeParticipant.data();
}

void Conversation::setActiveParticipant(RosterItem* participant)
{
    m_activeParticipant = participant;
}

void Conversation::refreshMessages()
{
    emit messagesRefreshed();
}

void Conversation::setUnreadCounters(const QHash<QString, int>& counters)
{
    m_unreadCounters = counters;
    emit unreadCountersChanged();
}

} // namespace data
