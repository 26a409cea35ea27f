/*
 * Searches the account's roster for contacts and serves the hits as a sorted list model. find()
 * filters the roster and settles the count at once, then a zero timer fills the result list in a
 * later event-loop turn and sorts the proxy over it. A search serial ties that timer to its
 * search, so a replaced one adds nothing. When a listed contact's favourite flag changes, the list
 * signals the provider, which sorts again. initialize() builds the list and the proxy and has to
 * run before find().
 */
#include "contactssearchprovider.h"

#include <QTimer>

#include "data/account.h"
#include "data/rosterlist.h"

namespace service::provider {

namespace {

// Each word may match in either field, so "ann 555" finds Anna with the number 100555 although
// neither field holds both words. Without words the result is true, which is why find() returns
// early on an empty word list.
bool matchesAllWords(const data::RosterItemPtr &item, const QStringList &words)
{
    for (const QString &word : words) {
        if (!item->fullName().contains(word, Qt::CaseInsensitive)
            && !item->phoneNumber().contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QVariant emptyItem()
{
    return QVariant::fromValue(data::RosterItemQmlProxy());
}

} // namespace

// --- result list -------------------------------------------------------------

ContactsSearchResultList::ContactsSearchResultList() = default;

ContactsSearchResultList::~ContactsSearchResultList() = default;

int ContactsSearchResultList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ContactsSearchResultList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size() || !m_items.at(row))
        return emptyItem();
    const data::RosterItemPtr &item = m_items.at(row);
    switch (role) {
    case ContactRole:
        return QVariant::fromValue(data::RosterItemQmlProxy(item));
    case DisplayNameRole:
        return item->fullName();
    case SharedItemRole:
        return QVariant::fromValue(item);
    case IsFavoriteRole:
        return item->isFavorite() ? QStringLiteral("FAVORITES") : QStringLiteral("ALL");
    default:
        return emptyItem();
    }
}

QHash<int, QByteArray> ContactsSearchResultList::roleNames() const
{
    return {{ContactRole, QByteArrayLiteral("contact")},
            {DisplayNameRole, QByteArrayLiteral("displayName")},
            {SharedItemRole, QByteArrayLiteral("sharedItem")},
            {IsFavoriteRole, QByteArrayLiteral("isFavorite")}};
}

// Drops null items, items already listed and whatever exceeds the limit, in arrival order: with
// limit 3 a fourth contact changes nothing. -1 lifts the bound, while 0, the start value, lets
// nothing in.
void ContactsSearchResultList::addContact(const data::RosterItemPtr &item)
{
    if (!item || m_items.contains(item))
        return;
    if (m_limit != -1 && m_items.size() >= m_limit)
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    // One connection is kept per item so that clear() can cut them; otherwise a contact that left
    // the list would still trigger sorting, and twice once it is listed again.
    m_favouriteConnections.append(connect(item.data(), &data::RosterItem::isFavoriteChanged, this,
                                          [this](bool) { emit favoritesChanged(); }));
    endInsertRows();
}

void ContactsSearchResultList::addContacts(const QList<data::RosterItemPtr> &items)
{
    for (const data::RosterItemPtr &item : items)
        addContact(item);
}

void ContactsSearchResultList::clear()
{
    // Without rows the last index below would be -1, which is no valid range for
    // beginRemoveRows().
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    for (const QMetaObject::Connection &connection : std::as_const(m_favouriteConnections))
        disconnect(connection);
    m_favouriteConnections.clear();
    m_items.clear();
    endRemoveRows();
}

// Affects later additions only: rows already listed stay even if the new limit is lower.
void ContactsSearchResultList::setLimit(int limit)
{
    if (m_limit != limit)
        m_limit = limit;
}

// --- proxy model -------------------------------------------------------------

ContactsSearchResultListProxyModel::ContactsSearchResultListProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{}

void ContactsSearchResultListProxyModel::setSortType(int sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool ContactsSearchResultListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!left.isValid())
        return true;
    if (!right.isValid())
        return false;
    const int role = ContactsSearchResultList::SharedItemRole;
    const QVariant leftValue = left.data(role);
    const QVariant rightValue = right.data(role);
    const data::RosterItemPtr l = leftValue.value<data::RosterItemPtr>();
    const data::RosterItemPtr r = rightValue.value<data::RosterItemPtr>();
    const auto variantLess = [&] { return QVariant::compare(leftValue, rightValue) == QPartialOrdering::Less; };
    if (!l || !r)
        return variantLess();
    // Decided before the sort type is looked at, so a favourite named Zoe precedes a non-favourite
    // named Adam whatever the type.
    if (l->isFavorite() != r->isFavorite())
        return l->isFavorite();
    const auto byName = [&] { return l->fullName().compare(r->fullName(), Qt::CaseInsensitive) < 0; };
    switch (m_sortType) {
    case 0:
        return byName();
    case 1:
        return l->phoneNumber().compare(r->phoneNumber(), Qt::CaseInsensitive) < 0;
    case 2:
        // Latest activity comes first, hence the reversed comparison; equal times fall back to the
        // name.
        if (l->lastActivity() == r->lastActivity())
            return byName();
        return l->lastActivity() > r->lastActivity();
    default:
        return variantLess();
    }
}

// --- provider ----------------------------------------------------------------

ContactsSearchProvider::ContactsSearchProvider() = default;

ContactsSearchProvider::~ContactsSearchProvider() = default;

void ContactsSearchProvider::initialize()
{
    AbstractService::initialize();
    m_resultList.reset(new ContactsSearchResultList());
    m_proxyModel = new ContactsSearchResultListProxyModel(account());
    m_proxyModel->setSourceModel(m_resultList.data());
    m_proxyModel->setSortType(m_sortType);
    connect(m_resultList.data(), &ContactsSearchResultList::favoritesChanged, this, &ContactsSearchProvider::resort);
}

void ContactsSearchProvider::resort()
{
    // A favourite change reaches the proxy only through this call, so the old order has to be
    // discarded explicitly. sort() matters the first time, when the proxy has no sort column yet;
    // later the column and order are unchanged and invalidate() does the work.
    m_proxyModel->invalidate();
    m_proxyModel->sort(0, Qt::AscendingOrder);
}

void ContactsSearchProvider::find(const QString &text, int limit)
{
    setLimit(limit);
    setCount(0);
    m_foundNames.clear();
    m_resultList->clear();
    // Counted up before the return for an empty query, so clearing the search text also cancels
    // rows still waiting for the timer.
    const quint64 search = ++m_search;

    const QStringList words = data::roster::RosterList::splitSearchText(text);
    if (words.isEmpty())
        return;
    QList<data::RosterItemPtr> matches;
    for (const data::RosterItemPtr &item : account()->roster()->items()) {
        if (!item || item->isHidden() || item->isAiAgent())
            continue;
        if (matchesAllWords(item, words)) {
            matches.append(item);
            m_foundNames.insert(item->name());
        }
    }
    // Counts distinct names over all matches, regardless of the limit: 12 matches with different
    // names and limit 5 give a count of 12 and at most 5 rows.
    setCount(int(m_foundNames.size()));
    QTimer::singleShot(0, this, [this, search, matches] {
        if (search != m_search)
            return;
        m_resultList->addContacts(matches);
        resort();
    });
}

void ContactsSearchProvider::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
}

void ContactsSearchProvider::addFoundName(const QString &name)
{
    m_foundNames.insert(name);
}

void ContactsSearchProvider::setLimit(int limit)
{
    if (m_limit == limit)
        return;
    m_limit = limit;
    m_resultList->setLimit(limit);
}

void ContactsSearchProvider::setSortType(int sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    // Before initialize() there is no proxy; the type is kept and handed over when the proxy is
    // created.
    if (m_proxyModel)
        m_proxyModel->setSortType(sortType);
}

} // namespace service::provider
