#pragma once

#include <QList>
#include <QObject>
#include <QSqlDatabase>

#include <functional>

namespace service::store {

// One database transaction shared by every store step that runs while it is
// alive. The shared pointers held by the steps own it; when the last one is
// released the transaction commits if every step that joined it reported
// success and none of its statements failed, and rolls back otherwise.
//
// Lives on the GUI thread only; a worker thread must not take one.
class StoreTransaction : public QObject
{
    Q_OBJECT
public:
    explicit StoreTransaction(const QSqlDatabase &database);
    ~StoreTransaction() override;

    void addUsage() { ++m_usageCount; }
    void addSuccess() { ++m_successCount; }
    // A statement of this unit failed: the unit rolls back whatever the
    // steps report.
    void addFailure() { m_failed = true; }

    // False when BEGIN failed. Such a unit runs no statement and fails.
    bool isActive() const { return m_active; }
    bool hasFailed() const { return m_failed; }
    int usageCount() const { return m_usageCount; }
    int successCount() const { return m_successCount; }

    // Runs the action once the unit has committed, in registration order;
    // dropped when the unit rolls back. Stores announce their changes this
    // way so that listeners find the data in the database.
    void afterCommit(std::function<void()> action);

    // Commits or rolls back and then runs the after-commit actions. Called
    // by the owner's deleter; the destructor only finishes a transaction
    // that nobody finished (and then runs no action). Returns whether the
    // unit committed.
    bool finish();
    QList<std::function<void()>> takeCommitActions();

    // A step that every unit runs on its connection right before it
    // commits, for tables kept in step with others at the end of a unit; a
    // step that fails rolls the unit back. It runs its statements on the
    // connection directly: no unit is current while it runs. Returns the
    // id that removes it.
    using CommitStep = std::function<bool(const QSqlDatabase &)>;
    static int addCommitStep(CommitStep step);
    static void removeCommitStep(int id);

private:
    QSqlDatabase m_database;
    QList<std::function<void()>> m_commitActions;
    int m_usageCount = 1;
    int m_successCount = 0;
    bool m_active = false;
    bool m_failed = false;
    bool m_finished = false;
    bool m_committed = false;
};

} // namespace service::store
