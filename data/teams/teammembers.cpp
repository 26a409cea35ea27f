/*
 * Keeps a team's agents as list rows and merges queue member records into them. Both
 * updateMember() overloads run through one template, which appends a row for an unknown bare JID
 * or refreshes the existing one. Between beginUpdates() and endUpdates() changed rows are merged
 * into one range, which removals adjust as rows shift. The JID index is only a hint and may be
 * stale.
 */
#include "data/teams/teammembers.h"

#include <QSet>

#include "cmd/queue/queuememberstate.h"
#include "team.pb.h"

namespace data::queue {

TeamMembers::TeamMembers(QObject *parent) : QAbstractListModel(parent) {}

TeamMembers::~TeamMembers() = default;

int TeamMembers::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TeamMembers::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const TeamMemberPtr &member = m_members.at(index.row());
    switch (role) {
    case MemberRole:
        return QVariant::fromValue(member.data());
    case MemberStateRole:
        return int(member->memberPresence()->agentState());
    default:
        return {};
    }
}

QHash<int, QByteArray> TeamMembers::roleNames() const
{
    return {{MemberRole, "member"}, {MemberStateRole, "memberState"}};
}

TeamMemberPtr TeamMembers::getTeamMemberByName(const QString &name) const
{
    for (const TeamMemberPtr &member : m_members) {
        const RosterUserPtr user = member->member();
        if (user && user->name() == name)
            return member;
    }
    return {};
}

int TeamMembers::indexOfMember(const QString &bareJid) const
{
    // The indexed row is used only if its user still has this JID; otherwise the scan below
    // decides.
    const int known = m_rowByJid.value(bareJid, -1);
    if (known >= 0 && known < count()) {
        const RosterUserPtr user = m_members.at(known)->member();
        if (user && user->bareJid() == bareJid)
            return known;
    }
    for (int row = 0; row < count(); ++row) {
        const RosterUserPtr user = m_members.at(row)->member();
        if (user && user->bareJid() == bareJid)
            return row;
    }
    return -1;
}

template<typename State> void TeamMembers::update(const RosterUserPtr &user, const State &state)
{
    if (!user)
        return;
    // A member whose roster user is gone is not found here, so the same JID returning with a new
    // user gets a new row.
    const int row = indexOfMember(user->bareJid());
    if (row < 0) {
        beginInsertRows(QModelIndex(), count(), count());
        TeamMemberPtr member(new TeamMember(user, this));
        // Filled before the append, so a view reading the new row sees its real state.
        member->memberPresence()->updateFromQueueMemberState(state);
        m_members.append(member);
        m_rowByJid.insert(user->bareJid(), count() - 1);
        endInsertRows();
        emit membersChanged();
    } else if (m_members.at(row)->memberPresence()->updateFromQueueMemberState(state)) {
        // A members event lists every agent: only the changed rows are announced.
        rowChanged(row);
    }
}

void TeamMembers::rowChanged(int row)
{
    if (m_updateDepth == 0) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {MemberStateRole});
        return;
    }
    // Rows 5 and then 2 give the range 2 to 5, so the unchanged rows 3 and 4 are announced too. -1
    // means no row yet and must not win the minimum.
    m_firstChanged = m_firstChanged < 0 ? row : qMin(m_firstChanged, row);
    m_lastChanged = qMax(m_lastChanged, row);
}

void TeamMembers::beginUpdates()
{
    ++m_updateDepth;
}

void TeamMembers::endUpdates()
{
    // Without an open beginUpdates() this does nothing; in a nest only the outermost call goes on.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    const int first = m_firstChanged;
    const int last = qMin(m_lastChanged, count() - 1);
    // Cleared before the signal, so a slot that opens a new batch starts with an empty range.
    m_firstChanged = m_lastChanged = -1;
    if (first >= 0 && first <= last)
        emit dataChanged(index(first), index(last), {MemberStateRole});
}

void TeamMembers::reindex()
{
    m_rowByJid.clear();
    for (int row = 0; row < count(); ++row) {
        if (const RosterUserPtr user = m_members.at(row)->member())
            m_rowByJid.insert(user->bareJid(), row);
    }
}

void TeamMembers::updateMember(const RosterUserPtr &user, const vx::proto::team::QueueMemberState &state)
{
    update(user, state);
}

void TeamMembers::updateMember(const RosterUserPtr &user, const vx::cmd::queue::QueueMemberState &state)
{
    update(user, state);
}

void TeamMembers::removeMissingMembers(const vx::proto::team::QueueMemberStatesEvent &event)
{
    QSet<QString> listed;
    for (const auto &state : event.member_states())
        listed.insert(QString::fromStdString(state.name()));
    bool removed = false;
    for (int row = 0; row < count();) {
        const RosterUserPtr user = m_members.at(row)->member();
        // Matched by resource name, unlike the look-up by JID in update().
        if (user && listed.contains(user->name())) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_members.removeAt(row);
        // Gathered changes behind the removed row move up with their rows.
        if (m_firstChanged > row)
            --m_firstChanged;
        // With 2 to 5 gathered, removing row 3 leaves 2 to 4. With only row 3 gathered, removing
        // it gives first 3 and last 2, which the next check turns into an empty range.
        if (m_lastChanged >= row)
            --m_lastChanged;
        if (m_lastChanged < m_firstChanged)
            m_firstChanged = m_lastChanged = -1;
        endRemoveRows();
        removed = true;
    }
    if (removed) {
        // Done once after the loop; until then stale index entries are caught by the check in
        // indexOfMember().
        reindex();
        emit membersChanged();
    }
}

int TeamMembers::countByAgentState(TeamPresence::AgentState state) const
{
    int n = 0;
    for (const TeamMemberPtr &member : m_members) {
        if (member->memberPresence()->agentState() == state)
            ++n;
    }
    return n;
}

} // namespace data::queue
