#include "account.h"

#include "environment.h"

namespace data {

Account::Account() : m_environment(new Environment(this)) {}

Account::~Account() = default;

QSharedPointer<Account> Account::create()
{
    return QSharedPointer<Account>(new Account());
}

} // namespace data
