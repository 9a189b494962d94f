/*
 * Writes the job id as UTF-8 into the canceljob member of a ClientMessage and lists it for the
 * description.
 */
#include "cmd/faxserver/CancelJob.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::faxserver {

CancelJob::CancelJob()
    : Command(QStringLiteral("faxserver"), QStringLiteral("CancelJob"))
{ }

void CancelJob::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Makes the member present even when the id is empty.
    auto* wire = message.mutable_canceljob();
    wire->set_id(m_id.toStdString());
}

void CancelJob::describe(CommandDescription& description) const
{
    description.add("id", m_id);
}

} // namespace qv::cmd::faxserver
