#include "service/store/storereader.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <sqlite3.h>
#include <thread>

#include "service/store/sqlitebinding.h"

Q_LOGGING_CATEGORY(lcStoreReader, "service.store.StoreReader")

namespace service::store {

namespace {

// Statements are asked this often, in SQLite's virtual machine steps,
// whether their read was superseded.
constexpr int CancelCheckSteps = 1000;

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

} // namespace

struct StoreReader::Job
{
    QString slot;
    quint64 ticket = 0;
    QList<ReadStatement> statements;
    QPointer<QObject> context;
    StoreReader::Done done;
};

class StoreReader::Worker
{
public:
    explicit Worker(const QString &path) : m_path(path.toUtf8()), m_thread([this] { run(); }) {}

    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_cancel = true;
            m_queue.clear();
        }
        m_wake.notify_one();
        m_thread.join();
    }

    // The answers are handed over here, on the thread that made the reader.
    QObject mailbox;

    void read(Job job)
    {
        {
            const std::lock_guard lock(m_mutex);
            job.ticket = supersede(job.slot);
            m_queue.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    void cancel(const QString &slot)
    {
        const std::lock_guard lock(m_mutex);
        supersede(slot);
    }

    // Whether the ticket is still its slot's newest (any thread).
    bool isLatest(const QString &slot, quint64 ticket)
    {
        const std::lock_guard lock(m_mutex);
        return m_latest.value(slot) == ticket;
    }

private:
    // A new ticket for the slot; the slot's queued read goes and the one
    // under way stops. Under the lock.
    quint64 supersede(const QString &slot)
    {
        const quint64 ticket = ++m_lastTicket;
        m_latest.insert(slot, ticket);
        std::erase_if(m_queue, [&slot](const Job &queued) { return queued.slot == slot; });
        if (m_runningSlot == slot)
            m_cancel = true;
        return ticket;
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "storereader");
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                break;
            Job job = std::move(m_queue.front());
            m_queue.pop_front();
            m_runningSlot = job.slot;
            m_cancel = false;
            lock.unlock();

            QList<ReadRows> rows;
            QString error;
            const bool ok = runJob(job, rows, error);
            // Opened anew for each read: a file moved aside and made again
            // under its name (a store that could not be opened) is read as
            // the store's connection has it.
            if (m_db) {
                sqlite3_close(m_db);
                m_db = nullptr;
            }

            lock.lock();
            m_runningSlot.clear();
            if (m_stop || m_cancel || m_latest.value(job.slot) != job.ticket)
                continue;
            if (!ok)
                qCWarning(lcStoreReader).noquote() << "A read aside failed:" << error;
            // Checked again where the answer arrives: a newer read may come
            // while it waits in the event queue.
            QMetaObject::invokeMethod(
                    &mailbox,
                    [this, job = std::move(job), ok, rows = std::move(rows), error]() {
                        if (job.context && isLatest(job.slot, job.ticket))
                            job.done(ok, rows, error);
                    },
                    Qt::QueuedConnection);
        }
    }

    bool open(QString &error)
    {
        if (m_db)
            return true;
        // No CREATE: a file that is not there is not made here.
        if (sqlite3_open_v2(m_path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            m_db = nullptr;
            return false;
        }
        // Only reads; a writer setting the file up (a rollback journal, a
        // migration) may hold it for a moment.
        sqlite3_busy_timeout(m_db, 5000);
        sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        sqlite3_progress_handler(
                m_db, CancelCheckSteps,
                [](void *cancel) -> int { return static_cast<std::atomic<bool> *>(cancel)->load() ? 1 : 0; },
                &m_cancel);
        return true;
    }

    bool runJob(const Job &job, QList<ReadRows> &results, QString &error)
    {
        if (!open(error))
            return false;
        for (const ReadStatement &read : job.statements) {
            sqlite3_stmt *statement = nullptr;
            const QByteArray sql = read.sql.toUtf8();
            if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
                error = QString::fromUtf8(sqlite3_errmsg(m_db));
                sqlite3_finalize(statement);
                return false;
            }
            int result = SQLITE_OK;
            for (const auto &[name, value] : read.bindings) {
                const int index = sqlite3_bind_parameter_index(statement, name.toUtf8().constData());
                if (index > 0 && (result = bindSqliteValue(statement, index, value)) != SQLITE_OK)
                    break;
            }
            ReadRows rows;
            const int columns = sqlite3_column_count(statement);
            for (int i = 0; i < columns; ++i)
                rows.columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
            if (result == SQLITE_OK) {
                while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
                    for (int i = 0; i < columns; ++i)
                        rows.values.append(columnValue(statement, i));
                    ++rows.rows;
                }
            }
            if (result != SQLITE_DONE)
                error = QString::fromUtf8(sqlite3_errmsg(m_db));
            // Ends the read: no snapshot of the file is kept between reads.
            sqlite3_finalize(statement);
            if (result != SQLITE_DONE)
                return false;
            results.append(std::move(rows));
        }
        return true;
    }

    const QByteArray m_path;
    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    QHash<QString, quint64> m_latest;
    quint64 m_lastTicket = 0;
    QString m_runningSlot;
    bool m_stop = false;
    std::atomic<bool> m_cancel{false};
    // Last: starts once everything above is there.
    std::thread m_thread;
};

StoreReader::StoreReader(const QString &path) : m_path(path), m_worker(std::make_unique<Worker>(path)) {}

StoreReader::~StoreReader() = default;

void StoreReader::read(const QString &slot, QList<ReadStatement> statements, QObject *context, Done done)
{
    Job job;
    job.slot = slot;
    job.statements = std::move(statements);
    job.context = context;
    job.done = std::move(done);
    m_worker->read(std::move(job));
}

void StoreReader::cancel(const QString &slot)
{
    m_worker->cancel(slot);
}

} // namespace service::store
