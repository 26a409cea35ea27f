#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

#include "service/abstractservice.h"
#include "service/store/migrationmanager.h"

namespace service {

class SettingsStore;
namespace store {
class WalCheckpointer;
}

// Owns the connection to the client database (the application's default
// connection), creates or migrates its schema at start, resets and compacts
// it, and reports its progress as the account's store state.
class StoreService : public AbstractService
{
    Q_OBJECT
public:
    StoreService();
    ~StoreService() override;

    void initialize() override;
    // Closes the database; the settings store gives up the user directory
    // only afterwards.
    void stop() override;

    bool isOpen() const;
    QSqlDatabase database() const { return m_database; }

    // Deletes the database file, settings included, and builds a fresh one.
    // For logout and the reset to the stable channel: every other reset
    // moves the file aside and keeps the stored login.
    void resetDatabase();

    // The running client version, compared with "client~version".
    static QString clientVersion();
    // The server name of the vendor's hosted service, exempt from the reset
    // of databases written by very old clients.
    static QString hostedServiceDomain();

public slots:
    void checkReady();
    void onMigrationFinished(vx::migration::MigrationManager::MigrationResult result);
    void clearCacheTables();

signals:
    void databaseReset();

private:
    enum class ResetKind {
        Delete,
        MoveAside
    };

    void openDatabase();
    // Settings of each connection to client.db, made after every open.
    void configureConnection();
    // Every close of the connection goes through here: the checkpoints'
    // worker lets go of the file first.
    void closeConnection();
    void closeDatabase();
    bool vacuum();
    void reset(ResetKind kind);
    // The first damage of a start moves the file aside and builds a fresh
    // one; a second leaves the store failed for the rest of the run.
    void repairOrFail();
    bool isDamaged();
    QList<QPair<QString, QVariant>> readLoginRows();
    void restoreLoginRows(const QList<QPair<QString, QVariant>> &rows);
    bool removeDatabaseFiles(ResetKind kind);
    void applyDebugMode(bool resolvedDebugMode);
    void setStoreState(int state);

    QSqlDatabase m_database;
    // Copies the write-ahead log back into the file off this thread.
    std::unique_ptr<store::WalCheckpointer> m_checkpointer;
    // Not owning: the settings store holds this service, and a shared
    // pointer back would keep both alive past the registry.
    QPointer<SettingsStore> m_settings;
    vx::migration::MigrationManager m_migrationManager;
    QString m_databasePath;
    int m_failureCount = 0;
    bool m_migrated = true;
    bool m_opened = false;
};

} // namespace service
