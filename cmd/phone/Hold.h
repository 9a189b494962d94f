#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phone {

// Holds or resumes a call of a device; in both directions.
class Hold : public Command
{
public:
    Hold();

    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }
    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
    QString m_userName;
    QString m_channel;
};

} // namespace qv::cmd::phone
