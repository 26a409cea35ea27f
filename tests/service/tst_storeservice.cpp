/*
 * Exercises the opening of the client database: creation and migration, the decision by stored
 * version, compaction, recovery from damage, reset, and the write-ahead log. Most tests let a
 * first fixture build a file and close it, change that file through a separately named connection
 * or by writing bytes, and open it again with a second fixture. A fixture created with false as
 * its second argument waits for the test to initialize the registry, so that signals can be
 * connected beforehand. Helper connections are closed and removed before the store opens the file,
 * and each test uses a file name of its own.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "service/store/migrationmanager.h"
#include "store/storefixture.h"
#include "store/storetestutil.h"

using data::Account;
using service::StoreService;
using storetest::StoreFixture;

namespace {

// Every step records its row in a new database.
int stepCount()
{
    // Counted from the list itself, so the expected number follows when a step is added. The cast
    // gives QCOMPARE two operands of the same type.
    return int(vx::migration::MigrationManager::migrationSteps().size());
}

// Writes settings rows into a file that a fixture built before, through a
// connection of its own.
void writeSettings(const QString &path, const QList<QPair<QString, QVariant>> &values, qint64 updated = 0)
{
    {
        // The connection lives in an inner block because removeDatabase() must not be called while
        // a QSqlDatabase or a query of that connection still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const auto &[key, value] : values) {
            QSqlQuery query(db);
            // Replaces rows the fixture already wrote, such as client~version, instead of failing
            // on the duplicate key.
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value, updated) VALUES (?, ?, ?)"));
            query.addBindValue(key);
            query.addBindValue(value);
            // An updated time of 0 stands for now. Callers that need an old row pass the time
            // themselves.
            query.addBindValue(updated ? updated : QDateTime::currentSecsSinceEpoch());
            QVERIFY(query.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
}

// Gives seconds, like the timestamps in the settings table. Counting in UTC keeps a change of
// daylight saving time out of the result.
qint64 daysAgo(int days)
{
    return QDateTime::currentDateTimeUtc().addDays(-days).toSecsSinceEpoch();
}

} // namespace

// The slots run in the order of their declaration, but none depends on the file of another.
class TestStoreService : public QObject
{
    Q_OBJECT

private slots:
    void newFileIsCreatedMigratedAndReady();
    void versionDecision_data();
    void versionDecision();
    void monthlyCompaction_data();
    void monthlyCompaction();
    void userDebugModeExpiresAfterAMonth();
    void damagedFileIsMovedAsideIntact_data();
    void damagedFileIsMovedAsideIntact();
    void failedMigrationMovesTheFileAsideAndRebuilds();
    void secondFailureGivesStoreFailure();
    void logoutResetDeletesTheFile();
    void clearingCachedTablesKeepsSettingsAndRoles();
    void writeAheadLogIsSharedAndFoldedBackOnClose();
    void commitsReachTheFileWhileTheStoreIsOpen();

private:
    QString freshPath(const QString &name);
    void removeAside(const QString &name);
    QVariant settingIn(const QString &fileName, const QString &key);
};

// The tests count the files moved aside, so leftovers from an earlier run or data row have to go
// first.
void TestStoreService::removeAside(const QString &name)
{
    const QDir dir(storetest::userDirectory());
    for (const QString &old : dir.entryList({name + ".broken-*"}))
        QFile::remove(dir.filePath(old));
}

// A setting of a file beside the fixtures', read through a connection of
// its own.
QVariant TestStoreService::settingIn(const QString &fileName, const QString &key)
{
    // Declared outside the block so that the result survives the connection. It stays invalid if
    // the file cannot be opened or has no such row.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "aside");
        db.setDatabaseName(QDir(storetest::userDirectory()).filePath(fileName));
        if (db.open())
            value = storetest::scalar(db, QStringLiteral("SELECT value FROM settings WHERE key='%1'").arg(key));
        db.close();
    }
    // Frees the name "aside", which the next call uses again.
    QSqlDatabase::removeDatabase("aside");
    return value;
}

// Makes sure that no file of this name is left and returns its full path. The file itself is
// created by whoever opens it.
QString TestStoreService::freshPath(const QString &name)
{
    const QString path = QDir(storetest::userDirectory()).filePath(name);
    QFile::remove(path);
    return path;
}

void TestStoreService::newFileIsCreatedMigratedAndReady()
{
    freshPath("new.db");
    StoreFixture fixture("new.db", false);
    QList<int> states;
    // Records each change in order. The connection has to be made before initialize(), or the
    // first states would be missed.
    QObject::connect(fixture.account(), &Account::storeStateChanged, fixture.account(),
                     [&] { states.append(fixture.account()->storeState()); });
    QList<int> statesAtInitialized;
    // Takes a copy of the list at the moment the registry reports that it is initialized, so the
    // states reached by then can be told from later ones.
    QObject::connect(fixture.registry(), &service::Registry::initialized, fixture.account(),
                     [&] { statesAtInitialized = states; });
    fixture.registry()->initialize();

    // The whole sequence is compared, so a repeated or an additional state fails as well.
    QCOMPARE(states, (QList<int>{Account::StoreCreating, Account::StoreMigrating, Account::StoreReady}));
    // Ready waits for the registry: the rest of start-up had not run yet
    // when the migration finished.
    QVERIFY(!statesAtInitialized.contains(Account::StoreReady));
    QVERIFY(QFile::exists(fixture.path()));
    // Each migration step leaves one row in the version table, even for a file that has just been
    // created.
    QCOMPARE(fixture.scalar("SELECT count(*) FROM version").toInt(), stepCount());
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='client~version'").toString(),
             StoreService::clientVersion());
    // The resource is four characters long, and the environment and the settings table must agree
    // on it.
    const QString resource = fixture.account()->environment()->connectionResource();
    QCOMPARE(resource.size(), 4);
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='connection~resource'").toString(), resource);
}

void TestStoreService::versionDecision_data()
{
    QTest::addColumn<QString>("storedVersion");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("migrated");
    // Asked for at run time, so the row for the current version stays valid when the version
    // changes.
    const QString current = StoreService::clientVersion();
    QTest::newRow("current version") << current << "pbx.example.invalid" << false << false;
    // A newer stored version leads to neither a reset nor a migration.
    QTest::newRow("stored version newer") << "120.R9999"
                                          << "" << false << false;
    QTest::newRow("older release") << "100.R1"
                                   << "pbx.example.invalid" << false << true;
    // This row and the next mark the border: with a server configured, 93 is rebuilt while 94 is
    // migrated in place.
    QTest::newRow("93 with self-hosted server") << "93.R1234"
                                                << "pbx.example.invalid" << true << false;
    QTest::newRow("94 with self-hosted server") << "94.R1"
                                                << "pbx.example.invalid" << false << true;
    // The same old version without a server is migrated, so a reset takes both an old version and
    // a server.
    QTest::newRow("93 without server") << "93.R1234"
                                       << "" << false << true;
    // A version that cannot be read is treated like the oldest ones: a reset with a server, a
    // migration without.
    QTest::newRow("garbage with server") << "garbage"
                                         << "pbx.example.invalid" << true << false;
    QTest::newRow("garbage without server") << "garbage"
                                            << "" << false << true;
}

void TestStoreService::versionDecision()
{
    QFETCH(QString, storedVersion);
    QFETCH(QString, server);
    QFETCH(bool, reset);
    QFETCH(bool, migrated);

    const QString path = freshPath("decision.db");
    removeAside("decision.db");
    {
        // Builds a complete, current database and closes it at the end of the block. What follows
        // changes it into the case under test.
        StoreFixture first("decision.db");
    }
    // Turns the current file into one with the version and server of the data row. The vacuum time
    // is set to now, so the monthly compaction does not come due during this test.
    writeSettings(path, {{"client~version", storedVersion},
                         {"loginDetails~server", server},
                         {"loginDetails~username", "alice@instance"},
                         {"connection~instanceName", "instance"},
                         {"test~marker", "kept"},
                         {"client~lastVacuum", QDateTime::currentSecsSinceEpoch()}});
    // A run of the migration records step 370 again.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prepare");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // With the row gone, its presence later shows that the migration ran or that the file was
        // built anew. With neither, the count stays 0.
        QVERIFY(storetest::exec(db, "DELETE FROM version WHERE key = 370"));
        db.close();
    }
    QSqlDatabase::removeDatabase("prepare");

    StoreFixture fixture("decision.db", false);
    // Has to be connected before initialize(), during which a reset would take place.
    QSignalSpy resets(fixture.get<StoreService>().data(), &StoreService::databaseReset);
    fixture.registry()->initialize();

    QCOMPARE(fixture.account()->storeState(), Account::StoreReady);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // The marker is not among the settings carried over to a new file, so it tells a rebuilt
    // database from a kept one.
    QCOMPARE(fixture.scalar("SELECT count(*) FROM settings WHERE key='test~marker'").toInt(), reset ? 0 : 1);
    // Both ways bring the row back, so this check does not separate them. The marker and the count
    // of resets do.
    QCOMPARE(fixture.scalar("SELECT count(*) FROM version WHERE key=370").toInt(), (reset || migrated) ? 1 : 0);
    // A reset or a finished migration stamps the running version; a newer
    // stored one is overwritten as the database is ready for this build.
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='client~version'").toString(),
             StoreService::clientVersion());
    // A rebuild keeps the old file beside the new one, and the user stays
    // signed in.
    const QStringList aside = QDir(storetest::userDirectory()).entryList({"decision.db.broken-*"});
    QCOMPARE(aside.size(), reset ? 1 : 0);
    // The marker lost in the new file must still be readable in the one that was moved aside.
    if (reset)
        QCOMPARE(settingIn(aside.first(), "test~marker").toString(), QStringLiteral("kept"));
    // These three rows are expected in all cases: after a reset they were copied over, otherwise
    // they were left in place.
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='loginDetails~server'").toString(), server);
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='loginDetails~username'").toString(),
             QStringLiteral("alice@instance"));
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='connection~instanceName'").toString(),
             QStringLiteral("instance"));
}

void TestStoreService::damagedFileIsMovedAsideIntact_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("loginKept");
    // With damage in the last page the settings can still be read, so the sign-in can be rescued.
    QTest::newRow("last page overwritten") << "page" << true;
    // With the start of the file destroyed nothing can be read from it, so the new database begins
    // without a sign-in.
    QTest::newRow("not a database") << "header" << false;
}

void TestStoreService::damagedFileIsMovedAsideIntact()
{
    QFETCH(QString, damage);
    QFETCH(bool, loginKept);
    const QString path = freshPath("damaged.db");
    removeAside("damaged.db");
    {
        StoreFixture first("damaged.db");
        // Two of these rows are expected to be rescued. The marker is expected to be left behind,
        // which shows that not all settings are copied.
        QVERIFY(first.exec(
                "INSERT INTO settings (key, value) VALUES ('loginDetails~server', 'pbx.example.invalid'), ('connection~apitoken', 'stored-token'), ('test~marker', 'only copy')"));
        // The settings come first in the file; the filler pages after them
        // are the ones damaged below.
        QVERIFY(first.exec("CREATE TABLE filler (n INTEGER PRIMARY KEY, t TEXT)"));
        // Adds 2000 rows of 200 characters each, about 400,000 bytes or roughly 100 pages of 4096
        // bytes.
        QVERIFY(first.exec("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 2000) "
                           "INSERT INTO filler SELECT n, printf('%0200d', n) FROM c"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // Requires more than 65,536 bytes, so that the last page lies well away from the settings at
    // the front.
    QVERIFY(size > 16 * 4096);
    if (damage == "page") {
        // Overwrites exactly the last 4096 bytes, so the size of the file does not change.
        QVERIFY(file.seek(size - 4096));
        QVERIFY(file.write(QByteArray(4096, '\xa5')) == 4096);
    } else {
        QVERIFY(file.seek(0));
        // The first 100 bytes of an SQLite file are its header. Without it the file is no longer
        // recognized as a database.
        QVERIFY(file.write(QByteArray(100, '\x5a')) == 100);
    }
    QVERIFY(file.seek(0));
    // Kept in memory as the reference for the comparison at the end.
    const QByteArray damaged = file.readAll();
    file.close();

    StoreFixture fixture("damaged.db", false);
    QSignalSpy resets(fixture.get<StoreService>().data(), &StoreService::databaseReset);
    // The critical message is required as well as permitted: the test fails if it does not appear.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Database file .* is damaged"));
    fixture.registry()->initialize();

    QCOMPARE(resets.count(), 1);
    QCOMPARE(fixture.account()->storeState(), Account::StoreReady);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM settings WHERE key='test~marker'").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM version").toInt(), stepCount());
    // After the damage to the header the row is absent, which reads as an empty string.
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='loginDetails~server'").toString(),
             loginKept ? QStringLiteral("pbx.example.invalid") : QString());
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='connection~apitoken'").toString(),
             loginKept ? QStringLiteral("stored-token") : QString());

    // Moved aside byte for byte.
    const QStringList aside = QDir(storetest::userDirectory()).entryList({"damaged.db.broken-*"});
    QCOMPARE(aside.size(), 1);
    QFile kept(QDir(storetest::userDirectory()).filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compares the whole content, so the rescue of the sign-in must not have changed a single byte
    // of the old file.
    QVERIFY(kept.readAll() == damaged);
}

void TestStoreService::monthlyCompaction_data()
{
    // The two rows lie on either side of a month: 40 days are overdue, 20 are not.
    QTest::addColumn<int>("lastVacuumDaysAgo");
    QTest::addColumn<bool>("vacuumed");
    QTest::newRow("40 days ago") << 40 << true;
    QTest::newRow("20 days ago") << 20 << false;
}

void TestStoreService::monthlyCompaction()
{
    QFETCH(int, lastVacuumDaysAgo);
    QFETCH(bool, vacuumed);
    const QString path = freshPath("vacuum.db");
    {
        StoreFixture first("vacuum.db");
    }
    const qint64 before = daysAgo(lastVacuumDaysAgo);
    // Moves the recorded time into the past. The next opening has to decide by this row.
    writeSettings(path, {{"client~lastVacuum", before}});

    StoreFixture fixture("vacuum.db");
    const qint64 after = fixture.scalar("SELECT value FROM settings WHERE key='client~lastVacuum'").toLongLong();
    // After a compaction the stored time is that of this run, with 60 seconds allowed for a slow
    // machine. Otherwise it must be exactly the old value.
    if (vacuumed)
        QVERIFY(after >= QDateTime::currentSecsSinceEpoch() - 60);
    else
        QCOMPARE(after, before);
}

void TestStoreService::userDebugModeExpiresAfterAMonth()
{
    const QString path = freshPath("debug.db");
    {
        StoreFixture first("debug.db");
    }
    // The age is taken from the updated column of the row and not from its value, so the row is
    // dated back 32 days.
    writeSettings(path, {{"client~debugMode", "1"}}, daysAgo(32));
    {
        StoreFixture fixture("debug.db");
        QVERIFY(!fixture.account()->environment()->clientSideDebugMode());
        // The expired mode is also written back as 0, so it is not merely ignored for this run.
        QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='client~debugMode'").toInt(), 0);
    }
    // The fixture above has closed the file by now. The same row with an age of two days must keep
    // the mode switched on.
    writeSettings(path, {{"client~debugMode", "1"}}, daysAgo(2));
    StoreFixture fixture("debug.db");
    QVERIFY(fixture.account()->environment()->clientSideDebugMode());
}

void TestStoreService::failedMigrationMovesTheFileAsideAndRebuilds()
{
    const QString path = freshPath("broken.db");
    for (const QString &old : QDir(storetest::userDirectory()).entryList({"broken.db.broken-*"}))
        QFile::remove(QDir(storetest::userDirectory()).filePath(old));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prepare");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // The script helper returns its error text, so an empty string means success. The result
        // is an old schema from which the migration has to start.
        QCOMPARE(storetest::runSqlScript(db, "schema-200.sql"), QString());
        QVERIFY(storetest::exec(db, "INSERT INTO settings (key, value) VALUES ('test~marker', 'only copy')"));
        // Step 360 cannot create its table over this view.
        QVERIFY(storetest::exec(db, "CREATE VIEW whatsapp AS SELECT 1 AS name"));
        db.close();
    }
    QSqlDatabase::removeDatabase("prepare");

    // Waits for initialize(), so that the reset during the migration can be counted.
    StoreFixture fixture("broken.db", false);
    QSignalSpy resets(fixture.get<StoreService>().data(), &StoreService::databaseReset);
    fixture.registry()->initialize();

    QCOMPARE(resets.count(), 1);
    QCOMPARE(fixture.account()->storeState(), Account::StoreReady);
    // The rebuilt file starts without the marker. The old row must be found in the file moved
    // aside instead.
    QCOMPARE(fixture.scalar("SELECT count(*) FROM settings WHERE key='test~marker'").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='client~version'").toString(),
             StoreService::clientVersion());

    // The user's only copy is kept beside the new file.
    const QStringList aside = QDir(storetest::userDirectory()).entryList({"broken.db.broken-*"});
    QCOMPARE(aside.size(), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "aside");
        db.setDatabaseName(QDir(storetest::userDirectory()).filePath(aside.first()));
        QVERIFY(db.open());
        // Checks the content and not just the presence of the file, so that an empty file under
        // the expected name would not pass.
        QCOMPARE(storetest::scalar(db, "SELECT value FROM settings WHERE key='test~marker'").toString(), "only copy");
        // The failed run stamped no version into it.
        QVERIFY(storetest::scalar(db, "SELECT value FROM settings WHERE key='client~version'").isNull());
        db.close();
    }
    QSqlDatabase::removeDatabase("aside");
}

void TestStoreService::secondFailureGivesStoreFailure()
{
    // A file in a folder that does not exist cannot be created.
    StoreFixture fixture("missing-folder/client.db", false);
    // Counts the attempts to start over. The second failure must not lead to another one.
    QSignalSpy resets(fixture.get<StoreService>().data(), &StoreService::databaseReset);
    QList<int> states;
    QObject::connect(fixture.account(), &Account::storeStateChanged, fixture.account(),
                     [&] { states.append(fixture.account()->storeState()); });
    fixture.registry()->initialize();

    QCOMPARE(fixture.account()->storeState(), Account::StoreFailure);
    // The first failure causes one reset. When the new file cannot be created either, the service
    // gives up with StoreFailure instead of trying again without end.
    QCOMPARE(resets.count(), 1);
    // The whole history is checked, since a short spell of StoreReady would not show in the final
    // state.
    QVERIFY(!states.contains(Account::StoreReady));
}

void TestStoreService::logoutResetDeletesTheFile()
{
    freshPath("logout.db");
    StoreFixture fixture("logout.db");
    // Stands for data of the user who signs out. It must be gone afterwards, both from the new
    // file and from the directory.
    QVERIFY(fixture.exec("INSERT INTO settings (key, value) VALUES ('test~marker', 'user data')"));
    QSignalSpy resets(fixture.get<StoreService>().data(), &StoreService::databaseReset);

    fixture.get<StoreService>()->resetDatabase();

    QCOMPARE(resets.count(), 1);
    // The reset builds a new database within the same call, so the store can be used again at
    // once.
    QCOMPARE(fixture.account()->storeState(), Account::StoreReady);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM settings WHERE key='test~marker'").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM version").toInt(), stepCount());
    // Unlike a rebuild after damage, this reset keeps no copy beside the new file.
    QVERIFY(QDir(storetest::userDirectory()).entryList({"logout.db.broken-*"}).isEmpty());
}

void TestStoreService::clearingCachedTablesKeepsSettingsAndRoles()
{
    freshPath("clear.db");
    StoreFixture fixture("clear.db");
    // The rows fill two tables that have to be emptied and one, role, that has to keep its
    // content.
    QVERIFY(fixture.exec("INSERT INTO roster (name, username, type) VALUES ('users/user-1', 'a', 0)"));
    QVERIFY(fixture.exec("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp) "
                         "VALUES ('events/event-1', 1, 1, 'x', 1)"));
    QVERIFY(fixture.exec("INSERT INTO role (id, name) VALUES (1, 'roles/role-1')"));
    // Marks how far the events were cached. With the messages gone, this position no longer fits
    // and is expected to go back to "0".
    QVERIFY(fixture.exec("INSERT INTO settings (key, value) VALUES ('eventsEvent~lastCached', 'events/event-9')"));

    fixture.get<StoreService>()->clearCacheTables();

    // The connection must be usable again when the call returns.
    QVERIFY(fixture.get<StoreService>()->isOpen());
    QCOMPARE(fixture.scalar("SELECT count(*) FROM roster").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM chatmessage").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT count(*) FROM role").toInt(), 1);
    // The settings row itself survives, with its value set back.
    QCOMPARE(fixture.scalar("SELECT value FROM settings WHERE key='eventsEvent~lastCached'").toString(), "0");
    QCOMPARE(fixture.account()->storeState(), Account::StoreReady);
}

// The store's own commits never copy the log back (a worker does): a
// commit reaches the file alone a moment later while the store stays open,
// and after a reset and a clearing of the cached tables too, on the files
// built anew.
void TestStoreService::commitsReachTheFileWhileTheStoreIsOpen()
{
    const QString path = freshPath("running.db");
    const QString copy = path + QStringLiteral(".copy");
    StoreFixture fixture("running.db");
    // Copies the database file without its log, so a marker is found only after the log has been
    // written back. Each call takes a fresh copy and can therefore be repeated.
    const auto markerInFileAlone = [&](const QString &marker) {
        // QFile::copy() does not overwrite an existing file, so the previous copy has to go first.
        QFile::remove(copy);
        return QFile::copy(path, copy)
               && settingIn(QStringLiteral("running.db.copy"), QStringLiteral("test~runningMarker")).toString()
                          == marker;
    };
    // Replaces the same row each time. The text differs from step to step, so a marker left from
    // an earlier step cannot satisfy a later check.
    const auto writeMarker = [&](const QString &marker) {
        return fixture.exec(
                QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('test~runningMarker', '%1')")
                        .arg(marker));
    };
    // A value of 0 turns SQLite's automatic checkpoints off for this connection, so a commit does
    // not do the copying itself.
    QCOMPARE(fixture.scalar("PRAGMA wal_autocheckpoint").toInt(), 0);

    QVERIFY(writeMarker(QStringLiteral("first")));
    // The log is written back in the background, so the check is repeated for up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(markerInFileAlone(QStringLiteral("first")), 15000);

    // From here on the background work has to continue on the database as it is after the
    // clearing.
    fixture.get<StoreService>()->clearCacheTables();
    QVERIFY(writeMarker(QStringLiteral("after clearing")));
    QTRY_VERIFY_WITH_TIMEOUT(markerInFileAlone(QStringLiteral("after clearing")), 15000);

    // The file is deleted and created again here. A worker still tied to the old one would not
    // bring the next marker into the new file.
    fixture.get<StoreService>()->resetDatabase();
    QVERIFY(writeMarker(QStringLiteral("after the reset")));
    QTRY_VERIFY_WITH_TIMEOUT(markerInFileAlone(QStringLiteral("after the reset")), 15000);
    QFile::remove(copy);
}

// The test class is fully declared above, so the main function may stand before the last member
// definition.
QTEST_MAIN(TestStoreService)
// The store's connection writes through a write-ahead log: another
// connection sees every commit while the store holds the file, and closing
// the store folds the log back, so that the file alone (as copied after the
// client ends) holds everything.
void TestStoreService::writeAheadLogIsSharedAndFoldedBackOnClose()
{
    const QString path = freshPath("wal.db");
    const QString copy = path + QStringLiteral(".copy");
    // A copy left by an earlier run would make the later QFile::copy() fail.
    QFile::remove(copy);
    {
        StoreFixture fixture("wal.db");
        QCOMPARE(fixture.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        QCOMPARE(fixture.scalar("PRAGMA synchronous").toInt(), 1); // NORMAL
        QVERIFY(fixture.exec("INSERT INTO settings (key, value) VALUES ('test~walMarker', 'written')"));
        // The log exists as a file of its own while the store is open.
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        // Reads through a second connection while the store still holds the file. The commit must
        // be visible there although it may still be in the log.
        QCOMPARE(settingIn(QStringLiteral("wal.db"), QStringLiteral("test~walMarker")).toString(),
                 QStringLiteral("written"));
    }
    // The fixture's block has ended. SQLite writes the log back and deletes it when the last
    // connection closes properly, so a remaining log means that a connection was left open.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    QVERIFY(QFile::copy(path, copy));
    // The copy was made without any log, so this value has to come from the database file itself.
    QCOMPARE(settingIn(QStringLiteral("wal.db.copy"), QStringLiteral("test~walMarker")).toString(),
             QStringLiteral("written"));
    QFile::remove(copy);
}

#include "tst_storeservice.moc"
