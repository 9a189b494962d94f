#include "cmd/monitor/Stop.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::monitor {

Stop::Stop()
    : Command(QStringLiteral("monitor"), QStringLiteral("Stop"))
{ }

void Stop::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_stop();
    wire->set_channel(m_channel.toStdString());
}

void Stop::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
}

} // namespace qv::cmd::monitor
