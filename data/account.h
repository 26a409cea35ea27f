#pragma once

#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

#include <memory>

#include "data/contacts/role.h"
#include "data/rosteruser.h"
#include "util/qmlshared.h"

namespace util::ui {
class Callback;
}

namespace vx::cmd::xmppuser {
class UserInfo;
}

namespace data {

class Environment;
class Conversation;
class FileTransferList;
class LocationList;
class DeviceList;
class OutboundRuleList;
class OutboundRuleListProxyModel;
class OnlyTrunksProxyModel;
class LimitedRowsProxyModel;
namespace roster {
class RosterList;
}
namespace call {
class PhonecallList;
}
namespace pickup {
class PickupList;
}
class PhonebookList;
namespace ui {
class SqlJournal;
}
class LabelListModel;
namespace profile {
class ProfilesList;
class ProfilesListProxyModel;
} // namespace profile

class Account;
using AccountPtr = QSharedPointer<Account>;

// QML value wrapper of the shared account.
class AccountQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Account *item READ item CONSTANT)
public:
    AccountQmlProxy() = default;
    explicit AccountQmlProxy(const AccountPtr &account) : m_item(account) {}
    Account *item() const { return m_item.data(); }
    AccountPtr itemPtr() const { return m_item; }
    bool operator==(const AccountQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Account> m_item;
};

// The root object of the signed-in user's data model, itself the roster
// user that stands for the signed-in user. One per process: the registry
// creates it through create() and keeps the only owning shared pointer; it
// has no QObject parent. Its sub-models are its QObject children and live
// exactly as long as it does.
//
class Account : public RosterUser
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/environment.h")
    Q_MOC_INCLUDE("data/telephony/locationlist.h")
    Q_MOC_INCLUDE("data/telephony/devicelist.h")
    Q_MOC_INCLUDE("data/rosterlist.h")
    Q_MOC_INCLUDE("data/call/phonecalllist.h")
    Q_MOC_INCLUDE("data/phonebooks/phonebook.h")
    Q_MOC_INCLUDE("data/call/pickupentry.h")
    Q_MOC_INCLUDE("data/profiles/profileslistproxymodel.h")
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_MOC_INCLUDE("data/chat/conversation.h")
    Q_MOC_INCLUDE("data/chat/filetransferlist.h")
    Q_MOC_INCLUDE("data/label.h")
    Q_MOC_INCLUDE("data/journal/sqljournal.h")
    Q_MOC_INCLUDE("data/telephony/outboundrulelist.h")
    Q_PROPERTY(data::LocationList *locations READ locations CONSTANT)
    Q_PROPERTY(data::DeviceList *devices READ devices CONSTANT)
    Q_PROPERTY(data::roster::RosterList *roster READ roster CONSTANT)
    Q_PROPERTY(data::call::PhonecallList *calls READ calls CONSTANT)
    Q_PROPERTY(data::PhonebookList *phonebooks READ phonebooks CONSTANT)
    Q_PROPERTY(data::pickup::PickupList *pickups READ pickups CONSTANT)
    Q_PROPERTY(data::Conversation *conversation READ conversation CONSTANT)
    Q_PROPERTY(data::FileTransferList *fileTransfers READ fileTransfers CONSTANT)
    Q_PROPERTY(data::ui::SqlJournal *journal READ journal CONSTANT)
    Q_PROPERTY(data::LabelListModel *allLabels READ allLabels CONSTANT)
    Q_PROPERTY(data::OutboundRuleList *outboundRuleList READ outboundRuleList CONSTANT)
    Q_PROPERTY(data::OutboundRuleListProxyModel *outboundRuleListProxyModel READ outboundRuleListProxyModel CONSTANT)
    Q_PROPERTY(data::OnlyTrunksProxyModel *outboundRuleListRedirectionProxyModel READ
                       outboundRuleListRedirectionProxyModel CONSTANT)
    Q_PROPERTY(
            data::LimitedRowsProxyModel *outboundRuleListThreeProxyModel READ outboundRuleListThreeProxyModel CONSTANT)
    Q_PROPERTY(QString groupExternalNumber READ groupExternalNumber CONSTANT)
    Q_PROPERTY(QString externalFqdn READ externalFqdn CONSTANT)
    Q_PROPERTY(StoreState storeState READ storeState NOTIFY storeStateChanged)
    Q_PROPERTY(data::Environment *environment READ environment CONSTANT)
    Q_PROPERTY(ConnectionStateEnum connectionState READ connectionState)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY connectionStateChanged)
    Q_PROPERTY(data::profile::ProfilesListProxyModel *profilesListProxyModel READ profilesListProxyModel CONSTANT)
    Q_PROPERTY(data::AccountQmlProxy proxy READ proxy CONSTANT)
    Q_PROPERTY(quint16 syncPercentage READ syncPercentage NOTIFY syncPercentageChanged)

public:
    enum ConnectionStateEnum {
        ConnectionInitial = 0,
        ConnectionDisconnected = 1,
        ConnectionNoCredentials = 2,
        ConnectionConnecting = 3,
        ConnectionFailed = 4,
        ConnectionError = 5,
        ConnectionCredentialsInvalid = 6,
        ConnectionFailedRateLimit = 7,
        ConnectionHandShake = 8,
        ConnectionSyncing = 9,
        ConnectionFastForward = 10,
        ConnectionNoEventReplication = 11,
        ConnectionLoss = 12,
    };
    Q_ENUM(ConnectionStateEnum)

    enum StoreState {
        StoreInitial = 0,
        StoreFailure = 1,
        StoreCreating = 2,
        StoreMigrating = 3,
        StoreReady = 4,
    };
    Q_ENUM(StoreState)

    static AccountPtr create();
    ~Account() override;

    // A strong reference to this account, null during construction and once
    // no owner is left.
    AccountPtr self() const { return m_self.toStrongRef(); }
    AccountQmlProxy proxy() const { return AccountQmlProxy(self()); }

    Environment *environment() const { return m_environment; }
    LocationList *locations() const { return m_locations; }
    DeviceList *devices() const { return m_devices; }
    roster::RosterList *roster() const { return m_roster; }
    Conversation *conversation() const { return m_conversation.get(); }
    FileTransferList *fileTransfers() const { return m_fileTransfers; }
    call::PhonecallList *calls() const { return m_calls; }
    PhonebookList *phonebooks() const { return m_phonebooks; }
    pickup::PickupList *pickups() const { return m_pickups; }
    // The global journal; every label defined on the server.
    ui::SqlJournal *journal() const { return m_journal; }
    LabelListModel *allLabels() const { return m_allLabels; }
    // The outbound rules and the three views of them: the picker (filtered,
    // by name), the redirection targets (no teams) and the recent three.
    OutboundRuleList *outboundRuleList() const { return m_outboundRules; }
    OutboundRuleListProxyModel *outboundRuleListProxyModel() const { return m_outboundRulesProxy; }
    OnlyTrunksProxyModel *outboundRuleListRedirectionProxyModel() const { return m_outboundRulesRedirection; }
    LimitedRowsProxyModel *outboundRuleListThreeProxyModel() const { return m_outboundRulesThree; }
    profile::ProfilesList *profilesList() const { return m_profiles; }
    profile::ProfilesListProxyModel *profilesListProxyModel() const { return m_profilesProxy; }

    ConnectionStateEnum connectionState() const { return m_connectionState; }
    ConnectionStateEnum currentConnectionState() const { return m_connectionState; }
    // Called only by the connection state machine.
    void setConnectionState(const ConnectionStateEnum &state);
    bool isOnline() const;
    bool isOffline() const { return !isOnline(); }
    bool isSyncing() const { return m_connectionState == ConnectionSyncing; }
    quint8 connectionFailureCount() const { return m_connectionFailureCount; }

    StoreState storeState() const { return m_storeState; }
    void setStoreState(StoreState state);

    quint16 syncPercentage() const { return m_syncPercentage; }
    void setSyncPercentage(quint16 percentage);

    void setCanEditProfiles(bool canEdit) { m_canEditProfiles = canEdit; }

    // The legacy user record of the last handshake. Setting it fills the
    // phone and fax number, the locations, call waiting and the server's
    // feature flags.
    vx::cmd::xmppuser::UserInfo userInfo() const;
    void setUserInfo(const vx::cmd::xmppuser::UserInfo &userInfo);
    // Read from the user record's system configuration at every call.
    QString groupExternalNumber() const;
    QString externalFqdn() const;

    QList<RolePtr> roles() const { return m_roles; }
    // Replaces the roles, sorted by display name, and emits rolesChanged.
    void setRoles(const QList<RolePtr> &roles);

public slots:
    // Resets the per-login state and tells every list to reset (clearData).
    void clear();
    bool isPhonebookManager() const;
    bool isSupervisor() const;
    Q_INVOKABLE bool canEditProfiles() const { return m_canEditProfiles; }

signals:
    void rolesChanged();
    void syncPercentageChanged();
    void storeStateChanged();
    void clearData();
    void connectionStateChanged();
    void doRedirect(QString targetNumber, util::ui::Callback *callback);
    void doGenerateAvatar();
    void doChangePassword(QString newPassword, util::ui::Callback *callback);
    void doGetPin(util::ui::Callback *callback);
    void doActivateAutoAway();
    void doDeactivateAutoAway();

private:
    Account();
    void resortProfiles();

    quint8 m_connectionFailureCount = 0;
    Environment *m_environment = nullptr;
    QList<RolePtr> m_roles;
    std::unique_ptr<vx::cmd::xmppuser::UserInfo> m_userInfo;
    LocationList *m_locations = nullptr;
    DeviceList *m_devices = nullptr;
    roster::RosterList *m_roster = nullptr;
    // No QObject parent: the account alone holds the conversation.
    std::unique_ptr<Conversation> m_conversation;
    FileTransferList *m_fileTransfers = nullptr;
    call::PhonecallList *m_calls = nullptr;
    PhonebookList *m_phonebooks = nullptr;
    pickup::PickupList *m_pickups = nullptr;
    LabelListModel *m_allLabels = nullptr;
    ui::SqlJournal *m_journal = nullptr;
    OutboundRuleList *m_outboundRules = nullptr;
    OutboundRuleListProxyModel *m_outboundRulesProxy = nullptr;
    OnlyTrunksProxyModel *m_outboundRulesRedirection = nullptr;
    LimitedRowsProxyModel *m_outboundRulesThree = nullptr;
    ConnectionStateEnum m_connectionState = ConnectionInitial;
    QWeakPointer<Account> m_self;
    profile::ProfilesList *m_profiles = nullptr;
    profile::ProfilesListProxyModel *m_profilesProxy = nullptr;
    bool m_canEditProfiles = false;
    quint16 m_syncPercentage = 0;
    StoreState m_storeState = StoreInitial;
};

} // namespace data

Q_DECLARE_METATYPE(data::AccountPtr)
