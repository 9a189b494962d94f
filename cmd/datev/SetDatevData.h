/*
 * Holds the channel and the call data as plain texts until fillProto writes them into a client
 * message. The setters check nothing, and a text that was not set goes out empty.
 */
#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::datev {

// Hands DATEV call data for a channel to the PBX.
class SetDatevData : public Command
{
public:
    SetDatevData();

    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }
    QString callData() const { return m_callData; }
    void setCallData(QString callData) { m_callData = std::move(callData); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_channel;
    QString m_callData;
};

} // namespace qv::cmd::datev
