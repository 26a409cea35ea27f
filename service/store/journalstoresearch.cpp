#include <QRegularExpression>
#include <QSqlQuery>

#include <cmath>
#include <functional>

#include "data/account.h"
#include "data/journal/sqljournal.h"
#include "service/registry.h"
#include "service/store/journalquickfilter.h"
#include "service/store/journalstore.h"
#include "service/store/journalstoresql.h"
#include "util/phonenumberutil.h"

namespace service::store {

using namespace journalsql;

namespace {

// A search word as a LIKE pattern that finds it anywhere, with LIKE's own
// characters taken literally.
QString containsPattern(QString word)
{
    word.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    word.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    word.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QStringLiteral("%%1%").arg(word);
}

// `text` as the start of a LIKE pattern inside an SQL string literal.
QString likePrefixLiteral(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return literal(text + QStringLiteral("/%"));
}

// One test per word, all of which must hold.
QString wordTests(const QString &templ, qsizetype count)
{
    QString tests;
    for (qsizetype i = 0; i < count; ++i)
        tests += templ.arg(i).arg(i + 1 < count ? QStringLiteral("AND ") : QStringLiteral(" "));
    return tests;
}

// Whether the trigram index can narrow a search: it finds only words of
// three characters or more.
bool indexable(const QStringList &words)
{
    for (const QString &word : words) {
        if (word.toUcs4().size() < 3)
            return false;
    }
    return !words.isEmpty();
}

// A search-index query for rows whose text in `column` holds every word.
// The index matches substrings and folds case at least as widely as LIKE,
// so it only narrows the rows; the exact tests still decide.
QString indexMatch(const QString &column, const QStringList &words)
{
    QStringList terms;
    for (QString word : words)
        terms.append(
                QStringLiteral("{%1} : \"%2\"").arg(column, word.replace(QLatin1Char('"'), QStringLiteral("\"\""))));
    return terms.join(QStringLiteral(" AND "));
}

// How a search reads the journal. IndexFirst reads the rows the search
// index names and sorts them: quick when they are few. TimeOrder streams
// every row newest first and tests it: the list's first screen comes after
// a few hundred rows when hits are many, where sorting every hit first
// would take longer. The unary plus keeps a test from being used as an
// index, so the planner stays on the time index.
enum class Plan {
    IndexFirst,
    TimeOrder
};

QString narrowedTo(const QString &table, const QString &placeholder, Plan plan = Plan::IndexFirst)
{
    return QStringLiteral("%3j.rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH %2) AND ")
            .arg(table, placeholder, plan == Plan::TimeOrder ? QStringLiteral("+") : QString());
}

// A row found by the global search, narrow: its table (0 the journal, 1
// the messenger), its rowid and name, and the order's columns. The rows'
// other columns are read only for the rows a list shows (foundRows).
const QString JournalHit = QStringLiteral(
        "SELECT 0 as hitType, j.rowid as hitEntry, j.name as hitName, j.time as hitTime, j.timeNanos as hitNanos "
        "FROM journal as j ");
const QString WhatsappHit = QStringLiteral(
        "SELECT 1 as hitType, w2.rowid as hitEntry, w2.name as hitName, w2.time as hitTime, w2.timeNanos as "
        "hitNanos FROM whatsapp AS w2 ");

// One SELECT per word; a visible label whose display name or value holds
// the word.
QString labelSelects(qsizetype count, bool indexed)
{
    QStringList selects;
    for (qsizetype i = 0; i < count; ++i) {
        const QString narrowed =
                indexed ? narrowedTo(QStringLiteral("journal_search_labels"), QStringLiteral(":ftsLabel%1").arg(i))
                        : QString();
        selects.append(JournalHit + QStringLiteral(", json_each(labels) WHERE ") + narrowed
                       + QStringLiteral("(json_each.key LIKE :labelFilter%1").arg(i) + Escape
                       + QStringLiteral("OR json_extract(json_each.value, '$.val') LIKE :labelFilter%1").arg(i) + Escape
                       + QStringLiteral(") AND json_extract(json_each.value, '$.v') = 1 "));
    }
    return selects.join(QStringLiteral("UNION ALL "));
}

QString noteBranch(qsizetype count, bool indexed)
{
    return JournalHit + QStringLiteral(", json_each(annotations -> '$.notes') as notes WHERE ")
           + (indexed ? narrowedTo(QStringLiteral("journal_search_notes"), QStringLiteral(":ftsNotes")) : QString())
           + wordTests(QStringLiteral("json_extract(notes.value, '$.message') LIKE :noteFilter%1") + Escape
                               + QStringLiteral("%2"),
                       count);
}

QString transcriptionBranch(qsizetype count, bool indexed)
{
    return JournalHit + QStringLiteral(", json_each(annotations -> '$.transcriptionRecords') as transcriptions WHERE ")
           + (indexed ? narrowedTo(QStringLiteral("journal_search_transcriptions"), QStringLiteral(":ftsTrans"))
                      : QString())
           + wordTests(QStringLiteral("json_extract(transcriptions.value, '$.transcription') LIKE :transFilter%1")
                               + Escape + QStringLiteral("%2"),
                       count);
}

// The same tests on one row of the journal: any word in a visible
// label; every word in one note; every word in one transcription.
QString labelTests(qsizetype count, bool indexed, Plan plan)
{
    QStringList tests;
    for (qsizetype i = 0; i < count; ++i) {
        const QString narrowed = indexed ? narrowedTo(QStringLiteral("journal_search_labels"),
                                                      QStringLiteral(":ftsLabel%1").arg(i), plan)
                                         : QString();
        tests.append(QStringLiteral("(") + narrowed
                     + QStringLiteral("EXISTS (SELECT 1 FROM json_each(j.labels) WHERE (json_each.key LIKE "
                                      ":labelFilter%1")
                               .arg(i)
                     + Escape + QStringLiteral("OR json_extract(json_each.value, '$.val') LIKE :labelFilter%1").arg(i)
                     + Escape + QStringLiteral(") AND json_extract(json_each.value, '$.v') = 1)) "));
    }
    return QStringLiteral("(") + tests.join(QStringLiteral("OR ")) + QStringLiteral(") ");
}

QString noteTest(qsizetype count, bool indexed, Plan plan)
{
    return QStringLiteral("(")
           + (indexed ? narrowedTo(QStringLiteral("journal_search_notes"), QStringLiteral(":ftsNotes"), plan)
                      : QString())
           + QStringLiteral("EXISTS (SELECT 1 FROM json_each(j.annotations -> '$.notes') as notes WHERE ")
           + wordTests(QStringLiteral("json_extract(notes.value, '$.message') LIKE :noteFilter%1") + Escape
                               + QStringLiteral("%2"),
                       count)
           + QStringLiteral(")) ");
}

QString transcriptionTest(qsizetype count, bool indexed, Plan plan)
{
    return QStringLiteral("(")
           + (indexed ? narrowedTo(QStringLiteral("journal_search_transcriptions"), QStringLiteral(":ftsTrans"), plan)
                      : QString())
           + QStringLiteral(
                   "EXISTS (SELECT 1 FROM json_each(j.annotations -> '$.transcriptionRecords') as transcriptions WHERE ")
           + wordTests(QStringLiteral("json_extract(transcriptions.value, '$.transcription') LIKE :transFilter%1")
                               + Escape + QStringLiteral("%2"),
                       count)
           + QStringLiteral(")) ");
}

QString nameTests(qsizetype count, bool indexed, Plan plan = Plan::IndexFirst)
{
    const QString tests =
            wordTests(QStringLiteral("displayName LIKE :filter%1") + Escape + QStringLiteral("%2"), count);
    return indexed ? QStringLiteral("(")
                             + narrowedTo(QStringLiteral("journal_search_name"), QStringLiteral(":ftsName"), plan)
                             + QStringLiteral("(") + tests + QStringLiteral(")) ")
                   : tests;
}

bool isNumberSearch(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9+-\\/\\(\\)#\\s]*$"));
    return number.match(text).hasMatch();
}

QString numberFilter(const QString &text)
{
    return isNumberSearch(text) ? QStringLiteral("%%1%").arg(util::PhoneNumberUtil::normalize(text)) : QString();
}

// "number LIKE :numFilter" in a form the indexes serve: an empty pattern
// matches only empty numbers; a longer one is narrowed by the search index.
QString numberTest(const QString &filter, Plan plan = Plan::IndexFirst)
{
    if (filter.isEmpty())
        return plan == Plan::TimeOrder ? QStringLiteral("+number = '' ") : QStringLiteral("number = '' ");
    if (filter.size() >= 5)
        return QStringLiteral("(")
               + narrowedTo(QStringLiteral("journal_search_name"), QStringLiteral(":ftsNumber"), plan)
               + QStringLiteral("number LIKE :numFilter) ");
    return QStringLiteral("number LIKE :numFilter ");
}

// Binds a value to a placeholder of a statement, or keeps it for one.
using Bind = std::function<void(const QString &, const QVariant &)>;

// Keeps each value with its placeholder among a list query's bindings.
Bind binderOf(data::PagedQuery &query)
{
    return [&query](const QString &name, const QVariant &value) { query.bindings.append({name, value}); };
}

void bindIndexMatches(const Bind &bind, const QStringList &words, bool indexed, const QString &numFilter)
{
    if (numFilter.size() >= 5)
        bind(QStringLiteral(":ftsNumber"), indexMatch(QStringLiteral("number"), {numFilter.mid(1).chopped(1)}));
    if (!indexed)
        return;
    bind(QStringLiteral(":ftsName"), indexMatch(QStringLiteral("displayName"), words));
    bind(QStringLiteral(":ftsNotes"), indexMatch(QStringLiteral("notes"), words));
    bind(QStringLiteral(":ftsTrans"), indexMatch(QStringLiteral("transcriptions"), words));
    for (qsizetype i = 0; i < words.size(); ++i)
        bind(QStringLiteral(":ftsLabel%1").arg(i), indexMatch(QStringLiteral("labels"), {words.at(i)}));
}

void bindWords(const Bind &bind, const QStringList &words, const QStringList &families)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString pattern = containsPattern(words.at(i));
        for (const QString &family : families)
            bind(family.arg(i), pattern);
    }
}

// Whether the search index names so many rows that streaming the journal
// in time order reaches the list's first rows sooner than sorting every
// hit. Streaming reads about (rows / hits) rows per row it keeps, the
// index's plan builds every hit, about ten times the cost of a row read:
// they cost the same near sqrt(rows * first fetch / 10) hits.
bool manyHits(const QSqlDatabase &db, const QStringList &words, const QString &numFilter)
{
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT max(rowid) FROM journal")) || !rows.next())
        return false;
    constexpr double FirstFetch = 256;
    const int enough = int(std::sqrt(rows.value(0).toDouble() * FirstFetch / 10.0)) + 1;

    QStringList tables = {QStringLiteral("journal_search_name"), QStringLiteral("journal_search_notes"),
                          QStringLiteral("journal_search_transcriptions")};
    QStringList matches = {indexMatch(QStringLiteral("displayName"), words), indexMatch(QStringLiteral("notes"), words),
                           indexMatch(QStringLiteral("transcriptions"), words)};
    for (const QString &word : words) {
        tables.append(QStringLiteral("journal_search_labels"));
        matches.append(indexMatch(QStringLiteral("labels"), {word}));
    }
    if (numFilter.size() >= 5) {
        tables.append(QStringLiteral("journal_search_name"));
        matches.append(indexMatch(QStringLiteral("number"), {numFilter.mid(1).chopped(1)}));
    }
    QStringList counts;
    for (qsizetype i = 0; i < tables.size(); ++i)
        counts.append(QStringLiteral("(SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %1 MATCH :m%2 LIMIT %3))")
                              .arg(tables.at(i))
                              .arg(i)
                              .arg(enough));
    QSqlQuery probe(db);
    probe.prepare(QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")));
    for (qsizetype i = 0; i < matches.size(); ++i)
        probe.bindValue(QStringLiteral(":m%1").arg(i), matches.at(i));
    return probe.exec() && probe.next() && probe.value(0).toInt() >= enough;
}

// Rows of a team journal: the team itself or anything below it.
QString teamRestriction(const QString &teamName)
{
    if (teamName.isEmpty())
        return {};
    const QString team = literal(teamName);
    const QString below = likePrefixLiteral(teamName);
    return QStringLiteral("AND (source = %1 OR target = %1 OR source LIKE %2%3OR target LIKE %2%3)")
            .arg(team, below, Escape);
}

// The full rows of found rows `hits` (aliased h) in the columns and with
// the values of JournalHead and WhatsappHead: the journal's column, the
// messenger's, the name. A column one table lacks is NULL in the other's
// rows, as is every column of the table a row is not from. A journal row's
// roster names are read per row, at most one each, as the journal's list
// reads them. The row is read back by its rowid and name: a row gone since
// the search is left out, and a rowid used again by a later row finds
// nothing. The statement ends where a condition may follow. `matches` is
// the number of all matches, the narrow rows' own by default.
QString foundRows(const QString &hits, const QString &extra = QString(),
                  const QString &matches = QStringLiteral("h.matches"))
{
    static const char *const columns[][3] = {
            {"j.name", "w2.name", "name"},
            {"NULL", "w2.wamid", "wamid"},
            {"NULL", "w2.content", "content"},
            {"j.source", "w2.source", "source"},
            {"j.target", "w2.target", "target"},
            {"j.time", "w2.time", "time"},
            {"j.timeNanos", "w2.timeNanos", "timeNanos"},
            {"j.inbound", "CASE WHEN w2.source LIKE '%whatsapp' THEN 1 ELSE 0 END", "inbound"},
            {"j.duration", "NULL", "duration"},
            {"j.connected", "NULL", "connected"},
            {"j.displayName",
             "(SELECT displayName FROM whatsapp AS w1 WHERE w1.number = w2.number AND displayName IS NOT NULL "
             "ORDER BY time DESC, timenanos DESC LIMIT 1)",
             "displayName"},
            {"j.number", "w2.number", "number"},
            {"j.prefix", "NULL", "prefix"},
            {"j.result", "NULL", "result"},
            {"j.resultDetails", "NULL", "resultDetails"},
            {"j.via", "NULL", "via"},
            {"j.viaDetails", "NULL", "viaDetails"},
            {"j.cce", "NULL", "cce"},
            {"j.recordId", "NULL", "recordId"},
            {"j.voicemailId", "NULL", "voicemailId"},
            {"j.record", "NULL", "record"},
            {"j.labels", "NULL", "labels"},
            {"j.handled", "w2.handled", "handled"},
            {"j.annotatable", "1", "annotatable"},
            {"j.transcriptionMode", "NULL", "transcriptionMode"},
            {"j.annotations", "NULL", "annotations"},
            {"json_extract(j.annotations, '$.last_symbol')", "NULL", "last_symbol"},
    };
    QString select = QStringLiteral("SELECT h.hitType as type");
    for (const auto &[journal, messenger, name] : columns) {
        const QLatin1String ofJournal(journal), ofMessenger(messenger);
        QString value;
        if (ofMessenger == QLatin1String("NULL"))
            value = ofJournal;
        else if (ofJournal == QLatin1String("NULL"))
            value = ofMessenger;
        else
            value = QStringLiteral("CASE h.hitType WHEN 0 THEN %1 ELSE %2 END").arg(ofJournal, ofMessenger);
        select += QStringLiteral(", %1 as %2").arg(value, QLatin1String(name));
    }
    return select + QStringLiteral(", ") + TargetDisplayNameOfRow + QStringLiteral(" as targetDisplayName, ")
           + TeamNameOfRow
           + QStringLiteral(
                     " as teamName, %3 AS matches, h.pageTime, h.pageNanos, ifnull(h.hitName, '') AS pageName%1 FROM %2 AS h "
                     "LEFT JOIN journal AS j ON h.hitType = 0 AND j.rowid = h.hitEntry AND j.name IS h.hitName LEFT JOIN whatsapp AS w2 ON h.hitType = 1 AND w2.rowid = h.hitEntry AND w2.name IS h.hitName WHERE (j.rowid IS NOT NULL OR w2.rowid IS NOT NULL)")
                     .arg(extra, hits, matches);
}

} // namespace

QStringList JournalStore::searchWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[.,&+\\-/\\\\#:;()]"));
    QString spaced = text;
    spaced.replace(separators, QStringLiteral(" "));
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString JournalStore::filterCondition(const data::ui::JournalFilterOptions &options, int mode)
{
    static const QHash<QString, QString> predicates = {
            {QStringLiteral("type:unread"), QStringLiteral("AND handled <= 0 AND annotatable = 1")},
            {QStringLiteral("type:note"), QStringLiteral("AND last_symbol = 1")},
            {QStringLiteral("type:exclamation"), QStringLiteral("AND last_symbol = 2")},
            {QStringLiteral("type:clock"), QStringLiteral("AND last_symbol = 3")},
            {QStringLiteral("type:question"), QStringLiteral("AND last_symbol = 4")},
            {QStringLiteral("type:check"), QStringLiteral("AND last_symbol = 5")},
            {QStringLiteral("type:whatsapp"), QStringLiteral("AND wamid IS NOT NULL")},
    };
    const QString predicate = registry()->implementation<JournalQuickFilter>()->selectedPredicate();
    const auto it = predicates.constFind(predicate);
    if (it != predicates.cend())
        return *it;
    if (options.showAll)
        return {};

    // Messenger rows have no call columns: outcome, call type, transfer,
    // completed-elsewhere, voicemail and fax never apply to them, and their
    // direction follows from their source.
    const bool messenger = mode == 1;
    const QString inbound = messenger ? QStringLiteral("(CASE WHEN source LIKE '%whatsapp' THEN 1 ELSE 0 END)")
                                      : QStringLiteral("inbound");

    QStringList parts(13);
    if (!options.showIncoming)
        parts[0] = QStringLiteral("AND %1 != 1 ").arg(inbound);
    if (!options.showOutgoing)
        parts[1] = QStringLiteral("AND %1 != 0 ").arg(inbound);
    if (!messenger) {
        if (!options.showMissed)
            parts[2] = QStringLiteral("AND (result != 2 OR wamid IS NOT NULL) ");
        if (!options.showAccepted)
            parts[3] = QStringLiteral("AND (result != 1 OR wamid IS NOT NULL) ");
        if (options.showInternal && !options.showExternal)
            parts[4] = QStringLiteral(
                    "AND ((target NOT LIKE 'trunks/%' AND source NOT LIKE 'trunks/%') OR wamid IS NOT NULL) ");
        if (!options.showInternal && options.showExternal)
            parts[5] = QStringLiteral("AND (target LIKE 'trunks/%' OR source LIKE 'trunks/%' OR wamid IS NOT NULL) ");
        if (!options.showCompletedElsewhere && !options.showVoicemails) {
            parts[6] = QStringLiteral("AND cce = 0 ");
            parts[7] = QStringLiteral("AND resultDetails != 1 ");
        } else if (!options.showCompletedElsewhere) {
            parts[7] = QStringLiteral("AND (resultDetails == 1 OR (cce == 0 AND resultDetails != 1)) ");
        } else if (!options.showVoicemails) {
            parts[7] = QStringLiteral("AND resultDetails != 1 ");
        }
        if (!options.showTransfered)
            parts[8] = QStringLiteral("AND result != 3 ");
        if (!options.showFaxes)
            parts[9] = QStringLiteral("AND via != 4 ");
    }
    if (!options.showSystemCalls)
        parts[10] = QStringLiteral("AND source != 'extensions/unknown' ");
    if (!options.showWhatsAppMessages)
        parts[11] = QStringLiteral("AND wamid IS NULL ");
    if (!messenger && options.teamName.isEmpty() && !options.showAllTeamCalls) {
        QStringList clauses;
        for (const QString &team : options.excludedTeams) {
            const QString name = literal(team);
            const QString below = likePrefixLiteral(team);
            clauses.append(QStringLiteral("AND (source != %1 AND target != %1 AND source NOT LIKE %2%3AND target NOT "
                                          "LIKE %2%3)")
                                   .arg(name, below, Escape));
        }
        if (!clauses.isEmpty())
            parts[12] = clauses.join(QLatin1Char(' ')) + QLatin1Char(' ');
    }
    // The parts in their fixed order; the text begins with "AND" or is
    // empty.
    return parts.join(QString());
}

data::PagedQuery JournalStore::searchQuery(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return {};
    const QStringList words = searchWords(options.filter);
    const qsizetype n = words.size();
    const bool indexed = indexable(words);
    const QString numFilter = numberFilter(options.filter);
    if (n > 0)
        syncSearchIndex();

    // The list reads its rows a page at a time, newest first; rows of the
    // same time keep the order in which they were stored (entryRow).
    QString sql;
    if (n == 0) {
        // Without search words every row is the journal's own: each page
        // streams newest first along the time index from where the last
        // one ended, and the first screen does not wait for the whole
        // journal to be read and sorted.
        sql = QStringLiteral("SELECT * FROM (") + JournalHeadPerRow + QStringLiteral(") WHERE 1 ")
              + filterCondition(options, 0) + QStringLiteral(" %1").arg(teamRestriction(options.teamName));
    } else {
        // A row is found by its name or number, a visible label, a note or
        // a transcription; each test reads the row alone, so that many hits
        // stream along the time index as the listing does.
        const Plan plan = indexed && !manyHits(database(), words, numFilter) ? Plan::IndexFirst : Plan::TimeOrder;
        sql = QStringLiteral("SELECT * FROM (") + JournalHeadPerRow + QStringLiteral("WHERE (")
              + nameTests(n, indexed, plan) + QStringLiteral("OR ") + numberTest(numFilter, plan)
              + QStringLiteral("OR ") + labelTests(n, indexed, plan) + QStringLiteral("OR ")
              + noteTest(n, indexed, plan) + QStringLiteral("OR ") + transcriptionTest(n, indexed, plan)
              + QStringLiteral(")) WHERE 1 ") + filterCondition(options, 0)
              + QStringLiteral(" %1").arg(teamRestriction(options.teamName));
    }

    data::PagedQuery query(database(), sql, {},
                           {QStringLiteral("time"), QStringLiteral("timeNanos"), QStringLiteral("entryRow")});
    if (n > 0) {
        const Bind keep = binderOf(query);
        bindWords(keep, words,
                  {QStringLiteral(":filter%1"), QStringLiteral(":labelFilter%1"), QStringLiteral(":noteFilter%1"),
                   QStringLiteral(":transFilter%1")});
        bindIndexMatches(keep, words, indexed, numFilter);
        if (!numFilter.isEmpty())
            keep(QStringLiteral(":numFilter"), numFilter);
    }
    return query;
}

namespace {
// The journal's search rows of the last search for all results: the narrow
// rows in the list's order, each page read in full from them.
const QString ProviderRowsTable = QStringLiteral("journal_search_rows");
const QString ProviderOrder = QStringLiteral("pageTime DESC, pageNanos DESC, pageName DESC");
} // namespace

data::PagedQuery JournalStore::providerSearchQuery(const QString &text, int limit)
{
    data::PagedQuery query = providerHits(text);
    if (!query.isValid())
        return {};
    if (limit < 0) {
        data::PagedQuery rows = pagedRows(ProviderRowsTable, query, ProviderOrder);
        if (rows.isValid())
            rows.select = foundRows(QStringLiteral("temp.") + ProviderRowsTable, QStringLiteral(", h.rowid AS hitRow"));
        return rows;
    }
    // A limited search is one statement, read at once: the grouped rows in
    // the list's order, cut to the limit, then read in full.
    dropPagedRows(ProviderRowsTable);
    query.select = QStringLiteral("WITH hits AS (%1 ORDER BY %2 LIMIT :limit) %3 ORDER BY %2")
                           .arg(query.select, ProviderOrder, foundRows(QStringLiteral("hits")));
    query.bindings.append({QStringLiteral(":limit"), qint64(limit)});
    return query;
}

void JournalStore::providerSearch(const QString &text, int limit, QObject *context,
                                  std::function<void(data::PagedQuery)> done)
{
    // The narrow rows are found aside, in the list's order and cut to the
    // limit; the rows listed are read in full here, a limited search's at
    // once, all results' a page at a time. The order's name (pageName) is
    // the row's own name: the rows handed over leave it out, and their read
    // gives it again. All results are all matches: the rows need not carry
    // their number, which is theirs.
    data::PagedQuery hits = providerHits(text, limit >= 0);
    if (hits.isValid()) {
        hits.select = QStringLiteral("SELECT hitType, hitEntry, hitName%1, pageTime, pageNanos FROM (%2) ORDER BY %3")
                              .arg(limit >= 0 ? QStringLiteral(", matches") : QString(), hits.select, ProviderOrder);
        if (limit >= 0) {
            hits.select += QStringLiteral(" LIMIT :limit");
            hits.bindings.append({QStringLiteral(":limit"), qint64(limit)});
        }
    }
    pagedRowsAside(ProviderRowsTable, hits, context, [limit, done = std::move(done)](data::PagedQuery rows) {
        if (!rows.found) {
            done({});
            return;
        }
        if (limit < 0) {
            rows.select = foundRows(ProviderRowsTable, QStringLiteral(", h.hitRow"), QString::number(rows.found->rows));
        } else {
            rows.select = foundRows(ProviderRowsTable) + QStringLiteral(" ORDER BY ") + ProviderOrder;
            rows.keys.clear();
        }
        done(std::move(rows));
    });
}

data::PagedQuery JournalStore::providerHits(const QString &text, bool counted)
{
    if (text.isEmpty() || !database().isOpen())
        return {};
    const QStringList words = searchWords(text);
    const qsizetype n = words.size();
    if (n == 0)
        return {};
    const bool indexed = indexable(words);
    const QString numFilter = numberFilter(text);
    syncSearchIndex();

    // Messenger content may be plain text; only JSON content is searched
    // as JSON, so one such row cannot fail the whole search.
    const QString json = QStringLiteral("(CASE WHEN json_valid(content) THEN content END)");
    const QString whatsappName =
            WhatsappHit + QStringLiteral("WHERE ")
            + wordTests(QStringLiteral("displayName LIKE :whatsappFilter%1") + Escape + QStringLiteral("%2"), n);
    const QString whatsappNotes =
            WhatsappHit + QStringLiteral(", json_each(%1 -> '$.notes') as notes WHERE ").arg(json)
            + wordTests(QStringLiteral("json_extract(notes.value, '$.message') LIKE :whatsappMessagesFilter%1") + Escape
                                + QStringLiteral("%2"),
                        n);
    const QString whatsappText = WhatsappHit + QStringLiteral("WHERE ")
                                 + wordTests(QStringLiteral("json_extract(%1, '$.msg') LIKE :whatsappNotesFilter%2")
                                                             .arg(json, QStringLiteral("%1"))
                                                     + Escape + QStringLiteral("%2"),
                                             n);

    // The search finds narrow rows (JournalHit, WhatsappHit), one per name:
    // a name in both tables is the journal's row. Every row counted carries
    // the number of all matches ("matches", counted after the grouping and
    // before the limit): the provider's count and its rows come from one
    // run of the query. The rows go newest first, those of one time by
    // name; the order's columns map a missing time to the earliest, where
    // the order puts it. Only the rows listed are then read in full.
    const QString found =
            QStringLiteral("SELECT min(hitType) AS hitType, hitEntry, hitName")
            + (counted ? QStringLiteral(", count(1) OVER () AS matches") : QString())
            + QStringLiteral(
                    ", ifnull(hitTime, -9223372036854775807 - 1) AS pageTime, ifnull(hitNanos, -9223372036854775807 - 1) AS pageNanos, ifnull(hitName, '') AS pageName FROM (")
            + JournalHit + QStringLiteral("WHERE ") + nameTests(n, indexed) + QStringLiteral("OR ")
            + numberTest(numFilter) + QStringLiteral("UNION ") + labelSelects(n, indexed) + QStringLiteral("UNION ")
            + noteBranch(n, indexed) + QStringLiteral("UNION ") + whatsappName + QStringLiteral("UNION ")
            + whatsappNotes + QStringLiteral("UNION ") + whatsappText + QStringLiteral("UNION ")
            + transcriptionBranch(n, indexed) + QStringLiteral(") GROUP BY hitName");

    data::PagedQuery query(database(), found);
    const Bind keep = binderOf(query);
    bindWords(keep, words,
              {QStringLiteral(":filter%1"), QStringLiteral(":transFilter%1"), QStringLiteral(":labelFilter%1"),
               QStringLiteral(":noteFilter%1"), QStringLiteral(":whatsappFilter%1"),
               QStringLiteral(":whatsappMessagesFilter%1"), QStringLiteral(":whatsappNotesFilter%1")});
    bindIndexMatches(keep, words, indexed, numFilter);
    if (!numFilter.isEmpty())
        keep(QStringLiteral(":numFilter"), numFilter);
    return query;
}

namespace {
const QString JournalCounter = QStringLiteral(
        "SELECT count(1) as number, NULL as wamid, result, json_extract(annotations, '$.last_symbol') as last_symbol, "
        "annotatable FROM journal WHERE ");
const QString WhatsappCounter = QStringLiteral(
        "SELECT count(1) as number, wamid, NULL as result, NULL as inbound, NULL as last_symbol, 1 as annotatable FROM "
        "whatsapp WHERE ");
} // namespace

int JournalStore::count(const QString &sql, const QList<QPair<QString, QVariant>> &bindings, const QString &warning)
{
    if (!database().isOpen())
        return 0;
    QSqlQuery query = prepareQuery(sql);
    for (const auto &[name, value] : bindings)
        query.bindValue(name, value);
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore).noquote() << warning;
        return 0;
    }
    return query.value(QStringLiteral("number")).toInt();
}

int JournalStore::unreadEntriesCount(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return 0;
    const QString sql = QStringLiteral("SELECT a.number + b.number as number FROM (") + JournalCounter
                        + QStringLiteral("annotatable = 1 AND handled <= 0 ") + filterCondition(options, 0)
                        + QStringLiteral(") a, (") + WhatsappCounter + QStringLiteral("handled <= 0 ")
                        + filterCondition(options, 1) + QStringLiteral(") b;");
    return count(sql, {}, QStringLiteral("Load unread journal entries counter failed"));
}

int JournalStore::unreadCallsCount(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return 0;
    return count(JournalCounter
                         + QStringLiteral("annotatable = 1 AND handled <= 0 %1").arg(filterCondition(options, 0)),
                 {}, QStringLiteral("Load unread calls counter failed"));
}

int JournalStore::unreadMessagesCount(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return 0;
    return count(WhatsappCounter + QStringLiteral("handled <= 0 %1").arg(filterCondition(options, 1)), {},
                 QStringLiteral("Load unread journal entries counter failed"));
}

data::ui::JournalFilterOptions JournalStore::globalFilterOptions() const
{
    data::Account *owner = account();
    return owner && owner->journal() ? owner->journal()->filterOptions() : data::ui::JournalFilterOptions();
}

int JournalStore::unreadEntriesCount()
{
    return unreadEntriesCount(globalFilterOptions());
}

int JournalStore::unreadCallsCount()
{
    return unreadCallsCount(globalFilterOptions());
}

int JournalStore::unreadMessagesCount()
{
    return unreadMessagesCount(globalFilterOptions());
}

int JournalStore::unhandledCallCount(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return 0;
    return count(
            JournalCounter
                    + QStringLiteral(
                              "(target = (:name) OR target LIKE (:voi)%1) AND annotatable = 1 AND handled <= 0 %2")
                              .arg(Escape, filterCondition(options, 0)),
            {{QStringLiteral(":name"), options.teamName},
             {QStringLiteral(":voi"),
              QStringLiteral("%1/voicemails/voicemail-%").arg(containsPattern(options.teamName).mid(1).chopped(1))}},
            QStringLiteral("Load unread calls counter for %1 failed").arg(options.teamName));
}

int JournalStore::unhandledWhatsappCount(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return 0;
    QString team = options.teamName;
    team.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return count(
            WhatsappCounter
                    + QStringLiteral("target LIKE :name%1AND handled <= 0 %2").arg(Escape, filterCondition(options, 1)),
            {{QStringLiteral(":name"), team}},
            QStringLiteral("Load unread messages counter for %1 failed").arg(options.teamName));
}

QStringList JournalStore::unhandledEntryNames(const data::ui::JournalFilterOptions &options, const QString &target)
{
    QStringList names;
    if (!database().isOpen())
        return names;
    QString sql = QStringLiteral(
            "SELECT name, NULL as wamid, json_extract(annotations, '$.last_symbol') as last_symbol, annotatable FROM "
            "journal WHERE handled <= 0 AND annotatable = 1 ");
    if (!target.isEmpty())
        sql += QStringLiteral("AND target = :name ");
    sql += filterCondition(options, 0);
    QSqlQuery query = prepareQuery(sql);
    if (!target.isEmpty())
        query.bindValue(QStringLiteral(":name"), target);
    if (!execQuery(query))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace service::store
