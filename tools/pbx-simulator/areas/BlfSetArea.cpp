/*
 * Serves reads and updates of key sets from two hashes keyed by the set's name. A test fills both
 * through setSets(), with keys built by blfKey(). An update writes only the user's hash, so a
 * later read shows the change beside an untouched administrator's default.
 */
#include "areas/BlfSetArea.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> BlfSetArea::cases() const
{
    return { ClientMessage::kGetBlfSetRequest, ClientMessage::kUpdateBlfSetRequest };
}

void BlfSetArea::setSets(
    const QString& name, const qv::proto::telephony::BlfSet& user, const qv::proto::telephony::BlfSet& admin)
{
    m_user.insert(name, user);
    m_admin.insert(name, admin);
}

qv::proto::telephony::BlfSet_KeyDefinition BlfSetArea::blfKey(
    const QString& name, const QString& label, const QString& extension, bool readOnly)
{
    qv::proto::telephony::BlfSet_KeyDefinition key;
    key.set_keyname(name.toStdString());
    key.set_display_name(label.toStdString());
    key.set_permission(readOnly ? qv::proto::telephony::BlfSet_KeyDefinition::RO
                                : qv::proto::telephony::BlfSet_KeyDefinition::RW);
    key.mutable_blfkey()->set_extension(extension.toStdString());
    return key;
}

QList<SimulatorArea::ServerMessage> BlfSetArea::answer(const ClientMessage& message, int)
{
    ServerMessage reply;
    reply.set_id(message.id());
    if (message.msg_case() == ClientMessage::kGetBlfSetRequest) {
        const QString name = QString::fromStdString(message.getblfsetrequest().name());
        auto* response = reply.mutable_getblfsetresponse();
        // Each set is filled in only when stored: an unknown name gets a response with both fields
        // unset, not a failure.
        if (m_user.contains(name))
            *response->mutable_blfset() = m_user.value(name);
        if (m_admin.contains(name))
            *response->mutable_adminblfset() = m_admin.value(name);
        return { reply };
    }
    if (m_failNextUpdate) {
        // Cleared at once, so only one update is refused; the stored set stays as it was.
        m_failNextUpdate = false;
        reply.mutable_failure()->set_message("refused by the simulator");
        return { reply };
    }
    const qv::proto::telephony::BlfSet& set = message.updateblfsetrequest().blfset();
    qv::proto::telephony::BlfSet stored = set;
    // The set-level permission comes from the stored set, whatever the client sent. For a name not
    // stored yet it is the default of an empty BlfSet.
    stored.set_blfsetpermission(m_user.value(QString::fromStdString(set.name())).blfsetpermission());
    m_user.insert(QString::fromStdString(set.name()), stored);
    *reply.mutable_updateblfsetresponse()->mutable_blfset() = stored;
    return { reply };
}

} // namespace pbxsim
