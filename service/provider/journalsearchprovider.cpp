#include "service/provider/journalsearchprovider.h"

#include <QSqlRecord>

#include "data/account.h"
#include "data/journal/journalentry.h"
#include "service/registry.h"
#include "service/store/journalstore.h"

namespace service::provider {

JournalSqlQueryModel::JournalSqlQueryModel(data::Account *account) : data::PagedQueryModel(account), m_account(account)
{}

QVariant JournalSqlQueryModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role == Qt::UserRole) {
        const auto entry = data::JournalEntry::fromRecord(record(index.row()), m_columns.get(), m_account);
        if (!entry)
            return {};
        return QVariant::fromValue(data::JournalEntryQmlProxy(entry));
    }
    return data::PagedQueryModel::data(index, role);
}

QHash<int, QByteArray> JournalSqlQueryModel::roleNames() const
{
    return {{Qt::UserRole, "journalEntry"}};
}

JournalSearchProvider::JournalSearchProvider() = default;

JournalSearchProvider::~JournalSearchProvider() = default;

void JournalSearchProvider::initialize()
{
    AbstractDynamicService::initialize();
    m_journalStore = registry()->get<store::JournalStore>();
    m_model = new JournalSqlQueryModel(account());
}

void JournalSearchProvider::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
}

void JournalSearchProvider::search(const QString &text, int limit)
{
    // The search runs aside and answers in a later turn; until then the
    // list is empty. The store answers only the newest search: the answer
    // of one a newer one replaced never comes.
    setCount(0);
    m_model->clear();
    m_journalStore->providerSearch(text, limit, this, [this](data::PagedQuery rows) {
        m_model->setQuery(std::move(rows));
        // The count of all matches rides on every row, whatever the limit.
        if (m_model->rowCount() > 0)
            setCount(m_model->value(0, m_model->record().indexOf(QStringLiteral("matches"))).toInt());
    });
}

} // namespace service::provider
