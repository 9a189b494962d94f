#include "cmd/mobile/PushInfo.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::mobile {

PushInfo::PushInfo()
    : Command(QStringLiteral("mobile"), QStringLiteral("PushInfo"))
{ }

void PushInfo::fillProto(qv::proto::message::ClientMessage& message) const
{
    auto* wire = message.mutable_pushinfo();
    wire->set_token(m_token.toStdString());
    wire->set_secret(m_secret.toStdString());
    wire->set_vendor(m_vendor.toStdString());
}

void PushInfo::describe(CommandDescription& description) const
{
    description.addSecret("token", m_token);
    description.addSecret("secret", m_secret);
    description.add("vendor", m_vendor);
}

} // namespace qv::cmd::mobile
