#include "cmd/mobile/ReadyToDial.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::mobile {

ReadyToDial::ReadyToDial()
    : Command(QStringLiteral("mobile"), QStringLiteral("ReadyToDial"))
{ }

void ReadyToDial::describe(CommandDescription& description) const
{
    description.add("gateway", m_gateway);
}

} // namespace qv::cmd::mobile
