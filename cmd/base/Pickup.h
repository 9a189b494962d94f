#pragma once

#include "cmd/Command.h"

#include <QString>

namespace qv::cmd::base {

// Takes over a colleague's ringing call on the user's device.
class Pickup : public Command
{
public:
    Pickup();

    QString target() const { return m_target; }
    void setTarget(const QString& target) { m_target = target; }
    QString device() const { return m_device; }
    void setDevice(const QString& device) { m_device = device; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_target;
    QString m_device;
};

} // namespace qv::cmd::base
