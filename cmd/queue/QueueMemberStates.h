#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/queue/QueueMemberState.h"

#include <QString>

namespace qv::proto::legacy {
class QueueMemberStates;
}

namespace qv::cmd::queue {

// Member states of the user, one per queue.
class QueueMemberStates : public CommandList<QueueMemberState>
{
public:
    QueueMemberStates();

    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }

    // Appends every state, in order; eventType and eventId have no place in the message.
    virtual void fillProtoList(qv::proto::legacy::QueueMemberStates* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_eventType;
    QString m_eventId;
};

} // namespace qv::cmd::queue
