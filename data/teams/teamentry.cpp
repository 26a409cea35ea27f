/*
 * Builds a team's roster entry and links its parts: changes of the team presence become roster
 * presence changes, both unread signals feed one unreadCountChanged, and the waiting calls get a
 * sorted proxy. Agent counts are taken from the member list at each call, with nothing cached.
 */
#include "teamentry.h"

#include <QSqlRecord>

#include "data/recordcolumns.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/teams/teamwaitingcallsproxymodel.h"
#include "util/numbers.h"

namespace data {

// The four parts are children of this entry, so QObject deletes them with it.
TeamEntry::TeamEntry(const QString &name)
    : RosterItem(name), m_teamPresence(new TeamPresence(this)), m_members(new queue::TeamMembers(this)),
      m_waitingCalls(new queue::TeamWaitingCalls(this)),
      m_waitingCallsProxyModel(new queue::TeamWaitingCallsProxyModel(this))
{
    connect(m_teamPresence, &TeamPresence::teamPresenceChanged, this, &RosterItem::presenceChanged);
    connect(m_teamPresence, &TeamPresence::agentStateChanged, this, &RosterItem::presenceChanged);
    connect(this, &RosterItem::unreadCallsChanged, this, &TeamEntry::unreadCountChanged);
    connect(this, &RosterItem::unreadMessagesChanged, this, &TeamEntry::unreadCountChanged);
    m_waitingCallsProxyModel->setSourceModel(m_waitingCalls);
    // Ascending with the proxy's lessThan puts the longest wait first; without this call the proxy
    // keeps the source order.
    m_waitingCallsProxyModel->sort(0, Qt::AscendingOrder);
}

TeamEntry::~TeamEntry() = default;

TeamPtr TeamEntry::createShared(const QString &name)
{
    return TeamPtr(new TeamEntry(name));
}

void TeamEntry::setHasWaba(bool hasWaba)
{
    if (hasWaba == m_hasWaba)
        return;
    m_hasWaba = hasWaba;
    emit hasWabaChanged();
}

int TeamEntry::availableAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentAvailable);
}

int TeamEntry::pausedAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentPaused);
}

int TeamEntry::inactiveAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentOffline);
}

int TeamEntry::presence() const
{
    switch (m_teamPresence->agentState()) {
    case TeamPresence::AgentAvailable:
        return 0;
    case TeamPresence::AgentPaused:
        return 1;
    // AgentOffline (3) and AgentNotMember both give 4, so the result is not simply the enum value.
    default:
        return 4;
    }
}

void TeamEntry::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    // The base fields are taken over first, so they are already current when hasWabaChanged goes
    // out.
    RosterItem::updateFromRecord(record);
    setHasWaba(util::integerOf<qint64>(columns.value(QStringLiteral("has_waba")), 0, util::Fraction::Truncate) != 0);
}

} // namespace data
