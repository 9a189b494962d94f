#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// Removes the pairing of a mobile device.
class Unpair : public Command
{
public:
    Unpair();

    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
};

} // namespace qv::cmd::mobile
