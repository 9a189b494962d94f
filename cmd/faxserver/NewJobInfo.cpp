/*
 * Copies four texts as UTF-8 into the newjobinfo member of a ClientMessage and lists the same four
 * for the description.
 */
#include "cmd/faxserver/NewJobInfo.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::faxserver {

NewJobInfo::NewJobInfo()
    : Command(QStringLiteral("faxserver"), QStringLiteral("NewJobInfo"))
{ }

void NewJobInfo::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Each field is copied by hand: one added to the class but not here would be left out of the
    // message without an error.
    auto* wire = message.mutable_newjobinfo();
    wire->set_id(m_id.toStdString());
    wire->set_fax(m_fax.toStdString());
    wire->set_tag(m_tag.toStdString());
    wire->set_prefix(m_prefix.toStdString());
}

void NewJobInfo::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("fax", m_fax);
    description.add("tag", m_tag);
    description.add("prefix", m_prefix);
}

} // namespace qv::cmd::faxserver
