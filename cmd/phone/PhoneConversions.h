#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::cmd::phone {

// Registers the converters of the phone commands that the server sends (conference, dtmf, hold, offhook,
// phoneTransfer) and of the registration report (register) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::phone
