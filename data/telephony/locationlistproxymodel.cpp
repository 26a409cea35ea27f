/*
 * Narrows a location list by a search text and puts it in order. A changed filter leads to
 * invalidateList, after which the base class asks filterAcceptsRow about the source rows and
 * lessThan about their order.
 */
#include "data/telephony/locationlistproxymodel.h"

#include "data/telephony/dynamiclocation.h"
#include "data/telephony/locationlistmodel.h"

namespace data {

LocationListProxyModel::LocationListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

LocationListProxyModel::~LocationListProxyModel() = default;

void LocationListProxyModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateList();
    emit filterChanged();
}

void LocationListProxyModel::invalidateList()
{
    QAbstractItemModel *source = sourceModel();
    // Detaching and reattaching the source drops the whole row mapping, so views see a model reset
    // and lose selection and scroll position.
    setSourceModel(nullptr);
    setSourceModel(source);
    sort(0, Qt::AscendingOrder);
}

bool LocationListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto proxy = index.data(LocationListModel::LocationRole).value<DynamicLocationQmlProxy>();
    // A row without a location object stays visible whatever the filter says.
    if (!proxy.item())
        return true;
    return proxy.item()->displayName().contains(m_filter, Qt::CaseInsensitive);
}

bool LocationListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    // The location model supplies sort keys by row, which saves a variant and a string per
    // comparison; other sources are compared by display name.
    if (const auto *model = qobject_cast<const LocationListModel *>(sourceModel())) {
        return model->sortKeyAt(left.row()) < model->sortKeyAt(right.row());
    }
    return QString::compare(left.data(LocationListModel::DisplayNameRole).toString(),
                            right.data(LocationListModel::DisplayNameRole).toString(), Qt::CaseInsensitive)
           < 0;
}

} // namespace data
