#include "cmd/base/Hangup.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Hangup::Hangup()
    : Command(QStringLiteral("base"), QStringLiteral("Hangup"))
{ }

void Hangup::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_hangup();
    wire->set_channel(m_channel.toStdString());
    wire->set_phonecall(m_phonecall.toStdString());
}

void Hangup::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
    description.add("phonecall", m_phonecall);
}

} // namespace qv::cmd::base
