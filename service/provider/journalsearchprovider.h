#pragma once

#include "data/journal/journalentry.h"
#include "data/pagedquerymodel.h"
#include "data/querycolumns.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data {
class Account;
}

namespace service::store {
class JournalStore;
}

namespace service::provider {

// The journal search results: one journal entry per row, built anew on
// every request; all results are read a page at a time as the list scrolls.
class JournalSqlQueryModel : public data::PagedQueryModel
{
    Q_OBJECT
public:
    // The account is also the QObject parent.
    explicit JournalSqlQueryModel(data::Account *account);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    data::Account *m_account;
    data::ModelColumns<data::JournalEntry::Columns> m_columns{this};
};

// The journal's part of the global search: the matching journal and
// messenger entries up to a limit, and how many match in all.
class JournalSearchProvider : public AbstractDynamicService
{
    Q_OBJECT

public:
    JournalSearchProvider();
    ~JournalSearchProvider() override;

    void initialize() override;

    // Searches aside from this thread: the count goes to 0 and the model
    // empties at once, both take the search's result in a later turn.
    void search(const QString &text, int limit);
    int count() const { return m_count; }
    void setCount(int count);
    JournalSqlQueryModel *model() const { return m_model; }

signals:
    void countChanged();

private:
    util::ServiceRef<store::JournalStore> m_journalStore;
    JournalSqlQueryModel *m_model = nullptr;
    int m_count = 0;
};

} // namespace service::provider
