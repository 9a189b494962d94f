#include "cmd/phone/Offhook.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Offhook::Offhook()
    : Command(QStringLiteral("phone"), QStringLiteral("Offhook"))
{ }

void Offhook::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_offhook();
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
    wire->set_channel(m_channel.toStdString());
}

void Offhook::describe(CommandDescription& description) const
{
    description.add("device", m_device);
    description.add("userName", m_userName);
    description.add("channel", m_channel);
}

} // namespace qv::cmd::phone
