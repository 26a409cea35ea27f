#include "service/store/journalmigration.h"

#include <QStringList>

#include <iterator>

#include "service/store/migrationcontext.h"
#include "service/store/migrationutil.h"

namespace vx::migration::steps {

namespace {

// An SQL string literal of a text of this code.
QString quoted(const char *text)
{
    return QLatin1Char('\'') + QLatin1String(text) + QLatin1Char('\'');
}

// The texts of a journal row that the searches test, one search table each
// so that a word common in one text does not slow the search in another.
// Documents that are not valid JSON give no text instead of failing the
// write that fires the trigger.
struct SearchTable
{
    const char *name;
    const char *columns;
    const char *values; // %1: the journal row
    // The rows whose documents can hold text: a row without any gives an
    // empty document, which no search finds, so filling the table from the
    // stored rows leaves it out.
    const char *holdsText; // %1: the journal row
    // A column whose few distinct values repeat over the rows (the label
    // sets): its documents are built once per value.
    const char *repeated;
    // The columns of the journal the text is made of.
    const char *updateOf;
    // For a text of the annotations document: the member it is made of.
    const char *member;
};

const SearchTable SearchTables[] = {
        {"journal_search_name", "displayName, number", "%1.displayName, %1.number",
         "%1.displayName IS NOT NULL OR %1.number IS NOT NULL", nullptr, "displayName, number", nullptr},
        {"journal_search_labels", "labels",
         "CASE WHEN json_valid(%1.labels) AND json_type(%1.labels) = 'object' THEN (SELECT group_concat(key || ' ' || ifnull(json_extract(value, '$.val'), ''), ' ') FROM json_each(%1.labels)) END",
         "%1.labels IS NOT NULL", "labels", "labels", nullptr},
        {"journal_search_notes", "notes",
         "CASE WHEN json_valid(%1.annotations) THEN (SELECT group_concat(json_extract(value, '$.message'), ' ') FROM json_each(%1.annotations -> '$.notes')) END",
         "%1.annotations IS NOT NULL", nullptr, "annotations", "$.notes"},
        {"journal_search_transcriptions", "transcriptions",
         "CASE WHEN json_valid(%1.annotations) THEN (SELECT group_concat(json_extract(value, '$.transcription'), ' ') FROM json_each(%1.annotations -> '$.transcriptionRecords')) END",
         "%1.annotations IS NOT NULL", nullptr, "annotations", "$.transcriptionRecords"},
};

// The pages of merge work each search table does per unit of writes, once
// its automatic merges are off (see journalSearchBoundedMerges980).
constexpr int MergePagesPerUnit = 30;

// Turns a search table's automatic merges off: the unit that writes the
// segment then does no merge work of its own. Merges run in bounded steps at
// the end of each unit instead (journalSearchSyncStatements).
QString automergeOff(const SearchTable &table)
{
    return QStringLiteral("INSERT INTO %1(%1, rank) VALUES('automerge', 0)").arg(QLatin1String(table.name));
}

QString insertInto(const SearchTable &table, const QString &row)
{
    return QStringLiteral("INSERT INTO %1(rowid, %2) SELECT %3.rowid, %4")
            .arg(QLatin1String(table.name), QLatin1String(table.columns), row,
                 QString::fromLatin1(table.values).arg(row));
}

// The statements that fill a new search table from the stored journal in
// one pass each.
QStringList fillFromJournal(const SearchTable &table)
{
    const QString name = QLatin1String(table.name);
    const QString columns = QLatin1String(table.columns);
    const QString holdsText = QString::fromLatin1(table.holdsText);
    if (!table.repeated) {
        return {QStringLiteral("INSERT INTO %1(rowid, %2) SELECT journal.rowid, %3 FROM journal WHERE %4")
                        .arg(name, columns, QString::fromLatin1(table.values).arg(QStringLiteral("journal")),
                             holdsText.arg(QStringLiteral("journal")))};
    }
    // The values compare as stored (a text never equals a blob), so each
    // row gets the document its own value gives.
    const QString repeated = QLatin1String(table.repeated);
    return {QStringLiteral("DROP TABLE IF EXISTS temp.journal_search_texts"),
            QStringLiteral("CREATE TEMP TABLE journal_search_texts (value TEXT PRIMARY KEY, document TEXT)"),
            QStringLiteral("INSERT INTO temp.journal_search_texts (value, document) SELECT stored.%1, %2"
                           " FROM (SELECT DISTINCT %1 FROM journal) AS stored WHERE %3")
                    .arg(repeated, QString::fromLatin1(table.values).arg(QStringLiteral("stored")),
                         holdsText.arg(QStringLiteral("stored"))),
            QStringLiteral("INSERT INTO %1(rowid, %2) SELECT journal.rowid, texts.document FROM journal"
                           " CROSS JOIN temp.journal_search_texts AS texts ON texts.value = journal.%3"
                           " WHERE texts.document IS NOT NULL")
                    .arg(name, columns, repeated),
            QStringLiteral("DROP TABLE temp.journal_search_texts")};
}

} // namespace

int journalSearchIndexes900(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")) || !tableExists(db, QStringLiteral("whatsapp")))
        return 1;
    QStringList statements = {
            QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_journal_unhandled ON journal (annotatable, handled)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_journal_number ON journal (number)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_journal_time ON journal (time, timeNanos)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_handled ON whatsapp (handled)"),
            QStringLiteral("DROP TRIGGER IF EXISTS journal_search_insert"),
            QStringLiteral("DROP TRIGGER IF EXISTS journal_search_update"),
            QStringLiteral("DROP TRIGGER IF EXISTS journal_search_delete"),
    };
    QStringList onInsert, onDelete;
    for (const SearchTable &table : SearchTables) {
        const QString name = QLatin1String(table.name);
        statements.append(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name));
        statements.append(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize = 'trigram')")
                                  .arg(name, QLatin1String(table.columns)));
        statements.append(fillFromJournal(table));
        statements.append(automergeOff(table));
        onInsert.append(insertInto(table, QStringLiteral("NEW")) + QLatin1Char(';'));
        onDelete.append(QStringLiteral("DELETE FROM %1 WHERE rowid = OLD.rowid;").arg(name));
    }
    statements.append(QStringLiteral("CREATE TRIGGER journal_search_insert AFTER INSERT ON journal BEGIN %1 END")
                              .arg(onInsert.join(QLatin1Char(' '))));
    statements.append(
            QStringLiteral("CREATE TRIGGER journal_search_update AFTER UPDATE OF displayName, number, labels, "
                           "annotations ON journal BEGIN %1 %2 END")
                    .arg(onDelete.join(QLatin1Char(' ')), onInsert.join(QLatin1Char(' '))));
    statements.append(QStringLiteral("CREATE TRIGGER journal_search_delete AFTER DELETE ON journal BEGIN %1 END")
                              .arg(onDelete.join(QLatin1Char(' '))));
    for (const QString &sql : std::as_const(statements)) {
        if (!execSql(db, sql))
            return 1;
    }
    return 0;
}

int journalRecordIndex910(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("journal")))
        return 1;
    return execSql(context.db, QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_journal_record ON journal (record)")) ? 0
                                                                                                                    : 1;
}

// One update trigger per search table, run only when that table's text
// changes: a read mark or a label on a row used to rewrite all four search
// rows of it (a mark of everything before, over a large journal, spent most
// of its time there).
int journalSearchUpdateTriggers930(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")))
        return 1;
    struct Columns
    {
        const char *updateOf;
        const SearchTable &table;
    };
    const Columns columns[] = {
            {"displayName, number", SearchTables[0]},
            {"labels", SearchTables[1]},
            {"annotations", SearchTables[2]},
            {"annotations", SearchTables[3]},
    };
    QStringList statements{QStringLiteral("DROP TRIGGER IF EXISTS journal_search_update")};
    for (const Columns &column : columns) {
        const QString name = QLatin1String(column.table.name);
        const QString values = QString::fromLatin1(column.table.values);
        // The name table holds two values; each JSON table one text.
        const QString changed = QStringLiteral("(%1) IS NOT (%2)")
                                        .arg(values.arg(QStringLiteral("OLD")), values.arg(QStringLiteral("NEW")));
        statements.append(QStringLiteral("DROP TRIGGER IF EXISTS %1_update").arg(name));
        statements.append(QStringLiteral("CREATE TRIGGER %1_update AFTER UPDATE OF %2 ON journal WHEN %3 BEGIN "
                                         "DELETE FROM %1 WHERE rowid = OLD.rowid; %4; END")
                                  .arg(name, QLatin1String(column.updateOf), changed,
                                       insertInto(column.table, QStringLiteral("NEW"))));
    }
    for (const QString &sql : std::as_const(statements)) {
        if (!execSql(db, sql))
            return 1;
    }
    return 0;
}

// The search index brought up to date once per unit instead of per row.
// Each statement that fires a trigger writing to a search table starts a
// savepoint, and at every savepoint the search tables write out what they
// hold in memory as new segments of their own: a slice of events that
// changed a few hundred rows wrote as many segments to each table, most of
// the cost of a journal write. The triggers now only note the rows and
// tables to redo in `journal_search_pending`; the store applies them in a
// few statements right before its unit commits (and before it searches),
// so the index still matches the rows of every committed unit. A deletion
// still removes its rows at once.
int journalSearchDeferred940(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    if (!tableExists(db, QStringLiteral("journal")))
        return 1;
    QStringList statements{
            QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS journal_search_pending (id INTEGER PRIMARY KEY, tables INTEGER NOT NULL)"),
            QStringLiteral("DROP TRIGGER IF EXISTS journal_search_insert"),
            QStringLiteral("DROP TRIGGER IF EXISTS journal_search_update"),
            QStringLiteral(
                    "CREATE TRIGGER journal_search_insert AFTER INSERT ON journal BEGIN INSERT INTO journal_search_pending (id, tables) VALUES (NEW.rowid, %1) ON CONFLICT (id) DO UPDATE SET tables = %1; END")
                    .arg((1 << std::size(SearchTables)) - 1),
    };
    // The notes and the transcriptions are texts of the annotations
    // document, which every read mark rewrites. Instead of building both
    // texts of the old and of the new document, one trigger compares the
    // members they are made of, each document read once for both, and
    // notes the tables whose member changed: unchanged members give
    // unchanged texts. A text that is not a JSON object counts as a
    // document without the members.
    const auto member = [](const char *row, const QString &paths) {
        return QStringLiteral("CASE WHEN json_valid(%1.annotations) THEN json_extract(%1.annotations, %2) END")
                .arg(QLatin1String(row), paths);
    };
    QStringList paths;
    QStringList changedMembers;
    for (size_t i = 0; i < std::size(SearchTables); ++i) {
        const SearchTable &table = SearchTables[i];
        const QString name = QLatin1String(table.name);
        statements.append(QStringLiteral("DROP TRIGGER IF EXISTS %1_update").arg(name));
        if (table.member) {
            const QString path = quoted(table.member);
            paths.append(path);
            changedMembers.append(QStringLiteral("CASE WHEN (%1) IS NOT (%2) THEN %3 ELSE 0 END")
                                          .arg(member("OLD", path), member("NEW", path))
                                          .arg(1 << i));
            continue;
        }
        const QString values = QString::fromLatin1(table.values);
        const QString changed = QStringLiteral("(%1) IS NOT (%2)")
                                        .arg(values.arg(QStringLiteral("OLD")), values.arg(QStringLiteral("NEW")));
        statements.append(
                QStringLiteral(
                        "CREATE TRIGGER %1_update AFTER UPDATE OF %2 ON journal WHEN %3 BEGIN "
                        "INSERT INTO journal_search_pending (id, tables) VALUES (NEW.rowid, %4) ON CONFLICT (id) DO UPDATE SET tables = tables | %4; END")
                        .arg(name, QLatin1String(table.updateOf), changed)
                        .arg(1 << i));
    }
    // Several paths give an array of the members, "[null,null]" for a
    // document without them.
    const QString none = QStringLiteral("'[%1]'").arg(QStringList(paths.size(), QStringLiteral("null")).join(','));
    const QString joined = paths.join(QStringLiteral(", "));
    statements.append(QStringLiteral("DROP TRIGGER IF EXISTS journal_search_annotations_update"));
    statements.append(
            QStringLiteral(
                    "CREATE TRIGGER journal_search_annotations_update AFTER UPDATE OF annotations ON journal WHEN ifnull(%1, %3) IS NOT ifnull(%2, %3) BEGIN INSERT INTO journal_search_pending (id, tables) SELECT NEW.rowid, changed FROM (SELECT %4 AS changed) WHERE changed <> 0 ON CONFLICT (id) DO UPDATE SET tables = tables | excluded.tables; END")
                    .arg(member("OLD", joined), member("NEW", joined), none,
                         changedMembers.join(QStringLiteral(" | "))));
    for (const QString &sql : std::as_const(statements)) {
        if (!execSql(db, sql))
            return 1;
    }
    return 0;
}

QStringList journalSearchSyncStatements()
{
    QStringList statements;
    for (size_t i = 0; i < std::size(SearchTables); ++i) {
        const SearchTable &table = SearchTables[i];
        const QString name = QLatin1String(table.name);
        const QString bit = QString::number(1 << i);
        statements.append(
                QStringLiteral(
                        "DELETE FROM %1 WHERE rowid IN (SELECT id FROM journal_search_pending WHERE tables & %2)")
                        .arg(name, bit));
        // As the index is filled from the stored rows: a row whose texts
        // are all empty needs no document.
        statements.append(QStringLiteral("INSERT INTO %1(rowid, %2) SELECT j.rowid, %3 FROM journal_search_pending "
                                         "AS p CROSS JOIN journal AS j ON j.rowid = p.id WHERE p.tables & %4 AND (%5)")
                                  .arg(name, QLatin1String(table.columns),
                                       QString::fromLatin1(table.values).arg(QStringLiteral("j")), bit,
                                       QString::fromLatin1(table.holdsText).arg(QStringLiteral("j"))));
    }
    // A few pages of merge work per table and unit keep the number of
    // segments a search reads low: at least MergePagesPerUnit, and a page
    // per four rows the unit redid in that table, so that a unit of many
    // rows (a first fill) leaves no level about to overflow. A table left
    // to merge by itself merged whole levels inside the insert that wrote
    // its next segment: a unit of a few dozen rows took 10-40 ms where a
    // level of a large table was due. A table the unit left alone takes no
    // step.
    for (size_t i = 0; i < std::size(SearchTables); ++i) {
        statements.append(
                QStringLiteral(
                        "INSERT INTO %1(%1, rank) SELECT 'merge', max(%2, count(*) / 4) FROM journal_search_pending WHERE tables & %3 HAVING count(*) > 0")
                        .arg(QLatin1String(SearchTables[i].name))
                        .arg(MergePagesPerUnit)
                        .arg(1 << i));
    }
    statements.append(QStringLiteral("DELETE FROM journal_search_pending"));
    return statements;
}

bool applyJournalSearchPending(const QSqlDatabase &db)
{
    for (const QString &sql : journalSearchSyncStatements()) {
        if (!execSql(db, sql))
            return false;
    }
    return true;
}

int journalSearchBoundedMerges980(MigrationContext &context)
{
    const QSqlDatabase &db = context.db;
    for (const SearchTable &table : SearchTables) {
        if (!tableExists(db, QLatin1String(table.name)))
            return 1;
        if (!execSql(db, automergeOff(table)))
            return 1;
    }
    return 0;
}

int whatsappConversationIndex950(MigrationContext &context)
{
    if (!tableExists(context.db, QStringLiteral("whatsapp")))
        return 1;
    return execSql(context.db, QStringLiteral("CREATE INDEX IF NOT EXISTS Idx_whatsapp_number_time ON whatsapp "
                                              "(number, time, timeNanos)"))
                   ? 0
                   : 1;
}

} // namespace vx::migration::steps
