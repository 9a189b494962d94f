#include "areas/ExtensionSwitchArea.h"

#include "PbxSimulator.h"
#include "areas/ContactArea.h"
#include "event.pb.h"

#include <QDateTime>
#include <QTimer>

namespace pbxsim {

namespace {

// "telephony/extensionswitch-1" is "contacts/extensionswitch-1" in the contact list.
QString switchContactName(const QString& switchName)
{
    return QStringLiteral("contacts/") + switchName.section(QLatin1Char('/'), -1);
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> ExtensionSwitchArea::cases() const
{
    return { ClientMessage::kUpdateExtensionSwitchRequest };
}

qv::proto::event::Event ExtensionSwitchArea::toggleEvent(
    const QString& switchName, const QString& source, bool state, const QDateTime& time)
{
    qv::proto::event::Event event;
    event.mutable_update_time()->set_seconds(time.toSecsSinceEpoch());
    event.set_source(source.toStdString());
    event.set_target(switchName.toStdString());
    event.mutable_payload()->mutable_telephony_extensionswitchlog()->set_state(state);
    return event;
}

void ExtensionSwitchArea::toggleBySchedule(const QString& switchName, bool state)
{
    apply(switchName, switchName + QStringLiteral("/schedule"), state);
}

void ExtensionSwitchArea::apply(const QString& switchName, const QString& source, bool state)
{
    if (!simulator())
        return;
    if (ContactArea* contacts = simulator()->area<ContactArea>()) {
        qv::proto::contact::Contact contact = contacts->contact(switchContactName(switchName));
        if (!contact.name().empty()) {
            contact.mutable_extensionswitchcontact()->mutable_state()->set_value(state);
            contacts->setContact(contact);
            contacts->changeContact(contact);
        }
    }
    simulator()->pushEvent(toggleEvent(switchName, source, state, QDateTime::currentDateTimeUtc()));
}

QList<SimulatorArea::ServerMessage> ExtensionSwitchArea::answer(const ClientMessage& message, int connection)
{
    if (message.msg_case() != ClientMessage::kUpdateExtensionSwitchRequest)
        return {};
    const qv::proto::telephony::UpdateExtensionSwitchRequest& request
        = message.updateextensionswitchrequest();
    m_requests.append(request);
    ServerMessage reply;
    reply.set_id(message.id());
    *reply.mutable_updateextensionswitchresponse()->mutable_extension_switch() = request.extension_switch();
    const QString switchName = QString::fromStdString(request.extension_switch().name());
    bool toggles = false;
    for (const std::string& path : request.update_mask().paths())
        toggles = toggles || path == "state";
    if (toggles && simulator()) {
        const QString user = simulator()->resourceOf(connection);
        const QString source = user.isEmpty() ? m_userName : user;
        const bool state = request.extension_switch().state();
        // After the answer, as the PBX does: the switch's new state and the log event.
        QTimer::singleShot(
            0, simulator(), [this, switchName, source, state] { apply(switchName, source, state); });
    }
    return { reply };
}

} // namespace pbxsim
