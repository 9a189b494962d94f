#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::cmd::mobile {

// Registers the converters of the pairing answer (startPairingResponse) and the ready-to-dial notice
// (readyToDial) with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::mobile
