/*
 * Gives the schema steps their common base: comparing versions, looking up tables and columns,
 * running statements with logged failures, and reading or adding rows of the settings table.
 * Statements without results go through execSql, which prepares the text and hands it to execStep;
 * the settings routines bind their own values first and then use execStep too. Failures come back
 * as false or an empty value and not as exceptions, so the caller decides whether to stop.
 */
#include "migrationutil.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcMigrationStep, "MigrationStep")

namespace vx::migration {

QVersionNumber parseVersion(const QString &version)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.([DR])(\\d+)_?.*$"));
    const auto match = pattern.match(version);
    if (!match.hasMatch())
        return {};
    // A number too large for an int counts as 0.
    const int major = match.captured(1).toInt();
    // QVersionNumber compares from the left, so within one major number an R build ranks above a D
    // build whatever the build numbers: 120.D9000 gives 120.0.9000, which is below 120.1.1 from
    // 120.R1.
    const int release = match.captured(2) == QLatin1String("R") ? 1 : 0;
    const int build = match.captured(3).toInt();
    return QVersionNumber({major, release, build});
}

bool tableExists(const QSqlDatabase &db, const QString &name)
{
    // AllTables takes in views and system tables. The match is by exact case, although SQLite
    // itself ignores case in table names.
    return db.tables(QSql::AllTables).contains(name, Qt::CaseSensitive);
}

bool columnExists(const QSqlDatabase &db, const QString &table, const QString &column)
{
    // A table that does not exist yields no rows and no error, so it ends in false just like a
    // missing column.
    QSqlQuery query(db);
    // PRAGMA takes no bound parameters; the table names come from this code.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        qWarning() << "Failed to get table info for" << table;
        return false;
    }
    const int nameField = query.record().indexOf(QStringLiteral("name"));
    while (query.next()) {
        if (query.value(nameField).toString() == column)
            return true;
    }
    return false;
}

bool execStep(QSqlQuery &query)
{
    // Runs what the caller has already prepared and bound.
    if (query.exec())
        return true;
    qCDebug(lcMigrationStep) << "Migration SQL Query failed: " << query.lastError().text();
    qCDebug(lcMigrationStep) << "QUERY: " << query.lastQuery();
    qCDebug(lcMigrationStep) << "EXECUTED QUERY: " << query.executedQuery();
    return false;
}

bool execSql(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        qCDebug(lcMigrationStep) << "Migration SQL Query failed: " << query.lastError().text();
        qCDebug(lcMigrationStep) << "QUERY: " << sql;
        return false;
    }
    return execStep(query);
}

static QVariant readSetting(const QSqlDatabase &db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    // A failed statement and an absent key both give an invalid QVariant, so callers cannot tell
    // them apart.
    if (!execStep(query) || !query.next())
        return {};
    return query.value(0);
}

QString readSettingString(const QSqlDatabase &db, const QString &key)
{
    return readSetting(db, key).toString();
}

int readSettingInt(const QSqlDatabase &db, const QString &key)
{
    return util::integerOf<int>(readSetting(db, key));
}

QStringList readSettingStringList(const QSqlDatabase &db, const QString &key)
{
    const QVariant value = readSetting(db, key);
    // Bytes go to the parser unchanged, text as UTF-8. A stored ["a",1,"b"] yields a and b; text
    // that is no JSON array yields an empty list.
    const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    QStringList result;
    const auto array = QJsonDocument::fromJson(bytes).array();
    for (const auto &element : array) {
        if (element.isString())
            result.append(element.toString());
    }
    return result;
}

bool insertSetting(const QSqlDatabase &db, const QString &key, const QVariant &value)
{
    QSqlQuery query(db);
    // The conflict clause needs a unique constraint on key. On a conflict, the row's updated time
    // stays as it was too.
    query.prepare(QStringLiteral("INSERT INTO settings (key, value, updated) values(:key, :value, :updated) "
                                 "ON CONFLICT(key) DO NOTHING;"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), value);
    query.bindValue(QStringLiteral(":updated"), currentSecsSinceEpoch());
    return execStep(query);
}

qint64 currentSecsSinceEpoch()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace vx::migration
