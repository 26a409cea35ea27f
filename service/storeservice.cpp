#include "storeservice.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStoreService, "service.StoreService")

namespace service {

StoreService::StoreService()
    : m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qt_sql_default_connection")))
{
}

StoreService::~StoreService() = default;

bool StoreService::isOpen() const
{
    return m_database.isOpen();
}

} // namespace service
