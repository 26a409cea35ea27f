#include "walcheckpointer.h"

#include <QLoggingCategory>
#include <QSqlDriver>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <sqlite3.h>
#include <thread>
#include <utility>

Q_LOGGING_CATEGORY(lcWalCheckpointer, "service.store.WalCheckpointer")

namespace service::store {

namespace {

using Clock = std::chrono::steady_clock;

// A log that stays short is copied back this long after the commit that
// found it not yet empty: commits reach the file soon after a burst, and a
// burst does not pay a sync per commit.
constexpr std::chrono::milliseconds QuietDelay{2000};
// How many pages of the log the worker may leave uncopied, in multiples of
// the limit, before a commit copies the log back itself: the worker cannot
// keep up. Judged by the log before the commit, which the worker has had the
// time to copy: a single large commit is left to the worker, and so is a
// log it has copied but that cannot start again from its beginning (during
// a burst, each pass ends with the commits made while it ran still to copy),
// where a copy in the commit would only sync the same files on this thread.
constexpr int BehindFactor = 8;
// The longest log, in multiples of the limit, whatever the worker copied: a
// copy in the commit, with no other writer, copies all of it, and the log
// starts again from its beginning with the next commit.
constexpr int CeilingFactor = 64;

} // namespace

class WalCheckpointer::Worker
{
public:
    Worker(const QString &path, int pages) : m_path(path.toUtf8()), m_pages(pages), m_thread([this] { run(); }) {}

    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    // Called after each commit of the attached connection, on its thread,
    // with the pages in the log. True: the caller checkpoints itself.
    bool committed(int pages)
    {
        if (m_failed.load(std::memory_order_relaxed))
            return pages >= m_pages;
        // Pages of the log before this commit not yet copied; a count of
        // copied pages larger than that is of a longer log before it
        // started again.
        const int before = std::exchange(m_committedPages, pages);
        const int copied = m_copied.load(std::memory_order_relaxed);
        const int behind = copied <= before ? before - copied : before;
        if (behind >= m_pages * BehindFactor || pages >= m_pages * CeilingFactor) {
            qCInfo(lcWalCheckpointer) << "The write-ahead log has" << pages << "pages," << behind
                                      << "not copied: copied back in the commit";
            return true;
        }
        bool wake = false;
        {
            const std::lock_guard lock(m_mutex);
            if (pages >= m_pages) {
                wake = !m_due;
                m_due = true;
            } else if (!m_quietDeadline) {
                m_quietDeadline = Clock::now() + QuietDelay;
                wake = true;
            }
        }
        if (wake)
            m_wake.notify_one();
        return false;
    }

    // After a checkpoint of the committing connection.
    void copiedInCommit(int pages) { m_copied.store(std::max(pages, 0), std::memory_order_relaxed); }

    int completed() const { return m_completed.load(); }
    int copied() const { return m_copied.load(); }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "walcheckpoint");
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(m_path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            qCWarning(lcWalCheckpointer) << "No connection for the checkpoints of" << m_path
                                         << ", the writing connection keeps them:" << sqlite3_errmsg(db);
            sqlite3_close(db);
            m_failed = true;
            return;
        }
        // The first statement reads the file, which a writer that is just
        // setting it up (a new file, a migration) may hold for a moment. A
        // checkpoint never waits: it copies what it can.
        sqlite3_busy_timeout(db, 5000);
        bool configured = false;
        std::unique_lock lock(m_mutex);
        for (;;) {
            // A commit may set the deadline while this waits without one.
            while (!m_stop && !m_due && !(m_quietDeadline && Clock::now() >= *m_quietDeadline)) {
                if (m_quietDeadline)
                    m_wake.wait_until(lock, *m_quietDeadline);
                else
                    m_wake.wait(lock);
            }
            if (m_stop)
                break;
            m_due = false;
            m_quietDeadline.reset();
            lock.unlock();
            // The same sync mode as the store's connection: the checkpoint
            // syncs the log before it copies and the file after.
            if (!configured)
                configured = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
            const Outcome outcome = configured ? checkpoint(db) : Outcome::Stuck;
            if (!configured)
                qCWarning(lcWalCheckpointer) << "Checkpoint connection not ready:" << sqlite3_errmsg(db);
            lock.lock();
            // The log starts again from its beginning only once a
            // checkpoint copied all of it; commits made during one are left
            // for the next. Each pass copies only what came during the one
            // before, so a few passes catch up with a busy writer. No
            // progress: a reader still on older pages holds them, again
            // once it may have moved on.
            if (outcome == Outcome::Progress)
                m_due = true;
            else if (outcome == Outcome::Stuck && !m_quietDeadline)
                m_quietDeadline = Clock::now() + QuietDelay;
        }
        lock.unlock();
        sqlite3_close(db);
    }

    enum class Outcome {
        Complete,
        Progress,
        Stuck
    };

    Outcome checkpoint(sqlite3 *db)
    {
        int logPages = 0;
        int copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
        if (result != SQLITE_OK) {
            // Busy: a connection of the file holds it exclusively (a
            // compaction); the next commit asks again.
            if (result != SQLITE_BUSY)
                qCWarning(lcWalCheckpointer) << "Checkpoint failed:" << sqlite3_errmsg(db);
            return Outcome::Complete;
        }
        m_copied.store(std::max(copied, 0), std::memory_order_relaxed);
        if (logPages <= 0 || copied == logPages) {
            ++m_completed;
            m_lastCopied = -1;
            return Outcome::Complete;
        }
        const bool progress = copied != m_lastCopied;
        m_lastCopied = copied;
        return progress ? Outcome::Progress : Outcome::Stuck;
    }

    const QByteArray m_path;
    const int m_pages;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_due = false;
    std::optional<Clock::time_point> m_quietDeadline;
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_completed{0};
    // Pages of the log the last checkpoint left copied.
    std::atomic<int> m_copied{0};
    // Pages in the log after the last commit (committing thread).
    int m_committedPages = 0;
    // Pages of the log copied by the last incomplete checkpoint (worker).
    int m_lastCopied = -1;
    // Last: starts once everything above is there.
    std::thread m_thread;
};

WalCheckpointer::WalCheckpointer(const QString &path, int pages) : m_worker(std::make_unique<Worker>(path, pages)) {}

WalCheckpointer::~WalCheckpointer()
{
    detach();
}

bool WalCheckpointer::attach(const QSqlDatabase &db)
{
    detach();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    auto *native = *static_cast<sqlite3 *const *>(handle.constData());
    if (!native)
        return false;
    // Replaces SQLite's automatic checkpoint, which is this same hook: the
    // connection no longer copies the log back in its commits.
    sqlite3_wal_hook(native, &WalCheckpointer::onCommit, this);
    m_attached = native;
    return true;
}

void WalCheckpointer::detach()
{
    if (!m_attached)
        return;
    // Back to SQLite's own checkpoints at its default limit.
    sqlite3_wal_autocheckpoint(m_attached, 1000);
    m_attached = nullptr;
}

int WalCheckpointer::completedCheckpoints() const
{
    return m_worker->completed();
}

int WalCheckpointer::copiedPages() const
{
    return m_worker->copied();
}

int WalCheckpointer::onCommit(void *context, sqlite3 *db, const char *name, int pages)
{
    auto *self = static_cast<WalCheckpointer *>(context);
    if (self->m_worker->committed(pages)) {
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied) == SQLITE_OK)
            self->m_worker->copiedInCommit(copied);
    }
    return SQLITE_OK;
}

} // namespace service::store
