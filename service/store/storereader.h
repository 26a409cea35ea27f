#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

#include "data/pagedquerymodel.h"

class QObject;

namespace service::store {

// A statement for a StoreReader: its text and its values by placeholder
// name (":name"), bound as Qt's SQLite driver binds them.
struct ReadStatement
{
    QString sql;
    QList<std::pair<QString, QVariant>> bindings;
};

// The rows of one statement, as SQLite holds them.
using ReadRows = data::SqlRows;

// Reads statements of a database file on a thread and connection of its
// own, for reads too long for the GUI thread: the client's searches over a
// large journal or chat archive. The connection only reads: a statement that
// would write (to the file or to a table of the connection's own) fails
// without running, and the connection is query_only besides. It is opened
// for each read and closed after it, so no read stays open between reads;
// with the write-ahead log it reads beside the store's own connection and
// its writes, and sees what they committed before the statement began.
//
// Each read has a slot (a name the caller chooses). This is where the
// newest read wins, for every caller: a newer read of the same slot, or a
// cancel, supersedes an older one, which is then dropped from the queue or
// stopped where it is (also while it waits for the file), and whose answer
// never comes, not even one already on its way to the caller's thread.
// Reads run one after the other in the order asked for.
class StoreReader
{
public:
    // How long a read waits for a file another connection holds.
    static constexpr int BusyTimeoutMs = 5000;

    // The answer: the rows of each statement in order, or none and the
    // failure's text.
    using Done = std::function<void(bool ok, const QList<ReadRows> &rows, const QString &error)>;

    explicit StoreReader(const QString &path);
    // Stops the read under way and ends the worker; no answer comes after.
    ~StoreReader();

    StoreReader(const StoreReader &) = delete;
    StoreReader &operator=(const StoreReader &) = delete;

    QString path() const { return m_path; }

    // Reads the statements on the worker; `done` runs on the thread that
    // made the reader (in its event loop, never inside this call), unless
    // `context` is gone or a newer read of the slot came first. No
    // statements: the answer is a success without rows, in the same order.
    void read(const QString &slot, QList<ReadStatement> statements, QObject *context, Done done);
    // Drops the slot's read: its answer never comes.
    void cancel(const QString &slot);

    // Ends every read of the file on every reader: those queued go, one
    // under way stops, and none of them answers. Returns once no reader has
    // the file open; later reads open it anew. For the owner of the file's
    // connection, before it closes or removes the file: what was read for
    // one session never reaches the next.
    static void closeReads(const QString &path);

private:
    struct Job;
    class Worker;
    const QString m_path;
    std::unique_ptr<Worker> m_worker;
};

} // namespace service::store
