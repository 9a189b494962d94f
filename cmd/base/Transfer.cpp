#include "cmd/base/Transfer.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Transfer::Transfer()
    : Command(QStringLiteral("base"), QStringLiteral("Transfer"))
{ }

void Transfer::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_transfer();
    wire->set_channel(m_channel.toStdString());
    wire->set_phonecall(m_phonecall);
    wire->set_target(m_target.toStdString());
    wire->set_prefix(m_prefix.toStdString());
    wire->set_both(m_both);
}

void Transfer::describe(CommandDescription& description) const
{
    description.add("channel", m_channel);
    description.add("phonecall", m_phonecall);
    description.add("target", m_target);
    description.add("prefix", m_prefix);
    description.add("both", m_both);
}

} // namespace qv::cmd::base
