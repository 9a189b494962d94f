/*
 * Gives the command its module and tag and describes its four texts; unlike its sibling CancelJob
 * it does not implement fillProto.
 */
#include "cmd/faxserver/RequestJobInfo.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::faxserver {

RequestJobInfo::RequestJobInfo()
    : Command(QStringLiteral("faxserver"), QStringLiteral("RequestJobInfo"))
{ }

void RequestJobInfo::describe(CommandDescription& description) const
{
    description.add("id", m_id);
    description.add("title", m_title);
    description.add("osUser", m_osUser);
    description.add("jid", m_jid);
}

} // namespace qv::cmd::faxserver
