#include "cmd/mobile/StartPairing.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::mobile {

StartPairing::StartPairing()
    : Command(QStringLiteral("mobile"), QStringLiteral("StartPairing"))
{ }

void StartPairing::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_startpairing();
    wire->set_device(m_device.toStdString());
}

void StartPairing::describe(CommandDescription& description) const
{
    description.add("device", m_device);
}

} // namespace qv::cmd::mobile
