#pragma once

#include "SimulatorArea.h"
#include "event.pb.h"
#include "telephony.pb.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace pbxsim {

// The extension switches: a toggle of the client is kept decoded, answered, and then carried out
// as the PBX does it: the switch's contact changes to the new state (pushed to the connections
// that subscribed to it) and the toggle becomes an event of the switch's log. An avatar change
// is kept and answered. The PBX's own toggles on a schedule are toggleBySchedule().
class ExtensionSwitchArea : public SimulatorArea
{
public:
    QString name() const override { return QStringLiteral("extensionswitch"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests.clear(); }

    // The requests as they arrived, oldest first.
    QList<qv::proto::telephony::UpdateExtensionSwitchRequest> requests() const { return m_requests; }
    // The source of the toggles without user accounts.
    void setUserName(const QString& name) { m_userName = name; }

    // The log event of a toggle: the switch's resource name ("telephony/extensionswitch-1") as
    // target, who toggled as source.
    static qv::proto::event::Event toggleEvent(
        const QString& switchName, const QString& source, bool state, const QDateTime& time);
    // Switches it on the PBX's own account (the source is a resource of the switch), pushed.
    void toggleBySchedule(const QString& switchName, bool state);

private:
    // Sets the contact's state and pushes the log event.
    void apply(const QString& switchName, const QString& source, bool state);

    QList<qv::proto::telephony::UpdateExtensionSwitchRequest> m_requests;
    QString m_userName = QStringLiteral("users/user-1");
};

} // namespace pbxsim
