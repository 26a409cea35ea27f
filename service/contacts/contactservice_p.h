#pragma once

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

#include "data/resource.h"
#include "service/connectionservice.h"
#include "service/factory/contactfactorylist.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/contactlistwriter.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/store/storetransaction.h"
#include "util/serviceref.h"

namespace service {

// The stored marker of the last contact change event read.
inline const QString ContactsLastChangedEventKey = QStringLiteral("contacts~lastChangedEvent");

inline bool isGroupFolder(const QString &folder)
{
    return data::resource::kindIdOf(folder).startsWith(QLatin1StringView("group-"));
}

inline bool isRoleFolder(const QString &folder)
{
    return data::resource::kindIdOf(folder).startsWith(QLatin1StringView("role-"));
}

// State of the contact service shared by list synchronisation, pushed
// events, subscriptions and the own avatar.
class ContactServicePrivate
{
public:
    std::unique_ptr<factory::ContactFactoryList> factories;
    // Canonical contact path to the names of the folders that list it. Group
    // folders are not entered; a group member in no other folder has an
    // empty list.
    QHash<QString, QStringList> folders;

    util::ServiceRef<ConnectionService> connectionService;
    util::ServiceRef<store::RosterStore> rosterStore;
    util::ServiceRef<store::RoleStore> roleStore;
    util::ServiceRef<SettingsStore> settingsStore;

    QTimer ownAvatarTimer;

    // The store unit that the contact change events of one burst share: it
    // commits once the events that arrived together are applied.
    QSharedPointer<store::StoreTransaction> eventUnit;
    // The newest update time of the burst's records, and whether it is newer
    // than the stored "contacts~lastChangedEvent".
    qint64 lastChangedEvent = 0;
    bool lastChangedEventRaised = false;

    // (subscriber id, contact id) of every subscriber.
    QSet<QPair<int, QString>> subscriptions;
    QSet<QString> requestedSubscriptions;
    QSet<QString> confirmedSubscriptions;
    qint64 confirmationTime = 0;
    QTimer subscriptionTimer;
    QPointer<ServerMessageDispatcher> pendingSubscription;
    // Contact list requests of this session that ended without the list.
    int contactListFailures = 0;

    // The thread writing a whole list; joined before the service goes.
    std::unique_ptr<QThread> listWriter;
    // A list is being written or applied: events wait in `held`.
    bool applyingList = false;
    QList<std::function<void()>> held;
    // Counts the clearings of the account and its store; a list written
    // before the last of them is not applied.
    quint64 listGeneration = 0;
    // The digest of the last list applied; cleared by every change of the
    // folders, which the same list again would then have to undo.
    QByteArray listDigest;
    QString listFingerprint;
    // The rows new entries of each kind are inserted with, taken once.
    QHash<int, store::RosterRowTemplate> rowTemplates;
};

} // namespace service
