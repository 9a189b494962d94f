#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::cmd::monitor {

// Registers the converters of the recordings of a call (recordEntry) and the recording events
// (recordEvent) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::monitor
