#include "ui/teams/teamdetailsproxymodel.h"

namespace ui {

TeamDetailsProxyModel::TeamDetailsProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // A changed state moves the agent to its section.
    setSortRole(data::queue::TeamMembers::MemberStateRole);
}

TeamDetailsProxyModel::~TeamDetailsProxyModel() = default;

void TeamDetailsProxyModel::setMembers(data::queue::TeamMembers *members)
{
    m_members = members;
    setSourceModel(members);
    emit membersChanged();
    invalidate();
    sort(0, Qt::AscendingOrder);
}

data::queue::TeamMember *TeamDetailsProxyModel::memberAt(const QModelIndex &sourceIndex) const
{
    if (!sourceModel())
        return nullptr;
    return sourceIndex.data(data::queue::TeamMembers::MemberRole).value<data::queue::TeamMember *>();
}

bool TeamDetailsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const data::queue::TeamMember *l = memberAt(left);
    const data::queue::TeamMember *r = memberAt(right);
    if (!l || !r)
        return false;
    const int leftState = l->memberPresence()->agentState();
    const int rightState = r->memberPresence()->agentState();
    if (leftState != rightState)
        return leftState < rightState;
    const data::RosterUserPtr leftUser = l->member();
    const data::RosterUserPtr rightUser = r->member();
    const QString leftName = leftUser ? leftUser->fullName() : QString();
    const QString rightName = rightUser ? rightUser->fullName() : QString();
    return leftName.compare(rightName, Qt::CaseSensitive) < 0;
}

} // namespace ui
