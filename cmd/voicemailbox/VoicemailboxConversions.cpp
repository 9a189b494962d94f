/*
 * Converts legacy voicemail messages into commands and registers the entry conversion for server
 * messages. fillVoicemailEntry is local and reached through that registration, while
 * fillVoicemailbox is called directly.
 */
#include "cmd/voicemailbox/VoicemailboxConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/voicemailbox/VoicemailEntry.h"
#include "cmd/voicemailbox/Voicemailbox.h"

namespace qv::cmd::voicemailbox {

namespace {

// Only the folder, id and duration travel; every other field stays empty.
void fillVoicemailEntry(VoicemailEntry& entry, const qv::proto::legacy::VoicemailEntry& wire)
{
    entry.setFolder(QString::fromStdString(wire.folder()));
    entry.setId(QString::fromStdString(wire.id()));
    entry.setDuration(QString::fromStdString(wire.duration()));
}

} // namespace

void fillVoicemailbox(Voicemailbox& box, const qv::proto::legacy::Voicemailbox& wire)
{
    // Fields without a counterpart here, such as format and email, keep whatever the box already
    // held.
    box.setTmstmp(QString::fromStdString(wire.tmstmp()));
    box.setMailbox(QString::fromStdString(wire.mailbox()));
    box.setName(QString::fromStdString(wire.name()));
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    // Ties the message case to its accessor and fill function.
    converters.add<VoicemailEntry>(
        ServerMessage::kVoicemailEntry, &ServerMessage::voicemailentry, &fillVoicemailEntry);
}

} // namespace qv::cmd::voicemailbox
