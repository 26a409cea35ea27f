#pragma once

#include <QObject>
#include <QSqlDatabase>

#include <functional>
#include <map>

#include "service/store/migrationcontext.h"

namespace vx::migration {

// Brings a new or older client database to the current schema through
// numbered steps recorded in the table `version`. Runs synchronously on the
// calling thread and reports through finished() exactly once per run.
class MigrationManager : public QObject
{
    Q_OBJECT
public:
    enum MigrationResult {
        AlreadyMigrated = 0,
        Success = 1,
        Failure = 2
    };
    Q_ENUM(MigrationResult)

    // A step's result.
    enum StepResult {
        StepDone = 0,
        StepFailed = 1,
        StepNothingToDo = 2
    };

    using Step = std::function<int(MigrationContext &)>;

    explicit MigrationManager(QObject *parent = nullptr);
    ~MigrationManager() override;

    // The steps by key, in the order they run.
    static std::map<int, Step> migrationSteps();

public slots:
    void doMigration(QSqlDatabase db);

signals:
    void finished(vx::migration::MigrationManager::MigrationResult result);

private:
    bool needsRun(int key) const;
    // Runs one step and its `version` row as one unit.
    int runStep(int key, const Step &step);
    void vacuumAndStamp();

    MigrationContext m_context;
};

} // namespace vx::migration
