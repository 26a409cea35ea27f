/*
 * Serves a flat list of instance names to views and proxies, read through one role and replaced as
 * a whole by setInstances.
 */
#include "accesstokeninstanceslistmodel.h"

namespace data {

AccessTokenInstancesListModel::AccessTokenInstancesListModel(QObject *parent) : QAbstractListModel(parent) {}

int AccessTokenInstancesListModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_instances.size());
}

QVariant AccessTokenInstancesListModel::data(const QModelIndex &index, int role) const
{
    // Other roles, Qt::DisplayRole included, and rows outside the list get an invalid QVariant; an
    // invalid index has row -1 and ends here too.
    if (role != InstanceNameRole || index.row() < 0 || index.row() >= m_instances.size())
        return QVariant();
    return m_instances.at(index.row());
}

QHash<int, QByteArray> AccessTokenInstancesListModel::roleNames() const
{
    return {{InstanceNameRole, QByteArrayLiteral("instanceName")}};
}

void AccessTokenInstancesListModel::setInstances(const QStringList &instances)
{
    // A reset keeps views and proxies consistent with the new rows.
    beginResetModel();
    m_instances = instances;
    endResetModel();
}

} // namespace data
