#include "cmd/base/RoleList.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

RoleList::RoleList()
    : CommandList(QStringLiteral("base"), QStringLiteral("RoleList"))
{ }

void RoleList::fillProtoList(qv::proto::legacy::RoleList* message) const
{
    const QList<Role> roles = items;
    for (const Role& role : roles)
        role.fillProtoMsg(message->add_roles());
}

void RoleList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::base
