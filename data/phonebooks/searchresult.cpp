/*
 * Keeps the results opened from searches and presents them sorted and filtered. The list model
 * stores shared results in order of arrival and exposes type, time and payload as roles. The proxy
 * reads those same roles to compare rows and to leave out hidden contacts, so its source model has
 * to answer them. A changed sort type takes effect through resort().
 */
#include "data/phonebooks/searchresult.h"

#include "data/rosteritem.h"
#include "util/threadparent.h"

namespace data::ui::search {

SearchResult::SearchResult(const QVariant &result, int type, const QDateTime &timestamp)
    : QObject(util::threadParent()), m_result(result), m_type(type), m_timestamp(timestamp)
{}

SearchResult::~SearchResult() = default;

QSharedPointer<SearchResult> SearchResult::create(const QVariant &result, int type, const QDateTime &timestamp)
{
    // Shared owners decide the life; the thread parent only adopts it.
    return QSharedPointer<SearchResult>(new SearchResult(result, type, timestamp), [](SearchResult *object) {
        object->setParent(nullptr);
        delete object;
    });
}

void SearchResult::setType(int type)
{
    // Signals even when the type is unchanged.
    m_type = type;
    emit typeChanged();
}

SearchResultList::SearchResultList(QObject *parent) : QAbstractListModel(parent) {}

SearchResultList::~SearchResultList() = default;

int SearchResultList::rowCount(const QModelIndex &) const
{
    return int(m_results.size());
}

QVariant SearchResultList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_results.size())
        return {};
    const SearchResultPtr &result = m_results.at(index.row());
    switch (role) {
    case ResultTypeRole:
        return result->type();
    case ResultTimeStampRole:
        // Given as milliseconds since the epoch, a plain number that the proxy can compare.
        return result->timestamp().toMSecsSinceEpoch();
    case ResultPhonebookRole:
    case ResultJournalEntryRole:
    case ResultContactRole:
    case ResultChatMessageRole:
        return result->result();
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultList::roleNames() const
{
    return {{ResultTypeRole, "resultType"},           {ResultTimeStampRole, "resultTimeStamp"},
            {ResultPhonebookRole, "resultPhonebook"}, {ResultJournalEntryRole, "resultJournalEntry"},
            {ResultContactRole, "resultContact"},     {ResultChatMessageRole, "resultChatMessage"}};
}

void SearchResultList::appendResults(const QList<SearchResultPtr> &results)
{
    // An empty batch would announce a range that ends before it starts.
    if (results.isEmpty())
        return;
    const int first = rowCount();
    // With 3 results held and 2 added, the new rows are 3 to 4.
    beginInsertRows(QModelIndex(), first, first + int(results.size()) - 1);
    m_results.append(results);
    endInsertRows();
}

void SearchResultList::clear()
{
    if (m_results.isEmpty())
        return;
    beginResetModel();
    m_results.clear();
    endResetModel();
}

SearchResultProxyModel::SearchResultProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

SearchResultProxyModel::~SearchResultProxyModel() = default;

void SearchResultProxyModel::setModel(QAbstractItemModel *model)
{
    setSourceModel(model);
    resort();
}

void SearchResultProxyModel::resort()
{
    // Invalidating runs the filter again too, which matters when a contact was hidden or shown
    // since the last pass. The sort call is needed because a proxy keeps the source order, without
    // asking lessThan(), until a sort column is set.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

void SearchResultProxyModel::setSortType(int sortType)
{
    if (sortType == m_sortType)
        return;
    // This stores and announces the type but does not reorder the rows itself; call resort()
    // afterwards.
    m_sortType = sortType;
    emit sortTypeChanged();
}

bool SearchResultProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *model = sourceModel();
    switch (m_sortType) {
    case 0:
        // Ascending by the enum values, so contacts (1) come before phonebook entries (2), chats
        // (3) and journal entries (4).
        return model->data(left, SearchResultList::ResultTypeRole).toInt()
               < model->data(right, SearchResultList::ResultTypeRole).toInt();
    case 1:
        // The sides are swapped to put the newest first under an ascending sort: for left 2000 and
        // right 1000 the test is 1000 < 2000, so the later result goes ahead.
        return model->data(right, SearchResultList::ResultTimeStampRole).toLongLong()
               < model->data(left, SearchResultList::ResultTimeStampRole).toLongLong();
    default:
        // An unknown type treats all rows as equal, and the stable sort then leaves them in source
        // order.
        return false;
    }
}

bool SearchResultProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    // Hiding applies to contacts; other kinds pass without a look at their payload.
    if (model->data(index, SearchResultList::ResultTypeRole).toInt() != SearchResult::ContactsResult)
        return true;
    // The contact is read where the list keeps it, under "resultContact".
    const QVariant value = model->data(index, SearchResultList::ResultContactRole);
    // A payload of another type, or a wrapper whose item is null, cannot be asked whether it is
    // hidden, so its row stays visible.
    if (value.canConvert<RosterItemQmlProxy>()) {
        if (const RosterItem *item = value.value<RosterItemQmlProxy>().item())
            return !item->isHidden();
    }
    return true;
}

} // namespace data::ui::search
