/*
 * Presents the members of a queue as list rows, each pairing a roster user with an agent state.
 * Both updateMember overloads lead into one template that finds the row by bare JID and adds or
 * refreshes it, while removeMissingMembers drops rows by user name. m_members backs every row, so
 * its insertions and removals stand between the model's begin and end calls.
 */
#include "data/queue/teammembers.h"

#include <QSet>

#include "cmd/queue/queuememberstate.h"
#include "team.pb.h"

namespace data::queue {

TeamMembers::TeamMembers(QObject *parent) : QAbstractListModel(parent) {}

TeamMembers::~TeamMembers() = default;

int TeamMembers::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row and has no children.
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
        // A member may have no user; such a row is passed over here and in indexOfMember.
        const RosterUserPtr user = member->member();
        if (user && user->name() == name)
            return member;
    }
    return {};
}

int TeamMembers::indexOfMember(const QString &bareJid) const
{
    for (int row = 0; row < count(); ++row) {
        const RosterUserPtr user = m_members.at(row)->member();
        if (user && user->bareJid() == bareJid)
            return row;
    }
    return -1;
}

template<typename State>
void TeamMembers::update(const RosterUserPtr &user, const State &state)
{
    if (!user)
        return;
    const int row = indexOfMember(user->bareJid());
    if (row < 0) {
        beginInsertRows(QModelIndex(), count(), count());
        // The state is applied before the row is announced as inserted, so a view's first read
        // already gets the right agentState.
        TeamMemberPtr member(new TeamMember(user, this));
        member->memberPresence()->updateFromQueueMemberState(state);
        m_members.append(member);
        endInsertRows();
        emit membersChanged();
    } else if (m_members.at(row)->memberPresence()->updateFromQueueMemberState(state)) {
        // A members event lists every agent: only the changed rows are announced.
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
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
    // The row advances only past members that stay. With rows A, B, C and B unlisted, removing row
    // 1 moves C there, and the next pass tests it. A member without a user goes too, and an event
    // without states empties the list.
    for (int row = 0; row < count();) {
        const RosterUserPtr user = m_members.at(row)->member();
        if (user && listed.contains(user->name())) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_members.removeAt(row);
        endRemoveRows();
        removed = true;
    }
    // One signal covers the whole pass, however many rows went.
    if (removed)
        emit membersChanged();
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
