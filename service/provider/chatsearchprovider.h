#pragma once

#include "data/pagedquerymodel.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data {
class Account;
}

namespace service::store {
class ChatMessageStore;
}

namespace service::provider {

// The chat messages a search found, newest first, read a page at a time as
// the list scrolls. The one role "message" builds a new message from the
// row on each request; the caller (QML) owns it.
class ChatSqlQueryModel : public data::PagedQueryModel
{
    Q_OBJECT
public:
    enum Role {
        MessageRole = Qt::UserRole
    };

    explicit ChatSqlQueryModel(data::Account *account);
    ~ChatSqlQueryModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    data::Account *m_account;
};

// Searches the local chat archive for the global search: the matching
// messages as a model and their number.
class ChatSearchProvider : public AbstractService
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    ChatSearchProvider();
    ~ChatSearchProvider() override;

    void initialize() override;

    // Runs a search; limit -1 means all rows. It runs aside from this
    // thread: the count goes to 0 and the model empties at once, both take
    // the search's result in later turns.
    Q_INVOKABLE void find(const QString &text, int limit);
    int count() const { return m_count; }
    ChatSqlQueryModel *model() const { return m_model; }

signals:
    void countChanged();

private:
    void setCount(int count);

    util::ServiceRef<store::ChatMessageStore> m_messageStore;
    ChatSqlQueryModel *m_model = nullptr;
    int m_count = 0;
};

} // namespace service::provider
