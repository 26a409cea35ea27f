#pragma once

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

// A connection of its own to a store's database file that copies the
// write-ahead log back and starts it over, as the store's checkpointer does.
// A statement left open in the middle of its rows on the store's connection
// holds a snapshot in the log, and the log cannot restart while it does.
class LogRestart
{
public:
    explicit LogRestart(const QString &path)
        : m_path(path), m_connection(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // Busy at once when a reader holds the log: the test tries again
        // (the store's own checkpointer may hold the lock for a moment).
        m_open = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    }
    ~LogRestart() { QSqlDatabase::removeDatabase(m_connection); }
    LogRestart(const LogRestart &) = delete;
    LogRestart &operator=(const LogRestart &) = delete;

    bool isOpen() const { return m_open; }

    // Whether the log was copied back whole and truncated now.
    bool restarted() const
    {
        QSqlQuery checkpoint(QSqlDatabase::database(m_connection, false));
        const bool done = checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && checkpoint.next()
                          && checkpoint.value(0).toInt() == 0;
        return done && QFileInfo(m_path + QStringLiteral("-wal")).size() == 0;
    }

private:
    QString m_path;
    QString m_connection;
    bool m_open = false;
};
