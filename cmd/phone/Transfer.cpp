#include "cmd/phone/Transfer.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Transfer::Transfer()
    : Command(QStringLiteral("phone"), QStringLiteral("Transfer"))
{ }

void Transfer::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_phonetransfer();
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
    wire->set_target(m_target.toStdString());
}

void Transfer::describe(CommandDescription& description) const
{
    description.add("device", m_device);
    description.add("userName", m_userName);
    description.add("target", m_target);
}

} // namespace qv::cmd::phone
