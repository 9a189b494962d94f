#include "cmd/phonebook/PhonebookEntry.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonebook {

PhonebookEntry::PhonebookEntry()
    : Command(QStringLiteral("phonebook"), QStringLiteral("PhonebookEntry"))
{ }

void PhonebookEntry::fillProto(qv::proto::message::ClientMessage& message) const
{
    fillProto(message.mutable_phonebookentry());
}

void PhonebookEntry::fillProto(qv::proto::legacy::PhonebookEntry* message) const
{
    message->set_eventid(m_eventId.toStdString());
    message->set_eventtype(m_eventType.toStdString());
    message->set_phonebooktype(m_phonebookType.toStdString());
    message->set_phonebookname(m_phonebookName.toStdString());
    message->set_type(m_type.toStdString());
    message->set_id(m_id);
    message->set_firstname(m_firstname.toStdString());
    message->set_surname(m_surname.toStdString());
    message->set_phone(m_phone.toStdString());
    message->set_fax(m_fax.toStdString());
    message->set_mobile(m_mobile.toStdString());
    message->set_homephone(m_homephone.toStdString());
    message->set_email(m_email.toStdString());
    message->set_displayname(m_displayname.toStdString());
    message->set_organisation(m_organisation.toStdString());
    message->set_notes(m_notes.toStdString());
    message->set_timestamp(m_timestamp);
    auto* labels = message->mutable_labellist();
    for (const router::Label& label : m_labelList.items)
        label.fillProtoLabel(labels->add_labels());
}

void PhonebookEntry::describe(CommandDescription& description) const
{
    description.add("eventId", m_eventId);
    description.add("eventType", m_eventType);
    description.add("phonebookType", m_phonebookType);
    description.add("phonebookName", m_phonebookName);
    description.add("type", m_type);
    description.add("id", m_id);
    description.add("firstname", m_firstname);
    description.add("surname", m_surname);
    description.add("phone", m_phone);
    description.add("fax", m_fax);
    description.add("mobile", m_mobile);
    description.add("homephone", m_homephone);
    description.add("email", m_email);
    description.add("displayname", m_displayname);
    description.add("organisation", m_organisation);
    description.add("notes", m_notes);
    description.addPart("labelList", m_labelList);
    description.add("timestamp", m_timestamp);
}

} // namespace qv::cmd::phonebook
