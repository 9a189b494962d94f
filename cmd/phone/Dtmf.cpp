#include "cmd/phone/Dtmf.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Dtmf::Dtmf()
    : Command(QStringLiteral("phone"), QStringLiteral("Dtmf"))
{ }

void Dtmf::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_dtmf();
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
    wire->set_channel(m_channel.toStdString());
    wire->set_digits(m_digits.toStdString());
}

void Dtmf::describe(CommandDescription& description) const
{
    description.add("device", m_device);
    description.add("userName", m_userName);
    description.add("channel", m_channel);
    description.addSecret("digits", m_digits);
}

} // namespace qv::cmd::phone
