#include "abstractstore.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlResult>
#include <QTimer>

#include "service/registry.h"
#include "service/store/storetransaction.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcStore, "service.store")

namespace service::store {

namespace {
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
// A search's rows read aside are written back in statements of this many
// rows, and as many statements a turn as fit in the turn's time.
constexpr int RowsPerInsert = 64;
constexpr qint64 WriteTurnNs = 8'000'000;

QString insertRows(const QString &table, qsizetype columns, int rows)
{
    QStringList placeholders(columns, QStringLiteral("?"));
    const QString row = QStringLiteral("(%1)").arg(placeholders.join(QStringLiteral(", ")));
    QStringList values(rows, row);
    return QStringLiteral("INSERT INTO temp.%1 VALUES %2").arg(table, values.join(QStringLiteral(", ")));
}
} // namespace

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
    QSqlQuery &query = m_statements[db.connectionName() + QLatin1Char('\n') + sql];
    // Closing a connection finalises its statements: one without its
    // native statement is prepared again on the open connection.
    const QSqlResult *result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    const bool live =
            handle.isValid() && handle.constData() && *static_cast<void *const *>(handle.constData()) != nullptr;
    if (!live) {
        query = QSqlQuery(db);
        if (!query.prepare(sql))
            qCDebug(lcStore) << "Preparing query failed:" << query.lastError().text() << sql;
    } else {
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
    dropPagedRows(table);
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
    if (!m_reader || m_reader->path() != path)
        m_reader = std::make_unique<StoreReader>(path);
    m_reader->read(slot, std::move(statements), context, std::move(done));
}

void AbstractStore::pagedRowsAside(const QString &table, const data::PagedQuery &search, QObject *context,
                                   std::function<void(data::PagedQuery)> done)
{
    const quint64 ticket = ++m_asideTickets[table];
    QPointer<QObject> receiver(context);
    if (!search.isValid()) {
        // Still an answer of its own turn, and superseding as any search.
        QTimer::singleShot(0, this, [this, table, ticket, receiver, done = std::move(done)] {
            if (receiver && m_asideTickets.value(table) == ticket)
                done({});
        });
        return;
    }
    readAside(table, {{search.select, search.bindings}}, context,
              [this, table, ticket, receiver, done = std::move(done)](bool ok, const QList<ReadRows> &rows,
                                                                      const QString &) {
                  if (m_asideTickets.value(table) != ticket)
                      return;
                  if (!ok || rows.isEmpty()) {
                      done({});
                      return;
                  }
                  dropPagedRows(table);
                  QStringList columns;
                  for (const QString &column : rows.first().columns)
                      columns.append(QStringLiteral("\"%1\"").arg(column));
                  QSqlQuery create = prepareQuery(
                          QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))));
                  if (!execQuery(create)) {
                      done({});
                      return;
                  }
                  create.finish();
                  writeRowsAside(table, ticket, std::make_shared<const ReadRows>(rows.first()), 0, receiver,
                                 std::move(done));
              });
}

void AbstractStore::writeRowsAside(const QString &table, quint64 ticket, std::shared_ptr<const ReadRows> rows,
                                   int first, QPointer<QObject> context, std::function<void(data::PagedQuery)> done)
{
    const qsizetype columns = rows->columns.size();
    QElapsedTimer turn;
    turn.start();
    QSqlQuery full;
    bool prepared = false;
    while (first < rows->rows) {
        if (turn.nsecsElapsed() >= WriteTurnNs) {
            QTimer::singleShot(0, this, [this, table, ticket, rows, first, context, done = std::move(done)] {
                if (context && m_asideTickets.value(table) == ticket)
                    writeRowsAside(table, ticket, rows, first, context, done);
            });
            return;
        }
        const int count = std::min(RowsPerInsert, rows->rows - first);
        QSqlQuery partial;
        if (count == RowsPerInsert && !prepared) {
            full = prepareQuery(insertRows(table, columns, count));
            prepared = true;
        }
        if (count < RowsPerInsert)
            partial = prepareQuery(insertRows(table, columns, count));
        QSqlQuery &insert = count == RowsPerInsert ? full : partial;
        if (!execBound(insert, rows->values.mid(qsizetype(first) * columns, qsizetype(count) * columns))) {
            dropPagedRows(table);
            done({});
            return;
        }
        first += count;
    }
    done(data::PagedQuery(database(), QStringLiteral("SELECT *, rowid AS hitRow FROM temp.%1 WHERE 1").arg(table), {},
                          {QStringLiteral("hitRow")}, Qt::AscendingOrder));
}

void AbstractStore::dropPagedRows(const QString &table)
{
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
    const int code = error.nativeErrorCode().toInt(&ok);
    reportFailure(ok ? code : -1, error.nativeErrorCode() + QStringLiteral(" Message:") + error.text(),
                  query.lastQuery(), quiet);
    return false;
}

void AbstractStore::reportFailure(int code, const QString &message, const QString &sql, bool quiet)
{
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
        current->addUsage();
        return current;
    }
    // The deleter ends the unit when the last holder lets go, then runs the
    // after-commit actions once the object is gone, so that an action that
    // starts a new step gets a fresh unit.
    QSharedPointer<StoreTransaction> created(new StoreTransaction(database()), [](StoreTransaction *t) {
        t->finish();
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
