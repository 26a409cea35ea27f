/*
 * Supplies the choices of a status picker through two append-only models, one for colours and one
 * for icons. Each keeps its entries by value in insertion order and hands out single fields by
 * role, under the names that roleNames gives to QML. Whoever fills the models thus fixes the order
 * shown.
 */
#include "statuslists.h"

namespace data::profile {

StatusColorList::StatusColorList(QObject *parent) : QAbstractListModel(parent) {}

StatusColorList::~StatusColorList() = default;

int StatusColorList::rowCount(const QModelIndex &) const
{
    return int(m_colors.size());
}

QVariant StatusColorList::data(const QModelIndex &index, int role) const
{
    // The default index has row -1, so it is turned away here together with rows past the end.
    if (index.row() < 0 || index.row() >= m_colors.size())
        return QVariant();
    const StatusColor &color = m_colors.at(index.row());
    switch (role) {
    case NameRole:
        return color.name;
    case ColorRole:
        return color.color;
    case ColorValRole:
        // An enum has no QVariant constructor of its own; fromValue keeps its type, where a plain
        // conversion would reduce it to a number.
        return QVariant::fromValue(color.colorVal);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StatusColorList::roleNames() const
{
    return {{NameRole, "name"}, {ColorRole, "color"}, {ColorValRole, "colorVal"}};
}

void StatusColorList::addStatusColor(const StatusColor &color)
{
    // Announced before the append, because views must learn of the row while the old count still
    // holds; with four colours stored the new row is 4.
    beginInsertRows(QModelIndex(), int(m_colors.size()), int(m_colors.size()));
    m_colors.append(color);
    endInsertRows();
}

StatusIconList::StatusIconList(QObject *parent) : QAbstractListModel(parent) {}

StatusIconList::~StatusIconList() = default;

int StatusIconList::rowCount(const QModelIndex &) const
{
    return int(m_icons.size());
}

QVariant StatusIconList::data(const QModelIndex &index, int role) const
{
    // The check covers both ends, as at() requires an index within the list.
    if (index.row() < 0 || index.row() >= m_icons.size())
        return QVariant();
    const StatusIcon &icon = m_icons.at(index.row());
    switch (role) {
    case IconRole:
        return icon.icon;
    case IconSectionRole:
        return icon.section;
    case IconValRole:
        // Keeps the enum type, so that QML can pass the value back to a property of the same type.
        return QVariant::fromValue(icon.iconVal);
    case IconNameRole:
        return icon.name;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StatusIconList::roleNames() const
{
    return {{IconRole, "icon"}, {IconSectionRole, "iconSection"}, {IconValRole, "iconVal"}, {IconNameRole, "iconName"}};
}

void StatusIconList::addStatusIcon(const StatusIcon &icon)
{
    // The icon goes to the end whatever its section is; nothing is sorted here.
    beginInsertRows(QModelIndex(), int(m_icons.size()), int(m_icons.size()));
    m_icons.append(icon);
    endInsertRows();
}

} // namespace data::profile
