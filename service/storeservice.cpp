#include "storeservice.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include "data/account.h"
#include "data/environment.h"
#include "service/clientversion.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/migrationutil.h"
#include "service/store/storereader.h"
#include "service/store/walcheckpointer.h"
#include "util/numbers.h"
#include "util/privatefiles.h"
#include "util/random.h"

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

// What the user needs to stay signed in; carried over when a damaged or
// outdated file is moved aside and a fresh one built. Secrets kept in the
// keyring are found again through the installation id, which is kept too.
bool isLoginKey(const QString &key)
{
    static const QStringList groups{QStringLiteral("loginDetails~"), QStringLiteral("proxyDetails~")};
    static const QStringList keys{
            QStringLiteral("connection~server"),      QStringLiteral("connection~instanceName"),
            QStringLiteral("connection~applianceId"), QStringLiteral("connection~identity"),
            QStringLiteral("connection~apitoken"),    QStringLiteral("connection~useProxy"),
            QStringLiteral("client~installationId"),
    };
    for (const QString &group : groups) {
        if (key.startsWith(group))
            return true;
    }
    return keys.contains(key);
}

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
    closeConnection();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QString StoreService::clientVersion()
{
    return QString::fromLatin1(vx::clientVersionText());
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
        qCWarning(lcStoreService)
                << "No connection service: the cached server data is not cleared on resynchronisation";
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
    util::privatefiles::ensurePrivateFile(m_databasePath);

    setStoreState(data::Account::StoreCreating);

    if (m_database.open()) {
        // Checked before anything is written: a damaged file is kept as it
        // was found.
        if (isDamaged()) {
            repairOrFail();
            return;
        }
        configureConnection();
        const bool resolvedDebugMode =
                m_settings->resolve(QStringLiteral("debugMode"), DebugModeKey, QStringLiteral("DEBUGMODE"), false, true)
                        .toBool();
        applyDebugMode(resolvedDebugMode);
        auto *environment = account()->environment();
        environment->setServerSideDebugMode(m_settings->value(ServerDebugModeKey, false).toBool());
        qCInfo(lcStoreService).noquote().nospace()
                << "Opened database: " << m_databasePath
                << ", debugMode: " << (environment->debugMode() ? "true" : "false")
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
            // Too old (or unreadable) to migrate: rebuilt, but the file may
            // be the user's only copy of what it holds.
            qCInfo(lcStoreService) << "Database version" << storedVersion << "is not migrated, rebuilding";
            reset(ResetKind::MoveAside);
            return;
        }
    }

    const QVersionNumber running = vx::migration::parseVersion(clientVersion());
    const QVersionNumber stored = vx::migration::parseVersion(storedVersion);
    qCDebug(lcStoreService).noquote().nospace()
            << "Check versions, clientVersion: " << clientVersion() << ", dbVersion: " << storedVersion;

    setStoreState(data::Account::StoreMigrating);

    if (!(running > stored)) {
        const qint64 lastVacuum =
                util::integerOf<qint64>(m_settings->value(LastVacuumKey, 0), 0, util::Fraction::Truncate);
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
        const qint64 updated =
                util::integerOf<qint64>(m_settings->lastUpdated(DebugModeKey), 0, util::Fraction::Truncate);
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
    closeConnection();
    AbstractService::stop();
}

void StoreService::closeConnection()
{
    // Detached and ended before the connection closes: the commit hook
    // points into it, and a worker left on a file that a reset then deletes
    // would copy an old log into nothing.
    m_checkpointer.reset();
    // The reads aside end too, unanswered: nothing read from this file
    // reaches the session of the next one (a sign-out resets it under the
    // same name), and no reader's connection outlives the file it read.
    if (!m_database.databaseName().isEmpty())
        store::StoreReader::closeReads(m_database.databaseName());
    // The last connection to close copies what is left of the log back
    // and removes it.
    if (m_database.isOpen())
        m_database.close();
}

void StoreService::closeDatabase()
{
    m_opened = false;
    closeConnection();
    setStoreState(data::Account::StoreInitial);
}

void StoreService::resetDatabase()
{
    reset(ResetKind::Delete);
}

void StoreService::reset(ResetKind kind)
{
    qCInfo(lcStoreService) << "Resetting local database";
    const QList<QPair<QString, QVariant>> login =
            kind == ResetKind::MoveAside ? readLoginRows() : QList<QPair<QString, QVariant>>();
    closeDatabase();
    if (!removeDatabaseFiles(kind)) {
        // The old file is still in place: building on it would only fail
        // again, and deleting it would lose it.
        setStoreState(data::Account::StoreFailure);
        return;
    }
    openDatabase();
    if (m_migrated)
        restoreLoginRows(login);
    emit databaseReset();
}

void StoreService::repairOrFail()
{
    ++m_failureCount;
    if (m_failureCount > 1) {
        setStoreState(data::Account::StoreFailure);
        return;
    }
    reset(ResetKind::MoveAside);
}

// SQLite opens any file lazily; a damaged one shows only when a page is
// read, often deep inside a later write. "PRAGMA quick_check" reads them all
// once at start (it skips the index contents an integrity check compares).
bool StoreService::isDamaged()
{
    QSqlQuery check(m_database);
    QStringList problems;
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        problems << check.lastError().text();
    } else {
        while (check.next() && problems.size() < 5) {
            const QString line = check.value(0).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
    }
    if (problems.isEmpty())
        return false;
    qCCritical(lcStoreService) << "Database file" << m_databasePath << "is damaged:" << problems;
    return true;
}

QList<QPair<QString, QVariant>> StoreService::readLoginRows()
{
    QList<QPair<QString, QVariant>> rows;
    if (!m_database.isOpen())
        return rows;
    // Read directly: whatever of the damaged file can still be read is kept.
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("SELECT key, value FROM settings")))
        return rows;
    while (query.next()) {
        const QString key = query.value(0).toString();
        if (isLoginKey(key))
            rows.append({key, query.value(1)});
    }
    return rows;
}

void StoreService::restoreLoginRows(const QList<QPair<QString, QVariant>> &rows)
{
    if (rows.isEmpty() || !m_settings)
        return;
    for (const auto &[key, value] : rows)
        m_settings->setValue(key, value);
    qCInfo(lcStoreService) << "Kept" << rows.size() << "login settings in the rebuilt database";
}

bool StoreService::removeDatabaseFiles(ResetKind kind)
{
    static const char *const sideSuffixes[] = {"-journal", "-wal", "-shm"};
    if (kind == ResetKind::MoveAside && QFile::exists(m_databasePath)) {
        // Kept for inspection; the fresh file is built in its place. A
        // journal beside it belongs to it and goes with it.
        const QString aside = m_databasePath + QStringLiteral(".broken-")
                              + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        if (!QFile::rename(m_databasePath, aside)) {
            qCCritical(lcStoreService) << "Could not move the database aside to" << aside << ", keeping it";
            return false;
        }
        qCInfo(lcStoreService) << "Moved the database aside to" << aside;
        for (const char *suffix : sideSuffixes) {
            const QString side = m_databasePath + QLatin1String(suffix);
            if (QFile::exists(side))
                QFile::rename(side, aside + QLatin1String(suffix));
        }
    } else if (QFile::exists(m_databasePath) && !QFile::remove(m_databasePath)) {
        qCCritical(lcStoreService) << "Could not remove the database file" << m_databasePath;
    }
    // A journal left next to the new file would be played back into it.
    for (const char *suffix : sideSuffixes) {
        const QString side = m_databasePath + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::remove(side);
    }
    return true;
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
        qCCritical(lcStoreService) << "Database migration failed";
        repairOrFail();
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

void StoreService::configureConnection()
{
    // A page cache of 4 MiB (twice SQLite's default). The contact list,
    // which rewrites the roster and chat-marker tables of a large company,
    // is written on a connection of its own with a larger cache. This one
    // serves the contact changes, the lists' reads and the chat and journal
    // writes: none of them got faster with 16 MiB, while a replay of many
    // messages filled all of it with the new rows' pages. The cache grows
    // only as far as pages are used.
    QSqlQuery pragma(m_database);
    if (!pragma.exec(QStringLiteral("PRAGMA cache_size = -4096")))
        qCWarning(lcStoreService) << "Could not set the page cache size:" << pragma.lastError().text();

    // Write-ahead logging: a commit appends the changed pages to the log
    // instead of copying every old page into a rollback journal and syncing
    // the file twice, and readers do not wait for a writer. With
    // synchronous=NORMAL the log is synced only when it is copied back into
    // the file: a power failure may lose the last commits but never leaves
    // the file inconsistent. Nearly everything here is the server's data and
    // the event position is stored in the same commits, so a lost commit is
    // fetched again at the next synchronisation. The mode is kept in the
    // file; the log and its index ("-wal", "-shm") sit next to it and go
    // with it when the file is moved aside. Where the file system cannot
    // share the log's index, SQLite keeps the rollback journal.
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next()
        || pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcStoreService) << "Write-ahead logging not available, keeping the rollback journal:"
                                  << pragma.lastError().text();
        return;
    }
    pragma.finish();
    if (!pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        qCWarning(lcStoreService) << "Could not set the sync mode:" << pragma.lastError().text();
    // Copying the log back syncs the file and can take tens of
    // milliseconds: a worker does it instead of the commits of this thread.
    m_checkpointer.reset();
    auto checkpointer = std::make_unique<store::WalCheckpointer>(m_databasePath);
    if (checkpointer->attach(m_database))
        m_checkpointer = std::move(checkpointer);
    else
        qCWarning(lcStoreService) << "The write-ahead log is copied back in this thread's commits";
}

void StoreService::clearCacheTables()
{
    if (!m_settings->clearCacheTables()) {
        qCCritical(lcStoreService) << "Failed to clear cache tables.";
        setStoreState(data::Account::StoreFailure);
        return;
    }
    // Reopened directly: no state change and no migration.
    closeConnection();
    if (m_database.open())
        configureConnection();
    else
        qCCritical(lcStoreService) << "Unable to open database file:" << m_databasePath
                                   << "error:" << m_database.lastError().text();
    vacuum();
}

} // namespace service
