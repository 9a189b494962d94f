#include "cmd/phone/Hold.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Hold::Hold()
    : Command(QStringLiteral("phone"), QStringLiteral("Hold"))
{ }

void Hold::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_hold();
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
    wire->set_channel(m_channel.toStdString());
}

void Hold::describe(CommandDescription& description) const
{
    description.add("device", m_device);
    description.add("userName", m_userName);
    description.add("channel", m_channel);
}

} // namespace qv::cmd::phone
