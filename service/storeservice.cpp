#include "storeservice.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include "data/account.h"
#include "data/environment.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/migrationutil.h"
#include "util/random.h"

#ifndef VX_CLIENT_VERSION
#define VX_CLIENT_VERSION "120.R5110_abc0c33ae"
#endif
#ifndef VX_HOSTED_SERVICE_DOMAIN
#define VX_HOSTED_SERVICE_DOMAIN ""
#endif

Q_LOGGING_CATEGORY(lcStoreService, "service.StoreService")

namespace service {

using vx::migration::MigrationManager;

namespace {

const QString DebugModeKey = QStringLiteral("client~debugMode");
const QString ServerDebugModeKey = QStringLiteral("connection~db_011acc_debug");
const QString VersionKey = QStringLiteral("client~version");
const QString ServerKey = QStringLiteral("loginDetails~server");
const QString LastVacuumKey = QStringLiteral("client~lastVacuum");
const QString AccountKey = QStringLiteral("client~account");
const QString FeatureFlagsKey = QStringLiteral("connection~featureFlags");
const QString IsInitializedKey = QStringLiteral("client~isInitialized");
const QString ResourceKey = QStringLiteral("connection~resource");

// Databases last made ready by a client of this major version or older are
// not migrated but rebuilt.
constexpr int LastResetMajorVersion = 93;

qint64 oneMonthAgo()
{
    return QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch();
}

} // namespace

StoreService::StoreService()
    : m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qt_sql_default_connection")))
{
    connect(&m_migrationManager, &MigrationManager::finished, this, &StoreService::onMigrationFinished);
}

StoreService::~StoreService()
{
    // The default connection is registered process-wide; a later service
    // (a test, a restart of the registry) registers it anew.
    const QString name = m_database.connectionName();
    if (m_database.isOpen())
        m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QString StoreService::clientVersion()
{
    return QStringLiteral(VX_CLIENT_VERSION);
}

QString StoreService::hostedServiceDomain()
{
    return QStringLiteral(VX_HOSTED_SERVICE_DOMAIN);
}

void StoreService::initialize()
{
    AbstractService::initialize();
    m_settings = registry()->get<SettingsStore>().data();
    connect(registry(), &Registry::initialized, this, &StoreService::checkReady);
    // Every composition of the program has a connection service; tools and
    // tests that only need the database may leave it out.
    if (registry()->contains<ConnectionService>()) {
        const auto connection = registry()->get<ConnectionService>();
        connect(connection.data(), &ConnectionService::resynchronize, this, &StoreService::clearCacheTables);
    } else {
        qCWarning(lcStoreService) << "No connection service: the cached server data is not cleared on resynchronisation";
    }

    m_databasePath = account()->environment()->clientDbPath();
    m_database.setDatabaseName(m_databasePath);
    openDatabase();
}

bool StoreService::isOpen() const
{
    return m_database.isOpen();
}

void StoreService::setStoreState(int state)
{
    account()->setStoreState(static_cast<data::Account::StoreState>(state));
}

void StoreService::openDatabase()
{
    if (m_opened)
        return;
    m_opened = true;
    m_migrated = false;

    m_settings->userDir();
    if (!QFileInfo::exists(m_databasePath))
        qCInfo(lcStoreService) << "Database file" << m_databasePath << "not found, will create empty database";

    setStoreState(data::Account::StoreCreating);

    if (m_database.open()) {
        const bool resolvedDebugMode =
            m_settings
                ->resolve(QStringLiteral("debugMode"), DebugModeKey, QStringLiteral("DEBUGMODE"), false, true)
                .toBool();
        applyDebugMode(resolvedDebugMode);
        auto *environment = account()->environment();
        environment->setServerSideDebugMode(m_settings->value(ServerDebugModeKey, false).toBool());
        qCInfo(lcStoreService).noquote().nospace()
            << "Opened database: " << m_databasePath << ", debugMode: " << (environment->debugMode() ? "true" : "false")
            << " (serverSide: " << (environment->serverSideDebugMode() ? "true" : "false")
            << ", clientSide: " << (resolvedDebugMode ? "true" : "false") << ")";
    } else {
        qCCritical(lcStoreService) << "Unable to open database file:" << m_databasePath
                                   << "error:" << m_database.lastError().text();
    }

    const QString storedVersion = m_settings->value(VersionKey, QString()).toString();
    const QString server = m_settings->value(ServerKey, QString()).toString();
    if (!storedVersion.isEmpty() && !server.isEmpty()) {
        const QVersionNumber parsed = vx::migration::parseVersion(storedVersion);
        if ((parsed.isNull() || parsed.majorVersion() <= LastResetMajorVersion) && server != hostedServiceDomain()) {
            reset(ResetKind::Delete);
            return;
        }
    }

    const QVersionNumber running = vx::migration::parseVersion(clientVersion());
    const QVersionNumber stored = vx::migration::parseVersion(storedVersion);
    qCDebug(lcStoreService).noquote().nospace()
        << "Check versions, clientVersion: " << clientVersion() << ", dbVersion: " << storedVersion;

    setStoreState(data::Account::StoreMigrating);

    if (!(running > stored)) {
        const qint64 lastVacuum = m_settings->value(LastVacuumKey, 0).toLongLong();
        if (lastVacuum < oneMonthAgo()) {
            vacuum();
            m_settings->setInteger(LastVacuumKey, QDateTime::currentSecsSinceEpoch());
        }
        onMigrationFinished(MigrationManager::AlreadyMigrated);
        return;
    }

    // Runs to its end and reports through finished(), which may reset and
    // reopen the database before it returns; nothing may follow it here.
    m_migrationManager.doMigration(m_database);
}

void StoreService::applyDebugMode(bool resolvedDebugMode)
{
    auto *environment = account()->environment();
    if (m_settings->value(DebugModeKey, false).toBool()) {
        const qint64 updated = m_settings->lastUpdated(DebugModeKey).toLongLong();
        if (updated < oneMonthAgo()) {
            environment->setClientSideDebugMode(false);
            m_settings->setBool(DebugModeKey, false);
            qCInfo(lcStoreService) << "User enabled debug mode has been automatically deactivated due to timeout";
            return;
        }
    }
    environment->setClientSideDebugMode(resolvedDebugMode);
}

void StoreService::stop()
{
    m_opened = false;
    if (m_database.isOpen())
        m_database.close();
    AbstractService::stop();
}

void StoreService::closeDatabase()
{
    m_opened = false;
    if (m_database.isOpen())
        m_database.close();
    setStoreState(data::Account::StoreInitial);
}

void StoreService::resetDatabase()
{
    reset(ResetKind::Delete);
}

void StoreService::reset(ResetKind kind)
{
    qCInfo(lcStoreService) << "Resetting local database";
    closeDatabase();
    removeDatabaseFiles(kind);
    openDatabase();
    emit databaseReset();
}

void StoreService::removeDatabaseFiles(ResetKind kind)
{
    if (QFile::exists(m_databasePath)) {
        bool removed = false;
        if (kind == ResetKind::MoveAside) {
            // Kept for inspection; the fresh file is built in its place.
            const QString aside = m_databasePath + QStringLiteral(".broken-")
                + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
            removed = QFile::rename(m_databasePath, aside);
            if (removed)
                qCInfo(lcStoreService) << "Moved the database that failed to migrate to" << aside;
            else
                qCWarning(lcStoreService) << "Could not move the database aside to" << aside << ", deleting it";
        }
        if (!removed && !QFile::remove(m_databasePath))
            qCCritical(lcStoreService) << "Could not remove the database file" << m_databasePath;
    }
    // A journal left next to the new file would be played back into it.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = m_databasePath + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::remove(side);
    }
}

bool StoreService::vacuum()
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("VACUUM"));
    if (query.exec()) {
        qCInfo(lcStoreService) << "Database has been vacuumed";
        return true;
    }
    qCWarning(lcStoreService) << "Failed to vacuum database, error:" << query.lastError().text();
    return false;
}

void StoreService::onMigrationFinished(MigrationManager::MigrationResult result)
{
    qCDebug(lcStoreService) << "MigrationManager finished migration database with result:" << result;
    if (result == MigrationManager::Failure) {
        ++m_failureCount;
        qCCritical(lcStoreService) << "Database migration failed";
        if (m_failureCount > 1) {
            setStoreState(data::Account::StoreFailure);
            return;
        }
        reset(ResetKind::MoveAside);
        return;
    }
    m_migrated = true;
    checkReady();
}

void StoreService::checkReady()
{
    if (registry()->isInitialized() && m_opened && m_migrated) {
        data::Account *account = this->account();
        auto *environment = account->environment();
        if (account->name().isEmpty())
            account->setName(m_settings->value(AccountKey, QString()).toString());
        environment->setServerFeatureFlags(m_settings->stringList(FeatureFlagsKey));
        environment->setIsInitialized(m_settings->value(IsInitializedKey, false).toBool());

        QString resource = m_settings->value(ResourceKey, QString()).toString();
        if (resource.isEmpty())
            resource = util::randomString(4, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        m_settings->setString(ResourceKey, resource);
        environment->setConnectionResource(resource);

        setStoreState(data::Account::StoreReady);
    }
    // Only a database whose migration finished is stamped with this
    // version: one left unfinished must be migrated again next start.
    if (m_migrated) {
        m_failureCount = 0;
        m_settings->setString(VersionKey, clientVersion());
    }
}

void StoreService::clearCacheTables()
{
    if (!m_settings->clearCacheTables()) {
        qCCritical(lcStoreService) << "Failed to clear cache tables.";
        setStoreState(data::Account::StoreFailure);
        return;
    }
    // Reopened directly: no state change and no migration.
    m_database.close();
    if (!m_database.open())
        qCCritical(lcStoreService) << "Unable to open database file:" << m_databasePath
                                   << "error:" << m_database.lastError().text();
    vacuum();
}

} // namespace service
