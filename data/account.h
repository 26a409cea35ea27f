#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

class Environment;

// The root object of the signed-in user.
class Account : public QObject
{
    Q_OBJECT
public:
    static QSharedPointer<Account> create();
    ~Account() override;

    Environment *environment() const { return m_environment; }

private:
    Account();
    Environment *m_environment;
};

} // namespace data
