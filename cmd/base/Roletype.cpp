#include "cmd/base/Roletype.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Roletype::Roletype()
    : Command(QStringLiteral("base"), QStringLiteral("Roletype"))
{ }

void Roletype::fillProtoMsg(qv::proto::legacy::Roletype* message) const
{
    message->set_name(m_name.toStdString());
}

void Roletype::describe(CommandDescription& description) const
{
    description.add("name", m_name);
}

} // namespace qv::cmd::base
