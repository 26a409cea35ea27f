#include "storetransaction.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcStoreTransaction, "StoreTransaction")

namespace service::store {

namespace {

struct CommitSteps
{
    int lastId = 0;
    QList<std::pair<int, StoreTransaction::CommitStep>> steps;
};

CommitSteps &commitSteps()
{
    static CommitSteps steps;
    return steps;
}

} // namespace

int StoreTransaction::addCommitStep(CommitStep step)
{
    CommitSteps &all = commitSteps();
    all.steps.append({++all.lastId, std::move(step)});
    return all.lastId;
}

void StoreTransaction::removeCommitStep(int id)
{
    commitSteps().steps.removeIf([id](const auto &entry) { return entry.first == id; });
}

StoreTransaction::StoreTransaction(const QSqlDatabase &database) : QObject(nullptr), m_database(database)
{
    // The write lock is taken at once. A unit that read first and wrote
    // later would fail at its first write whenever another connection (the
    // contact list's writer) committed in between; this way it waits for
    // that writer at its start instead.
    QSqlQuery begin(m_database);
    m_active = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_active)
        qCWarning(lcStoreTransaction) << "Creating transaction failed" << begin.lastError().text();
}

StoreTransaction::~StoreTransaction()
{
    finish();
}

void StoreTransaction::afterCommit(std::function<void()> action)
{
    if (action)
        m_commitActions.append(std::move(action));
}

bool StoreTransaction::finish()
{
    if (m_finished)
        return m_committed;
    m_finished = true;

    if (!m_active) {
        // BEGIN failed, so no statement of this unit ran: nothing to end.
        qCWarning(lcStoreTransaction).nospace() << "Transaction Failed: " << m_usageCount << " / " << m_successCount
                                                << " usage/success Count. No transaction was started.";
        m_commitActions.clear();
        return false;
    }

    if (m_successCount == m_usageCount && !m_failed) {
        // A copy: a step may remove itself.
        const auto steps = commitSteps().steps;
        for (const auto &[id, step] : steps) {
            if (!step(m_database)) {
                qCWarning(lcStoreTransaction) << "A step before the commit failed";
                m_failed = true;
                break;
            }
        }
    }
    if (m_successCount == m_usageCount && !m_failed) {
        m_committed = m_database.commit();
        if (!m_committed) {
            qCWarning(lcStoreTransaction) << "Transaction commit failed" << m_database.lastError().text();
            // A failed COMMIT can leave the transaction open; end it so the
            // next unit can begin.
            m_database.rollback();
        }
    } else {
        qCWarning(lcStoreTransaction).nospace() << "Transaction Failed: " << m_usageCount << " / " << m_successCount
                                                << " usage/success Count. Rolling back.";
        if (!m_database.rollback())
            qCWarning(lcStoreTransaction) << "Transaction rollback failed" << m_database.lastError().text();
    }
    if (!m_committed)
        m_commitActions.clear();
    return m_committed;
}

QList<std::function<void()>> StoreTransaction::takeCommitActions()
{
    return std::exchange(m_commitActions, {});
}

} // namespace service::store
