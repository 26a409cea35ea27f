/*
 * Looks up, inserts, marks as read and purges journal rows in the local SQLite database. Writes
 * run inside a unit from transaction(), and an early return on failure leaves that unit without
 * its success mark. Triggers on the journal note changed rows in `journal_search_pending`; a
 * commit step registered at construction works those notes into the search tables, and
 * syncSearchIndex() does the same on demand in the middle of a unit. initialize() resolves the day
 * limit, which makes inserts skip old entries and ties a purge of expired rows to the event
 * service, whose discard events also delete rows by event number.
 */
#include "service/store/journalstore.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonDocument>
#include <QSqlRecord>

#include "data/resource.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/journalmigration.h"
#include "service/store/journalstoresql.h"
#include "service/store/storetransaction.h"

Q_LOGGING_CATEGORY(lcJournalStore, "JournalStore")

namespace service::store {

using namespace journalsql;

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

qint64 windowStart(int days)
{
    // The cast widens the product before it is formed: 30000 days are 2,592,000,000 seconds, more
    // than a 32-bit int holds. The window counts back from the present moment, not from midnight,
    // so 7 days is exactly 604,800 seconds ago.
    return QDateTime::currentDateTime().addSecs(-qint64(days) * SecondsPerDay).toSecsSinceEpoch();
}

// Builds the text of the `labels` column as a JSON object keyed by display name, the shape the
// label search table reads its keys and `val` members from. Two labels with the same display name
// share one key, and the later one replaces the earlier. Without labels the result is still a
// valid, empty object.
QString labelsDocument(const data::JournalEntry &entry)
{
    const auto labels = entry.labels()->labels();
    if (labels.isEmpty())
        return QStringLiteral("{}");
    QJsonObject document;
    for (const auto &label : labels)
        document.insert(label->displayName(), JournalStore::labelToJson(*label));
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

} // namespace

// The commit step captures this store, so its registration must not outlive the object; the
// destructor takes it back through the token kept in m_commitStep.
JournalStore::JournalStore()
    : m_commitStep(
            StoreTransaction::addCommitStep([this](const QSqlDatabase &db) { return applyPendingSearchIndex(db); }))
{}

JournalStore::~JournalStore()
{
    StoreTransaction::removeCommitStep(m_commitStep);
}

void JournalStore::configure()
{
    AbstractStore::configure();
    // The option name must stay the same as the key that initialize() resolves, otherwise a value
    // given on the command line is not found there.
    SettingsStore::commandLineParser().addOption(QCommandLineOption(
            QStringLiteral("limitJournalDays"),
            QStringLiteral(
                    "Limit the amount of locally synchronized journal entries to the specified number of days. Via Environment: Set VX_LIMIT_JOURNAL_DAYS to the desired value."),
            QStringLiteral("limitJournalDays"), QString()));
}

void JournalStore::initialize()
{
    AbstractStore::initialize();
    m_eventService = registry()->get<EventService>();
    m_settingsStore = registry()->get<SettingsStore>();
    connect(m_eventService.data(), &EventService::discardEventsReceived, this, &JournalStore::onDiscardEventsReceived);

    bool ok = false;
    const int days = m_settingsStore
                             ->resolveValue(QStringLiteral("limitJournalDays"), QString(),
                                            QStringLiteral("LIMIT_JOURNAL_DAYS"), 0)
                             .toString()
                             .toInt(&ok);
    // Text that is not a whole number, the empty text included, turns into 0, which means no
    // limit. A negative number is kept, but the tests for a value above 0 treat it as no limit
    // too.
    m_limitJournalDays = ok ? days : 0;
    if (m_limitJournalDays > 0) {
        qCDebug(lcJournalStore) << "Journal sync limited to" << m_limitJournalDays << "days";
        // Connected only with a limit set, so without one this signal triggers no purge.
        connect(m_eventService.data(), &EventService::fastForwardEventReceivedChanged, this,
                &JournalStore::purgeExpiredEntries);
    }
}

bool JournalStore::searchIndexPending()
{
    // A journal without the table (not migrated yet) has nothing pending.
    QSqlQuery &probe = cachedQuery(QStringLiteral("SELECT 1 FROM journal_search_pending LIMIT 1"));
    const bool pending = probe.exec() && probe.next();
    // The statement is cached and outlives this call; left standing on its row it would keep a
    // read open on the database.
    probe.finish();
    return pending;
}

// Works the noted rows into the search tables, as a commit step and from syncSearchIndex(). A
// closed database, a unit of another connection or an empty list of notes is no failure and gives
// true; false means a statement failed.
bool JournalStore::applyPendingSearchIndex(const QSqlDatabase &db)
{
    const QSqlDatabase own = database();
    if (!own.isOpen() || db.connectionName() != own.connectionName() || !searchIndexPending())
        return true;
    // The order counts: for each search table the old documents go before the new ones are
    // inserted, then come the merge steps, and the notes are cleared last because all the earlier
    // statements read them. A note with tables = 2 redoes the row in journal_search_labels alone,
    // the table at index 1 (1 << 1 = 2). Stopping at the first failure leaves the notes uncleared.
    for (const QString &sql : vx::migration::steps::journalSearchSyncStatements()) {
        QSqlQuery &query = cachedQuery(sql);
        if (!execQuery(query)) {
            qCCritical(lcJournalStore) << "The search index could not be brought up to date";
            return false;
        }
        query.finish();
    }
    return true;
}

bool JournalStore::syncSearchIndex()
{
    if (!database().isOpen())
        return false;
    // Asked before a unit is opened, so a search with nothing to redo costs one small query and no
    // transaction.
    if (!searchIndexPending())
        return true;
    // Applied inside the current unit when there is one, so that a search
    // in the middle of a unit finds the unit's own writes too.
    auto unit = transaction();
    if (!unit->isActive() || !applyPendingSearchIndex(database()))
        return false;
    return markSuccess(unit);
}

// Runs a look-up with one bound value and turns its first row into an entry. A closed database, a
// failed statement and no match all give a null pointer, so callers cannot tell them apart.
data::JournalEntryPtr JournalStore::singleEntry(const QString &sql, const QString &placeholder, const QString &value)
{
    if (!database().isOpen())
        return {};
    // The look-ups by event and record run per event of a replay: their
    // statements (with the team join) are kept.
    QSqlQuery &query = cachedQuery(sql);
    query.bindValue(placeholder, value);
    data::JournalEntryPtr entry;
    if (execQuery(query) && query.next())
        entry = data::JournalEntry::fromRecord(query.record(), account());
    // Must follow the reading of the record: finish() drops the current row and frees the cached
    // statement for its next use.
    query.finish();
    return entry;
}

data::JournalEntryPtr JournalStore::entryByEventId(const QString &eventId)
{
    return singleEntry(QStringLiteral("SELECT ") + EntryColumns + QStringLiteral("FROM journal as j ") + ShortTeamJoin
                               + QStringLiteral("WHERE j.name = :eventId"),
                       QStringLiteral(":eventId"), eventId);
}

data::JournalEntryPtr JournalStore::entryByRecord(const QString &record)
{
    return singleEntry(QStringLiteral("SELECT ") + EntryColumns + QStringLiteral("FROM journal as j ") + ShortTeamJoin
                               + QStringLiteral("WHERE j.record = :record"),
                       QStringLiteral(":record"), record);
}

// Tells from the ids stored in the row what kind of audio a record is. A voicemail id is tested
// first, so a row with both ids counts as a voicemail. Where several rows share the record, the
// one with the lowest rowid decides. No row, or a row with neither id, gives NotSet.
data::JournalAnnotation::TranscriptionType JournalStore::transcriptionTypeByRecord(const QString &record)
{
    if (!database().isOpen())
        return data::JournalAnnotation::NotSet;
    QSqlQuery &query = cachedQuery(QStringLiteral("SELECT voicemailId, recordId FROM journal WHERE record = :record "
                                                  "ORDER BY rowid LIMIT 1"));
    query.bindValue(QStringLiteral(":record"), record);
    auto type = data::JournalAnnotation::NotSet;
    if (execQuery(query) && query.next()) {
        if (!query.value(0).toString().isEmpty())
            type = data::JournalAnnotation::Voicemail;
        else if (!query.value(1).toString().isEmpty())
            type = data::JournalAnnotation::Recording;
    }
    query.finish();
    return type;
}

// Matches the same column as entryByEventId(), but selects all columns of the joined row and uses
// the other team join.
data::JournalEntryPtr JournalStore::entryByName(const QString &name)
{
    return singleEntry(QStringLiteral("SELECT *, tn.display_name as teamName FROM journal as j ") + TeamJoin
                               + QStringLiteral("WHERE j.name = :name"),
                       QStringLiteral(":name"), name);
}

data::JournalEntryPtr JournalStore::messengerEntryByName(const QString &name)
{
    return singleEntry(WhatsappHead + QStringLiteral("WHERE name = :name LIMIT 1"), QStringLiteral(":name"), name);
}

// The chain is the folder of a record ("vxrs/<chain id>/<n>"): the look-up
// matches that prefix and keeps the first row whose folder is the chain, so
// a chain id never finds a row of a chain whose id merely contains it.
data::JournalEntryPtr JournalStore::entryByChainId(const QString &chainId)
{
    if (chainId.isEmpty() || !database().isOpen())
        return {};
    QString escaped = chainId;
    // The backslash has to be escaped first, or the ones added for the two wildcards would be
    // doubled again. The id "a_b%" becomes "a\_b\%", which matches these characters literally.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    QSqlQuery query =
            prepareQuery(QStringLiteral("SELECT name, record FROM journal WHERE record LIKE :chainId ESCAPE '\\';"));
    // The last percent sign has no digit after it, so arg() leaves it in place as the LIKE
    // wildcard: chain "abc" gives "vxrs/abc/%".
    query.bindValue(QStringLiteral(":chainId"), QStringLiteral("vxrs/%1/%").arg(escaped));
    if (!execQuery(query))
        return {};
    while (query.next()) {
        // LIKE ignores the case of ASCII letters in SQLite by default, so the exact comparison
        // also turns away a folder "ABC" when "abc" is wanted.
        if (data::resource::storageFolderOf(query.value(1).toString()) == chainId) {
            const QString name = query.value(0).toString();
            // The name is copied out before the statement is released. The entry is then read
            // anew, since this query fetched just the name and the record.
            query.finish();
            return entryByEventId(name);
        }
    }
    return {};
}

// Gives the three newest rows of the number at most; timeNanos orders rows that fall in the same
// second.
data::PagedQuery JournalStore::latestEntriesForNumber(const QString &number)
{
    if (!database().isOpen())
        return {};
    return data::PagedQuery(
            database(),
            QStringLiteral("SELECT * FROM journal WHERE number = (:number) ORDER BY time DESC, timeNanos DESC LIMIT 3"),
            {{QStringLiteral(":number"), number}});
}

QString JournalStore::lastDialledNumber()
{
    if (!database().isOpen())
        return {};
    // A row whose `via` is NULL is passed over as well, because comparing NULL with != is not true
    // in SQL. Having no outgoing call yet takes the same path as a failed query: a warning and an
    // empty text.
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT number FROM journal WHERE inbound = 0 AND via != 4 ORDER BY time DESC, timeNanos DESC LIMIT 1"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore) << "Load last outgoing number failed";
        return {};
    }
    return query.value(0).toString();
}

QString JournalStore::lastRecord()
{
    if (!database().isOpen())
        return {};
    // The ordering applies to both tables together, so the newest row of either one wins. A
    // journal row contributes its record and a messenger row its name; if the newest is a journal
    // row without a record, the result is empty.
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT record as r, time, timeNanos FROM journal UNION SELECT name as r, time, timeNanos FROM whatsapp "
            "ORDER BY time DESC, timeNanos DESC LIMIT 1"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore) << "Load last record failed";
        return {};
    }
    return query.value(QStringLiteral("r")).toString();
}

// Adds up the rows of both tables whose `handled` is 0 or below; 3 journal rows and 2 messenger
// rows give 5. Journal rows count only when annotatable. A failure also gives 0, so 0 does not
// prove that nothing is unread.
int JournalStore::unhandledCount()
{
    if (!database().isOpen())
        return 0;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT (SELECT count(1) FROM journal WHERE annotatable = 1 AND handled <= 0) + (SELECT count(1) FROM "
            "whatsapp WHERE handled <= 0) as number"));
    if (!execQuery(query) || !query.next()) {
        qCWarning(lcJournalStore) << "Load all unread journal entries counter failed";
        return 0;
    }
    return query.value(QStringLiteral("number")).toInt();
}

bool JournalStore::writeJournalEntry(const data::JournalEntryPtr &entry)
{
    if (!entry || entry->name.isEmpty())
        return false;

    if (m_limitJournalDays > 0) {
        const qint64 limit = windowStart(m_limitJournalDays);
        qCDebug(lcJournalStore) << "limit" << limit;
        if (entry->timeSeconds() < limit) {
            qCDebug(lcJournalStore) << "limit is set, ignoring older entry" << entry->name << entry->timeSeconds();
            // Skipping counts as success; false would make writeJournalEntries() fail the whole
            // batch over one old entry.
            return true;
        }
    }

    auto unit = transaction();
    // With OR IGNORE a row that breaks a uniqueness constraint is left out without an error, so
    // writing a stored entry again returns true and does not change the stored row.
    QSqlQuery &query = cachedQuery(QStringLiteral(
            "INSERT OR IGNORE INTO journal(name, source, target, time, timeNanos, inbound, duration, connected, displayName, number, prefix, result, resultDetails, via, viaDetails, cce, recordId, voicemailId, record, labels, handled, annotatable, transcriptionMode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?)"));
    // The values are bound by position: these 23 must stay in the order of the column list above
    // and match its placeholders. A column added in one place has to be added in all three.
    const bool written = execBound(query, {entry->name,
                                           entry->source,
                                           entry->target,
                                           entry->timeSeconds(),
                                           qint64(entry->timeNanos),
                                           entry->inbound,
                                           qint64(entry->duration),
                                           qint64(entry->connected),
                                           entry->displayName,
                                           entry->number,
                                           entry->prefix,
                                           qint64(entry->result),
                                           qint64(entry->resultDetails),
                                           qint64(entry->via),
                                           qint64(entry->viaDetails),
                                           entry->callCompletedElsewhere,
                                           entry->recordId,
                                           entry->voicemailId,
                                           entry->record,
                                           labelsDocument(*entry),
                                           qint64(entry->handled()),
                                           entry->annotatable(),
                                           qint64(entry->transcriptionMode())});
    if (!written) {
        qCCritical(lcJournalStore) << "writeJournalEntry failed" << entry->name;
        return false;
    }
    markSuccess(unit);
    return true;
}

bool JournalStore::writeJournalEntries(const QList<data::JournalEntryPtr> &entries)
{
    if (entries.isEmpty())
        return true;
    auto unit = transaction();
    bool allWritten = true;
    // Goes on after a failure, so the remaining entries are still tried and their failures logged,
    // although the batch is lost by then.
    for (const auto &entry : entries) {
        if (!writeJournalEntry(entry))
            allWritten = false;
    }
    // A row that failed left its own success unmarked, and its statement
    // failed the unit, so the whole batch rolls back with the unit.
    if (!allWritten) {
        // Needed for a null or nameless entry: writeJournalEntry() turns it away before it opens a
        // unit or runs a statement, so nothing else would have failed this one.
        unit->addFailure();
        return false;
    }
    markSuccess(unit);
    return true;
}

bool JournalStore::updateHandledByRecord(const QString &record, qint64 handled)
{
    // Rows without a record can share the empty value, so an empty reference does not name one
    // recording.
    if (record.isEmpty())
        return false;
    auto unit = transaction();
    QSqlQuery &query = cachedQuery(HandledByRecordUpdate);
    if (!execBound(query, {handled, record})) {
        qCCritical(lcJournalStore) << "updateHandledByRecord failed";
        return false;
    }
    markSuccess(unit);
    return true;
}

// Returns true as soon as the statement ran, even if no row has this name. The search triggers do
// not watch `handled`, so a read mark set here adds no search index work.
bool JournalStore::updateHandledByEventId(const QString &name, qint64 handled)
{
    if (name.isEmpty())
        return false;
    auto unit = transaction();
    QSqlQuery &query = cachedQuery(QStringLiteral("UPDATE journal SET handled = ? WHERE name = ?;"));
    if (!execBound(query, {handled, name})) {
        qCCritical(lcJournalStore) << "updateHandledByEventId failed";
        return false;
    }
    markSuccess(unit);
    return true;
}

// Deletes the rows up to and including the given event number, taken from the name: with 120,
// "events/event-120" goes and "events/event-121" stays. A name that does not start with a number
// once the prefix is removed casts to 0, which is within any bound.
bool JournalStore::purgeMessages(quint64 lastDeletedId)
{
    auto unit = transaction();
    QSqlQuery query = prepareQuery(QStringLiteral(
            "DELETE FROM journal WHERE CAST(REPLACE(name, 'events/event-', '') AS INT) <= :last_deleted_id"));
    // Event numbers beyond the signed range cannot be stored by SQLite
    // anyway; clamp instead of letting Qt bind the number as text.
    query.bindValue(QStringLiteral(":last_deleted_id"),
                    qint64(qMin<quint64>(lastDeletedId, quint64(std::numeric_limits<qint64>::max()))));
    if (!execQuery(query)) {
        qCCritical(lcJournalStore) << "purgeMessages failed";
        return false;
    }
    markSuccess(unit);
    return true;
}

// A row exactly at the limit stays, the same boundary writeJournalEntry() uses, so an entry
// accepted at that second is not removed by a purge with the same limit.
bool JournalStore::purgeOlderThan(qint64 limitSeconds)
{
    auto unit = transaction();
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM journal WHERE time < :limit"));
    query.bindValue(QStringLiteral(":limit"), limitSeconds);
    if (!execQuery(query)) {
        qCCritical(lcJournalStore) << "purgeMessages failed";
        return false;
    }
    markSuccess(unit);
    return true;
}

void JournalStore::purgeExpiredEntries()
{
    // The signal reports a change of the flag, not its value, so the flag is read here; nothing is
    // purged until the fast-forward event has arrived.
    if (!m_eventService || !m_eventService->fastForwardEventReceived() || m_limitJournalDays <= 0)
        return;
    // Event numbers do not follow the call times (a late event can carry an
    // old call), so the window is applied to the times themselves.
    qCDebug(lcJournalStore) << "Purge journal entries older than" << m_limitJournalDays;
    // The start of the window is worked out anew for each purge, as it moves on with the clock.
    purgeOlderThan(windowStart(m_limitJournalDays));
}

void JournalStore::onDiscardEventsReceived(const QHash<EventService::DiscardType, uint64_t> &discards)
{
    const auto it = discards.constFind(EventService::DiscardJournal);
    // A missing number and 0 both mean nothing to discard. Passed on, 0 would still delete the
    // rows whose names cast to 0.
    if (it == discards.cend() || *it == 0)
        return;
    purgeMessages(*it);
}

} // namespace service::store
