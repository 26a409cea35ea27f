#pragma once

#include <QString>

#include "cmd/base/identity.h"
#include "cmd/base/outboundrulelist.h"
#include "cmd/base/rolelist.h"
#include "cmd/base/systemconfiguration.h"
#include "cmd/command.h"
#include "cmd/event/subscriptionlist.h"
#include "cmd/faxserver/faxdevice.h"
#include "cmd/location/locationlist.h"
#include "cmd/queue/queuememberstates.h"
#include "cmd/redirect/redirectentry.h"
#include "cmd/router/skilllist.h"
#include "cmd/voicemailbox/voicemailbox.h"
#include "cmd/xmppuser/csproxy.h"

namespace vx::proto::legacy {
class UserInfo;
} // namespace vx::proto::legacy

namespace vx::proto::message {
class ServerMessage;
} // namespace vx::proto::message

namespace vx::cmd::xmppuser {

class UserInfo : public Command
{
public:
    UserInfo() : Command(QStringLiteral("xmppuser"), QStringLiteral("UserInfo")) {}

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString appliance() const { return m_appliance; }
    void setAppliance(const QString &appliance) { m_appliance = appliance; }
    base::Identity identity() const { return m_identity; }
    base::Identity &identity() { return m_identity; }
    void setIdentity(const base::Identity &identity) { m_identity = identity; }
    base::RoleList roleList() const { return m_roleList; }
    base::RoleList &roleList() { return m_roleList; }
    void setRoleList(const base::RoleList &roleList) { m_roleList = roleList; }
    location::LocationList locationList() const { return m_locationList; }
    location::LocationList &locationList() { return m_locationList; }
    void setLocationList(const location::LocationList &locationList) { m_locationList = locationList; }
    faxserver::Faxdevice faxdevice() const { return m_faxdevice; }
    faxserver::Faxdevice &faxdevice() { return m_faxdevice; }
    void setFaxdevice(const faxserver::Faxdevice &faxdevice) { m_faxdevice = faxdevice; }
    voicemailbox::Voicemailbox voicemailbox() const { return m_voicemailbox; }
    voicemailbox::Voicemailbox &voicemailbox() { return m_voicemailbox; }
    void setVoicemailbox(const voicemailbox::Voicemailbox &voicemailbox) { m_voicemailbox = voicemailbox; }
    redirect::RedirectEntry redirectEntry() const { return m_redirectEntry; }
    void setRedirectEntry(const redirect::RedirectEntry &redirectEntry) { m_redirectEntry = redirectEntry; }
    queue::QueueMemberStates queueMemberStates() const { return m_queueMemberStates; }
    queue::QueueMemberStates &queueMemberStates() { return m_queueMemberStates; }
    void setQueueMemberStates(const queue::QueueMemberStates &queueMemberStates)
    {
        m_queueMemberStates = queueMemberStates;
    }
    event::SubscriptionList subscriptionList() const { return m_subscriptionList; }
    void setSubscriptionList(const event::SubscriptionList &subscriptionList) { m_subscriptionList = subscriptionList; }
    router::SkillList skillList() const { return m_skillList; }
    router::SkillList &skillList() { return m_skillList; }
    void setSkillList(const router::SkillList &skillList) { m_skillList = skillList; }
    base::OutboundRuleList outboundRuleList() const { return m_outboundRuleList; }
    base::OutboundRuleList &outboundRuleList() { return m_outboundRuleList; }
    void setOutboundRuleList(const base::OutboundRuleList &outboundRuleList) { m_outboundRuleList = outboundRuleList; }
    CsProxy csProxy() const { return m_csProxy; }
    CsProxy &csProxy() { return m_csProxy; }
    void setCsProxy(const CsProxy &csProxy) { m_csProxy = csProxy; }
    base::SystemConfiguration systemConfiguration() const { return m_systemConfiguration; }
    base::SystemConfiguration &systemConfiguration() { return m_systemConfiguration; }
    void setSystemConfiguration(const base::SystemConfiguration &systemConfiguration)
    {
        m_systemConfiguration = systemConfiguration;
    }
    QString features() const { return m_features; }
    void setFeatures(const QString &features) { m_features = features; }

    virtual void toLegacyProto(vx::proto::message::ServerMessage *message) const;
    static void fromProto(UserInfo &command, const vx::proto::legacy::UserInfo &message);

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

} // namespace vx::cmd::xmppuser
