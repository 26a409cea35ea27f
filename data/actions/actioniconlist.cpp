#include "data/actions/actioniconlist.h"

namespace data::action {

ActionIconList::ActionIconList(QObject *parent) : QAbstractListModel(parent) {}

int ActionIconList::rowCount(const QModelIndex &) const
{
    return int(m_entries.size());
}

QVariant ActionIconList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return {};
    const ActionIconEntry &entry = m_entries.at(row);
    switch (role) {
    case IconRole:
        return entry.icon;
    case IconValRole:
        return QVariant::fromValue(entry.iconVal);
    case IconNameRole:
        return entry.iconName;
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionIconList::roleNames() const
{
    return {{IconRole, "icon"}, {IconValRole, "iconVal"}, {IconNameRole, "iconName"}};
}

void ActionIconList::append(const ActionIconEntry &entry)
{
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    endInsertRows();
}

} // namespace data::action
