#include "cmd/phonebook/FindPhonebookEntry.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonebook {

FindPhonebookEntry::FindPhonebookEntry()
    : Command(QStringLiteral("phonebook"), QStringLiteral("FindPhonebookEntry"))
{ }

void FindPhonebookEntry::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_findphonebookentry();
    wire->set_phonebookentryid(m_phonebookEntryId);
}

void FindPhonebookEntry::describe(CommandDescription& description) const
{
    description.add("phonebookEntryId", m_phonebookEntryId);
}

} // namespace qv::cmd::phonebook
