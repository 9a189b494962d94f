/*
 * Converts the userInfo member of a server message into a UserInfo command. registerConversions()
 * enters fillUserInfo() in the converter table; that function copies the plain texts and passes
 * each part that is present to a filling function, here or in the location, router, queue and
 * voicemailbox conversions. The parts are filled in place through the command's Ref accessors, so
 * no part is built separately and copied in. List parts are appended to, which means that a list
 * already holding items keeps them.
 */
#include "cmd/xmppuser/XmppuserConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/Constants.h"
#include "cmd/location/LocationConversions.h"
#include "cmd/queue/QueueConversions.h"
#include "cmd/router/RouterConversions.h"
#include "cmd/voicemailbox/VoicemailboxConversions.h"
#include "cmd/xmppuser/UserInfo.h"

namespace qv::cmd::xmppuser {

namespace {

// Returns references to function-local statics, so the result stays valid after the call and
// nothing is allocated per call. A value outside the three known methods gives the empty text,
// which fillIdentity() takes as the sign to leave the attribute out.
const QString& authMethodText(qv::proto::legacy::Identity::AuthMethod method)
{
    static const QString local = QStringLiteral("LOCAL");
    static const QString pam = QStringLiteral("PAM");
    static const QString external = QStringLiteral("EXTERN");
    static const QString none;
    switch (method) {
    case qv::proto::legacy::Identity::AUTH_METHOD_LOCAL:
        return local;
    case qv::proto::legacy::Identity::AUTH_METHOD_PAM:
        return pam;
    case qv::proto::legacy::Identity::AUTH_METHOD_EXTERN:
        return external;
    default:
        return none;
    }
}

// The identity's seven attributes; "db_003use_auth_method" only for a known method. The wire's display
// name and user name have no attribute.
void fillIdentity(base::Identity& identity, const qv::proto::legacy::Identity& wire)
{
    // The bag holds only texts, so numbers go in as decimals: a user id of 42 becomes "42".
    identity.insert(QStringLiteral("db_003use_id"), QString::number(wire.userid()));
    // Account::setUserInfo() reads this attribute back as the user's phone number.
    identity.insert(constants::IDENTITY_EXTENSION, QString::fromStdString(wire.extension()));
    identity.insert(QStringLiteral("db_028pho_id"), QString::number(wire.phonebookid()));
    // Account::setUserInfo() turns this text back into a bool with Command::stringToBool(), so the
    // spelling must stay one which that function understands.
    identity.insert(constants::IDENTITY_CALLWAITING,
        wire.callwaiting() ? QStringLiteral("true") : QStringLiteral("false"));
    identity.insert(QStringLiteral("db_011acc_debug"), QString::fromStdString(wire.debug()));
    // Account::isPhonebookManager() decides by this attribute.
    identity.insert(constants::IDENTITY_AUTHROLE, QString::fromStdString(wire.authrole()));
    const QString& method = authMethodText(wire.authmethod());
    if (!method.isEmpty())
        identity.insert(QStringLiteral("db_003use_auth_method"), method);
}

void fillRoleList(base::RoleList& roles, const qv::proto::legacy::RoleList& wire)
{
    // Reserves for the wire's count before appending, so that the list does not grow step by step.
    roles.items.reserve(wire.roles_size());
    for (const qv::proto::legacy::Role& wireRole : wire.roles()) {
        base::Role role;
        role.setName(QString::fromStdString(wireRole.name()));
        role.setId(QString::number(wireRole.id()));
        // A role without a type list is still added, with no types.
        if (wireRole.has_roletypelist()) {
            for (const qv::proto::legacy::Roletype& wireType : wireRole.roletypelist().roletypes()) {
                base::Roletype roletype;
                roletype.setName(QString::fromStdString(wireType.name()));
                // Only the type's name is carried over; Account::isSupervisor() searches these
                // names.
                role.roletypeListRef().items.append(std::move(roletype));
            }
        }
        // The role moves into the list only now, after its types are complete; nothing may use the
        // local object afterwards.
        roles.items.append(std::move(role));
    }
}

// The rules' id and trunk id have no place in the command.
void fillOutboundRuleList(base::OutboundRuleList& rules, const qv::proto::legacy::OutboundRuleList& wire)
{
    rules.items.reserve(wire.outboundrules_size());
    for (const qv::proto::legacy::OutboundRule& wireRule : wire.outboundrules()) {
        base::OutboundRule rule;
        rule.setName(QString::fromStdString(wireRule.name()));
        rule.setValue(QString::fromStdString(wireRule.value()));
        rule.setPreferred(wireRule.preferred());
        rule.setShowInClient(wireRule.showinclient());
        rules.items.append(std::move(rule));
    }
}

// A part the message does not carry keeps the command's default: an empty bag, list or text.
void fillUserInfo(UserInfo& info, const qv::proto::legacy::UserInfo& wire)
{
    // Set without a presence check: an unset text field reads as its default.
    info.setName(QString::fromStdString(wire.name()));
    info.setAppliance(QString::fromStdString(wire.appliance()));
    info.setFeatures(QString::fromStdString(wire.features()));
    if (wire.has_locationlist())
        location::fillLocationList(info.locationListRef(), wire.locationlist());
    if (wire.has_identity())
        fillIdentity(info.identityRef(), wire.identity());
    // The check matters because fillCsProxy() inserts both keys even for empty texts. Without it,
    // a message lacking the proxy would leave two empty entries instead of an empty bag.
    if (wire.has_csproxy())
        fillCsProxy(info.csProxyRef(), wire.csproxy());
    // Only the extension is taken over. Account::setUserInfo() asks the bag whether this key
    // exists, so an absent fax device is handled there too.
    if (wire.has_faxdevice())
        info.faxdeviceRef().insert(
            QStringLiteral("extension"), QString::fromStdString(wire.faxdevice().extension()));
    if (wire.has_systemconfiguration()) {
        info.systemConfigurationRef().setExternalFqdn(
            QString::fromStdString(wire.systemconfiguration().externalfqdn()));
        info.systemConfigurationRef().setGroupExternalNumber(
            QString::fromStdString(wire.systemconfiguration().groupexternalnumber()));
    }
    if (wire.has_voicemailbox())
        voicemailbox::fillVoicemailbox(info.voicemailboxRef(), wire.voicemailbox());
    if (wire.has_skilllist())
        router::fillSkillList(info.skillListRef(), wire.skilllist());
    if (wire.has_outboundrulelist())
        fillOutboundRuleList(info.outboundRuleListRef(), wire.outboundrulelist());
    if (wire.has_rolelist())
        fillRoleList(info.roleListRef(), wire.rolelist());
    if (wire.has_queuememberstates()) {
        // A reference into the command itself: the appended states land directly in info and need
        // no setter call afterwards.
        QList<queue::QueueMemberState>& states = info.queueMemberStatesRef().items;
        states.reserve(wire.queuememberstates().queuememberstates_size());
        for (const qv::proto::legacy::QueueMemberState& wireState :
            wire.queuememberstates().queuememberstates()) {
            queue::QueueMemberState state;
            queue::fillQueueMemberState(state, wireState);
            states.append(std::move(state));
        }
    }
}

} // namespace

// Outside the unnamed namespace because the header offers it to other code; fillUserInfo() above
// can call it thanks to that declaration.
void fillCsProxy(CsProxy& proxy, const qv::proto::legacy::CsProxy& wire)
{
    proxy.insert(QStringLiteral("VOIP_MEDIA"), QString::fromStdString(wire.voipmedia()));
    proxy.insert(QStringLiteral("VOIP_SIP"), QString::fromStdString(wire.voipsip()));
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    // The oneof case, the accessor and the filling function must all belong to the same message
    // member, since the case tells which accessor may be read.
    converters.add<UserInfo>(ServerMessage::kUserInfo, &ServerMessage::userinfo, &fillUserInfo);
}

} // namespace qv::cmd::xmppuser
