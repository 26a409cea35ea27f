#include "migrationmanager.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include "service/store/journalmigration.h"
#include "service/store/migrationsteps.h"
#include "service/store/migrationutil.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcMigrationManager, "MigrationManager")

namespace vx::migration {

MigrationManager::MigrationManager(QObject *parent) : QObject(parent) {}

MigrationManager::~MigrationManager() = default;

std::map<int, MigrationManager::Step> MigrationManager::migrationSteps()
{
    using namespace steps;
    return {
            {200, initialSchema200},           {220, rosterProfileColumns220},
            {230, outlookFolders230},          {240, removeAudioDevices240},
            {250, journalHandled250},          {260, extensionSwitchTable260},
            {280, rosterEventTime280},         {290, emojiReactionTable290},
            {300, dropRosterUserState300},     {310, journalTranscriptionColumns310},
            {320, rosterPublicGroupUrl320},    {330, journalAnnotations330},
            {340, journalLabelsObject340},     {360, whatsappTable360},
            {370, voicemailTranscriptions370}, {380, queryIndexes380},
            {900, journalSearchIndexes900},    {910, journalRecordIndex910},
            {920, pendingChatTable920},        {930, journalSearchUpdateTriggers930},
            {940, journalSearchDeferred940},   {950, whatsappConversationIndex950},
            {960, unconfirmedTextTable960},    {980, journalSearchBoundedMerges980},
            {1000, conversationTimeIndex1000}, {1010, keyIndexes1010},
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
    return util::integerOf<int>(query.value(0)) == StepFailed;
}

// The row of a step that ran again replaces the row of its failed run.
static bool recordStep(const QSqlDatabase &db, int key, int result, qint64 time)
{
    if (!versionTableExists(db))
        return true;
    QSqlQuery query(db);
    query.prepare(
            QStringLiteral("INSERT INTO version (key, result, tmstmp) values(:key, :result, :tmstmp)"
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
        qCWarning(lcMigrationManager) << "Migration step" << key
                                      << "could not be rolled back:" << db.lastError().text();
    recordStep(db, key, StepFailed, currentSecsSinceEpoch());
    return StepFailed;
}

namespace {

// Connection settings for the length of a run. The steps rewrite whole
// tables: a large page cache keeps them from spilling in the middle of a
// step, and write-ahead logging writes each changed page once instead of
// copying the old page into a rollback journal first. A commit in WAL mode
// with synchronous=NORMAL may be lost on power failure but never leaves the
// file inconsistent, and a lost step is simply run again next start.
//
// Where the run itself switched the file to the log, the log is copied back
// once, when the file's own journal returns: the steps rewrite the same
// pages again and again, and the closing VACUUM rewrites every page once
// more, so copies in between would write pages that are overwritten
// anyway. The log then grows to about what the steps and the VACUUM write
// (twice the file, give or take); the rollback journal and VACUUM's copy
// took as much. A connection that came in WAL mode keeps its own
// checkpoints.
class RunSettings
{
public:
    explicit RunSettings(const QSqlDatabase &db) : m_db(db)
    {
        m_cacheSize = pragma(QStringLiteral("cache_size"));
        m_synchronous = pragma(QStringLiteral("synchronous"));
        m_journalMode = pragma(QStringLiteral("journal_mode"));
        exec(QStringLiteral("PRAGMA cache_size = -65536"));
        if (!isWal(m_journalMode) && isWal(pragma(QStringLiteral("journal_mode = WAL")))) {
            m_walSwitched = true;
            exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
            m_autoCheckpoint = pragma(QStringLiteral("wal_autocheckpoint"));
            exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        }
    }
    ~RunSettings()
    {
        restoreJournal();
        if (m_cacheSize.isValid())
            exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheSize.toLongLong()));
    }

    // Back to the journal the file had (this checkpoints the log into it).
    void restoreJournal()
    {
        if (!m_walSwitched)
            return;
        m_walSwitched = false;
        if (!exec(QStringLiteral("PRAGMA journal_mode = %1").arg(m_journalMode.toString())))
            qCWarning(lcMigrationManager) << "Could not restore the journal mode" << m_journalMode.toString();
        if (m_synchronous.isValid())
            exec(QStringLiteral("PRAGMA synchronous = %1").arg(m_synchronous.toInt()));
        if (m_autoCheckpoint.isValid())
            exec(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(m_autoCheckpoint.toInt()));
    }

private:
    static bool isWal(const QVariant &mode)
    {
        return mode.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    }
    // Reads a pragma, or sets one and reads what it answers.
    QVariant pragma(const QString &name)
    {
        QSqlQuery query(m_db);
        if (query.exec(QStringLiteral("PRAGMA %1").arg(name)) && query.next())
            return query.value(0);
        return {};
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(m_db);
        return query.exec(sql);
    }

    QSqlDatabase m_db;
    QVariant m_cacheSize;
    QVariant m_synchronous;
    QVariant m_journalMode;
    QVariant m_autoCheckpoint;
    bool m_walSwitched = false;
};

} // namespace

void MigrationManager::doMigration(QSqlDatabase db)
{
    qCDebug(lcMigrationManager) << "Migration worker started";
    m_context.db = db;
    RunSettings settings(db);

    const auto steps = migrationSteps();
    for (const auto &[key, step] : steps) {
        if (!needsRun(key))
            continue;
        const int result = runStep(key, step);
        qCDebug(lcMigrationManager) << "Migration step" << key << "finished with result" << result;
        if (result == StepFailed) {
            qCCritical(lcMigrationManager) << "Migration worker finished with failure";
            settings.restoreJournal();
            emit finished(Failure);
            return;
        }
    }

    vacuumAndStamp();
    settings.restoreJournal();
    qCDebug(lcMigrationManager) << "Migration worker finished successfully";
    emit finished(Success);
}

void MigrationManager::vacuumAndStamp()
{
    const QSqlDatabase &db = m_context.db;
    QSqlQuery vacuum(db);
    // VACUUM builds the new file as a temporary database first: in memory
    // it is not written to a temporary file and read back. Changing where
    // temporary data lives drops the connection's temporary tables; the
    // steps leave none behind.
    QVariant tempStore;
    if (vacuum.exec(QStringLiteral("PRAGMA temp_store")) && vacuum.next())
        tempStore = vacuum.value(0);
    vacuum.finish();
    vacuum.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    const bool vacuumed = vacuum.exec(QStringLiteral("VACUUM"));
    const QString error = vacuum.lastError().text();
    if (tempStore.isValid())
        vacuum.exec(QStringLiteral("PRAGMA temp_store = %1").arg(tempStore.toInt()));
    if (!vacuumed) {
        qCWarning(lcMigrationManager) << "Failed to vacuum database" << error;
        return;
    }
    qCDebug(lcMigrationManager) << "Database has been vacuumed";

    if (!tableExists(db, QStringLiteral("settings"))) {
        qCCritical(lcMigrationManager) << "No table 'settings', can't insert lastVacuum into";
        return;
    }
    const qint64 now = currentSecsSinceEpoch();
    QSqlQuery query(db);
    query.prepare(
            QStringLiteral("INSERT INTO settings (key, value, updated) values(:key, :value, :updated)"
                           " ON CONFLICT(key) DO UPDATE SET value = excluded.value, updated = excluded.updated;"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("client~lastVacuum"));
    query.bindValue(QStringLiteral(":value"), now);
    query.bindValue(QStringLiteral(":updated"), now);
    if (!query.exec())
        qCCritical(lcMigrationManager) << "Can't insert lastVacuum to 'settings'" << query.lastError().text();
}

} // namespace vx::migration
