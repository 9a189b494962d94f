#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::cmd::phonecall {

// Registers the converters of the records of a call chain (phonecallRecordList) with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::phonecall
