#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

class QObject;

namespace service::store {

// A statement for a StoreReader: its text and its values by placeholder
// name (":name"), bound as Qt's SQLite driver binds them.
struct ReadStatement
{
    QString sql;
    QList<std::pair<QString, QVariant>> bindings;
};

// The rows of one statement: the result's column names, then the values
// row after row (columns.size() each), as SQLite holds them (integers as
// qint64, reals as double, texts as QString, blobs as QByteArray, NULL as a
// null variant).
struct ReadRows
{
    QStringList columns;
    QList<QVariant> values;
    int rows = 0;
};

// Reads statements of a database file on a thread and connection of its
// own, for reads too long for the GUI thread: the client's searches over a
// large journal or chat archive. The connection only reads (query_only) and
// keeps no read open between statements; with the write-ahead log it reads
// beside the store's own connection and its writes, and sees what they
// committed before the statement began.
//
// Each read has a slot (a name the caller chooses): a newer read of the same
// slot supersedes an older one, which is then dropped from the queue or
// stopped where it is, and whose answer never comes. Reads run one after the
// other in the order asked for.
class StoreReader
{
public:
    // The answer: the rows of each statement in order, or none and the
    // failure's text.
    using Done = std::function<void(bool ok, const QList<ReadRows> &rows, const QString &error)>;

    explicit StoreReader(const QString &path);
    // Stops the read under way and ends the worker; no answer comes after.
    ~StoreReader();

    StoreReader(const StoreReader &) = delete;
    StoreReader &operator=(const StoreReader &) = delete;

    QString path() const { return m_path; }

    // Reads the statements on the worker; `done` runs on the thread of
    // `context` (in its event loop, never inside this call), unless the
    // context is gone or a newer read of the slot came first.
    void read(const QString &slot, QList<ReadStatement> statements, QObject *context, Done done);
    // Drops the slot's read: its answer never comes.
    void cancel(const QString &slot);

private:
    struct Job;
    class Worker;
    const QString m_path;
    std::unique_ptr<Worker> m_worker;
};

} // namespace service::store
