#include "cmd/mobile/Unpair.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::mobile {

Unpair::Unpair()
    : Command(QStringLiteral("mobile"), QStringLiteral("Unpair"))
{ }

void Unpair::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_unpair();
    wire->set_device(m_device.toStdString());
}

void Unpair::describe(CommandDescription& description) const
{
    description.add("device", m_device);
}

} // namespace qv::cmd::mobile
