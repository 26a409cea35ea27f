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
    setCount(0);
    setCount(m_messageStore->searchCount(text));
    m_model->setQuery(m_messageStore->searchQuery(text, limit));
}

} // namespace service::provider
