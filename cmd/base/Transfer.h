#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::base {

// Transfers a call to a target; both transfers both parties. The call id travels as a 32-bit
// number: the wire has no room for more.
class Transfer : public Command
{
public:
    Transfer();

    QString channel() const { return m_channel; }
    void setChannel(QString channel) { m_channel = std::move(channel); }
    qint64 phonecall() const { return m_phonecall; }
    void setPhonecall(qint64 phonecall) { m_phonecall = phonecall; }
    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }
    QString prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }
    bool both() const { return m_both; }
    void setBoth(bool both) { m_both = both; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_channel;
    qint64 m_phonecall = 0;
    QString m_target;
    QString m_prefix;
    bool m_both = false;
};

} // namespace qv::cmd::base
