#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVersionNumber>

// Routines shared by the schema migration steps. All of them run on the
// handle they are given.
namespace vx::migration {

// "120.R5110_abc" -> 120.1.5110 ("D" gives 0 in the middle); empty when the
// text has another form.
QVersionNumber parseVersion(const QString &version);

bool tableExists(const QSqlDatabase &db, const QString &name);
bool columnExists(const QSqlDatabase &db, const QString &table, const QString &column);

bool execStep(QSqlQuery &query);
bool execSql(const QSqlDatabase &db, const QString &sql);

QString readSettingString(const QSqlDatabase &db, const QString &key);
int readSettingInt(const QSqlDatabase &db, const QString &key);
QStringList readSettingStringList(const QSqlDatabase &db, const QString &key);
// Adds a setting; a key that exists already keeps its value (and counts as
// success), so that a step run again after a failure does not fail on it.
bool insertSetting(const QSqlDatabase &db, const QString &key, const QVariant &value);

qint64 currentSecsSinceEpoch();

} // namespace vx::migration
