#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include "data/chat/group.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/guest.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"

namespace data {
class Account;
}

namespace data::roster {

// The one list model of everything in the user's roster, and the lookup of
// identities by name, chat address, number and free text.
//
// Rows keep the order in which they were added; an item that leaves the
// roster is hidden, never removed, and only clear() empties the model. The
// list holds its items by shared pointer and is not their QObject parent.
class RosterList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        RosterItemRole = Qt::UserRole + 1,
        SharedRosterItemRole,
        IsFavoriteRole,
        NameRole,
        FullNameRole,
    };
    Q_ENUM(Role)

    // The orders the roster proxy model offers; the list itself never sorts.
    // Stored and QML-set values may be unknown: a fixed type keeps them defined.
    enum SortType : int {
        SortByFullName = 0,
        SortByExtension = 1,
        SortByLastActivity = 2,
    };
    Q_ENUM(SortType)

    explicit RosterList(Account *owner);
    ~RosterList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<RosterItemPtr> items() const { return m_rows; }
    RosterItemPtr find(const QString &name) const;
    void hideItem(const QString &name);
    void clear();
    // Whether the items handed to addItems still need their change signals
    // connected to the list, or had watchItem called ahead (a large set built
    // over several event-loop turns connects them as it builds them).
    enum class Watching {
        Connect,
        Connected
    };

    void addItem(const RosterItemPtr &item);
    // addItem for several at once: the new ones in one insertion, announced
    // after it in order.
    void addItems(const QList<RosterItemPtr> &items, Watching watching = Watching::Connect);
    void initialize(const QList<RosterItemPtr> &items);
    // The first fill of the empty list in several addItems, one per
    // event-loop turn, so that the lists over it take the rows a slice at a
    // time instead of resetting: startInitialization before the first,
    // initialized after the last. `expected` rows are made room for at
    // once, so that no slice pays for the growth of the lookups.
    void beginInitialization(qsizetype expected);
    void endInitialization();
    void applyDelta(QList<RosterItemPtr> items);
    // itemAdded, then exactly one signal of the item's kind.
    void emitItemAdded(const RosterItemPtr &item);
    // Connects the item's change signals to the refresh of its row; until
    // the list holds the item they refresh nothing.
    void watchItem(const RosterItemPtr &item);

    RosterItemPtr findByBareJid(const QString &bareJid) const;
    RosterItemPtr findByPhoneNumber(const QString &number) const;
    ContactPtr resolveIdentity(const QString &identityPath, const QString &displayName) const;

    static QStringList splitSearchText(const QString &text);
    static bool matchesSearchWords(const RosterItemPtr &item, const QStringList &words);
    QSet<QString> search(const QString &filter, int limit) const;

signals:
    void itemAdded(data::RosterItemPtr item);
    void userAdded(data::RosterUserPtr user);
    void teamAdded(data::TeamPtr team);
    void groupAdded(data::GroupPtr group);
    void phonebookEntryAdded(data::PhonebookEntryPtr entry);
    void guestAdded(data::GuestPtr guest);
    void extensionSwitchAdded(data::ExtensionSwitchPtr extensionSwitch);
    void doorbellAdded(data::DoorbellPtr doorbell);
    void aiAgentAdded(data::AiAgentPtr aiAgent);
    void refreshRosterList();
    void startInitialization();
    void initialized();

private:
    // Whether addItem and the full fill take the item: not null, not the
    // account's own entry, no row of that name yet.
    bool accepts(const RosterItemPtr &item) const;
    // An entry the server reports again is shown again at once.
    static void showAgain(const RosterItemPtr &existing);
    void append(const RosterItemPtr &item, Watching watching = Watching::Connect);
    // Undoes watchItem for an item handed in watched that the list did not
    // take (unless the list holds that very object).
    void unwatchRejected(const RosterItemPtr &item, Watching watching);
    void refreshRow(const QString &name);

    Account *m_owner;
    QList<RosterItemPtr> m_rows;
    QHash<QString, RosterItemPtr> m_index;
    // Row of each name, for the row refresh; rows never move.
    QHash<QString, int> m_rowOfName;
};

} // namespace data::roster
