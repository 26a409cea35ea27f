/*
 * Passes a phonebook query to the registered back ends and merges their answers. Back ends
 * register while they initialize; find() hands them the query, and each searchCompleted signal
 * runs onSearchCompleted(), which updates the count and the lists and then sorts the proxy over
 * the full list. A table of awaited answers per query keeps find() from starting a search that is
 * still running. initialize() creates the lists and must come before find().
 */
#include "service/provider/phonebooksearchprovider.h"

#include "data/phonebooks/vesmorphonebookentry.h"
#include "service/registry.h"

namespace service::provider {

// A subclass that overrides this has to call it: registration is what gets the back end asked and
// its answers connected. The registry aborts if no PhonebookSearchProvider was added.
void AbstractPhonebookSearchProvider::initialize()
{
    AbstractService::initialize();
    registry()->get<PhonebookSearchProvider>()->registerProvider(this);
}

PhonebookSearchResultList::PhonebookSearchResultList(QObject *parent) : QAbstractListModel(parent) {}

PhonebookSearchResultList::~PhonebookSearchResultList() = default;

int PhonebookSearchResultList::rowCount(const QModelIndex &) const
{
    return int(m_entries.size());
}

QVariant PhonebookSearchResultList::data(const QModelIndex &index, int role) const
{
    const bool inside = index.row() >= 0 && index.row() < m_entries.size();
    const data::PhonebookEntryPtr entry = inside ? m_entries.at(index.row()) : data::PhonebookEntryPtr();
    if (entry && role == DisplayNameRole)
        return entry->fullName();
    if (entry && role == PhonebookEntryRole)
        return QVariant::fromValue(data::PhonebookEntryQmlProxy(entry));
    // Reached alike for a row out of range, a null entry and an unknown role.
    return QVariant::fromValue(data::PhonebookEntryQmlProxy());
}

QHash<int, QByteArray> PhonebookSearchResultList::roleNames() const
{
    return {{PhonebookEntryRole, "phonebookEntry"}, {DisplayNameRole, "displayName"}};
}

void PhonebookSearchResultList::append(const QList<data::PhonebookEntryPtr> &entries)
{
    for (const data::PhonebookEntryPtr &entry : entries) {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_entries.append(entry);
        endInsertRows();
    }
}

void PhonebookSearchResultList::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_entries.clear();
    endRemoveRows();
}

PhonebookSearchResultListProxyModel::PhonebookSearchResultListProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

// The indexes belong to the source model, hence the direct read from it. Case counts, so "Zoe"
// sorts before "adam".
bool PhonebookSearchResultListProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString a = sourceModel()->data(left, PhonebookSearchResultList::DisplayNameRole).toString();
    const QString b = sourceModel()->data(right, PhonebookSearchResultList::DisplayNameRole).toString();
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

PhonebookSearchProvider::PhonebookSearchProvider() = default;

PhonebookSearchProvider::~PhonebookSearchProvider()
{
    // The proxy goes before its source.
    m_sorted.reset();
}

void PhonebookSearchProvider::initialize()
{
    AbstractService::initialize();
    m_full = std::make_unique<PhonebookSearchResultList>();
    m_sorted = std::make_unique<PhonebookSearchResultListProxyModel>();
    m_sorted->setSourceModel(m_full.get());
    m_limited = std::make_unique<PhonebookSearchResultList>();
}

// Touches only the back-end list and the connection, not the result lists, so a back end can
// register before this service's own initialize() has run.
void PhonebookSearchProvider::registerProvider(AbstractPhonebookSearchProvider *provider)
{
    m_providers.append(provider);
    connect(provider, &AbstractPhonebookSearchProvider::searchCompleted, this,
            &PhonebookSearchProvider::onSearchCompleted);
}

void PhonebookSearchProvider::unregisterProvider(AbstractPhonebookSearchProvider *provider)
{
    m_providers.removeAll(provider);
    disconnect(provider, &AbstractPhonebookSearchProvider::searchCompleted, this,
               &PhonebookSearchProvider::onSearchCompleted);
}

void PhonebookSearchProvider::find(const QString &query)
{
    find(query, -1);
}

void PhonebookSearchProvider::find(const QString &query, int limit)
{
    // Up to two characters nothing is searched: "ab" empties the lists, "abc" goes on. Forgetting
    // the current query keeps the same text from counting as a repeat when it is entered again.
    if (query.size() <= 2) {
        m_full->clear();
        m_limited->clear();
        m_count = 0;
        if (!m_currentQuery.isNull())
            m_currentQuery = QString();
        emit countChanged();
        return;
    }
    // The -1 of the one-argument overload, like 0, keeps the limit set earlier.
    if (limit > 0 && limit != m_limit)
        m_limit = limit;
    // A repeated query keeps its rows and count; only the signal is sent again.
    if (query == m_currentQuery) {
        emit rosterUserReceived();
        return;
    }
    m_currentQuery = query;
    if (m_pending.contains(query))
        return;
    m_full->clear();
    m_limited->clear();
    m_count = 0;
    emit countChanged();
    // Entered before the back ends are called, because one may answer inside search(). With two
    // back ends the number goes from 2 to 1 to 0, and at 0 the entry is removed.
    m_pending.insert(query, int(m_providers.size()));
    // The loop runs over a copy, so a back end that registers or unregisters during search() does
    // not disturb it.
    const QList<AbstractPhonebookSearchProvider *> providers = m_providers;
    for (AbstractPhonebookSearchProvider *provider : providers)
        provider->search(m_currentQuery);
}

// Runs once per back-end answer, so the counts add up: 10 and 4 entries give 14. countChanged is
// emitted before the rows are appended, so a directly connected slot still sees the old lists.
void PhonebookSearchProvider::onSearchCompleted(const QString &query, const QList<data::PhonebookEntryPtr> &results)
{
    m_rosterUsers.clear();
    m_count += int(results.size());
    emit countChanged();
    m_full->append(results);
    for (const data::PhonebookEntryPtr &entry : results) {
        // The cast gives null for entries of other classes, which are passed over here but stay in
        // the lists.
        const auto *vesmor = qobject_cast<const data::VesmorPhonebookEntry *>(entry.data());
        if (vesmor && vesmor->type() == QLatin1String("011account"))
            m_rosterUsers.insert(vesmor->fullName(), vesmor->phoneNumber());
    }
    emit rosterUserReceived();
    if (!results.isEmpty() && m_limited->rowCount() != m_limit)
        m_limited->append(results.mid(0, qMax(0, m_limit)));
    const auto pending = m_pending.find(query);
    if (pending != m_pending.end() && --pending.value() <= 0)
        m_pending.erase(pending);
    m_sorted->invalidate();
    m_sorted->sort(0, Qt::AscendingOrder);
}

} // namespace service::provider
