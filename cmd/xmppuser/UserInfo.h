#pragma once

#include "cmd/base/Identity.h"
#include "cmd/base/OutboundRuleList.h"
#include "cmd/base/RoleList.h"
#include "cmd/base/SystemConfiguration.h"
#include "cmd/core/Command.h"
#include "cmd/event/SubscriptionList.h"
#include "cmd/faxserver/Faxdevice.h"
#include "cmd/location/LocationList.h"
#include "cmd/queue/QueueMemberStates.h"
#include "cmd/redirect/RedirectEntry.h"
#include "cmd/router/SkillList.h"
#include "cmd/voicemailbox/Voicemailbox.h"
#include "cmd/xmppuser/CsProxy.h"

#include <QString>

namespace qv::proto::message {
class ServerMessage;
}

namespace qv::cmd::xmppuser {

// The signed-in user's whole configuration, as the server hands it over when the session starts:
// name, appliance, identity, roles, locations with their devices, fax device, voicemail box, the
// user's own queue member states, skills, outbound rules, CS proxy, system configuration and the
// comma-separated feature flags. The redirect entry and the subscription list have no wire form.
class UserInfo : public Command
{
public:
    UserInfo();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString appliance() const { return m_appliance; }
    void setAppliance(QString appliance) { m_appliance = std::move(appliance); }

    base::Identity identity() const { return m_identity; }
    void setIdentity(const base::Identity& identity) { m_identity = identity; }
    base::Identity& identityRef() { return m_identity; }
    base::RoleList roleList() const { return m_roleList; }
    void setRoleList(const base::RoleList& roleList) { m_roleList = roleList; }
    base::RoleList& roleListRef() { return m_roleList; }
    location::LocationList locationList() const { return m_locationList; }
    void setLocationList(const location::LocationList& locationList) { m_locationList = locationList; }
    location::LocationList& locationListRef() { return m_locationList; }
    faxserver::Faxdevice faxdevice() const { return m_faxdevice; }
    void setFaxdevice(const faxserver::Faxdevice& faxdevice) { m_faxdevice = faxdevice; }
    faxserver::Faxdevice& faxdeviceRef() { return m_faxdevice; }
    voicemailbox::Voicemailbox voicemailbox() const { return m_voicemailbox; }
    void setVoicemailbox(const voicemailbox::Voicemailbox& voicemailbox) { m_voicemailbox = voicemailbox; }
    voicemailbox::Voicemailbox& voicemailboxRef() { return m_voicemailbox; }
    redirect::RedirectEntry redirectEntry() const { return m_redirectEntry; }
    void setRedirectEntry(const redirect::RedirectEntry& redirectEntry) { m_redirectEntry = redirectEntry; }
    queue::QueueMemberStates queueMemberStates() const { return m_queueMemberStates; }
    void setQueueMemberStates(const queue::QueueMemberStates& states) { m_queueMemberStates = states; }
    queue::QueueMemberStates& queueMemberStatesRef() { return m_queueMemberStates; }
    event::SubscriptionList subscriptionList() const { return m_subscriptionList; }
    void setSubscriptionList(const event::SubscriptionList& list) { m_subscriptionList = list; }
    router::SkillList skillList() const { return m_skillList; }
    void setSkillList(const router::SkillList& skillList) { m_skillList = skillList; }
    router::SkillList& skillListRef() { return m_skillList; }
    base::OutboundRuleList outboundRuleList() const { return m_outboundRuleList; }
    void setOutboundRuleList(const base::OutboundRuleList& list) { m_outboundRuleList = list; }
    base::OutboundRuleList& outboundRuleListRef() { return m_outboundRuleList; }
    CsProxy csProxy() const { return m_csProxy; }
    void setCsProxy(const CsProxy& csProxy) { m_csProxy = csProxy; }
    CsProxy& csProxyRef() { return m_csProxy; }
    base::SystemConfiguration systemConfiguration() const { return m_systemConfiguration; }
    void setSystemConfiguration(const base::SystemConfiguration& configuration)
    {
        m_systemConfiguration = configuration;
    }
    base::SystemConfiguration& systemConfigurationRef() { return m_systemConfiguration; }

    // Comma-separated feature flags of the server.
    QString features() const { return m_features; }
    void setFeatures(QString features) { m_features = std::move(features); }

    // Writes the configuration as the userInfo member of a server envelope; every part is present,
    // also when it is empty. The devices' SIP credentials are not written.
    virtual void fillProtoMsg(qv::proto::message::ServerMessage& message) const;

    void describe(CommandDescription& description) const override;

private:
    QString m_name;
    QString m_appliance;
    base::Identity m_identity;
    base::RoleList m_roleList;
    location::LocationList m_locationList;
    faxserver::Faxdevice m_faxdevice;
    voicemailbox::Voicemailbox m_voicemailbox;
    redirect::RedirectEntry m_redirectEntry;
    queue::QueueMemberStates m_queueMemberStates;
    event::SubscriptionList m_subscriptionList;
    router::SkillList m_skillList;
    base::OutboundRuleList m_outboundRuleList;
    CsProxy m_csProxy;
    base::SystemConfiguration m_systemConfiguration;
    QString m_features;
};

} // namespace qv::cmd::xmppuser
