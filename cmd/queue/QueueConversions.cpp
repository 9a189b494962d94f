#include "cmd/queue/QueueConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/phonebook/PhonebookConversions.h"
#include "cmd/queue/QueueMemberState.h"

namespace qv::cmd::queue {

void fillQueueMemberState(QueueMemberState& state, const qv::proto::legacy::QueueMemberState& wire)
{
    state.setAgent(QString::fromStdString(wire.agent()));
    state.setQueue(QString::fromStdString(wire.queue()));
    state.setDynamic(wire.dynamic());
    state.setLoggedin(wire.loggedin());
    state.setPaused(wire.paused());
    state.setEventType(WireText::word(wire.eventtype()));
    state.setEventId(QString::fromStdString(wire.eventid()));
    state.setPauseReason(QString::fromStdString(wire.pausereason()));
    if (wire.has_phonebookentry())
        phonebook::fillPhonebookEntry(state.phonebookEntryRef(), wire.phonebookentry());
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<QueueMemberState>(
        ServerMessage::kQueueMemberState, &ServerMessage::queuememberstate, &fillQueueMemberState);
}

} // namespace qv::cmd::queue
