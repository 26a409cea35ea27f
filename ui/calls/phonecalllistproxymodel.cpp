/*
 * Filters the account's calls by mode, leaves out the active call, and keeps the count property's
 * notifications in step with the rows.
 */
#include "ui/calls/phonecalllistproxymodel.h"

#include "data/call/phonecalllist.h"

namespace ui {

PhonecallListProxyModel::PhonecallListProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // The call list announces a call's change for this role, which makes the
    // proxy filter that row again.
    setFilterRole(data::call::PhonecallList::PhonecallRole);
    // Silent during refilter(), where one invalidation can raise several of these signals; the
    // setter then notifies once.
    const auto rowsChanged = [this] {
        if (!m_refiltering)
            emit countChanged();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(this, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, rowsChanged);
}

void PhonecallListProxyModel::refilter()
{
    // The setters announce the count themselves, once.
    m_refiltering = true;
    invalidate();
    m_refiltering = false;
}

void PhonecallListProxyModel::setFilterMode(FilterMode mode)
{
    // Stored before refiltering, because filterAcceptsRow() reads it while the rows are tested
    // again.
    m_filterMode = mode;
    refilter();
    emit filterModeChanged();
    emit countChanged();
}

void PhonecallListProxyModel::setActiveCallId(qint64 id)
{
    if (id == m_activeCallId)
        return;
    m_activeCallId = id;
    refilter();
    emit activeCallIdChanged();
    emit countChanged();
}

bool PhonecallListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto *call =
            index.data(data::call::PhonecallList::PhonecallRole).value<data::call::PhonecallQmlProxy>().item();
    // Tested before the mode, so with active id 7, call 7 is hidden even under ShowAll.
    if (!call || call->id() == m_activeCallId)
        return false;
    switch (m_filterMode) {
    case ShowAll:
        return true;
    case ShowHoldCalls:
        return call->state() == data::call::Phonecall::Hold;
    case ShowBusyCalls:
        return call->state() == data::call::Phonecall::Busy;
    case ShowConferenceCalls:
        return call->inConference();
    }
    // Reached for a mode outside the enum, such as 9 from QML, and then the list is empty.
    return false;
}

} // namespace ui
