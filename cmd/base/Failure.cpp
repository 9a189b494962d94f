/*
 * Writes a failure into an outgoing ClientMessage and describes it.
 */
#include "cmd/base/Failure.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Failure::Failure()
    : Command(QStringLiteral("base"), QStringLiteral("Failure"))
{ }

void Failure::fillProto(qv::proto::message::ClientMessage& message) const
{
    // Only the text goes into the message; the code appears in describe() alone.
    message.mutable_failure()->set_message(m_message.toStdString());
}

void Failure::describe(CommandDescription& description) const
{
    description.add("code", m_code);
    description.add("message", m_message);
}

} // namespace qv::cmd::base
