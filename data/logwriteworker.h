#pragma once

#include <QDebug>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>

class QSqlQuery;
class QTimer;

// One log database: connection, file, connection name, the log_settings key
// of its last transmitted row id and whether the connection stays open.
struct LogDbConfig
{
    QSqlDatabase database;
    QString file;
    QString connection;
    QString logDbKey;
    bool keep = false;
};
QDebug operator<<(QDebug debug, const LogDbConfig &config);

namespace data {

// One record of the log table, as queued by the threads that log.
struct LogRecord
{
    QString app;
    QString pid;
    QString tid;
    qint64 timestamp = 0;
    int level = 0;
    QString category;
    QString message;
};

// The only writer of log.db. Lives on a thread of its own; records reach it
// through enqueue() from any thread and are written in batches, one
// transaction per batch, so a burst of messages costs one commit.
class LogWriteWorker : public QObject
{
    Q_OBJECT
public:
    LogWriteWorker();
    ~LogWriteWorker() override;

    void init(const QList<LogDbConfig> &configs);
    void initDatabases(QList<LogDbConfig> configs, bool recreate);
    void closeDatabase();

    // Thread-safe: queues a record and schedules one flush on the writer thread.
    void enqueue(LogRecord record);
    // Thread-safe: writes every queued record before returning. From another
    // thread this blocks until the writer thread has written them.
    void flushNow();

    static QVariant readSetting(QSqlDatabase &db, const QString &key, const QVariant &defaultValue);
    static bool updateSetting(QSqlDatabase &db, const QString &key, const QString &value);
    static bool tableExists(QSqlDatabase &db, const QString &name);
    // True when the table did not exist before; `ok` tells whether the
    // statement that should have created it succeeded.
    static bool createTable(QSqlDatabase &db, const QString &name, const QString &statement, bool *ok = nullptr);
    static bool execStatement(QSqlDatabase &db, const QString &statement);
    static bool execLogged(QSqlQuery &query);
    // Writes one record straight into the file, outside the writer thread;
    // for fatal messages that must be on disk before the process aborts.
    static void writeDirect(const QString &file, const LogRecord &record);

    static const QString kCreateLog;
    static const QString kCreateSettings;
    static const QString kInsertDefaults;

public slots:
    void writeLog(const QString &appName, const QString &pid, const QString &tid, quint64 timestamp, QtMsgType level,
                  const QString &category, const QString &message);
    void setLastSentRowId(qint64 rowid, const QString &logDbKey);
    void resetDatabase();
    bool cleanupRows(QSqlDatabase &db);
    void flushPending();

signals:
    void lastRowIdUpdated();
    void databaseInitialized();

private:
    enum class Health {
        Ok,
        Retry,
        Broken
    };
    Health cleanup(QSqlDatabase &db);
    static bool isDatabaseFile(QSqlDatabase &db);

    QSharedPointer<QTimer> m_cleanupTimer;
    QSqlDatabase m_database;
    QString m_filePath;

    QMutex m_mutex;
    QList<LogRecord> m_pending;
    bool m_flushScheduled = false;
};

} // namespace data
