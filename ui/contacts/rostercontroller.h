/*
 * Offers the roster to QML through properties, invokable lookups and slots, while the work is
 * handed to proxy models, services and a synchronizer. The constructor makes only the lists and
 * the timer; service references, viewport managers, log model and synchronizer are filled by
 * initController, which therefore has to run before the slots and setters are used. Selections are
 * kept as shared pointers or keys, and each has its own change signal.
 */
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include "data/chat/group.h"
#include "data/contact.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/mediastream.h"
#include "data/rosteritem.h"
#include "data/teams/teamentry.h"
#include "ui/abstractcontroller.h"
#include "ui/contacts/rosterproxymodel.h"
#include "util/serviceref.h"

namespace data::ui {
// Declared only, to keep the header light. The code that moc generates needs the complete class
// for the property type, which is why Q_MOC_INCLUDE names its header below; a new pointer property
// of a class that is only declared needs the same.
class ExtensionSwitchLogModel;
}

namespace service {
class ContactService;
class SettingsStore;
namespace store {
class ChatMessageStore;
class ExtensionSwitchStore;
class RoleStore;
class RosterStore;
} // namespace store
} // namespace service

namespace ui {

class RosterSync;
class VxViewPortManager;

// The views' way to the roster: the seven filtered and sorted lists, the
// predicates of the contact list, the stored roster choices, the selected
// doorbell and extension switch with the switch's log, avatar images from
// files, and the subscription of the contacts that match the search text.
// Reloads the roster from the client database whenever the contact service
// reports new contact data.
class RosterController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/linekeys/extensionswitchlogmodel.h")
    Q_MOC_INCLUDE("ui/vxviewportmanager.h")
    Q_PROPERTY(ui::RosterProxyModel *rosterProxyModel READ rosterProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *teamProxyModel READ teamProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *wabaProxyModel READ wabaProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *groupProxyModel READ groupProxyModel CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *rosterProxyModelDialpad READ rosterProxyModelDialpad CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *rosterProxyModelBlfSet READ rosterProxyModelBlfSet CONSTANT)
    Q_PROPERTY(ui::RosterProxyModel *rosterProxyModelTransferTarget READ rosterProxyModelTransferTarget CONSTANT)
    Q_PROPERTY(int sortTypeIndex READ sortTypeIndex WRITE setSortTypeIndex NOTIFY sortTypeIndexChanged)
    Q_PROPERTY(bool showDetails READ showDetails WRITE setShowDetails NOTIFY showDetailsChanged)
    Q_PROPERTY(
            QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY selectedPredicateChanged)
    Q_PROPERTY(data::ExtensionSwitchQmlProxy selectedExtensionSwitch READ selectedExtensionSwitch NOTIFY
                       selectedExtensionSwitchChanged)
    Q_PROPERTY(data::DoorbellQmlProxy selectedDoorbell READ selectedDoorbell NOTIFY selectedDoorbellChanged)
    Q_PROPERTY(data::ui::ExtensionSwitchLogModel *extensionSwitchLogModel READ extensionSwitchLogModel CONSTANT)
    Q_PROPERTY(ui::VxViewPortManager *viewPortManager READ viewPortManager CONSTANT)
    Q_PROPERTY(ui::VxViewPortManager *groupParticipantsViewPortManager READ groupParticipantsViewPortManager CONSTANT)

public:
    using Predicate = RosterProxyModel::Predicate;

    RosterController();
    // Defined in the .cpp file, where VxViewPortManager is complete: QScopedPointer cannot delete
    // a class that is only declared.
    ~RosterController() override;

    // The seven list pointers are set in the constructor and not replaced later, which is what
    // lets their properties be CONSTANT.
    RosterProxyModel *rosterProxyModel() const { return m_rosterProxyModel; }
    RosterProxyModel *teamProxyModel() const { return m_teamProxyModel; }
    RosterProxyModel *wabaProxyModel() const { return m_wabaProxyModel; }
    RosterProxyModel *groupProxyModel() const { return m_groupProxyModel; }
    RosterProxyModel *rosterProxyModelDialpad() const { return m_rosterProxyModelDialpad; }
    RosterProxyModel *rosterProxyModelBlfSet() const { return m_rosterProxyModelBlfSet; }
    RosterProxyModel *rosterProxyModelTransferTarget() const { return m_rosterProxyModelTransferTarget; }
    // The seven lists, in the order of the properties.
    QList<RosterProxyModel *> proxies() const;

    // Has no field of its own: the contact list holds the sort type, and the other lists are given
    // the same one.
    int sortTypeIndex() const;
    void setSortTypeIndex(int index);
    bool showDetails() const { return m_showDetails; }
    void setShowDetails(bool value);
    QString selectedPredicate() const { return m_selectedPredicate; }
    // Expects a key as listed by predicateKeys; an empty string means no predicate.
    void setSelectedPredicate(const QString &predicate);
    // Wraps the present selection anew at each call, so the result has to be read again after
    // selectedExtensionSwitchChanged.
    data::ExtensionSwitchQmlProxy selectedExtensionSwitch() const
    {
        return data::ExtensionSwitchQmlProxy(m_selectedExtensionSwitch);
    }
    data::DoorbellQmlProxy selectedDoorbell() const { return data::DoorbellQmlProxy(m_selectedDoorbell); }
    // Null until initController has run. The property is CONSTANT and sends no change signal, so
    // views should be created after that call; the same holds for the two viewport managers.
    data::ui::ExtensionSwitchLogModel *extensionSwitchLogModel() const { return m_extensionSwitchLogModel; }
    VxViewPortManager *viewPortManager() const { return m_viewPortManager.data(); }
    VxViewPortManager *groupParticipantsViewPortManager() const { return m_groupParticipantsViewPortManager.data(); }

    // The keys of the predicate table, in key order.
    QStringList predicateKeys() const { return m_predicates.keys(); }

    // Returns JPEG data, or an empty array if the file cannot be read.
    Q_INVOKABLE QByteArray cropAvatar(const QUrl &imageUrl, int x, int y, int size);
    Q_INVOKABLE QByteArray generateAvatar(const QString &fullName, int hue);
    Q_INVOKABLE QByteArray generateAvatar(const QString &fullName) { return generateAvatar(fullName, -1); }
    Q_INVOKABLE void setSelectedExtensionSwitch(const QString &name);
    Q_INVOKABLE void setSelectedDoorbell(const QString &name);
    Q_INVOKABLE QVariantList allRoles() const;
    // The name is the item's id in the roster, not its shown name. An unknown name gives a proxy
    // made from whatever the roster's lookup returned, so callers must be ready for no item.
    Q_INVOKABLE data::RosterItemQmlProxy findItem(const QString &name) const;
    Q_INVOKABLE data::RosterItemQmlProxy findItemByParticipant(const QString &participantName) const;
    Q_INVOKABLE data::TeamEntryQmlProxy firstTeam() const;
    Q_INVOKABLE data::GroupQmlProxy firstGroup() const;
    Q_INVOKABLE data::ContactQmlProxy newEmptyContact() const;
    Q_INVOKABLE void applyFilterSubscription(const QString &filterText);

public slots:
    void initController() override;
    void stop() override;
    void onStoreReady();
    void initRoster();
    // Both stream slots accept a null stream and ignore it.
    void onStreamAdded(MediaStreamPtr mc);
    void onStreamRemoved(MediaStreamPtr mc);
    void onRefreshExtensionSwitchLogs();

signals:
    void sortTypeIndexChanged();
    void showDetailsChanged(bool value);
    void selectedPredicateChanged();
    void predicatesChanged();
    void selectedExtensionSwitchChanged();
    void selectedDoorbellChanged();
    void resetRosterFilter();

private:
    void initPredicates();
    // The flag is true for the first load only, and then the predicate table is built again as
    // well.
    void onRosterSynchronized(bool firstLoad);
    void applySelectedPredicate();
    // Replaces the log's query with the entries of one target; callers clear the log model first.
    void setLogQuery(const QString &target);
    void applySortType(int sortType);
    data::GroupPtr groupOfStream(const MediaStreamPtr &stream) const;

    RosterProxyModel *m_rosterProxyModel;
    RosterProxyModel *m_teamProxyModel;
    RosterProxyModel *m_wabaProxyModel;
    RosterProxyModel *m_groupProxyModel;
    RosterProxyModel *m_rosterProxyModelDialpad;
    RosterProxyModel *m_rosterProxyModelBlfSet;
    RosterProxyModel *m_rosterProxyModelTransferTarget;
    data::ui::ExtensionSwitchLogModel *m_extensionSwitchLogModel = nullptr;
    // The initial false differs from the stored default, so the first onStoreReady normally sends
    // showDetailsChanged.
    bool m_showDetails = false;
    // May name a key that m_predicates lacks. It is kept on purpose, so that the filter returns
    // together with its role.
    QString m_selectedPredicate;
    // Rebuilt as a whole by initPredicates. The contact list works with its own copy of the
    // selected test, so clearing the table does not disturb it.
    QMap<QString, Predicate> m_predicates;
    // The shared pointer keeps the selected item alive even after the roster has dropped it; the
    // doorbell below is held in the same way.
    data::ExtensionSwitchPtr m_selectedExtensionSwitch;
    data::DoorbellPtr m_selectedDoorbell;
    // With a predicate selected, the contact list is filtered again this long
    // after the last change of a roster item.
    QTimer m_reloadTimer;

    util::ServiceRef<service::store::RosterStore> m_rosterStore;
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<service::store::RoleStore> m_roleStore;
    util::ServiceRef<service::store::ExtensionSwitchStore> m_extensionSwitchStore;
    util::ServiceRef<service::ContactService> m_contactService;
    util::ServiceRef<service::store::ChatMessageStore> m_chatMessageStore;
    // Created in initController with the contact service and their own subscriber ids.
    QScopedPointer<VxViewPortManager> m_viewPortManager;
    QScopedPointer<VxViewPortManager> m_groupParticipantsViewPortManager;
    RosterSync *m_sync = nullptr;
};

} // namespace ui
