/*
 * Writes the user's configuration into a server message and lists it for a description. Both
 * methods walk the members and let each part write or describe itself. The opposite direction,
 * from message to command, is fillUserInfo() in XmppuserConversions.cpp, so a new wire field needs
 * a line in both places.
 */
#include "cmd/xmppuser/UserInfo.h"

#include "cmd/core/CommandDescription.h"
#include "message.pb.h"

namespace qv::cmd::xmppuser {

UserInfo::UserInfo()
    : Command(QStringLiteral("xmppuser"), QStringLiteral("UserInfo"))
{ }

void UserInfo::fillProtoMsg(qv::proto::message::ServerMessage& message) const
{
    // Creates the member if needed; userInfo is a oneof case, so any other case the envelope
    // carried is dropped.
    auto* wire = message.mutable_userinfo();
    wire->set_name(m_name.toStdString());
    wire->set_appliance(m_appliance.toStdString());
    // Asking for the mutable sub-message marks it as present, so fillUserInfo() on the reading
    // side finds has_identity() true even for an empty bag. The same holds for the parts below.
    m_identity.fillProtoMsg(wire->mutable_identity());
    m_locationList.fillProtoList(wire->mutable_locationlist());
    m_faxdevice.fillProtoMsg(wire->mutable_faxdevice());
    m_voicemailbox.fillProtoMsg(wire->mutable_voicemailbox());
    m_queueMemberStates.fillProtoList(wire->mutable_queuememberstates());
    m_skillList.fillProtoList(wire->mutable_skilllist());
    m_outboundRuleList.fillProtoList(wire->mutable_outboundrulelist());
    m_csProxy.fillProtoMsg(wire->mutable_csproxy());
    m_systemConfiguration.fillProtoMsg(wire->mutable_systemconfiguration());
    m_roleList.fillProtoList(wire->mutable_rolelist());
    wire->set_features(m_features.toStdString());
}

void UserInfo::describe(CommandDescription& description) const
{
    description.add("name", m_name);
    description.add("appliance", m_appliance);
    description.addPart("identity", m_identity);
    description.addPart("roleList", m_roleList);
    description.addPart("locationList", m_locationList);
    description.addPart("faxdevice", m_faxdevice);
    description.addPart("voicemailbox", m_voicemailbox);
    description.addPart("redirectEntry", m_redirectEntry);
    description.addPart("queueMemberStates", m_queueMemberStates);
    description.addPart("subscriptionList", m_subscriptionList);
    description.addPart("skillList", m_skillList);
    description.addPart("outboundRuleList", m_outboundRuleList);
    description.addPart("csProxy", m_csProxy);
    description.addPart("systemConfiguration", m_systemConfiguration);
    description.add("features", m_features);
}

} // namespace qv::cmd::xmppuser
