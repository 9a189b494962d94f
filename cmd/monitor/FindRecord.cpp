#include "cmd/monitor/FindRecord.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::monitor {

FindRecord::FindRecord()
    : Command(QStringLiteral("monitor"), QStringLiteral("FindRecord"))
{ }

void FindRecord::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_findrecord();
    wire->set_recordid(m_recordId.toStdString());
}

void FindRecord::describe(CommandDescription& description) const
{
    description.add("recordId", m_recordId);
}

} // namespace qv::cmd::monitor
