#pragma once

#include "SimulatorArea.h"
#include "telephony.pb.h"

#include <QHash>
#include <QList>
#include <QString>

namespace pbxsim {

// The key sets of the user's phones, by the set's resource name: the user's own set and the
// administrator's default of each device. A read answers both; an update stores the set and
// echoes it, unless the next update is to fail.
class BlfSetArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("blfsets"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    void setSets(const QString& name, const qv::proto::telephony::BlfSet& user,
        const qv::proto::telephony::BlfSet& admin);
    qv::proto::telephony::BlfSet userSet(const QString& name) const { return m_user.value(name); }
    void failNextUpdate() { m_failNextUpdate = true; }

    static qv::proto::telephony::BlfSet_KeyDefinition blfKey(
        const QString& name, const QString& label, const QString& extension, bool readOnly = false);

private:
    QHash<QString, qv::proto::telephony::BlfSet> m_user;
    QHash<QString, qv::proto::telephony::BlfSet> m_admin;
    bool m_failNextUpdate = false;
};

} // namespace pbxsim
