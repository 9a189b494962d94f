#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::monitor {

// A change of the recording state of a call.
class RecordEvent : public Command
{
public:
    RecordEvent();

    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    int ruleId() const { return m_ruleId; }
    void setRuleId(int ruleId) { m_ruleId = ruleId; }
    QString permission() const { return m_permission; }
    void setPermission(QString permission) { m_permission = std::move(permission); }
    QString identity() const { return m_identity; }
    void setIdentity(QString identity) { m_identity = std::move(identity); }
    QString file() const { return m_file; }
    void setFile(QString file) { m_file = std::move(file); }
    QString headchannel() const { return m_headchannel; }
    void setHeadchannel(QString headchannel) { m_headchannel = std::move(headchannel); }
    QString tailchannel() const { return m_tailchannel; }
    void setTailchannel(QString tailchannel) { m_tailchannel = std::move(tailchannel); }
    qint64 phonecallId() const { return m_phonecallId; }
    void setPhonecallId(qint64 phonecallId) { m_phonecallId = phonecallId; }

    void describe(CommandDescription& description) const override;

private:
    QString m_eventType;
    QString m_eventId;
    int m_ruleId = 0;
    QString m_permission;
    QString m_identity;
    QString m_file;
    QString m_headchannel;
    QString m_tailchannel;
    qint64 m_phonecallId = 0;
};

} // namespace qv::cmd::monitor
