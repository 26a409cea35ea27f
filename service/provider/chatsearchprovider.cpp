#include "service/provider/chatsearchprovider.h"

#include <QQmlEngine>
#include <QSqlRecord>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "service/registry.h"
#include "service/store/chatmessagestore.h"

namespace service::provider {

ChatSqlQueryModel::ChatSqlQueryModel(data::Account *account) : m_account(account) {}

ChatSqlQueryModel::~ChatSqlQueryModel() = default;

QVariant ChatSqlQueryModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role != MessageRole)
        return data::PagedQueryModel::data(index, role);
    data::ChatMessage *message = data::ChatMessage::fromSqlRecord(record(index.row()), m_account);
    if (!message)
        return {};
    // No parent and no reference here: the view that asked frees it.
    QQmlEngine::setObjectOwnership(message, QQmlEngine::JavaScriptOwnership);
    return QVariant::fromValue(message);
}

QHash<int, QByteArray> ChatSqlQueryModel::roleNames() const
{
    return {{MessageRole, QByteArrayLiteral("message")}};
}

ChatSearchProvider::ChatSearchProvider() = default;

ChatSearchProvider::~ChatSearchProvider()
{
    delete m_model;
}

void ChatSearchProvider::initialize()
{
    AbstractService::initialize();
    m_messageStore = registry()->get<store::ChatMessageStore>();
    m_model = new ChatSqlQueryModel(account());
}

void ChatSearchProvider::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void ChatSearchProvider::find(const QString &text, int limit)
{
    // The count and the rows are read aside and come in later turns, the
    // count first; until then the list is empty. The store answers only
    // the newest search of each: the answers of one a newer one replaced
    // never come.
    setCount(0);
    m_model->clear();
    m_messageStore->searchCount(text, this, [this](int count) { setCount(count); });
    m_messageStore->search(text, limit, this, [this](data::PagedQuery rows) { m_model->setQuery(std::move(rows)); });
}

} // namespace service::provider
