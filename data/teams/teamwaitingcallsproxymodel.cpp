/*
 * Orders waiting calls by elapsed time, longest first, by reversing the usual less-than.
 */
#include "data/teams/teamwaitingcallsproxymodel.h"

#include "data/teams/teamwaitingcalls.h"

namespace data::queue {

TeamWaitingCallsProxyModel::TeamWaitingCallsProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

TeamWaitingCallsProxyModel::~TeamWaitingCallsProxyModel() = default;

bool TeamWaitingCallsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *l = left.data(TeamWaitingCalls::WaitingCallRole).value<TeamCallWaiting *>();
    const auto *r = right.data(TeamWaitingCalls::WaitingCallRole).value<TeamCallWaiting *>();
    if (!l || !r)
        return false;
    // Of 90 and 30 seconds, 90 sorts as the lesser and comes first. Running waits grow alike, so
    // time passing does not call for a new sort.
    return l->waitingSeconds() > r->waitingSeconds();
}

} // namespace data::queue
