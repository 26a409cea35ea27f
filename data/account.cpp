#include "account.h"

#include "environment.h"

namespace data {

Account::Account() : m_environment(new Environment(this)) {}

Account::~Account() = default;

QSharedPointer<Account> Account::create()
{
    return QSharedPointer<Account>(new Account());
}

void Account::setConnectionState(const ConnectionStateEnum &state)
{
    if (m_storeState == StoreFailure || state == m_connectionState)
        return;
    m_connectionState = state;
    emit connectionStateChanged();
}

void Account::setStoreState(StoreState state)
{
    if (state == m_storeState)
        return;
    m_storeState = state;
    emit storeStateChanged();
}

} // namespace data
