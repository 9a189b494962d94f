#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::base {

// Ends a call, addressed by its id as decimal text (which keeps all 64 bits).
class Hangup : public Command
{
public:
    Hangup();

    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }
    QString phonecall() const { return m_phonecall; }
    void setPhonecall(QString phonecall) { m_phonecall = std::move(phonecall); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_channel;
    QString m_phonecall;
};

} // namespace qv::cmd::base
