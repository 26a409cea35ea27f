#include "migrationmanager.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include "service/store/migrationsteps.h"
#include "service/store/migrationutil.h"

Q_LOGGING_CATEGORY(lcMigrationManager, "MigrationManager")

namespace vx::migration {

MigrationManager::MigrationManager(QObject *parent) : QObject(parent) {}

MigrationManager::~MigrationManager() = default;

std::map<int, MigrationManager::Step> MigrationManager::migrationSteps()
{
    using namespace steps;
    return {
        {200, initialSchema200},
        {220, rosterProfileColumns220},
        {230, outlookFolders230},
        {240, removeAudioDevices240},
        {250, journalHandled250},
        {260, extensionSwitchTable260},
        {280, rosterEventTime280},
        {290, emojiReactionTable290},
        {300, dropRosterUserState300},
        {310, journalTranscriptionColumns310},
        {320, rosterPublicGroupUrl320},
        {330, journalAnnotations330},
        {340, journalLabelsObject340},
        {360, whatsappTable360},
        {370, voicemailTranscriptions370},
    };
}

static bool versionTableExists(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT * FROM sqlite_master WHERE type='table' AND name='version';"))
        && query.next();
}

bool MigrationManager::needsRun(int key) const
{
    const QSqlDatabase &db = m_context.db;
    if (!versionTableExists(db))
        return true;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT result FROM version WHERE key=(:key)"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec() || !query.next())
        return true;
    return query.value(0).toInt() == StepFailed;
}

// The row of a step that ran again replaces the row of its failed run.
static bool recordStep(const QSqlDatabase &db, int key, int result, qint64 time)
{
    if (!versionTableExists(db))
        return true;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO version (key, result, tmstmp) values(:key, :result, :tmstmp)"
                                 " ON CONFLICT(key) DO UPDATE SET result = excluded.result, tmstmp = excluded.tmstmp;"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":result"), result);
    query.bindValue(QStringLiteral(":tmstmp"), time);
    if (!query.exec()) {
        qCCritical(lcMigrationManager) << "Can't insert step to 'version'" << query.lastError().text();
        return false;
    }
    return true;
}

int MigrationManager::runStep(int key, const Step &step)
{
    QSqlDatabase &db = m_context.db;
    // A step and its `version` row form one unit: a failing step leaves
    // nothing half done behind, and a done step is never recorded without
    // its changes.
    if (!db.transaction()) {
        qCCritical(lcMigrationManager) << "Migration step" << key
                                       << "could not start a transaction:" << db.lastError().text();
        recordStep(db, key, StepFailed, currentSecsSinceEpoch());
        return StepFailed;
    }

    const int result = step(m_context);
    if (result != StepFailed) {
        recordStep(db, key, result, currentSecsSinceEpoch());
        if (db.commit())
            return result;
        qCCritical(lcMigrationManager) << "Migration step" << key << "could not be committed:" << db.lastError().text();
    }
    if (!db.rollback())
        qCWarning(lcMigrationManager) << "Migration step" << key << "could not be rolled back:" << db.lastError().text();
    recordStep(db, key, StepFailed, currentSecsSinceEpoch());
    return StepFailed;
}

void MigrationManager::doMigration(QSqlDatabase db)
{
    qCDebug(lcMigrationManager) << "Migration worker started";
    m_context.db = db;

    const auto steps = migrationSteps();
    for (const auto &[key, step] : steps) {
        if (!needsRun(key))
            continue;
        const int result = runStep(key, step);
        qCDebug(lcMigrationManager) << "Migration step" << key << "finished with result" << result;
        if (result == StepFailed) {
            qCCritical(lcMigrationManager) << "Migration worker finished with failure";
            emit finished(Failure);
            return;
        }
    }

    vacuumAndStamp();
    qCDebug(lcMigrationManager) << "Migration worker finished successfully";
    emit finished(Success);
}

void MigrationManager::vacuumAndStamp()
{
    const QSqlDatabase &db = m_context.db;
    QSqlQuery vacuum(db);
    if (!vacuum.exec(QStringLiteral("VACUUM"))) {
        qCWarning(lcMigrationManager) << "Failed to vacuum database" << vacuum.lastError().text();
        return;
    }
    qCDebug(lcMigrationManager) << "Database has been vacuumed";

    if (!tableExists(db, QStringLiteral("settings"))) {
        qCCritical(lcMigrationManager) << "No table 'settings', can't insert lastVacuum into";
        return;
    }
    const qint64 now = currentSecsSinceEpoch();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO settings (key, value, updated) values(:key, :value, :updated)"
                                 " ON CONFLICT(key) DO UPDATE SET value = excluded.value, updated = excluded.updated;"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("client~lastVacuum"));
    query.bindValue(QStringLiteral(":value"), now);
    query.bindValue(QStringLiteral(":updated"), now);
    if (!query.exec())
        qCCritical(lcMigrationManager) << "Can't insert lastVacuum to 'settings'" << query.lastError().text();
}

} // namespace vx::migration
