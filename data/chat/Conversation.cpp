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

int Conversation::unreadMessagesSum() const
{
    int sum = 0;
    for (const int count : m_unreadCounters)
        sum += count;
    return sum;
}

void Conversation::closeConversation()
{
    if (!m_activeParticipant)
        return;
    m_activeParticipant = nullptr;
    emit conversationClosed();
}

void Conversation::setIsChatViewActive(bool active)
{
    if (m_chatViewActive == active)
        return;
    m_chatViewActive = active;
    emit isChatViewActiveChanged();
}

void Conversation::setFileTransferInfos(const QList<util::FileTransferInfo>& files, const QString& participant)
{
    m_fileTransferInfos.insert(participant, files);
}

void Conversation::setText(const QString& participant, const QString& text)
{
    m_texts.insert(participant, text);
}

} // namespace data
