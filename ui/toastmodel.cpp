#include "toastmodel.h"

namespace ui {

ToastModel::ToastModel(QObject *parent) : QAbstractListModel(parent) {}

int ToastModel::rowCount(const QModelIndex &) const
{
    return int(m_toasts.size());
}

// Answers an empty wrapper, never an invalid variant, so that a delegate
// still bound to a vanished row reads a null item.
QVariant ToastModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row >= 0 && row < m_toasts.size() && role == ToastRole)
        return QVariant::fromValue(data::ui::ToastQmlProxy(m_toasts.at(row)));
    return QVariant::fromValue(data::ui::ToastQmlProxy());
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return {{ToastRole, "toast"}};
}

void ToastModel::insertToast(const data::ui::ToastPtr &toast, int row)
{
    if (row < 0 || row > m_toasts.size())
        row = int(m_toasts.size());
    beginInsertRows(QModelIndex(), row, row);
    m_toasts.insert(row, toast);
    endInsertRows();
}

void ToastModel::removeToastAt(int row)
{
    if (row < 0 || row >= m_toasts.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
}

} // namespace ui
