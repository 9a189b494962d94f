/*
 * Writes a list of member states into a legacy protobuf message by delegating to each element, and
 * describes the list together with its event fields.
 */
#include "cmd/queue/QueueMemberStates.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::queue {

QueueMemberStates::QueueMemberStates()
    : CommandList(QStringLiteral("queue"), QStringLiteral("QueueMemberStates"))
{ }

void QueueMemberStates::fillProtoList(qv::proto::legacy::QueueMemberStates* message) const
{
    const QList<QueueMemberState> states = items;
    // Each add call appends a new element owned by the message and returns it for filling, so an
    // empty list adds nothing.
    for (const QueueMemberState& state : states)
        state.fillProtoMsg(message->add_queuememberstates());
}

void QueueMemberStates::describe(CommandDescription& description) const
{
    description.add("eventType", m_eventType);
    description.add("eventId", m_eventId);
    description.addList("items", items);
}

} // namespace qv::cmd::queue
