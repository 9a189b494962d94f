#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// Registers push-notification data of the mobile app; token and secret never reach the log.
class PushInfo : public Command
{
public:
    PushInfo();

    QString token() const { return m_token; }
    void setToken(QString token) { m_token = std::move(token); }
    QString secret() const { return m_secret; }
    void setSecret(QString secret) { m_secret = std::move(secret); }
    QString vendor() const { return m_vendor; }
    void setVendor(QString vendor) { m_vendor = std::move(vendor); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_token;
    QString m_secret;
    QString m_vendor;
};

} // namespace qv::cmd::mobile
