#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class Voicemailbox;
}

namespace qv::cmd::voicemailbox {

class Voicemailbox;

// The user's box from the user information: mailbox, name and time stamp; format and email are
// not taken over.
void fillVoicemailbox(Voicemailbox& box, const qv::proto::legacy::Voicemailbox& wire);

// Registers the converter of a voicemail message (voicemailEntry) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::voicemailbox
