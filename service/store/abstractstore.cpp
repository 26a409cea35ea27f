/*
 * Runs the statements of the stores on the database service's connection and ties them into one
 * shared unit of work. A step takes the unit from transaction(), sends its statements through
 * execQuery() and counts itself done with markSuccess(); a failing statement is counted against
 * the unit in reportFailure(). The unit is found through a static weak pointer, so it lives as
 * long as some step holds it, and its deleter ends it. Long searches take another way: pagedRows()
 * copies their rows to a temp table, and readAside() hands them to a reader with its own
 * connection.
 */
#include "abstractstore.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlResult>

#include "service/registry.h"
#include "service/store/storetransaction.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcStore, "service.store")

namespace service::store {

namespace {
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
} // namespace

// Weak, so that this pointer alone does not keep a unit open: once the last step lets go, the next
// transaction() begins a new one.
QWeakPointer<StoreTransaction> AbstractStore::s_currentTransaction;

AbstractStore::AbstractStore() = default;

AbstractStore::~AbstractStore() = default;

QSqlDatabase AbstractStore::database()
{
    return registry()->get<StoreService>()->database();
}

void AbstractStore::initialize() {}

QSqlQuery AbstractStore::prepareQuery(const QString &sql)
{
    QSqlQuery query(database());
    if (!query.prepare(sql))
        qCDebug(lcStore) << "Preparing query failed:" << query.lastError().text() << sql;
    return query;
}

QSqlQuery &AbstractStore::cachedQuery(const QString &sql)
{
    const QSqlDatabase db = database();
    // The connection's name is part of the key, so a statement is not reused on another
    // connection. The reference points into the hash, where inserting a new text may move the
    // entries.
    QSqlQuery &query = m_statements[db.connectionName() + QLatin1Char('\n') + sql];
    // Closing a connection finalises its statements: one without its
    // native statement is prepared again on the open connection.
    const QSqlResult *result = query.result();
    // The handle variant holds a pointer to the native statement. Its data is read as a plain
    // pointer, and a null there means that the statement was finalised.
    const QVariant handle = result ? result->handle() : QVariant();
    const bool live =
            handle.isValid() && handle.constData() && *static_cast<void *const *>(handle.constData()) != nullptr;
    if (!live) {
        query = QSqlQuery(db);
        if (!query.prepare(sql))
            qCDebug(lcStore) << "Preparing query failed:" << query.lastError().text() << sql;
    } else {
        // Ends the previous run, so that the caller can bind and run the statement again.
        query.finish();
    }
    return query;
}

bool AbstractStore::transactionAllows(const QSqlQuery &query, bool quiet)
{
    const auto current = currentTransaction();
    if (current && !current->isActive()) {
        // Running it would commit it on its own, outside the unit it
        // belongs to.
        if (!quiet)
            qCCritical(lcStore) << "SQL Query not run, the transaction could not be started. QUERY:"
                                << query.lastQuery();
        return false;
    }
    return true;
}

data::PagedQuery AbstractStore::pagedRows(const QString &table, const data::PagedQuery &search, const QString &order)
{
    // The table of the previous search has the same name, and creating it again would fail while
    // the old one is there.
    dropPagedRows(table);
    // The rows are inserted in the wanted order, so their rowid numbers them from 1: the first hit
    // gets hitRow 1, the second 2.
    QSqlQuery fill =
            prepareQuery(QStringLiteral("CREATE TEMP TABLE %1 AS %2 ORDER BY %3").arg(table, search.select, order));
    for (const auto &[name, value] : search.bindings)
        fill.bindValue(name, value);
    if (!execQuery(fill))
        return {};
    fill.finish();
    return data::PagedQuery(database(), QStringLiteral("SELECT *, rowid AS hitRow FROM temp.%1 WHERE 1").arg(table), {},
                            {QStringLiteral("hitRow")}, Qt::AscendingOrder);
}

void AbstractStore::readAside(const QString &slot, QList<ReadStatement> statements, QObject *context,
                              StoreReader::Done done)
{
    const QString path = database().databaseName();
    // A reader is bound to one file. When the connection has moved to another file, the old reader
    // is replaced.
    if (!m_reader || m_reader->path() != path)
        m_reader = std::make_unique<StoreReader>(path);
    m_reader->read(slot, std::move(statements), context, std::move(done));
}

void AbstractStore::pagedRowsAside(const QString &table, const data::PagedQuery &search, QObject *context,
                                   std::function<void(data::PagedQuery)> done)
{
    // A search without a text is still an answer of a later turn, and
    // supersedes as any search: a read without statements.
    QList<ReadStatement> statements;
    if (search.isValid())
        statements.append({search.select, search.bindings});
    const bool valid = !statements.isEmpty();
    readAside(table, std::move(statements), context,
              [this, table, valid, done = std::move(done)](bool ok, const QList<ReadRows> &rows, const QString &) {
                  // The answer comes in a later turn, and the connection may have been closed
                  // since the call, so it is tested again here.
                  if (!valid || !ok || rows.isEmpty() || !database().isOpen()) {
                      done({});
                      return;
                  }
                  data::PagedQuery found(database(), QString(), {}, {QStringLiteral("hitRow")}, Qt::AscendingOrder);
                  found.found = std::make_shared<const ReadRows>(rows.first());
                  found.foundTable = table;
                  done(std::move(found));
              });
}

void AbstractStore::dropPagedRows(const QString &table)
{
    // Run directly and not through execQuery(), so that a failed drop is only logged and does not
    // fail the unit of the current step.
    QSqlQuery drop(database());
    if (!drop.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(table)))
        qCWarning(lcStore) << "Could not drop" << table << drop.lastError().text();
}

bool AbstractStore::execQuery(QSqlQuery &query, bool quiet)
{
    if (!transactionAllows(query, quiet))
        return false;
    if (query.exec())
        return true;

    const QSqlError error = query.lastError();
    bool ok = false;
    // The driver gives the code as text: "13" becomes 13, and a text that is no number is passed
    // on as -1, which matches neither disk code.
    const int code = error.nativeErrorCode().toInt(&ok);
    reportFailure(ok ? code : -1, error.nativeErrorCode() + QStringLiteral(" Message:") + error.text(),
                  query.lastQuery(), quiet);
    return false;
}

void AbstractStore::reportFailure(int code, const QString &message, const QString &sql, bool quiet)
{
    // Comes before the test of quiet, which silences only the log: the unit fails and the toast is
    // shown all the same.
    if (const auto current = currentTransaction())
        current->addFailure();
    if (code == SqliteFull || code == SqliteCantOpen)
        reportDiskFull();
    if (!quiet) {
        qCCritical(lcStore).nospace().noquote() << "SQL Query failed. Code:" << message;
        qCDebug(lcStore).noquote() << "QUERY: " << sql;
    }
}

QSharedPointer<StoreTransaction> AbstractStore::currentTransaction()
{
    return s_currentTransaction.toStrongRef();
}

QSharedPointer<StoreTransaction> AbstractStore::transaction()
{
    if (auto current = currentTransaction()) {
        // Joining counts one more usage, which the step has to match with markSuccess(). A step
        // that returns early without it keeps the unit from committing.
        current->addUsage();
        return current;
    }
    // The deleter ends the unit when the last holder lets go, then runs the
    // after-commit actions once the object is gone, so that an action that
    // starts a new step gets a fresh unit.
    QSharedPointer<StoreTransaction> created(new StoreTransaction(database()), [](StoreTransaction *t) {
        t->finish();
        // The actions are taken out before the object is deleted, as they are stored in it.
        const auto actions = t->takeCommitActions();
        delete t;
        for (const auto &action : actions)
            action();
    });
    s_currentTransaction = created;
    return created;
}

bool AbstractStore::markSuccess(const QSharedPointer<StoreTransaction> &transaction)
{
    if (!transaction || !transaction->isActive())
        return false;
    transaction->addSuccess();
    return true;
}

bool AbstractStore::runInTransaction(const std::function<bool()> &work)
{
    auto unit = transaction();
    if (!unit->isActive())
        return false;
    const bool result = work();
    if (result)
        markSuccess(unit);
    return result;
}

void AbstractStore::afterCommit(std::function<void()> action)
{
    if (!action)
        return;
    if (auto current = currentTransaction())
        current->afterCommit(std::move(action));
    else
        action();
}

void AbstractStore::reportDiskFull()
{
    const auto toasts = registry()->get<ToastService>();
    // The tag makes a new toast replace the one shown before.
    emit toasts->error(lcStore(), tr("Failed to store data, disk is nearly full"), QStringLiteral("diskfull"), -1,
                       false);
}

} // namespace service::store
