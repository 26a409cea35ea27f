/*
 * Runs MigrationManager against SQLite files on disk and checks the schema, the rows and the
 * version table that a run leaves behind. Qt Test calls init() and cleanup() around each run of a
 * test function, data rows included, so a test starts with an empty file open in m_db. From there
 * a test loads SQL scripts or keeps the empty file, starts the migration, and reads the outcome
 * back through that same connection. The version table carries state from one run to the next, so
 * several tests edit its rows between two runs to decide which steps run again.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "currentschema.h"
#include "service/store/migrationmanager.h"
#include "service/store/migrationutil.h"
#include "storetestutil.h"

using vx::migration::MigrationManager;
using namespace storetest;

namespace {
// The keys found in the version table after a full run, in ascending order because they are
// compared with rows read by ORDER BY key. A new step needs its key inserted at its sorted place.
// The length, 26, also serves as the expected row count in other tests. Keys 970 and 990 are not
// in the list; schemaHoldsItsNamedIndexes() writes those rows by hand.
const QList<int> AllSteps = {200, 220, 230, 240, 250, 260, 280, 290, 300, 310, 320, 330,  340,
                             360, 370, 380, 900, 910, 920, 930, 940, 950, 960, 980, 1000, 1010};

// A null value, broken JSON or a top level that is no object gives an empty object, so a
// comparison with expected members fails cleanly. Where "{}" itself is expected, the tests compare
// the raw text instead, since this function could not tell it from broken text.
QJsonObject jsonObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toString().toUtf8()).object();
}
} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one of the same
// name with _data appended. The helpers below are plain private methods, so they are not run by
// themselves.
class TestMigrationManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parseVersion_data();
    void parseVersion();

    void newDatabaseHasCurrentSchema_data();
    void newDatabaseHasCurrentSchema();
    void newDatabaseRecordsEveryStep();
    void schemaHoldsItsNamedIndexes_data();
    void schemaHoldsItsNamedIndexes();
    void keyLookupsSearchTheKeysIndex_data();
    void keyLookupsSearchTheKeysIndex();
    void chatQueriesKeepTheirPlansBesideTheTimeIndex_data();
    void chatQueriesKeepTheirPlansBesideTheTimeIndex();

    void schema200MigratesStepByStep();
    void schema330ConvertsLabelsAndTranscriptions();
    void databaseWithoutVersionTableKeepsSettings_data();
    void databaseWithoutVersionTableKeepsSettings();

    void stepsRunAgainOnCurrentSchema();
    void failingStepStopsRunAndRollsBackItsWork();
    void stepThatFailedRunsAgainAndReplacesItsRow();
    void runLeavesTheConnectionAsItFoundIt_data();
    void runLeavesTheConnectionAsItFoundIt();

private:
    MigrationManager::MigrationResult migrate();
    void loadFixture(const QStringList &scripts);
    void verifyCurrentSchema();
    QStringList planOf(const QString &sql);

    // Holds the database files of all rounds until the test object is destroyed; cleanup() closes
    // a file but does not delete it.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    // Raised by each init(), so connection names and file names do not repeat within one execution
    // of the program.
    int m_round = 0;
};

void TestMigrationManager::init()
{
    // QTemporaryDir reports a directory it could not create through isValid() alone, so this is
    // checked before a path is built from it.
    QVERIFY(m_dir.isValid());
    // The first round uses the connection "migration-1" and the file "migration-1.db", the next
    // "migration-2", and so on. A data row therefore cannot see tables left by the row before it.
    const QString name = QStringLiteral("migration-%1").arg(++m_round);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    m_db.setDatabaseName(m_dir.filePath(name + QStringLiteral(".db")));
    QVERIFY(m_db.open());
}

// The name is read first because a default-constructed QSqlDatabase no longer knows it. The member
// has to let go of the connection before removeDatabase(), which otherwise warns that the
// connection is still in use.
void TestMigrationManager::cleanup()
{
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// Runs one migration on m_db and hands back the result carried by the finished signal. A signal
// that came not at all or more than once is reported as AlreadyMigrated; the tests here expect
// Success or Failure, so that value fails their comparison.
MigrationManager::MigrationResult TestMigrationManager::migrate()
{
    MigrationManager manager;
    // The spy has to be connected before the run starts, because the signal is emitted during
    // doMigration() and would be missed afterwards.
    QSignalSpy finished(&manager, &MigrationManager::finished);
    manager.doMigration(m_db);
    // The run is synchronous: the result is there when doMigration returns.
    if (finished.count() != 1)
        return MigrationManager::AlreadyMigrated;
    return finished.first().first().value<MigrationManager::MigrationResult>();
}

// The scripts run in the order given, so the schema has to come before its rows. runSqlScript()
// returns an empty string when it succeeds; other text is printed by QCOMPARE as the difference.
// By default a failed QCOMPARE leaves this helper alone: the test counts as failed, but its body
// goes on.
void TestMigrationManager::loadFixture(const QStringList &scripts)
{
    for (const QString &script : scripts)
        QCOMPARE(runSqlScript(m_db, script), QString());
}

// Compares the whole database with the expected schema. The table lists must be equal, so a table
// left over from an old schema fails just as a missing one does. Columns are compared as ordered
// lists.
void TestMigrationManager::verifyCurrentSchema()
{
    const auto columns = currentColumns();
    const auto indexes = currentIndexes();
    QCOMPARE(tablesOf(m_db), columns.keys());
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        QCOMPARE(columnsOf(m_db, it.key()), it.value());
        // A table without an entry in the index map yields an empty default here, which means it
        // must have no indexes.
        QCOMPARE(indexesOf(m_db, it.key()), indexes.value(it.key()));
    }
}

// The letter becomes the middle segment, R as 1 and D as 0, which is what sorts a development
// build below a release. "120.R5110_abc0c33ae" gives 120, 1 and 5110, with the part from the
// underscore on dropped. Text that does not fit the pattern gives a null version.
void TestMigrationManager::parseVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVersionNumber>("expected");
    QTest::newRow("release with suffix") << "120.R5110_abc0c33ae" << QVersionNumber(120, 1, 5110);
    QTest::newRow("release") << "66.R0" << QVersionNumber(66, 1, 0);
    QTest::newRow("development") << "121.D1" << QVersionNumber(121, 0, 1);
    // 99999999999 does not fit a 32-bit int, whose limit is 2147483647. The build falls back to 0
    // while the major number and the release mark are kept, so the result is not a null version.
    QTest::newRow("build too large") << "5.R99999999999" << QVersionNumber(5, 1, 0);
    QTest::newRow("garbage") << "garbage" << QVersionNumber();
    QTest::newRow("empty") << "" << QVersionNumber();
    QTest::newRow("other letter") << "120.X1" << QVersionNumber();
}

void TestMigrationManager::parseVersion()
{
    QFETCH(QString, text);
    QFETCH(QVersionNumber, expected);
    QCOMPARE(vx::migration::parseVersion(text), expected);
    // A development build is older than the release of the same number.
    QVERIFY(vx::migration::parseVersion("121.D1") < vx::migration::parseVersion("121.R1"));
}

// One row per table lets a failure name the table concerned. The price is a full migration of a
// new file for each row.
void TestMigrationManager::newDatabaseHasCurrentSchema_data()
{
    QTest::addColumn<QString>("table");
    for (const QString &table : currentColumns().keys())
        QTest::newRow(qPrintable(table)) << table;
}

void TestMigrationManager::newDatabaseHasCurrentSchema()
{
    QFETCH(QString, table);
    QCOMPARE(migrate(), MigrationManager::Success);
    QCOMPARE(tablesOf(m_db), currentColumns().keys());
    QCOMPARE(columnsOf(m_db, table), currentColumns().value(table));
    QCOMPARE(indexesOf(m_db, table), currentIndexes().value(table));
}

// Crosses the ten named indexes with two kinds of store, which makes twenty rows. The last column
// is the indexed column as it appears in the text from indexesOf().
void TestMigrationManager::schemaHoldsItsNamedIndexes_data()
{
    QTest::addColumn<bool>("olderClientDroppedSome");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("columns");
    // An index name is no guide to its column: Idx_journal_event_id lies on the name column of
    // journal.
    static const struct
    {
        const char *table;
        const char *index;
        const char *columns;
    } named[] = {
            {"chatmarker", "Idx_chatmarker_sender_id", "sender_id"},
            {"chatmarker", "Idx_chatmarker_receiver_id", "receiver_id"},
            {"chatmessage", "Idx_chatmessage_sender_id", "sender_id"},
            {"chatmessage", "Idx_chatmessage_receiver_id", "receiver_id"},
            {"chatmessage", "Idx_chatmessage_event_id", "event_id"},
            {"emojireaction", "Idx_emojireaction_receiving_event_id", "receiving_event_id"},
            {"journal", "Idx_journal_event_id", "name"},
            {"rosterrole", "Idx_rosterrole_role_id", "role_id"},
            {"rosterrole", "Idx_rosterrole_roster_id", "roster_id"},
            {"whatsapp", "Idx_whatsapp_name", "name"},
    };
    for (const bool older : {false, true}) {
        for (const auto &each : named) {
            QTest::addRow("%s, %s", older ? "store of an older client" : "new store", each.index)
                    << older << each.table << each.index << each.columns;
        }
    }
}

// Support's schema checks and other tools look the schema's indexes up by
// name: every store has each of them on its table and columns, also one
// whose client had dropped four of them (with steps 970 and 990) as repeats
// of the keys' own indexes.
void TestMigrationManager::schemaHoldsItsNamedIndexes()
{
    QFETCH(bool, olderClientDroppedSome);
    QFETCH(QString, table);
    QFETCH(QString, index);
    QFETCH(QString, columns);
    QCOMPARE(migrate(), MigrationManager::Success);
    if (olderClientDroppedSome) {
        // IF EXISTS lets the loop pass even where the current schema has not created one of these,
        // so the check of the missing index is left to the lookup at the end.
        for (const char *dropped :
             {"Idx_chatmessage_event_id", "Idx_journal_event_id", "Idx_whatsapp_name", "Idx_rosterrole_roster_id"}) {
            QVERIFY(exec(m_db, QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(dropped))));
        }
        // In AllSteps 1010 is the one key above 1000. Without its row the second run carries that
        // step out again, while the steps up to 1000 stay recorded and are skipped.
        QVERIFY(exec(m_db, "DELETE FROM version WHERE key > 1000"));
        // Result 0 marks a step as done, so the store looks as though its client had completed 970
        // and 990.
        QVERIFY(exec(m_db, "INSERT INTO version (key, result) VALUES (970, 0), (990, 0)"));
        QCOMPARE(migrate(), MigrationManager::Success);
    }
    // The lookup goes by name over the whole database and checks the table afterwards, so an index
    // created on the wrong table is reported as a mismatch and not as missing.
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = :name"));
    query.bindValue(QStringLiteral(":name"), index);
    QVERIFY(query.exec());
    QVERIFY2(query.next(), qPrintable(index + " is missing"));
    QCOMPARE(query.value(0).toString(), table);
    // indexesOf() describes an index as its name, two fixed fields and its columns, joined by
    // bars, for example "Idx_whatsapp_name|0|c|name". The comparison therefore also fixes those
    // two fields.
    QVERIFY(indexesOf(m_db, table).contains(index + "|0|c|" + columns));
}

// The expected texts are literal step descriptions from SQLite's EXPLAIN QUERY PLAN, so a change
// in SQLite's wording breaks them without any change in the schema. An sqlite_autoindex name
// belongs to the index that SQLite creates by itself for a UNIQUE or PRIMARY KEY constraint.
void TestMigrationManager::keyLookupsSearchTheKeysIndex_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("search");
    // The placeholder takes either nothing or "COVERING " with its trailing space. Counting needs
    // no column outside the index, so that row expects the covering form; reading content needs
    // the table row too.
    const QString message =
            QStringLiteral("SEARCH chatmessage USING %1INDEX sqlite_autoindex_chatmessage_1 (event_id=?)");
    const QString entry = QStringLiteral("SEARCH journal USING INDEX sqlite_autoindex_journal_1 (name=?)");
    QTest::newRow("message by event") << "SELECT id, content FROM chatmessage WHERE event_id = 'e'" << message.arg("");
    QTest::newRow("message counted") << "SELECT count(1) FROM chatmessage WHERE event_id = 'e'"
                                     << message.arg("COVERING ");
    QTest::newRow("message deleted") << "DELETE FROM chatmessage WHERE event_id = 'e'" << message.arg("");
    // The subquery is not run into a temporary list: SQLite probes the existing index on event_id
    // for the IN test.
    QTest::newRow("pending chat stored")
            << "DELETE FROM pendingchat WHERE event_id IN (SELECT event_id FROM chatmessage)"
            << "USING INDEX sqlite_autoindex_chatmessage_1 FOR IN-OPERATOR";
    QTest::newRow("entry by name") << "SELECT annotations FROM journal WHERE name = 'j'" << entry;
    QTest::newRow("entry updated") << "UPDATE journal SET handled = 1 WHERE name = 'j'" << entry;
    // One search by name cannot answer the OR, so this plan has several steps. The test asks just
    // that the search through the key's index is among them.
    QTest::newRow("entry by name or record")
            << "SELECT annotations FROM journal WHERE name = 'j' OR record = 'j'" << entry;
    const QString line = QStringLiteral("SEARCH whatsapp USING INDEX sqlite_autoindex_whatsapp_1 (name=?)");
    QTest::newRow("messenger line by name") << "SELECT content FROM whatsapp WHERE name = 'w'" << line;
    QTest::newRow("messenger line updated") << "UPDATE whatsapp SET handled = 1 WHERE name = 'w'" << line;
    // The plan calls the table by its alias w2, so the shared text for whatsapp does not match
    // here. The inner search on w1 is not checked.
    QTest::newRow("messenger line with its profile name")
            << "SELECT name, (SELECT displayName FROM whatsapp AS w1 WHERE w1.number = w2.number AND displayName IS NOT NULL ORDER BY time DESC, timeNanos DESC LIMIT 1) FROM whatsapp AS w2 WHERE name = 'w'"
            << "SEARCH w2 USING INDEX sqlite_autoindex_whatsapp_1 (name=?)";
    // Joining the roles needs role_id besides roster_id, and both are in the key's index, which is
    // why the search by contact is expected to be covering.
    const QString member =
            QStringLiteral("SEARCH rosterrole USING %1INDEX sqlite_autoindex_rosterrole_1 (roster_id=?)");
    const QString contact = QStringLiteral("(SELECT id FROM roster WHERE name = 'c')");
    QTest::newRow("roles of a contact")
            << "SELECT role.name FROM role INNER JOIN rosterrole ON role.id = rosterrole.role_id WHERE "
               "rosterrole.roster_id = "
                       + contact
            << member.arg("COVERING ");
    // Beside the key the schema indexes the roster ids alone.
    QTest::newRow("contact left its roles") << "DELETE FROM rosterrole WHERE roster_id = " + contact
                                            << "SEARCH rosterrole USING INDEX Idx_rosterrole_roster_id (roster_id=?)";
    QTest::newRow("members of a role deleted") << "DELETE FROM rosterrole WHERE role_id = 3"
                                               << "SEARCH rosterrole USING INDEX Idx_rosterrole_role_id (role_id=?)";
}

// The lookups by a message's event id, an entry's or a messenger line's name
// and a contact's roles search the key's own index (the second index of the
// same column stays unused), the deletion of a contact's roles the index of
// the roster ids; on a new database and on a migrated one alike.
void TestMigrationManager::keyLookupsSearchTheKeysIndex()
{
    QFETCH(QString, sql);
    QFETCH(QString, search);
    // The run starts from an old schema with rows, so the plans are taken on a migrated database.
    loadFixture({"schema-200.sql", "rows-200.sql"});
    QCOMPARE(migrate(), MigrationManager::Success);
    QSqlQuery plan(m_db);
    // EXPLAIN QUERY PLAN describes a statement without executing it, so the DELETE and UPDATE rows
    // change no data. The fourth column, read below as value 3, holds the text of a step.
    QVERIFY2(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql), qPrintable(plan.lastError().text()));
    QStringList steps;
    while (plan.next())
        steps.append(plan.value(3).toString());
    QVERIFY2(steps.contains(search), qPrintable(steps.join(QLatin1String("; "))));
}

// Returns the step descriptions in plan order. An SQL error comes back as the single entry of the
// list, so its text shows up in the message of the failed comparison.
QStringList TestMigrationManager::planOf(const QString &sql)
{
    QSqlQuery plan(m_db);
    if (!plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        return {plan.lastError().text()};
    QStringList steps;
    while (plan.next())
        steps.append(plan.value(3).toString());
    return steps;
}

void TestMigrationManager::chatQueriesKeepTheirPlansBesideTheTimeIndex_data()
{
    QTest::addColumn<QString>("sql");
    // Empty: the same plan as without the index; else the plan's step on
    // the messages without the index and with it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString pair = QStringLiteral("(SELECT id FROM roster WHERE name IN ('users/a', 'users/b'))");
    // Turns an event id into a number: 'events/event-10' becomes '10' and then 10. Compared as
    // text, '9' would rank above '10'. The expression refers to the alias m, so it fits only
    // queries that use that alias.
    const QString number = QStringLiteral("CAST(REPLACE(m.event_id, 'events/event-', '') AS INT)");
    // Both ids and the time are in the new index, so the minimum and the maximum can be read
    // without visiting the table; this is the one row that expects a different plan.
    QTest::newRow("first and last message times")
            << QStringLiteral("SELECT min(tmstmp), max(tmstmp) FROM chatmessage WHERE sender_id IN %1"
                              " AND receiver_id IN %1")
                       .arg(pair)
            // The same ranges, from the index alone.
            << "SEARCH chatmessage USING INDEX Idx_chatmessage_conversation (sender_id=? AND receiver_id=?)"
            << "SEARCH chatmessage USING COVERING INDEX Idx_chatmessage_conversation_time (sender_id=? AND receiver_id=?)";
    QTest::newRow("newest event of a direction")
            << QStringLiteral("SELECT max(%1) FROM chatmessage m WHERE m.sender_id = 1 AND m.receiver_id = 2")
                       .arg(number)
            << QString() << QString();
    QTest::newRow("first unseen message")
            << QStringLiteral("SELECT m.id FROM chatmessage m WHERE m.sender_id = 1 AND m.receiver_id = 2"
                              " AND %1 > 5 AND m.type = 0 ORDER BY %1 ASC LIMIT 1")
                       .arg(number)
            << QString() << QString();
    // arg() replaces both uses of the pair at once. The percent sign of the LIKE pattern is
    // followed by a quote and not by a digit, so it is not taken for a placeholder.
    QTest::newRow("newest of a conversation read offline")
            << QStringLiteral("SELECT m.event_id FROM chatmessage m WHERE m.event_id LIKE 'events/event-%'"
                              " AND m.sender_id IN %1 AND m.receiver_id IN %1 ORDER BY %2 DESC LIMIT 1")
                       .arg(pair, number)
            << QString() << QString();
    // INDEXED BY makes the statement fail when the named index is missing or cannot be used, so
    // the query depends on that index keeping its name. In SQLite, CROSS JOIN also fixes the
    // order, with chatmarker as the outer loop.
    QTest::newRow("unread counts")
            << QStringLiteral("SELECT count(1) FROM chatmarker c CROSS JOIN chatmessage m INDEXED BY"
                              " Idx_chatmessage_conversation ON m.sender_id = c.sender_id AND m.receiver_id ="
                              " c.receiver_id WHERE (m.type = 0 OR m.type = 3) AND %1 > 7 GROUP BY c.sender_id")
                       .arg(number)
            << QString() << QString();
    QTest::newRow("last activity of a sender")
            << QStringLiteral("SELECT m.tmstmp FROM chatmessage m WHERE m.sender_id = 1 AND (SELECT type FROM roster"
                              " WHERE id = m.receiver_id) IN (0) ORDER BY m.tmstmp DESC LIMIT 1")
            << QString() << QString();
    // The query gives no sender, and sender_id is the leading column of the conversation indexes,
    // so the time index is not expected to attract it although it holds the order asked for.
    QTest::newRow("a group's messages") << QStringLiteral(
            "SELECT m.id FROM chatmessage m WHERE m.receiver_id = 3 ORDER BY m.tmstmp DESC")
                                        << QString() << QString();
    QTest::newRow("a group's newest time")
            << QStringLiteral("SELECT max(tmstmp) FROM chatmessage WHERE receiver_id = 3") << QString() << QString();
}

// The conversation's time index leaves the plans of the other chat queries
// as they were without it, or reads the same ranges from fewer pages.
void TestMigrationManager::chatQueriesKeepTheirPlansBesideTheTimeIndex()
{
    QFETCH(QString, sql);
    loadFixture({"schema-200.sql", "rows-200.sql"});
    QCOMPARE(migrate(), MigrationManager::Success);
    const QStringList withIndex = planOf(sql);
    // SQLite treats DROP INDEX as part of the transaction, so the rollback brings the index back.
    // Both plans thus come from the same connection, with the same data and with one index as the
    // difference.
    QVERIFY(m_db.transaction());
    QVERIFY(exec(m_db, QStringLiteral("DROP INDEX Idx_chatmessage_conversation_time")));
    const QStringList without = planOf(sql);
    QVERIFY(m_db.rollback());
    QFETCH(QString, before);
    QFETCH(QString, after);
    // An empty expected text asks for plans that are equal step by step. Otherwise the plans may
    // differ elsewhere and need only contain the named step.
    if (after.isEmpty()) {
        QCOMPARE(withIndex, without);
    } else {
        QVERIFY2(without.contains(before), qPrintable(without.join(QLatin1String("; "))));
        QVERIFY2(withIndex.contains(after), qPrintable(withIndex.join(QLatin1String("; "))));
    }
}

void TestMigrationManager::newDatabaseRecordsEveryStep()
{
    QCOMPARE(migrate(), MigrationManager::Success);
    QSqlQuery query(m_db);
    QVERIFY(query.exec("SELECT key, result, tmstmp FROM version ORDER BY key"));
    QList<int> keys;
    while (query.next()) {
        keys.append(query.value(0).toInt());
        // Result 2 stands for a step that found nothing to do: a new file has no folder ids for
        // 230 to convert. The other steps record 0 for done, and a failure is recorded as 1.
        QCOMPARE(query.value(1).toInt(), query.value(0).toInt() == 230 ? 2 : 0);
        // A stamp that was not set reads as 0 and fails here.
        QVERIFY(query.value(2).toLongLong() > 1600000000);
    }
    // Checks keys, order and count at once; a duplicate row for a step would fail too.
    QCOMPARE(keys, AllSteps);
    // The run leaves the file in its own journal mode, without a log beside it.
    QCOMPARE(scalar(m_db, "PRAGMA journal_mode").toString(), "delete");
    QVERIFY(!QFile::exists(m_db.databaseName() + "-wal"));
    // No legacy keys to fold in a new file; the compaction was stamped.
    QVERIFY(scalar(m_db, "SELECT value FROM settings WHERE key='client~actions'").isNull());
    QVERIFY(scalar(m_db, "SELECT value FROM settings WHERE key='client~lastVacuum'").toLongLong() > 1600000000);

    // Everything has run: a second run has nothing left but the compaction.
    QCOMPARE(migrate(), MigrationManager::Success);
    // The row count is the same as after the first run, so running again adds no second row for a
    // step.
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM version").toInt(), AllSteps.size());
}

void TestMigrationManager::schema200MigratesStepByStep()
{
    loadFixture({"schema-200.sql", "rows-200.sql"});
    QCOMPARE(migrate(), MigrationManager::Success);
    verifyCurrentSchema();

    // 200 is not run again: its cached rows stay.
    QCOMPARE(scalar(m_db, "SELECT tmstmp FROM version WHERE key=200").toLongLong(), 1500000000LL);
    QCOMPARE(scalar(m_db, "SELECT content FROM chatmessage WHERE event_id='events/event-10'").toString(), "hello");
    QCOMPARE(scalar(m_db, "SELECT display_name FROM roster WHERE id=1").toString(), "Alice");
    QCOMPARE(scalar(m_db, "SELECT has_waba FROM roster WHERE id=1").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT event_time FROM roster WHERE id=2").toInt(), 0);

    // 230: folder ids become folder objects, the ids stay.
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=230").toInt(), 0);
    // The old setting held bare ids, here A and B. The step wraps each in an object and numbers
    // the display names from 1 in the order of the ids.
    const QJsonArray folders =
            QJsonDocument::fromJson(
                    scalar(m_db, "SELECT value FROM settings WHERE key='outlook~folders'").toByteArray())
                    .array();
    QCOMPARE(folders.size(), 2);
    QCOMPARE(folders.at(0).toObject().value("displayName").toString(), "Migrated Outlook Folder 1");
    QCOMPARE(folders.at(0).toObject().value("entryId").toString(), "A");
    QCOMPARE(folders.at(1).toObject().value("displayName").toString(), "Migrated Outlook Folder 2");
    QCOMPARE(folders.at(1).toObject().value("entryId").toString(), "B");
    QCOMPARE(folders.at(1).toObject().value("storeId").toString(), "");
    QVERIFY(!scalar(m_db, "SELECT value FROM settings WHERE key='outlook~folderids'").isNull());
    // 240
    QVERIFY(scalar(m_db, "SELECT count(*) FROM settings WHERE key='client~audioDevices'").toInt() == 0);
    QCOMPARE(scalar(m_db, "SELECT value FROM settings WHERE key='mainForm~width'").toString(), "800");

    // 250 marks every entry handled and not annotatable, so 330 leaves it.
    QCOMPARE(scalar(m_db, "SELECT handled FROM journal WHERE name='journal/entry-1'").toInt(), 1);
    QCOMPARE(scalar(m_db, "SELECT annotatable FROM journal WHERE name='journal/entry-1'").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT transcriptionMode FROM journal WHERE name='journal/entry-1'").toInt(), 0);

    // 340: labels become an object keyed by display name.
    const QJsonObject labelA({{"A", QJsonObject{{"n", "x"}, {"t", 1}, {"v", 2}, {"val", "y"}}}});
    // Comparing parsed objects ignores member order and spacing, so this checks the content of the
    // labels and not how the step wrote them.
    for (const char *entry : {"journal/entry-1", "journal/entry-4", "journal/entry-5"}) {
        const QString sql = QStringLiteral("SELECT labels FROM journal WHERE name='%1'").arg(entry);
        QCOMPARE(jsonObject(scalar(m_db, sql)), labelA);
    }
    // Compared as text, because jsonObject() would also return an empty object for a null or
    // broken value.
    QCOMPARE(scalar(m_db, "SELECT labels FROM journal WHERE name='journal/entry-2'").toString(), "{}");
    QCOMPARE(scalar(m_db, "SELECT labels FROM journal WHERE name='journal/entry-6'").toString(), "{}");
    // Duplicate names: exactly one member, the last one written; the
    // element without a name is left out and the text is valid JSON.
    const QString entry3 = scalar(m_db, "SELECT labels FROM journal WHERE name='journal/entry-3'").toString();
    // Validity is asked of SQLite on the stored text, since the helper hides a parse error behind
    // an empty object.
    QCOMPARE(scalar(m_db, "SELECT json_valid(labels) FROM journal WHERE name='journal/entry-3'").toInt(), 1);
    // The count is made on the raw text: parsing into a QJsonObject would merge two members named
    // B into one and hide the duplicate.
    QCOMPARE(entry3.count("\"B\""), 1);
    QCOMPARE(jsonObject(entry3), QJsonObject({{"B", QJsonObject{{"n", "new"}, {"t", 1}, {"v", 0}, {"val", "2"}}},
                                              {"C", QJsonObject{{"n", "c"}, {"t", 2}, {"v", 0}, {"val", ""}}}}));
}

// Starts from a store whose steps up to 330 are recorded, so the rows reach the later steps
// without the changes that step 250 makes to older entries.
void TestMigrationManager::schema330ConvertsLabelsAndTranscriptions()
{
    loadFixture({"schema-330.sql", "rows-330.sql"});
    QCOMPARE(migrate(), MigrationManager::Success);
    verifyCurrentSchema();

    const QJsonObject vm1 = jsonObject(scalar(m_db, "SELECT annotations FROM journal WHERE name='journal/vm-1'"));
    QCOMPARE(vm1.value("notes").toArray(), QJsonArray({QJsonObject{{"text", "n"}}}));
    // The transcription that had its own place in the row becomes the one element of an array
    // inside the annotations, next to the notes already there, which must survive.
    QCOMPARE(vm1.value("transcriptionRecords").toArray(), QJsonArray({QJsonObject{{"record", "records/r-1"},
                                                                                  {"transcriptionResult", 0},
                                                                                  {"transcription", "T"},
                                                                                  {"segmentIndex", 0},
                                                                                  {"timeStamp", 100500},
                                                                                  {"type", 1}}}));
    // Nothing to move: the annotations stay as they were.
    QCOMPARE(scalar(m_db, "SELECT annotations FROM journal WHERE name='journal/plain-1'").toString(), "{\"notes\":[]}");
    // A failed transcription is moved too; annotations that were no object
    // are replaced.
    const QJsonObject vm2 = jsonObject(scalar(m_db, "SELECT annotations FROM journal WHERE name='journal/vm-2'"));
    // The single key shows that the unusable old annotations were dropped and not wrapped into the
    // new object.
    QCOMPARE(vm2.keys(), QStringList{"transcriptionRecords"});
    QCOMPARE(vm2.value("transcriptionRecords").toArray().at(0).toObject().value("transcriptionResult").toInt(), 3);
    QCOMPARE(vm2.value("transcriptionRecords").toArray().at(0).toObject().value("timeStamp").toInteger(), 300000);

    QCOMPARE(scalar(m_db, "SELECT labels FROM journal WHERE name='journal/vm-1'").toString(), "{}");
    QCOMPARE(scalar(m_db, "SELECT labels FROM journal WHERE name='journal/plain-1'").toString(), "{}");
    QCOMPARE(jsonObject(scalar(m_db, "SELECT labels FROM journal WHERE name='journal/vm-2'")),
             QJsonObject({{"A", QJsonObject{{"n", "x"}, {"t", 1}, {"v", 2}, {"val", "y"}}}}));
    // Steps 340 to 370 ran; 230 had nothing to do and is not run again.
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM version").toInt(), AllSteps.size());
    // The stamp from the fixture is unchanged. A step that runs again gets its row replaced, so
    // the old time proves that a result of "nothing to do" counts as finished.
    QCOMPARE(scalar(m_db, "SELECT tmstmp FROM version WHERE key=230").toLongLong(), 1500000000LL);
}

// The rows bracket the limit for the headset key: a store without a version or with 66.R0 still
// loses it, one with 70.R1 keeps it.
void TestMigrationManager::databaseWithoutVersionTableKeepsSettings_data()
{
    QTest::addColumn<QString>("storedVersion");
    QTest::addColumn<bool>("headsetKeyKept");
    QTest::newRow("no version") << QString() << false;
    QTest::newRow("60.R12") << "60.R12" << false;
    QTest::newRow("66.R0") << "66.R0" << false;
    QTest::newRow("70.R1") << "70.R1" << true;
}

void TestMigrationManager::databaseWithoutVersionTableKeepsSettings()
{
    QFETCH(QString, storedVersion);
    QFETCH(bool, headsetKeyKept);
    loadFixture({"legacy-settings.sql"});
    // For the first row the setting is left out altogether, so the run meets a missing version and
    // not an empty one.
    if (!storedVersion.isEmpty()) {
        QSqlQuery insert(m_db);
        insert.prepare("INSERT INTO settings (key, value) VALUES ('client~version', :v)");
        insert.bindValue(":v", storedVersion);
        QVERIFY(insert.exec());
    }

    QCOMPARE(migrate(), MigrationManager::Success);
    verifyCurrentSchema();

    // The cached tables were re-created empty; the settings stay.
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM chatmessage").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM journal").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT value FROM settings WHERE key='loginDetails~server'").toString(),
             "pbx.example.invalid");
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM settings WHERE key='headset~1151'").toInt(), headsetKeyKept ? 1 : 0);

    // The legacy program and URL actions are folded into one object.
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM settings WHERE key LIKE 'actions%'").toInt(), 0);
    const QJsonObject actions =
            QJsonDocument::fromJson(scalar(m_db, "SELECT value FROM settings WHERE key='client~actions'").toByteArray())
                    .object();
    QCOMPARE(actions.size(), 2);
    QJsonObject program, url;
    // The keys are generated, so the test cannot look the two actions up by a known key and sorts
    // them by type instead: 0 is the program, anything else the URL.
    for (const auto &key : actions.keys()) {
        QVERIFY(QUuid::fromString(key).isNull() == false);
        // QUuid::fromString() also accepts an id without braces, so the brace is checked
        // separately.
        QVERIFY(key.startsWith('{'));
        // Two actions of the same type would overwrite each other and leave the other object
        // empty, which the checks on name and type below would catch.
        const QJsonObject action = actions.value(key).toObject();
        (action.value("type").toInt() == 0 ? program : url) = action;
    }
    QCOMPARE(program.value("name").toString(), "/usr/bin/app");
    QCOMPARE(program.value("internal").toInt(), 1);
    QCOMPARE(program.value("external").toInt(), 1);
    QCOMPARE(program.value("enabled").toInt(), 1);
    QCOMPARE(program.value("action").toObject(),
             QJsonObject({{"appPath", "/usr/bin/app"}, {"appParameters", "--call %n"}}));
    QCOMPARE(url.value("type").toInt(), 1);
    QCOMPARE(url.value("internal").toInt(), 0);
    QCOMPARE(url.value("external").toInt(), 1);
    QCOMPARE(url.value("action").toObject(), QJsonObject({{"url", "https://example.invalid/?n=%n"}}));
    // This time is in milliseconds, unlike the seconds in the version table, hence the three extra
    // digits in the bound.
    QVERIFY(url.value("timestamp").toInteger() > 1600000000000LL);
}

void TestMigrationManager::stepsRunAgainOnCurrentSchema()
{
    // Every step but the initial one finds its own work already done (as
    // after a run that an older client did not record) and must not fail.
    QCOMPARE(migrate(), MigrationManager::Success);
    // The labels are already in the form that step 340 produces, so a step that converted them a
    // second time would change or lose the member A.
    QVERIFY(exec(m_db, "INSERT INTO journal (name, time, handled, annotatable, labels) "
                       "VALUES ('j', 1000, 1, 1, '{\"A\":{\"n\":\"x\",\"t\":1,\"v\":2,\"val\":\"y\"}}')"));
    // The row of step 200 stays because that step creates the cached tables anew, which would
    // delete the journal row inserted above.
    QVERIFY(exec(m_db, "DELETE FROM version WHERE key <> 200"));

    QCOMPARE(migrate(), MigrationManager::Success);
    verifyCurrentSchema();
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM version WHERE result = 1").toInt(), 0);
    // Labels that are an object already stay as they are.
    QCOMPARE(jsonObject(scalar(m_db, "SELECT labels FROM journal WHERE name='j'")).keys(), QStringList{"A"});
}

void TestMigrationManager::failingStepStopsRunAndRollsBackItsWork()
{
    loadFixture({"schema-200.sql"});
    // A view named like the messenger table: step 360 adds has_waba, then
    // cannot index the view and fails.
    QVERIFY(exec(m_db, "CREATE VIEW whatsapp AS SELECT 1 AS name"));

    // The run is spelled out here because migrate() would turn a missing or repeated signal into
    // another result; a failure too must be reported exactly once.
    MigrationManager manager;
    QSignalSpy finished(&manager, &MigrationManager::finished);
    manager.doMigration(m_db);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<MigrationManager::MigrationResult>(), MigrationManager::Failure);

    // The row with result 1 outlives the rollback of the step's own changes, and the absent row
    // for 370 shows that the run stopped there.
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=360").toInt(), 1);
    QCOMPARE(scalar(m_db, "SELECT count(*) FROM version WHERE key=370").toInt(), 0);
    // The steps before are committed, nothing of the failed one remains.
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=340").toInt(), 0);
    // The columns are joined into one string so that a plain substring search covers them all.
    QVERIFY(!columnsOf(m_db, "roster").join(',').contains("user_state"));
    QVERIFY(!columnsOf(m_db, "roster").join(',').contains("has_waba"));
    // The bar ends the column name in this text; without it transcriptionMode would match as well.
    QVERIFY(columnsOf(m_db, "journal").join(',').contains("transcription|"));
    QCOMPARE(scalar(m_db, "PRAGMA journal_mode").toString(), "delete");
    // No compaction after a failure.
    QVERIFY(scalar(m_db, "SELECT value FROM settings WHERE key='client~lastVacuum'").isNull());
}

// A recorded failure does not count as done. Once the cause is gone, the next run takes up the
// failed step and carries on with those after it.
void TestMigrationManager::stepThatFailedRunsAgainAndReplacesItsRow()
{
    loadFixture({"schema-200.sql"});
    QVERIFY(exec(m_db, "CREATE VIEW whatsapp AS SELECT 1 AS name"));
    QCOMPARE(migrate(), MigrationManager::Failure);
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=360").toInt(), 1);

    // Dropping the view is the whole repair; the version table is left as the failed run wrote it.
    QVERIFY(exec(m_db, "DROP VIEW whatsapp"));
    QCOMPARE(migrate(), MigrationManager::Success);
    verifyCurrentSchema();
    // Step 360 now reads 0 where it read 1 before, so its old row was replaced and no second one
    // was added beside it.
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=360").toInt(), 0);
    QCOMPARE(scalar(m_db, "SELECT result FROM version WHERE key=370").toInt(), 0);
}

// The run changes the connection's journal, sync, cache and checkpoint
// settings for its own length only; on a connection in WAL mode it leaves the
// log's checkpoints alone (the store's own connection has them done by a
// worker of its own). A file that had the rollback journal has no log left
// behind, and another connection finds every step the run committed.
void TestMigrationManager::runLeavesTheConnectionAsItFoundIt_data()
{
    QTest::addColumn<QString>("journalMode");
    QTest::addColumn<bool>("fails");
    QTest::newRow("rollback journal") << "delete" << false;
    QTest::newRow("rollback journal, failing step") << "delete" << true;
    QTest::newRow("write-ahead log") << "wal" << false;
    QTest::newRow("write-ahead log, failing step") << "wal" << true;
}

void TestMigrationManager::runLeavesTheConnectionAsItFoundIt()
{
    QFETCH(QString, journalMode);
    QFETCH(bool, fails);
    loadFixture({"schema-200.sql", "rows-200.sql"});
    if (fails)
        QVERIFY(exec(m_db, "CREATE VIEW whatsapp AS SELECT 1 AS name"));
    QCOMPARE(scalar(m_db, "PRAGMA journal_mode = " + journalMode).toString(), journalMode);
    // The cache size and the checkpoint interval differ from SQLite's usual defaults of -2000 and
    // 1000. A run that reset them to the defaults instead of the former values would be noticed.
    for (const char *setting : {"PRAGMA synchronous = FULL", "PRAGMA cache_size = -3000", "PRAGMA temp_store = FILE",
                                "PRAGMA wal_autocheckpoint = 250"})
        QVERIFY(exec(m_db, setting));
    const auto settings = [this] {
        QStringList values;
        for (const char *name : {"journal_mode", "synchronous", "cache_size", "temp_store", "wal_autocheckpoint"})
            values.append(QString::fromLatin1(name) + '=' + scalar(m_db, QStringLiteral("PRAGMA ") + name).toString());
        return values;
    };
    const QStringList before = settings();

    QCOMPARE(migrate(), fails ? MigrationManager::Failure : MigrationManager::Success);
    QCOMPARE(settings(), before);
    if (journalMode == QLatin1String("delete"))
        QVERIFY(!QFile::exists(m_db.databaseName() + "-wal"));
    // Another connection reading the file sees every step that ran.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    // Opens the same file under a second connection name, so it sees what was committed to the
    // file or its log and not the state private to m_db.
    other.setDatabaseName(m_db.databaseName());
    QVERIFY(other.open());
    // Rows with result 1 are left out on both sides, which compares the finished steps in the
    // failing cases too.
    QCOMPARE(scalar(other, "SELECT count(*) FROM version WHERE result <> 1").toInt(),
             scalar(m_db, "SELECT count(*) FROM version WHERE result <> 1").toInt());
    QCOMPARE(scalar(other, "PRAGMA integrity_check").toString(), "ok");
    other.close();
    // The local handle is released before the connection is removed, as in cleanup(), and the name
    // "other" is free again for the next data row.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// The tests need an application object but no GUI, so this main function creates a
// QCoreApplication. The moc output is included below because the class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestMigrationManager)
#include "tst_migrationmanager.moc"
