#include "cmd/base/Success.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Success::Success()
    : Command(QStringLiteral("base"), QStringLiteral("Success"))
{ }

void Success::fillProto(qv::proto::message::ClientMessage& message) const
{
    message.mutable_success()->set_message(m_message.toStdString());
}

void Success::describe(CommandDescription& description) const
{
    description.add("message", m_message);
}

} // namespace qv::cmd::base
