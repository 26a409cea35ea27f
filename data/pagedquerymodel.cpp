#include "data/pagedquerymodel.h"

#include <QLoggingCategory>
#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

#include "data/sqlitestatement.h"

Q_LOGGING_CATEGORY(lcPagedQueryModel, "data.PagedQueryModel")

namespace data {

namespace {

QString keyPlaceholder(qsizetype i)
{
    return QStringLiteral(":pageKey%1").arg(i);
}

// The found rows of a page go into its statement as one value, a JSON
// array of rows: bound value by value, each a placeholder of its own, the
// statement's text alone took SQLite longer to read than the page (it looks
// each name up among all those before it).
const QString FoundRowsPlaceholder = QStringLiteral(":foundRows");

// A found row's value in JSON as SQLite's JSON functions read it back:
// integers and texts as they are, reals always with a point or an
// exponent, so that none reads back as an integer. NULL (and a blob, which
// found rows do not hold) as null.
void appendJson(QString &json, const QVariant &value)
{
    if (value.isNull()) {
        json += QLatin1String("null");
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
        json += QString::number(value.toLongLong());
        return;
    case QMetaType::ULongLong:
        json += QString::number(value.toULongLong());
        return;
    case QMetaType::Double: {
        const double real = value.toDouble();
        if (std::isnan(real)) {
            json += QLatin1String("null");
        } else if (std::isinf(real)) {
            json += real > 0 ? QLatin1String("9e999") : QLatin1String("-9e999");
        } else {
            const QString text = QString::number(real, 'g', 17);
            json += text;
            if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
                json += QLatin1String(".0");
        }
        return;
    }
    case QMetaType::QString:
        break;
    default:
        if (!value.canConvert<QString>()) {
            json += QLatin1String("null");
            return;
        }
    }
    const QString text = value.toString();
    json += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            json += QLatin1String("\\\"");
            break;
        case '\\':
            json += QLatin1String("\\\\");
            break;
        default:
            if (c.unicode() < 0x20)
                json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                json += c;
        }
    }
    json += QLatin1Char('"');
}

// The found rows `first` to `first + count` as the page's value.
QString foundRowsValue(const SqlRows &found, qsizetype first, qsizetype count)
{
    const qsizetype width = found.columns.size();
    QString json;
    json.reserve(count * width * 16 + 2);
    json += QLatin1Char('[');
    for (qsizetype row = first; row < first + count; ++row) {
        json += row == first ? QLatin1String("[") : QLatin1String(",[");
        for (qsizetype column = 0; column < width; ++column) {
            if (column > 0)
                json += QLatin1Char(',');
            appendJson(json, found.values.at(row * width + column));
        }
        json += QLatin1Char(']');
    }
    json += QLatin1Char(']');
    return json;
}

// The table of a page's found rows, as a WITH clause before the page's
// SELECT: their columns, then each row's place from 1 as "hitRow".
QString foundTable(const QString &name, const SqlRows &found, qsizetype first)
{
    QStringList columns, values;
    for (qsizetype i = 0; i < found.columns.size(); ++i) {
        columns.append(QLatin1Char('"') + found.columns.at(i) + QLatin1Char('"'));
        values.append(QStringLiteral("value ->> %1").arg(i));
    }
    columns.append(QStringLiteral("hitRow"));
    values.append(QStringLiteral("key + %1").arg(first + 1));
    return QStringLiteral("WITH %1(%2) AS (SELECT %3 FROM json_each(%4)) ")
            .arg(name, columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")), FoundRowsPlaceholder);
}

// Reads the columns of a statement's rows as Qt's SQLite driver hands them
// out: NULL as a null text, numbers by the query's precision policy, text
// as the UTF-16 that SQLite makes of it. Text that is valid UTF-8 (all but
// what was never written as text) is decoded here, which costs a fraction
// of SQLite's own conversion; SQLite converts the rest.
class NativeColumns
{
public:
    NativeColumns(sqlite3_stmt *statement, QSql::NumericalPrecisionPolicy precision)
        : m_statement(statement), m_precision(precision)
    {}

    QVariant value(int column)
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        case SQLITE_INTEGER:
            return qint64(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            switch (m_precision) {
            case QSql::LowPrecisionInt32:
                return sqlite3_column_int(m_statement, column);
            case QSql::LowPrecisionInt64:
                return qint64(sqlite3_column_int64(m_statement, column));
            default:
                return sqlite3_column_double(m_statement, column);
            }
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        default:
            return text(column);
        }
    }

private:
    QString text(int column)
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        const int size = sqlite3_column_bytes(m_statement, column);
        // Qt drops a leading byte order mark, which SQLite keeps.
        const bool marked = size >= 3 && std::memcmp(bytes, "\xef\xbb\xbf", 3) == 0;
        QString decoded = marked ? QString() : QString::fromUtf8(bytes, size);
        // An invalid sequence decodes to U+FFFD; SQLite reads some of them
        // otherwise, and reads the noncharacters U+FFFE and U+FFFF as
        // U+FFFD. Text with any of the three is left to SQLite.
        const bool plain = !marked && std::none_of(decoded.cbegin(), decoded.cend(), [](QChar c) {
            return c.unicode() >= 0xfffd;
        });
        if (plain) {
            // Decoded into as many units as it had bytes: the rest goes.
            if (decoded.size() != size)
                decoded.squeeze();
            return decoded;
        }
        const auto *units = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        return QString(units, sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar)));
    }

    sqlite3_stmt *m_statement;
    QSql::NumericalPrecisionPolicy m_precision;
};

} // namespace

PagedQueryModel::PagedQueryModel(QObject *parent) : QAbstractTableModel(parent) {}

PagedQueryModel::~PagedQueryModel() = default;

void PagedQueryModel::setQuery(PagedQuery query)
{
    beginResetModel();
    m_query = std::move(query);
    m_layout = QSqlRecord();
    m_keyColumns.clear();
    m_values.clear();
    m_rows = 0;
    m_foundRead = 0;
    m_more = false;
    m_error = QSqlError();
    if (m_query.isValid()) {
        int rows = 0;
        if (readPage(m_values, rows))
            m_rows = rows;
        else
            m_values.clear();
    }
    endResetModel();
}

bool PagedQueryModel::readPage(QList<QVariant> &values, int &rows)
{
    const bool paged = !m_query.keys.isEmpty();
    const SqlRows *found = m_query.found.get();
    // Found rows are read by their places, not after the last key.
    const bool after = paged && !found && m_rows > 0;
    const QLatin1String direction(m_query.order == Qt::DescendingOrder ? "DESC" : "ASC");
    const QSqlDatabase database = m_query.database();
    if (!database.isOpen()) {
        m_more = false;
        return false;
    }
    QString sql;
    qsizetype firstFound = 0, foundCount = 0;
    if (found) {
        firstFound = m_foundRead;
        foundCount = paged ? std::min<qsizetype>(PageSize, found->rows - firstFound) : found->rows - firstFound;
        sql = foundTable(m_query.foundTable, *found, firstFound) + m_query.select;
    } else {
        sql = m_query.select;
    }
    if (after) {
        QStringList placeholders;
        for (qsizetype i = 0; i < m_keyColumns.size(); ++i)
            placeholders.append(keyPlaceholder(i));
        sql += QStringLiteral(" AND (%1) %2 (%3)")
                       .arg(m_query.keys.join(QStringLiteral(", ")),
                            m_query.order == Qt::DescendingOrder ? QStringLiteral("<") : QStringLiteral(">"),
                            placeholders.join(QStringLiteral(", ")));
    }
    if (paged) {
        QStringList order;
        for (const QString &key : m_query.keys)
            order.append(key + QLatin1Char(' ') + direction);
        sql += QStringLiteral(" ORDER BY %1").arg(order.join(QStringLiteral(", ")));
        if (!found)
            sql += QStringLiteral(" LIMIT %1").arg(PageSize);
    }

    QSqlQuery statement(database);
    statement.setForwardOnly(true);
    bool ok = statement.prepare(sql);
    if (ok) {
        for (const auto &[name, value] : m_query.bindings)
            statement.bindValue(name, value);
        if (after) {
            const qsizetype last = qsizetype(m_rows - 1) * m_layout.count();
            for (qsizetype i = 0; i < m_keyColumns.size(); ++i)
                statement.bindValue(keyPlaceholder(i), m_values.at(last + m_keyColumns.at(i)));
        }
        if (found)
            statement.bindValue(FoundRowsPlaceholder, foundRowsValue(*found, firstFound, foundCount));
        ok = statement.exec();
    }
    if (!ok) {
        m_error = statement.lastError();
        qCWarning(lcPagedQueryModel).noquote() << "A list's page could not be read:" << m_error.text();
        m_more = false;
        return false;
    }
    m_error = QSqlError();

    if (m_layout.isEmpty()) {
        m_layout = statement.record();
        for (int i = 0; i < m_layout.count(); ++i)
            m_layout.setNull(i);
        for (const QString &key : std::as_const(m_query.keys)) {
            const int column = m_layout.indexOf(key);
            if (column < 0) {
                qCWarning(lcPagedQueryModel) << "A list's key column is not in its rows:" << key;
                m_keyColumns.clear();
                break;
            }
            m_keyColumns.append(column);
        }
    }
    const int columns = m_layout.count();
    rows = 0;
    // Read to the end: the statement is reset there, and its snapshot let go.
    // The first row comes through the driver, the others straight from the
    // statement under it: the driver copies each row into a cache of its
    // own before it hands out a value, which costs about as much as the
    // values themselves.
    if (statement.next()) {
        for (int i = 0; i < columns; ++i)
            values.append(statement.value(i));
        ++rows;
        if (sqlite3_stmt *native = data::sqliteStatement(statement)) {
            NativeColumns row(native, statement.numericalPrecisionPolicy());
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(native)) == SQLITE_ROW) {
                for (int i = 0; i < columns; ++i)
                    values.append(row.value(i));
                ++rows;
            }
            if (step != SQLITE_DONE) {
                // The rows before the failure stay, as they do when the
                // driver reads them.
                m_error = QSqlError(QStringLiteral("Unable to fetch row"),
                                    QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(native))),
                                    QSqlError::ConnectionError, QString::number(step));
                qCWarning(lcPagedQueryModel).noquote() << "A list's page was read in part:" << m_error.text();
            }
        } else {
            while (statement.next()) {
                for (int i = 0; i < columns; ++i)
                    values.append(statement.value(i));
                ++rows;
            }
            if (statement.lastError().isValid()) {
                m_error = statement.lastError();
                qCWarning(lcPagedQueryModel).noquote() << "A list's page was read in part:" << m_error.text();
            }
        }
    }
    statement.finish();
    if (found) {
        m_foundRead = firstFound + foundCount;
        m_more = paged && m_foundRead < found->rows;
        // A page whose rows are all gone: the next one.
        if (rows == 0 && m_more)
            return readPage(values, rows);
    } else {
        m_more = paged && !m_keyColumns.isEmpty() && rows == PageSize;
    }
    return true;
}

QSqlRecord PagedQueryModel::record(int row) const
{
    QSqlRecord result = m_layout;
    if (row < 0 || row >= m_rows)
        return result;
    const qsizetype first = qsizetype(row) * m_layout.count();
    for (int i = 0; i < m_layout.count(); ++i)
        result.setValue(i, m_values.at(first + i));
    return result;
}

QVariant PagedQueryModel::value(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_layout.count())
        return QVariant();
    return m_values.at(qsizetype(row) * m_layout.count() + column);
}

int PagedQueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int PagedQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_layout.count();
}

QVariant PagedQueryModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return value(index.row(), index.column());
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_layout.count())
        return m_layout.fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedQueryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void PagedQueryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more)
        return;
    QList<QVariant> values;
    int rows = 0;
    if (!readPage(values, rows) || rows == 0)
        return;
    beginInsertRows(QModelIndex(), m_rows, m_rows + rows - 1);
    m_values.append(std::move(values));
    m_rows += rows;
    endInsertRows();
}

} // namespace data
