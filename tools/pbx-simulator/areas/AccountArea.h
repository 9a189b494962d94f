#pragma once

#include "SimulatorArea.h"
#include "call.pb.h"

#include <QString>
#include <QStringList>

namespace pbxsim {

// The user's own account settings: the password (a new one of 8 to 49 characters is taken,
// anything else refused with a failure), the PIN, and the call redirection with its kind, which
// GetRedirectNumberRequest reads back (OUTCOME_EMPTY while none was ever set); the legacy ModifyOwn
// sets an "always" redirection (none for an empty target) and succeeds. The own contact's
// avatar goes to the contact area.
class AccountArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("account"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_modifyOwnTargets.clear(); }

    QString password() const { return m_password; }
    void setPin(const QString& pin) { m_pin = pin; }
    bool redirectionSet() const { return m_redirectionSet; }
    bool redirectionEnabled() const { return m_enabled; }
    QString redirectionTarget() const { return m_target; }
    qv::proto::call::RedirectType redirectionType() const { return m_type; }
    // The targets of the ModifyOwn commands received, in order.
    QStringList modifyOwnTargets() const { return m_modifyOwnTargets; }

private:
    QString m_password;
    QString m_pin = QStringLiteral("4711");
    bool m_redirectionSet = false;
    bool m_enabled = false;
    QString m_target;
    qv::proto::call::RedirectType m_type = qv::proto::call::REDIRECT_TYPE_ALWAYS;
    QStringList m_modifyOwnTargets;
};

} // namespace pbxsim
