#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phone {

// The server's report of a SIP registration of one of the user's devices.
class Register : public Command
{
public:
    Register();

    QString user() const { return m_user; }
    void setUser(QString user) { m_user = std::move(user); }
    QString userAgent() const { return m_userAgent; }
    void setUserAgent(QString userAgent) { m_userAgent = std::move(userAgent); }
    QString peerName() const { return m_peerName; }
    void setPeerName(QString peerName) { m_peerName = std::move(peerName); }

    void describe(CommandDescription& description) const override;

private:
    QString m_user;
    QString m_userAgent;
    QString m_peerName;
};

} // namespace qv::cmd::phone
