// The contact service's handlers of the server's pushed contact-list and
// contact change events.
#include <QDateTime>
#include <QLoggingCategory>
#include <QTimer>

#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "proto/timestamps.h"
#include "service/contacts/contactservice.h"
#include "service/contacts/contactservice_p.h"
#include "service/registry.h"

namespace service {

// Carries the server's pushed contact events into the folder table, the roster objects and the
// roster store. onContactListEvent() passes a list event to the handler for its kind, and
// onContactsChanged() takes records with new contact details. While a whole list is being applied,
// both hold a copy of their event, which finishContactList() replays in order of arrival. The list
// handlers share d->folders, the table that decides which contacts are favourite or hidden.
Q_DECLARE_LOGGING_CATEGORY(lcContactService)

void ContactService::onContactListEvent(const vx::proto::contact::ContactListEvent &event)
{
    // The event is only borrowed by reference, so the held call owns a copy. When it is replayed,
    // applyingList is false and the same method goes on to the switch.
    if (d->applyingList) {
        auto copy = std::make_shared<vx::proto::contact::ContactListEvent>(event);
        holdWhileApplying([this, copy] { onContactListEvent(*copy); });
        return;
    }
    using Event = vx::proto::contact::ContactListEvent;
    switch (event.event_case()) {
    case Event::kContactAdded:
        onContactAdded(event.contactadded());
        break;
    case Event::kContactRemoved:
        onContactRemoved(event.contactremoved());
        break;
    case Event::kFolderChanged:
        onFolderChanged(event.folderchanged());
        break;
    case Event::kListChanged:
        onContactListChanged(event.listchanged());
        break;
    default:
        break;
    }
}

// Puts one contact into one folder. A contact the roster lacks is created first; if no factory
// knows its kind, nothing is stored. The flags come from the contact's whole folder list, not from
// this folder alone.
void ContactService::onContactAdded(const vx::proto::contact::ContactListEvent_ContactAdded &added)
{
    // applyContactList() hands this digest to the writer to recognise an unchanged list. After a
    // single change the store differs from that list, so the next one must not pass as unchanged.
    d->listDigest.clear();
    const QString folder = QString::fromStdString(added.folder());
    const QString path = data::resource::canonicalPath(QString::fromStdString(added.item().contact()));
    data::roster::RosterList *roster = account()->roster();
    data::RosterItemPtr item = roster->find(path);
    if (!item) {
        item = d->factories->create(path);
        if (!item)
            return;
        roster->addItem(item);
    }
    // An unknown path gets an empty list here. A group folder is not added to it, so a contact
    // that is only a member of groups is kept as hidden.
    QStringList &folders = d->folders[path];
    if (!isGroupFolder(folder))
        folders.append(folder);
    item->setIsFavorite(folders.contains(favoritesPath()));
    item->setIsHidden(folders.isEmpty());
    d->rosterStore->writeRosterItem(item);
    if (isGroupFolder(folder))
        processGroupParticipants({{data::resource::canonicalPath(folder), {path}}}, false);
    if (isRoleFolder(folder))
        d->roleStore->addMember(folder, path);
    emit contactsUpdated();
}

// Takes one contact out of one folder. With the folders {favourites, A}, leaving favourites clears
// the favourite flag but keeps the contact visible; leaving A as well then hides it.
void ContactService::onContactRemoved(const vx::proto::contact::ContactListEvent_ContactRemoved &removed)
{
    d->listDigest.clear();
    const QString folder = QString::fromStdString(removed.folder());
    const QString contact = QString::fromStdString(removed.contact());
    const QString path = data::resource::canonicalPath(contact);
    QStringList &folders = d->folders[path];
    data::roster::RosterList *roster = account()->roster();
    const data::RosterItemPtr item = roster->find(path);
    if (!item) {
        qCWarning(lcContactService) << "Can't resolve rosterItem" << path;
        return;
    }
    // A group leaving the favourites folder is a removal like any other, but
    // a group is never hidden: it stays in the roster without folders.
    if (!isGroupFolder(folder))
        folders.removeAll(folder);
    item->setIsFavorite(folders.contains(favoritesPath()));
    item->setIsHidden(folders.isEmpty() && !data::resource::isGroup(path));
    d->rosterStore->writeRosterItem(item);
    // Leaving a group removes the participant's row and its entry in the group's model, while the
    // contact's folder list stays as it is. The method ends here, without contactsUpdated.
    if (isGroupFolder(folder)) {
        const QString groupPath = data::resource::canonicalPath(folder);
        const QString participantName = data::resource::participantPath(groupPath, contact);
        d->rosterStore->deleteGroupParticipant(participantName);
        if (const auto group = roster->find(groupPath).dynamicCast<data::Group>())
            group->participants()->removeParticipant(participantName);
        return;
    }
    if (isRoleFolder(folder))
        d->roleStore->removeMember(folder, path);
    emit contactsUpdated();
}

// Takes the event as the full membership of one folder and applies the difference. With old
// members {a, b} and new members {b, c}, c gains the folder, a loses it and b is not touched.
void ContactService::onFolderChanged(const vx::proto::contact::ContactFolder &folder)
{
    d->listDigest.clear();
    const QString name = QString::fromStdString(folder.name());
    QSet<QString> oldMembers;
    for (auto it = d->folders.cbegin(); it != d->folders.cend(); ++it) {
        if (it.value().contains(name))
            oldMembers.insert(it.key());
    }
    QSet<QString> newMembers;
    for (const auto &item : folder.contactitems())
        newMembers.insert(data::resource::canonicalPath(QString::fromStdString(item.contact())));
    const QSet<QString> added = newMembers - oldMembers;
    const QSet<QString> removed = oldMembers - newMembers;

    d->rosterStore->runInTransaction([&] {
        for (const QString &path : added) {
            // The row is unhidden before the table takes the folder, so a failed write leaves this
            // contact's table entry as it was.
            if (!d->rosterStore->setHidden(path, false)) {
                qCWarning(lcContactService) << "Can't unmark deleted flag for contact" << path;
                return false;
            }
            d->folders[path].append(name);
        }
        for (const QString &path : removed) {
            QStringList &folders = d->folders[path];
            folders.removeAll(name);
            // A contact that is still in another folder keeps its row as it is; losing the last
            // one hides it.
            if (folders.isEmpty() && !d->rosterStore->setHidden(path, true)) {
                qCWarning(lcContactService) << "Can't mark as deleted contact" << path;
                return false;
            }
        }
        return true;
    });
    emit contactsUpdated();
}

void ContactService::onContactsChanged(const vx::proto::contact::ContactsChangedEvent &event)
{
    if (d->applyingList) {
        auto copy = std::make_shared<vx::proto::contact::ContactsChangedEvent>(event);
        holdWhileApplying([this, copy] { onContactsChanged(*copy); });
        return;
    }
    const qint64 eventTime = event.has_event_time() ? vx::proto::timestampToMSecs(event.event_time()) : 0;
    // Starts as all confirmed subscriptions. Contacts the event names are struck out, which leaves
    // the ones it does not mention.
    QSet<QString> rest = d->confirmedSubscriptions;
    QList<data::RosterItemPtr> items;
    items.reserve(event.contacts_size());
    // Objects the factories made anew for contacts outside the roster list.
    QList<data::RosterItemPtr> made;
    data::roster::RosterList *roster = account()->roster();
    const data::RosterItem *own = account();
    // Cleared by a record whose contact is not subscribed or that no factory can build. The time
    // check further down needs a full second: with a confirmation at 10000 ms it passes from 11000
    // on, as 10999 must be less than the current time.
    bool allSubscribed = true;
    qint64 latestUpdate = 0;
    for (const auto &record : event.contacts()) {
        latestUpdate = qMax(latestUpdate, vx::proto::timestampToMSecs(record.update_time()));
        const data::RosterItemPtr item = d->factories->build(record);
        if (!item) {
            allSubscribed = false;
            continue;
        }
        if (!d->confirmedSubscriptions.contains(item->name()))
            allSubscribed = false;
        // Compared as objects, not by name: a different object with the name of a roster entry
        // also counts as made anew.
        if (item.data() != own && roster->find(item->name()) != item)
            made.append(item);
        item->updateEventTime(eventTime);
        // A group's state moves only when the record carries a known one. STATE_INACTIVE becomes
        // STATE_IDLE, and a value the switch does not list changes nothing.
        if (record.item_case() == vx::proto::contact::Contact::kGroupContact
            && record.groupcontact().state() != vx::proto::contact::STATE_UNKNOWN) {
            if (const auto group = item.dynamicCast<data::Group>()) {
                switch (record.groupcontact().state()) {
                case vx::proto::contact::STATE_ACTIVE:
                    group->setGroupState(data::Group::STATE_ACTIVE);
                    break;
                case vx::proto::contact::STATE_WAITING:
                    group->setGroupState(data::Group::STATE_WAITING);
                    break;
                case vx::proto::contact::STATE_INACTIVE:
                    group->setGroupState(data::Group::STATE_IDLE);
                    break;
                default:
                    break;
                }
            }
        }
        items.append(item);
        rest.remove(item->name());
    }
    // An event that mentions only subscribed contacts, well after the
    // subscription was confirmed, also stands for those it leaves out.
    if (allSubscribed && d->confirmationTime + 999 < QDateTime::currentMSecsSinceEpoch()) {
        const QString ownName = account()->name();
        for (const QString &name : std::as_const(rest)) {
            if (const data::RosterItemPtr item = roster->find(name)) {
                item->updateEventTime(eventTime);
                items.append(item);
            }
        }
        if (rest.contains(ownName)) {
            account()->updateEventTime(eventTime);
            items.append(registry()->account());
        }
    }
    // Events arrive in bursts: the writes of a burst share one unit, which
    // commits when control returns to the event loop.
    if (!d->eventUnit) {
        // The lambda writes nothing. It keeps a reference to the transaction it runs in, which
        // holds the unit open after runInTransaction() returns, so that later events of the burst
        // can join it.
        d->rosterStore->runInTransaction([this] {
            d->eventUnit = store::AbstractStore::currentTransaction();
            return true;
        });
        if (d->eventUnit) {
            // The marker is read once per burst and written once, with the
            // newest time of the burst, before its unit commits.
            bool ok = false;
            d->lastChangedEvent = d->settingsStore->value(ContactsLastChangedEventKey, 0).toLongLong(&ok);
            if (!ok)
                d->lastChangedEvent = 0;
            d->lastChangedEventRaised = false;
            // The marker is written before eventUnit is let go, so it commits together with the
            // rows it stands for.
            QTimer::singleShot(0, this, [this] {
                if (d->lastChangedEventRaised)
                    d->settingsStore->setInteger(ContactsLastChangedEventKey, d->lastChangedEvent);
                d->eventUnit.reset();
            });
        }
    }
    // A new object knows nothing of the contact's folders: it keeps the
    // favourite and hidden flags its row has.
    d->rosterStore->runInTransaction(
            [&] { return d->rosterStore->takeStoredFlags(made) && d->rosterStore->writeRosterItemList(items); });

    // requestContactList() sends this marker as the time of the latest known change, so it only
    // moves forward. With 5000 kept, an event whose newest record is 4000 leaves it alone, and one
    // with 7000 raises it to 7000.
    if (event.contacts_size() > 0) {
        if (!d->eventUnit) {
            // No unit could begin: the marker is kept as each event comes.
            bool ok = false;
            qint64 stored = d->settingsStore->value(ContactsLastChangedEventKey, 0).toLongLong(&ok);
            if (!ok)
                stored = 0;
            if (latestUpdate > stored)
                d->settingsStore->setInteger(ContactsLastChangedEventKey, latestUpdate);
        } else if (latestUpdate > d->lastChangedEvent) {
            d->lastChangedEvent = latestUpdate;
            d->lastChangedEventRaised = true;
        }
    }

    // Presence is set on the roster objects after the rows were written. Names missing from the
    // roster, and items that are neither users nor guests, are passed over.
    for (const auto &online : event.newly_online_contacts()) {
        const data::RosterItemPtr item = roster->find(data::resource::canonicalPath(QString::fromStdString(online)));
        if (!item)
            continue;
        auto state = data::ClientState::create();
        state->setType(data::ClientState::AvailableOnDesktop);
        if (const auto user = item.dynamicCast<data::RosterUser>())
            user->setClientState(state);
        else if (const auto guest = item.dynamicCast<data::Guest>())
            guest->setClientState(state);
    }
}

} // namespace service
