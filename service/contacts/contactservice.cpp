/*
 * Ties the contact list to the connection, the roster and the stores. After initialize() the
 * connection state drives it: syncing requests the list, fast forward starts the subscription and
 * asks for missing details, and a disconnect resets that state. A received list names the account
 * and then goes to applyContactList(); lists that come in during that work are held. Other methods
 * turn folder membership into roster flags and group participants, or send the user's own changes
 * to the server. d->folders is the shared table behind the favourite and hidden flags.
 */
#include "service/contacts/contactservice.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <string_view>
#include <unordered_map>

#include "contact.pb.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/connectionstates.h"
#include "data/contacts/role.h"
#include "data/environment.h"
#include "data/phonebookentry.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/contacts/contactservice_p.h"
#include "service/identityservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/registry.h"
#include "service/storeservice.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace service {

Q_LOGGING_CATEGORY(lcContactService, "service.ContactService")

namespace {

constexpr int kOwnAvatarDelayMs = 5000;
// Counts requests, not repeats: the first failure leads to a second request, the second failure
// ends the attempts.
constexpr int kContactListAttempts = 2;
constexpr int kOwnAvatarDelayPerContactMs = 100;

QString canonicalOf(const std::string &path)
{
    return data::resource::canonicalPath(QString::fromStdString(path));
}

} // namespace

ContactService::ContactService() : d(new ContactServicePrivate)
{
    // Set here, not in initialize(): a timer left at its defaults would run
    // as a repeating zero-interval timer once started.
    d->ownAvatarTimer.setSingleShot(true);
    d->ownAvatarTimer.setInterval(kOwnAvatarDelayMs);
    d->subscriptionTimer.setSingleShot(true);
    d->subscriptionTimer.setInterval(100);
}

// The writer thread uses this object and, through its job, a bare pointer to d->factories, so it
// must have ended before d goes. Qt discards a result already posted when its receiver is
// destroyed.
ContactService::~ContactService()
{
    // The writer's transaction ends on its own; its result is not applied.
    if (d->listWriter)
        d->listWriter->wait();
}

// Needs the connection service, the stores and the account in the registry. Call it once: a second
// call would make the connections and add the listeners again.
void ContactService::initialize()
{
    AbstractService::initialize();
    d->connectionService = registry()->get<ConnectionService>();
    d->rosterStore = registry()->get<store::RosterStore>();
    d->roleStore = registry()->get<store::RoleStore>();
    d->settingsStore = registry()->get<SettingsStore>();

    connect(&d->ownAvatarTimer, &QTimer::timeout, this, &ContactService::onCheckOwnAvatar);
    connect(&d->subscriptionTimer, &QTimer::timeout, this, &ContactService::subscribeContactChanges);

    auto &listener = d->connectionService->listener();
    listener.addListener<vx::proto::contact::ContactsChangedEvent>(
            ServerMessage::kContactContactsChangedEvent,
            [this](const vx::proto::contact::ContactsChangedEvent &event) { onContactsChanged(event); });
    listener.addListener<vx::proto::contact::ContactListEvent>(
            ServerMessage::kContactListEvent,
            [this](const vx::proto::contact::ContactListEvent &event) { onContactListEvent(event); });

    // The event handlers use the factories without a check, so they must exist before the first
    // event is delivered.
    d->factories = std::make_unique<factory::ContactFactoryList>(registry()->account());

    data::Account *own = account();
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionSyncing)
            requestContactList();
    });
    // Qt calls the slots of a signal in the order they were connected, so on fast forward
    // onReconnected() runs before requestMissingDisplayNames().
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionFastForward)
            onReconnected();
    });
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (account()->currentConnectionState() == data::Account::ConnectionFastForward)
            requestMissingDisplayNames();
    });
    connect(own, &data::Account::connectionStateChanged, this, [this] {
        if (data::isDisconnectedState(account()->currentConnectionState()))
            onDisconnected();
    });

    // A list is compared with the last one only while the store still holds
    // what that one wrote.
    connect(own, &data::Account::clearData, this, &ContactService::dropContactList);
    // dropContactList() also raises the list generation, so a list still being written or applied
    // when the store is reset is abandoned.
    if (registry()->contains<StoreService>())
        connect(registry()->get<StoreService>().data(), &StoreService::databaseReset, this,
                &ContactService::dropContactList);

    data::roster::RosterList *roster = own->roster();
    connect(roster, &data::roster::RosterList::itemAdded, this,
            [this](const data::RosterItemPtr &item) { onRosterItemAdded(item.data()); });
    connect(roster, &data::roster::RosterList::refreshRosterList, this, &ContactService::onRefreshRosterList);

    // The entries the phonebook services keep join the roster items.
    if (registry()->contains<GlobalPhonebookService>())
        connect(registry()->get<GlobalPhonebookService>().data(), &AbstractPhonebookService::entryCreated, this,
                &ContactService::onPhonebookEntryAdded);
    if (registry()->contains<PrivatePhonebookService>())
        connect(registry()->get<PrivatePhonebookService>().data(), &AbstractPhonebookService::entryCreated, this,
                &ContactService::onPhonebookEntryAdded);

    connect(own->calls(), &data::call::PhonecallList::newPhonecall, this, [this](const data::call::PhonecallPtr &call) {
        if (call && call->isGroupCall())
            subscribeGroupGuests(call->participant().dynamicCast<data::Group>());
    });
    connect(own->conversation(), &data::Conversation::activeParticipantChanged, this,
            &ContactService::onActiveParticipantChanged);
}

// Follows the account's name: "users/user-1" gives "users/user-1/contactlist/favorites".
// onContactListReceived() can set a new name, so a kept copy may go stale.
QString ContactService::favoritesPath() const
{
    return QStringLiteral("%1/contactlist/favorites").arg(account()->name());
}

// Maps contact paths to the folders they are in; an empty list means no folder. The caller gets a
// copy that later events do not change.
QHash<QString, QStringList> ContactService::folderTable() const
{
    return d->folders;
}

// --- the contact list

void ContactService::requestContactList()
{
    if (account()->name().isEmpty())
        return;
    bool ok = false;
    // This is the marker onContactsChanged() keeps, the time of the newest contact change seen. A
    // missing or unreadable value becomes 0.
    qint64 since = d->settingsStore->value(ContactsLastChangedEventKey, 0).toLongLong(&ok);
    if (!ok)
        since = 0;
    ClientMessage msg;
    auto *request = msg.mutable_getcontactlistrequest();
    request->set_name(QStringLiteral("%1/contactlist").arg(account()->name()).toStdString());
    *request->mutable_latest_contact_update() = vx::proto::timestampFromMSecs(since);
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    dispatcher->listener().addListener<vx::proto::contact::GetContactListResponse>(
            ServerMessage::kGetContactListResponse,
            [this](const vx::proto::contact::GetContactListResponse &response) { onContactListReceived(response); });
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, &ContactService::onContactListFailed);
    dispatcher->sendMessage(msg);
}

// The synchronisation goes on only with the list: a request without it is
// sent once more, and after a second one the session starts over.
void ContactService::onContactListFailed(const QString &reason, int code)
{
    // A failure that comes in after syncing has ended is not counted.
    if (account()->currentConnectionState() != data::Account::ConnectionSyncing)
        return;
    ++d->contactListFailures;
    qCWarning(lcContactService).noquote() << "The contact list request failed:" << reason << code;
    if (d->contactListFailures < kContactListAttempts) {
        requestContactList();
        return;
    }
    // Failure 1 is below the limit of 2 and repeats the request; failure 2 ends up here. The count
    // is cleared so that the next session has both attempts again.
    d->contactListFailures = 0;
    d->connectionService->reportStalledSession(QStringLiteral("no contact list"));
}

// Handles the list a sync waits for. The true passed to applyContactList() marks it as initial, so
// finishContactList() sets the environment as initialized and emits contactsInitialized, even when
// the list could not be stored.
void ContactService::onContactListReceived(const vx::proto::contact::GetContactListResponse &response)
{
    d->contactListFailures = 0;
    if (d->applyingList) {
        auto copy = std::make_shared<vx::proto::contact::GetContactListResponse>(response);
        holdWhileApplying([this, copy] { onContactListReceived(*copy); });
        return;
    }
    const auto &list = response.contactlist();
    // The name must be set first, because applyContactList() takes the own name and the favourites
    // path for its job from the account.
    account()->setName(canonicalOf(list.me().contact()));
    d->rosterStore->insertUser(registry()->account());
    applyContactList(list, true);
}

// A full list pushed by the server takes the same path but is not initial, so contactsInitialized
// is not emitted for it.
void ContactService::onContactListChanged(const vx::proto::contact::ContactList &list)
{
    if (d->applyingList) {
        auto copy = std::make_shared<vx::proto::contact::ContactList>(list);
        holdWhileApplying([this, copy] { onContactListChanged(*copy); });
        return;
    }
    applyContactList(list, false);
}

// Works out the flags of the named contacts from d->folders and writes them in one call. A contact
// only in favourites becomes favourite and visible, one in no folder becomes hidden, and a group
// in no folder stays visible. A name no factory can build is logged and left out without failing
// the rest.
bool ContactService::processContacts(const QSet<QString> &names)
{
    data::roster::RosterList *roster = account()->roster();
    const QString favorites = favoritesPath();
    QList<data::RosterItemPtr> items;
    items.reserve(names.size());
    QSet<QString> changed;
    for (const QString &name : names) {
        const QString path = data::resource::canonicalPath(name);
        data::RosterItemPtr item = roster->find(path);
        if (!item) {
            item = d->factories->create(path);
            if (!item) {
                qCWarning(lcContactService) << "Can't process contact" << name;
                continue;
            }
        }
        const QStringList &folders = d->folders[path];
        const bool favorite = folders.contains(favorites);
        const bool hidden = folders.isEmpty() && !data::resource::isGroup(path);
        // All items go to writeRoster(), but only those whose flags really differ are set and
        // named as changed.
        if (favorite != item->isFavorite() || hidden != item->isHidden()) {
            item->setIsFavorite(favorite);
            item->setIsHidden(hidden);
            changed.insert(item->name());
        }
        items.append(item);
    }
    return d->rosterStore->writeRoster(items, changed);
}

// Writes group members to the store and to the models of groups in the roster. With replace, the
// given members are the full membership of a group; without it they are added to what is there.
// The first group that cannot be written ends the loop, and groups handled before it stay done.
bool ContactService::processGroupParticipants(const QHash<QString, QStringList> &groups, bool replace)
{
    data::roster::RosterList *roster = account()->roster();
    const QString ownName = account()->name();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const QString &groupPath = it.key();
        const QStringList &members = it.value();
        const auto group = roster->find(groupPath).dynamicCast<data::Group>();
        data::ParticipantListModel *model = group ? group->participants() : nullptr;
        // Objects for every member only where the group's model takes them;
        // otherwise only for the members that have no row yet.
        const bool whole = !replace || (model && model->rowCount() != members.size());
        const auto stored = d->rosterStore->storedGroupParticipants(groupPath);
        QList<data::GroupParticipantPtr> participants;
        QList<data::GroupParticipantPtr> added;
        QSet<QString> names;
        if (whole)
            participants.reserve(members.size());
        names.reserve(members.size());
        for (const QString &member : members) {
            const QString participantName = data::resource::participantPath(groupPath, member);
            // Noted before the skip below, because replaceGroupParticipants() is also given the
            // names of members that already have a row.
            names.insert(participantName);
            const auto row = stored.constFind(participantName);
            if (row != stored.cend() && !whole)
                continue;
            data::GroupParticipantPtr participant;
            if (row != stored.cend())
                participant = d->rosterStore->participantOf(participantName, *row, groupPath);
            // Reached for a member without a row, or with a row that gave no object. The contact
            // is the account itself or the roster's object where there is one, so that the
            // participant shares it; otherwise it is created.
            if (!participant) {
                data::ContactPtr contact;
                if (member == ownName)
                    contact = registry()->account();
                else if (const data::RosterItemPtr item = roster->find(member))
                    contact = item;
                else
                    contact = d->factories->create(member);
                participant = data::GroupParticipantPtr::create(contact, participantName, groupPath);
            }
            if (whole)
                participants.append(participant);
            if (row == stored.cend())
                added.append(participant);
        }
        // Replacing passes all names but objects only for the new rows. Without replace, whole is
        // true, so participants has an entry for each member given.
        const bool written = replace ? d->rosterStore->replaceGroupParticipants(groupPath, names, added)
                                     : d->rosterStore->writeGroupParticipants(groupPath, participants, false);
        if (!written) {
            qCWarning(lcContactService) << "Can't process participants for a group" << groupPath;
            return false;
        }
        // The model follows the store: a failed write has returned above and left the model as it
        // was.
        if (model && whole) {
            if (replace) {
                model->setParticipants(participants);
            } else {
                for (const auto &participant : std::as_const(participants))
                    model->addParticipant(participant);
            }
        }
    }
    return true;
}

// --- contact details and favourites

void ContactService::sendGetContactItemsRequest(const QSet<QString> &names)
{
    // Outside fast forward the request is dropped, not kept for later.
    // requestMissingDisplayNames() runs again at the next fast forward and asks for what is still
    // missing.
    if (account()->currentConnectionState() != data::Account::ConnectionFastForward) {
        qCDebug(lcContactService) << "client is not fast forward, will not request contact details";
        return;
    }
    ClientMessage msg;
    auto *request = msg.mutable_getcontactitemsrequest();
    for (const QString &name : names)
        request->add_contactitems()->set_contact(name.toStdString());
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    dispatcher->listener().addListener(ServerMessage::kGetContactItemsResponse,
                                       [](const google::protobuf::MessageLite &) {});
    dispatcher->sendMessage(msg);
}

// Asks for the details of visible contacts without a full name, and for the account's own when its
// avatar or name is missing.
void ContactService::requestMissingDisplayNames()
{
    QSet<QString> names;
    const auto items = account()->roster()->items();
    for (const data::RosterItemPtr &item : items) {
        if (item->isHidden() || !item->fullName().isEmpty())
            continue;
        qCWarning(lcContactService).noquote()
                << "Contact" << item->name() << "misses display name, will issue GetContactItems request";
        names.insert(data::resource::contactPathOf(item->name()));
    }
    if (account()->avatar().isEmpty() || account()->fullName().isEmpty()) {
        names.insert(data::resource::contactPathOf(account()->name()));
        // Gives the answer time to bring an avatar before onCheckOwnAvatar() has one made. The
        // wait grows with the request: two contacts and the account are three names, so 5000 + 3 *
        // 100 = 5300 ms. start() replaces the interval set in the constructor.
        d->ownAvatarTimer.start(kOwnAvatarDelayMs + kOwnAvatarDelayPerContactMs * int(names.size()));
    }
    sendGetContactItemsRequest(names);
}

// Asks for all visible contacts and the account, whether or not any of their details are missing.
void ContactService::onRefreshRosterList()
{
    QSet<QString> names;
    const auto items = account()->roster()->items();
    for (const data::RosterItemPtr &item : items) {
        if (!item->isHidden())
            names.insert(data::resource::contactPathOf(item->name()));
    }
    names.insert(data::resource::contactPathOf(account()->name()));
    sendGetContactItemsRequest(names);
}

void ContactService::onRosterItemAdded(data::RosterItem *item)
{
    if (!item)
        return;
    // The item is the sender, so Qt drops the connection when it is destroyed and the bare pointer
    // is not used afterwards. A captured shared pointer would let the connection keep its own
    // sender alive.
    connect(item, &data::RosterItem::toggleFavorite, this, [this, item] { onToggleFavorite(item); });
}

// Gives an entry announced by a phonebook service the same favourite handling as an item added to
// the roster.
void ContactService::onPhonebookEntryAdded(data::PhonebookEntryPtr item)
{
    if (!item)
        return;
    data::RosterItem *entry = item.data();
    connect(entry, &data::RosterItem::toggleFavorite, this, [this, entry] { onToggleFavorite(entry); });
}

// Asks the server to turn the flag round: a favourite is removed from the favourites folder,
// anything else is added. The resulting event reaches onContactAdded() or onContactRemoved(),
// which set the flag.
void ContactService::onToggleFavorite(data::RosterItem *item)
{
    const std::string contact = data::resource::contactPathOf(item->name()).toStdString();
    const std::string parent = favoritesPath().toStdString();
    ClientMessage msg;
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    // The flag follows when the server's event on the favourites folder
    // arrives.
    if (item->isFavorite()) {
        auto *request = msg.mutable_removecontactrequest();
        request->set_parent(parent);
        request->set_contact(contact);
        dispatcher->listener().addListener(ServerMessage::kRemoveContactResponse,
                                           [](const google::protobuf::MessageLite &) {});
    } else {
        auto *request = msg.mutable_addcontactrequest();
        request->set_parent(parent);
        request->set_contact(contact);
        dispatcher->listener().addListener(ServerMessage::kAddContactResponse,
                                           [](const google::protobuf::MessageLite &) {});
    }
    dispatcher->sendMessage(msg);
}

// --- connection

void ContactService::onDisconnected()
{
    // Failures of the session that ended must not use up the attempts of the next one.
    d->contactListFailures = 0;
    // The details asked for cannot arrive without a connection, so a missing avatar would prove
    // nothing. The next fast forward starts the wait again if it is still needed.
    d->ownAvatarTimer.stop();
    resetSubscriptionState();
}

// A timer that already runs is not restarted, so reaching fast forward again within its interval
// does not push the subscription back.
void ContactService::onReconnected()
{
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

// --- own status and avatar

void ContactService::changeStatusText(const QString &status)
{
    qCDebug(lcContactService).noquote() << "Changing status text to " + status;
    ClientMessage msg;
    auto *request = msg.mutable_updateusercontactrequest();
    request->set_name(data::resource::contactPathOf(account()->name()).toStdString());
    // The text is wrapped in a message of its own, so an empty status is still sent as a value and
    // differs from a field left unset.
    request->mutable_status_text()->set_value(status.toStdString());
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    dispatcher->listener().addListener(ServerMessage::kUpdateUserContactResponse,
                                       [](const google::protobuf::MessageLite &) {});
    dispatcher->sendMessage(msg);
}

// Sends the profile and the empty status text in one request; the account object is not changed
// here.
void ContactService::changeProfile(const QString &name)
{
    qCDebug(lcContactService).noquote() << "Changing profile to " + name;
    ClientMessage msg;
    auto *request = msg.mutable_updateusercontactrequest();
    request->set_name(data::resource::contactPathOf(account()->name()).toStdString());
    request->mutable_profile()->set_value(name.toStdString());
    // The server is told to clear the status text.
    request->mutable_status_text()->set_value(std::string());
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    dispatcher->listener().addListener(ServerMessage::kUpdateUserContactResponse,
                                       [](const google::protobuf::MessageLite &) {});
    dispatcher->sendMessage(msg);
}

// Runs when the wait started by requestMissingDisplayNames() is over. It does nothing if an avatar
// has arrived meanwhile, or if the account still has no name.
void ContactService::onCheckOwnAvatar()
{
    if (!account()->avatar().isEmpty() || account()->fullName().isEmpty())
        return;
    qCDebug(lcContactService).noquote() << "generating new avatar for " + account()->fullName();
    registry()->get<IdentityService>()->generateMyAvatar();
}

// Gives 5000 until requestMissingDisplayNames() first starts the timer, then the length of the
// last wait started.
int ContactService::ownAvatarInterval() const
{
    return d->ownAvatarTimer.interval();
}

// True only during the wait: the single-shot timer is inactive once it has fired, and
// onDisconnected() stops it early.
bool ContactService::isOwnAvatarTimerActive() const
{
    return d->ownAvatarTimer.isActive();
}

} // namespace service
