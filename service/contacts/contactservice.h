#pragma once

#include <QHash>
#include <QPair>
#include <QScopedPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "service/abstractservice.h"

namespace vx::proto::contact {
class ContactFolder;
class ContactList;
class ContactListEvent;
class ContactListEvent_ContactAdded;
class ContactListEvent_ContactRemoved;
class ContactsChangedEvent;
class GetContactListResponse;
class SubscribeContactChangedResponse;
} // namespace vx::proto::contact

namespace data {
class RosterItem;
class Group;
class PhonebookEntry;
using RosterItemPtr = QSharedPointer<RosterItem>;
using PhonebookEntryPtr = QSharedPointer<PhonebookEntry>;
} // namespace data

namespace service::store {
struct ContactListResult;
}

namespace service {

class ContactServicePrivate;
struct ContactListApply;

// Keeps the signed-in user's roster in step with the server's contact list:
// asks for the list at every synchronisation, turns folders and records into
// roster items, stores them, applies the pushed list and contact events,
// keeps the merged contact-detail subscription of every subscriber, and
// sends the user's favourite toggles, status text and profile. The only
// writer of the roster from the contact list; after each change written to
// the client database it emits contactsUpdated.
class ContactService : public AbstractService
{
    Q_OBJECT
public:
    ContactService();
    ~ContactService() override;

    // --- contact-detail subscriptions, by subscriber id
    void subscribeContact(const QPair<int, QString> &subscription);
    void subscribeContacts(int subscriberId, const QSet<QString> &contactIds);
    void unsubscribeContacts(int subscriberId);
    void unsubscribeContact(const QPair<int, QString> &subscription);
    void addSubscriptions(const QSet<QPair<int, QString>> &subscriptions);
    // The timer's handler: sends the merged list when it changed.
    void subscribeContactChanges();
    // The ids the merged request would carry: at most 100, the own name
    // always among them.
    QSet<QString> buildSubscriptionList(const QString &ownName) const;

    // --- list state used by the pushed-event handlers
    QString favoritesPath() const;
    void onContactListChanged(const vx::proto::contact::ContactList &list);
    bool processContacts(const QSet<QString> &names);
    bool processGroupParticipants(const QHash<QString, QStringList> &groups, bool replace);
    QHash<QString, QStringList> folderTable() const;

    // --- pushed events
    void onContactListEvent(const vx::proto::contact::ContactListEvent &event);
    void onContactAdded(const vx::proto::contact::ContactListEvent_ContactAdded &added);
    void onContactRemoved(const vx::proto::contact::ContactListEvent_ContactRemoved &removed);
    void onFolderChanged(const vx::proto::contact::ContactFolder &folder);
    void onContactsChanged(const vx::proto::contact::ContactsChangedEvent &event);

    // The ids of the last request sent and of the last one the server
    // accepted.
    QSet<QString> requestedSubscriptions() const;
    QSet<QString> confirmedSubscriptions() const;

    // Interval of the own-avatar timer and whether it runs.
    int ownAvatarInterval() const;
    bool isOwnAvatarTimerActive() const;

public slots:
    void initialize() override;
    void onRosterItemAdded(data::RosterItem *item);
    void onPhonebookEntryAdded(data::PhonebookEntryPtr item);
    void onDisconnected();
    void onReconnected();
    void onCheckOwnAvatar();
    void sendGetContactItemsRequest(const QSet<QString> &names);
    void requestContactList();
    void onContactListFailed(const QString &reason, int code);
    void changeStatusText(const QString &status);
    void changeProfile(const QString &name);

signals:
    void contactsInitialized();
    void contactsUpdated();

private:
    void onContactListReceived(const vx::proto::contact::GetContactListResponse &response);
    // A whole list is written on a thread of its own and then applied to the
    // roster objects a slice per event-loop turn; list and contact events
    // that arrive meanwhile are held and handled after it, in order.
    void applyContactList(const vx::proto::contact::ContactList &list, bool initial);
    void onContactListWritten(const std::shared_ptr<store::ContactListResult> &result, bool initial,
                              quint64 generation);
    // The account or its store was cleared: a list still being written or
    // applied belongs to what went, and the events held for it with it.
    void dropContactList();
    // Holds the handling of an event while a list is applied; false when
    // none is.
    bool holdWhileApplying(std::function<void()> handling);
    void applyListSlice(const std::shared_ptr<ContactListApply> &state);
    void finishContactList(bool stored, bool initial);
    void requestMissingDisplayNames();
    void onRefreshRosterList();
    void onToggleFavorite(data::RosterItem *item);
    void onSubscriptionResponse(const vx::proto::contact::SubscribeContactChangedResponse &response);
    void resetSubscriptionState();
    void onActiveParticipantChanged();
    void subscribeGroupGuests(const QSharedPointer<data::Group> &group);

    QScopedPointer<ContactServicePrivate> d;
};

} // namespace service
