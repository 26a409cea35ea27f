#include "data/locationlistmodel.h"

namespace data {

LocationListModel::LocationListModel(QObject *parent) : QAbstractListModel(parent) {}

LocationListModel::~LocationListModel() = default;

int LocationListModel::rowCount(const QModelIndex &) const
{
    return int(m_locations.size());
}

QVariant LocationListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_locations.size() || !m_locations.at(row))
        return QVariant::fromValue(DynamicLocationQmlProxy());
    const DynamicLocationPtr &location = m_locations.at(row);
    switch (role) {
    case LocationRole:
        return QVariant::fromValue(DynamicLocationQmlProxy(location));
    case DisplayNameRole:
        return location->displayName();
    default:
        return QVariant::fromValue(DynamicLocationQmlProxy());
    }
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return {{LocationRole, "location"}, {DisplayNameRole, "displayName"}};
}

void LocationListModel::setLocations(QList<DynamicLocationPtr> locations)
{
    beginResetModel();
    m_locations.swap(locations);
    endResetModel();
    // The previous objects are released here, after the views let go of them.
}

void LocationListModel::appendLocation(const DynamicLocationPtr &location)
{
    const int row = int(m_locations.size());
    beginInsertRows(QModelIndex(), row, row);
    m_locations.append(location);
    endInsertRows();
}

} // namespace data
