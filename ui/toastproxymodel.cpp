#include "toastproxymodel.h"

#include "data/toast.h"
#include "ui/toastmodel.h"

namespace ui {

namespace {
data::ui::Toast *toastAt(const QModelIndex &index)
{
    return index.data(ToastModel::ToastRole).value<data::ui::ToastQmlProxy>().item();
}
} // namespace

ToastProxyModel::ToastProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QSortFilterProxyModel::sourceModelChanged, this, &ToastProxyModel::refilter);
}

void ToastProxyModel::refilter()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

void ToastProxyModel::setFilterMode(FilterMode mode)
{
    m_filterMode = mode;
    refilter();
    emit filterModeChanged();
}

void ToastProxyModel::setFilter(const QString &filter)
{
    m_filter = filter;
    refilter();
    emit filterChanged();
}

bool ToastProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const data::ui::Toast *toast = toastAt(sourceModel()->index(sourceRow, 0, sourceParent));
    if (!toast)
        return false;
    const bool severe = toast->type() == data::ui::Toast::Error || toast->type() == data::ui::Toast::Critical;
    switch (m_filterMode) {
    case Critical:
        return toast->type() == data::ui::Toast::Critical;
    case Error:
        return toast->type() == data::ui::Toast::Error;
    case Info:
        return !severe && toast->interval() != -1;
    case Infinite:
        return !severe && toast->interval() == -1;
    }
    return false;
}

bool ToastProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    const data::ui::Toast *l = toastAt(left);
    const data::ui::Toast *r = toastAt(right);
    if (!l || !r)
        return false;
    return l->id() > r->id();
}

} // namespace ui
