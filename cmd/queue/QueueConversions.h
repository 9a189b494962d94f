#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class QueueMemberState;
}

namespace qv::cmd::queue {

class QueueMemberState;

// Fills a fresh member state; its phonebook entry only when the wire carries one. The wire's
// display name and extension are not read.
void fillQueueMemberState(QueueMemberState& state, const qv::proto::legacy::QueueMemberState& wire);

// Registers the converter of the pushed member state (queueMemberState) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::queue
