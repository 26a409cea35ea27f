#pragma once

#include <QList>
#include <QVariant>

class QSqlQuery;
class QString;

namespace service::store {

// Runs a prepared write (no rows wanted) with values for its positional
// placeholders, in order, through SQLite's own interface, converted as Qt's
// driver converts them: binding through QSqlQuery formats and hashes a
// placeholder name per value, which costs more than running the statement.
// Returns SQLite's result code, 0 when the statement ran, with SQLite's
// message in `message` otherwise; -1 when the query is not a prepared
// SQLite statement (nothing ran). Any thread, on the query's connection.
int runBound(QSqlQuery &query, const QList<QVariant> &values, QString *message);

} // namespace service::store
