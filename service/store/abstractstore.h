#pragma once

#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWeakPointer>

#include <functional>
#include <memory>

#include "data/pagedquerymodel.h"
#include "service/abstractservice.h"
#include "service/store/storereader.h"

namespace service::store {

class StoreTransaction;

// Base of the stores of the client database. Gives them the connection of
// the database service, prepared queries, one execution path that reports
// failures, and the shared transaction: at most one database transaction is
// open in the process, every store step joins it, and it commits only when
// every step that joined it succeeded.
//
// A store step: take transaction() first and hold the pointer until the step
// is done, run the statements through prepareQuery()/execQuery(), call
// markSuccess() once when all of them succeeded, then let the pointer go.
// Steps called while the pointer is held join the same unit.
class AbstractStore : public AbstractService
{
    Q_OBJECT
public:
    AbstractStore();
    ~AbstractStore() override;

    // The connection of service::StoreService.
    virtual QSqlDatabase database();

public slots:
    // Deliberately empty: each concrete store does its own set-up.
    void initialize() override;

protected:
    QSqlQuery prepareQuery(const QString &sql);
    // A statement of a frequent write path, prepared once per connection and
    // kept: compiling a statement on the journal (with its triggers) costs
    // more than running it. The caller binds every placeholder, runs it and
    // finishes it (reads what it needs, then finish()) before anything may
    // use the same text again; nothing keeps a copy of it.
    QSqlQuery &cachedQuery(const QString &sql);
    // Executes a prepared query. On failure it shows the disk-full toast for
    // SQLite's codes 13 and 14, logs the failure unless quiet, and marks the
    // current shared transaction failed. Refuses to run while the current
    // unit has no open transaction (its BEGIN failed).
    bool execQuery(QSqlQuery &query, bool quiet = false);
    // Runs a prepared write (no rows wanted) with values for its positional
    // placeholders, in order, through SQLite's own interface, converted as
    // Qt's driver converts them, and reports failures as execQuery does.
    // For the frequent write paths: binding through QSqlQuery formats and
    // hashes a placeholder name per value, which costs more than running the
    // statement. A query that is not a prepared SQLite statement is bound
    // and run through QSqlQuery.
    bool execBound(QSqlQuery &query, const QList<QVariant> &values, bool quiet = false);
    // All rows of a search, for a list that reads them a page at a time:
    // the search runs once and writes its rows in `order` to a table of this
    // connection's own (temp.<table>, replaced by the next call), and the
    // pages read that table by the rows' places (column "hitRow"). A page
    // then costs the read of its own rows, not the search again, and no
    // statement keeps a read of the database (and with it the write-ahead
    // log) open between pages. The rows are those of this run of the
    // search, as a statement kept open would have shown them. Invalid when
    // the search failed.
    data::PagedQuery pagedRows(const QString &table, const data::PagedQuery &search, const QString &order);
    // Drops the rows pagedRows wrote to the table.
    void dropPagedRows(const QString &table);
    // The rows of a search for a list that reads them a page at a time,
    // with the search read aside from this thread: `search` (its text in the
    // list's order, with the limit if it has one) runs on this store's
    // reader (a thread and a connection of its own to the same file), and
    // `done` gets, on this thread and always in a later turn than the call,
    // a list query over the rows found, held in memory (PagedQuery::found),
    // as the table `table`; its select is the caller's to write. Invalid
    // when the search failed. A newer call for the same table supersedes
    // this one: it stops where it is and `done` is never called (the reader
    // decides, see StoreReader). No call while `context` is gone.
    void pagedRowsAside(const QString &table, const data::PagedQuery &search, QObject *context,
                        std::function<void(data::PagedQuery)> done);
    // Reads statements on this store's reader; see StoreReader::read.
    void readAside(const QString &slot, QList<ReadStatement> statements, QObject *context, StoreReader::Done done);

    QSharedPointer<StoreTransaction> transaction();
    static bool markSuccess(const QSharedPointer<StoreTransaction> &transaction);

    // Runs the action once the current unit has committed (dropped on roll
    // back); without a current unit it runs at once.
    static void afterCommit(std::function<void()> action);

public:
    // Runs work inside the shared transaction and marks success when it
    // returns true; store steps that work calls join the same unit. Work
    // does not run when the unit could not begin. The result is work's own;
    // the unit commits when its last holder lets go.
    bool runInTransaction(const std::function<bool()> &work);

    // The live shared transaction, or null.
    static QSharedPointer<StoreTransaction> currentTransaction();
    // False, with a log line unless quiet, when the unit the query would
    // run in could not be started.
    static bool transactionAllows(const QSqlQuery &query, bool quiet);

private:
    void reportDiskFull();
    // What execQuery does with a failure: the unit fails, a full disk is
    // shown, the failure is logged unless quiet.
    void reportFailure(int code, const QString &message, const QString &sql, bool quiet);

    QHash<QString, QSqlQuery> m_statements;
    // Made on the first read aside, again for another file.
    std::unique_ptr<StoreReader> m_reader;

    static QWeakPointer<StoreTransaction> s_currentTransaction;
};

} // namespace service::store
