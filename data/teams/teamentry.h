/*
 * Declares the roster item for a call queue and the small value type that carries it into QML. The
 * entry owns its presence, member list, waiting calls and their sorted proxy, and exposes them as
 * constant pointers: the objects stay the same while their contents change and announce
 * themselves. Entries are made through createShared() alone, so each starts life in a TeamPtr.
 */
#pragma once

#include "data/rosteritem.h"
#include "util/qmlshared.h"

namespace data {
// Forward declarations suffice for the pointers here; the Q_MOC_INCLUDE lines give the generated
// meta-object code the full types.
class TeamPresence;
namespace queue {
class TeamMembers;
class TeamWaitingCalls;
class TeamWaitingCallsProxyModel;
} // namespace queue

class TeamEntry;
using TeamPtr = QSharedPointer<TeamEntry>;

// A team (call queue) as a roster item, named by its resource path
// (queues/queue-N).
class TeamEntry : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/teams/teampresence.h")
    Q_MOC_INCLUDE("data/teams/teammembers.h")
    Q_MOC_INCLUDE("data/teams/teamwaitingcalls.h")
    Q_MOC_INCLUDE("data/teams/teamwaitingcallsproxymodel.h")
    Q_PROPERTY(data::TeamPresence *teamPresence READ teamPresence CONSTANT)
    Q_PROPERTY(data::queue::TeamMembers *members READ members CONSTANT)
    Q_PROPERTY(data::queue::TeamWaitingCalls *waitingCalls READ waitingCalls CONSTANT)
    Q_PROPERTY(data::queue::TeamWaitingCallsProxyModel *waitingCallsProxyModel READ waitingCallsProxyModel CONSTANT)
    // Counted on every read: views read them again when they rebuild.
    Q_PROPERTY(int availableAgentsCnt READ availableAgentsCnt CONSTANT)
    Q_PROPERTY(int pausedAgentsCnt READ pausedAgentsCnt CONSTANT)
    Q_PROPERTY(int inactiveAgentsCnt READ inactiveAgentsCnt CONSTANT)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)

public:
    ~TeamEntry() override;

    static TeamPtr createShared(const QString &name);

    // The pointers returned by these four getters belong to the entry and must not be deleted or
    // used after it is gone.
    TeamPresence *teamPresence() const { return m_teamPresence; }
    queue::TeamMembers *members() const { return m_members; }
    queue::TeamWaitingCalls *waitingCalls() const { return m_waitingCalls; }
    queue::TeamWaitingCallsProxyModel *waitingCallsProxyModel() const { return m_waitingCallsProxyModel; }
    int availableAgentsCnt() const;
    int pausedAgentsCnt() const;
    int inactiveAgentsCnt() const;
    // Sum of two base counters, which is why either one's signal raises unreadCountChanged.
    int unreadCount() const { return unreadCalls() + unreadMessages(); }

    // A messenger business account is attached to the team.
    bool hasWaba() const { return m_hasWaba; }
    void setHasWaba(bool hasWaba);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    // Derived from the agent state in teamPresence(): 0 available, 1 paused, 4 otherwise.
    int presence() const override;

signals:
    // The entry itself does not emit the request signals from here down to doUnpause().
    void doLogin();
    void doLogout();
    void loginUser(QString username);
    void logoutUser(QString username);
    void doPause(QString pauseReason);
    void doUnpause();
    void hasWabaChanged();
    void unreadCountChanged();

private:
    explicit TeamEntry(const QString &name);

    TeamPresence *m_teamPresence;
    queue::TeamMembers *m_members;
    queue::TeamWaitingCalls *m_waitingCalls;
    queue::TeamWaitingCallsProxyModel *m_waitingCallsProxyModel;
    bool m_hasWaba = false;
};

// Value wrapper for QML: item() gives the raw object, itemPtr() the shared pointer for C++ callers
// that must keep the entry alive.
class TeamEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::TeamEntry *item READ item CONSTANT)
public:
    TeamEntryQmlProxy() = default;
    explicit TeamEntryQmlProxy(const TeamPtr &item) : m_item(item) {}
    TeamEntry *item() const { return m_item.data(); }
    TeamPtr itemPtr() const { return m_item; }
    bool operator==(const TeamEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<TeamEntry> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::TeamPtr)
