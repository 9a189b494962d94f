#include "cmd/base/OutboundRuleList.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

OutboundRuleList::OutboundRuleList()
    : CommandList(QStringLiteral("base"), QStringLiteral("OutboundRuleList"))
{ }

void OutboundRuleList::fillProtoList(qv::proto::legacy::OutboundRuleList* message) const
{
    const QList<OutboundRule> rules = items;
    for (const OutboundRule& rule : rules)
        rule.fillProtoMsg(message->add_outboundrules());
}

void OutboundRuleList::describe(CommandDescription& description) const
{
    description.addList("items", items);
}

} // namespace qv::cmd::base
