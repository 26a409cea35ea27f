/*
 * Carries out numbered steps of the database migration: creating the first schema, then adding and
 * dropping columns, tables and indexes and rewriting stored JSON. MigrationManager calls the steps
 * in ascending key order, and a later step builds on what earlier ones left, so a table from step
 * 200 gains its newer columns one step at a time. A step receives the shared connection through
 * its context and answers with a number. On the failure number, runStep rolls back the transaction
 * it opened around the step and doMigration stops. Because a failed step runs again on a later
 * start, the statements check for existing tables, columns and indexes or first drop what they are
 * about to create.
 */
#include "migrationsteps.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "service/store/migrationutil.h"
#include "util/numbers.h"

namespace vx::migration::steps {

namespace {

// These numbers must stay equal to MigrationManager::StepResult: runStep compares the returned
// value with StepFailed and writes it to version.result as it is.
constexpr int Done = 0;
// The one value that makes needsRun pick a recorded step again; it also rolls back everything the
// step changed.
constexpr int Failed = 1;
// Committed and recorded just like Done, so a step that found nothing to convert is not tried
// again on the next start.
constexpr int NothingToDo = 2;

// The primary key on key is what INSERT OR IGNORE in foldLegacyActions and ON CONFLICT(key) in
// vacuumAndStamp depend on. created fills itself with seconds since the epoch, while updated stays
// NULL until a writer sets it.
const char *const createSettings = "CREATE TABLE IF NOT EXISTS settings ("
                                   " key TEXT PRIMARY KEY,"
                                   " value TEXT,"
                                   " created INTEGER DEFAULT (strftime('%s', 'now')),"
                                   " updated INTEGER)";

// There is one row for each step key. recordStep's ON CONFLICT(key) needs this primary key to
// replace the row of a failed run instead of adding a second one.
const char *const createVersion = "CREATE TABLE IF NOT EXISTS version ("
                                  " key INTEGER PRIMARY KEY,"
                                  " result INTEGER,"
                                  " tmstmp INTEGER DEFAULT (strftime('%s', 'now')))";

// The cached server tables of the initial schema, dropped and re-created by
// step 200, in this order.
const char *const initialCacheTables[] = {"chatmarker", "chatmessage", "groupparticipant", "journal",
                                          "role",       "roster",      "rosterrole"};

// The schema as it stood at step 200, not the current one: roster.user_state is created here and
// dropped by step 300, and journal.handled arrives with step 250. A column added here would not
// reach a database that has already recorded step 200, so changes belong in a new step. Each table
// stands before its own indexes, since the statements run one by one in this order.
const char *const createInitialCacheTables[] = {
        "CREATE TABLE chatmarker ("
        " id INTEGER PRIMARY KEY,"
        " sender_id INTEGER NOT NULL,"
        " receiver_id INTEGER NOT NULL,"
        " displayed_event_id TEXT,"
        " seen_event_id TEXT,"
        " offline_seen_event_id TEXT,"
        " CONSTRAINT unique_receiver_id UNIQUE (receiver_id, sender_id))",
        "CREATE INDEX Idx_chatmarker_sender_id ON chatmarker (sender_id)",
        "CREATE INDEX Idx_chatmarker_receiver_id ON chatmarker (receiver_id)",

        "CREATE TABLE chatmessage ("
        " id INTEGER PRIMARY KEY,"
        " event_id TEXT NOT NULL,"
        " sender_id INTEGER NOT NULL,"
        " receiver_id INTEGER NOT NULL,"
        " content TEXT NOT NULL,"
        " tmstmp INTEGER NOT NULL,"
        " type INTEGER,"
        " CONSTRAINT unique_event_id UNIQUE (event_id))",
        "CREATE INDEX Idx_chatmessage_sender_id ON chatmessage (sender_id)",
        "CREATE INDEX Idx_chatmessage_receiver_id ON chatmessage (receiver_id)",
        "CREATE INDEX Idx_chatmessage_event_id ON chatmessage (event_id)",

        "CREATE TABLE groupparticipant ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " participant_id INTEGER NOT NULL,"
        " group_id INTEGER NOT NULL,"
        " pin TEXT,"
        " CONSTRAINT unique_id UNIQUE (id),"
        " CONSTRAINT unique_participant UNIQUE (participant_id, group_id))",

        "CREATE TABLE roster ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " username TEXT NOT NULL,"
        " favorite INTEGER,"
        " display_name TEXT,"
        " update_tmstmp INTEGER DEFAULT (strftime('%s', 'now')),"
        " avatar BLOB,"
        " user_state INTEGER,"
        " client_state INTEGER,"
        " phone_state INTEGER,"
        " location_name TEXT,"
        " extension TEXT,"
        " fax_number TEXT,"
        " mobile_number TEXT,"
        " home_number TEXT,"
        " email TEXT,"
        " status_text TEXT,"
        " has_mobile INTEGER,"
        " description TEXT,"
        " state TEXT,"
        " role TEXT,"
        " muted TEXT,"
        " group_type TEXT,"
        " group_uuid TEXT,"
        " group_pin TEXT,"
        " type INTEGER NOT NULL,"
        " hidden INTEGER DEFAULT (0),"
        " tmstmp INTEGER DEFAULT (strftime('%s', 'now')),"
        " expires_tmstmp INTEGER,"
        " doorbell_image_url TEXT,"
        " doorbell_video_url TEXT,"
        " doorbell_can_open_door BOOLEAN,"
        " switch_state BOOLEAN,"
        " redirection TEXT,"
        " activity_description TEXT,"
        " CONSTRAINT unique_name UNIQUE (name))",

        "CREATE TABLE journal ("
        " name TEXT,"
        " source TEXT,"
        " target TEXT,"
        " time INTEGER,"
        " timeNanos INTEGER,"
        " inbound BOOLEAN,"
        " duration INTEGER,"
        " connected INTEGER,"
        " displayName TEXT,"
        " number TEXT,"
        " prefix TEXT,"
        " result INTEGER,"
        " resultDetails INTEGER,"
        " via INTEGER,"
        " viaDetails INTEGER,"
        " cce BOOLEAN,"
        " recordId TEXT,"
        " voicemailId TEXT,"
        " record TEXT,"
        " labels TEXT,"
        " CONSTRAINT Pk_journal_name PRIMARY KEY (name))",
        "CREATE INDEX Idx_journal_event_id ON journal (name)",

        "CREATE TABLE role ("
        " id INTEGER NOT NULL,"
        " name TEXT,"
        " display_name TEXT,"
        " CONSTRAINT Pk_role_id PRIMARY KEY (id))",

        "CREATE TABLE rosterrole ("
        " roster_id INTEGER NOT NULL,"
        " role_id INTEGER NOT NULL,"
        " CONSTRAINT Pk_rosterole_roster_id_folder_id PRIMARY KEY (roster_id, role_id))",
        "CREATE INDEX Idx_rosterrole_role_id ON rosterrole (role_id)",
        "CREATE INDEX Idx_rosterrole_roster_id ON rosterrole (roster_id)",
};

// Adds the columns that are missing, in order. A column that a earlier run
// of the step added already is left as it is.
bool addMissingColumns(const QSqlDatabase &db, const QString &table, const QList<QPair<QString, QString>> &columns)
{
    // SQLite has no ADD COLUMN IF NOT EXISTS, and adding a column that is already there is an
    // error, hence the check before each ALTER.
    for (const auto &[name, definition] : columns) {
        if (columnExists(db, table, name))
            continue;
        // Table and column names cannot be bound as query values, so they are put into the text.
        // Callers pass fixed names from this code, never stored data.
        if (!execSql(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, definition)))
            return false;
    }
    // Also reached when no column was missing, so a repeated step succeeds without changing the
    // table.
    return true;
}

// internal/external flags of a legacy action mode: 1 internal calls,
// 2 external calls, 3 both.
QPair<int, int> actionFlags(int mode)
{
    // Mode 1 gives {1, 0}, mode 2 gives {0, 1} and mode 3 gives {1, 1}. Any other mode, 0
    // included, gives {0, 0}: the action is kept but applies to neither kind of call.
    return {mode == 1 || mode == 3 ? 1 : 0, mode == 2 || mode == 3 ? 1 : 0};
}

// Builds one entry of the client~actions object. foldLegacyActions passes type 0 for a program and
// 1 for a URL, and uses the path or the URL itself as the name, because the old settings it reads
// hold no separate one.
QJsonObject legacyAction(int type, const QString &name, int mode, const QJsonObject &action)
{
    const auto [internal, external] = actionFlags(mode);
    // The timestamp is in milliseconds, unlike the second-based times in the settings and version
    // tables.
    return QJsonObject{
            {QStringLiteral("type"), type},
            {QStringLiteral("name"), name},
            {QStringLiteral("internal"), internal},
            {QStringLiteral("external"), external},
            {QStringLiteral("team"), 0},
            {QStringLiteral("callStateModeIdx"), 0},
            {QStringLiteral("enabled"), 1},
            {QStringLiteral("favorite"), 0},
            {QStringLiteral("timestamp"), QDateTime::currentMSecsSinceEpoch()},
            {QStringLiteral("action"), action},
    };
}

} // namespace

// Gathers the single program and the single URL of the old settings into one JSON object, stores
// it under client~actions and then deletes the old rows. Step 200 calls it inside its own
// transaction, so a failure between the insert and the delete loses nothing.
int foldLegacyActions(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    QJsonObject actions;

    const QString appPath = readSettingString(db, QStringLiteral("actions~appPath"));
    // An empty path means there is no program action; its parameters and mode are then not even
    // read.
    if (!appPath.isEmpty()) {
        const QString appParameters = readSettingString(db, QStringLiteral("actions~appParameters"));
        const int mode = readSettingInt(db, QStringLiteral("actions~appMode"));
        // A fresh UUID is the member name, so the program and the URL entry cannot overwrite each
        // other in the object.
        actions.insert(
                QUuid::createUuid().toString(),
                legacyAction(0, appPath, mode,
                             {{QStringLiteral("appPath"), appPath}, {QStringLiteral("appParameters"), appParameters}}));
    }

    const QString url = readSettingString(db, QStringLiteral("actions~url"));
    if (!url.isEmpty()) {
        const int mode = readSettingInt(db, QStringLiteral("actions~urlMode"));
        actions.insert(QUuid::createUuid().toString(), legacyAction(1, url, mode, {{QStringLiteral("url"), url}}));
    }

    // Returns before any write: neither client~actions nor the old rows are touched when there is
    // no path and no URL.
    if (actions.isEmpty())
        return NothingToDo;

    QSqlQuery insert(db);
    // A client~actions row that already exists keeps its value; OR IGNORE turns the key conflict
    // into a successful insert of nothing.
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO settings (key, value) values(:key, :value)"));
    insert.bindValue(QStringLiteral(":key"), QStringLiteral("client~actions"));
    insert.bindValue(QStringLiteral(":value"), QJsonDocument(actions).toJson(QJsonDocument::Indented));
    if (!execStep(insert))
        return Failed;
    // The pattern matches keys that begin with "actions", such as actions~url. The new key begins
    // with "client~" and so survives. Deleting comes last, once the new row has been written.
    return execSql(db, QStringLiteral("DELETE FROM settings WHERE key LIKE 'actions%';")) ? Done : Failed;
}

// Serves both a new and an older database. Settings are user data and are carried over, whereas
// the cache tables are thrown away and built anew, with all their rows lost.
int initialSchema200(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;

    // The settings table tells an older database from a new one; a new one has nothing to convert
    // and just gets the table.
    if (tableExists(db, QStringLiteral("settings"))) {
        const QString stored = readSettingString(db, QStringLiteral("client~version"));
        // True for every stored version that does not compare greater than 66.R0, so 66.R0 itself
        // is included.
        if (!(parseVersion(stored) > parseVersion(QStringLiteral("66.R0")))) {
            // Without a wildcard, LIKE matches this one key as a whole, apart from ASCII letter
            // case.
            if (!execSql(db, QStringLiteral("DELETE FROM settings WHERE key LIKE 'headset~1151'")))
                return Failed;
        }
        // NothingToDo is a normal answer here and must not end the step; only Failed does.
        if (foldLegacyActions(context) == Failed)
            return Failed;
    } else if (!execSql(db, QString::fromLatin1(createSettings))) {
        return Failed;
    }

    // Until this table exists, needsRun answers true for any key and recordStep writes nothing.
    // Creating it inside the step lets runStep record step 200 in the same transaction. If the
    // step fails, the rollback removes a newly made table as well and the next start begins from
    // the top.
    if (!tableExists(db, QStringLiteral("version")) && !execSql(db, QString::fromLatin1(createVersion)))
        return Failed;

    // Dropping a table also drops its indexes. The CREATE statements below have no IF NOT EXISTS
    // and would fail on a table or index left in place.
    for (const char *table : initialCacheTables) {
        if (!execSql(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table))))
            return Failed;
    }
    // SQLite's schema changes are transactional, so if one statement fails, the rollback also
    // brings back the tables dropped above.
    for (const char *statement : createInitialCacheTables) {
        if (!execSql(db, QString::fromLatin1(statement)))
            return Failed;
    }
    return Done;
}

// A database without a roster counts as done and is recorded so; the step will not come back to
// add the columns later. In the normal order step 200 has created the table. Existing rows read
// NULL in all four columns.
int rosterProfileColumns220(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("roster")))
        return Done;
    return addMissingColumns(context.db, QStringLiteral("roster"),
                             {{QStringLiteral("status_icon"), QStringLiteral("INTEGER")},
                              {QStringLiteral("status_color"), QStringLiteral("INTEGER")},
                              {QStringLiteral("profile_displayName"), QStringLiteral("TEXT")},
                              {QStringLiteral("publish_icon"), QStringLiteral("TEXT")}})
                   ? Done
                   : Failed;
}

// Turns a plain list of folder ids into a JSON array of objects. The old outlook~folderids setting
// is left in place.
int outlookFolders230(MigrationContext &context)
{
    const QStringList ids = readSettingStringList(context.db, QStringLiteral("outlook~folderids"));
    if (ids.isEmpty())
        return NothingToDo;

    QJsonArray folders;
    // The old setting holds ids only, so names are numbered from 1: ids "a" and "b" become
    // "Migrated Outlook Folder 1" and "Migrated Outlook Folder 2". The list order is kept, and
    // storeId stays empty because no value for it is known here.
    for (int i = 0; i < ids.size(); ++i) {
        folders.append(QJsonObject{
                {QStringLiteral("displayName"), QStringLiteral("Migrated Outlook Folder %1").arg(i + 1)},
                {QStringLiteral("entryId"), ids.at(i)},
                {QStringLiteral("storeId"), QString()},
        });
    }
    return insertSetting(context.db, QStringLiteral("outlook~folders"),
                         QJsonDocument(folders).toJson(QJsonDocument::Indented))
                   ? Done
                   : Failed;
}

// Deleting no rows is a success too, so the step returns Done on a database that never had this
// setting.
int removeAudioDevices240(MigrationContext &context)
{
    return execSql(context.db, QStringLiteral("DELETE FROM settings WHERE key = 'client~audioDevices'")) ? Done
                                                                                                         : Failed;
}

int journalHandled250(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")))
        return Done;
    if (!addMissingColumns(db, QStringLiteral("journal"),
                           {{QStringLiteral("handled"), QStringLiteral("INTEGER")},
                            {QStringLiteral("annotatable"), QStringLiteral("BOOLEAN")}}))
        return Failed;
    // There is no WHERE: each row present at this point is marked as handled and not annotatable.
    // handled is still a plain flag here; step 330 gives it the meaning of a time. In a run that
    // has just rebuilt the journal in step 200, the table is empty and nothing changes.
    return execSql(db, QStringLiteral("UPDATE journal SET handled = 1, annotatable = 0")) ? Done : Failed;
}

// Must come before step 380, which puts an index on this table's target and updated columns.
int extensionSwitchTable260(MigrationContext &context)
{
    return execSql(context.db, QStringLiteral("CREATE TABLE IF NOT EXISTS extensionswitch ("
                                              " name TEXT,"
                                              " updated INTEGER,"
                                              " state BOOLEAN,"
                                              " source TEXT,"
                                              " target TEXT,"
                                              " CONSTRAINT Pk_extensionswitch_name PRIMARY KEY (name))"))
                   ? Done
                   : Failed;
}

int rosterEventTime280(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("roster")))
        return Done;
    // With the constant default, rows that exist already read 0 instead of NULL.
    return addMissingColumns(context.db, QStringLiteral("roster"),
                             {{QStringLiteral("event_time"), QStringLiteral("INTEGER DEFAULT 0")}})
                   ? Done
                   : Failed;
}

int emojiReactionTable290(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    // The UNIQUE rule lets a sender put several different reactions on one message, but the same
    // reaction only once.
    if (!execSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS emojireaction ("
                                    " event_id TEXT NOT NULL,"
                                    " sender_id INTEGER NOT NULL,"
                                    " receiving_event_id TEXT NOT NULL,"
                                    " reaction TEXT NOT NULL,"
                                    " CONSTRAINT Pk_emojireactions_event_id PRIMARY KEY (event_id),"
                                    " UNIQUE (sender_id, receiving_event_id, reaction))")))
        return Failed;
    // The index behind the UNIQUE rule leads with sender_id and so does not serve a search by
    // message alone; this one finds all reactions to a given message.
    return execSql(db, QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_emojireaction_receiving_event_id"
                                      " ON emojireaction (receiving_event_id)"))
                   ? Done
                   : Failed;
}

// SQLite's DROP COLUMN has no IF EXISTS, so the column is looked up first. A missing table or
// column means the goal is already reached.
int dropRosterUserState300(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("roster"))
        || !columnExists(db, QStringLiteral("roster"), QStringLiteral("user_state")))
        return Done;
    return execSql(db, QStringLiteral("ALTER TABLE roster DROP COLUMN user_state")) ? Done : Failed;
}

// Unlike the roster steps, a missing journal is a failure here and ends the whole run.
// transcriptionResult and transcription are only a passing stage: step 370 moves their contents
// into annotations and drops them, while transcriptionMode stays.
int journalTranscriptionColumns310(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("journal")))
        return Failed;
    return addMissingColumns(context.db, QStringLiteral("journal"),
                             {{QStringLiteral("transcriptionMode"), QStringLiteral("INTEGER DEFAULT 0")},
                              {QStringLiteral("transcriptionResult"), QStringLiteral("INTEGER DEFAULT 0")},
                              {QStringLiteral("transcription"), QStringLiteral("TEXT DEFAULT ''")}})
                   ? Done
                   : Failed;
}

int rosterPublicGroupUrl320(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("roster")))
        return Done;
    return addMissingColumns(context.db, QStringLiteral("roster"),
                             {{QStringLiteral("public_group_url"), QStringLiteral("TEXT")}})
                   ? Done
                   : Failed;
}

// Adds the column for the annotations document and changes handled from a flag to a time for rows
// that can be annotated.
int journalAnnotations330(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")))
        return Done;
    if (!addMissingColumns(db, QStringLiteral("journal"), {{QStringLiteral("annotations"), QStringLiteral("TEXT")}}))
        return Failed;
    // A row with time 1000 and handled 1 gets handled 1010. The converted value no longer equals
    // 1, so running the statement again does not shift it further. Rows with annotatable 0 keep
    // the flag value 1.
    return execSql(db,
                   QStringLiteral("UPDATE journal SET handled = (time + 10) WHERE handled = 1 AND annotatable = 1;"))
                   ? Done
                   : Failed;
}

namespace {

// The display name under which a label is keyed; empty when the element
// has none (it cannot be keyed and is left out).
QString labelKey(const QJsonValue &element)
{
    // An element that is not an object converts to an empty object, so its "dn" is undefined and
    // the function falls through to the empty result.
    const QJsonValue dn = element.toObject().value(QStringLiteral("dn"));
    if (dn.isString())
        return dn.toString();
    // A numeric name becomes text because JSON member names are strings: 5 gives "5". Seventeen
    // significant digits are enough to keep any two different doubles apart.
    if (dn.isDouble())
        return QString::number(dn.toDouble(), 'g', 17);
    return {};
}

// A missing member becomes an explicit JSON null. An undefined value would not be stored in the
// object at all, and the converted labels would then differ in which members they have.
QJsonValue labelMember(const QJsonObject &element, const QString &name)
{
    const QJsonValue value = element.value(name);
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

// The labels text of one row in its object form, or a null string when the
// text stays as it is (it is an object already).
QString labelsAsObject(const QString &stored)
{
    // Stands in for every text from which no labels can be read.
    static const QString empty = QStringLiteral("{}");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return empty;
    // The null string is the signal for "leave this row alone" and must stay distinct from "{}",
    // which is a real replacement.
    if (document.isObject())
        return {};
    if (!document.isArray())
        return empty;

    // Elements with the same display name: the last one written wins.
    QJsonObject labels;
    const QJsonArray elements = document.array();
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            continue;
        const QString key = labelKey(element);
        if (key.isEmpty())
            continue;
        const QJsonObject object = element.toObject();
        // [{"dn":"A","n":"x","v":1}] becomes {"A":{"n":"x","t":null,"v":1,"val":null}}. The
        // display name survives only as the key, and members other than these four are dropped.
        labels.insert(key, QJsonObject{
                                   {QStringLiteral("n"), labelMember(object, QStringLiteral("n"))},
                                   {QStringLiteral("t"), labelMember(object, QStringLiteral("t"))},
                                   {QStringLiteral("v"), labelMember(object, QStringLiteral("v"))},
                                   {QStringLiteral("val"), labelMember(object, QStringLiteral("val"))},
                           });
    }
    return QString::fromUtf8(QJsonDocument(labels).toJson(QJsonDocument::Compact));
}

} // namespace

// Works in three stages on the journal, which must exist: NULL labels are filled, the distinct
// texts are read and converted in memory, and one UPDATE applies them through a temporary lookup
// table.
int journalLabelsObject340(MigrationContext &context)
{
    // Labels were an array of objects with a display name "dn"; they become
    // one object keyed by that name whose members hold "n", "t", "v" and
    // "val". NULL and text that is not JSON become an empty object; text
    // that is an object already (the step ran before) stays.
    //
    // Journals repeat the same few label sets over and over, so each
    // distinct text is converted once and the table is rewritten by one
    // statement that looks the new text up.
    const QSqlDatabase &db = context.db;
    // Done first so the DISTINCT read below meets no NULL. A NULL would also never match the IN
    // condition of the final UPDATE.
    if (!execSql(db, QStringLiteral("UPDATE journal SET labels = '{}' WHERE labels IS NULL")))
        return Failed;

    QSqlQuery select(db);
    select.setForwardOnly(true);
    // The cast compares labels as text whatever type SQLite stored them with. The final UPDATE
    // uses the same cast, so the texts collected here match there.
    select.prepare(QStringLiteral("SELECT DISTINCT CAST(labels AS TEXT) FROM journal"));
    if (!execStep(select))
        return Failed;
    QList<QPair<QString, QString>> changes;
    while (select.next()) {
        const QString stored = select.value(0).toString();
        const QString converted = labelsAsObject(stored);
        // A text that is already an object gives a null string and is not listed, while "[]" is
        // listed with "{}" as its new text.
        if (!converted.isNull() && converted != stored)
            changes.append({stored, converted});
    }
    // Ends the read on journal before the statements that change tables.
    select.finish();
    if (changes.isEmpty())
        return Done;

    // The DROP clears a table of this name still present on the connection. The primary key on old
    // gives the UPDATE an index for its lookups, and DISTINCT above means no text is inserted
    // twice.
    if (!execSql(db, QStringLiteral("DROP TABLE IF EXISTS temp.migrated_labels"))
        || !execSql(db, QStringLiteral("CREATE TEMP TABLE migrated_labels (old TEXT PRIMARY KEY, new TEXT NOT NULL)")))
        return Failed;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO temp.migrated_labels (old, new) VALUES (:old, :new)"));
    for (const auto &[stored, converted] : std::as_const(changes)) {
        insert.bindValue(QStringLiteral(":old"), stored);
        insert.bindValue(QStringLiteral(":new"), converted);
        if (!execStep(insert))
            return Failed;
    }
    // The WHERE is essential: for a text missing from the lookup table the subquery yields NULL,
    // so without it every row whose labels were already in object form would lose them.
    if (!execSql(db, QStringLiteral("UPDATE journal SET labels = (SELECT m.new FROM temp.migrated_labels AS m"
                                    " WHERE m.old = CAST(journal.labels AS TEXT))"
                                    " WHERE CAST(labels AS TEXT) IN (SELECT old FROM temp.migrated_labels)")))
        return Failed;
    // vacuumAndStamp later changes temp_store, which discards temporary tables, and counts on the
    // steps leaving none behind.
    return execSql(db, QStringLiteral("DROP TABLE temp.migrated_labels")) ? Done : Failed;
}

int whatsappTable360(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    // Without a roster only the has_waba column is skipped; the whatsapp table below is created in
    // either case.
    if (tableExists(db, QStringLiteral("roster"))
        && !addMissingColumns(db, QStringLiteral("roster"),
                              {{QStringLiteral("has_waba"), QStringLiteral("INTEGER DEFAULT 0")}}))
        return Failed;
    if (!execSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS whatsapp ("
                                    " name TEXT NOT NULL PRIMARY KEY,"
                                    " source TEXT NOT NULL,"
                                    " target TEXT NOT NULL,"
                                    " time INTEGER NOT NULL,"
                                    " timeNanos INTEGER NOT NULL,"
                                    " displayName TEXT,"
                                    " number TEXT NOT NULL,"
                                    " handled INTEGER NOT NULL,"
                                    " wamid TEXT NOT NULL,"
                                    " content TEXT)")))
        return Failed;
    // Step 1010 asks for the same index by the same name; IF NOT EXISTS makes the later request a
    // no-op.
    return execSql(db, QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_name ON whatsapp (name)")) ? Done
                                                                                                          : Failed;
}

// Copies each transcription kept in the journal's own columns into the annotations document of its
// row, then drops those columns. The order matters: the columns go only after all rows have been
// written.
int voicemailTranscriptions370(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")))
        return Failed;
    const bool hasResult = columnExists(db, QStringLiteral("journal"), QStringLiteral("transcriptionResult"));
    const bool hasText = columnExists(db, QStringLiteral("journal"), QStringLiteral("transcription"));
    // With both columns gone there is nothing left to move.
    if (!hasResult && !hasText)
        return Done;

    // One column may be gone already when an earlier run dropped only one.
    QSqlQuery select(db);
    select.setForwardOnly(true);
    // A missing column is replaced by its default as a literal, so the result positions read below
    // stay the same. With only transcription left, the condition reads "transcription IS NOT NULL
    // AND (0 <> 0 OR transcription <> '')". Rows that hold just the defaults 0 and '' are not
    // selected.
    select.prepare(QStringLiteral("SELECT name, time, timeNanos, record, transcriptionMode, %1, %2, annotations"
                                  " FROM journal WHERE %3 IS NOT NULL AND (%1 <> 0 OR %2 <> '')")
                           .arg(hasResult ? QStringLiteral("transcriptionResult") : QStringLiteral("0"),
                                hasText ? QStringLiteral("transcription") : QStringLiteral("''"),
                                hasText ? QStringLiteral("transcription") : QStringLiteral("''")));
    if (!execStep(select))
        return Failed;

    QSqlQuery update(db);
    // name is the journal's primary key, so each execution changes one row. The open SELECT does
    // not filter on annotations, so these writes do not alter which rows it selects.
    update.prepare(QStringLiteral("UPDATE journal SET annotations = :ANNOTATIONS WHERE name = :NAME"));

    while (select.next()) {
        const QString name = select.value(0).toString();
        const qint64 time = util::integerOf<qint64>(select.value(1), 0, util::Fraction::Truncate);
        const qint64 timeNanos = util::integerOf<qint64>(select.value(2), 0, util::Fraction::Truncate);
        // The timestamp joins seconds and nanoseconds into milliseconds: time 100 with timeNanos
        // 250000000 gives 100000 + 250 = 100250.
        const QJsonObject record{
                {QStringLiteral("record"), select.value(3).toString()},
                {QStringLiteral("transcriptionResult"), util::integerOf<int>(select.value(5))},
                {QStringLiteral("transcription"), select.value(6).toString()},
                {QStringLiteral("segmentIndex"), 0},
                {QStringLiteral("timeStamp"), time * 1000 + timeNanos / 1000000},
                {QStringLiteral("type"), 1},
        };

        const QString annotationsText = select.value(7).toString();
        // Starts empty and is filled only from text that parses as a JSON object; any other
        // content is replaced by the new document.
        QJsonObject annotations;
        if (!annotationsText.isEmpty()) {
            const QJsonDocument document = QJsonDocument::fromJson(annotationsText.toUtf8());
            if (document.isObject())
                annotations = document.object();
        }
        // Other members of the document, such as notes, are kept. A transcriptionRecords member
        // already present is replaced by this one-element array, not extended.
        annotations.insert(QStringLiteral("transcriptionRecords"), QJsonArray{record});

        update.bindValue(QStringLiteral(":ANNOTATIONS"),
                         QString::fromUtf8(QJsonDocument(annotations).toJson(QJsonDocument::Indented)));
        update.bindValue(QStringLiteral(":NAME"), name);
        // Returning Failed makes runStep roll back the rows already updated, so the next attempt
        // finds all the old columns and texts unchanged.
        if (!update.exec()) {
            qDebug() << "Writing old voicemail transcriptions into annotations column failed:"
                     << update.lastError().text();
            return Failed;
        }
    }
    // The read on journal has to end first, as SQLite refuses to alter a table that an open
    // statement is still reading.
    select.finish();

    // A failed drop is only logged: the texts are already in annotations, so the step still counts
    // as done and a leftover column does no harm to the copied data.
    if (hasResult && !execSql(db, QStringLiteral("ALTER TABLE journal DROP COLUMN transcriptionResult")))
        qDebug() << "Warning: Could not drop transcriptionResult column";
    if (hasText && !execSql(db, QStringLiteral("ALTER TABLE journal DROP COLUMN transcription")))
        qDebug() << "Warning: Could not drop transcription column";
    return Done;
}

// SQLite uses an index on an expression only when the query contains the same expression, so
// queries have to repeat the CAST(REPLACE(...)) as written here. It turns 'events/event-42' into
// the number 42, which sorts by value where the text would put 'events/event-100' before it.
int queryIndexes380(MigrationContext &context)
{
    // For the queries of the stores:
    // - a conversation's messages by direction, kind and event number:
    //   counting what lies beyond a read marker without reading the rows
    //   (the event id makes the index cover the count), reading a
    //   conversation;
    // - a group's messages by event number;
    // - the newest message an entry sent or received, the newest journal
    //   row of a source and the newest change of a switch: the last
    //   activity of every roster entry.
    static const char *const statements[] = {
            "CREATE INDEX IF NOT EXISTS Idx_chatmessage_conversation ON chatmessage"
            " (sender_id, receiver_id, type, CAST(REPLACE(event_id, 'events/event-', '') AS INT), event_id)",
            "CREATE INDEX IF NOT EXISTS Idx_chatmessage_receiver_event ON chatmessage"
            " (receiver_id, CAST(REPLACE(event_id, 'events/event-', '') AS INT))",
            "CREATE INDEX IF NOT EXISTS Idx_chatmessage_sender_time ON chatmessage (sender_id, tmstmp)",
            "CREATE INDEX IF NOT EXISTS Idx_chatmessage_receiver_time ON chatmessage (receiver_id, tmstmp)",
            "CREATE INDEX IF NOT EXISTS Idx_journal_source_time ON journal (source, time)",
            "CREATE INDEX IF NOT EXISTS Idx_extensionswitch_target ON extensionswitch (target, updated)",
    };
    // IF NOT EXISTS covers the index, not the table: chatmessage, journal and extensionswitch must
    // already exist, which steps 200 and 260 see to.
    for (const char *statement : statements) {
        if (!execSql(context.db, QString::fromLatin1(statement)))
            return Failed;
    }
    return Done;
}

// Unsent chat rows kept over a resynchronisation, while the roster they
// point into is rebuilt: sender and receiver by roster name.
int pendingChatTable920(MigrationContext &context)
{
    // Names are stored because the numeric roster ids in chatmessage may not be the same after the
    // roster is rebuilt. The results 0 and 1 below are the values of Done and Failed.
    return execSql(context.db, QStringLiteral("CREATE TABLE IF NOT EXISTS pendingchat ("
                                              " event_id TEXT PRIMARY KEY,"
                                              " sender TEXT NOT NULL,"
                                              " receiver TEXT NOT NULL,"
                                              " content TEXT NOT NULL,"
                                              " tmstmp INTEGER NOT NULL,"
                                              " type INTEGER NOT NULL)"))
                   ? 0
                   : 1;
}

// Chat texts whose request went out without an answer, by the temporary id
// of their row, with the times of their requests; not a cache table, so it
// outlives a resynchronisation as the rows in pendingchat do.
int unconfirmedTextTable960(MigrationContext &context)
{
    // An insert may leave out stored_as and copies_left, which then start as '' and 0; every other
    // column apart from the key is NOT NULL without a default and must be given.
    return execSql(context.db, QStringLiteral("CREATE TABLE IF NOT EXISTS unconfirmedtext ("
                                              " event_id TEXT PRIMARY KEY,"
                                              " target TEXT NOT NULL,"
                                              " body TEXT NOT NULL,"
                                              " first_sent INTEGER NOT NULL,"
                                              " last_sent INTEGER NOT NULL,"
                                              " sends INTEGER NOT NULL,"
                                              " stored_as TEXT NOT NULL DEFAULT '',"
                                              " copies_left INTEGER NOT NULL DEFAULT 0)"))
                   ? 0
                   : 1;
}

// A conversation between two is read in pages by time, one range of this
// index for each direction, merged by time: the other indexes lead with the
// sender or the receiver alone, or with the kind and the event number, and
// every page had the whole conversation read and sorted again.
int conversationTimeIndex1000(MigrationContext &context)
{
    // The two columns compared for equality come first and the time last, so one direction of a
    // conversation is a single range already in time order. Between entries 3 and 7 the ranges are
    // (3, 7) and (7, 3).
    return execSql(context.db, QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_chatmessage_conversation_time"
                                              " ON chatmessage (sender_id, receiver_id, tmstmp)"))
                   ? Done
                   : Failed;
}

// The schema's indexes on the chat messages' event ids, the journal's names,
// the messenger rows' names and the role members' roster ids, which
// support's schema checks and other tools look for by name. Stores of
// clients that dropped them as repeats of the keys' own indexes get them
// back; on all others they exist already.
int keyIndexes1010(MigrationContext &context)
{
    // The tables come from step 200 and, for whatsapp, step 360; without its table a statement
    // fails even with IF NOT EXISTS.
    static const char *const statements[] = {
            "CREATE INDEX IF NOT EXISTS Idx_chatmessage_event_id ON chatmessage (event_id)",
            "CREATE INDEX IF NOT EXISTS Idx_journal_event_id ON journal (name)",
            "CREATE INDEX IF NOT EXISTS Idx_whatsapp_name ON whatsapp (name)",
            "CREATE INDEX IF NOT EXISTS Idx_rosterrole_roster_id ON rosterrole (roster_id)",
    };
    // The first failing statement ends the step, and the rollback in runStep takes back the
    // indexes created before it.
    for (const char *statement : statements) {
        if (!execSql(context.db, QString::fromLatin1(statement)))
            return Failed;
    }
    return Done;
}

} // namespace vx::migration::steps
