#pragma once

#include <string>

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::call {
class Label;
}

namespace qv::cmd::router {
class Label;
}

namespace qv::cmd::base {

// The number that ends the resource name of a call label ("labels/label-17" gives 17): the digits
// after the last slash, lower-case letters and a hyphen; 0 when the name has no such end or the
// number does not fit an int.
int callLabelId(const std::string& name);

// A label of a call: the id from the end of its resource name (callLabelId), the type "Skill",
// "Unknown" or "Generic".
void fillCallLabel(router::Label& label, const qv::proto::call::Label& wire);

// Registers the converters of the module's server members (success, dial, channel and pickup
// events) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::base
