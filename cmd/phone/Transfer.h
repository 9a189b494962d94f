#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::phone {

// Transfers a call of a device; in both directions. Not base::Transfer: it travels as
// phoneTransfer.
class Transfer : public Command
{
public:
    Transfer();

    QString device() const { return m_device; }
    void setDevice(const QString& device) { m_device = device; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    QString target() const { return m_target; }
    void setTarget(const QString& target) { m_target = target; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
    QString m_userName;
    QString m_target;
};

} // namespace qv::cmd::phone
