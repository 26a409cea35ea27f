/*
 * Holds the selectable locations for QML together with two parallel string lists, the display
 * names and their case-folded sort keys. Row n means the same location in all three, so each
 * change has to touch them together. Names and keys are taken when a row enters the model, which
 * lets the sorting proxy compare plain strings without asking the location objects.
 */
#include "data/telephony/locationlistmodel.h"

#include <QCoreApplication>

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
    // A null location inside the list is answered like a missing row, so the role switch below can
    // rely on a valid pointer.
    if (row < 0 || row >= m_locations.size() || !m_locations.at(row))
        return QVariant::fromValue(DynamicLocationQmlProxy());
    const DynamicLocationPtr &location = m_locations.at(row);
    switch (role) {
    case LocationRole:
        return QVariant::fromValue(DynamicLocationQmlProxy(location));
    case DisplayNameRole:
        return m_displayNames.at(row);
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
    QStringList names;
    QStringList keys;
    names.reserve(locations.size());
    keys.reserve(locations.size());
    for (const DynamicLocationPtr &location : std::as_const(locations)) {
        // A null location still gets an empty name and key, which keeps the three lists equally
        // long.
        names.append(location ? location->displayName() : QString());
        // "Berlin" and "BERLIN" both give the key "berlin", so they sort as equal.
        keys.append(names.constLast().toCaseFolded());
    }
    // Names and keys are prepared beforehand, leaving only swaps inside the reset.
    beginResetModel();
    // After the swap the parameter holds the previous rows, which the queued call below takes
    // over. Without an application object they are destroyed on return instead.
    m_locations.swap(locations);
    m_displayNames.swap(names);
    m_sortKeys.swap(keys);
    endResetModel();
    // Thousands of locations with their devices take a while to destroy:
    // the replaced ones go from the event loop, not inside this frame.
    if (!locations.isEmpty() && QCoreApplication::instance())
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [old = std::move(locations)] {}, Qt::QueuedConnection);
}

void LocationListModel::appendLocation(const DynamicLocationPtr &location)
{
    // The size before appending is the new row's index: with 4 rows the location becomes row 4.
    // All three lists grow before endInsertRows, since views may read the row from then on.
    const int row = int(m_locations.size());
    beginInsertRows(QModelIndex(), row, row);
    m_locations.append(location);
    m_displayNames.append(location ? location->displayName() : QString());
    m_sortKeys.append(m_displayNames.constLast().toCaseFolded());
    endInsertRows();
}

} // namespace data
