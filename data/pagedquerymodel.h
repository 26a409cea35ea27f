#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>

namespace data {

// Rows read by a statement and held in memory: the result's column names,
// then the values row after row (columns.size() each), as SQLite holds them
// (integers as qint64, reals as double, texts as QString, blobs as
// QByteArray, NULL as a null variant).
struct SqlRows
{
    QStringList columns;
    QList<QVariant> values;
    int rows = 0;
};

// A list query as its model runs it: a page of rows at a time, each page a
// statement of its own that is read to its end. A statement left open in
// the middle of its rows keeps its read snapshot of the database open on
// the connection, and no checkpoint can copy the write-ahead log past it:
// the log would grow for as long as a list is shown.
//
// The rows' order is that of `keys`, result columns that together tell the
// rows apart and are never NULL, all in one direction. The first page runs
// `select` followed by the order and the page's limit; a later one also
// has the condition that its rows come after the last row read, on the
// keys: "AND (k1, k2, ...) < (:pageKey0, :pageKey1, ...)" (">" when
// ascending). So `select` ends where one more condition may follow (e.g.
// "... WHERE 1 ..."), and names none of the placeholders ":pageKey<n>".
// Without keys `select` is the whole statement, order included, and is read
// at once: for lists of a few rows.
//
// A list over rows found before (`found`, e.g. the narrow rows of a search
// read on another thread) reads them as the table `foundTable`: their
// columns, then "hitRow", each row's place in `found` from 1. Each page's
// statement holds the next PageSize of them (all of them without keys) and
// `select` reads from that table what the page shows; with keys the page's
// rows go in the order of `keys` and no condition is added. A found row
// whose page reads nothing of it (its entry gone since) is left out, and the
// list reads on to the last found row. `select` is then a SELECT without a
// WITH of its own and does not name the placeholder ":foundRows". Found
// rows hold integers, reals, texts and NULL (no blobs).
struct PagedQuery
{
    // The name of the connection it runs on (QSqlDatabase::connectionName):
    // the model holds no connection of its own, so that one can close and
    // go while a list still shows the rows read.
    QString connection;
    QString select;
    QList<std::pair<QString, QVariant>> bindings;
    QStringList keys;
    Qt::SortOrder order = Qt::DescendingOrder;
    std::shared_ptr<const SqlRows> found;
    QString foundTable;

    // A query on a connection of this thread.
    PagedQuery() = default;
    PagedQuery(const QSqlDatabase &database, QString select, QList<std::pair<QString, QVariant>> bindings = {},
               QStringList keys = {}, Qt::SortOrder order = Qt::DescendingOrder)
        : connection(database.connectionName()), select(std::move(select)), bindings(std::move(bindings)),
          keys(std::move(keys)), order(order)
    {}

    QSqlDatabase database() const { return QSqlDatabase::database(connection, false); }
    bool isValid() const { return !select.isEmpty() && database().isOpen(); }
};

// A read-only table model of a PagedQuery: the rows read so far, a column
// per result column. The first page is read when the query is set, each
// further one on fetchMore (as views ask for more rows when they scroll near
// the end). Rows read stay as they were read until the next setQuery;
// a later page holds the rows after the last one read as the database has
// them then. Display and edit roles give the column's value.
class PagedQueryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int PageSize = 256;

    explicit PagedQueryModel(QObject *parent = nullptr);
    ~PagedQueryModel() override;

    // Resets the model to the first page of query; an invalid query leaves
    // it empty.
    void setQuery(PagedQuery query);
    void clear() { setQuery(PagedQuery()); }
    const PagedQuery &query() const { return m_query; }

    // The result's columns, every value null (empty before the first read).
    QSqlRecord record() const { return m_layout; }
    // The row's columns and values; the layout alone for a row not read.
    QSqlRecord record(int row) const;
    // The failure of the last page's statement, also one after some of its
    // rows (those rows stay); none after a success.
    QSqlError lastError() const { return m_error; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

    // The value of a read row's column, without building a record.
    QVariant value(int row, int column) const;

private:
    // Runs the next page's statement to its end, appending its values to
    // values; false on a failure.
    bool readPage(QList<QVariant> &values, int &rows);

    PagedQuery m_query;
    QSqlRecord m_layout;
    QList<int> m_keyColumns;
    // Row after row, columnCount() values each.
    QList<QVariant> m_values;
    int m_rows = 0;
    // The found rows the pages have read so far.
    qsizetype m_foundRead = 0;
    bool m_more = false;
    QSqlError m_error;
};

} // namespace data
