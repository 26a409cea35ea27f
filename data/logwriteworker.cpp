#include "logwriteworker.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include "util/numbers.h"
#include "util/privatefiles.h"

Q_LOGGING_CATEGORY(lcLogWriter, "LogWriteWorker")

QDebug operator<<(QDebug debug, const LogDbConfig &config)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "LogDbConfig(file: " << config.file << " connection: " << config.connection
                    << " keep: " << (config.keep ? "true" : "false") << ")";
    return debug;
}

namespace data {

const QString LogWriteWorker::kCreateLog = QStringLiteral(
        "CREATE TABLE log(rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
        "timestamp INTEGER default (strftime('%s', 'now')), level INTEGER, app TEXT, pid TEXT, tid TEXT, "
        "category TEXT, message TEXT)");
const QString LogWriteWorker::kCreateSettings = QStringLiteral("CREATE TABLE log_settings(key TEXT, value INTEGER)");
const QString LogWriteWorker::kInsertDefaults = QStringLiteral(
        "INSERT OR IGNORE INTO log_settings(key, value) VALUES('p~lastTransmitRowid', 0), ('se~lastTransmitRowid', 0), ('ne~lastTransmitRowid', 0), ('log~lastVacuum', 0);");

namespace {
const QString kInsert = QStringLiteral(
        "INSERT OR IGNORE INTO log(timestamp, level, app, pid, tid, category, message) VALUES (:timestamp, :level, :app, :pid, :tid, :category, :message);");
const QString kWriterConnection = QStringLiteral("mainLogRW");

void bindRecord(QSqlQuery &query, const LogRecord &r)
{
    query.bindValue(QStringLiteral(":timestamp"), QString::number(r.timestamp));
    query.bindValue(QStringLiteral(":level"), r.level);
    query.bindValue(QStringLiteral(":app"), r.app);
    query.bindValue(QStringLiteral(":pid"), r.pid);
    query.bindValue(QStringLiteral(":tid"), r.tid);
    query.bindValue(QStringLiteral(":category"), r.category);
    query.bindValue(QStringLiteral(":message"), r.message);
}
} // namespace

LogWriteWorker::LogWriteWorker() : QObject(nullptr) {}

LogWriteWorker::~LogWriteWorker() = default;

void LogWriteWorker::enqueue(LogRecord record)
{
    QMutexLocker locker(&m_mutex);
    m_pending.append(std::move(record));
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    locker.unlock();
    QMetaObject::invokeMethod(this, &LogWriteWorker::flushPending, Qt::QueuedConnection);
}

void LogWriteWorker::flushNow()
{
    if (QThread::currentThread() == thread()) {
        flushPending();
        return;
    }
    if (thread() && thread()->isRunning())
        QMetaObject::invokeMethod(this, &LogWriteWorker::flushPending, Qt::BlockingQueuedConnection);
}

void LogWriteWorker::flushPending()
{
    QList<LogRecord> batch;
    {
        QMutexLocker locker(&m_mutex);
        batch.swap(m_pending);
        m_flushScheduled = false;
    }
    if (batch.isEmpty() || !m_database.isOpen())
        return;
    const bool inTransaction = batch.size() > 1 && m_database.transaction();
    QSqlQuery query(m_database);
    query.prepare(kInsert);
    for (const LogRecord &record : std::as_const(batch)) {
        bindRecord(query, record);
        query.exec(); // a lost record is not reported: reporting it would log again
    }
    if (inTransaction && !m_database.commit())
        m_database.rollback();
}

void LogWriteWorker::writeLog(const QString &appName, const QString &pid, const QString &tid, quint64 timestamp,
                              QtMsgType level, const QString &category, const QString &message)
{
    enqueue(LogRecord{appName, pid, tid, qint64(timestamp), int(level), category, message});
}

void LogWriteWorker::setLastSentRowId(qint64 rowid, const QString &logDbKey)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE log_settings SET value=(:value) WHERE key=(:key);"));
    query.bindValue(QStringLiteral(":value"), rowid);
    query.bindValue(QStringLiteral(":key"), logDbKey);
    if (query.exec()) {
        emit lastRowIdUpdated();
        return;
    }
    qCCritical(lcLogWriter) << "Set last sent row id (" << rowid << ") failed for key:" << logDbKey;
}

QVariant LogWriteWorker::readSetting(QSqlDatabase &db, const QString &key, const QVariant &defaultValue)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM log_settings WHERE key = :key;"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) {
        qCCritical(lcLogWriter) << "Can't query key" << key << "from table 'log_settings', error:" << query.lastError();
        return defaultValue;
    }
    if (query.next())
        return query.value(0);
    return defaultValue;
}

bool LogWriteWorker::updateSetting(QSqlDatabase &db, const QString &key, const QString &value)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE log_settings SET value=(:value) WHERE key=(:key);"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), value);
    const bool ok = execLogged(query);
    if (!ok)
        qCWarning(lcLogWriter) << "Updating value failed:" << query.lastError().text();
    return ok;
}

bool LogWriteWorker::tableExists(QSqlDatabase &db, const QString &name)
{
    return db.tables(QSql::AllTables).contains(name, Qt::CaseSensitive);
}

bool LogWriteWorker::createTable(QSqlDatabase &db, const QString &name, const QString &statement, bool *ok)
{
    if (tableExists(db, name)) {
        if (ok)
            *ok = true;
        return false;
    }
    const bool created = execStatement(db, statement);
    if (!created)
        qCCritical(lcLogWriter) << "Unable to create table " << name << ", error: " << db.lastError();
    if (ok)
        *ok = created;
    return true;
}

bool LogWriteWorker::execStatement(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
        qCDebug(lcLogWriter) << "Logging SQL Query failed: " << query.lastError();
        return false;
    }
    return execLogged(query);
}

bool LogWriteWorker::execLogged(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qCDebug(lcLogWriter) << "Logging SQL Query failed: " << query.lastError();
    qCDebug(lcLogWriter) << "QUERY: " << query.lastQuery();
    qCDebug(lcLogWriter) << "EXECUTED QUERY: " << query.executedQuery();
    return false;
}

bool LogWriteWorker::isDatabaseFile(QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
           && query.value(0).toString() == QLatin1String("ok");
}

bool LogWriteWorker::cleanupRows(QSqlDatabase &db)
{
    return cleanup(db) == Health::Ok;
}

LogWriteWorker::Health LogWriteWorker::cleanup(QSqlDatabase &db)
{
    if (!tableExists(db, QStringLiteral("log"))) {
        qCDebug(lcLogWriter) << "Database not initiated yet, do not cleanup";
        return Health::Broken;
    }
    if (!db.isValid()) {
        qCDebug(lcLogWriter) << "Database is not valid, do not cleanup";
        return Health::Retry;
    }
    QSqlQuery retention(db);
    retention.prepare(QStringLiteral(
            "DELETE FROM log WHERE rowid NOT IN (SELECT rowid FROM log ORDER BY rowid DESC LIMIT 100000);"));
    if (!execLogged(retention)) {
        // Usually a concurrent reader; the next clean-up tries again.
        qCCritical(lcLogWriter) << "Could not delete old log entries";
        return Health::Retry;
    }
    qCDebug(lcLogWriter) << "Cleanup log database, rows affected:" << retention.numRowsAffected();

    const qint64 lastVacuum =
            util::integerOf<qint64>(readSetting(db, QStringLiteral("log~lastVacuum"), 0), 0, util::Fraction::Truncate);
    const qint64 limit = QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch();
    if (lastVacuum >= limit)
        return Health::Ok;

    QSqlQuery vacuum(db);
    if (!vacuum.exec(QStringLiteral("VACUUM"))) {
        qCWarning(lcLogWriter) << "Failed to vacuum database, error:" << vacuum.lastError();
        return Health::Retry;
    }
    qCDebug(lcLogWriter) << "Database has been vacuumed";
    if (!updateSetting(db, QStringLiteral("log~lastVacuum"), QString::number(QDateTime::currentSecsSinceEpoch()))) {
        qCDebug(lcLogWriter) << "Could not set last vacuum timestamp for log database" << db.connectionName();
        return Health::Retry;
    }
    return Health::Ok;
}

void LogWriteWorker::initDatabases(QList<LogDbConfig> configs, bool recreate)
{
    QList<LogDbConfig> failed;
    for (LogDbConfig &config : configs) {
        QSqlDatabase db = config.keep ? QSqlDatabase::database(config.connection, false)
                                      : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), config.connection);
        db.setDatabaseName(config.file);
        util::privatefiles::ensurePrivateFile(config.file);
        if (!db.open()) {
            qCCritical(lcLogWriter) << "Unable to open log database file:" << config.file << "error:" << db.lastError();
            continue;
        }
        qCInfo(lcLogWriter) << "Init log database:" << config.file;

        Health health = Health::Broken;
        if (isDatabaseFile(db)) {
            bool logOk = false;
            bool settingsOk = false;
            createTable(db, QStringLiteral("log"), kCreateLog, &logOk);
            const bool settingsCreated = createTable(db, QStringLiteral("log_settings"), kCreateSettings, &settingsOk);
            if (settingsCreated && settingsOk && !execStatement(db, kInsertDefaults))
                qCCritical(lcLogWriter) << "Unable to insert default values into 'log_settings', error:"
                                        << db.lastError();
            health = (logOk && settingsOk) ? cleanup(db) : Health::Broken;
        }
        if (health == Health::Broken) {
            qCWarning(lcLogWriter) << "Db cleanup failed, will recreate log database: " << config.file;
            config.database = QSqlDatabase();
            failed.append(config);
            db.close();
        }
        if (!config.keep) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(config.connection);
        }
        if (health == Health::Broken) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(config.connection);
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), config.connection);
        }
    }
    if (recreate && !failed.isEmpty()) {
        for (const LogDbConfig &config : std::as_const(failed))
            QFile::remove(config.file);
        initDatabases(failed, false);
        qCWarning(lcLogWriter) << "Recreated log databases: " << failed;
    }
    emit databaseInitialized();
}

void LogWriteWorker::init(const QList<LogDbConfig> &configs)
{
    initDatabases(configs, true);
    for (const LogDbConfig &config : configs) {
        if (config.keep) {
            m_filePath = config.file;
            break;
        }
    }
    m_cleanupTimer = QSharedPointer<QTimer>::create();
    m_cleanupTimer->setSingleShot(false);
    connect(m_cleanupTimer.data(), &QTimer::timeout, this, [this] { cleanupRows(m_database); });
    m_cleanupTimer->start(int(QRandomGenerator::global()->bounded(14400000, 21600001)));
    m_database = QSqlDatabase::database(kWriterConnection);
}

void LogWriteWorker::closeDatabase()
{
    if (m_database.isOpen())
        m_database.close();
}

void LogWriteWorker::resetDatabase()
{
    qCInfo(lcLogWriter) << "Resetting log database";
    flushPending();
    closeDatabase();
    if (QFile::exists(m_filePath) && !QFile::remove(m_filePath))
        qCWarning(lcLogWriter) << "Failed to remove log database file:" << m_filePath;
    LogDbConfig config;
    config.database = QSqlDatabase::database(kWriterConnection);
    config.database.setDatabaseName(m_filePath);
    config.file = m_filePath;
    config.connection = kWriterConnection;
    config.logDbKey = QStringLiteral("p~lastTransmitRowid");
    config.keep = true;
    initDatabases({config}, true);
    m_database = QSqlDatabase::database(kWriterConnection);
}

void LogWriteWorker::writeDirect(const QString &file, const LogRecord &record)
{
    const QString name = QStringLiteral("mainLogDirect%1").arg(quintptr(QThread::currentThreadId()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        util::privatefiles::ensurePrivateFile(file);
        if (db.open()) {
            createTable(db, QStringLiteral("log"), kCreateLog);
            if (createTable(db, QStringLiteral("log_settings"), kCreateSettings))
                execStatement(db, kInsertDefaults);
            QSqlQuery query(db);
            query.prepare(kInsert);
            bindRecord(query, record);
            query.exec();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace data
