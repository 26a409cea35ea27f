#include "ui/actions/actionslistproxymodel.h"

#include "data/actions/action.h"
#include "ui/actions/actionlist.h"

namespace ui {

ActionsListProxyModel::ActionsListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void ActionsListProxyModel::setFilterType(int filterType)
{
    m_filterType = filterType;
    emit filterTypeChanged();
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool ActionsListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterType == 0)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto *action = sourceModel()->data(index, ActionList::ActionRole).value<data::Action *>();
    return action && !action->favorite() && action->enabled();
}

bool ActionsListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return QVariant::compare(sourceModel()->data(left, ActionList::TimestampRole),
                             sourceModel()->data(right, ActionList::TimestampRole))
           == QPartialOrdering::Less;
}

} // namespace ui
