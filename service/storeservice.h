#pragma once

#include <QSqlDatabase>

#include "service/abstractservice.h"

namespace service {

// Owns the connection to the client database (the application's default
// connection), creates or migrates its schema at start, resets and compacts
// it, and reports its progress as the account's store state.
class StoreService : public AbstractService
{
    Q_OBJECT
public:
    StoreService();
    ~StoreService() override;

    bool isOpen() const;
    QSqlDatabase database() const { return m_database; }

private:
    QSqlDatabase m_database;
};

} // namespace service
