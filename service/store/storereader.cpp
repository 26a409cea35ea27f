#include "service/store/storereader.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <sqlite3.h>
#include <thread>
#include <vector>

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
    explicit Worker(const QString &path) : m_pathText(path), m_path(path.toUtf8()), m_thread([this] { run(); })
    {
        const std::lock_guard lock(s_allMutex);
        s_all.push_back(this);
    }

    ~Worker()
    {
        {
            const std::lock_guard lock(s_allMutex);
            std::erase(s_all, this);
        }
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_cancel = true;
            m_queue.clear();
        }
        m_wake.notify_all();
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
        m_wake.notify_all();
    }

    void cancel(const QString &slot)
    {
        {
            const std::lock_guard lock(m_mutex);
            supersede(slot);
        }
        m_wake.notify_all();
    }

    // Whether the ticket is still its slot's newest (any thread).
    bool isLatest(const QString &slot, quint64 ticket)
    {
        const std::lock_guard lock(m_mutex);
        return m_latest.value(slot) == ticket;
    }

    static void closeReads(const QString &path)
    {
        const std::lock_guard all(s_allMutex);
        for (Worker *worker : s_all) {
            if (worker->m_pathText == path)
                worker->endReads();
        }
    }

private:
    // A new ticket for the slot; the slot's queued read goes and the one
    // under way stops. Under the lock.
    quint64 supersede(const QString &slot)
    {
        const quint64 ticket = ++m_lastTicket;
        m_latest.insert(slot, ticket);
        std::erase_if(m_queue, [&slot](const Job &queued) { return queued.slot == slot; });
        if (m_running && m_runningSlot == slot)
            m_cancel = true;
        return ticket;
    }

    // Every slot superseded; back once the read under way has stopped and
    // its connection is closed.
    void endReads()
    {
        std::unique_lock lock(m_mutex);
        for (auto it = m_latest.begin(); it != m_latest.end(); ++it)
            it.value() = ++m_lastTicket;
        m_queue.clear();
        if (m_running)
            m_cancel = true;
        m_wake.notify_all();
        m_idle.wait(lock, [this] { return !m_running; });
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
            m_running = true;
            m_runningSlot = job.slot;
            m_cancel = false;
            lock.unlock();

            QList<ReadRows> rows;
            QString error;
            const bool ok = job.statements.isEmpty() || runJob(job, rows, error);
            // Opened anew for each read: a file moved aside and made again
            // under its name (a store that could not be opened) is read as
            // the store's connection has it.
            if (m_db) {
                sqlite3_close(m_db);
                m_db = nullptr;
            }

            lock.lock();
            m_running = false;
            m_runningSlot.clear();
            m_idle.notify_all();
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

    // SQLite's busy handler: waits for the file in short steps up to the
    // bound, and not at all once the read is superseded.
    static int busy(void *context, int attempt)
    {
        auto *worker = static_cast<Worker *>(context);
        if (attempt == 0)
            worker->m_busySince = std::chrono::steady_clock::now();
        else if (std::chrono::steady_clock::now() - worker->m_busySince >= std::chrono::milliseconds(BusyTimeoutMs))
            return 0;
        std::unique_lock lock(worker->m_mutex);
        worker->m_wake.wait_for(lock, BusyStep, [worker] { return worker->m_cancel.load(); });
        return worker->m_cancel ? 0 : 1;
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
        sqlite3_busy_handler(m_db, &Worker::busy, this);
        sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        // A search's grouping and order sort all its rows: with a larger
        // page cache and its temporary tables in memory they spill less to
        // files. Both go with the connection at the end of the read.
        sqlite3_exec(m_db, "PRAGMA cache_size = -16384; PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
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
            // A statement that would change anything (query_only aside,
            // which a statement may turn off) does not run.
            if (statement && !sqlite3_stmt_readonly(statement)) {
                error = QStringLiteral("Not a read: %1").arg(read.sql);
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

    static constexpr std::chrono::milliseconds BusyStep{2};
    // Every worker, for closeReads.
    static inline std::mutex s_allMutex;
    static inline std::vector<Worker *> s_all;

    const QString m_pathText;
    const QByteArray m_path;
    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    QHash<QString, quint64> m_latest;
    quint64 m_lastTicket = 0;
    QString m_runningSlot;
    bool m_running = false;
    bool m_stop = false;
    std::atomic<bool> m_cancel{false};
    std::chrono::steady_clock::time_point m_busySince;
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

void StoreReader::closeReads(const QString &path)
{
    Worker::closeReads(path);
}

} // namespace service::store
