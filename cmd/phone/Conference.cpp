#include "cmd/phone/Conference.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::phone {

Conference::Conference()
    : Command(QStringLiteral("phone"), QStringLiteral("Conference"))
{ }

void Conference::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_conference();
    wire->set_device(m_device.toStdString());
    wire->set_username(m_userName.toStdString());
}

void Conference::describe(CommandDescription& description) const
{
    description.add("device", m_device);
    description.add("userName", m_userName);
}

} // namespace qv::cmd::phone
