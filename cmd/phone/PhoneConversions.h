#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::cmd::phone {

// Registers the converters of the phone commands that the server sends (conference, dtmf, hold, offhook,
// phoneTransfer) and of the registration report (register) with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::phone
