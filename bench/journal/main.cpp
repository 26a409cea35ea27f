// Fills a client database with 1000000 journal rows and 10000 messenger
// rows, then times a three-word journal search, the search provider's query
// and the unread counters; prints the median of several runs of each.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/journal/journalfilteroptions.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/migrationmanager.h"
#include "storebench.h"
#include "ui/journal/journalcontroller.h"

using benchsupport::medianMs;

namespace {

constexpr int JournalRows = 1000000;
constexpr int MessengerRows = 10000;

// The draws in fill() and surname() use the literal bounds 20, 22 and 8 for these three arrays; an
// array that changes length needs its bound changed too.
const char *const FirstNames[] = {"Anna", "Bernd", "Carla", "Dieter", "Emma",  "Felix", "Greta",
                                  "Hans", "Ida",   "Jonas", "Klara",  "Lukas", "Mia",   "Noah",
                                  "Olga", "Paul",  "Rita",  "Sven",   "Tina",  "Uwe"};
const char *const Syllables[] = {"ber", "ko",  "man", "stein", "ler", "wal", "ter", "hof", "dorf", "ka",  "ri",
                                 "len", "gut", "mei", "sch",   "ba",  "nes", "tro", "vik", "lu",   "zen", "pa"};
const char *const Places[] = {"Berlin", "Hamburg", "Munich", "Cologne", "Frankfurt", "Stuttgart", "Leipzig", "Bremen"};

// A surname of two to four syllables: some ten thousand different names,
// so that a name is as rare as in a real journal.
QString surname(QRandomGenerator &rng)
{
    QString name;
    const int count = 2 + int(rng.bounded(3));
    for (int i = 0; i < count; ++i)
        name += QLatin1String(Syllables[rng.bounded(22)]);
    // At least two syllables were added, so the first character exists.
    name[0] = name[0].toUpper();
    return name;
}

// Fills both tables in one transaction with prepared statements. It returns false at the first
// statement that fails, leaving the transaction uncommitted; the caller then ends the program.
bool fill(QSqlDatabase &db)
{
    // The fixed seed repeats the same draws, which keeps hit counts and times comparable between
    // runs.
    QRandomGenerator rng(4711);
    // Without a surrounding transaction SQLite would commit each of the million inserts on its
    // own, and the fill would take far longer.
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
            "INSERT INTO journal(name, source, target, time, timeNanos, inbound, duration, connected, displayName, number, "
            "prefix, result, resultDetails, via, viaDetails, cce, recordId, voicemailId, record, labels, handled, annotatable, transcriptionMode, annotations) VALUES (?, ?, ?, ?, 0, ?, ?, 0, ?, ?, '', ?, ?, ?, 0, ?, ?, '', "
            "?, ?, ?, ?, 0, ?)"));
    const qint64 start = 1600000000;
    for (int i = 0; i < JournalRows; ++i) {
        // One draw from 0 to 99 decides most traits of the row, so they are correlated. Kind 12,
        // for example, is inbound (even), comes from the trunk (divisible by 3), has a note (10 to
        // 14) and a recording id (below 20).
        const int kind = int(rng.bounded(100));
        // Each 500th row is a Schmidt, 2000 in all. With one first name in 20 and one place in 8,
        // about 2000 / 160 = 12 rows carry Anna, Schmidt and Hamburg in the display name, the
        // words searched for later.
        const QString display = QStringLiteral("%1 %2 (%3)")
                                        .arg(QLatin1String(FirstNames[rng.bounded(20)]),
                                             i % 500 == 0 ? QStringLiteral("Schmidt") : surname(rng),
                                             QLatin1String(Places[rng.bounded(8)]));
        QString labels = QStringLiteral("{}");
        if (kind < 10)
            labels = QStringLiteral(R"({"VIP":{"n":"labels/label-1","t":1,"v":1,"val":"gold","s":0}})");
        // Stays an invalid variant, bound as NULL, except for the five percent with a note and the
        // two percent with a transcription.
        QVariant annotations;
        if (kind >= 10 && kind < 15)
            annotations =
                    QStringLiteral(
                            R"({"notes":[{"author":"users/user-1","message":"call back about the offer","eventId":"n%1","symbol":1,"timestamp":0}],"last_symbol":1})")
                            .arg(i);
        else if (kind >= 15 && kind < 17)
            annotations =
                    QStringLiteral(
                            R"({"transcriptionRecords":[{"record":"vxrs/r%1","segmentIndex":0,"transcription":"please send the invoice to Hamburg"}]})")
                            .arg(i);
        // Kinds 90 to 99, a tenth of the rows, go to an agent of one of 20 queues; the rest go to
        // a user.
        const bool queue = kind >= 90;
        // Values bind by position, so the calls must keep the order of the 18 placeholders.
        // Columns with a literal in the statement are passed over: after the duration comes the
        // display name, because connected is fixed at 0.
        insert.addBindValue(QStringLiteral("events/event-%1").arg(i + 1));
        insert.addBindValue(kind % 3 == 0 ? QStringLiteral("trunks/trunk-1")
                                          : QStringLiteral("users/user-%1").arg(rng.bounded(500)));
        insert.addBindValue(queue ? QStringLiteral("queues/queue-%1/agents/user-2").arg(rng.bounded(20))
                                  : QStringLiteral("users/user-2"));
        // Rows lie one minute apart in rising order, so the million covers about 694 days. A
        // handled row stores a time ten seconds after this one, an unread row 0.
        insert.addBindValue(start + qint64(i) * 60);
        insert.addBindValue(kind % 2 == 0);
        insert.addBindValue(qint64(rng.bounded(600)));
        insert.addBindValue(display);
        insert.addBindValue(QStringLiteral("0049301%1").arg(rng.bounded(1000000)));
        insert.addBindValue(qint64(1 + rng.bounded(3)));
        // Kinds 50, 51 and 52 each set one column that is zero or false in the other rows, so each
        // such value occurs in about one row in a hundred.
        insert.addBindValue(qint64(kind == 50 ? 1 : 0));
        insert.addBindValue(qint64(kind == 51 ? 4 : 0));
        insert.addBindValue(kind == 52);
        insert.addBindValue(kind < 20 ? QStringLiteral("rec-%1").arg(i) : QString());
        insert.addBindValue(QStringLiteral("vxrs/chain-%1/rec").arg(i));
        insert.addBindValue(labels);
        // About one row in a hundred is unread.
        insert.addBindValue(rng.bounded(100) == 0 ? qint64(0) : start + qint64(i) * 60 + 10);
        insert.addBindValue(true);
        insert.addBindValue(annotations);
        // After the call, binding starts again at the first placeholder, which lets the next row
        // reuse the prepared statement.
        if (!insert.exec())
            return false;
    }
    QSqlQuery messenger(db);
    messenger.prepare(QStringLiteral(
            "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, wamid, content) VALUES (?, ?, 'queues/queue-1', ?, 0, ?, ?, ?, ?, ?)"));
    // Odd rows come from a customer's number and even rows from a user, all of them to one queue.
    for (int i = 0; i < MessengerRows; ++i) {
        messenger.addBindValue(QStringLiteral("queues/queue-1/whatsapp/tel-1/messages/m-%1").arg(i));
        messenger.addBindValue(i % 2 ? QStringLiteral("tel-4930/whatsapp") : QStringLiteral("users/user-3"));
        messenger.addBindValue(start + qint64(i) * 600);
        // Name and number share the same remainder, so each of the 300 customers keeps one number
        // and gets 33 or 34 messages.
        messenger.addBindValue(QStringLiteral("Customer %1").arg(i % 300));
        messenger.addBindValue(QStringLiteral("4930%1").arg(i % 300));
        // Every twentieth row is unread: 500 of the 10000.
        messenger.addBindValue(i % 20 == 0 ? 0 : 1);
        messenger.addBindValue(QStringLiteral("wamid.%1").arg(i));
        messenger.addBindValue(QStringLiteral(R"({"msg":"hello, do you ship to Berlin?"})"));
        if (!messenger.exec())
            return false;
    }
    return db.commit();
}

} // namespace

// Sets up the schema, fills it, rebuilds the search index and only then registers the store and
// times its queries. It returns 1 if the database cannot be opened or filled; a missed goal is
// only printed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QSqlDatabase db = benchsupport::openDatabase(dir.filePath(QStringLiteral("client.db")), QStringLiteral("bench"));
    if (!db.isOpen())
        return 1;
    {
        // Every migration step runs, so the statements below meet the schema
        // and indexes of a real client. The search index step runs once more
        // after the rows are in, as it does for a database that an earlier
        // version filled; that also times its build over a million rows.
        vx::migration::MigrationManager migrations;
        migrations.doMigration(db);
        QSqlQuery sql(db);
        // Triggers go before the tables, and before the fill, so that the inserts do not maintain
        // the index row by row. Deleting the version row makes the second migration run treat the
        // step as not yet done; otherwise it would skip it and the searches would find no tables.
        for (const char *statement :
             {"DROP TRIGGER journal_search_insert", "DROP TRIGGER journal_search_update",
              "DROP TRIGGER journal_search_delete", "DROP TABLE journal_search_name",
              "DROP TABLE journal_search_labels", "DROP TABLE journal_search_notes",
              "DROP TABLE journal_search_transcriptions", "DELETE FROM version WHERE key = 900"})
            sql.exec(QString::fromLatin1(statement));
        QElapsedTimer fillTimer;
        fillTimer.start();
        if (!fill(db)) {
            std::fprintf(stderr, "filling the journal failed\n");
            return 1;
        }
        std::printf("rows: %d journal, %d messenger (filled in %.1f s)\n", JournalRows, MessengerRows,
                    double(fillTimer.elapsed()) / 1000.0);
        QElapsedTimer indexTimer;
        indexTimer.start();
        migrations.doMigration(db);
        std::printf("search index step over the filled journal: %.1f s\n", double(indexTimer.elapsed()) / 1000.0);
        // Collects SQLite's planner statistics. It has to follow the fill, since statistics of
        // empty tables would say nothing about the million rows.
        sql.exec(QStringLiteral("ANALYZE"));
    }

    service::Registry registry;
    auto *store = benchsupport::addStore<service::store::JournalStore>(registry, db);
    auto *controller = new ui::JournalController;
    registry.add<ui::JournalController>(controller);

    data::ui::JournalFilterOptions options;
    options.filter = QStringLiteral("Anna Schmidt Hamburg");
    int hits = 0;
    // Each of the five runs starts with a new model and fetches until no rows are left, so the
    // time covers the full result and not just its first page. The hit count is overwritten, not
    // summed.
    const double search = medianMs(5, [&] {
        data::PagedQueryModel rows;
        rows.setQuery(store->searchQuery(options));
        while (rows.canFetchMore())
            rows.fetchMore();
        hits = rows.rowCount();
    });
    std::printf("three-word search \"%s\": %.1f ms median (%d rows)\n", qPrintable(options.filter), search, hits);

    int providerHits = 0;
    // Only what setting the query loads is counted here; the limit of 10 goes into the query
    // itself, so there is no fetch loop.
    const double provider = medianMs(5, [&] {
        data::PagedQueryModel rows;
        rows.setQuery(store->providerSearchQuery(options.filter, 10));
        providerHits = rows.rowCount();
    });
    std::printf("search provider, limit 10: %.1f ms median (%d rows)\n", provider, providerHits);

    // Turns three kinds of entries off and leaves out two of the 20 queues used by the fill. Those
    // two receive about one percent of the journal rows, so the exclusion has rows to remove.
    data::ui::JournalFilterOptions global;
    global.showAll = false;
    global.showFaxes = false;
    global.showAllTeamCalls = false;
    global.excludedTeams = {QStringLiteral("queues/queue-3"), QStringLiteral("queues/queue-4")};
    int entries = 0, calls = 0, messages = 0;
    const double entriesMs = medianMs(5, [&] { entries = store->unreadEntriesCount(global); });
    const double callsMs = medianMs(5, [&] { calls = store->unreadCallsCount(global); });
    const double messagesMs = medianMs(5, [&] { messages = store->unreadMessagesCount(global); });
    std::printf("unread counters: entries %d in %.1f ms, calls %d in %.1f ms, messages %d in %.1f ms (medians)\n",
                entries, entriesMs, calls, callsMs, messages, messagesMs);
    // The slowest of the three stands for all, so one slow counter is enough to miss the goal.
    const double counters = std::max({entriesMs, callsMs, messagesMs});
    // Reuses the variable of the filtered count, which has been printed by now.
    const double unfiltered = medianMs(5, [&] { entries = store->unhandledCount(); });
    std::printf("unfiltered unread count (%d): %.1f ms median\n", entries, unfiltered);
    // The provider query and the unfiltered count are printed above but do not enter this verdict.
    std::printf("goal: under 50 ms each: %s\n", search < 50 && counters < 50 ? "met" : "NOT met");
    return 0;
}
