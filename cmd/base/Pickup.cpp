#include "cmd/base/Pickup.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::base {

Pickup::Pickup()
    : Command(QStringLiteral("base"), QStringLiteral("Pickup"))
{ }

void Pickup::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_pickup();
    wire->set_target(m_target.toStdString());
    wire->set_device(m_device.toStdString());
}

void Pickup::describe(CommandDescription& description) const
{
    description.add("target", m_target);
    description.add("device", m_device);
}

} // namespace qv::cmd::base
