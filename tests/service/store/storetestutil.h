#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Helpers shared by the tests of the client database.
namespace storetest {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(VX_STORE_FIXTURES_DIR "/") + name;
}

// Runs a script of statements separated by ";" at line ends; comment lines
// start with "--". Returns the first error, empty on success.
inline QString runSqlScript(const QSqlDatabase &db, const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open ") + file.fileName();
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines.append(line);
    }
    const QStringList statements = lines.join(QLatin1Char('\n')).split(QStringLiteral(";\n"), Qt::SkipEmptyParts);
    for (QString statement : statements) {
        statement = statement.trimmed();
        if (statement.endsWith(QLatin1Char(';')))
            statement.chop(1);
        if (statement.isEmpty())
            continue;
        QSqlQuery query(db);
        if (!query.exec(statement))
            return query.lastError().text() + QStringLiteral(" in: ") + statement;
    }
    return {};
}

inline QVariant scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

inline bool exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql);
}

// Columns as "name|type|notnull|default|pk", in table order.
inline QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next()) {
        columns.append(QStringLiteral("%1|%2|%3|%4|%5")
                               .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                    query.value(4).isNull() ? QString() : query.value(4).toString(),
                                    query.value(5).toString()));
    }
    return columns;
}

// Indexes as "name|unique|origin|columns", sorted.
inline QStringList indexesOf(const QSqlDatabase &db, const QString &table)
{
    QStringList indexes;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA index_list(%1)").arg(table));
    while (query.next()) {
        const QString name = query.value(1).toString();
        QStringList columns;
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA index_info('%1')").arg(name));
        while (info.next())
            columns.append(info.value(2).toString());
        indexes.append(QStringLiteral("%1|%2|%3|%4")
                               .arg(name, query.value(2).toString(), query.value(3).toString(), columns.join(',')));
    }
    indexes.sort();
    return indexes;
}

inline QStringList tablesOf(const QSqlDatabase &db)
{
    QStringList tables;
    QSqlQuery query(db);
    // The journal's full-text search index (a virtual table and the tables
    // SQLite keeps for it) is derived data, not part of the stored schema.
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                              "AND substr(name, 1, 14) != 'journal_search' ORDER BY name"));
    while (query.next())
        tables.append(query.value(0).toString());
    return tables;
}

} // namespace storetest
