#include "cmd/phonebook/Find.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phonebook {

Find::Find()
    : Command(QStringLiteral("phonebook"), QStringLiteral("Find"))
{ }

void Find::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_getphonebookrequest();
    wire->set_name(m_name.toStdString());
    wire->set_type(m_type.toStdString());
    wire->set_query(m_query.toStdString());
    wire->set_letter(m_letter.toStdString());
    wire->set_offset(m_offset);
    wire->set_limit(m_limit);
}

void Find::describe(CommandDescription& description) const
{
    description.add("name", m_name);
    description.add("type", m_type);
    description.add("query", m_query);
    description.add("letter", m_letter);
    description.add("offset", m_offset);
    description.add("limit", m_limit);
}

} // namespace qv::cmd::phonebook
