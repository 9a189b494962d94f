#include "cmd/phone/Register.h"

#include "cmd/core/CommandDescription.h"

namespace qv::cmd::phone {

Register::Register()
    : Command(QStringLiteral("phone"), QStringLiteral("Register"))
{ }

void Register::describe(CommandDescription& description) const
{
    description.add("user", m_user);
    description.add("userAgent", m_userAgent);
    description.add("peerName", m_peerName);
}

} // namespace qv::cmd::phone
