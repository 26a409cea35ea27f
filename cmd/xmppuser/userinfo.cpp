#include "userinfo.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::xmppuser {

void UserInfo::toLegacyProto(vx::proto::message::ServerMessage *message) const
{
    auto *info = message->mutable_userinfo();
    info->set_name(m_name.toStdString());
    info->set_appliance(m_appliance.toStdString());
    m_identity.toLegacyProto(info->mutable_identity());
    m_locationList.toLegacyProto(info->mutable_locationlist());
    m_faxdevice.toLegacyProto(info->mutable_faxdevice());
    m_voicemailbox.toLegacyProto(info->mutable_voicemailbox());
    m_queueMemberStates.toLegacyProto(info->mutable_queuememberstates());
    m_skillList.toLegacyProto(info->mutable_skilllist());
    m_outboundRuleList.toLegacyProto(info->mutable_outboundrulelist());
    m_csProxy.toLegacyProto(info->mutable_csproxy());
    m_systemConfiguration.toLegacyProto(info->mutable_systemconfiguration());
    m_roleList.toLegacyProto(info->mutable_rolelist());
    info->set_features(m_features.toStdString());
}

void UserInfo::fromProto(UserInfo &command, const vx::proto::legacy::UserInfo &message)
{
    command.setName(QString::fromStdString(message.name()));
    command.setAppliance(QString::fromStdString(message.appliance()));
    command.setFeatures(QString::fromStdString(message.features()));
    if (message.has_locationlist())
        location::LocationList::fromProto(command.locationList(), message.locationlist());
    if (message.has_identity()) {
        const auto &source = message.identity();
        auto &identity = command.identity();
        identity.setAttribute(AttributeUserId, QString::number(source.userid()));
        identity.setAttribute(AttributeExtension, QString::fromStdString(source.extension()));
        identity.setAttribute(AttributePhonebookId, QString::number(source.phonebookid()));
        identity.setAttribute(AttributeCallWaiting,
                              source.callwaiting() ? QStringLiteral("true") : QStringLiteral("false"));
        identity.setAttribute(AttributeDebug, QString::fromStdString(source.debug()));
        identity.setAttribute(AttributeAuthRole, QString::fromStdString(source.authrole()));
        switch (source.authmethod()) {
        case vx::proto::legacy::Identity::AUTH_METHOD_LOCAL:
            identity.setAttribute(AttributeAuthMethod, QStringLiteral("LOCAL"));
            break;
        case vx::proto::legacy::Identity::AUTH_METHOD_PAM:
            identity.setAttribute(AttributeAuthMethod, QStringLiteral("PAM"));
            break;
        case vx::proto::legacy::Identity::AUTH_METHOD_EXTERN:
            identity.setAttribute(AttributeAuthMethod, QStringLiteral("EXTERN"));
            break;
        default:
            break;
        }
    }
    if (message.has_csproxy())
        CsProxy::fromProto(command.csProxy(), message.csproxy());
    if (message.has_faxdevice())
        command.faxdevice().setAttribute(QStringLiteral("extension"),
                                         QString::fromStdString(message.faxdevice().extension()));
    if (message.has_systemconfiguration()) {
        auto &configuration = command.systemConfiguration();
        configuration.setExternalFqdn(QString::fromStdString(message.systemconfiguration().externalfqdn()));
        configuration.setGroupExternalNumber(
                QString::fromStdString(message.systemconfiguration().groupexternalnumber()));
    }
    if (message.has_voicemailbox()) {
        auto &box = command.voicemailbox();
        box.setTmstmp(QString::fromStdString(message.voicemailbox().tmstmp()));
        box.setMailbox(QString::fromStdString(message.voicemailbox().mailbox()));
        box.setName(QString::fromStdString(message.voicemailbox().name()));
    }
    if (message.has_skilllist()) {
        for (const auto &source : message.skilllist().skills()) {
            router::Skill skill;
            skill.setDisplayName(QString::fromStdString(source.displayname()));
            skill.setLevel(QString::fromStdString(source.level()));
            skill.setId(source.id());
            skill.setType(QString::fromStdString(source.type()));
            skill.setVisible(source.visible());
            command.skillList().list().append(skill);
        }
    }
    if (message.has_outboundrulelist()) {
        for (const auto &source : message.outboundrulelist().outboundrules()) {
            base::OutboundRule rule;
            rule.setName(QString::fromStdString(source.name()));
            rule.setValue(QString::fromStdString(source.value()));
            rule.setPreferred(source.preferred());
            rule.setShowInClient(source.showinclient());
            command.outboundRuleList().list().append(rule);
        }
    }
    if (message.has_rolelist()) {
        for (const auto &source : message.rolelist().roles()) {
            base::Role role;
            role.setName(QString::fromStdString(source.name()));
            role.setId(QString::number(source.id()));
            if (source.has_roletypelist()) {
                for (const auto &type : source.roletypelist().roletypes()) {
                    base::Roletype roletype;
                    roletype.setName(QString::fromStdString(type.name()));
                    role.roletypeList().list().append(roletype);
                }
            }
            command.roleList().list().append(role);
        }
    }
    if (message.has_queuememberstates())
        queue::QueueMemberStates::fromProto(command.queueMemberStates(), message.queuememberstates());
}

} // namespace vx::cmd::xmppuser
