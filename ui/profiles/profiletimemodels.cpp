/*
 * Serves a fixed run of consecutive integers to views as a flat, read-only list. The base class
 * fills the list once in its constructor, and the hour and minute models only choose the bounds.
 */
#include "ui/profiles/profiletimemodels.h"

namespace ui {

TimeValueModel::TimeValueModel(int first, int last, QObject *parent) : QAbstractListModel(parent)
{
    for (int value = first; value <= last; ++value)
        m_values << value;
}

TimeValueModel::~TimeValueModel() = default;

int TimeValueModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant TimeValueModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_values.size())
        return QVariant();
    const int value = m_values.at(index.row());
    switch (role) {
    case NameRole:
        // Width 2, base 10, filled with zeros: 7 gives "07", 12 stays "12".
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    case ValRole:
        return value;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimeValueModel::roleNames() const
{
    return {{NameRole, "name"}, {ValRole, "val"}};
}

HourModel::HourModel(bool twelveHourClock, QObject *parent)
    : TimeValueModel(twelveHourClock ? 1 : 0, twelveHourClock ? 12 : 23, parent)
{}

MinuteModel::MinuteModel(QObject *parent) : TimeValueModel(0, 59, parent) {}

} // namespace ui
