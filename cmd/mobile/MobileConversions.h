#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::cmd::mobile {

// Registers the converters of the pairing answer (startPairingResponse) and the ready-to-dial notice
// (readyToDial) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::mobile
