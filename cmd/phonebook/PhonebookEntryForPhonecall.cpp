#include "cmd/phonebook/PhonebookEntryForPhonecall.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonebook {

PhonebookEntryForPhonecall::PhonebookEntryForPhonecall()
    : Command(QStringLiteral("phonebook"), QStringLiteral("PhonebookEntryForPhonecall"))
{ }

void PhonebookEntryForPhonecall::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_phonebookentryforphonecall();
    m_phonebookEntry.fillProto(wire->mutable_phonebookentry());
    wire->set_chain(m_chain.toStdString());
}

void PhonebookEntryForPhonecall::describe(CommandDescription& description) const
{
    description.add("chain", m_chain);
    description.addPart("phonebookEntry", m_phonebookEntry);
}

} // namespace qv::cmd::phonebook
