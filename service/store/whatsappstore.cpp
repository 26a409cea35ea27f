#include "service/store/whatsappstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlRecord>

#include "data/account.h"
#include "data/journal/sqljournal.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/notestore.h"
#include "util/numbers.h"
#include "util/phonenumberutil.h"

Q_LOGGING_CATEGORY(lcWhatsappStore, "WhatsappStore")

namespace service::store {

namespace {

// A LIKE pattern matching `text` followed by "/" and anything; used with
// ESCAPE '\'.
QString belowPattern(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text + QStringLiteral("/%");
}

QString containsPattern(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QStringLiteral("%%1%").arg(text);
}

// The content column as text: rows written as bytes hold a BLOB, which the
// JSON functions do not read. Content that is no valid JSON reads as an
// empty object, so that one broken row does not fail the whole statement.
const QString Rows = QStringLiteral("(SELECT *, CASE WHEN json_valid(CAST(content AS TEXT)) THEN CAST(content AS "
                                    "TEXT) ELSE '{}' END AS c FROM whatsapp)");

// Rows as above with their rowid as "id".
const QString KeyedRows = QStringLiteral(
        "(SELECT rowid AS id, *, CASE WHEN json_valid(CAST(content AS TEXT)) THEN CAST(content AS TEXT) ELSE '{}' END AS c FROM whatsapp)");

// A row's own item time in ms: set when it holds a text or a file.
const QString TextTime = QStringLiteral(
        "CASE WHEN json_extract(c, '$.msg') != '' OR json_type(c, '$.file') IS NOT NULL THEN time * 1000 END");

// The newest profile name of a number; %1 prefixes "number": a table's
// alias and a dot, or ":" for the bound number, which lets a conversation
// look its name up once instead of once per row.
const QString NewestDisplayName = QStringLiteral(
        "(SELECT displayName FROM whatsapp AS w1 WHERE w1.number = %1number AND displayName IS NOT NULL ORDER BY time DESC, timeNanos DESC LIMIT 1)");

const QString TeamCondition =
        QStringLiteral("AND (source = :team OR target = :team OR source LIKE :below ESCAPE '\\' OR target LIKE :below "
                       "ESCAPE '\\') ");

} // namespace

WhatsappStore::WhatsappStore() = default;

WhatsappStore::~WhatsappStore() = default;

void WhatsappStore::initialize()
{
    m_journalStore = registry()->get<JournalStore>();
}

bool WhatsappStore::storeEntries(const QList<data::WhatsappEntryPtr> &entries, QList<data::WhatsappEntryPtr> *inserted)
{
    // The columns are NOT NULL and the insert ignores conflicts, so an empty
    // text bound as NULL would drop the row without a word: empty texts go
    // in as empty text. Only an empty display name stays NULL, so that the
    // newest profile name still names the conversation.
    const auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    auto unit = transaction();
    // Prepared once per connection; positional values skip the lookup of
    // each name per row.
    QSqlQuery &query = cachedQuery(QStringLiteral(
            "INSERT OR IGNORE INTO whatsapp (name, source, target, time, timeNanos, displayName, number, handled, wamid, "
            "content) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
    for (const auto &entry : entries) {
        if (!entry)
            continue;
        query.bindValue(0, text(entry->name()));
        query.bindValue(1, text(entry->source()));
        query.bindValue(2, text(entry->target()));
        query.bindValue(3, qint64(entry->time().toSecsSinceEpoch()));
        query.bindValue(4, entry->timeNanos());
        query.bindValue(5, entry->displayName().isEmpty() ? QVariant() : QVariant(entry->displayName()));
        query.bindValue(6, text(entry->number()));
        query.bindValue(7, entry->handled());
        query.bindValue(8, text(entry->wamid()));
        query.bindValue(9, text(entry->body()));
        if (!execQuery(query))
            return false;
        if (query.numRowsAffected() > 0) {
            if (inserted)
                inserted->append(entry);
        } else {
            qCDebug(lcWhatsappStore) << "Whatsapp entry already stored" << entry->name();
        }
    }
    markSuccess(unit);
    return true;
}

bool WhatsappStore::setHandled(const QString &name, qint64 handled)
{
    if (name.isEmpty())
        return false;
    qCDebug(lcWhatsappStore) << "Update whatsapp entry" << name << "as" << (handled > 0 ? "handled" : "unhandled");
    auto unit = transaction();
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE whatsapp SET handled = :handled WHERE name = :name;"));
    query.bindValue(QStringLiteral(":handled"), handled);
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query))
        return false;
    markSuccess(unit);
    return true;
}

namespace {

// The content of one row as a JSON object; false when there is no such row
// or the statement failed.
bool readContent(QSqlQuery &query, QJsonObject &object, bool &isObject)
{
    if (!query.next())
        return false;
    const QVariant value = query.value(0);
    const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    isObject = document.isObject();
    object = document.object();
    return true;
}

} // namespace

bool WhatsappStore::updateLocalFile(const QString &name, const QString &localFile)
{
    if (name.isEmpty() || localFile.isEmpty())
        return false;
    auto unit = transaction();
    QSqlQuery read = prepareQuery(QStringLiteral("SELECT content FROM whatsapp WHERE name = :name;"));
    read.bindValue(QStringLiteral(":name"), name);
    QJsonObject content;
    bool isObject = false;
    if (!execQuery(read) || !readContent(read, content, isObject) || !isObject)
        return false;
    QJsonObject file = content.value(QStringLiteral("file")).toObject();
    file.insert(QStringLiteral("localFile"), localFile);
    content.insert(QStringLiteral("file"), file);
    QSqlQuery write = prepareQuery(QStringLiteral("UPDATE whatsapp SET content = :content WHERE name = :name;"));
    write.bindValue(QStringLiteral(":content"), QJsonDocument(content).toJson(QJsonDocument::Compact));
    write.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(write))
        return false;
    markSuccess(unit);
    return true;
}

bool WhatsappStore::addNotes(const QString &name, const QList<data::JournalAnnotationPtr> &notes)
{
    if (notes.isEmpty())
        return true;
    auto unit = transaction();
    QSqlQuery read = prepareQuery(QStringLiteral("SELECT content FROM whatsapp WHERE name = :name;"));
    read.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(read))
        return false;
    QJsonObject content;
    bool isObject = false;
    if (!readContent(read, content, isObject) || !isObject) {
        markSuccess(unit);
        return true;
    }
    QJsonArray array = content.value(QStringLiteral("notes")).toArray();
    for (const auto &note : notes) {
        if (note)
            array.append(annotationToJson(note));
    }
    content.insert(QStringLiteral("notes"), array);
    QSqlQuery write = prepareQuery(QStringLiteral("UPDATE whatsapp SET content = :content WHERE name = :name;"));
    write.bindValue(QStringLiteral(":content"), QJsonDocument(content).toJson(QJsonDocument::Indented));
    write.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(write))
        return false;
    markSuccess(unit);
    return true;
}

QJsonObject WhatsappStore::annotationToJson(const data::JournalAnnotationPtr &annotation)
{
    // Messenger rows keep their notes in the journal's format.
    return NoteStore::annotationToJson(annotation);
}

data::WhatsappEntryPtr WhatsappStore::entryByName(const QString &name)
{
    if (!database().isOpen())
        return {};
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT name, source, target, time, timeNanos, %1 AS displayName, number, handled, wamid, "
                           "content FROM whatsapp AS w2 WHERE name = :name;")
                    .arg(NewestDisplayName.arg(QStringLiteral("w2."))));
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query) || !query.next())
        return {};
    return data::WhatsappEntry::fromRecord(query.record(), account());
}

QString WhatsappStore::lastMessage(const QString &number, const QString &team)
{
    if (!database().isOpen())
        return {};
    QSqlQuery query = prepareQuery(
            QStringLiteral(
                    "SELECT json_extract(c, '$.msg') AS msg FROM %1 WHERE number = :number AND (source = :team OR target = :team OR source LIKE :below ESCAPE '\\' OR target LIKE :below ESCAPE '\\') AND json_extract(c, '$.msg') IS NOT NULL ORDER BY time DESC, timeNanos DESC LIMIT 1;")
                    .arg(Rows));
    query.bindValue(QStringLiteral(":number"), number);
    query.bindValue(QStringLiteral(":team"), team);
    query.bindValue(QStringLiteral(":below"), belowPattern(team));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcWhatsappStore) << "Load last whatsapp message failed";
        return QStringLiteral("");
    }
    return query.value(0).toString();
}

qint64 WhatsappStore::lastMessageTime(const QString &number, const QString &team)
{
    if (!database().isOpen())
        return -1;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT time FROM whatsapp WHERE number = :number AND source = :source ORDER BY time DESC, timeNanos DESC LIMIT 1;"));
    query.bindValue(QStringLiteral(":number"), number);
    query.bindValue(QStringLiteral(":source"), team + QStringLiteral("/whatsapp"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcWhatsappStore) << "Load last whatsapp timestamp failed";
        return -1;
    }
    return util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate);
}

data::PagedQuery WhatsappStore::entriesForNumber(const QString &number, const QString &team)
{
    if (!database().isOpen())
        return {};
    // The notes and annotations of the conversation's rows are taken in one
    // pass, so each row's content is parsed once for both, and kept as
    // items: an item that json_each hands out is written out anew as text
    // at every use, and each is read for six fields. The two selections of
    // the items see them in the order the rows and their arrays have.
    const auto statement = [](const QString &teamCondition) {
        return QStringLiteral(
                       "WITH items AS MATERIALIZED (SELECT p.kind AS kind, i.value AS item FROM %2 AS w3 "
                       "CROSS JOIN (SELECT 1 AS kind, '$.notes' AS path UNION ALL SELECT 2, '$.annotations') AS p CROSS JOIN json_each(w3.c, p.path) AS i WHERE number = :number %3"
                       "AND json_type(w3.c, p.path) IS NOT NULL) "
                       "SELECT name, source, target, time, timeNanos, %1 AS displayName, number, handled, wamid, 7 "
                       "AS symbol, "
                       "json_extract(c, '$.msg') AS message, json_extract(c, '$.file') AS file, "
                       "CASE WHEN json_extract(c, '$.isErrorMsg') = 1 THEN 3 ELSE 0 END AS type, "
                       "CASE WHEN json_type(w2.c, '$.annotations') IS NOT NULL THEN (SELECT json_extract(a.value, '$.message') "
                       "FROM json_each(w2.c, '$.annotations') AS a ORDER BY json_extract(a.value, '$.timestamp') "
                       "DESC LIMIT 1) END "
                       "AS lastHandled "
                       "FROM %2 AS w2 WHERE number = :number %3"
                       "UNION ALL "
                       "SELECT json_extract(item, '$.eventId'), json_extract(item, '$.author'), NULL, json_extract(item, '$.timestamp') / 1000, (json_extract(item, '$.timestamp') % 1000) "
                       "* 1000000, "
                       "NULL, NULL, NULL, NULL, json_extract(item, '$.symbol'), json_extract(item, '$.message'), "
                       "NULL, 1, NULL "
                       "FROM items WHERE kind = 1 "
                       "UNION ALL "
                       "SELECT json_extract(item, '$.eventId'), json_extract(item, '$.author'), NULL, json_extract(item, '$.timestamp') / 1000, (json_extract(item, '$.timestamp') % 1000) "
                       "* 1000000, "
                       "NULL, NULL, NULL, NULL, json_extract(item, '$.symbol'), json_extract(item, '$.message'), "
                       "NULL, 2, NULL "
                       "FROM items WHERE kind = 2 AND json_extract(item, '$.symbol') != 0 "
                       "ORDER BY time ASC, timeNanos ASC;")
                .arg(NewestDisplayName.arg(QStringLiteral(":")), Rows, teamCondition);
    };
    // Put together once, not at every open (a fortieth of reading a long
    // conversation).
    static const QString inTeam = statement(TeamCondition);
    static const QString inAllTeams = statement(QString());
    const QString &sql = team.isEmpty() ? inAllTeams : inTeam;
    // Read whole, in one statement: every page of a conversation would
    // take the notes and annotations out of all its rows again (a page of
    // 256 lines cost more than half of reading all 4,000 of a long one), and
    // the view opens at the newest line or at a selected one, which needs
    // the lines before it.
    data::PagedQuery query(database(), sql, {{QStringLiteral(":number"), number}});
    if (!team.isEmpty()) {
        query.bindings.append({QStringLiteral(":team"), team});
        query.bindings.append({QStringLiteral(":below"), belowPattern(team)});
    }
    return query;
}

QStringList WhatsappStore::unhandledNames(const QString &number, const QString &team)
{
    if (!database().isOpen())
        return {};
    data::ui::JournalFilterOptions options;
    if (data::Account *owner = account(); owner && owner->journal())
        options = owner->journal()->filterOptions();
    // The condition may name columns of the combined listing; the rows
    // offer them as a messenger row has them.
    const QString condition = m_journalStore->filterCondition(options, 1);
    const bool narrowed = !number.isEmpty() && !team.isEmpty();
    QSqlQuery query = prepareQuery(
            QStringLiteral(
                    "SELECT name FROM (SELECT name, source, target, number, handled, wamid, time, timeNanos, 1 AS annotatable, "
                    "json_extract(CAST(content AS TEXT), '$.last_symbol') AS last_symbol, NULL AS result, NULL AS cce, NULL AS resultDetails, NULL AS via, CASE WHEN source LIKE '%whatsapp' THEN 1 ELSE 0 END "
                    "AS inbound FROM whatsapp) WHERE %1"
                    "handled <= 0 %2 ORDER BY time, timeNanos;")
                    .arg(narrowed ? QStringLiteral(
                                 "number = :number AND (target = :team OR target LIKE :below ESCAPE '\\') AND ")
                                  : QString(),
                         condition));
    if (narrowed) {
        query.bindValue(QStringLiteral(":number"), number);
        query.bindValue(QStringLiteral(":team"), team);
        query.bindValue(QStringLiteral(":below"), belowPattern(team));
    }
    QStringList names;
    // Oldest first, so that marks go out in the order the messages came.
    if (!execQuery(query))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

data::PagedQuery WhatsappStore::combinedJournalQuery(const data::ui::JournalFilterOptions &options)
{
    if (!database().isOpen())
        return {};
    static const QRegularExpression phoneNumber(QStringLiteral("^[0-9+-\\/\\(\\)#\\s]*$"));
    static const QRegularExpression separators(QStringLiteral("[.,&+\\-/\\\\#:;()]"));
    QString spaced = options.filter;
    spaced.replace(separators, QStringLiteral(" "));
    const QStringList words = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const QString condition = m_journalStore->filterCondition(options, 1);
    QString outer;
    if (!options.teamName.isEmpty())
        outer += QStringLiteral("AND (target = :team OR target = :teamWhatsapp) ");
    if (!words.isEmpty()) {
        QStringList tests;
        for (qsizetype i = 0; i < words.size(); ++i)
            tests.append(QStringLiteral("displayName LIKE :filter%1 ESCAPE '\\'").arg(i));
        outer += QStringLiteral("AND ((%1) OR number LIKE :numFilter) ").arg(tests.join(QStringLiteral(" AND ")));
    }

    // Items: a row's text, each of its notes and its file. Everything the
    // filter condition tests is a column of the row, so the rows are
    // filtered first and each passing row keeps only its id, conversation
    // (a number within a team key, a target's first two path segments) and
    // newest item time; the notes are only walked for rows that have any.
    // Only the rows holding their conversation's newest time are read again
    // and taken apart into items. DISTINCT drops identical items, as a set
    // union of the items would. The display name is the number's newest
    // profile name, found through the index on number and time.
    const QString sql =
            QStringLiteral(
                    "WITH keyed AS MATERIALIZED (SELECT id, number, "
                    "CASE WHEN instr(substr(target, instr(target, '/') + 1), '/') = 0 THEN target "
                    "ELSE substr(target, 1, instr(target, '/') + instr(substr(target, instr(target, '/') + 1), '/') - 1) END "
                    "AS teamKey, CASE WHEN json_type(c, '$.notes') IS NULL THEN %4 ELSE (SELECT max(v) FROM (SELECT %4 AS v "
                    "UNION ALL SELECT json_extract(n.value, '$.timestamp') FROM json_each(c, '$.notes') AS n)) END AS best "
                    "FROM (SELECT id, number, name, wamid, source, target, handled, time, c, "
                    "json_extract(c, '$.last_symbol') AS last_symbol, 1 AS annotatable, NULL AS result, NULL AS cce, NULL AS resultDetails, NULL AS via, CASE WHEN source LIKE '%whatsapp' THEN 1 ELSE 0 END AS inbound "
                    "FROM %1) WHERE 1 = 1 %2), "
                    "newest AS (SELECT number, teamKey, max(best) AS newest FROM keyed GROUP BY number, teamKey), winners AS MATERIALIZED (SELECT w.number, w.name, w.wamid, w.source, w.target, w.handled, w.time, n.newest AS newest, json_extract(w.c, '$.last_symbol') AS last_symbol, json_extract(w.c, '$.msg') AS msg, "
                    "json_extract(w.c, '$.notes') AS notes, json_extract(w.c, '$.file') AS file, "
                    "json_type(w.c, '$.file') AS fileType, CASE WHEN w.source LIKE '%whatsapp' THEN 1 ELSE 0 END AS inbound "
                    "FROM keyed AS k JOIN newest AS n ON n.number = k.number AND n.teamKey = k.teamKey AND k.best = n.newest "
                    "JOIN %1 AS w ON w.id = k.id), "
                    "items AS ("
                    "SELECT number, name, wamid, source, target, handled, last_symbol, inbound, msg AS text, "
                    "time * 1000 AS itemTime, newest FROM winners WHERE msg IS NOT NULL AND msg != '' "
                    "UNION ALL "
                    "SELECT number, name, wamid, source, target, handled, last_symbol, inbound, json_extract(n.value, '$.message'), "
                    "json_extract(n.value, '$.timestamp'), newest FROM winners AS w, json_each(w.notes) AS n "
                    "UNION ALL "
                    "SELECT number, name, wamid, source, target, handled, last_symbol, inbound, file, time * 1000, newest "
                    "FROM winners WHERE fileType IS NOT NULL), "
                    "lines AS (SELECT DISTINCT 1 AS type, p.name AS name, p.wamid AS wamid, p.text AS content, p.source AS source, "
                    "p.target AS target, p.itemTime / 1000 AS time, 0 AS timeNanos, p.inbound AS inbound, NULL AS duration, "
                    "NULL AS connected, %5 AS displayName, p.number AS number, NULL AS prefix, NULL AS result, "
                    "NULL AS resultDetails, NULL AS via, NULL AS viaDetails, NULL AS cce, NULL AS recordId, "
                    "NULL AS voicemailId, NULL AS record, NULL AS labels, p.handled AS handled, 1 AS annotatable, "
                    "NULL AS transcriptionMode, NULL AS annotations, p.last_symbol AS last_symbol, NULL AS targetDisplayName, "
                    "NULL AS teamName FROM items AS p WHERE p.itemTime = p.newest) "
                    "SELECT * FROM lines WHERE 1 = 1 %3ORDER BY time DESC;")
                    .arg(KeyedRows, condition, outer, TextTime, NewestDisplayName.arg(QStringLiteral("p.")));
    // One line per conversation: the list reads them at once.
    data::PagedQuery query(database(), sql);
    if (!options.teamName.isEmpty()) {
        query.bindings.append({QStringLiteral(":team"), options.teamName});
        query.bindings.append({QStringLiteral(":teamWhatsapp"), options.teamName + QStringLiteral("/whatsapp")});
    }
    if (!words.isEmpty()) {
        for (qsizetype i = 0; i < words.size(); ++i)
            query.bindings.append({QStringLiteral(":filter%1").arg(i), containsPattern(words.at(i))});
        query.bindings.append(
                {QStringLiteral(":numFilter"),
                 phoneNumber.match(options.filter).hasMatch()
                         ? QStringLiteral("%") + util::PhoneNumberUtil::normalize(options.filter) + QStringLiteral("%")
                         : QString(QLatin1String(""))});
    }
    return query;
}

} // namespace service::store
