#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::base {

// Takes over a colleague's ringing call on the user's device.
class Pickup : public Command
{
public:
    Pickup();

    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }
    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_target;
    QString m_device;
};

} // namespace qv::cmd::base
