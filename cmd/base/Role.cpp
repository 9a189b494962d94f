#include "cmd/base/Role.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Role::Role()
    : Command(QStringLiteral("base"), QStringLiteral("Role"))
{ }

void Role::fillProtoMsg(qv::proto::legacy::Role* message) const
{
    message->set_name(m_name.toStdString());
    message->set_id(m_id.toInt(nullptr, 10));
    m_roletypeList.fillProtoList(message->mutable_roletypelist());
}

void Role::describe(CommandDescription& description) const
{
    description.add("name", m_name);
    description.add("id", m_id);
    description.addPart("roletypeList", m_roletypeList);
}

} // namespace qv::cmd::base
