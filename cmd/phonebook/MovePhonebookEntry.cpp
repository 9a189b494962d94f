#include "cmd/phonebook/MovePhonebookEntry.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonebook {

MovePhonebookEntry::MovePhonebookEntry()
    : Command(QStringLiteral("phonebook"), QStringLiteral("MovePhonebookEntry"))
{ }

void MovePhonebookEntry::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_movephonebookentry();
    wire->set_phonebookentryid(m_phonebookEntryId);
    wire->set_sourcetype(m_sourceType.toStdString());
    wire->set_sourcename(m_sourceName.toStdString());
    wire->set_targettype(m_targetType.toStdString());
    wire->set_targetname(m_targetName.toStdString());
}

void MovePhonebookEntry::describe(CommandDescription& description) const
{
    description.add("phonebookEntryId", m_phonebookEntryId);
    description.add("sourceType", m_sourceType);
    description.add("sourceName", m_sourceName);
    description.add("targetType", m_targetType);
    description.add("targetName", m_targetName);
}

} // namespace qv::cmd::phonebook
