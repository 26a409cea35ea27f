// Fills client databases with 20000 and 100000 messenger rows in 2000
// conversations of 20 teams (every tenth row with ten notes) plus one
// conversation of 2000 lines, then times the journal's messenger listing
// (query and full fetch), opening the long conversation (query, fetch all,
// the selected line's row) and storing a slice of 1000 new events; prints
// the median of several runs of each.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/journal/journalfilteroptions.h"
#include "data/messenger/whatsappentry.h"
#include "data/messenger/whatsappjournal.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/migrationmanager.h"
#include "service/store/whatsappstore.h"
#include "storebench.h"
#include "ui/journal/journalcontroller.h"

using benchsupport::medianMs;

namespace {

constexpr int Conversations = 2000;
constexpr int Teams = 20;
constexpr int LongConversation = 2000;
constexpr int Slice = 1000;
const qint64 Start = 1700000000;

// Builds the JSON body of a row. Rows divisible by ten also get ten notes, whose times are in ms:
// note 3 of row 20 has (1700000000 + 20) * 1000 + 3 = 1700000020003, which a double holds exactly.
QString content(int row)
{
    QJsonObject object{{QStringLiteral("msg"), QStringLiteral("message number %1 about the order").arg(row)}};
    if (row % 10 == 0) {
        QJsonArray notes;
        for (int n = 0; n < 10; ++n)
            notes.append(QJsonObject{{QStringLiteral("author"), QStringLiteral("users/user-1")},
                                     {QStringLiteral("message"), QStringLiteral("note %1").arg(n)},
                                     {QStringLiteral("symbol"), 1},
                                     {QStringLiteral("timestamp"), double((Start + row) * 1000 + n)},
                                     {QStringLiteral("eventId"), QStringLiteral("events/note-%1-%2").arg(row).arg(n)}});
        object.insert(QStringLiteral("notes"), notes);
        object.insert(QStringLiteral("last_symbol"), 1);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool fill(QSqlDatabase &db, int rows)
{
    // One transaction spans the whole fill, as a commit per insert would take far longer.
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
            "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, wamid, content) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"));
    // The conversation alone decides team and number, so its rows share both: conversation 45
    // belongs to queues/queue-6 and +4930000045. Inbound rows go from the team's whatsapp address
    // to the team, outbound ones from the user to that address. The binds follow the order of the
    // nine placeholders.
    const auto add = [&](int row, int conversation, bool inbound) {
        const QString team = QStringLiteral("queues/queue-%1").arg(conversation % Teams + 1);
        insert.addBindValue(QStringLiteral("events/event-%1").arg(row));
        insert.addBindValue(inbound ? team + QStringLiteral("/whatsapp") : QStringLiteral("users/user-1"));
        insert.addBindValue(inbound ? team : team + QStringLiteral("/whatsapp"));
        insert.addBindValue(Start + row);
        // Outbound rows store NULL as the display name.
        insert.addBindValue(inbound ? QVariant(QStringLiteral("Customer %1").arg(conversation)) : QVariant());
        insert.addBindValue(QStringLiteral("+4930%1").arg(conversation, 6, 10, QLatin1Char('0')));
        insert.addBindValue(row % 3 == 0 ? -1 : Start + row);
        insert.addBindValue(QStringLiteral("wamid.%1").arg(row));
        insert.addBindValue(content(row));
        return insert.exec();
    };
    // Rows go round the conversations, so 20000 rows give each of them 10, and 100000 rows give
    // each 50.
    for (int row = 0; row < rows; ++row) {
        if (!add(row, row % Conversations, row % 2 == 0))
            return false;
    }
    // One long conversation, number Conversations, between the others.
    for (int line = 0; line < LongConversation; ++line) {
        // Numbering goes on after the rows above, so no event name occurs twice: with 20000 rows
        // the lines are events 20000 to 21999.
        if (!add(rows + line, Conversations, line % 2 == 0))
            return false;
    }
    return db.commit();
}

// Set by main before the first run, which reads it when it creates its directory.
bool keepDatabases = false;

int run(int rows)
{
    QTemporaryDir dir;
    if (keepDatabases) {
        dir.setAutoRemove(false);
        std::printf("database kept in %s\n", qPrintable(dir.path()));
    }
    // Each size gets its own connection name, bench20000 and bench100000.
    const QString connection = QStringLiteral("bench%1").arg(rows);
    QSqlDatabase db = benchsupport::openDatabase(dir.filePath(QStringLiteral("client.db")), connection);
    if (!db.isOpen())
        return 1;
    {
        // The client's connection settings (the store service sets them).
        QSqlQuery pragma(db);
        // A negative cache size counts KiB, so this is 16 MiB.
        pragma.exec(QStringLiteral("PRAGMA cache_size = -16384"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    {
        vx::migration::MigrationManager migrations;
        migrations.doMigration(db);
        QElapsedTimer fillTimer;
        fillTimer.start();
        if (!fill(db, rows)) {
            std::fprintf(stderr, "filling the messenger rows failed\n");
            return 1;
        }
        std::printf("rows: %d in %d conversations of %d teams, plus one of %d lines (filled in %.1f s)\n", rows,
                    Conversations, Teams, LongConversation, double(fillTimer.elapsed()) / 1000.0);
    }

    int result = 0;
    {
        // The block ends the life of the registry, the models and their queries before the
        // connection is removed below.
        service::Registry registry;
        auto *journalStore = benchsupport::addStore<service::store::JournalStore>(registry, db);
        auto *controller = new ui::JournalController;
        registry.add<ui::JournalController>(controller);
        auto *store = benchsupport::addStore<service::store::WhatsappStore>(registry, db);
        store->initialize();

        data::ui::JournalFilterOptions options;
        options.showAll = true;
        int lines = 0;
        const double listing = medianMs(5, [&] {
            // A new model for each run, so no rows are left from the last one. Inside the lambda
            // its name hides the row count parameter.
            data::PagedQueryModel rows;
            rows.setQuery(store->combinedJournalQuery(options));
            lines = rows.rowCount();
        });
        std::printf("  listing: %.1f ms median (%d lines)\n", listing, lines);

        // Number and team must be spelled as fill wrote them; for conversation 2000 they are
        // +4930002000 and queues/queue-1.
        const QString number = QStringLiteral("+4930%1").arg(Conversations, 6, 10, QLatin1Char('0'));
        const QString team = QStringLiteral("queues/queue-%1").arg(Conversations % Teams + 1);
        // The line in the middle of the long conversation: event 21000 when rows is 20000.
        const QString selected = QStringLiteral("events/event-%1").arg(rows + LongConversation / 2);
        data::ui::WhatsappJournal model(nullptr);
        int scrollRow = -1;
        const double opening = medianMs(5, [&] {
            model.clear();
            model.setQuery(store->entriesForNumber(number, team));
            // All pages are fetched first, since the selected line may lie beyond the first one
            // and rowCount covers just the loaded rows.
            while (model.canFetchMore())
                model.fetchMore();
            // Stays -1 when the selected line is not found, and is printed like that.
            scrollRow = -1;
            const int nameColumn = model.record().indexOf(QStringLiteral("name"));
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.value(row, nameColumn).toString() == selected) {
                    scrollRow = row;
                    break;
                }
            }
        });
        std::printf("  opening a conversation: %.1f ms median (%d lines, row %d)\n", opening, model.rowCount(),
                    scrollRow);
        model.clear();

        // Counts on through all runs: with 20000 rows the first slice starts at 22000 and the
        // second at 23000. Each slice thus holds names that are not stored yet, which the check on
        // the number of inserted events needs.
        int next = rows + LongConversation;
        const double storing = medianMs(5, [&] {
            QList<data::WhatsappEntryPtr> entries;
            for (int i = 0; i < Slice; ++i, ++next) {
                auto entry = data::WhatsappEntry::create();
                entry->setName(QStringLiteral("events/event-%1").arg(next));
                entry->setSource(QStringLiteral("queues/queue-1/whatsapp"));
                entry->setTarget(QStringLiteral("queues/queue-1"));
                entry->setTime(QDateTime::fromSecsSinceEpoch(Start + next));
                entry->setNumber(QStringLiteral("+4930%1").arg(next % Conversations, 6, 10, QLatin1Char('0')));
                entry->setWamid(QStringLiteral("wamid.%1").arg(next));
                // next + 1 puts the notes on events whose number ends in 9, still one in ten.
                entry->setBody(content(next + 1));
                entries.append(entry);
            }
            QList<data::WhatsappEntryPtr> inserted;
            // A slice counts as stored when all 1000 events were inserted; otherwise the program
            // ends with 1, though the remaining measurements still run.
            if (!store->storeEntries(entries, &inserted) || inserted.size() != Slice)
                result = 1;
        });
        std::printf("  storing a slice of %d events: %.1f ms median\n", Slice, storing);
        // The stores hold copies of the connection handle. They are let go here, and db below, as
        // removeDatabase expects no copy to be in use.
        store->db = QSqlDatabase();
        journalStore->db = QSqlDatabase();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "--keep" leaves the filled databases behind, to try statements on them.
    keepDatabases = app.arguments().contains(QStringLiteral("--keep"));
    int result = 0;
    // Both sizes run even if the first fails; the bitwise or keeps its failure in the exit code.
    for (int rows : {20000, 100000})
        result |= run(rows);
    return result;
}
