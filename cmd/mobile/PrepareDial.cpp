#include "cmd/mobile/PrepareDial.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::mobile {

PrepareDial::PrepareDial()
    : Command(QStringLiteral("mobile"), QStringLiteral("PrepareDial"))
{ }

void PrepareDial::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_preparedial();
    wire->set_target(m_target.toStdString());
    wire->set_viasetting(m_viasetting.toStdString());
    wire->set_prefix(m_prefix.toStdString());
    wire->set_device(m_device.toStdString());
}

void PrepareDial::describe(CommandDescription& description) const
{
    description.add("target", m_target);
    description.add("prefix", m_prefix);
    description.add("viasetting", m_viasetting);
    description.add("device", m_device);
}

} // namespace qv::cmd::mobile
