#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// Starts pairing a mobile device with the account.
class StartPairing : public Command
{
public:
    StartPairing();

    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
};

} // namespace qv::cmd::mobile
