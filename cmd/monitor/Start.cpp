#include "cmd/monitor/Start.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::monitor {

Start::Start()
    : Command(QStringLiteral("monitor"), QStringLiteral("Start"))
{ }

void Start::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_start();
    wire->set_channel(m_channel.toStdString());
}

void Start::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
}

} // namespace qv::cmd::monitor
