#include "ui/telephony/delaymodel.h"

namespace ui {

DelayModel::DelayModel(QObject *parent) : QAbstractListModel(parent), m_values{0, 1, 3, 5, 10, 15, 20} {}

DelayModel::~DelayModel() = default;

int DelayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant DelayModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_values.size() || (role != NameRole && role != ValueRole))
        return {};
    return m_values.at(index.row());
}

QHash<int, QByteArray> DelayModel::roleNames() const
{
    return {{NameRole, "name"}, {ValueRole, "val"}};
}

void DelayModel::addValue(int value)
{
    const int row = int(m_values.size());
    beginInsertRows(QModelIndex(), row, row);
    m_values.append(value);
    endInsertRows();
}

ProfileDelayModel::ProfileDelayModel(QObject *parent) : DelayModel(parent)
{
    m_values = {Keep, 0, 1, 3, 5, 10, 15, 20};
}

ProfileDelayModel::~ProfileDelayModel() = default;

QVariant ProfileDelayModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = DelayModel::data(index, role);
    if (role == NameRole && value.isValid() && value.toInt() == Keep)
        return tr("Keep");
    return value;
}

} // namespace ui
