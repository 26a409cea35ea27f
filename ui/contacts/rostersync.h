#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "data/rosteritem.h"

namespace data {
class Account;
}

namespace service::store {
class RoleStore;
class RosterStore;
} // namespace service::store

namespace ui {

// Brings the roster list in step with the client database, a slice per
// event-loop turn. The first time, while the list is empty, it builds the
// entries with their roles a few at a time and hands each lot to the list as
// one insertion, so that the lists over it place the new rows among theirs
// instead of resetting and sorting all at once; the groups then read their
// participants one at a time. After that it follows the stored rows and touches only what
// differs: the hidden flag and the roles of the entries it holds, the
// entries new in the store, the entries the store no longer has and the
// groups' participants. Rows are never rebuilt, so the lists over the roster
// keep their order, their current row and their scroll position.
class RosterSync : public QObject
{
    Q_OBJECT
public:
    RosterSync(data::Account *account, service::store::RosterStore *rosterStore, service::store::RoleStore *roleStore,
               QObject *parent = nullptr);
    ~RosterSync() override;

    // Starts a pass (the first load while the list is empty); one asked for
    // during a pass runs after it.
    void start();
    // Drops the pass that runs and the one asked for.
    void cancel();
    bool isRunning() const { return m_phase != Phase::Idle; }

    // The share of one event-loop turn a slice may take.
    static constexpr qint64 SliceNs = 4'000'000;

signals:
    // After the first load and after every pass.
    void synchronized(bool firstLoad);

private:
    enum class Phase {
        Idle,
        Load,
        LoadGroups,
        Rows,
        NewItems,
        Missing,
        Groups
    };

    void runSlice();
    bool stepLoad();
    void finishRows();
    bool stepLoadGroups();
    void finishLoad();
    bool stepRows();
    bool stepNewItems();
    bool stepMissing();
    bool stepGroups();
    void finishPass();
    void syncGroup(const data::RosterItemPtr &item);

    data::Account *m_account;
    service::store::RosterStore *m_rosterStore;
    service::store::RoleStore *m_roleStore;

    Phase m_phase = Phase::Idle;
    bool m_again = false;
    bool m_scheduled = false;
    // The pass's progress: the last row id read, the names seen, the names
    // new to the list with their roles, the list's items and groups to check.
    qint64 m_lastId = 0;
    QSet<QString> m_seen;
    QStringList m_newNames;
    QHash<QString, QSet<QString>> m_newRoles;
    qsizetype m_next = 0;
    QList<data::RosterItemPtr> m_items;
    // The first load's groups, which read their participants once the list
    // holds every entry, and whether it fills the empty list.
    QStringList m_loadedGroups;
    bool m_initializing = false;
};

} // namespace ui
