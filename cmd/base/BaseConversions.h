#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::cmd::base {

// Registers the converters of the module's server members with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::base
