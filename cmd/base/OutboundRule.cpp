#include "cmd/base/OutboundRule.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

OutboundRule::OutboundRule()
    : Command(QStringLiteral("base"), QStringLiteral("OutboundRule"))
{ }

void OutboundRule::fillProtoMsg(qv::proto::legacy::OutboundRule* message) const
{
    message->set_name(m_name.toStdString());
    message->set_value(m_value.toStdString());
    message->set_preferred(m_preferred);
    message->set_showinclient(m_showInClient);
}

void OutboundRule::describe(CommandDescription& description) const
{
    description.add("name", m_name);
    description.add("value", m_value);
    description.add("preferred", m_preferred);
    description.add("showInClient", m_showInClient);
}

} // namespace qv::cmd::base
