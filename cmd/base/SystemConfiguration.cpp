#include "cmd/base/SystemConfiguration.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

SystemConfiguration::SystemConfiguration()
    : Command(QStringLiteral("base"), QStringLiteral("SystemConfiguration"))
{ }

void SystemConfiguration::fillProtoMsg(qv::proto::legacy::SystemConfiguration* message) const
{
    message->set_externalfqdn(m_externalFqdn.toStdString());
    message->set_groupexternalnumber(m_groupExternalNumber.toStdString());
}

void SystemConfiguration::describe(CommandDescription& description) const
{
    description.add("externalFqdn", m_externalFqdn);
    description.add("groupExternalNumber", m_groupExternalNumber);
}

} // namespace qv::cmd::base
