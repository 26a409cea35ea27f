// AbstractStore::execBound and runBound: positional values bound through
// SQLite's own interface.
#include <QDateTime>
#include <QLoggingCategory>
#include <QTime>

#include <sqlite3.h>

#include "data/sqlitestatement.h"
#include "service/store/abstractstore.h"
#include "service/store/sqlitebinding.h"
#include "service/store/storetransaction.h"

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace service::store {

namespace {

// What Qt's driver takes for NULL: a null variant and the null values of
// the text, byte and time types.
bool isNullValue(const QVariant &value)
{
    // A variant that holds a null string is not null itself, hence the look inside by type. A
    // QString() is bound as NULL, while an empty but non-null string is bound as an empty text.
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return static_cast<const QDateTime *>(value.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime *>(value.constData())->isNull();
    default:
        return false;
    }
}

} // namespace

// Binds one value at a place counted from 1. Byte arrays and strings held by the variant are bound
// in place (SQLITE_STATIC), so the value must outlive the run. Texts made here are locals that end
// with this function, and SQLite has to copy them (SQLITE_TRANSIENT).
int bindSqliteValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (isNullValue(value))
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const auto *bytes = static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob(statement, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // An unsigned int goes through 64 bits, since 3000000000 does not fit a signed int.
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDateTime: {
        const QString text = value.toDateTime().toString(Qt::ISODateWithMs);
        // The length is wanted in bytes, not characters: a text of 23 characters is passed as 46.
        return sqlite3_bind_text16(statement, index, text.constData(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::QTime: {
        const QString text = value.toTime().toString(Qt::ISODateWithMs);
        return sqlite3_bind_text16(statement, index, text.constData(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        const auto *text = static_cast<const QString *>(value.constData());
        return sqlite3_bind_text16(statement, index, text->constData(), int(text->size() * sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    default: {
        // A type not listed above, such as an unsigned 64-bit number, is bound as its text.
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.constData(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

int runBound(QSqlQuery &query, const QList<QVariant> &values, QString *message)
{
    sqlite3_stmt *statement = data::sqliteStatement(query);
    if (!statement)
        return -1;
    message->clear();
    // SQLite refuses to bind to a statement that is still in the middle of a run.
    sqlite3_reset(statement);
    int result = SQLITE_OK;
    // Checked up front because SQLite takes a placeholder without a value for NULL and would run
    // the statement with it.
    if (sqlite3_bind_parameter_count(statement) != values.size()) {
        result = SQLITE_RANGE;
        *message = QStringLiteral("Parameter count mismatch");
    }
    for (int i = 0; result == SQLITE_OK && i < values.size(); ++i)
        result = bindSqliteValue(statement, i + 1, values.at(i));
    if (result == SQLITE_OK) {
        // One step runs a write to its end. A first row also counts as success, but it is not
        // handed out, so this is no way to read.
        result = sqlite3_step(statement);
        if (result == SQLITE_DONE || result == SQLITE_ROW)
            result = SQLITE_OK;
    }
    if (result != SQLITE_OK && message->isEmpty())
        *message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
    // Ends the run and lets go of the values bound in place.
    sqlite3_reset(statement);
    // Must happen before the caller's values go away, because the statement still points into
    // them.
    sqlite3_clear_bindings(statement);
    return result;
}

bool AbstractStore::execBound(QSqlQuery &query, const QList<QVariant> &values, bool quiet)
{
    if (!data::sqliteStatement(query)) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return execQuery(query, quiet);
    }
    if (!transactionAllows(query, quiet))
        return false;
    QString message;
    const int result = runBound(query, values, &message);
    if (result == SQLITE_OK)
        return true;
    // The low byte is the basic code: 526 & 0xff is 14, which is recognised as a disk failure,
    // while the logged text keeps 526.
    reportFailure(result & 0xff, QString::number(result) + QStringLiteral(" Message:") + message, query.lastQuery(),
                  quiet);
    return false;
}

} // namespace service::store
