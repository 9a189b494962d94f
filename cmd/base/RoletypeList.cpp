#include "cmd/base/RoletypeList.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

RoletypeList::RoletypeList()
    : CommandList(QStringLiteral("base"), QStringLiteral("RoletypeList"))
{ }

void RoletypeList::fillProtoList(qv::proto::legacy::RoletypeList* message) const
{
    const QList<Roletype> roletypes = items;
    for (const Roletype& roletype : roletypes)
        roletype.fillProtoMsg(message->add_roletypes());
}

void RoletypeList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::base
