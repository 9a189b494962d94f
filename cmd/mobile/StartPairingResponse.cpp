#include "cmd/mobile/StartPairingResponse.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::mobile {

StartPairingResponse::StartPairingResponse()
    : Command(QStringLiteral("mobile"), QStringLiteral("StartPairingResponse"))
{ }

void StartPairingResponse::describe(CommandDescription& description) const
{
    description.add("jid", m_jid);
    description.addSecret("password", m_password);
    description.add("host", m_host);
    description.addSecret("qrcode", m_qrcode);
    description.add("phoneNumber", m_phoneNumber);
    description.add("lifetime", m_lifetime);
}

} // namespace qv::cmd::mobile
