#pragma once

namespace qv::cmd {
class CommandFactory;
}

namespace qv::proto::legacy {
class Voicemailbox;
}

namespace qv::cmd::voicemailbox {

class Voicemailbox;

// The user's box from the user information: mailbox, name and time stamp; format and email are
// not taken over.
void fillVoicemailbox(Voicemailbox& box, const qv::proto::legacy::Voicemailbox& wire);

// Registers the converter of a voicemail message (voicemailEntry) with the factory.
void registerConversions(CommandFactory& factory);

} // namespace qv::cmd::voicemailbox
