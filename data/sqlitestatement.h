#pragma once

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

struct sqlite3_stmt;

namespace data {

// The SQLite statement under a query of Qt's SQLite driver, for reading or
// binding through SQLite's own interface; none for another driver or a
// query not yet prepared.
inline sqlite3_stmt *sqliteStatement(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(handle.constData());
}

} // namespace data
