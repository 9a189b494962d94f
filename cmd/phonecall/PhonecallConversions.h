#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::cmd::phonecall {

// Registers the converters of the records of a call chain (phonecallRecordList) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::phonecall
