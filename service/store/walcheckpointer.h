#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

struct sqlite3;

namespace service::store {

// Copies the write-ahead log of a database file back into the file on a
// thread and connection of its own, so that the connection it takes over
// never does it inside a commit.
//
// SQLite's own automatic checkpoint runs in the commit that pushes the log
// past its limit: it copies every page of the log into the file and syncs
// both, on whatever thread committed (here the GUI thread, tens of
// milliseconds at a time). Once attached, a commit only tells the worker how
// long the log has grown; the worker runs a passive checkpoint as soon as
// the log reaches `pages`, and a couple of seconds after the last commit
// otherwise, so that commits reach the file soon after a burst. The worker
// syncs like the store's own connection (synchronous=NORMAL): the log before
// its pages are copied, the file after. Should the worker fall behind by
// far, or not open at all, or the log grow very long while it copies, the
// committing connection checkpoints itself again, as SQLite would: the log
// stays bounded in every case.
//
// The attached connection must outlive the checkpointer or be detached
// before it closes: the commit hook points at it.
class WalCheckpointer
{
public:
    explicit WalCheckpointer(const QString &path, int pages = 1000);
    // Detaches and ends the worker, after the checkpoint it may be running.
    ~WalCheckpointer();

    WalCheckpointer(const WalCheckpointer &) = delete;
    WalCheckpointer &operator=(const WalCheckpointer &) = delete;

    // Takes over the checkpoints of an open SQLite connection to the same
    // file in write-ahead-log mode; false (and nothing changed) when the
    // connection gives no native handle.
    bool attach(const QSqlDatabase &db);
    void detach();

    // Checkpoints the worker finished with every page of the log copied,
    // since the start.
    int completedCheckpoints() const;
    // Pages of the log the worker's last checkpoint left copied.
    int copiedPages() const;

private:
    class Worker;
    static int onCommit(void *context, sqlite3 *db, const char *name, int pages);

    std::unique_ptr<Worker> m_worker;
    sqlite3 *m_attached = nullptr;
};

} // namespace service::store
