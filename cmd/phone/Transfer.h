#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phone {

// Transfers a call of a device; in both directions. Not base::Transfer: it travels as
// phoneTransfer.
class Transfer : public Command
{
public:
    Transfer();

    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }
    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
    QString m_userName;
    QString m_target;
};

} // namespace qv::cmd::phone
