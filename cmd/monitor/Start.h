#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// Starts recording a call.
class Start : public Command
{
public:
    Start();

    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_channel;
};

} // namespace qv::cmd::monitor
