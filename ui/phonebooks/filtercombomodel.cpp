#include "ui/phonebooks/filtercombomodel.h"

namespace ui {

FilterComboModel::FilterComboModel(QObject *parent) : QAbstractListModel(parent) {}

FilterComboModel::~FilterComboModel() = default;

int FilterComboModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant FilterComboModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return {};
    switch (role) {
    case NameRole:
        return m_texts.value(row);
    case FilterRole:
        return row;
    default:
        return {};
    }
}

QHash<int, QByteArray> FilterComboModel::roleNames() const
{
    return {{NameRole, "name"}, {FilterRole, "filter"}};
}

void FilterComboModel::setText(int filter, const QString &text)
{
    m_texts.insert(filter, text);
    const QModelIndex changed = index(filter, 0);
    emit dataChanged(changed, changed, {});
}

} // namespace ui
