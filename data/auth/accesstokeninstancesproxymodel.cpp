/*
 * Narrows and orders the instance names of the source model for display. A new filter text ends in
 * invalidateList, which has filterAcceptsRow and lessThan evaluated afresh. Both read the names
 * through InstanceNameRole, so the source model has to serve that role.
 */
#include "accesstokeninstancesproxymodel.h"

#include "accesstokeninstanceslistmodel.h"

namespace data {

AccessTokenInstancesProxyModel::AccessTokenInstancesProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void AccessTokenInstancesProxyModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateList();
    emit filterChanged();
}

void AccessTokenInstancesProxyModel::invalidateList()
{
    invalidate();
    // A proxy starts with sort column -1, which keeps the source order; lessThan takes effect only
    // once a column is set.
    sort(0, Qt::AscendingOrder);
}

bool AccessTokenInstancesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString name = sourceModel()->data(index, AccessTokenInstancesListModel::InstanceNameRole).toString();
    return name.contains(m_filter, Qt::CaseSensitive);
}

bool AccessTokenInstancesProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString a = sourceModel()->data(left, AccessTokenInstancesListModel::InstanceNameRole).toString();
    const QString b = sourceModel()->data(right, AccessTokenInstancesListModel::InstanceNameRole).toString();
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace data
