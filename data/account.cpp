#include "account.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransferlist.h"
#include "data/environment.h"
#include "data/journal/sqljournal.h"
#include "data/label.h"
#include "data/phonebooks/phonebook.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profileslistproxymodel.h"
#include "data/rosterlist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "data/telephony/outboundrulelist.h"

namespace data {

Q_LOGGING_CATEGORY(lcAccount, "account")

Account::Account() : RosterUser(QString()), m_userInfo(std::make_unique<vx::cmd::xmppuser::UserInfo>())
{
    // The one account is handed to QML in many ways; it stays C++'s.
    keepCppOwnership(this);
    // The sub-models are children of the account: they die after the
    // account's own members, so their destructors must not call back into it.
    m_environment = new Environment(this);
    m_locations = new LocationList(this);
    m_devices = new DeviceList(this, m_locations);
    m_roster = new roster::RosterList(this);
    m_calls = new call::PhonecallList(this);
    m_phonebooks = new PhonebookList(this);
    m_pickups = new pickup::PickupList(this);
    m_conversation = std::make_unique<Conversation>(this);
    m_fileTransfers = new FileTransferList(this);
    m_allLabels = new LabelListModel(this);
    m_journal = new ui::SqlJournal(this);
    m_profiles = new profile::ProfilesList(this);
    m_profilesProxy = new profile::ProfilesListProxyModel(this);
    m_profilesProxy->setSourceModel(m_profiles);
    connect(m_profiles, &profile::ProfilesList::listChanged, this, &Account::resortProfiles);
    m_outboundRules = new OutboundRuleList(this);
    m_outboundRulesProxy = new OutboundRuleListProxyModel(this);
    m_outboundRulesProxy->setSourceModel(m_outboundRules);
    m_outboundRulesRedirection = new OnlyTrunksProxyModel(this);
    m_outboundRulesRedirection->setSourceModel(m_outboundRules);
    m_outboundRulesThree = new LimitedRowsProxyModel(this);
    m_outboundRulesThree->setSourceModel(m_outboundRules);

    clear();
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Account::clear);
    m_connectionState = ConnectionInitial;
}

Account::~Account() = default;

AccountPtr Account::create()
{
    AccountPtr account(new Account());
    account->m_self = account;
    return account;
}

bool Account::isOnline() const
{
    return m_connectionState == ConnectionSyncing || m_connectionState == ConnectionFastForward
           || m_connectionState == ConnectionLoss;
}

void Account::setConnectionState(const ConnectionStateEnum &state)
{
    // Once the database failed the views stay on the store-failure pane.
    if (m_storeState == StoreFailure)
        return;

    const bool online = isOnline();
    if (!online && state != m_connectionState && state == ConnectionFailed && m_connectionFailureCount < 255) {
        const quint8 before = m_connectionFailureCount++;
        qCDebug(lcAccount) << "connection attempt failed, increase failure counter from" << before << "to"
                           << m_connectionFailureCount;
    } else if (online || state == ConnectionDisconnected) {
        m_connectionFailureCount = 0;
    }

    if (state == m_connectionState)
        return;
    qCInfo(lcAccount) << "New connection state:" << state;
    m_connectionState = state;
    emit connectionStateChanged();
}

void Account::setStoreState(StoreState state)
{
    if (state == m_storeState)
        return;
    qCDebug(lcAccount) << "New store state:" << state;
    m_storeState = state;
    emit storeStateChanged();
}

void Account::setSyncPercentage(quint16 percentage)
{
    if (percentage == m_syncPercentage)
        return;
    m_syncPercentage = percentage;
    emit syncPercentageChanged();
}

void Account::setRoles(const QList<RolePtr> &roles)
{
    m_roles = roles;
    Role::sortByDisplayName(m_roles);
    emit rolesChanged();
}

vx::cmd::xmppuser::UserInfo Account::userInfo() const
{
    return *m_userInfo;
}

void Account::setUserInfo(const vx::cmd::xmppuser::UserInfo &userInfo)
{
    *m_userInfo = userInfo;
    const vx::cmd::base::Identity &identity = m_userInfo->identity();
    setPhoneNumber(identity.attribute(QStringLiteral("db_009ext_extension")));
    m_locations->setCurrentLocations(m_userInfo->locationList());

    const vx::cmd::faxserver::Faxdevice &fax = m_userInfo->faxdevice();
    const QString faxExtension = QStringLiteral("extension");
    setFaxNumber(fax.hasAttribute(faxExtension) ? fax.attribute(faxExtension) : QString());

    m_calls->setCallWaitingEnabled(identity.attribute(QStringLiteral("db_011acc_callwaiting")).toLower()
                                   == QLatin1StringView("true"));
    // The proxy's filter reads canEditProfiles, which may have changed.
    resortProfiles();

    const QString features = m_userInfo->features();
    if (!features.isEmpty())
        m_environment->setServerFeatureFlags(features.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QString Account::groupExternalNumber() const
{
    return m_userInfo->systemConfiguration().groupExternalNumber();
}

QString Account::externalFqdn() const
{
    return m_userInfo->systemConfiguration().externalFqdn();
}

bool Account::isPhonebookManager() const
{
    const QString authRole = m_userInfo->identity().attribute(QStringLiteral("db_003use_authrole"));
    return !authRole.isEmpty() && authRole != QLatin1StringView("ROLE_GRAFANA_VIEWER");
}

bool Account::isSupervisor() const
{
    for (const vx::cmd::base::Role &role : m_userInfo->roleList().list()) {
        const vx::cmd::base::RoletypeList types = role.roletypeList();
        for (const vx::cmd::base::Roletype &type : types.list()) {
            if (type.name() == QLatin1StringView("xmpp.supervisor"))
                return true;
        }
    }
    return false;
}

void Account::resortProfiles()
{
    m_profilesProxy->invalidate();
    m_profilesProxy->sort(0, Qt::AscendingOrder);
}

void Account::clear()
{
    Contact::clearAvatarRegistry();
    m_environment->clear();
    m_roles.clear();
    *m_userInfo = vx::cmd::xmppuser::UserInfo();
    setBareJid(QString());
    setName(QString());
    setAvatar(QByteArray());
    m_profiles->clear();
    m_canEditProfiles = false;
    // The own identity's rule holds the account itself.
    if (m_outboundRules && !m_outboundRules->rules().isEmpty())
        m_outboundRules->setRules({});
    emit clearData();
}

} // namespace data
