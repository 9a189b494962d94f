#pragma once

#include "SimulatorArea.h"
#include "legacy.pb.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pbxsim {

// Call recording and the records of past calls: a start or stop of the recording of a call's
// channel is answered and followed by the record event of the user's side under the configured
// rule; the records of a call and the call records of a call chain are served as configured. The
// PBX's own record events (an automatic recording, the other party's side) are pushed by hand.
class RecordingArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("recordings"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // The rule that a start or stop applies to, with the permission its events carry.
    void setRule(int ruleId, const QString& permission)
    {
        m_ruleId = ruleId;
        m_permission = permission;
    }
    // The user name in the events of the user's own side.
    void setIdentity(const QString& identity) { m_identity = identity; }
    void setRecords(const QString& recordId, const QList<qv::proto::legacy::Record>& records)
    {
        m_records.insert(recordId, records);
    }
    void setChain(const QString& chain, const QList<qv::proto::legacy::PhonecallRecord>& records)
    {
        m_chains.insert(chain, records);
    }
    void reset();

    void pushRecordEvent(int connection, quint64 callId, const QString& type, int ruleId,
        const QString& permission, const QString& identity);
    ServerMessage recordEvent(
        quint64 callId, const QString& type, int ruleId, const QString& permission, const QString& identity);

    QList<ClientMessage> requests(ClientMessage::MsgCase command) const;

private:
    QList<ClientMessage> m_requests;
    QHash<QString, QList<qv::proto::legacy::Record>> m_records;
    QHash<QString, QList<qv::proto::legacy::PhonecallRecord>> m_chains;
    int m_ruleId = 1;
    QString m_permission = QStringLiteral("allow");
    QString m_identity;
    int m_nextEvent = 1;
};

} // namespace pbxsim
