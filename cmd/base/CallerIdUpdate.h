#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::base {

// Sets a new caller name for a call, addressed by its channel on the user's current device.
class CallerIdUpdate : public Command
{
public:
    CallerIdUpdate();

    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_channel;
    QString m_name;
};

} // namespace qv::cmd::base
