#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::cmd::monitor {

// Registers the converters of the recordings of a call (recordEntry) and the recording events
// (recordEvent) with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::monitor
