#pragma once

#include <QList>
#include <QVariant>

class QSqlQuery;
class QString;
struct sqlite3_stmt;

namespace service::store {

// Runs a prepared write (no rows wanted) with values for its positional
// placeholders, in order, through SQLite's own interface, converted as Qt's
// driver converts them: binding through QSqlQuery formats and hashes a
// placeholder name per value, which costs more than running the statement.
// Returns SQLite's result code, 0 when the statement ran, with SQLite's
// message in `message` otherwise; -1 when the query is not a prepared
// SQLite statement (nothing ran). Any thread, on the query's connection.
int runBound(QSqlQuery &query, const QList<QVariant> &values, QString *message);

// Binds a value to a statement's placeholder (from 1) as Qt's SQLite
// driver does, so that a row reads back the same whichever way it was
// written; SQLite's result code. Texts and bytes are bound in place: the
// value must outlive the statement's run, and the bindings be cleared (or
// the statement finalised) after it.
int bindSqliteValue(sqlite3_stmt *statement, int index, const QVariant &value);

} // namespace service::store
