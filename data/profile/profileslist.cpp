/*
 * Keeps the status profiles as a flat list model and tells attached views when its rows go.
 */
#include "profileslist.h"

namespace data::profile {

ProfilesList::ProfilesList(QObject *parent) : QAbstractListModel(parent) {}

ProfilesList::~ProfilesList() = default;

int ProfilesList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_profiles.size());
}

QVariant ProfilesList::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

void ProfilesList::clear()
{
    if (m_profiles.isEmpty())
        return;
    // The last row is inclusive: three profiles remove 0 to 2, while an empty list would give -1.
    beginRemoveRows(QModelIndex(), 0, int(m_profiles.size()) - 1);
    m_profiles.clear();
    endRemoveRows();
    emit listChanged();
}

} // namespace data::profile
